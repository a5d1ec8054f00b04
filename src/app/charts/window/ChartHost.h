// What chart windows need of the object that opens them, and how that object makes one.
#pragma once

#include "foundation/core/ParameterBlock.h"

namespace morvalen {

class MultiChartGeneral;
class OperatorBag;

struct ChartOptions {
    /// The saved state of a window that is restored or replaced. It is only read during construction.
    const ParameterBlock* user = nullptr;
    bool maximized = false;
    bool bestModel = false;
    /// The stored-parameter type that a new chart tries first, in place of the user's first preferred one; -1
    /// keeps the user's order, and `OptimisedParameters::ownValues` runs the model with its own values.
    int storedParamType = -1;
};

/// It outlives its windows, and so does its operator bag.
class ChartHost {
public:
    virtual ~ChartHost() = default;

    [[nodiscard]] virtual OperatorBag& operatorBag() = 0;

    /// Null when the chart cannot be built; the context's `chartErrorText` may then hold the reason.
    virtual MultiChartGeneral* createChart(ParameterBlock spec, const ChartOptions& options) = 0;
    /// The window has already left the frame.
    virtual void windowClosed() {}

    // The timer that keeps intraday charts fed. It is suspended while a chart is being built.

    virtual void startFeedTimer() {}
    virtual void suspendFeedTimer() {}
    virtual void resumeFeedTimer() {}

    /// Prints the open charts; the one that asks has the print command. Without a printer, nothing.
    virtual void printCharts(MultiChartGeneral& /*chart*/) {}
    /// No chart can be closed meanwhile.
    [[nodiscard]] virtual bool isPrintingCharts() const { return false; }
};

struct NewChart {
    MultiChartGeneral* window = nullptr;  ///< shown and painted; the running `DocumentFrame` owns it
    int failure = 0;                      ///< the construction code of a window that was discarded
};

/// Builds the kind of window that the specification's "multiChartSpec" asks for.
[[nodiscard]] NewChart makeChartWindow(ChartHost& host, ParameterBlock spec, const ChartOptions& options);

/// Tells the user that a chart could not be built and why, unless that has been done. Clears the reason.
void reportChartFailure();

}  // namespace morvalen
