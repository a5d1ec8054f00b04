// The valuation of a portfolio into an index, and the price lookups.
#include <gmock/gmock.h>

#include "platform/IniFile.h"
#include "support/portfolio/PortfolioWorld.h"

namespace morvalen::test {
namespace {

// The world's clock stands on Friday 2024-06-14.
constexpr Time monday = Time::date(2024, 6, 3);

// Offsets are calendar days, not trading days: 4 is the first Friday, 5 and 6 the weekend, and 11
// the Friday on which the clock stands.
Time day(int offset) {
    return monday.add(TimeUnit::Days, offset);
}

// The portfolio starts on offset 0. A test writes prices and trades, runs the calculation, then
// reads the index back as the price records of FOND1.
class Valuation : public testing::Test {
protected:
    Valuation() {
        world.open();
        world.addInstrument("ALFA", "Alfa Industri");
        world.addFond("FOND1", "My Index 1", monday);
    }

    /// The close of every weekday from `first`, one a line.
    void closes(const std::string& code, int first, const std::vector<float>& values) {
        int offset = first;
        for (const float value : values) {
            // Weekdays count from Monday as 0, so 5 and 6 are the weekend. Nine values from offset
            // 0 land on 0 to 4 and 7 to 10.
            while (day(offset).weekday() >= 5)
                ++offset;
            world.price(code, day(offset++), value);
        }
    }

    // The null date with 1 asks for the whole calculation, while calculateFrom passes a start date
    // with 0 and keeps the records before it.
    [[nodiscard]] bool calculate() const { return QXPortCalculate(world.handle, nullptr, 1) == 1; }
    [[nodiscard]] bool calculateFrom(Time start) const {
        const QXPortDate date = portDate(start);
        return QXPortCalculate(world.handle, &date, 0) == 1;
    }

    /// The index's close of each day, with the day's offset from Monday.
    [[nodiscard]] std::map<int, float> index() {
        // A day without a record has no key, so at() on it throws and fails the test, and
        // contains() or the size shows which days are left out.
        std::map<int, float> values;
        for (const QXRec& record : world.records("FOND1"))
            values[monday.daysBetween(record.date)] = record.close;
        return values;
    }

    // A day without a record comes back as an undefined record, so the comparisons after it fail
    // without ending the test early.
    [[nodiscard]] QXRec recordOf(int offset) {
        for (const QXRec& record : world.records("FOND1")) {
            if (record.date == day(offset))
                return record;
        }
        return undefinedRecord();
    }

