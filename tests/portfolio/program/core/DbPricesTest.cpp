// The valuation's prices from a market database: closes at or before a date, raw or adjusted, and highs.
#include <gmock/gmock.h>

#include "portfolio/program/core/DbPrices.h"
#include "support/market/MarketWorld.h"

namespace morvalen::morport {
namespace {

TEST(DbPrices, ClosesHighsAndNamesFromTheDatabase) {
    test::MarketWorld world;
    ASSERT_EQ(world.import(test::alfaUpdate), 0);
    tools::TKessaDB db;
    ASSERT_NE(db.handle(), 0);
    TDbPrices prices(db);

    EXPECT_EQ(prices.NameOf("ALFA"), "ALFA INDUSTRI");
    EXPECT_EQ(prices.NameOf("NONE"), "");
    EXPECT_EQ(prices.CloseAt("ALFA", "2024-01-03", true), 206);
    EXPECT_EQ(prices.CloseAt("ALFA", "2024-01-10", true), 104);
    EXPECT_EQ(prices.CloseAt("ALFA", "2024-01-02", false), 100);  // halved by the split of the 3rd
    EXPECT_EQ(prices.CloseAt("ALFA", "2024-01-01", true), std::nullopt);
    EXPECT_EQ(prices.CloseAt("ALFA", "not a date", true), std::nullopt);
    EXPECT_EQ(prices.HighestHigh("ALFA", "2024-01-02", "2024-01-04"), 105);
    EXPECT_EQ(prices.HighestHigh("ALFA", "2025-01-01", "2025-02-01"), std::nullopt);
}

}  // namespace
}  // namespace morvalen::morport
