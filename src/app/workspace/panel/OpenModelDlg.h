// The analyst panel: the presentations by category, and the user's object lists, charts, workspaces and
// scripts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/controls/XMultiListBox.h"
#include "app/workspace/panel/OMDConf.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

class Portfolio;

/// The panel's commands that lead to windows above it. A command is greyed while its service is not set.
struct PanelServices {
    std::function<void(const std::string& category, const std::string& name)> editPresentation;
    /// An empty path means a new one.
    std::function<void(const std::string& path)> editAutoPilot;
    std::function<void(const std::string& path)> runAutoPilot;
    std::function<void(const Portfolio& list)> openBestCollectionTable;
};

/// The frame makes one, and adds its own shortcuts to `accelerators`. It starts hidden; closing only hides
/// it.
class OpenModelDlg : public VDialog {
public:
    V_CLASS(OpenModelDlg, VDialog);

    enum class Command { Activate = 1, ActivateOnList, Edit, Delete, New = 6, CollectionTable };
    /// What an entry of the kind list holds.
    enum class Kind { Presentations, Nothing, ObjectLists, Charts, Workspaces, AutoPilots };

    explicit OpenModelDlg(VWindow* frame);
    ~OpenModelDlg() override;

    PanelServices services;

    /// Reads the chosen entry's items anew.
    void fillList();
    /// A presentation or a category has been added, changed or removed.
    void presentationChanged(std::string_view category, bool deleted);
    /// Runs the settings dialog. False when the user cancels.
    bool configure();
    /// Works on the selected items.
    void command(Command which);
    [[nodiscard]] bool canRun(Command which) const;

    [[nodiscard]] VListBox& kindList() { return kindList_; }
    [[nodiscard]] VMultiListBox& itemList() { return itemList_; }

    /// Showing reads the settings and the items again.
    void show(bool visible = true) override;
    bool leftButtonDown(int x, int y) override;
    bool leftDoubleClick(int x, int y) override;
    bool rightButtonDown(int x, int y) override;
    bool keyDown(KeyCode key, char character) override;
    bool defaultAction() override;
    bool resized(int width, int height) override;

private:
    struct Entry {
        std::string text;
        Kind kind = Kind::Nothing;
    };
    struct Item {
        std::string text;
        std::string source;  ///< a presentation's name or a file's path
    };

    void arrangeControls();
    void restorePlace();
    void showEntries(int chosen);
    /// An index past the entries takes the first one; -1 takes none.
    void chooseEntry(int chosen);
    void fitKindList();
    void enableButtons();
    void saveState();
    [[nodiscard]] Entry chosenEntry() const;
    [[nodiscard]] static std::vector<Item> itemsOf(const Entry& entry);
    [[nodiscard]] std::vector<std::string> selectedSources() const;

    void activate(const Entry& entry, const std::vector<std::string>& sources, const OMDConf& settings);
    void activateFile(Kind kind, const std::string& file) const;
    void activatePresentations(const std::string& category, const std::vector<std::string>& names,
                               OMDConf settings);
    [[nodiscard]] bool agreesToWindows(int names, OMDConf& settings);
    void openCollectionTables(const std::vector<std::string>& listFiles, const OMDConf& settings);
    void edit(const Entry& entry, const std::vector<std::string>& sources);
    void deleteFiles(const std::vector<std::string>& paths) const;
    void showAndSettle(bool visible);

    OMDConf settings_;
    std::vector<Entry> entries_;
    std::vector<Item> items_;
    int kindTextWidth_ = 0;  ///< the room that the kind list gives its names

    VListBox kindList_;
    XMultiListBox itemList_;
    VPushButton activate_;
    VPushButton configure_;
    VPushButton collectionTable_;
    VPushButton help_;
    VPushButton close_;
};

}  // namespace morvalen
