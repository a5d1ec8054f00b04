#include <gtest/gtest.h>

#include <vector>

#include "app/indicators/simulation/TradedPrices.h"

namespace morvalen::simulation {
namespace {

TEST(TradedPrices, AStretchOfPricesEndsAtItsFirstHole) {
    // Eleven periods: two blocks of four and a tail. Every place of a hole, of either kind, in the prices or
    // in the highs, from several starts and to several ends.
    constexpr int length = 11;
    for (const float hole : {undefinedFloat, gapFloat}) {
        for (int at = 0; at < length; ++at) {
            for (const bool inHighs : {false, true}) {
                std::vector<float> prices(length, 10), highs(length, 11);
                (inHighs ? highs : prices)[static_cast<std::size_t>(at)] = hole;
                for (const int first : {0, 1, 3, 5}) {
                    for (const int last : {length - 1, 6, 2}) {
                        if (first > last)
                            continue;
                        const int expected = at >= first && at <= last ? at : last + 1;
                        SCOPED_TRACE(testing::Message()
                                     << "hole at " << at << " in the " << (inHighs ? "highs" : "prices")
                                     << ", " << first << " to " << last);
                        EXPECT_EQ(firstHole(prices.data(), highs.data(), first, last), expected);
                        EXPECT_EQ(firstHole(prices.data(), nullptr, first, last),
                                  inHighs ? last + 1 : expected);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace morvalen::simulation
