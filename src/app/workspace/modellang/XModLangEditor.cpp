/*
 * Builds the editor window of a model-language function, or of a stored presentation's help text,
 * and handles its layout, titles, error display and workspace state. Both constructors create the
 * window hidden, read the settings, lay out the controls and then show it; a function is opened
 * and its texts loaded only after that. Two text boxes share one rectangle, and helpShown_ decides
 * which of them visibleBox() returns, so title, focus and Save button follow that flag. The shared
 * presentation pointer links the window to a presentation editor, and the lookups at the end
 * compare it by address.
 */
#include "app/workspace/modellang/XModLangEditor.h"

#include <algorithm>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/dialogs/frame/ModelIcon.h"
#include "app/host/AppContext.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/presentation/XPresentation.h"
#include "app/workspace/modellang/ModelLanguageTexts.h"
#include "app/workspace/modellang/ModelLanguageWindows.h"
#include "app/workspace/presedit/XPresEditDialog.h"
#include "foundation/ui/desktop/Desktop.h"
#include "modellang/api/Formix.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

constexpr std::string_view settingsSection = "ModLang";
/// Both boxes leave this much room under them, besides the buttons.
constexpr int rowMargin = 24;
// As a start column this means the place behind the last character; the line numbers that come
// with it are then not used.
constexpr int endOfText = 9999;

// arrange measures with the same font that layOut gives the buttons, so their size fits what they
// show.
VFont buttonFont() {
    return {"Ms Sans Serif", 8};
}

/// The stored font of the editors, as the settings keep it.
VFont settingsFont() {
    const IniFile& ini = appContext().ini();
    // A stored size of 0 or less becomes 1.
    return {ini.getString(settingsSection, "EditFont", "Courier New"),
            std::max(1, ini.getInt(settingsSection, "EditFontSize", 8)),
            ini.getInt(settingsSection, "EditFontBold", 0) != 0,
            ini.getInt(settingsSection, "EditFontItalic", 0) != 0};
}

}  // namespace

XModLangEditor::XModLangEditor(std::string function, std::string library, const ParameterBlock* block,
                               bool maximized)
    : function_(std::move(function)), library_(std::move(library)) {
    DocumentFrame& frame = documentFrame();
    // Hidden until the stored place and the controls are set, so the user does not see the window
    // being put together.
    createIn({}, frame, (maximized ? Style::Maximized : 0) | Style::Hidden, "");
    // No help context of its own: F1 asks for the frame's help, which is the guide as a whole.
    setIcon(modelIcon());
    // The settings come first as defaults; a block may then override them, and layOut hands the
    // result to the controls. A later change to these members would not reach controls already
    // made.
    font_ = settingsFont();
    const IniFile& ini = appContext().ini();
    showButtons_ = ini.getInt(settingsSection, "EditButtons", 1) != 0;
    hScroll_ = ini.getInt(settingsSection, "EditHScroll", 0) != 0;
    bool withPresentation = false;
    if (block) {
        applyBlock(*block);
        withPresentation = block->intOr("pres") == 1;
    }
    layOut();
    updateTitle();
    show();
    openFunction(withPresentation);
}

// The names are copied out of the presentation before the pointer is moved from. This rests on the
// order in which the class declares its members: function_ and library_ must stay ahead of
// presentation_.
XModLangEditor::XModLangEditor(std::shared_ptr<XPresentation> presentation, bool maximized)
    : function_(presentation->name),
      library_(presentation->category),
      presentationHelp_(true),
      helpShown_(true),
      presentation_(std::move(presentation)) {
    createIn({}, documentFrame(), (maximized ? Style::Maximized : 0) | Style::Hidden, "");
    setIcon(modelIcon());
    font_ = settingsFont();
    showButtons_ = false;
    hScroll_ = appContext().ini().getInt(settingsSection, "EditHScroll", 0) != 0;
    layOut();
    // Only -1 stands for a text of its own; any other code is shown as the number it is.
    if (presentation_->helpCode != -1) {
        // A help code of 12 fills the box with "12".
        help_.setText(std::to_string(presentation_->helpCode));
    } else {
        const PresentationHelp help =
            XPresentationFile::instance().loadHelpText(presentation_->category, presentation_->name);
        help_.setText(help.text);
        help_.setReadOnly(help.readOnly);
    }
    // What was just filled in must not count as typed by the user.
    help_.clearModified();
    helpLoaded_ = true;
    showVisibleBox();
    show();
    help_.takeFocus();
}

