/*
 * Finds the handler for a command word by searching the group tables in a fixed order, where the
 * first match wins. Names of list operations are tried last, so a command hides a list operation
 * of the same name.
 */
#include "app/shell/script/ScriptCommands.h"

#include <algorithm>

#include "app/host/lists/ListOperations.h"
#include "platform/TextCase.h"

namespace morvalen::script {

Handler findCommand(std::string_view word) {
    const auto isWord = [word](std::string_view candidate) { return equalNoCase(word, candidate); };
    for (const auto table :
         {flowCommands(), itemCommands(), chartCommands(), optimiseCommands(), tableCommands()}) {
        if (const auto row = std::ranges::find_if(table, isWord, &CommandRow::word); row != table.end())
            return row->handler;
    }
    return isListOperation(word) ? editObjectList : nullptr;
}

}  // namespace morvalen::script
