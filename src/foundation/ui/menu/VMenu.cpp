#include "foundation/ui/menu/VMenu.h"

#include <algorithm>

#include "foundation/ui/controls/VEditBox.h"
#include "foundation/ui/native/MenuWidgets.h"

namespace morvalen {
namespace {

template <class Node>
Node* findEntry(const VMenu& menu, int commandId) {
    for (const auto& entry : menu.entries())
        if (auto* node = dynamic_cast<Node*>(entry.get()); node && node->commandId() == commandId)
            return node;
    return nullptr;
}

}  // namespace

void VMenu::insertNode(std::unique_ptr<VMenuNode> node, int position) {
    node->menu_ = this;
    node->menuChanged();
    entries_.insert(position < 0 || position > count() ? entries_.end() : entries_.begin() + position,
                    std::move(node));
    changed();
}

VMenuItem& VMenu::addItem(const Label& label, VMenuItem::Action action, int commandId) {
    return insertItem(std::make_unique<VMenuItem>(commandId, label, std::move(action)));
}

VMenuItem& VMenu::addEntry(const VMenuEntry& entry) {
    if (entry.label.str().empty())
        return insertItem(std::make_unique<VMenuItem>());
    auto item = std::make_unique<XResMenuItem>(entry.label, entry.help, entry.action, entry.commandId,
                                               entry.accelerator);
    item->enable(entry.enabled);
    item->check(entry.checked);
    return insertItem(std::move(item));
}

void VMenu::addEntries(std::initializer_list<VMenuEntry> entries) {
    for (const VMenuEntry& entry : entries)
        addEntry(entry);
}

void VMenu::addSeparator() {
    addEntry({});
}

VPopupMenu& VMenu::addSubMenu(const Label& title, const Label& help, int commandId) {
    return insertItem(std::make_unique<VPopupMenu>(title, help, commandId));
}

std::unique_ptr<VMenuNode> VMenu::removeItem(const VMenuNode& node) {
    const auto found = std::ranges::find(entries_, &node, &std::unique_ptr<VMenuNode>::get);
    if (found == entries_.end())
        return nullptr;
    std::unique_ptr<VMenuNode> removed = std::move(*found);
    entries_.erase(found);
    removed->menu_ = nullptr;
    removed->menuChanged();
    changed();
    return removed;
}

void VMenu::clear(int from) {
    entries_.erase(entries_.begin() + std::clamp(from, 0, count()), entries_.end());
    changed();
}

VMenuItem* VMenu::findItem(int commandId) const {
    return findEntry<VMenuItem>(*this, commandId);
}

VPopupMenu* VMenu::findSubMenu(int commandId) const {
    return findEntry<VPopupMenu>(*this, commandId);
}

void VMenu::setItemEnabled(int commandId, bool enabled) {
    if (VMenuItem* item = findItem(commandId))
        item->enable(enabled);
}

void VMenu::setItemChecked(int commandId, bool checked) {
    if (VMenuItem* item = findItem(commandId))
        item->check(checked);
}

void VMenu::enableAll(bool enabled) {
    for (const auto& entry : entries_)
        if (dynamic_cast<VMenuItem*>(entry.get()))
            entry->enable(enabled);
}

void VMenu::changed() const {
    if (changed_)
        changed_();
}

VPopupMenu::VPopupMenu(const Label& title, const Label& help, int commandId) : VMenuNode(title, commandId) {
    setHelpText(help);
}

void VPopupMenu::addEditItems(VEditBox& editor) {
    const auto run = [box = WindowPointer(&editor)](void (VEditBox::*operation)()) {
        return [box, operation] {
            if (box)
                (box->*operation)();
        };
    };
    addEntries({
        {.label = "&Undo\tAlt+BkSp",
         .action = run(&VEditBox::undo),
         .accelerator = Key::Alt | Key::Backspace},
        menuSeparator,
        {.label = "Cu&t\tShift+Del", .action = run(&VEditBox::cut)},
        {.label = "&Copy\tCtrl+Ins", .action = run(&VEditBox::copy)},
        {.label = "&Paste\tShift+Ins", .action = run(&VEditBox::paste)},
        {.label = "Delete\tDel", .action = run(&VEditBox::clear)},
        menuSeparator,
        {.label = "SelectAll", .action = run(&VEditBox::selectAll)},
    });
}

void VPopupMenu::track(int x, int y) {
    ui::trackMenu(*this, {x, y});
}

}  // namespace morvalen
