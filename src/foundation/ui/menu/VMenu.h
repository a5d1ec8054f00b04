// Menu bars, drop-down menus and context menus:
//
//     VPopupMenu& file = frame.menuBar().addSubMenu(Text::File);
//     file.addEntries({{.label = Text::Save, .action = [this] { save(); }, .accelerator = Key::Ctrl | 'S'},
//                      menuSeparator,
//                      {.label = Text::Exit, .help = Text::ExitHelp, .action = [this] { exit(); }}});
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "foundation/ui/draw/Geometry.h"
#include "foundation/ui/menu/VMenuItem.h"

namespace morvalen {

class VEditBox;
class VPopupMenu;

/// The description of an item; one without a label is a separator.
struct VMenuEntry {
    Label label{};
    Label help{};
    VMenuItem::Action action{};
    int commandId = 0;
    KeyCode accelerator = Key::None;
    bool enabled = true;
    bool checked = false;
};

inline const VMenuEntry menuSeparator;

/// A list of items and sub-menus, which it owns.
class VMenu {
public:
    VMenu() = default;
    VMenu(const VMenu&) = delete;
    VMenu& operator=(const VMenu&) = delete;
    virtual ~VMenu() = default;

    /// A position outside the list appends.
    template <class Node>
    Node& insertItem(std::unique_ptr<Node> node, int position = -1) {
        Node& inserted = *node;
        insertNode(std::move(node), position);
        return inserted;
    }
    VMenuItem& addItem(const Label& label, VMenuItem::Action action, int commandId = 0);
    VMenuItem& addEntry(const VMenuEntry& entry);
    void addEntries(std::initializer_list<VMenuEntry> entries);
    void addSeparator();
    VPopupMenu& addSubMenu(const Label& title, const Label& help = {}, int commandId = VMenuNode::noCommand);

    /// Hands the entry back, or null when it is not in this menu.
    std::unique_ptr<VMenuNode> removeItem(const VMenuNode& node);
    /// Deletes the entries from that position on.
    void clear(int from = 0);

    [[nodiscard]] const std::vector<std::unique_ptr<VMenuNode>>& entries() const { return entries_; }
    [[nodiscard]] int count() const { return static_cast<int>(entries_.size()); }
    /// The first item with that application command id in this very menu, or null.
    [[nodiscard]] VMenuItem* findItem(int commandId) const;
    /// The same for a sub-menu.
    [[nodiscard]] VPopupMenu* findSubMenu(int commandId) const;

    /// These do nothing when `findItem` finds nothing.
    void setItemEnabled(int commandId, bool enabled);
    void setItemChecked(int commandId, bool checked);
    /// The items of this very menu, not its sub-menus.
    void enableAll(bool enabled);

    /// For the window that shows it as its bar: runs when the entries or their labels change.
    void setChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }

private:
    friend class VMenuNode;

    void insertNode(std::unique_ptr<VMenuNode> node, int position);
    void changed() const;

    std::vector<std::unique_ptr<VMenuNode>> entries_;
    std::function<void()> changed_;
};

class VPopupMenu : public VMenu, public VMenuNode {
public:
    explicit VPopupMenu(const Label& title = {}, const Label& help = {}, int commandId = noCommand);

    void setTitle(const Label& title) { setText(title); }
    /// The routine runs just before the menu is shown, to grey, check and rebuild its entries.
    void setOpening(VCallback<VPopupMenu&> opening) { opening_ = std::move(opening); }
    void callOpening() { opening_.call(*this); }

    /// Undo, cut, copy, paste, delete and select all.
    void addEditItems(VEditBox& editor);

    /// Shows it as a context menu at a point of the screen. The chosen command has run when this returns,
    /// so the menu can be a local variable.
    void track(int x, int y);
    void track(VLocation point) { track(point.x, point.y); }

private:
    VCallback<VPopupMenu&> opening_;
};

}  // namespace morvalen
