/*
 * Shows the functions of one chosen library and carries out commands on those selected, from
 * editing and compiling to moving, deleting and export. The controls themselves hold the state: a
 * command reads the library and the selection from them, calls the model language, and refills the
 * lists if something changed. Functions are known by name, so a selection is carried over a refill
 * as a list of names. `updateButtons` decides what is allowed, and refilling the functions ends in
 * it by way of `showContents`. Several commands ask the user something and test a window pointer
 * before they touch the dialog again.
 */
#include "app/workspace/modellang/XFunctionDialog.h"

#include <algorithm>

#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/models/functions/DefaultPresentation.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/models/presentation/XPresentation.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/modellang/DialogLists.h"
#include "app/workspace/modellang/ModelLanguageTexts.h"
#include "app/workspace/modellang/XModLangEditor.h"
#include "app/workspace/presedit/PresEditors.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/window/VNotifier.h"
#include "modellang/api/Formix.h"
#include "platform/CodePage.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::string_view settingsSection = "ModLang";
constexpr int helpContextId = contextNumber(HelpContext::FunctionLibrary);

// The boxes beside Edit, New and Rename switch what the button works on: checked means a function,
// unchecked a presentation for Edit and a library for New and Rename.
DialogTemplate functionDialogTemplate() {
    using namespace dlg;
    using Id = XFunctionDialog::Id;
    return {
        Text::FunctionControlTitle,
        Row{Column{multiListBox(Id::FunctionList)
                       .sorted()
                       .with(Style::ExtendedSelection)
                       .chars(16)
                       .lines(12)
                       .grow(),
                   dropDownList(Id::LibraryBox).sorted().chars(16)}
                .grow(),
            Column{
                Grid{Row{pushButton(Id::Edit, "&Redigera"),
                         checkBox(Id::EditMode, "F/P:").with(Style::TextLeft)},
                     Row{pushButton(Id::New, "&Ny..."), checkBox(Id::NewMode, "F/B:").with(Style::TextLeft)},
                     Row{pushButton(Id::Move, "&Flytta..."), nothing()},
                     Row{pushButton(Id::Rename, "&Byt namn..."),
                         checkBox(Id::RenameMode, "F/B:").with(Style::TextLeft)},
                     Row{pushButton(Id::Delete, "&Ta bort"), pushButton(Id::Close, "Avbryt")}},
                checkBox(Id::ShowContents, "&Visa innehåll"_1252),
                Row{pushButton(Id::Compile, "K&ompilera"), pushButton(Id::Run, "&Kör"_1252)}, stretch()}}};
}

// Tests only the one bit, so other modifiers held along with Ctrl make no difference.
bool ctrlHeld() {
    return (heldModifiers() & Key::Ctrl) != 0;
}

// A missing entry counts as 0, so export is off unless the settings turn it on.
bool exportAllowed() {
    return appContext().ini().getInt(settingsSection, "Export", 0) != 0;
}

// The error is dropped on purpose of quiet: `updateButtons` asks this often, and no message should
// come of it.
bool isLibraryReadOnly(const std::string& library) {
    FXError error{};
    return FXIsLibReadOnly(library.c_str(), &error);
}

// Single functions can be read-only in a writable library, so `updateButtons` asks about both.
bool isFunctionReadOnly(const std::string& library, const std::string& function) {
    FXError error{};
    return FXIsFunReadOnly(library.c_str(), function.c_str(), &error);
}

/// An editor that could not open its function does not stay.
void openEditor(const std::string& function, const std::string& library) {
    auto* editor = new XModLangEditor(function, library, nullptr, getZoomedActiveView() != nullptr);
    if (!editor->hasSource())
        VView::closeView(editor);
}

}  // namespace

