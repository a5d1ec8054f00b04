// Running scripts (docs/automation.md).
#pragma once

#include <string_view>

namespace morvalen {

class KelmarView;

/// Runs a script, or each script of a "MultiAutoPilot" file, and returns when it has ended. Messages are
/// handled meanwhile, so any window may be gone afterwards, and the program may be quitting.
void runAutoPilot(KelmarView& frame, std::string_view path);

}  // namespace morvalen
