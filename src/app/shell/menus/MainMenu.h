// The main window's menu bar.
#pragma once

#include <initializer_list>
#include <optional>

#include "app/shell/commands/CommandId.h"
#include "app/shell/menus/OptionTableMenu.h"
#include "foundation/ui/menu/VMenu.h"

namespace morvalen {

class KelmarView;

class MainMenu {
public:
    /// Builds the menus into the frame's bar.
    explicit MainMenu(KelmarView& frame);

    /// Greys and checks the menu's commands as the table says. A sub-menu of commands is grey when all of
    /// them are.
    void showCommandStates(VPopupMenu& menu) const;

    [[nodiscard]] OptionTableMenu& optionTables() { return optionTables_; }

private:
    /// A command, or nothing for a separator.
    using Entry = std::optional<CommandId>;

    VMenuItem& add(VMenu& menu, CommandId id) const;
    void add(VMenu& menu, std::initializer_list<Entry> entries) const;
    /// And separators, also in its sub-menus.
    [[nodiscard]] bool holdsOnlyCommands(const VPopupMenu& menu) const;

    void buildFileMenu(VPopupMenu& menu) const;
    void buildAnalyseMenu(VPopupMenu& menu) const;
    void buildObjectListMenu(VPopupMenu& menu) const;
    void buildTableMenu(VPopupMenu& menu);
    void buildModulesMenu(VPopupMenu& menu) const;
    void buildHelpMenu(VPopupMenu& menu) const;

    KelmarView& frame_;
    OptionTableMenu optionTables_;
};

}  // namespace morvalen