XFunctionDialog::XFunctionDialog(VWindow& owner, bool hidden)
    : VDialog(DialogTemplate{functionDialogTemplate().title, functionDialogTemplate().content,
                             DialogTemplate::Resizable},
              &owner) {
    setHelpId(helpContextId);
    // The size laid out from the template is the lower limit; `restoreState` hands the same
    // minimum on when it applies a stored place.
    setSizeLimits({getSize(), {}});
    // The library comes first, as `fillFunctions` reads the box to know whose functions to list.
    // Both run before the callbacks are set, so filling cannot set off a command.
    fillLibraries(appContext().ini().getString(settingsSection, "LastLib", ""));
    fillFunctions({});
    editMode_.setChecked(true);
    newMode_.setChecked(true);
    renameMode_.setChecked(true);

    editButton_.setCallback([this](VButton&) { editFunctions(); });
    compileButton_.setCallback([this](VButton&) { compileFunctions(); });
    moveButton_.setCallback([this](VButton&) { moveFunctions(); });
    newButton_.setCallback([this](VButton&) { newEntry(); });
    deleteButton_.setCallback([this](VButton&) { deleteEntries(); });
    renameButton_.setCallback([this](VButton&) { rename(); });
    // It carries the Cancel id, so Escape hides the dialog; only a click runs.
    runButton_.setCallback([this](VButton&) { runFunctions(); });
    closeButton_.setCallback([this](VButton&) { closeRequested(); });
    functions_.setCallbacks(
        [this](int) {
            // An empty selection passes -1, with which `showContents` only updates the buttons.
            const std::vector<int> chosen = functions_.selectedIndexes();
            showContents(chosen.empty() ? -1 : chosen.front());
        },
        [this](int) {
            // The same condition as the button's, so that the list offers no way round a disabled
            // Edit.
            if (editButton_.isEnabled())
                editFunctions();
        });
    // Another library's names mean nothing here, so no selection is carried over.
    libraries_.setCallbacks([this](int) {
        fillFunctions({});
        updateButtons();
    });
    // `editMode_` is not among them, since no button's state depends on it.
    for (VCheckBox* box : {&newMode_, &renameMode_})
        box->setCallback([this](VButton&) { updateButtons(); });
    contentsBox_.setCallback([this](VButton&) {
        // Unchecking only hides the viewer, which is used again later. Checking fills it at once
        // from the first selected line, or waits for a selection if there is none.
        if (!contentsBox_.isChecked()) {
            if (viewer_)
                viewer_->hide();
        } else if (!functions_.selectedIndexes().empty()) {
            showContents(functions_.selectedIndexes().front());
        }
    });
    // `fillFunctions` has updated the buttons already, but before the mode boxes were checked, and
    // New, Rename and Delete must match the final state.
    updateButtons();
    if (!hidden)
        show();
}

XFunctionDialog::~XFunctionDialog() {
    saveLastLibrary();
}

void XFunctionDialog::saveLastLibrary() const {
    // Called from the destructor, so it allows for a context that no longer runs; the choice is
    // then not stored.
    if (AppContext* context = AppContext::running())
        context->ini().setString(settingsSection, "LastLib", libraries_.getText());
}

// The viewer follows the dialog: it hides along with it, and is filled anew when the dialog
// returns, as the texts may have changed meanwhile.
void XFunctionDialog::show(bool visible) {
    VDialog::show(visible);
    if (!visible && viewer_)
        viewer_->hide();
    else if (visible && contentsBox_.isChecked() && !functions_.selectedIndexes().empty())
        showContents(functions_.selectedIndexes().front());
}

bool XFunctionDialog::closeRequested() {
    // Hidden rather than destroyed, the dialog still has its library, selection and mode boxes
    // when it is shown again.
    hide();
    return true;
}

// Filling

std::string XFunctionDialog::currentLibrary() const {
    // The empty string stands for "no library"; the box's text is not consulted when it has no
    // entries.
    return libraries_.count() > 0 ? libraries_.getText() : std::string();
}

std::vector<std::string> XFunctionDialog::selectedFunctions() const {
    return selectedTexts(functions_);
}

// Changes the box only. A caller that may end up on another library must call `fillFunctions`
// afterwards, or the list would still show the old one's functions.
void XFunctionDialog::fillLibraries(std::string_view name) {
    fillChoosing(libraries_, functionLibraryNames(false), name);
}

