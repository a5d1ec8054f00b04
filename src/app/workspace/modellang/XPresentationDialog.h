// The dialog in which the user keeps the stored presentations: by library, to move, rename, delete and run.
#pragma once

#include <string>
#include <vector>

#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

class ParameterBlock;

/// One for the program run; closing only hides it.
class XPresentationDialog : public VDialog {
public:
    V_CLASS(XPresentationDialog, VDialog);

    // clang-format off
    enum Id : int {
        PresentationList = 101, LibraryBox = 102, Edit = 103, Move = 104, Rename = 105, Delete = 106,
        NewLibrary = 107, RenameLibrary = 108, Run = 2, Close = 3,
    };
    // clang-format on

    XPresentationDialog(VWindow& owner, bool hidden);
    ~XPresentationDialog() override;

    void saveState(ParameterBlock& block) const;
    void restoreState(const ParameterBlock& block);
    /// Reads the index anew, keeping the library and the chosen presentations.
    void refresh();

    [[nodiscard]] std::string currentLibrary() const;
    [[nodiscard]] std::vector<std::string> selectedPresentations() const;

    void editPresentations();
    void movePresentations();
    void renamePresentations();
    void deleteEntries();
    void newLibrary();
    void renameLibrary();
    void runPresentations();
    void updateButtons();

    bool defaultAction() override { return false; }

private:
    void fillLibraries(std::string_view name);
    void fillPresentations(const std::vector<std::string>& names);

    VPushButton editButton_{Edit, this};
    VPushButton moveButton_{Move, this};
    VPushButton newLibraryButton_{NewLibrary, this};
    VPushButton deleteButton_{Delete, this};
    VPushButton renameButton_{Rename, this};
    VPushButton renameLibraryButton_{RenameLibrary, this};
    VPushButton runButton_{Run, this};
    VPushButton closeButton_{Close, this};
    VMultiListBox presentations_{PresentationList, this};
    VComboBox libraries_{LibraryBox, this};
};

}  // namespace morvalen
