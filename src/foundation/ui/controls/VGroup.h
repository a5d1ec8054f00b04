// Group boxes, and the groups that look after a set of buttons.
#pragma once

#include "foundation/ui/controls/VButton.h"

namespace morvalen {

/// A titled box. It keeps a list of member controls, which it does not own.
class VGroup : public VControl {
public:
    V_CLASS(VGroup, VControl);

    VGroup() = default;
    VGroup(const VFrame& frame, VWindow* parent, const Label& title = {});
    VGroup(ControlId id, VWindow* dialog) : VControl(id, dialog) {}

    virtual void addMember(VControl& control);
    [[nodiscard]] int memberCount() const { return static_cast<int>(members_.size()); }
    /// Null when there is none at that index, or no longer.
    [[nodiscard]] VControl* member(int index) const;
    /// Gives the focus to the first member from `index` on that takes it.
    bool focusMember(int index);
    /// What the arrow keys, Home and End do with the member that they lead to.
    virtual bool select(int /*index*/) { return false; }

    bool keyDown(KeyCode key, char character) override;
    bool takeFocus() override { return focusMember(0); }
    bool focusChildAfter(VWindow& child) override;
    bool focusChildBefore(VWindow& child) override;

protected:
    void makeWidgets(ui::Peer& peer) override;
    [[nodiscard]] int indexOf(const VWindow* window) const;

private:
    std::vector<WindowPointer<VControl>> members_;
};

class VButtonGroup : public VGroup {
public:
    V_CLASS(VButtonGroup, VGroup);
    using VGroup::VGroup;

    void enableAll(bool enabled);
    void enableMember(bool enabled, int index);
};

/// Check boxes, with one callback for them all.
class VInclusiveGroup : public VButtonGroup {
public:
    V_CLASS(VInclusiveGroup, VButtonGroup);
    using VButtonGroup::VButtonGroup;

    /// It gets the index of the member that the user has clicked.
    void setCallback(VCallback<int> clicked) { clicked_ = std::move(clicked); }
    /// Takes over a button's callback.
    void addMember(VControl& control) override;
    bool select(int index) override { return focusMember(index); }
    bool focusChildAfter(VWindow& /*child*/) override { return focusNext(); }
    bool focusChildBefore(VWindow& /*child*/) override { return focusPrevious(); }

protected:
    virtual void buttonClicked(int index) { clicked_.call(index); }

private:
    VCallback<int> clicked_;
};

/// Radio buttons. The callback runs when the user chooses another one.
class VExclusiveGroup : public VInclusiveGroup {
public:
    V_CLASS(VExclusiveGroup, VInclusiveGroup);

    VExclusiveGroup() = default;
    /// Binds the group box and `count` radio buttons with consecutive ids.
    VExclusiveGroup(ControlId group, ControlId firstButton, int count, VWindow* dialog);

    /// -1 for none.
    [[nodiscard]] int selectedIndex() const;
    /// Checks that member, or none, and runs no callback.
    void setSelectedIndex(int index);
    /// As if the user had chosen it.
    bool select(int index) override;
    void addMember(VControl& control) override;
    bool takeFocus() override;

protected:
    void buttonClicked(int index) override;

private:
    int selectedBeforeClick_ = -1;
};

}  // namespace morvalen
