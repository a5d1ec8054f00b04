// The syntax of the text that a DDE client executes: "[VERB(argument,argument)][VERB]".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvalen::dde {

struct VerbCall {
    std::string verb;
    std::vector<std::string> arguments{};

    /// One that was not given is empty.
    [[nodiscard]] std::string argument(std::size_t index) const {
        return index < arguments.size() ? arguments[index] : std::string();
    }
    bool operator==(const VerbCall&) const = default;
};

/// Text outside brackets joins the command that follows it. A bracket that closes nothing ends the text.
[[nodiscard]] std::vector<VerbCall> parseExecuteText(std::string_view text);

}  // namespace morvalen::dde