// Moving the pointer out leaves presentation_ null, so helpEditorOf no longer matches this window
// while updateControls runs, and the local copy keeps the presentation alive until then.
XModLangEditor::~XModLangEditor() {
    teardown();
    // The presentation's editor offers its help text again.
    if (const std::shared_ptr<XPresentation> presentation = std::move(presentation_);
        presentationHelp_ && presentation)
        if (XPresEditDialog* editor = findPresEditorOf(*presentation))
            editor->updateControls();
    // Null when no bag is running any more; then there is nobody to tell.
    if (PresBag* bag = PresBag::running())
        bag->windowClosed();
}

// Runs before layOut, so it may set members and the window's place but must not touch the
// controls. The "pres" key is left to the constructor, because a presentation can be shown only
// once the function is open.
void XModLangEditor::applyBlock(const ParameterBlock& block) {
    const VRectangle now = placement().normal;
    // A missing key keeps the place or size the window already has.
    setStoredBounds({block.intOr("x", now.left), block.intOr("y", now.top)},
                    {block.intOr("w", now.width()), block.intOr("h", now.height())});
    showCaption(block.intOr(text(Text::DecorationsKey), 1) == 1);
    storedHelpShown_ = block.intOr(text(Text::HelpModeKey)) != 0;
    function_ = block.textOr(text(Text::FuncNameKey), "");
    library_ = block.textOr(text(Text::LibNameKey), "");
    showButtons_ = block.intOr(text(Text::ShowButtonsKey)) != 0;
    hScroll_ = block.intOr(text(Text::HScrollKey)) != 0;
    // Without a font name in the block, the font from the settings stays as a whole, whatever size
    // or style keys there are.
    if (block.contains(text(Text::EditFontKey)))
        font_ = VFont(block.textOr(text(Text::EditFontKey), font_.faceName()),
                      std::max(1, block.intOr(text(Text::EditFontSizeKey), font_.getPointSize())),
                      block.intOr(text(Text::EditFontBoldKey)) != 0,
                      block.intOr(text(Text::EditFontItalicKey)) != 0);
    // A state other than these two leaves the window in its normal place. Maximizing is left to
    // the frame.
    const auto state = static_cast<WindowState>(block.intOr(text(Text::WinStateKey)));
    if (state == WindowState::Minimized)
        minimize();
    else if (state == WindowState::Maximized)
        documentFrame().setWindowToMaximize(this);
}

// Layout

void XModLangEditor::layOut() {
    // The source box starts visible and the help box hidden, which agrees with helpShown_ being
    // false; a help editor swaps them through showVisibleBox.
    const StyleWord boxStyle = Style::VScroll | (hScroll_ ? Style::HScroll : 0);
    source_.create({}, this, boxStyle);
    help_.create({}, this, boxStyle | Style::Hidden);
    saveButton_.create({}, this, 0);
    compileButton_.create({}, this, 0);
    runButton_.create({}, this, 0);
    presentationButton_.create({}, this, 0);
    helpCheck_.create({}, this, 0);
    saveButton_.setText(text(Text::EditorSaveButton));
    compileButton_.setText(text(Text::EditorCompileButton));
    runButton_.setText("&Kör"_1252);
    presentationButton_.setText(text(Text::EditorPresentation));
    helpCheck_.setText(text(Text::EditHelpBox));

    // The buttons exist even when they are not shown, so toggleHelp and openFunction can set the
    // check box without asking first.
    for (VButton* button : {static_cast<VButton*>(&saveButton_), static_cast<VButton*>(&compileButton_),
                            static_cast<VButton*>(&runButton_), static_cast<VButton*>(&presentationButton_),
                            static_cast<VButton*>(&helpCheck_)}) {
        button->setFont(buttonFont());
        button->show(showButtons_);
    }
    saveButton_.setCallback([this](VButton&) { save(); });
    compileButton_.setCallback([this](VButton&) { compileFunction(); });
    runButton_.setCallback([this](VButton&) { runFunction(); });
    presentationButton_.setCallback([this](VButton&) { showPresentation(); });
    // toggleHelp changes helpShown_ before it sets the check, so a callback raised by that finds
    // both equal and does not toggle back.
    helpCheck_.setCallback([this](VButton&) {
        if (helpCheck_.isChecked() != helpShown_)
            toggleHelp();
    });
    source_.setTabStops();
    help_.setTabStops();
    applyFont();
    arrange(getSize().width, getSize().height);
}

