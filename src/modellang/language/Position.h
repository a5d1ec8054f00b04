// A stretch of source text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace morvalen::modellang {

/// Lines and columns count from 1, and both ends are included. All zeros is no place at all.
struct XPosition {
    std::int32_t startLine = 0;
    std::int32_t startColumn = 0;
    std::int32_t endLine = 0;
    std::int32_t endColumn = 0;

    /// A stretch within one line, at least one character long.
    [[nodiscard]] static constexpr XPosition inLine(int line, int column, std::size_t length) {
        return {line, column, line, column + std::max(static_cast<int>(length), 1) - 1};
    }

    [[nodiscard]] static constexpr XPosition span(XPosition first, XPosition last) {
        return {first.startLine, first.startColumn, last.endLine, last.endColumn};
    }

    [[nodiscard]] static constexpr XPosition endOfText() { return {9999, 9999, 9999, 9999}; }
};

}  // namespace morvalen::modellang
