/*
 * Lists the stored presentations of one library at a time and lets the user edit, run, move,
 * rename and delete them, and make, rename and delete libraries. The library box decides what the
 * list shows, so it must be filled before the list. A command copies the library and the chosen
 * names, works through them in the shared presentation index and, if something changed there,
 * refills the controls and tells the frame. Commands that ask the user something hold a
 * WindowPointer, so that they can stop if the dialog was destroyed meanwhile.
 */
#include "app/workspace/modellang/XPresentationDialog.h"

#include <algorithm>

#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/presentation/XPresentation.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/modellang/DialogLists.h"
#include "app/workspace/modellang/ModelLanguageTexts.h"
#include "app/workspace/presedit/PresEditors.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::string_view settingsSection = "ModLang";
constexpr int helpContextId = contextNumber(HelpContext::PresentationLibrary);

// Extended selection lets the user choose several presentations, which is why the commands loop
// over names.
DialogTemplate presentationDialogTemplate() {
    using namespace dlg;
    using Id = XPresentationDialog::Id;
    return {
        "Presentationskontroll",
        Row{Column{multiListBox(Id::PresentationList)
                       .sorted()
                       .with(Style::ExtendedSelection)
                       .chars(26)
                       .lines(12)
                       .grow(),
                   dropDownList(Id::LibraryBox).sorted().chars(26)}
                .grow(),
            Column{pushButton(Id::Edit, "&Redigera"), pushButton(Id::Move, "&Flytta..."),
                   pushButton(Id::Rename, "&Namn"), pushButton(Id::Delete, "&Ta bort"),
                   pushButton(Id::NewLibrary, "N&ytt bibl."), pushButton(Id::RenameLibrary, "&Bibl. namn"),
                   pushButton(Id::Run, "&Kör"_1252), pushButton(Id::Close, "Avbryt"), stretch()}},
        DialogTemplate::Resizable};
}

XPresentationFile& index() {
    return XPresentationFile::instance();
}

// With removed set the library itself is gone; otherwise it is new or its contents changed.
void tellPanel(std::string_view library, bool removed) {
    appContext().frame().presentationListChanged(library, removed);
}

}  // namespace

XPresentationDialog::XPresentationDialog(VWindow& owner, bool hidden)
    : VDialog(presentationDialogTemplate(), &owner) {
    setHelpId(helpContextId);
    // The size the template gives is also the smallest; restoreState holds a stored place to the
    // same minimum.
    setSizeLimits({getSize(), {}});
    // The library used last comes first, since fillPresentations reads the current library from
    // the box.
    fillLibraries(appContext().ini().getString(settingsSection, "LastCat", ""));
    fillPresentations({});

    editButton_.setCallback([this](VButton&) { editPresentations(); });
    moveButton_.setCallback([this](VButton&) { movePresentations(); });
    deleteButton_.setCallback([this](VButton&) { deleteEntries(); });
    renameButton_.setCallback([this](VButton&) { renamePresentations(); });
    newLibraryButton_.setCallback([this](VButton&) { newLibrary(); });
    renameLibraryButton_.setCallback([this](VButton&) { renameLibrary(); });
    // It carries the Cancel id, so Escape hides the dialog; only a click runs.
    runButton_.setCallback([this](VButton&) { runPresentations(); });
    closeButton_.setCallback([this](VButton&) { closeRequested(); });
    presentations_.setCallbacks([this](int) { updateButtons(); },
                                [this](int) {
                                    // This callback goes around the button, so it has to respect
                                    // the button's state itself.
                                    if (editButton_.isEnabled())
                                        editPresentations();
                                });
    // The chosen names belonged to the former library, so none are carried over.
    libraries_.setCallbacks([this](int) {
        fillPresentations({});
        updateButtons();
    });
    updateButtons();
    if (!hidden)
        show();
}

XPresentationDialog::~XPresentationDialog() {
    // The dialog may outlive the application context; the last library is then not stored.
    if (AppContext* context = AppContext::running())
        context->ini().setString(settingsSection, "LastCat", libraries_.getText());
}

// Filling

std::string XPresentationDialog::currentLibrary() const {
    // An empty string means that there is no library, and the commands test for it.
    return libraries_.count() > 0 ? libraries_.getText() : std::string();
}

