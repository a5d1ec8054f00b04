// The entries of a menu.
#pragma once

#include <string>

#include "foundation/ui/window/Keys.h"
#include "foundation/ui/window/Label.h"
#include "foundation/ui/window/VCallback.h"

namespace morvalen {

class VMenu;

/// What items and sub-menus have in common. A tab in the label is followed by the shortcut's name.
class VMenuNode {
public:
    static constexpr int noCommand = -1;

    VMenuNode(const VMenuNode&) = delete;
    VMenuNode& operator=(const VMenuNode&) = delete;
    virtual ~VMenuNode();

    /// The menu that holds and owns it, or null.
    [[nodiscard]] VMenu* menu() const { return menu_; }
    [[nodiscard]] const std::string& getText() const { return label_; }
    void setText(const Label& label);
    /// For the status line, while the entry is highlighted.
    [[nodiscard]] const std::string& helpText() const { return helpText_; }
    void setHelpText(const Label& text) { helpText_ = text.str(); }
    /// The application's number for it, which need not be unique; also its help context.
    [[nodiscard]] int commandId() const { return commandId_; }
    void setCommandId(int id) { commandId_ = id; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void enable(bool enabled = true);

    /// Unique for the life of the program.
    [[nodiscard]] int serial() const { return serial_; }
    /// Null when the entry no longer exists.
    [[nodiscard]] static VMenuNode* withSerial(int serial);

protected:
    VMenuNode(const Label& label, int commandId);
    /// It has been put into a menu or taken out of one.
    virtual void menuChanged() {}

private:
    friend class VMenu;

    VMenu* menu_ = nullptr;
    int serial_;
    std::string label_;
    std::string helpText_;
    int commandId_;
    bool enabled_ = true;
};

/// A command. It runs after the menu has closed, and may destroy the menu. Its accelerator works for as
/// long as the item is in a menu.
class VMenuItem : public VMenuNode {
public:
    using Action = VCallback<VMenuItem&>;

    /// A separator.
    VMenuItem() : VMenuNode({}, noCommand) {}
    VMenuItem(const Label& label, Action action, KeyCode accelerator = Key::None)
        : VMenuItem(0, label, std::move(action), accelerator) {}
    VMenuItem(int commandId, const Label& label, Action action, KeyCode accelerator = Key::None);
    ~VMenuItem() override;

    [[nodiscard]] bool isSeparator() const { return getText().empty(); }
    [[nodiscard]] bool isChecked() const { return checked_; }
    void check(bool checked = true) { checked_ = checked; }
    [[nodiscard]] KeyCode accelerator() const { return accelerator_; }
    /// With no action, an item that is in a menu is disabled.
    void setCallback(Action action, KeyCode accelerator = Key::None);

    /// False when the item is disabled or has no action.
    bool invoke();

private:
    void menuChanged() override;
    void releaseAccelerator();

    Action action_;
    KeyCode accelerator_ = Key::None;
    bool holdsAccelerator_ = false;
    bool checked_ = false;
};

/// An item with a help text.
class XResMenuItem : public VMenuItem {
public:
    XResMenuItem(const Label& label, const Label& help, Action action, int commandId = 0,
                 KeyCode accelerator = Key::None)
        : VMenuItem(commandId, label, std::move(action), accelerator) {
        setHelpText(help);
    }
};

}  // namespace morvalen
