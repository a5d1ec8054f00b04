/*
 * Asks the data provider for prices, company reports, options and country codes, and compares both
 * the status and the numbers it writes into the caller's memory. The fixture holds a database with
 * 600 closes for one share and a time axis that each request is built from. A test replaces the
 * axis first and then asks, since the axis decides the dates, the unit and the length of the
 * answer.
 */
#include "app/models/data/DataProvider.h"

#include <gmock/gmock.h>

#include <thread>

#include "database/session/QXDatabase.h"
#include "database/sql/Transaction.h"
#include "platform/Numbers.h"
#include "support/app/TestApp.h"

namespace morvalen {
namespace {

using testing::Each;
using testing::ElementsAre;
using Numbers = std::array<std::int32_t, 6>;
using Axis = std::vector<std::uint32_t>;

constexpr float none = undefinedFloat;
// Marks places the provider never wrote to, as distinct from those where it answered that there is
// no value.
constexpr float untouched = -1;

// Splits each number into its parts: 20240614 gives 2024, 6 and 14. The tag makes the dates stand
// for days, weeks or months.
Axis axisOf(std::initializer_list<int> dates, int tag = QXKindDay) {
    Axis axis;
    for (const int date : dates)
        axis.push_back(Time::date(date / 10000, date / 100 % 100, date % 100, tag).word());
    return axis;
}

class DataProviderTest : public testing::Test {
protected:
    DataProviderTest() {
        // 1 to 600, so that 2024-06-14 closes at 600, 06-07 at 595, 05-31 at 590 and 04-30 at 567.
        std::vector<float> closes;
        while (closes.size() < 600)
            closes.push_back(static_cast<float>(closes.size() + 1));
        app.addCloses("ALFA", closes);
    }

    // The unit is taken from the first date, so the axis must not be empty. A time of day makes it
    // intraday; otherwise the tag is added to the day unit, which relies on tags and units being
    // numbered in the same order. Texts left out are null and numbers left out are 0.
    int ask(void* target, FXVarType type, std::array<const char*, 5> texts, Numbers numbers = {}) const {
        const Time first(axis.front());
        const int unit = first.hasTimeOfDay() ? FX_UNIT_INTRADAY : FX_UNIT_DAY + first.getTag();
        return provideModelData(app.context, {target, type, texts, numbers, axis, FXTimeUnit(unit)}).status;
    }

    // Fills the vector before asking, so that the result shows which places were written. There is
    // one place for each date on the axis.
    std::vector<float> series(std::array<const char*, 5> texts, Numbers numbers = {},
                              float before = untouched) const {
        std::vector<float> values(axis.size(), before);
        EXPECT_EQ(ask(values.data(), FX_VARTYPE_REALVECTOR, texts, numbers), FX_DATA_OK);
        return values;
    }

    // The third number selects the aggregation: 0 for none, 2 for weeks and 3 for months.
    std::vector<float> closes(int aggregation) const {
        return series({"pricedata", "ALFA", "Last"}, {0, 0, aggregation});
    }

    /// Value 7 is 120 for the year 2022, and then 30 after one quarter and 90 after two.
    void addReports() {
        ASSERT_EQ(app.world.import("%B1ALFA,3,,22\r\n%FALFA,3,2022,-1,20221231,1,20230201,7,120\r\n"
                                   "%FALFA,3,2023,-17,20230331,1,20230501,7,30\r\n"
                                   "%FALFA,3,2023,-14,20230630,1,20230801,7,90\r\n"),
                  0);
    }

    // The assertion leaves only this helper; the calling test goes on after a failure.
    void addOption(const std::string& code, Time expiry) {
        ASSERT_TRUE(app.context.database().addOption(code, code, {"ALFA", expiry, 550, 1}, {}));
    }

