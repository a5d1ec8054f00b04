#include "app/shell/script/ScriptCommands.h"

#include <algorithm>

#include "app/host/lists/ListOperations.h"
#include "platform/TextCase.h"

namespace morvalen::script {
namespace {

/// These need optimisation, printing or table windows. A row in a table goes before this list.
constexpr std::string_view unavailableWords[] = {
    "Print",          "TableInstr",    "TableObject", "TableLock", "TableUnlock",
    "TableSet",       "TableSetModel", "TableSort",   "TableDel",  "TableDelUndef",
    "TableCreateSet", "TableSave",     "TablePrint",
};

void reportUnavailable(Run& run, const Line& line) {
    run.reportUnavailable(line.word);
}

}  // namespace

Handler findCommand(std::string_view word) {
    const auto isWord = [word](std::string_view candidate) { return equalNoCase(word, candidate); };
    for (const auto table : {flowCommands(), itemCommands(), chartCommands(), optimiseCommands()}) {
        if (const auto row = std::ranges::find_if(table, isWord, &CommandRow::word); row != table.end())
            return row->handler;
    }
    if (std::ranges::any_of(unavailableWords, isWord))
        return reportUnavailable;
    return isListOperation(word) ? editObjectList : nullptr;
}

}  // namespace morvalen::script