    PortfolioWorld world;
};

// Monday's 100 shares at 50 are 5000 and the index starts at 100; Tuesday's 55 makes it 110.
// Wednesday's purchase adds value but no gain. After the split 400 shares at 27.5 are 11000, the
// same as 200 at 55, so the index stays at 110.
TEST_F(Valuation, PurchasesAndSplitsLeaveTheIndexWherePricesPutIt) {
    closes("ALFA", 0, {50, 55, 55, 27.5F, 27.5F});  // Monday to Friday
    ASSERT_EQ(world.trade("ALFA", day(0), 100), 1);
    ASSERT_EQ(world.trade("ALFA", day(2), 100), 1);
    world.split("ALFA", day(2), 0.5F);
    ASSERT_TRUE(calculate());

    const QXRec first = recordOf(0);
    EXPECT_EQ(first.close, 100);
    EXPECT_EQ(first.high, 100);
    EXPECT_EQ(first.low, 100);
    EXPECT_EQ(first.open, 100);
    EXPECT_EQ(first.volume, 5000);
    // This is the money put in on the day itself, equal to the whole value on the first day.
    // Compare the test where the purchase comes before the first price and the field is 0.
    EXPECT_EQ(first.quantity2, 5000);
    const std::map<int, float> values = index();
    EXPECT_FLOAT_EQ(values.at(1), 110);
    EXPECT_FLOAT_EQ(values.at(2), 110);
    EXPECT_FLOAT_EQ(values.at(3), 110);
    EXPECT_FLOAT_EQ(values.at(11), 110);  // weekends and days without prices have records too
    EXPECT_EQ(values.size(), 12U);
    EXPECT_EQ(world.heldQuantity("ALFA"), 400);
    const std::vector<QXPortTrans> transactions = world.transactions();
    ASSERT_EQ(transactions.size(), 3U);
    EXPECT_EQ(transactions.back().Type, QXPortGenerated);
    // The split is dated Wednesday, but its generated transaction falls on Thursday the 6th, the
    // next day with a price. It adds the 200 shares that a factor of 0.5 gives to a holding of
    // 200.
    EXPECT_EQ(transactions.back().Date.Day, 6);
    EXPECT_EQ(transactions.back().Quantity, 200);
    // The calculation notes in the settings the last day it reached, which is the day of the
    // world's clock.
    EXPECT_EQ(IniFile(directoryPath(DirectoryKind::Settings) + "morval40.ini").getString("QXPORT", "FOND1"),
              "2024-06-14");

    // Calculating again rebuilds the adjustment instead of adding another.
    ASSERT_TRUE(calculate());
    EXPECT_EQ(world.heldQuantity("ALFA"), 400);
    EXPECT_EQ(world.transactions().size(), 3U);
    EXPECT_FLOAT_EQ(index().at(11), 110);
}

// The next price comes ten days after the split, one day too far. The 100 shares stay 100, so the
// fall from 50 to 25 shows in full and the index ends at 50.
TEST_F(Valuation, ASplitWithoutATradingDayWithinNineDaysAdjustsNothing) {
    world.price("ALFA", day(0), 50);
    world.price("ALFA", day(10), 25);
    world.split("ALFA", day(0), 0.5F);
    ASSERT_EQ(world.trade("ALFA", day(0), 100), 1);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(world.transactions().size(), 1U);
    EXPECT_FLOAT_EQ(index().at(10), 50);
}

TEST_F(Valuation, AfterEverythingWasSoldTheNextPurchaseGoesOnFromTheLastClose) {
    // The clock moves forward so that all 28 prices lie in the past. They include weekends, so
    // each day has its own price of 100 plus its offset.
    world.setTime({2024, 7, 1, 12, 0, 0});
    for (int offset = 0; offset < 28; ++offset)
        world.price("ALFA", day(offset), 100 + static_cast<float>(offset));
    ASSERT_EQ(world.trade("ALFA", day(0), 10), 1);
    ASSERT_EQ(world.trade("ALFA", day(5), -10), 1);
    ASSERT_EQ(world.trade("ALFA", day(13), 10), 1);
    ASSERT_TRUE(calculate());
    // The sale on day 5 empties the portfolio, and days 5 to 12 get no record. The purchase on day
    // 13 resumes at day 4's index of 104 instead of 100, and from there the price moves it by 114
    // / 113.
    const std::map<int, float> values = index();
    EXPECT_FALSE(values.contains(5));
    EXPECT_FALSE(values.contains(12));
    EXPECT_FLOAT_EQ(values.at(4), 104);
    EXPECT_FLOAT_EQ(values.at(13), 104);
    EXPECT_FLOAT_EQ(values.at(14), 104.0F * 114 / 113);
}

// The purchase on day 0 cannot be valued until day 2, where 10 shares at 40 make 400 and the index
// 100. Nothing was bought on that day, hence the 0, and 44 / 40 then gives 110.
TEST_F(Valuation, AnInstrumentWhosePricesBeginLaterStartsTheIndexAtItsFirstPrice) {
    world.price("ALFA", day(2), 40);
    world.price("ALFA", day(3), 44);
    ASSERT_EQ(world.trade("ALFA", day(0), 10), 1);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(index().count(1), 0U);
    const QXRec first = recordOf(2);
    EXPECT_EQ(first.close, 100);
    EXPECT_EQ(first.volume, 400);
    EXPECT_EQ(first.quantity2, 0);
    EXPECT_FLOAT_EQ(index().at(3), 110);
}

TEST_F(Valuation, ACalculationFromADateDropsTheDaysThatNowGetNoRecord) {
    closes("ALFA", 0, {50, 55, 60, 65, 70, 75, 80, 85, 90});
    ASSERT_EQ(world.trade("ALFA", day(0), 100), 1);
    ASSERT_TRUE(calculate());
    ASSERT_EQ(index().size(), 12U);
    // Selling everything on day 7 leaves days 7 to 11 without a value. Their old records must go,
    // leaving offsets 0 to 6, with 70 / 50 * 100 = 140 carried from Friday over the weekend.
    ASSERT_EQ(world.trade("ALFA", day(7), -100), 1);
    ASSERT_TRUE(calculateFrom(day(7)));
    const std::map<int, float> values = index();
    EXPECT_EQ(values.size(), 7U);
    EXPECT_FLOAT_EQ(values.at(6), 140);  // Friday's close on the Sunday
}

TEST_F(Valuation, ACalculationFromADateGivesTheBitsOfAFullOne) {
    world.addInstrument("BETA", "Beta Bank");
    world.addInstrument("190078", "USD");
    for (int offset = 0; offset < 12; ++offset) {
        world.price("ALFA", day(offset), 50 + 0.37F * static_cast<float>(offset));
        // offset * offset % 5 runs 0, 1, 4, 4, 1 and repeats, so BETA moves between 13 and 12.56
        // while the others rise. The uneven fractions make differences in rounding visible.
        world.price("BETA", day(offset), 13 - 0.11F * static_cast<float>(offset * offset % 5));
        world.price("190078", day(offset), 9.7F + 0.013F * static_cast<float>(offset));
    }
    ASSERT_EQ(world.trade("ALFA", day(0), 33.3F), 1);
    ASSERT_EQ(world.trade("BETA", day(1), 71.1F, 1), 1);
    ASSERT_EQ(world.trade("ALFA", day(4), 12.5F), 1);
    ASSERT_EQ(world.trade("BETA", day(6), -20), 1);
    ASSERT_TRUE(calculate());
    const std::vector<QXRec> full = world.records("FOND1");
    // The start lies between the trades of day 4 and day 6, so the shorter run has to pick up
    // earlier holdings and also apply a later sale.
    ASSERT_TRUE(calculateFrom(day(5)));
    const std::vector<QXRec> part = world.records("FOND1");
    ASSERT_EQ(part.size(), full.size());
    // memcmp catches a difference in the last bit, which EXPECT_FLOAT_EQ would let pass. The size
    // check above keeps part[at] within range.
    for (std::size_t at = 0; at < full.size(); ++at)
        EXPECT_EQ(std::memcmp(&part[at], &full[at], sizeof(QXRec)), 0) << at;
}

TEST_F(Valuation, PricesAreLookedUpOnOrBeforeTheirDate) {
    world.price("ALFA", day(4), 51);  // Friday
    // The date goes in as the day asked for and comes back as the day of the price found: Sunday
    // the 9th becomes Friday the 7th. It is therefore set anew before the next lookup.
    QXPortDate date = portDate(day(6));
    float price = 0;
    ASSERT_EQ(QXPortGetPrice(world.handle, "ALFA", &date, &price), 1);
    EXPECT_EQ(price, 51);
    EXPECT_EQ(date.Day, 7);
    date = portDate(day(3));
    EXPECT_EQ(QXPortGetPrice(world.handle, "ALFA", &date, &price), 0);
    EXPECT_TRUE(isUndefined(price));

    date = portDate(day(3));
    float rate = 0;
    // Currency 0 is SEK itself, so its rate is 1 without any stored price. Currency 5 has no price
    // yet: the call returns 0, makes the rate undefined and leaves the date as it was.
    EXPECT_EQ(QXPortGetCurrencyPrice(world.handle, "ALFA", 0, &date, &rate), 1);
    EXPECT_EQ(rate, 1.0F);
    EXPECT_EQ(QXPortGetCurrencyPrice(world.handle, "ALFA", 5, &date, &rate), 0);
    EXPECT_TRUE(isUndefined(rate));
    EXPECT_EQ(date.Day, 6);

    world.price("194221", day(2), 900);  // SEK/CHF, quoted for 100
    // The quote of 900 for 100 is a rate of 9, so 51 becomes 459. The rate dates from Wednesday
    // and the date returned is that of the instrument's price, Friday.
    ASSERT_EQ(QXPortGetLastPrice(world.handle, "ALFA", 5, &price, &date), 1);
    EXPECT_FLOAT_EQ(price, 51 * 9.0F);
    EXPECT_EQ(date.Day, 7);
}

}  // namespace
}  // namespace morvalen::test
