// The compiled code of a model sheet, and the text lines in which a specification stores it
// (docs/model-sheets.md).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/ParameterBlock.h"

namespace morvalen::sheets {

/// Each is followed by its operands; numbers of items, parameters and vectors are one byte.
enum class Opcode : std::uint8_t {
    PushPrice = 1,         ///< item, `CodeField`
    CallByName,            ///< function name, result name; both end in a NUL
    PushVector,            ///< vector
    PushInteger,           ///< 32 bits
    PushReal,              ///< 32 bits
    PushIntegerParameter,  ///< the n of HPn
    PushRealParameter,     ///< the n of FPn
    Store,                 ///< vector
    PushDates,
    PushFundamental,  ///< item, two 32-bit integers
    CallById,         ///< 16-bit function id, result number
};

inline constexpr int largestOperandNumber = 255;

/// The price columns as the code numbers them.
enum class CodeField : std::uint8_t { High, Low, Close, Open, Vol, Evol };

/// The "Code" block.
[[nodiscard]] ParameterBlock encodeCode(std::string_view code);
/// The code, filled with zeros to a multiple of five bytes; nothing when a line is damaged.
[[nodiscard]] std::optional<std::string> decodeCode(const ParameterBlock& lines);

/// The number after the two letters of a name such as "HP3".
[[nodiscard]] int parameterNumber(std::string_view name);

}  // namespace morvalen::sheets
