// Compiles the lines of a model sheet, one after another, into one program.
#pragma once

#include <optional>

#include "app/indicators/sheets/Symbols.h"

namespace morvalen::sheets {

struct CompiledSheet {
    Symbols symbols;
    std::vector<std::string> declaredVectors;
    std::string code;
};

struct LineError {
    std::string message;
    int position = 0;
};

/// Adds one line, which has neither comment nor trailing blanks and is not empty, to `sheet`.
[[nodiscard]] std::optional<LineError> compileLine(std::string_view line, CompiledSheet& sheet);

}  // namespace morvalen::sheets
