/*
 * Keeps menu entries findable by serial number and ties an item's accelerator to its place in a
 * menu. Construction enters a node in a shared table and destruction takes it out, so a serial
 * kept past an entry's end finds null.
 */
#include "foundation/ui/menu/VMenuItem.h"

#include <unordered_map>

#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {
namespace {

int lastSerial = 0;

/// Never destroyed, since menus with static lifetime leave it last of all.
std::unordered_map<int, VMenuNode*>& nodes() {
    static auto* const table = new std::unordered_map<int, VMenuNode*>;
    return *table;
}

}  // namespace

VMenuNode::VMenuNode(const Label& label, int commandId)
    : serial_(++lastSerial), label_(label.str()), commandId_(commandId) {
    nodes()[serial_] = this;
}

VMenuNode::~VMenuNode() {
    nodes().erase(serial_);
}

VMenuNode* VMenuNode::withSerial(int serial) {
    const auto found = nodes().find(serial);
    return found == nodes().end() ? nullptr : found->second;
}

void VMenuNode::setText(const Label& label) {
    label_ = label.str();
    if (menu_)
        menu_->changed();
}

void VMenuNode::enable(bool enabled) {
    // Only a real change reaches the menu; enabling an enabled entry does nothing.
    if (std::exchange(enabled_, enabled) != enabled && menu_)
        menu_->changed();
}

VMenuItem::VMenuItem(int commandId, const Label& label, Action action, KeyCode accelerator)
    : VMenuNode(label, commandId), action_(std::move(action)), accelerator_(accelerator) {}

VMenuItem::~VMenuItem() {
    releaseAccelerator();
}

void VMenuItem::setCallback(Action action, KeyCode accelerator) {
    // Must come before accelerator_ is overwritten, since removal goes by the key in that field.
    releaseAccelerator();
    action_ = std::move(action);
    accelerator_ = accelerator;
    menuChanged();
    if (!action_ && menu())
        enable(false);
}

bool VMenuItem::invoke() {
    return isEnabled() && action_.call(*this);
}

void VMenuItem::menuChanged() {
    // Releasing first keeps the key from being registered twice when the item is already in a
    // menu.
    releaseAccelerator();
    if (menu())
        holdsAccelerator_ = VNotifier::instance().addAccelerator(accelerator_, [this] { invoke(); });
}

void VMenuItem::releaseAccelerator() {
    // Clearing the flag makes a repeated call harmless.
    if (std::exchange(holdsAccelerator_, false))
        VNotifier::instance().removeAccelerator(accelerator_);
}

}  // namespace morvalen
