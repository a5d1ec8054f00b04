// Believable daily prices for the sample market, the same for every run with the same last day.
#pragma once

#include <random>
#include <vector>

#include "foundation/core/Time.h"

namespace morvalen::sample {

/// Unlike the standard distributions, this gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    double uniform(double from = 0, double to = 1);
    double normal();
    /// Normal on most days, and now and then much larger.
    double shock();

private:
    std::mt19937_64 engine_;
};

struct Bar {
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    double volume = 0;
};

using History = std::vector<Bar>;

/// Each history has a bar for every day, and knows of no split.
struct Market {
    std::vector<Time> days;
    std::vector<Time> closedDays;  ///< the weekdays between the first and the last day without trading
    History index;
    std::vector<History> shares;  ///< in the order of `companies`
};

[[nodiscard]] Market simulateMarket(Time lastDay, int years);

}  // namespace morvalen::sample
