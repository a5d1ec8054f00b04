// The sub-menu of the saved option tables, which lie in TABLES.PB.
#pragma once

#include <functional>

#include "foundation/ui/menu/VMenu.h"

namespace morvalen {

class AppContext;
class ParameterBlock;

class OptionTableMenu {
public:
    explicit OptionTableMenu(AppContext& context) : context_(context) {}

    /// Opens the window of a saved table. The tables' entries are greyed until it is set.
    std::function<void(const ParameterBlock& table)> openTable;

    /// Builds the entries anew. The default table is added when it is missing.
    void fill(VPopupMenu& menu);

private:
    void addTableEntry(VMenu& menu, const ParameterBlock& table) const;
    void deleteOptionTables();

    AppContext& context_;
};

}  // namespace morvalen