void XFunctionDialog::fillFunctions(const std::vector<std::string>& names) {
    std::vector<std::string> functions;
    if (const std::string library = currentLibrary(); !library.empty()) {
        FXError error{};
        const int count = FXGetNumberOfFunsByLibName(library.c_str(), &error);
        reportModelError(error, Feedback::Messages);
        // A negative count reserves nothing and skips the loop.
        functions.reserve(std::max(0, count));
        for (int index = 0; index < count; ++index) {
            char name[FX_ID_LENGTH] = {};
            // Each name has its own error, so one that cannot be read is reported and left out
            // while the others are still listed.
            FXError nameError{};
            FXGetFunNameByLibName(library.c_str(), index, name, &nameError);
            if (reportModelError(nameError, Feedback::Messages))
                functions.emplace_back(name);
        }
    }
    fillSelecting(functions_, functions, names);
    const std::vector<int> chosen = functions_.selectedIndexes();
    // Called with -1 too, since it also brings the buttons into line with the new list.
    showContents(chosen.empty() ? -1 : chosen.back());
}

void XFunctionDialog::refresh() {
    // Taken before the refill, which replaces the list's lines, and then found again by name.
    const std::vector<std::string> chosen = selectedFunctions();
    fillLibraries(currentLibrary());
    fillFunctions(chosen);
    updateButtons();
}

void XFunctionDialog::updateButtons() {
    const std::string library = currentLibrary();
    const bool libraries = libraries_.count() > 0;
    const std::vector<std::string> chosen = selectedFunctions();
    const bool selected = functions_.count() > 0 && !chosen.empty();
    const bool writable = libraries && !isLibraryReadOnly(library);
    // One writable function is enough: with two selected and one of them read-only, Move and
    // Delete stay enabled in a writable library, and the commands deal with each function
    // separately.
    const bool someWritable = selected && std::ranges::any_of(chosen, [&](const auto& name) {
                                  return !isFunctionReadOnly(library, name);
                              });
    // Compiling needs a writable library, while Edit and Run need only a selection.
    compileButton_.enable(selected && writable);
    editButton_.enable(selected);
    runButton_.enable(selected);
    moveButton_.enable(selected && writable && someWritable);
    // With no functions left, Delete means the library itself. So an empty writable library
    // enables the button although nothing is selected; `deleteEntries` makes the same distinction
    // by the count.
    deleteButton_.enable(writable && (someWritable || (libraries && functions_.count() == 0)));
    // Unchecked, the box means the library's own name, for which no function needs to be selected.
    renameButton_.enable(writable && (someWritable || (libraries && !renameMode_.isChecked())));
    // A new library leaves the current one untouched, so a read-only one, or none at all, does not
    // prevent it.
    newButton_.enable(writable || !newMode_.isChecked());
}

// Takes a selected line, or -1 for none. The buttons are updated in either case, whether or not
// the viewer is in use.
void XFunctionDialog::showContents(int index) {
    if (index != -1 && functions_.count() > 0) {
        const int caret = functions_.caretIndex();
        const int shown = caret >= 0 && functions_.isSelected(caret) ? caret : index;
        const std::string library = currentLibrary();
        if (contentsBox_.isChecked() && !library.empty()) {
            if (!viewer_) {
                viewer_ = &make<XTextViewerDialog>(this, XTextViewerDialog::Panes::Two);
                // Closing the viewer clears the box as well, or the next selection would bring it
                // back.
                viewer_->setCloseCallback([this](XTextViewerDialog&) { contentsBox_.setChecked(false); });
                // Beside the dialog, not over it; after that it stays where the user leaves it.
                const VRectangle place = placeBeside(getBounds(), viewer_->getBounds().size(), workArea());
                viewer_->setPosition(place.left, place.top);
            }
            const BusyScope busy;
            const std::string function = functions_.itemText(shown);
            std::string signature;
            functionSignatureByName(library, function, signature);
            const std::string source =
                loadFunctionTextByName(library, function, FunctionTextKind::Source).text;
            const std::string help = loadFunctionTextByName(library, function, FunctionTextKind::Help).text;
            std::string upper = signature;
            // A source equal to the signature is shown once. Otherwise the signature comes first,
            // then a blank line and the source; with an empty signature the source stands alone,
            // without the gap.
            if (source != signature)
                upper += (signature.empty() ? "" : "\r\n\r\n") + source;
            viewer_->setTexts(upper, help, function + " - " + library);
            viewer_->show();
        }
    }
    updateButtons();
}

// Commands

