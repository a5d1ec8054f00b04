// The columns of a point-and-figure chart, made from the bar-by-bar outputs of its operator.
#pragma once

#include <optional>
#include <vector>

#include "app/indicators/operators/Operator.h"

namespace morvalen {

/// The box at which a column stood on the first day of a month.
struct MonthMarker {
    int level = 0;
    bool newYear = false;

    bool operator==(const MonthMarker&) const = default;
};

struct PafColumn {
    bool rising = true;
    /// Levels, both included. The first column has no boxes if it never left level 0.
    int bottom = 0;
    int top = 0;
    /// It goes beyond the column of its direction before it: a buy signal when rising, else a sell signal.
    bool signal = false;
    Time firstDate;
    Time lastDate;
    std::vector<MonthMarker> markers;
};

struct PafColumns {
    /// Oldest first. None unless at least two bars have a level.
    std::vector<PafColumn> columns;
    int lowestLevel = 0;
    int highestLevel = 0;
    /// The first bar's level and its price, from which the prices of all levels are stepped.
    int baseLevel = 0;
    float basePrice = 0;

    [[nodiscard]] int levelCount() const { return highestLevel - lowestLevel + 1; }
};

/// Nothing when the operator lacks one of the outputs of "PAF".
[[nodiscard]] std::optional<PafColumns> buildColumns(const Operator& source);

}  // namespace morvalen
