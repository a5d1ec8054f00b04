// What panes, axes and graphs need of the chart window that they belong to.
#pragma once

#include <string>
#include <string_view>

#include "app/indicators/operators/OperatorBag.h"
#include "foundation/ui/draw/Geometry.h"

namespace morvalen {

/// How a chart shows the buy and sell states of its graphs.
struct SignalDisplay {
    bool show = true;         ///< "ShowSignals"
    bool sellShadow = false;  ///< "SellShadow": the sell periods are shaded
    bool lines = true;        ///< "SLine": a vertical line at each signal, unless there is shading
    std::string buySign;
    std::string sellSign;
};

struct HighLow {
    const FloatVec* high = nullptr;
    const FloatVec* low = nullptr;
};

/// The owner, its operator bag and the blocks of its presentation outlive the panes and the time axis.
class ChartOwner {
public:
    /// Its context gives the user's defaults, the options and the names of instruments.
    [[nodiscard]] virtual OperatorBag& operatorBag() const = 0;
    [[nodiscard]] virtual std::string_view mainItemCode() const = 0;
    [[nodiscard]] virtual SignalDisplay signalDisplay() const { return {}; }

    /// Writes a changed style into the texts of that tag in the presentation, and into its parameter form.
    virtual void storeParameter(int tag, std::string_view value) = 0;

    // The drawing pass in progress

    /// The size of the whole chart.
    [[nodiscard]] virtual VSize drawingSize() const = 0;
    /// Where on the device the chart's corner lies.
    [[nodiscard]] virtual VLocation drawingOrigin() const { return {}; }
    [[nodiscard]] virtual bool isPrinting() const { return false; }

    // An item's series along the time axis, for volume at price; null when there are none

    [[nodiscard]] virtual const FloatVec* otherItemVolume(std::string_view /*code*/) { return nullptr; }
    [[nodiscard]] virtual HighLow otherItemHighLow(std::string_view /*code*/) { return {}; }

    // The intraday feed. The time axis subscribes when it is built and cancels when it is deleted.

    /// 0 when the owner will be told of new ticks under that number.
    virtual int notifyFeed(std::string_view /*code*/, int /*number*/) { return -1; }
    virtual void stopFeed(int /*number*/) {}

    [[nodiscard]] AppContext& chartContext() const { return operatorBag().context(); }

protected:
    ~ChartOwner() = default;
};

}  // namespace morvalen