void XFunctionDialog::editFunctions() {
    const std::string library = currentLibrary();
    for (const std::string& function : selectedFunctions()) {
        if (!editMode_.isChecked()) {
            // A null result opens nothing, and the loop goes on with the next function.
            if (std::shared_ptr<XPresentation> presentation =
                    createDefaultPresentation(function, library, Feedback::Messages))
                openPresEditor(std::move(presentation));
            continue;
        }
        // Editors already open for the function are brought to the top and turned away from their
        // help; a new one is opened only if there are none.
        const std::vector<XModLangEditor*> editors = XModLangEditor::editorsOf(function, library);
        for (XModLangEditor* editor : editors) {
            editor->bringToTop();
            if (editor->showsHelp())
                editor->toggleHelp();
        }
        if (editors.empty())
            openEditor(function, library);
    }
}

void XFunctionDialog::newEntry() {
    const WindowPointer alive(this);
    // Ctrl turns New into an export of the selected functions, but only while the box stands for
    // functions and the settings allow it.
    if (newMode_.isChecked() && ctrlHeld() && exportAllowed()) {
        exportFunctions();
        return;
    }
    const bool function = newMode_.isChecked();
    const auto name =
        XGetValueDialog::askText(this, text(function ? Text::EnterFunctionName : Text::EnterLibraryName));
    // The dialog may be gone when the question returns, so this comes before any use of a member.
    if (!alive || !name)
        return;
    if (!function) {
        // A new library becomes the chosen one, so the function list is refilled for it; on
        // failure both lists stay as they are.
        if (createFunctionLibrary(*name, Feedback::Messages)) {
            fillLibraries(*name);
            fillFunctions({});
        }
    } else if (const std::string library = currentLibrary(); !library.empty()) {
        if (createModelFunction(library, *name, true, Feedback::Messages)) {
            // The new function is listed and selected first, then opened for editing.
            fillFunctions({*name});
            openEditor(*name, library);
        }
    }
    if (alive)
        updateButtons();
}

void XFunctionDialog::exportFunctions() {
    const auto file = XGetValueDialog::askExportFile(this, XGetValueDialog::ExportKind::Functions);
    const std::vector<std::string> chosen = selectedFunctions();
    if (!file || chosen.empty())
        return;
    // These pointers lead into the strings of `chosen`, which must stay unchanged until `FXExport`
    // returns. No count is passed, so the null at the end marks where the names stop.
    std::vector<const char*> names;
    for (const std::string& name : chosen)
        names.push_back(name.c_str());
    names.push_back(nullptr);
    FXError error{};
    // The temporary library name lives until the call ends, so its pointer holds throughout.
    FXExport(currentLibrary().c_str(), names.data(), file->c_str(), 1, &error);
    reportModelError(error, Feedback::Messages);
}

void XFunctionDialog::moveFunctions() {
    // The same shortcut as on New, here whatever the mode boxes say.
    if (ctrlHeld() && exportAllowed()) {
        exportFunctions();
        return;
    }
    const std::string library = currentLibrary();
    std::vector<std::string> targets;
    for (const std::string& name : functionLibraryNames(false)) {
        // Exactly: a name that differs only in case is another library.
        if (name != library && !isLibraryReadOnly(name))
            targets.push_back(name);
    }
    if (targets.empty()) {
        showMessage(Text::NoLibraryToMoveTo, Text::FunctionControlTitle);
        return;
    }
    const WindowPointer alive(this);
    // The answer is an index into `targets`, which must therefore stay as it is until the last
    // move.
    const auto target = XGetValueDialog::askChoice(this, text(Text::EnterTargetLibrary), targets);
    if (!alive || !target)
        return;
    bool moved = false;
    for (const std::string& function : selectedFunctions()) {
        FXError error{};
        FXMoveFun(function.c_str(), library.c_str(), targets.at(*target).c_str(), &error);
        // Each function moves by itself: a failure is reported and the rest still go. The
        // presentation editors hear only of moves that succeeded, with the old library and name
        // followed by the new ones.
        if (reportModelError(error, Feedback::Messages)) {
            notifyPresentationEditors(library, function, targets.at(*target), function);
            moved = true;
        }
    }
    // Refilled once after the loop, and only if a function has left the library.
    if (moved && alive) {
        fillFunctions({});
        updateButtons();
    }
}

