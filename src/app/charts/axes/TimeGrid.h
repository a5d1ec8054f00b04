// The vertical grid of a chart: at which bars its lines fall.
#pragma once

#include <vector>

#include "app/indicators/vectors/TimeVec.h"

namespace morvalen {

struct TimeGrid {
    Time reference;
    int step = 0;
    TimeUnit unit = TimeUnit::Days;
    bool on = false;
    bool last = false;  ///< the grid is anchored on the last bar instead of the reference
};

/// The bars from `first` to `last` that are the first to reach a grid time, ascending.
[[nodiscard]] std::vector<int> gridBars(const TimeGrid& grid, const TimeVec& dates, int first, int last);

}  // namespace morvalen