    test::App app;
    Axis axis = axisOf({20240613, 20240614});
};

TEST_F(DataProviderTest, PricesLieOnTheirOwnDaysHoweverSparseTheAxis) {
    // The first and the last day with a price, a Saturday between them and a Monday after the last
    // close.
    axis = axisOf({20220228, 20240608, 20240614, 20240617});
    EXPECT_THAT(closes(0), ElementsAre(1, none, 600, none));
    // The names are accepted in any case, and the ask lies 1 above the close.
    EXPECT_THAT(series({"PriceData", "ALFA", "ask"}), ElementsAre(2, none, 601, none));
}

TEST_F(DataProviderTest, AggregatedPricesEndTheirPeriods) {
    axis = axisOf({20240430, 20240530, 20240531, 20240606, 20240607, 20240614});
    // 31 May and 7 June are Fridays and end their weeks. Days inside a week are left untouched,
    // not marked as having no value.
    EXPECT_THAT(closes(2), ElementsAre(untouched, untouched, 590, untouched, 595, 600));
    // 14 June counts as the end of its month because no later price exists.
    EXPECT_THAT(closes(3), ElementsAre(567, untouched, 590, untouched, untouched, 600));

    // These dates are Sundays, and each gets the close of the Friday before it.
    axis = axisOf({20240609, 20240616}, QXKindWeek);
    EXPECT_THAT(closes(2), ElementsAre(595, 600));
    axis = axisOf({20240430, 20240531, 20240630}, QXKindMonth);
    EXPECT_THAT(closes(3), ElementsAre(567, 590, 600));
    // On an axis of months, prices asked for without aggregation come out by month all the same.
    EXPECT_EQ(closes(0), closes(3));
}

TEST_F(DataProviderTest, AnInstrumentGetsItsCodeAndEveryColumn) {
    float columns[6][2] = {};
    // The record only points to the columns, each of which must have room for every date on the
    // axis, here two.
    FXInstrument record{"", columns[0], columns[1], columns[2], columns[3], columns[4], columns[5]};
    ASSERT_EQ(ask(&record, FX_VARTYPE_INSTRUMENT, {"PriceData", "ALFA"}), FX_DATA_OK);
    EXPECT_STREQ(record._szCode, "ALFA");
    EXPECT_THAT(columns[1], ElementsAre(599, 600));
    EXPECT_THAT(columns[3], ElementsAre(598, 599));

    // Trailing blanks are not trimmed, so this is another code. The record keeps the code from the
    // call before.
    EXPECT_EQ(ask(&record, FX_VARTYPE_INSTRUMENT, {"PriceData", "ALFA        "}), FX_DATA_UNKNOWN_ITEM);
    EXPECT_STREQ(record._szCode, "ALFA");
}

TEST_F(DataProviderTest, EveryRefusalHasItsStatus) {
    addReports();
    app.addCloses("BETA", {1, 2});
    constexpr FXVarType vector = FX_VARTYPE_REALVECTOR;
    const struct {
        // Written as plain numbers, so a status that is renumbered fails here.
        int status;
        FXVarType type;
        std::array<const char*, 5> texts;
        Numbers numbers = {};
    } cases[] = {
        {2, vector, {"Weather", "ALFA"}},
        {5, vector, {"PriceData", "ALFA", "close"}, {0, 0, 1}},
        {3, vector, {"PriceData", "NONE", "close"}},
        {4, vector, {"PriceData", "ALFA", "middle"}},
        {1, FX_VARTYPE_REAL, {"PriceData", "ALFA", "close"}},
        {8, vector, {"FundData", "ALFA", ""}, {0, 1, 1, 1}},
        {9, vector, {"FundData", "ALFA", "EK"}, {1, 1, 1, 1}},
        {10, vector, {"FundData", "ALFA"}, {7, 4, 1, 1}},
        {11, vector, {"FundData", "ALFA"}, {7, 1, 0, 1}},
        {12, vector, {"FundData", "ALFA"}, {7, 1, 1, 3}},
        {5, vector, {"FundData", "BETA"}, {7, 1, 1, 1}},
        {13, vector, {"FundData", "ALFA", "EK"}, {0, 1, 3, 2}},
        {14, vector, {"FundData", "ALFA"}, {8, 1, 2, 2}},
        {4, FX_VARTYPE_INTEGER, {"FundInfo", "ALFA", "Size"}},
        {16, FX_VARTYPE_SET, {"OptData", "ALFA"}},
        {3, FX_VARTYPE_INTEGER, {"OptData", "ALFA", "kind"}},
        {4, FX_VARTYPE_REAL, {"OptData", "ALFA", "kind"}},
        {5, FX_VARTYPE_REAL, {"OptData", "ALFA", "bid", "NONE"}},
        {5, FX_VARTYPE_INTEGER, {"CountryCode", "NONE"}},
    };
    // Every case is refused before there is anything to write, so no target is given.
    for (const auto& [status, type, texts, numbers] : cases)
        EXPECT_EQ(ask(nullptr, type, texts, numbers), status) << texts[0];

    // A time of day turns the same questions into intraday ones, which are refused with statuses
    // of their own.
    axis = {Time::dateTime(2024, 6, 14, 10, 0).word()};
    EXPECT_EQ(ask(nullptr, vector, {"PriceData", "ALFA", "close"}), 3);
    EXPECT_EQ(ask(nullptr, vector, {"FundData", "ALFA"}, {7, 1, 1, 1}), 7);
}

TEST_F(DataProviderTest, QuarterlyFiguresAreConverted) {
    addReports();
    axis = axisOf({20221130, 20221230, 20230228, 20230330, 20230331, 20230531, 20230630, 20230731});
    const auto figures = [&](int conversion) {
        return series({"FundData", "ALFA"}, {7, 1, 2, 2, conversion}, none);
    };
    // Unconverted, each figure lies on the last trading day of its period: the year ends on a
    // Saturday, so its 120 is found on 30 December.
    EXPECT_THAT(figures(0), ElementsAre(none, 120, none, none, 30, none, 90, none));
    // The figure per month, on each month's last trading day: 120 / 12, 30 / 3 and, for the second
    // quarter alone, (90 - 30) / 3 = 20.
    EXPECT_THAT(figures(1), ElementsAre(10, 10, 10, none, 10, 20, 20, none));
    // The second report covers half a year, so the first quarter is taken off: 90 - 30 = 60.
    EXPECT_THAT(figures(2), ElementsAre(none, 120, none, none, 30, none, 60, none));
    // The number of months that each figure stands for once the earlier quarter has been taken
    // off.
    EXPECT_THAT(figures(3), ElementsAre(none, 12, none, none, 3, none, 3, none));
    // The monthly figures again, but only where a period ends.
    EXPECT_THAT(figures(4), ElementsAre(none, 10, none, none, 10, none, 20, none));
    // The figure of the whole period, repeated at the end of each of its months.
    EXPECT_THAT(figures(5), ElementsAre(120, 120, 30, none, 30, 60, 60, none));

    std::int32_t value = 0;
    EXPECT_EQ(ask(&value, FX_VARTYPE_INTEGER, {"FundInfo", "ALFA", "AccountType"}), FX_DATA_OK);
    EXPECT_EQ(value, 22);
}

TEST_F(DataProviderTest, OptionsThatHaveNotExpiredAreListedAsFarAsTheyFit) {
    // Expires the day before the axis ends and is left out, while the one that expires on the last
    // day itself is still listed.
    addOption("OLD", Time::date(2024, 6, 13));
    addOption("LIVE", Time::date(2024, 6, 14));
    std::string set(FX_SET_BUFFER_LENGTH, '\0');
    EXPECT_EQ(ask(set.data(), FX_VARTYPE_SET, {"OptData", "ALFA"}), FX_DATA_OK);
    EXPECT_STREQ(set.c_str(), ";LIVE;");

    float strike = 0;
    std::uint32_t expiry = 0;
    EXPECT_EQ(ask(&strike, FX_VARTYPE_REAL, {"OptData", "ALFA", "ExpPrice", "LIVE"}), FX_DATA_OK);
    EXPECT_EQ(ask(&expiry, FX_VARTYPE_TIME, {"OptData", "ALFA", "expdate", "LIVE"}), FX_DATA_OK);
    EXPECT_EQ(strike, 550);
    EXPECT_EQ(Time(expiry), Time::date(2024, 6, 14));

    // The 800 options are added in one transaction. Each code takes 11 characters and a semicolon,
    // so the list would need over 9600, more than the buffer holds; the request is then refused
    // instead of cut short.
    db::Transaction batch(app.context.database().database());
    for (int number = 0; number < 800; ++number)
        addOption(formatText("OPTION%05d", number), Time::date(2025, 1, 17));
    ASSERT_TRUE(batch.commit());
    EXPECT_EQ(ask(set.data(), FX_VARTYPE_SET, {"OptData", "ALFA"}), FX_DATA_NOT_AVAILABLE);
}

TEST_F(DataProviderTest, ACountryFillsAWholeVector) {
    ASSERT_TRUE(KessaDBSetObjData(app.context.session(), "ALFA", "Alfa", 1, 5, 1, 1));
    // One number for the share, repeated on every date of the axis.
    EXPECT_THAT(series({"CountryCode", "ALFA"}), Each(5));
}

TEST_F(DataProviderTest, ManyThreadsGetTheSameAnswers) {
    addReports();
    // Set before the threads start, as they all read it without a lock.
    axis = axisOf({20221230, 20240614});
    // The threads are joined when this vector is destroyed at the end of the test, before the axis
    // and the database go.
    std::vector<std::jthread> threads;
    while (threads.size() < 4) {
        threads.emplace_back([&] {
            for (int round = 0; round < 50; ++round) {
                EXPECT_EQ(closes(0).back(), 600);
                // The year's figure lies on its last trading day, and the later date must stay
                // untouched in every thread.
                EXPECT_THAT(series({"FundData", "ALFA"}, {7, 1, 3, 2}), ElementsAre(120, untouched));
            }
        });
    }
}

}  // namespace
}  // namespace morvalen
