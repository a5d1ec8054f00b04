// How an operation inside the library says no, and how that becomes the caller's error record.
#pragma once

#include "modellang/api/Messages.h"

namespace morvalen::modellang {

struct FunctionName {
    std::string library;
    std::string function;

    [[nodiscard]] std::string qualified() const { return QualifiedFunctionName(library, function); }
};

/// Thrown by the library's operations and caught at its interface.
struct Refusal {
    Refusal(Message why, FunctionName about, std::string text)
        : message(why), subject(std::move(about)), argument(std::move(text)) {}
    /// For the many messages whose argument is the function's qualified name.
    Refusal(Message why, const FunctionName& about) : Refusal(why, about, about.qualified()) {}

    [[nodiscard]] FXError record(std::int32_t language) const {
        return makeError(FX_OTHER_ERROR, message, subject.library, subject.function,
                         messageText(language, message, {argument}));
    }

    Message message;
    FunctionName subject;
    std::string argument;
};

[[nodiscard]] inline Refusal invalidTimeVector() {
    return {Message::InvalidTimeVector, {}, "Time vector error."};
}

}  // namespace morvalen::modellang