// A resize can come before layOut has created the boxes, and is then ignored.
void XModLangEditor::arrange(int width, int height) {
    if (!source_.handle())
        return;
    const VSize text = buttonFont().textExtent("nRun on Setn");
    const int buttonWidth = text.width;
    const int buttonHeight = text.height * 7 / 4;
    // With a height of 400 and a text height of 13, the buttons are 13 * 7 / 4 = 22 high and the
    // boxes get 400 - 22 - 24 = 354. In a window too low for both, the boxes shrink to 0 rather
    // than to a negative height.
    const int boxHeight = showButtons_ ? std::max(0, height - buttonHeight - rowMargin) : height;
    source_.setGeometry(0, 0, width, boxHeight);
    help_.setGeometry(0, 0, width, boxHeight);
    if (!showButtons_)
        return;
    // Centres the row in what is left under the boxes: 354 + (400 - 354 - 22) / 2 = 366, which
    // leaves 12 above and below.
    const int top = boxHeight + (height - boxHeight - buttonHeight) / 2;
    int left = rowMargin / 2;
    for (VButton* button :
         {static_cast<VButton*>(&saveButton_), static_cast<VButton*>(&compileButton_),
          static_cast<VButton*>(&runButton_), static_cast<VButton*>(&presentationButton_)}) {
        button->setGeometry(left, top, buttonWidth, buttonHeight);
        left += buttonWidth + rowMargin / 4;
    }
    // left already includes the gap of 6 behind the last button, so the check box stands 12 away
    // from it.
    helpCheck_.setGeometry(left + rowMargin / 4, top, 2 * buttonWidth, buttonHeight);
}

bool XModLangEditor::resized(int width, int height) {
    arrange(width, height);
    return DocumentWindow::resized(width, height);
}

void XModLangEditor::applyFont() {
    source_.setFont(font_);
    help_.setFont(font_);
}

// Texts

void XModLangEditor::openFunction(bool withPresentation) {
    // Kept in a member because loadTexts reads through its handle. When opening fails, opened_
    // stays false and the texts are not loaded.
    use_.emplace(library_, function_, Feedback::Messages);
    if (!*use_)
        return;
    opened_ = true;
    // Only a function that opened shows its help as the workspace left it.
    helpShown_ = storedHelpShown_;
    loadTexts();
    helpCheck_.setChecked(helpShown_);
    showVisibleBox();
    visibleBox().takeFocus();
    if (!withPresentation)
        return;
    showPresentation();
    // A workspace is restored at start-up before the frame is shown.
    if (XPresEditDialog* editor = presentation_ ? findPresEditorOf(*presentation_) : nullptr;
        editor && !documentFrame().isShown())
        waitForFrame(*editor);
}

// Needs a function that was opened, since both texts are read through use_. The flags are cleared
// first, so a text that fails to load is not taken for one loaded earlier.
void XModLangEditor::loadTexts() {
    sourceLoaded_ = sourceRead_ = helpLoaded_ = false;
    FXError error{};
    const bool fileReadOnly = FXIsFunReadOnly(library_.c_str(), function_.c_str(), &error);

    const FunctionText source =
        loadFunctionText(use_->handle(), FunctionTextKind::Source, Feedback::Messages);
    // If the source cannot be loaded from a writable file, sourceLoaded_ is true and sourceRead_
    // false; from a read-only file both are false.
    sourceLoaded_ = source.loaded || !fileReadOnly;
    sourceRead_ = source.loaded;
    source_.setText(source.text);
    // A secret source stays read-only even where the file can be written.
    source_.setReadOnly(source.secret || fileReadOnly);
    source_.clearModified();

    const FunctionText help = loadFunctionText(use_->handle(), FunctionTextKind::Help, Feedback::Messages);
    if (help.loaded) {
        help_.setText(help.text);
        help_.clearModified();
        helpLoaded_ = true;
        help_.setReadOnly(fileReadOnly);
    }
    // Comes last, because the title and the Save button depend on the read-only state set above.
    updateTitle();
}

// The flag changes first, as everything after it goes by visibleBox().
void XModLangEditor::toggleHelp() {
    helpShown_ = !helpShown_;
    helpCheck_.setChecked(helpShown_);
    showVisibleBox();
    visibleBox().takeFocus();
}

// Expects helpShown_ to be set already. The title is renewed too, since its marks describe the
// visible box alone.
void XModLangEditor::showVisibleBox() {
    (helpShown_ ? source_ : help_).hide();
    visibleBox().show();
    visibleBox().repaintAll();
    updateTitle();
}

void XModLangEditor::updateTitle() {
    std::string title = text(presentationHelp_ ? Text::HelpEditorTitle : Text::FunctionEditorTitle) + ":  " +
                        function_ + " - " + library_;
    if (helpShown_)
        title += text(Text::HelpFileMark);
    if (visibleBox().handle() && visibleBox().isReadOnly())
        title += text(Text::ReadOnlyMark);
    // Save follows the visible box: with a secret source and a writable help text it is enabled
    // only while the help shows.
    setTitle(title);
    if (showButtons_ && saveButton_.handle())
        saveButton_.enable(!visibleBox().isReadOnly());
}