void XFunctionDialog::rename() {
    const WindowPointer alive(this);
    const std::string library = currentLibrary();
    if (!renameMode_.isChecked()) {
        if (library.empty())
            return;
        const auto name = XGetValueDialog::askText(this, text(Text::EnterNewNameFor) + library, library);
        if (alive && name && renameFunctionLibrary(library, *name, Feedback::Messages)) {
            // The two empty values stand where function names would, as the library alone changes
            // its name.
            notifyPresentationEditors(library, std::nullopt, *name, std::nullopt);
            fillLibraries(*name);
        }
    } else {
        // Collects the names to select after the refill. With A and B selected and only A renamed
        // to C, it holds C and B.
        std::vector<std::string> kept;
        bool changed = false;
        for (const std::string& function : selectedFunctions()) {
            const auto name =
                XGetValueDialog::askText(this, text(Text::EnterNewNameFor) + function, function);
            if (!alive)
                return;
            FXError error{};
            // Cancelling skips this function alone; the question for the next one still comes.
            if (name)
                FXSetFunName(library.c_str(), function.c_str(), name->c_str(), &error);
            const bool renamed = name && reportModelError(error, Feedback::Messages);
            if (renamed)
                notifyPresentationEditors(library, function, library, *name);
            kept.push_back(renamed ? *name : function);
            changed = changed || renamed;
        }
        if (changed)
            fillFunctions(kept);
    }
    if (alive)
        updateButtons();
}

void XFunctionDialog::deleteEntries() {
    const std::string library = currentLibrary();
    if (library.empty())
        return;
    // Settled before the question, so that its title and what is then deleted agree.
    const bool wholeLibrary = functions_.count() == 0;
    const WindowPointer alive(this);
    // One Yes covers all the selected functions. The second test guards the members used below, in
    // case the dialog went away during the question.
    if (askYesNo(Text::LangAreYouSure,
                 wholeLibrary ? Text::DeleteFunLibraryTitle : Text::DeleteFunctionTitle) != Answer::Yes ||
        !alive)
        return;
    if (wholeLibrary) {
        if (deleteFunctionLibrary(library, Feedback::Messages)) {
            fillLibraries({});
            fillFunctions({});
        }
        updateButtons();
        return;
    }
    const std::vector<std::string> chosen = selectedFunctions();
    bool changed = false;
    for (const std::string& function : chosen) {
        if (deleteModelFunction(library, function, Feedback::Messages)) {
            // Two empty values in place of the new library and name tell the editors that the
            // function is gone.
            notifyPresentationEditors(library, function, std::nullopt, std::nullopt);
            changed = true;
        }
    }
    // The old selection is handed back, so functions that could not be deleted can be selected
    // again.
    if (changed)
        fillFunctions(chosen);
    updateButtons();
}

void XFunctionDialog::compileFunctions() {
    const std::string library = currentLibrary();
    // Only the first compile starts a new error list. Three functions pass false, true, true, so
    // that the errors of the earlier ones are not replaced by those of the later.
    bool append = false;
    for (const std::string& function : selectedFunctions()) {
        compileFunctionByName(library, function, append, Feedback::Messages);
        append = true;
    }
}

void XFunctionDialog::runFunctions() {
    const std::string library = currentLibrary();
    for (const std::string& function : selectedFunctions()) {
        // The presentation is made for this run only; a function that yields none is skipped and
        // the others still run.
        if (const auto presentation = createDefaultPresentation(function, library, Feedback::Messages))
            runPresentation(*presentation, {}, true, true);
    }
}

// Workspaces

void XFunctionDialog::saveState(ParameterBlock& block) const {
    storePlace(*this, block);
    // The library is stored by name; the selected functions are not stored, and `restoreState`
    // begins without a selection.
    block.setText("lib", libraries_.getText());
    block.setInt("edit", editMode_.isChecked());
    block.setInt("new", newMode_.isChecked());
    block.setInt("ren", renameMode_.isChecked());
}

void XFunctionDialog::restoreState(const ParameterBlock& block) {
    applyPlace(*this, block, minMaxInfo().minimum);
    // A missing entry counts as 1, which gives the same checked boxes as a new dialog has.
    editMode_.setChecked(block.intOr("edit", 1) != 0);
    newMode_.setChecked(block.intOr("new", 1) != 0);
    renameMode_.setChecked(block.intOr("ren", 1) != 0);
    // A block without "lib" gives an empty name, which leaves the choice of library to
    // `fillChoosing`.
    fillLibraries(block.textOr("lib", ""));
    fillFunctions({});
    updateButtons();
}

}  // namespace morvalen
