// The window in which the user writes one function of the model language: its source and its help text, in
// two boxes of which one shows at a time, over a row of buttons. The same window, without its buttons and its
// source, edits the help text of a stored presentation. Its commands are in EditorCommands.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/dialogs/frame/DocumentWindow.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/WindowKinds.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VTextEditor.h"
#include "foundation/ui/draw/VFont.h"

namespace morvalen {

class XPresentation;
class VPopupMenu;

/// Make one with `new`: the frame owns it. A function that cannot be opened leaves it open and empty.
class XModLangEditor : public DocumentWindow {
public:
    V_CLASS(XModLangEditor, DocumentWindow);

    /// With a workspace block, names and layout come from the block.
    XModLangEditor(std::string function, std::string library, const ParameterBlock* block = nullptr,
                   bool maximized = false);
    /// The help editor of a stored presentation: a help code, or a text of its own that its help file keeps.
    explicit XModLangEditor(std::shared_ptr<XPresentation> presentation, bool maximized = false);
    ~XModLangEditor() override;

    /// How workspaces keep editors.
    [[nodiscard]] static WindowStorage storage();
    /// Every open editor of that function, with regard to case.
    [[nodiscard]] static std::vector<XModLangEditor*> editorsOf(std::string_view function,
                                                                std::string_view library);
    /// The open help editor of that presentation, or null.
    [[nodiscard]] static XModLangEditor* helpEditorOf(const XPresentation& presentation);
    /// The function editor whose Run opens that presentation, or null.
    [[nodiscard]] static XModLangEditor* functionEditorOf(const XPresentation& presentation);

    /// False for a presentation's help editor, which has no function, source, buttons or workspace state.
    [[nodiscard]] bool isFunctionEditor() const { return !presentationHelp_; }

    [[nodiscard]] const std::string& functionName() const { return function_; }
    [[nodiscard]] const std::string& libraryName() const { return library_; }
    /// The function was opened, and its source loaded.
    [[nodiscard]] bool hasSource() const { return opened_ && sourceLoaded_; }
    [[nodiscard]] bool showsHelp() const { return helpShown_; }
    [[nodiscard]] VTextEditor& sourceBox() { return source_; }
    [[nodiscard]] VTextEditor& helpBox() { return help_; }
    [[nodiscard]] VCheckBox& helpCheckBox() { return helpCheck_; }
    [[nodiscard]] VTextEditor& visibleBox() { return helpShown_ ? help_ : source_; }
    [[nodiscard]] const VTextEditor& visibleBox() const { return helpShown_ ? help_ : source_; }

    void saveWindowState(ParameterBlock& block) const;
    void loadTexts();
    void toggleHelp();
    void updateTitle();
    /// Selects the span of a compile error in the source, both ends included.
    void showError(const FXError& error);

    // Commands

    /// Stores what was loaded or typed. False when a store failed; the marks then stay.
    bool save();
    bool compileFunction();
    /// Compiles a changed source first, and opens the function's presentation as a chart, or over the
    /// frame's object list.
    void runFunction(OpenMode mode = OpenMode::OneChart);
    /// Opens the presentation editor on the presentation that Run opens, or brings it to the front.
    void showPresentation();
    void saveAs();
    void chooseFont();
    void find();
    /// False when there is no more of the text after the selection.
    bool findAgain();
    void undo();

    [[nodiscard]] bool isReadOnly() const { return visibleBox().isReadOnly(); }
    [[nodiscard]] bool hasSelection() const { return !visibleBox().selectedText().empty(); }
    /// The presentation that Run opens, built on the first run; in a help editor, the one whose help it
    /// edits.
    [[nodiscard]] XPresentation* presentation() const { return presentation_.get(); }
    /// The next Run builds the function's default presentation again.
    void forgetPresentation() { presentation_.reset(); }

    [[nodiscard]] bool canEdit(EditCommand command) const override;
    void edit(EditCommand command) override;
    /// The visible box's own lines, under the window's title, in the editor's font.
    [[nodiscard]] bool canPrint() const override { return true; }
    void print() override;
    bool mayQuit() override;
    /// Also while a job prints.
    bool refuseClose() override;
    bool keyDown(KeyCode key, char character) override;
    bool rightButtonUp(int x, int y) override;
    bool resized(int width, int height) override;
    bool takeFocus() override { return visibleBox().takeFocus(); }

private:
    /// The editor hears of its keys and its right button first.
    class TextBox : public VTextEditor {
    public:
        explicit TextBox(XModLangEditor& editor) : editor_(editor) {}
        bool keyDown(KeyCode key, char character) override;
        bool keyHook(KeyCode key) override;
        /// The press belongs to the editor's menu, which opens on the release; the desktop would otherwise
        /// offer a menu of its own on the press.
        bool rightButtonDown(int /*x*/, int /*y*/) override { return true; }
        bool rightButtonUp(int x, int y) override;

    private:
        XModLangEditor& editor_;
    };

    void applyBlock(const ParameterBlock& block);
    void layOut();
    void arrange(int width, int height);
    void applyFont();
    void showVisibleBox();
    void openFunction(bool withPresentation);
    [[nodiscard]] bool ensureCompiled();
    /// Drops a presentation that no longer suits the function, and closes its editor unasked.
    void dropUnfitPresentation();
    [[nodiscard]] bool storeTexts(int handle);
    [[nodiscard]] bool savePresentationHelp();
    [[nodiscard]] std::unique_ptr<VPopupMenu> contextMenu();
    [[nodiscard]] bool search();
    /// The keys of the editor's commands, wherever the focus is inside it.
    bool commandKey(KeyCode key);

    std::string function_;
    std::string library_;
    std::optional<FunctionUse> use_;
    bool opened_ = false;
    /// Loaded, or the file is writable: an error's place can be shown, and closing asks about changes.
    bool sourceLoaded_ = false;
    bool sourceRead_ = false;  ///< the box holds the stored source
    bool helpLoaded_ = false;
    bool presentationHelp_ = false;
    bool helpShown_ = false;
    bool storedHelpShown_ = false;  ///< the workspace's, applied once the function opened
    bool showButtons_ = true;
    bool hScroll_ = false;
    /// Shared with the presentation editor that the Presentation command opens, or whose help is edited.
    std::shared_ptr<XPresentation> presentation_;
    std::string searchText_;
    VFont font_{"Courier New", 8};

    TextBox source_{*this};
    TextBox help_{*this};
    VPushButton saveButton_;
    VPushButton compileButton_;
    VPushButton runButton_;
    VPushButton presentationButton_;
    VCheckBox helpCheck_;
};

/// The help code that a presentation's help text stands for, or -1 for a text of its own.
[[nodiscard]] int helpCodeOf(std::string_view help);

}  // namespace morvalen