std::vector<std::string> XPresentationDialog::selectedPresentations() const {
    return selectedTexts(presentations_);
}

void XPresentationDialog::fillLibraries(std::string_view name) {
    fillChoosing(libraries_, index().getCategoryNames(), name);
}

// The names are those to be chosen again after the list is filled. Without a library the index is
// not asked and the list becomes empty.
void XPresentationDialog::fillPresentations(const std::vector<std::string>& names) {
    const std::string library = currentLibrary();
    fillSelecting(presentations_,
                  library.empty() ? std::vector<std::string>() : index().getPresentationNames(library),
                  names);
    updateButtons();
}

void XPresentationDialog::refresh() {
    // Read before anything is refilled, as filling the list replaces the selection.
    const std::vector<std::string> chosen = selectedPresentations();
    fillLibraries(currentLibrary());
    fillPresentations(chosen);
}

void XPresentationDialog::updateButtons() {
    const bool libraries = libraries_.count() > 0;
    const bool selected = presentations_.count() > 0 && !presentations_.selectedIndexes().empty();
    editButton_.enable(selected);
    moveButton_.enable(selected);
    runButton_.enable(selected);
    renameButton_.enable(selected && libraries);
    // Delete has two meanings: it removes the chosen presentations, or the library itself once
    // that is empty. With three presentations and none chosen it is disabled; with no
    // presentations left it is enabled.
    deleteButton_.enable(selected || (libraries && presentations_.count() == 0));
    renameLibraryButton_.enable(libraries);
    newLibraryButton_.enable(true);
}

// Commands

void XPresentationDialog::runPresentations() {
    const std::string library = currentLibrary();
    for (const std::string& name : selectedPresentations()) {
        // A presentation that cannot be loaded is skipped, and the others still run.
        if (const auto presentation = index().loadPresentation(library, name))
            runPresentation(*presentation, {}, false, true);
    }
}

void XPresentationDialog::editPresentations() {
    const std::string library = currentLibrary();
    for (const std::string& name : selectedPresentations())
        openPresentationEditor(library, name, this);
}

void XPresentationDialog::renamePresentations() {
    const std::string library = currentLibrary();
    if (library.empty())
        return;
    // The dialog can be destroyed while a question is open. The pointer is then null, and no
    // member may be touched after that.
    const WindowPointer alive(this);
    // With Ctrl, and where the settings allow it, each presentation is asked for its optimisation name.
    if ((heldModifiers() & Key::Ctrl) && appContext().ini().getInt("OPT", "OPTSU", 0) != 0) {
        for (const std::string& name : selectedPresentations()) {
            // The result is dropped on purpose: whatever it says, the next name is asked for.
            static_cast<void>(index().setOptName(library, name));
            if (!alive)
                return;
        }
        updateButtons();
        return;
    }
    // Holds the names to choose afterwards. If A and B are chosen, A becomes C and the question
    // for B is cancelled, it ends up as C and B, so both stay chosen.
    std::vector<std::string> kept;
    bool changed = false;
    for (const std::string& name : selectedPresentations()) {
        const auto newName = XGetValueDialog::askText(this, text(Text::EnterNewNameFor) + name, name);
        if (!alive)
            return;
        // A cancelled question gives no name, and the index is then not called.
        const bool renamed =
            newName && index().renamePresentation(library, name, *newName, Feedback::Messages);
        kept.push_back(renamed ? *newName : name);
        changed = changed || renamed;
    }
    if (changed) {
        fillPresentations(kept);
        tellPanel(library, false);
    }
    updateButtons();
}

