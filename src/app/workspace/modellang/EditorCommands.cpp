// The commands of the model-language editor: buttons, context menu, keys, and what the frame passes on.
#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/print/ProgramPrinter.h"
#include "app/dialogs/print/TextPrint.h"
#include "app/dialogs/print/VPrintAbort.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/models/functions/DefaultPresentation.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/presentation/XPresentation.h"
#include "app/workspace/modellang/ModelLanguageTexts.h"
#include "app/workspace/modellang/ModelLanguageWindows.h"
#include "app/workspace/modellang/XModLangEditor.h"
#include "app/workspace/modellang/XSaveLoadDialog.h"
#include "app/workspace/presedit/PresEditors.h"
#include "app/workspace/presedit/XPresEditDialog.h"
#include "foundation/ui/desktop/Choosers.h"
#include "foundation/ui/desktop/Clipboard.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VNotifier.h"
#include "modellang/api/Formix.h"
#include "modellang/api/Messages.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::string_view settingsSection = "ModLang";

/// A box is stored only when it holds the function's own text: one read from the file, or typed in.
bool holdsOwnText(const VEditBox& box, bool read) {
    // A box neither read nor typed in is skipped, so that its contents cannot overwrite the stored
    // text. One that was read is stored even when unchanged or emptied.
    return !box.isReadOnly() && (read || box.isModified());
}

}  // namespace

// Storing

bool XModLangEditor::storeTexts(int handle) {
    // The two texts are stored independently: a failed source does not stop the help, and each box
    // loses its modified mark only when its own text is saved. With nothing to store the result is
    // true.
    bool stored = true;
    if (holdsOwnText(source_, sourceRead_)) {
        if (saveFunctionText(handle, source_.getText(), FunctionTextKind::Source, Feedback::Messages))
            source_.clearModified();
        else
            stored = false;
    }
    if (holdsOwnText(help_, helpLoaded_)) {
        if (saveFunctionText(handle, help_.getText(), FunctionTextKind::Help, Feedback::Messages))
            help_.clearModified();
        else
            stored = false;
    }
    return stored;
}

bool XModLangEditor::save() {
    if (presentationHelp_)
        return savePresentationHelp();
    // Without a function the library refuses the store, and its text tells the user why.
    if (!use_ || !*use_)
        return saveFunctionText(FX_NO_FUNCTION, source_.getText(), FunctionTextKind::Source,
                                Feedback::Messages);
    return storeTexts(use_->handle());
}

// A short text that starts with a number of at least 1 is a help code: "  42" gives 42. Blank
// text, "0" and anything over 19 characters give -1, which stands for ordinary help text. Leading
// blanks count towards the 19.
int helpCodeOf(std::string_view help) {
    constexpr std::size_t longestCode = 19;
    if (help.size() > longestCode)
        return -1;
    const std::size_t start = help.find_first_not_of(" \t\r\n\v\f");
    const std::int32_t code = start == std::string_view::npos ? 0 : leadingInt(help.substr(start));
    return code >= 1 ? code : -1;
}

// The box holds either a code or a text. With "12" the presentation gets help code 12 and no help
// text is saved; with a longer explanation the code becomes -1 and the text goes to the library.
bool XModLangEditor::savePresentationHelp() {
    if (help_.isReadOnly())
        return false;
    XPresentation& presentation = *presentation_;
    const std::string help = help_.getText();
    const int code = helpCodeOf(help);
    // Compared before the next line overwrites the old code; afterwards the change could not be
    // seen.
    const bool codeChanged = code != presentation.helpCode;
    presentation.helpCode = code;
    XPresentationFile& library = XPresentationFile::instance();
    if (code == -1 &&
        !library.saveHelpText(presentation.category, presentation.name, help, Feedback::Messages))
        return false;
    // An open presentation editor stores the code with the rest of the presentation.
    if (codeChanged && !findPresEditorOf(presentation) &&
        !library.savePresentation(presentation, presentation.category, presentation.name))
        return false;
    help_.clearModified();
    return true;
}

