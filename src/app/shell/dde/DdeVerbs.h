// What the verbs of a DDE client do (docs/automation.md).
#pragma once

#include <string_view>

namespace morvalen {
class KelmarView;
}

namespace morvalen::dde {

/// The numbers go to the client.
enum class Result {
    Done = 0,
    UnknownItem = 1,
    NotServed = 3,  ///< also a missing first argument, and an unknown chart type
    ChartFailed = 4,
    WrongArguments = 5,
    NoItem = 6,
    BadFeedNumber = 7,
    WorkspaceFailed = 8,
};

/// Runs the text's commands up to the first that fails.
[[nodiscard]] Result execute(KelmarView& frame, std::string_view text);

}  // namespace morvalen::dde