// Lines and columns count from 1 and the end column is included, while the box counts positions
// from 0. An error whose place does not fit the present text is dropped before the window changes
// in any way.
void XModLangEditor::showError(const FXError& error) {
    int startLine = error._iStartLine;
    int startColumn = error._iStartColumn;
    int endLine = error._iEndLine;
    int endColumn = error._iEndColumn;
    const int lines = source_.lineCount();
    // An error at the end of the text is let through, because its lines are not looked up.
    if (endLine > lines && startColumn != endOfText)
        return;
    int start = 0;
    int end = 0;
    if (startColumn == endOfText) {
        start = end = source_.textLength();
    } else {
        const int first = source_.lineStart(startLine - 1);
        const int last = source_.lineStart(endLine - 1);
        if (first < 0 || last < 0 || startColumn < 1 ||
            static_cast<int>(source_.lineText(startLine - 1).size()) < startColumn ||
            static_cast<int>(source_.lineText(endLine - 1).size()) < endColumn)
            return;
        // If the line starts at position 10, columns 3 to 5 give 10 + 3 - 1 = 12 and 10 + 5 = 15,
        // which selects three characters. An end that falls before the start gives an empty
        // selection at the start.
        start = first + startColumn - 1;
        end = std::max(start, last + endColumn);
    }
    // The source must be the visible box before it gets the focus and the selection, or the user
    // would not see the place.
    if (helpShown_)
        toggleHelp();
    activate();
    source_.takeFocus();
    source_.setSelection(start, end);
}

// Workspaces

WindowStorage XModLangEditor::storage() {
    const auto save = [](DocumentWindow& window) {
        // Stays empty for a help editor and for other kinds of window, so this storage keeps
        // function editors only.
        std::optional<ParameterBlock> block;
        if (const auto* editor = dynamic_cast<const XModLangEditor*>(&window);
            editor && editor->isFunctionEditor())
            editor->saveWindowState(block.emplace());
        return block;
    };
    return {save, [](const ParameterBlock& block) { new XModLangEditor({}, {}, &block); }};
}

// The keys must match those that applyBlock reads, or a restored window falls back to defaults.
void XModLangEditor::saveWindowState(ParameterBlock& block) const {
    const auto [bounds, state] = placement();
    block.setInt("x", bounds.left);
    block.setInt("y", bounds.top);
    block.setInt("w", bounds.width());
    block.setInt("h", bounds.height());
    block.setInt(text(Text::WinStateKey), static_cast<int>(state));
    block.setInt(text(Text::DecorationsKey), hasCaption());
    block.setInt(text(Text::HelpModeKey), helpShown_);
    block.setText(text(Text::FuncNameKey), function_);
    block.setText(text(Text::LibNameKey), library_);
    // It counts only while a presentation editor is open; a presentation that is merely held by
    // this window gives 0.
    block.setInt("pres", presentation_ && findPresEditorOf(*presentation_) ? 1 : 0);
    block.setText(text(Text::EditFontKey), font_.faceName());
    block.setInt(text(Text::EditFontSizeKey), font_.getPointSize());
    block.setInt(text(Text::EditFontBoldKey), font_.isBold());
    block.setInt(text(Text::EditFontItalicKey), font_.isItalic());
    block.setInt(text(Text::ShowButtonsKey), showButtons_);
    block.setInt(text(Text::HScrollKey), hScroll_);
}

// There may be several editors of one function. The frame owns them, so the pointers hold only as
// long as the windows exist. A help editor is passed over even if its presentation has the same
// name and library.
std::vector<XModLangEditor*> XModLangEditor::editorsOf(std::string_view function, std::string_view library) {
    std::vector<XModLangEditor*> editors;
    for (const auto& window : documentFrame().documents()) {
        auto* editor = dynamic_cast<XModLangEditor*>(window.get());
        if (editor && editor->isFunctionEditor() && editor->function_ == function &&
            editor->library_ == library)
            editors.push_back(editor);
    }
    return editors;
}

namespace {

// Compares addresses, not names: another copy of the same presentation does not match, and neither
// does an editor that holds none. The first match in the frame's order wins.
XModLangEditor* editorOf(const XPresentation& presentation, bool functionEditor) {
    for (const auto& window : documentFrame().documents()) {
        auto* editor = dynamic_cast<XModLangEditor*>(window.get());
        if (editor && editor->isFunctionEditor() == functionEditor && editor->presentation() == &presentation)
            return editor;
    }
    return nullptr;
}

}  // namespace

XModLangEditor* XModLangEditor::helpEditorOf(const XPresentation& presentation) {
    return editorOf(presentation, false);
}

XModLangEditor* XModLangEditor::functionEditorOf(const XPresentation& presentation) {
    return editorOf(presentation, true);
}

}  // namespace morvalen