void XModLangEditor::saveAs() {
    if (presentationHelp_)
        return;
    // The dialog works on copies. The members take the new names only after the texts are stored,
    // so until then the editor still belongs to its old function.
    std::string function = function_;
    std::string library = library_;
    // The window may be destroyed while the dialog is open, so this is tested before any member is
    // used again.
    const WindowPointer alive(this);
    if (!askFunctionName(this, function, library) || !alive)
        return;
    // The new function is opened beside the current one, which stays in use if opening or storing
    // fails.
    auto use = std::make_unique<FunctionUse>(library, function, Feedback::Messages);
    if (!*use)
        return;
    // Storing clears the modified marks. These flags then remain as the sign that the boxes hold
    // the function's own text, so that a later save still writes them.
    sourceRead_ = sourceRead_ || source_.isModified();
    helpLoaded_ = helpLoaded_ || help_.isModified();
    if (!storeTexts(use->handle()))
        return;
    // The former use ends first, and then the member takes the handle that the local use gives up,
    // so that the handle has one owner.
    use_.reset();
    use_.emplace(use->release());
    opened_ = true;
    function_ = std::move(function);
    library_ = std::move(library);
    // The presentation called the function by its old name.
    presentation_.reset();
    refreshFunctionDialog();
    updateTitle();
}

// Compiling and running

bool XModLangEditor::compileFunction() {
    if (!use_ || !*use_)
        return false;
    const BusyScope busy;
    std::optional<std::string> source;
    // A writable box is compiled as it stands, saved or not. For a read-only box no text is
    // passed, the same call that ensureCompiled makes.
    if (!source_.isReadOnly())
        source = source_.getText();
    return compileModelFunction(use_->handle(), source, ErrorListing::Replace, Feedback::Messages);
}

// Compiles only when the status says that this has not been done; another error is reported
// instead of being compiled again. The function must be open, as `use_` is followed without a test
// here; both callers check it first.
bool XModLangEditor::ensureCompiled() {
    FXError status{};
    FXGetFunStatus(use_->handle(), &status);
    if (status._iMessageId != static_cast<int>(modellang::Message::NotCompiled))
        return status._iKindOfError == FX_NO_ERROR || reportModelError(status, Feedback::Messages);
    const BusyScope busy;
    return compileModelFunction(use_->handle(), {}, ErrorListing::Replace, Feedback::Messages);
}

void XModLangEditor::runFunction(OpenMode mode) {
    if (!use_ || !*use_)
        return;
    // A function saved since its last compile must compile before the presentation is tested against it,
    // or the test would drop a presentation that still fits.
    if (!(source_.isModified() ? compileFunction() : ensureCompiled()))
        return;
    const WindowPointer alive(this);
    if (!alive)
        return;
    dropUnfitPresentation();
    // Tells runPresentation whether the presentation was made here by default or was there before.
    bool built = false;
    if (!presentation_) {
        presentation_ = createDefaultPresentation(function_, library_, Feedback::Messages);
        if (!presentation_)
            return;
        built = true;
    }
    runPresentation(*presentation_, {.mode = mode}, built, false);
}

// The test is against the function as last compiled, so callers compile first. An open editor is
// found through the presentation and must be cancelled before the reference is let go. Afterwards
// an empty `presentation_` makes the callers create a default one.
void XModLangEditor::dropUnfitPresentation() {
    if (!presentation_ || presentation_->matchesFunction(use_->handle(), false))
        return;
    if (XPresEditDialog* editor = findPresEditorOf(*presentation_))
        editor->cancel(false);
    presentation_.reset();
}

// Unlike runFunction, this does not compile changed text in the box; it relies on the last
// compile, or compiles the function without passing the box's text.
void XModLangEditor::showPresentation() {
    if (!use_ || !*use_ || !ensureCompiled())
        return;
    const WindowPointer alive(this);
    if (!alive)
        return;
    dropUnfitPresentation();
    if (!presentation_)
        presentation_ = createDefaultPresentation(function_, library_, Feedback::Messages);
    if (!presentation_)
        return;
    // A presentation already being edited has its window brought forward, so it does not get a
    // second editor.
    if (XPresEditDialog* editor = findPresEditorOf(*presentation_)) {
        editor->bringToTop();
        editor->takeFocus();
    } else {
        openPresEditor(presentation_);
    }
}

// Searching

