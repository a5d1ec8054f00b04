// The commands of scripts (docs/automation.md). A new one is a function and a row in its group's table.
#pragma once

#include <span>
#include <string_view>

#include "app/shell/script/ScriptRun.h"

namespace morvalen::script {

using Handler = void (*)(Run& run, const Line& line);

struct CommandRow {
    std::string_view word;
    Handler handler = nullptr;
};

/// The course of the run, messages and other programs.
[[nodiscard]] std::span<const CommandRow> flowCommands();
/// The current item and object lists.
[[nodiscard]] std::span<const CommandRow> itemCommands();
/// Charts, their pictures, and the windows.
[[nodiscard]] std::span<const CommandRow> chartCommands();
/// The optimisation and tomorrow's signals.
[[nodiscard]] std::span<const CommandRow> optimiseCommands();

/// For a line whose first word names an object list.
void editObjectList(Run& run, const Line& line);

/// Null for a word that is no command. Case does not count.
[[nodiscard]] Handler findCommand(std::string_view word);

}  // namespace morvalen::script
