// What the optimisation needs of the application around it. The shell implements it; tests fake it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "foundation/core/Time.h"

namespace morvalen {

class Guard;
class OperatorBag;
class VWindow;
class XPresentation;

class OptimiseHost {
public:
    virtual ~OptimiseHost() = default;

    [[nodiscard]] virtual OperatorBag& operatorBag() = 0;
    /// The alarm list that tomorrow's signals become levels of; null when there is none.
    [[nodiscard]] virtual Guard* guard() = 0;
    /// The window that a run's progress dialog lies over; null for none.
    [[nodiscard]] virtual VWindow* dialogParent() = 0;
    /// Whether a script is running, so that a finished run's dialog closes by itself.
    [[nodiscard]] virtual bool isScriptRunning() const = 0;
    /// Whether the run shows a dialog at all; a test without windows says no.
    [[nodiscard]] virtual bool showsProgress() const { return true; }

    /// The timer of the intraday feed waits while workers run.
    virtual void suspendFeedTimer() {}
    virtual void resumeFeedTimer() {}

    /// Opens a chart of the presentation for the object, with stored parameters of that type tried first, or
    /// with none; marked as a best model when asked.
    virtual void openChart(XPresentation& presentation, std::string_view code,
                           std::optional<int> parameterType, bool bestModel = false) = 0;
    /// Shows a profit report file in a report browser; `axis` is the time axis of the tested series, which
    /// the report's trades index.
    virtual void showProfitReport(std::string_view path, std::string_view title,
                                  std::span<const Time> axis) = 0;
};

}  // namespace morvalen
