// The window in which a script or a model sheet is edited as plain text.
#pragma once

#include <string>

#include "app/dialogs/frame/DocumentWindow.h"
#include "app/shell/documents/DocumentTypes.h"
#include "app/workspace/WindowKinds.h"
#include "foundation/ui/controls/VTextEditor.h"

namespace morvalen {

class ModelEditor : public DocumentWindow {
public:
    V_CLASS(ModelEditor, DocumentWindow);

    /// The numbers are those of workspace files.
    enum class Kind { Unknown = 0, AutoPilot = 1, Model = 2 };

    /// A name without a folder lies in the folder of its kind.
    ModelEditor(VMdiAppView& frame, std::string_view fileName, Kind kind);
    /// A new script.
    explicit ModelEditor(VMdiAppView& frame);
    /// From what `saveState` wrote.
    ModelEditor(VMdiAppView& frame, const ParameterBlock& block);
    ~ModelEditor() override;

    /// How workspaces keep editors.
    [[nodiscard]] static WindowStorage storage();

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] DocumentKind documentKind() const;
    [[nodiscard]] const std::string& fileName() const { return fileName_; }
    [[nodiscard]] std::string filePath() const { return pathOf(fileName_); }
    [[nodiscard]] VTextEditor& textControl() { return textControl_; }

    /// False, with the text as it was, for a file that is empty or cannot be read.
    bool load(std::string_view name);
    /// Asks for a name if the text has none. False when the user cancels, or is told of a failure; name and
    /// modified mark then stay.
    bool save();
    /// An empty name is asked for.
    bool saveAs(std::string_view name);
    void saveState(ParameterBlock& block) const;

    [[nodiscard]] bool canEdit(EditCommand command) const override;
    void edit(EditCommand command) override;
    bool mayQuit() override;
    /// Also while a job prints.
    bool refuseClose() override;
    [[nodiscard]] bool canPrint() const override { return true; }
    /// In the face and size that the settings give editors.
    void print() override;
    bool keyDown(KeyCode key, char character) override;
    bool takeFocus() override { return textControl_.takeFocus(); }

private:
    class TextControl : public VTextEditor {
    public:
        explicit TextControl(ModelEditor& editor) : editor_(editor) {}
        bool keyDown(KeyCode key, char character) override;

    private:
        ModelEditor& editor_;
    };

    void createTextControl(VMdiAppView& frame, StyleWord style);
    void setFileName(std::string_view name);
    void restorePlacement(const ParameterBlock& block);
    [[nodiscard]] std::string pathOf(std::string_view name) const;
    [[nodiscard]] bool writeFile(std::string_view name);

    Kind kind_ = Kind::Unknown;
    std::string fileName_;
    /// The file is there, but its text is not in the window: it must not be saved over unasked.
    bool unreadable_ = false;
    TextControl textControl_{*this};
};

}  // namespace morvalen
