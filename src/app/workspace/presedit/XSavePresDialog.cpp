/*
 * Asks for a library and a presentation name, and saves or loads the presentation itself before
 * the dialog may close. The constructor fills both boxes from the presentation index, and a change
 * of library refills the names. OK then checks the two names and hands them to the save or the
 * load. The caller's library and name are written only after that succeeds, so a cancelled or
 * failed attempt leaves them as they were.
 */
#include "app/workspace/presedit/XSavePresDialog.h"

#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/models/library/XPresentationFile.h"
#include "app/workspace/presedit/PresEditTexts.h"
#include "app/workspace/presedit/XPresEditDialog.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::string_view settingsSection = "ModLang";
constexpr std::string_view lastLibraryKey = "LastSaveCat";

DialogTemplate savePresTemplate(bool saveMode) {
    using namespace dlg;
    using Id = XSavePresDialog::Id;
    // Saving needs boxes that accept a new name, while loading offers only the names listed.
    const auto box = [saveMode](ControlId id) {
        return (saveMode ? comboBox(id) : dropDownList(id)).sorted().chars(22);
    };
    // Both labels read "Namn:": the upper box holds the libraries, the lower the names.
    return {text(saveMode ? Text::PeSaveTitle : Text::PeLoadTitle),
            Column{Form{{"Namn:", box(saveMode ? Id::SaveLibrary : Id::LoadLibrary)},
                        {"Namn:", box(saveMode ? Id::SaveName : Id::LoadName)}},
                   okCancelButtons()}};
}

XPresentationFile& index() {
    return XPresentationFile::instance();
}

/// Selects the entry equal to `text` but for case; false when there is none.
bool selectNoCase(VComboBox& box, std::string_view text) {
    for (int entry = 0; entry < box.count(); ++entry) {
        if (equalNoCase(box.itemText(entry), text)) {
            box.selectIndex(entry);
            return true;
        }
    }
    return false;
}

}  // namespace

XSavePresDialog::XSavePresDialog(XPresEditDialog* editor, std::shared_ptr<XPresentation>& presentation,
                                 bool saveMode, std::string& library, std::string& name)
    : VDialog(savePresTemplate(saveMode), editor),
      editor_(editor),
      presentation_(presentation),
      saveMode_(saveMode),
      library_(library),
      name_(name),
      libraries_(saveMode ? Id::SaveLibrary : Id::LoadLibrary, this),
      names_(saveMode ? Id::SaveName : Id::LoadName, this) {
    // Working copies, since the members refer to the caller's own strings.
    std::string initialLibrary = library;
    std::string initialName = name;
    if (initialLibrary.empty())
        initialLibrary = appContext().ini().getString(settingsSection, lastLibraryKey, "");

    const std::vector<std::string> libraries = index().getCategoryNames();
    std::vector<std::string> names;
    if (libraries.empty()) {
        // One blank entry keeps index 0 selectable when the index holds no library.
        libraries_.setItems(std::vector<std::string>{""});
        libraries_.selectIndex(0);
    } else {
        libraries_.setItems(libraries);
        // The match is exact here, so a library that differs only in case falls back to the first
        // entry.
        if (std::ranges::find(libraries, initialLibrary) != libraries.end()) {
            names = index().getPresentationNames(initialLibrary);
            selectNoCase(libraries_, initialLibrary);
        } else {
            libraries_.selectIndex(0);
            names = index().getPresentationNames(libraries_.getText());
        }
    }
    // A presentation without a name is offered under the name of the function it calls.
    if (saveMode_ && presentation_ && initialName.empty())
        initialName = presentation_->call.functionName;
    if (names.empty()) {
        names_.setItems(std::vector<std::string>{""});
        names_.selectIndex(0);
    } else {
        names_.setItems(names);
        if (std::ranges::find(names, initialName) == names.end() || !selectNoCase(names_, initialName))
            names_.selectIndex(0);
    }
    // A name that the library lacks cannot be selected, so it is put in the box as typed text.
    if (saveMode_ && std::ranges::find(names, initialName) == names.end())
        names_.setText(initialName);
    // Connected last, so that filling the boxes above cannot run `libraryChanged`.
    libraries_.setCallbacks([this](int) { libraryChanged(); });
    names_.takeFocus();
}

void XSavePresDialog::libraryChanged() {
    // Read before the new items replace what the box shows. Saving puts it back, so a typed name
    // survives a change of library; loading takes the first name instead.
    const std::string typed = names_.getText();
    const std::vector<std::string> names = index().getPresentationNames(libraries_.getText());
    names_.setItems(names.empty() ? std::vector<std::string>{""} : names);
    names_.selectIndex(0);
    if (saveMode_)
        names_.setText(typed);
}

void XSavePresDialog::endModal() {
    const std::string library = libraries_.getText();
    const std::string name = names_.getText();
    if (library.empty() || name.empty()) {
        showMessage(Text::PeEmptyNames);
        return;
    }
    // Two editors must not hold the same stored name, so both saving and loading are refused while
    // another one has it.
    if (findOpenPresEditor(library, name, editor_)) {
        showMessageText(formatText(text(Text::PeEditorOpen), name, library));
        return;
    }
    // On failure the dialog stays open, and the user can choose again.
    if (saveMode_ ? save(library, name) : load(library, name)) {
        library_ = library;
        name_ = name;
        VDialog::endModal();
    }
}

bool XSavePresDialog::load(const std::string& library, const std::string& name) {
    std::unique_ptr<XPresentation> loaded = index().loadPresentation(library, name, Feedback::Messages);
    if (!loaded)
        return false;
    // Only the caller's pointer moves to the loaded object; other holders of the old presentation
    // keep that one.
    presentation_ = std::move(loaded);
    return true;
}

bool XSavePresDialog::save(const std::string& library, const std::string& name) {
    if (!isValidPresentationName(library, Feedback::Messages) ||
        !isValidPresentationName(name, Feedback::Messages))
        return false;
    XPresentation& presentation = *presentation_;
    // Case is ignored: storing "Trend" as "trend" counts as the same name, so it neither asks
    // about overwriting nor clears the model name.
    const bool renamed =
        !equalNoCase(library, presentation.category) || !equalNoCase(name, presentation.name);
    if (renamed && index().contains(library, name) &&
        askYesNoText(formatText(text(Text::PeOverwrite), name, library)) != Answer::Yes)
        return false;
    // A presentation under a new name starts without the old one's optimisation model.
    const std::string optName = presentation.optName;
    if (renamed)
        presentation.optName.clear();
    if (!index().savePresentation(presentation, library, name)) {
        // Nothing was stored, so the open presentation gets back the model name cleared above.
        presentation.optName = optName;
        showMessage(Text::PeNotSaved);
        return false;
    }
    // The constructor proposes this library the next time it is given none. Loading does not
    // change it.
    appContext().ini().setString(settingsSection, lastLibraryKey, library);
    return true;
}

}  // namespace morvalen
