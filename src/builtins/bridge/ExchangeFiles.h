// The texts of the two files through which the outside analysis program is asked and answers.
#pragma once

#include <string>
#include <string_view>

#include "builtins/Status.h"
#include "builtins/bridge/Session.h"

namespace morvalen::builtins {

/// The input file, with a section for each kind of series that the session has.
[[nodiscard]] std::string formatRequest(const GSSession& session);

/// Replaces the session's results by those of an output file. A file that is refused changes nothing.
[[nodiscard]] Status readAnswer(std::string_view text, GSSession& session);

}  // namespace morvalen::builtins
