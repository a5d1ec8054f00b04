// The analyst panel: the presentations by category, and the user's object lists, charts, workspaces and
// scripts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/XDialog.h"
#include "app/dialogs/controls/XMultiListBox.h"
#include "app/workspace/panel/OMDConf.h"
#include "foundation/ui/controls/VButton.h"

namespace morvalen {

class Portfolio;

/// The panel's commands that lead to windows above it. A command is greyed while its service is not set.
struct PanelServices {
    std::function<void(const std::string& category, const std::string& name)> editPresentation;
    // For these two an empty path means a new one.
    std::function<void(const std::string& path)> editObjectList;
    std::function<void(const std::string& path)> editAutoPilot;
    std::function<void(const std::string& path)> runAutoPilot;
    std::function<void(const Portfolio& list)> openBestCollectionTable;
};

/// The frame makes one, which starts hidden; closing only hides it.
class OpenModelDlg : public XDialog {
public:
    V_CLASS(OpenModelDlg, XDialog);

    enum class Id { Settings = 4, Items = 100, Kinds = 101, CollectionTable = 107 };
    enum class Command { Activate = 1, ActivateOnList, Edit, Delete, New = 6, CollectionTable };

    explicit OpenModelDlg(VWindow* frame);

    PanelServices services;

    /// Reads the chosen entry's items anew.
    void fillList();
    /// A presentation or a category has been added, changed or removed.
    void presentationChanged(std::string_view category, bool deleted);
    /// Runs the settings dialog, which warns of `windowCount` windows. False when the user cancels.
    bool configure(int windowCount = 0);
    /// Works on the selected items.
    void command(Command which);
    [[nodiscard]] bool canRun(Command which) const;

    /// Showing reads the settings and the panel's place again.
    void show(bool visible = true) override;
};

}  // namespace morvalen
