/*
 * Keeps an ordered list of controls and treats them as one unit for focus, arrow keys and clicks.
 * Members are known by their index, which follows the order in which they were added. A click on a
 * button of an inclusive group arrives at `buttonClicked` with that index, and the exclusive group
 * uses this to keep one button chosen. Keys go the same way: `keyDown` picks the next enabled
 * member and hands it to `select`, which in an exclusive group clicks it.
 */
#include "foundation/ui/controls/VGroup.h"

#include <QAbstractButton>
#include <QGroupBox>

#include "foundation/ui/native/Peer.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {

VGroup::VGroup(const VFrame& frame, VWindow* parent, const Label& title) {
    create(frame, parent);
    setText(title);
}

void VGroup::makeWidgets(ui::Peer& peer) {
    peer.setWidgets(new QGroupBox(peer.container()));
}

void VGroup::addMember(VControl& control) {
    members_.emplace_back(&control);
}

VControl* VGroup::member(int index) const {
    // An index outside the list gives null, and callers also allow for null within it.
    return index >= 0 && index < memberCount() ? members_[index].get() : nullptr;
}

int VGroup::indexOf(const VWindow* window) const {
    // A null window is ruled out first, since it would otherwise match a slot that holds null.
    for (int index = 0; window && index < memberCount(); ++index)
        if (member(index) == window)
            return index;
    return -1;
}

bool VGroup::focusMember(int index) {
    // Tries each member once, counting round: from 2 in a group of 4 the order is 2, 3, 0, 1. An
    // empty group never reaches the division.
    for (int step = 0; step < memberCount(); ++step)
        if (VControl* control = member((index + step) % memberCount()); control && control->takeFocus())
            return true;
    return false;
}

bool VGroup::keyDown(KeyCode key, char character) {
    const int count = memberCount();
    int index = indexOf(VNotifier::instance().focusWindow());
    // Relies on `Key` keeping End, Home and the arrows together between `End` and `Down`. Other
    // keys, and keys pressed while no member has the focus, are left to the base class.
    if (index < 0 || plainKey(key) < Key::End || plainKey(key) > Key::Down)
        return VControl::keyDown(key, character);

    // The loop steps before it looks. With 4 members, Home starts at 3 and steps forward to 0, and
    // End starts at 0 and steps back to 3.
    if (plainKey(key) == Key::Home || plainKey(key) == Key::End)
        index = plainKey(key) == Key::Home ? count - 1 : 0;  // one step short, counting round
    const bool forward =
        plainKey(key) == Key::Home || plainKey(key) == Key::Right || plainKey(key) == Key::Down;
    for (int tried = 0; tried < count; ++tried) {
        // Adding `count - 1` steps back without going negative. The last try returns to the
        // starting member, so the loop ends even when the rest are disabled.
        index = (index + (forward ? 1 : count - 1)) % count;
        if (member(index) && member(index)->isEnabled())
            return select(index);
    }
    return false;
}

bool VGroup::focusChildAfter(VWindow& child) {
    // Past the last member the focus leaves the group as a whole. Before the first, the function
    // below does the same.
    return member(memberCount() - 1) == &child ? focusNext() : VControl::focusChildAfter(child);
}

bool VGroup::focusChildBefore(VWindow& child) {
    return member(0) == &child ? focusPrevious() : VControl::focusChildBefore(child);
}

void VButtonGroup::enableAll(bool enabled) {
    for (int index = 0; index < memberCount(); ++index)
        enableMember(enabled, index);
}

void VButtonGroup::enableMember(bool enabled, int index) {
    if (VControl* control = member(index))
        control->enable(enabled);
}

void VInclusiveGroup::addMember(VControl& control) {
    // Taken before the control is added, when the count equals its index.
    const int index = memberCount();
    VButtonGroup::addMember(control);
    if (auto* button = dynamic_cast<VButton*>(&control)) {
        // This takes the place of a callback set on the button earlier. The window pointer turns a
        // click that comes after the group is gone into nothing.
        button->setCallback([group = WindowPointer(this), index] {
            if (group)
                group->buttonClicked(index);
        });
    }
    // The group is one tab stop. Qt sees to that for radio buttons.
    if (auto* widget = ui::widgetOf<QAbstractButton>(control);
        widget && index > 0 && !widget->autoExclusive())
        widget->setFocusPolicy(Qt::ClickFocus);
}

VExclusiveGroup::VExclusiveGroup(ControlId group, ControlId firstButton, int count, VWindow* dialog)
    : VInclusiveGroup(group, dialog) {
    for (int index = 0; index < count; ++index)
        addMember(make<VRadioButton>(firstButton + index, this));
}

void VExclusiveGroup::addMember(VControl& control) {
    VInclusiveGroup::addMember(control);
    // Qt signals the press before the button changes its state, so the choice before the click can
    // still be read here. The group needs its peer before members are added.
    if (auto* button = ui::widgetOf<QAbstractButton>(control); button && peer())
        QObject::connect(button, &QAbstractButton::pressed, peer(),
                         [this] { selectedBeforeClick_ = selectedIndex(); });
}

int VExclusiveGroup::selectedIndex() const {
    for (int index = 0; index < memberCount(); ++index)
        if (const auto* button = dynamic_cast<const VCheckBox*>(member(index)); button && button->isChecked())
            return index;
    return -1;
}

void VExclusiveGroup::setSelectedIndex(int index) {
    for (int other = 0; other < memberCount(); ++other)
        if (auto* button = dynamic_cast<VCheckBox*>(member(other)))
            button->setChecked(other == index);
}

bool VExclusiveGroup::select(int index) {
    auto* button = dynamic_cast<VButton*>(member(index));
    if (!button)
        return false;
    button->takeFocus();
    button->click();
    return true;
}

bool VExclusiveGroup::takeFocus() {
    // With nothing chosen, the index of -1 becomes 0 and the search starts at the first member.
    return focusMember(std::max(0, selectedIndex()));
}

void VExclusiveGroup::buttonClicked(int index) {
    // Unchecks the others, and checks the clicked button again if the click has just unchecked it,
    // as with a check box.
    setSelectedIndex(index);
    // A click on the button already chosen is not reported: with 1 chosen, clicking 1 is silent
    // and clicking 2 reports 2.
    if (index != selectedBeforeClick_)
        VInclusiveGroup::buttonClicked(index);
}

}  // namespace morvalen
