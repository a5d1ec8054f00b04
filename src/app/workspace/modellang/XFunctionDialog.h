// The dialog in which the user keeps the libraries of model-language functions: make, open, move, rename,
// delete, compile and run them, and look into one.
#pragma once

#include <string>
#include <vector>

#include "app/dialogs/documents/XTextViewerDialog.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

class ParameterBlock;

/// One for the program run; closing hides it and its viewer.
class XFunctionDialog : public VDialog {
public:
    V_CLASS(XFunctionDialog, VDialog);

    // clang-format off
    enum Id : int {
        FunctionList = 101, LibraryBox = 102, Edit = 103, EditMode = 104, New = 105, NewMode = 106,
        Move = 107, Rename = 108, RenameMode = 109, Delete = 110, Close = 111, ShowContents = 112,
        Compile = 113, Run = 2,
    };
    // clang-format on

    XFunctionDialog(VWindow& owner, bool hidden);
    ~XFunctionDialog() override;

    void saveState(ParameterBlock& block) const;
    void restoreState(const ParameterBlock& block);
    /// Reads libraries and functions anew, keeping what was chosen.
    void refresh();

    [[nodiscard]] std::string currentLibrary() const;
    [[nodiscard]] std::vector<std::string> selectedFunctions() const;
    [[nodiscard]] VMultiListBox& functionList() { return functions_; }
    [[nodiscard]] VComboBox& libraryBox() { return libraries_; }
    [[nodiscard]] XTextViewerDialog* viewer() const { return viewer_.get(); }

    void editFunctions();
    void newEntry();
    void moveFunctions();
    void rename();
    void deleteEntries();
    void compileFunctions();
    void runFunctions();
    void showContents(int index);
    void updateButtons();

    /// The viewer goes with the dialog, and comes back with it while "Visa innehåll" is checked.
    void show(bool visible = true) override;
    bool closeRequested() override;
    bool defaultAction() override { return false; }

private:
    void fillLibraries(std::string_view name);
    void fillFunctions(const std::vector<std::string>& names);
    void exportFunctions();
    void saveLastLibrary() const;

    VMultiListBox functions_{FunctionList, this};
    VComboBox libraries_{LibraryBox, this};
    VPushButton editButton_{Edit, this};
    VCheckBox editMode_{EditMode, this};
    VPushButton newButton_{New, this};
    VCheckBox newMode_{NewMode, this};
    VPushButton moveButton_{Move, this};
    VPushButton renameButton_{Rename, this};
    VCheckBox renameMode_{RenameMode, this};
    VPushButton deleteButton_{Delete, this};
    VPushButton closeButton_{Close, this};
    VCheckBox contentsBox_{ShowContents, this};
    VPushButton compileButton_{Compile, this};
    VPushButton runButton_{Run, this};
    WindowPointer<XTextViewerDialog> viewer_;
};

}  // namespace morvalen