void XPresentationDialog::deleteEntries() {
    const std::string library = currentLibrary();
    // Read once, before the question, so that the title the user answers to and the branch taken
    // below agree.
    const bool empty = presentations_.count() == 0;
    const WindowPointer alive(this);
    // Without a library there is nothing to ask about, and neither branch below does anything.
    if (!library.empty() &&
        askYesNo(Text::LangAreYouSure,
                 empty ? Text::DeletePresLibraryTitle : Text::DeletePresentationTitle) != Answer::Yes)
        return;
    if (!alive)
        return;
    {
        // Starts after the question has been answered and ends with this block, before the buttons
        // are updated.
        const BusyScope busy;
        if (!empty) {
            const std::vector<std::string> chosen = selectedPresentations();
            bool removed = false;
            for (const std::string& name : chosen) {
                if (index().remove(library, name, Feedback::Messages)) {
                    // Told for each presentation, and only after its removal succeeded.
                    notifyPresentationDeleted(library, name);
                    removed = true;
                }
            }
            if (removed) {
                // The old names are passed on so that those which could not be removed can stay
                // chosen.
                fillPresentations(chosen);
                tellPanel(library, false);
            }
        } else if (!library.empty() && index().remove(library, std::nullopt, Feedback::Messages)) {
            // No presentation name means the library as a whole, as in the call to remove.
            notifyPresentationDeleted(library, std::nullopt);
            fillLibraries({});
            fillPresentations({});
            tellPanel(library, true);
        }
    }
    updateButtons();
}

void XPresentationDialog::newLibrary() {
    const WindowPointer alive(this);
    const auto name = XGetValueDialog::askText(this, text(Text::EnterNewLibraryName));
    if (!alive || !name || !index().addCategory(*name, Feedback::Messages))
        return;
    // The box moves to the new library, and the list has to follow it.
    fillLibraries(*name);
    fillPresentations({});
    tellPanel(*name, false);
}

void XPresentationDialog::renameLibrary() {
    const std::string library = currentLibrary();
    if (library.empty())
        return;
    const WindowPointer alive(this);
    const auto name = XGetValueDialog::askText(this, text(Text::EnterNewNameFor) + library, library);
    if (!alive)
        return;
    if (name && index().renameCategory(library, *name, Feedback::Messages)) {
        fillLibraries(*name);
        fillPresentations({});
        // The frame is told by name, so a rename from A to B is reported as A removed and then B
        // changed.
        tellPanel(library, true);
        tellPanel(*name, false);
    }
    updateButtons();
}

void XPresentationDialog::movePresentations() {
    const std::string library = currentLibrary();
    // With Ctrl held, and where the settings allow it, the chosen presentations are written to a
    // file instead, and nothing is moved even if the file question is cancelled.
    if ((heldModifiers() & Key::Ctrl) && appContext().ini().getInt(settingsSection, "Export", 0) != 0) {
        const auto file = XGetValueDialog::askExportFile(this, XGetValueDialog::ExportKind::Presentations);
        if (file)
            index().exportPack(library, selectedPresentations(), *file);
        return;
    }
    std::vector<std::string> targets;
    for (const std::string& name : index().getCategoryNames()) {
        // Exactly: a name that differs only in case is another library.
        if (name != library)
            targets.push_back(name);
    }
    if (targets.empty()) {
        showMessage(Text::NoLibraryToMoveTo);
        return;
    }
    const WindowPointer alive(this);
    // The answer is a position in targets, not a name. The first library gives 0, which is a valid
    // choice; only an empty optional means that none was made.
    const auto target = XGetValueDialog::askChoice(this, text(Text::EnterLibrary), targets);
    if (!alive || !target)
        return;
    bool moved = false;
    // The call must stand before "|| moved". The other way round, the first success would
    // short-circuit the expression and the remaining presentations would not be moved.
    for (const std::string& name : selectedPresentations())
        moved = index().movePresentation(library, name, targets.at(*target), Feedback::Messages) || moved;
    // Both libraries changed, so both are reported, but only if at least one move succeeded.
    if (moved) {
        tellPanel(library, false);
        tellPanel(targets.at(*target), false);
        fillPresentations({});
    }
}

// Workspaces

void XPresentationDialog::saveState(ParameterBlock& block) const {
    storePlace(*this, block);
    block.setText("cat", libraries_.getText());
}

void XPresentationDialog::restoreState(const ParameterBlock& block) {
    applyPlace(*this, block, minMaxInfo().minimum);
    // A block without a library gives an empty name. The chosen presentations are not stored, so
    // the list starts with none chosen.
    fillLibraries(block.textOr("cat", ""));
    fillPresentations({});
}

}  // namespace morvalen
