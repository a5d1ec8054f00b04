// The prices that one update file has delivered so far, for a store whose splits rewrite its prices.
#pragma once

#include "database/prices/PriceTypes.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvalen::db {

/// Such a split rewrites the store only once. A file that is imported again brings back the unadjusted prices
/// that stand before its split line, so those must be adjusted by themselves.
class DeliveredPrices {
public:
    void add(std::string_view code, const QXRec& record);
    void remove(std::string_view code, Time date);
    void remove(std::string_view code);

    /// Adjusts the instrument's records for a done split and answers them, in the order they came. Answers
    /// none for a split that the file has named before.
    std::vector<QXRec> adjust(std::string_view code, const SplitRec& split);

private:
    struct Instrument {
        std::vector<QXRec> records;
        std::set<std::pair<std::uint32_t, int>> splits;  ///< day and type
    };

    std::map<std::string, Instrument> instruments_;
};

}  // namespace morvalen::db