bool XModLangEditor::search() {
    // Starts at the end of the selection, so that repeating the search moves past the last hit,
    // and does not wrap round. With the selection ending at 10, a hit 5 characters further on is
    // selected from 15.
    if (searchText_.empty())
        return false;
    VTextEditor& box = visibleBox();
    const std::string contents = box.getText();
    const auto from = static_cast<std::size_t>(box.selection().end);
    // substr throws when its start lies beyond the text. A negative position becomes a huge one in
    // the cast and is stopped here too.
    if (from > contents.size())
        return false;
    const std::size_t found = findNoCase(std::string_view(contents).substr(from), searchText_);
    if (found == std::string_view::npos)
        return false;
    const auto start = static_cast<int>(from + found);
    box.setSelection(start, start + static_cast<int>(searchText_.size()));
    return true;
}

// The text is kept for findAgain and offered again next time; a cancelled dialog leaves the former
// one. A search without a hit shows no message, and the focus returns to the box either way.
void XModLangEditor::find() {
    const WindowPointer alive(this);
    const auto answer = XGetValueDialog::askText(this, text(Text::EnterSearchText), searchText_);
    if (!alive)
        return;
    if (answer) {
        searchText_ = *answer;
        static_cast<void>(search());
    }
    visibleBox().takeFocus();
}

bool XModLangEditor::findAgain() {
    return search();
}

// Fonts

void XModLangEditor::chooseFont() {
    // The chooser changes a copy, so cancelling leaves both the editor's font and the stored
    // settings alone.
    VFont chosen = font_;
    const WindowPointer alive(this);
    // The qualified name is needed: inside the class, the member of the same name hides the free
    // function.
    if (!morvalen::chooseFont(chosen, this) || !alive)
        return;
    font_ = chosen;
    applyFont();
    visibleBox().repaintAll();
    const IniFile& ini = appContext().ini();
    ini.setString(settingsSection, "EditFont", font_.faceName());
    ini.setInt(settingsSection, "EditFontSize", font_.getPointSize());
    ini.setString(settingsSection, "EditFontBold", font_.isBold() ? "1" : "0");
    ini.setString(settingsSection, "EditFontItalic", font_.isItalic() ? "1" : "0");
}

// Editing

void XModLangEditor::undo() {
    if (visibleBox().canUndo())
        visibleBox().undo();
}

// Paste depends on the clipboard at the moment of asking, so the answer can change without
// anything happening in the editor.
bool XModLangEditor::canEdit(EditCommand command) const {
    const VTextEditor& box = visibleBox();
    switch (command) {
    case EditCommand::Copy: return hasSelection();
    case EditCommand::Paste: return !box.isReadOnly() && !clipboard::text().empty();
    case EditCommand::Cut:
    case EditCommand::Delete: return hasSelection() && !box.isReadOnly();
    }
    return false;
}

void XModLangEditor::edit(EditCommand command) {
    VTextEditor& box = visibleBox();
    switch (command) {
    case EditCommand::Cut: box.cut(); break;
    case EditCommand::Copy: box.copy(); break;
    case EditCommand::Paste: box.paste(); break;
    case EditCommand::Delete: box.clear(); break;
    }
}

// Printing

void XModLangEditor::print() {
    printText(programPrinter(), visibleBox(), getTitle(), font_.faceName(), font_.getPointSize(),
              font_.isBold(), font_.isItalic());
}

// Closing

bool XModLangEditor::refuseClose() {
    // Printing is tested first, so the user is not asked about saving while the window could not
    // close anyway.
    return printingActive() || !mayQuit();
}

bool XModLangEditor::mayQuit() {
    // For a presentation's help only the help box counts. For a function each box counts once its
    // text has been loaded, so changes to an unloaded box raise no question.
    const bool changed = presentationHelp_
                             ? presentation_ && help_.isModified()
                             : (sourceLoaded_ && source_.isModified()) || (helpLoaded_ && help_.isModified());
    if (!changed)
        return true;
    const WindowPointer alive(this);
    // No closes without saving, Yes only after a successful save, and any other answer keeps the
    // window.
    const Answer answer = askYesNoText(text(Text::AskSaveEditorChanges), getTitle(), true);
    if (!alive)
        return false;
    // A failed save keeps the window, with its text and marks as they were.
    return answer == Answer::No || (answer == Answer::Yes && save());
}

// The context menu and the keys

