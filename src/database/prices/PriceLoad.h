// The description of one load of a price series into the caller's vectors.
#pragma once

#include "database/prices/PriceTypes.h"

#include <string>
#include <vector>

namespace morvalen {

enum class PeriodKind { Stored = QXKindDay, Weekly = QXKindWeek, Monthly = QXKindMonth };

/// Where a load puts its columns. Each has room for the load's capacity; a null one is left out.
struct PriceVectors {
    float* high = nullptr;
    float* low = nullptr;
    float* open = nullptr;
    float* close = nullptr;
    float* volume = nullptr;
    float* quantity2 = nullptr;
    Time* dates = nullptr;
    Time* events = nullptr;  ///< room for a third of the capacity
};

struct PriceLoad {
    /// Widens the range to whole weeks or months, as `periodKind` asks.
    PriceLoad(std::string_view code, Time from, Time to, int capacity, PeriodKind periodKind);

    std::string code;
    Time from;
    Time to;
    PeriodKind periodKind;
    PriceVectors vectors;
    int count;       ///< the capacity before the load, the number of records after it
    int eventCount;  ///< likewise
    std::vector<SplitRec>* splitCopy =
        nullptr;  ///< receives the file's splits, also those that adjust nothing
};

/// The extremes of one calendar year.
struct YearlyRange {
    int32_t year = 0;
    float high = 0;
    float low = 0;
};

}  // namespace morvalen
