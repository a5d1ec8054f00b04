// What presentations and their library need of the running program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/models/presentation/PeriodType.h"
#include "app/models/store/OptStore.h"

namespace morvalen {

/// Whether an operation tells the user why it failed.
enum class Feedback { Silent, Messages };

/// The time scale that the user has chosen for the charts to come.
struct TimeScaleChoice {
    PeriodType scale = PeriodType::Day;
    bool held = false;  ///< only daily presentations follow a held choice
};

/// In per cent.
struct TradingCosts {
    float courtage = 0;
    float interest = 0;
};

/// Each default is the answer of a program without windows. The shell overrides what takes a frame.
class PresentationHost {
public:
    virtual ~PresentationHost() = default;

    /// Nothing for a code that the market database does not know.
    [[nodiscard]] virtual std::optional<std::string> instrumentName(std::string_view code);
    [[nodiscard]] virtual TradingCosts tradingCosts();
    [[nodiscard]] virtual OptStore optStore();
    [[nodiscard]] virtual std::optional<TimeScaleChoice> timeScaleChoice();
    [[nodiscard]] virtual std::optional<std::string> currentObjectList();

    /// True when the function is ready to run afterwards.
    virtual bool compileFunction(int handle);
    /// Nothing when the user cancels.
    virtual std::optional<std::string> askText(std::string_view prompt, std::string_view suggestion);
    /// An information box; an empty caption is the application's title.
    virtual void inform(std::string_view message, std::string_view caption);
    virtual void presentationListChanged(std::string_view /*category*/) {}
};

[[nodiscard]] PresentationHost& presentationHost();

/// Null restores the defaults. Answers the host that was set before.
PresentationHost* setPresentationHost(PresentationHost* host);

/// Shows `message` unless `feedback` is silent. Answers false, so that a refusal can return it.
bool refuse(Feedback feedback, std::string_view message);

}  // namespace morvalen
