// The script commands that edit object-list files without showing anything.
#pragma once

#include <string_view>

namespace morvalen {

class AppContext;

enum class ListResult {
    Done,
    NothingToDo,  ///< an unknown operation, an empty operand or the like; no error
    CannotRead,   ///< the target exists but is unreadable, and is left as it is
    CannotWrite,
};

/// Whether a script's command word names a list, and so is for `runListOperation`.
[[nodiscard]] bool isListOperation(std::string_view commandWord);

/// `arguments` is "=", "&", "+" or "-", a comma and an operand (CURRENT, CURRENTINSTR, a code or a list), or
/// one of DELETE, DELETENODATA, DELETENONAME, DELETE with a date, and SORT. No removal takes the last item.
ListResult runListOperation(AppContext& context, std::string_view target, std::string_view arguments);

/// Saves the unexpired options on an instrument as a list. `arguments` is "list,underlying,with the
/// underlying,with kind 2,with kind 1,with kind 0,greatest distance of the strike in percent".
ListResult createOptionSet(AppContext& context, std::string_view arguments);

}  // namespace morvalen