std::unique_ptr<VPopupMenu> XModLangEditor::contextMenu() {
    auto menu = std::make_unique<VPopupMenu>("&ztestmeny");
    const VTextEditor& box = visibleBox();
    const bool writable = !box.isReadOnly();
    const bool selected = hasSelection();
    // Adds nothing when the editor shows a presentation's help, which has no function to compile,
    // run or save under another name.
    const auto addFunctionEntries = [&] {
        if (presentationHelp_)
            return;
        menu->addEntries({
            {.label = text(Text::LangSaveAs), .action = [this] { saveAs(); }},
            {.label = text(Text::EditorCompileEntry), .action = [this] { compileFunction(); }},
            {.label = text(Text::EditorRunEntry), .action = [this] { runFunction(); }},
            {.label = text(Text::EditorPresentation), .action = [this] { showPresentation(); }},
        });
    };
    menu->addEntries({
        {.label = text(Text::EditorUndo), .action = [this] { undo(); }, .enabled = writable},
        menuSeparator,
        {.label = text(Text::LangCut),
         .action = [this] { edit(EditCommand::Cut); },
         .enabled = selected && writable},
        {.label = text(Text::LangCopy), .action = [this] { edit(EditCommand::Copy); }, .enabled = selected},
        {.label = text(Text::LangPaste), .action = [this] { edit(EditCommand::Paste); }, .enabled = writable},
        {.label = text(Text::LangDelete),
         .action = [this] { edit(EditCommand::Delete); },
         .enabled = selected && writable},
        menuSeparator,
        {.label = text(Text::EditorFind), .action = [this] { find(); }},
        {.label = text(Text::EditorFindAgain),
         .action = [this] { findAgain(); },
         .enabled = !searchText_.empty()},
        menuSeparator,
        {.label = text(Text::LangSave), .action = [this] { save(); }, .enabled = writable},
    });
    addFunctionEntries();
    menu->addEntries({menuSeparator, {.label = text(Text::EditorFont), .action = [this] { chooseFont(); }}});
    return menu;
}

bool XModLangEditor::rightButtonUp(int x, int y) {
    // Built anew for each click, because the entries are enabled by the selection, search text and
    // write state of that moment. This local owns the menu until track returns.
    const std::unique_ptr<VPopupMenu> menu = contextMenu();
    menu->track(clientToScreen({x, y}));
    return true;
}

// True means that the key is used up, whether or not its command succeeded.
bool XModLangEditor::commandKey(KeyCode key) {
    switch (key) {
    case Key::F9: compileFunction(); return true;
    case Key::Ctrl | Key::F9: runFunction(); return true;
    case Key::F3: findAgain(); return true;
    case Key::Shift | Key::F3: find(); return true;
    // In a read-only editor the key does nothing, but it is still taken and does not reach the
    // text box.
    case Key::Ctrl | 'S':
        if (!isReadOnly())
            save();
        return true;
    default: return false;
    }
}

bool XModLangEditor::keyDown(KeyCode key, char character) {
    // Divide on the keypad shows the caption and multiply hides it.
    if (key == Key::PadDivide || key == Key::PadMultiply) {
        showCaption(key == Key::PadDivide);
        return true;
    }
    return commandKey(key) || DocumentWindow::keyDown(key, character);
}

// The editor's commands go first, so that they work while the focus is in the text. Other keys
// then reach the box as typing.
bool XModLangEditor::TextBox::keyDown(KeyCode key, char character) {
    if (editor_.commandKey(key))
        return true;
    // Sources divide and multiply, so the keypad types as usual, except to bring back a missing caption.
    if (key == Key::PadDivide && !editor_.hasCaption())
        return editor_.keyDown(key, character);
    return VTextEditor::keyDown(key, character);
}

bool XModLangEditor::TextBox::keyHook(KeyCode key) {
    // A read-only box answers every key with a beep, when the key comes up.
    if (isReadOnly())
        beep();
    return VTextEditor::keyHook(key);
}

bool XModLangEditor::TextBox::rightButtonUp(int x, int y) {
    // The editor expects its own coordinates, so the point goes by way of the screen: in a box
    // placed at (0, 20), a click at (5, 5) becomes (5, 25).
    const VLocation point = editor_.screenToClient(clientToScreen({x, y}));
    return editor_.rightButtonUp(point.x, point.y);
}

}  // namespace morvalen
