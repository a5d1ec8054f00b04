// An error of the compiler or of a run, before it is put into words.
#pragma once

#include "modellang/api/Messages.h"
#include "modellang/language/Position.h"

namespace morvalen::modellang {

struct Diagnostic {
    Message message{};
    XPosition position{};
    std::string argument{};
    std::int32_t detail = 0;

    /// The record of this error in the named function.
    [[nodiscard]] FXError record(FXErrorKind kind, std::string_view library, std::string_view function,
                                 std::int32_t language) const;
};

}  // namespace morvalen::modellang
