// The daily and the intraday price operator.
#include <gmock/gmock.h>
#include <malloc.h>

#include "app/indicators/prices/OprRAW.h"
#include "support/indicators/Indicators.h"

namespace morvalen::test {
namespace {

using testing::ElementsAre;

/// The world's own day is Friday the 14th.
constexpr Time june(int day) {
    return Time::date(2024, 6, day);
}

constexpr Time clock(int hour, int minute) {
    return Time::dateTime(2024, 6, 14, hour, minute);
}

// The outputs hold one value for each price record, while the axis may have more days. Aligning an
// operator onto its own axis puts a none on the days without a record.
FloatVec closesOf(const Operator& prices) {
    FloatVec closes;
    prices.alignFloatOutput("close", prices.timeAxis(), closes);
    return closes;
}

TEST(DailyPrices, ADayWithoutPricesIsOnTheAxis) {
    Indicators engine;
    engine.addCloses("A", {10, 11}, june(10));
    // The 11th is left out. It still gets a place on the axis because a later record follows, so
    // the axis has four days and the highs and lows only three values.
    engine.addCloses("A", {13}, june(12));
    const OperatorRef prices = engine.build("RAW", {}, {{"ItemCode", "A"}});
    EXPECT_THAT(prices->timeAxis(), ElementsAre(june(7), june(10), june(11), june(12)));
    EXPECT_THAT(closesOf(*prices), ElementsAre(10, 11, none, 13));
    EXPECT_THAT(*prices->floatOutput("High"), ElementsAre(11, 12, 14));
    EXPECT_THAT(*prices->floatOutput("Low"), ElementsAre(9, 10, 12));
    EXPECT_EQ(prices->itemName(), "A");

    // Within these dates the 10th is the last record, so the 11th has nothing after it and is not
    // on the axis.
    const Settings part{{"ItemCode", "A"}, {"StartDate", june(8)}, {"StopDate", june(11)}};
    EXPECT_THAT(closesOf(*engine.build("RAW", {}, part)), ElementsAre(11));
}

TEST(DailyPrices, ForwardBarsFollowToday) {
    Indicators engine;
    engine.addCloses("A", {10}, june(7));
    // Set before the first build, since forward bars are counted from today and not from the last
    // price.
    engine.world.setTime({2024, 6, 12, 12, 0, 0});
    const auto axis = [&](const char* period) {
        return engine.build("RAW", {}, {{"ItemCode", "A"}, {"Forward", 3}, {"DateType", period}})->timeAxis();
    };
    // The weekdays up to today are filled in, then three bars follow; 15 and 16 June are a
    // weekend.
    EXPECT_THAT(axis("Day"),
                ElementsAre(june(7), june(10), june(11), june(12), june(13), june(14), june(17)));
    // A week or a month is dated by its last day. The week of the 12th ends on the 16th, which is
    // after today, so it is the first of the three forward bars.
    EXPECT_THAT(axis("Week"), ElementsAre(june(9), june(16), june(23), june(30)));
    EXPECT_THAT(axis("Month"), ElementsAre(june(30), Time::date(2024, 7, 31), Time::date(2024, 8, 31),
                                           Time::date(2024, 9, 30)));
    // The model language tells the period by this tag.
    EXPECT_EQ(axis("Week")[0].getTag(), QXKindWeek);
}

TEST(DailyPrices, ARefreshPutsNewRecordsInTheirPlaces) {
    Indicators engine;
    engine.addCloses("A", {10, 11}, june(11));
    const OperatorRef days = engine.build("RAW", {}, {{"ItemCode", "A"}, {"Forward", 1}});
    const OperatorRef weeks = engine.build("RAW", {}, {{"ItemCode", "A"}, {"DateType", "week"}});

    // These closes fall on 12 and 13 June, days that the daily axis already had as bars without
    // prices.
    engine.addCloses("A", {12, 13}, june(13));
    EXPECT_TRUE(days->recompute());
    EXPECT_TRUE(weeks->recompute());
    EXPECT_THAT(closesOf(*days), ElementsAre(10, 11, 12, 13, none, none));
    // The four days belong to one week, so the single bar takes the last close.
    EXPECT_THAT(closesOf(*weeks), ElementsAre(13));
}

TEST(DailyPrices, SplitsAreAppliedUnlessTheSettingSaysOtherwise) {
    Indicators engine;
    ASSERT_EQ(engine.world.import(alfaUpdate), 0);
    const OperatorRef prices = engine.build("RAW", {}, {{"ItemCode", "ALFA"}});
    // The first two closes are halved for the split, 200 to 100 and 206 to 103; the third comes
    // after it and is left as it is.
    EXPECT_THAT(*prices->floatOutput("Close"), ElementsAre(100, 103, 104));
    engine.context.settings().analysis.loadDataRaw = true;
    // The setting is read again on a recompute, so no new operator is needed to get the raw
    // prices.
    prices->recompute();
    EXPECT_THAT(*prices->floatOutput("Close"), ElementsAre(200, 206, 104));
}

TEST(DailyPrices, MemoryFollowsTheData) {
    constexpr std::size_t bars = 3000;
    Indicators engine;
    engine.addCloses("A", std::vector<float>(bars, 100));
    // Bytes in use on the heap plus those in blocks mapped on their own, since large vectors may
    // end up in either.
    const auto allocated = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    const OperatorRef first = engine.build("RAW", {}, {{"ItemCode", "A"}});  // fills the database's caches

    const std::size_t before = allocated();
    // The forward setting keeps the bag from returning the first operator, which would allocate
    // next to nothing.
    const OperatorRef second = engine.build("RAW", {}, {{"ItemCode", "A"}, {"Forward", 5}});
    // Allows 64 bytes for each bar, 192,000 in all, so buffers sized for much more than the data
    // would be noticed.
    EXPECT_LE(allocated(), before + 64 * bars);
}

TEST(DailyPrices, AFailureNamesTheInstrument) {
    Indicators engine;
    engine.addInstrument("A", "ALFA AB");
    const struct {
        Settings settings;
        int status;
        const char* text;
    } cases[] = {
        {{{"ItemCode", "A"}}, OprRAW::noPrices, "Hittade ingen data för ALFA AB."_1252},
        {{{"ItemCode", "B"}, {"DateType", "quarter"}},
         OprRAW::unsupportedPeriod,
         "Hittade ingen data för B."_1252},
        {{}, OprRAW::noItemCode, "Hittade ingen data för ."_1252},
    };
    for (const auto& [settings, status, text] : cases) {
        // Constructed directly, because the bag returns no operator on failure and the status
        // could not be read.
        EXPECT_EQ(OprRAW(engine.bag, makeBlock(settings)).status(), status);
        EXPECT_EQ(engine.context.chartErrorText, text);
    }
}

// No prices are added for this code, yet it builds. June 2024 has 20 weekdays. The values are
// random, so only the opening of 100 and the order of low and close are checked.
TEST(DailyPrices, TheTestItemIsARandomWalk) {
    Indicators engine;
    const OperatorRef walk =
        engine.build("RAW", {}, {{"ItemCode", "R99999"}, {"StartDate", june(1)}, {"StopDate", june(30)}});
    ASSERT_EQ(walk->timeAxis().length(), 20);
    EXPECT_EQ(walk->floatOutput("Open")->at(0), 100);
    EXPECT_LE(walk->floatOutput("Low")->at(19), walk->floatOutput("Close")->at(19));
}

TEST(IntradayPrices, ARefreshGivesWhatAFreshBuildGives) {
    for (const int minutes : {0, 5}) {
        Indicators engine({.feed = true});
        addTicks("A", clock(9, 0), 12);
        const Settings settings{{"ItemCode", "A"}, {"Interval Length", minutes}, {"Forward", 2}};
        const OperatorRef prices = engine.build("INTRA", {}, settings);
        ASSERT_TRUE(prices);
        // Two names for one vector, so the pointers are equal and not just the values.
        EXPECT_EQ(prices->floatOutput("last"), prices->floatOutput("close"));
        EXPECT_FALSE(prices->recompute());

        // 9:12 lies inside a span of five minutes, so the refresh has to continue a bar and not
        // only add new ones.
        addTicks("A", clock(9, 12), 200);
        EXPECT_TRUE(prices->recompute());
        // Takes the refreshed operator out of the bag; otherwise the next build would return it
        // and it would be compared with itself.
        engine.bag.purge(true);
        const OperatorRef fresh = engine.build("INTRA", {}, settings);
        EXPECT_EQ(prices->timeAxis(), fresh->timeAxis());
        for (const char* column : {"Open", "High", "Low", "Close", "Vol"})
            EXPECT_EQ(*prices->floatOutput(column), *fresh->floatOutput(column)) << column << minutes;
        // The axis ends with the two forward bars, and this is the first of them.
        EXPECT_EQ(closesOf(*prices).at(prices->timeAxis().lastIndex() - 1), none);
    }
}

// The first bar of a stamp on the target takes the first tick of that stamp, the second takes the
// second, and so on. Matching by time alone would repeat one price on the three bars.
TEST(IntradayPrices, TicksWithOneStampKeepTheirOwnValues) {
    Indicators engine({.feed = true});
    for (const float price : {1.F, 2.F, 3.F})
        addTick("A", {clock(9, 0), price});
    const OperatorRef ticks = engine.build("INTRA", {}, {{"ItemCode", "A"}});
    FloatVec aligned;
    ticks->alignFloatOutput("Close", {clock(8, 0), clock(9, 0), clock(9, 0), clock(9, 0)}, aligned);
    EXPECT_THAT(aligned, ElementsAre(none, 1, 2, 3));
}

TEST(IntradayPrices, WithoutAFeedThereAreNone) {
    Indicators engine;
    EXPECT_FALSE(engine.build("INTRA", {}, {{"ItemCode", "A"}}));
    EXPECT_EQ(engine.context.chartErrorText, "Hittade ingen intradaydata för A."_1252);
    // Without an item code the parameters are refused before any data is looked for, hence another
    // message.
    EXPECT_FALSE(engine.build("INTRA", {}));
    EXPECT_EQ(engine.context.chartErrorText, "Felaktigt parameterblock.");
}

}  // namespace
}  // namespace morvalen::test
