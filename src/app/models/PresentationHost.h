// What presentations need of the windows above them, and how they tell the user of a failure.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "modellang/api/FXTypes.h"

namespace morvalen {

/// Each default is the answer of a program without windows.
class PresentationHost {
public:
    virtual ~PresentationHost() = default;

    /// True when the function is ready to run afterwards.
    virtual bool compileFunction(int handle);
    /// Lists the errors, of which there is at least one, after or in place of those listed before.
    virtual void showCompileErrors(std::span<const FXError> errors, bool append);
    /// Nothing when the user cancels.
    virtual std::optional<std::string> askText(std::string_view prompt, std::string_view suggestion);
};

[[nodiscard]] PresentationHost& presentationHost();

/// Null restores the defaults. Answers the host that was set before.
PresentationHost* setPresentationHost(PresentationHost* host);

/// Whether an operation tells the user why it failed.
enum class Feedback { Silent, Messages };

/// Shows `message` unless `feedback` is silent. Answers false, so that a refusal can return it.
bool refuse(Feedback feedback, std::string_view message);

}  // namespace morvalen
