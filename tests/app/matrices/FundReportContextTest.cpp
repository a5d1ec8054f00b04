/*
 * The tests load an instrument from reports in memory into a context and check the key values
 * computed from the chosen report. Loading settles account type, sector and report, and
 * computeKeyValue then works on that selection. The report source has a single selection, so
 * values that look at other years must put it back. Expected results are worked out by hand from
 * the few columns each test fills in.
 */
#include "app/matrices/keyfigures/FundReportContext.h"

#include <gmock/gmock.h>

#include "FakeReports.h"
#include "foundation/core/Undefined.h"

namespace morvalen {
namespace {

constexpr int jek = 4;
constexpr int earningsPerShare = 20;
constexpr int priceEarnings = 22;

class FundReportContextTest : public testing::Test {
protected:
    // Declared before the context, which takes it in its constructor.
    FakeReports reports;
    FundReportContext context{reports, 22};

    // The default asks for the annual report of 2005. The fixed 70 goes into the market value,
    // while `price` goes into price/earnings.
    bool load(const std::string& code, ReportChoice choice = {2005, annualReport, 3, 0}, float price = 60) {
        return context.loadFundReport(code, choice, 70, price);
    }
};

TEST_F(FundReportContextTest, EquityAddsTheTaxedReservesAndTheUnitFactor) {
    reports.instruments["A"] = {1, 22, {{2005, -1, {{41, 1000}, {28, 100}}}}};
    reports.instruments["B"] = {1, 22, {{2005, -1, {{41, 1000}, {28, 100}, {32, 5}, {43, 2}}}}};
    ASSERT_TRUE(load("A"));
    // 1000 of equity plus 73.7 of the 100 in reserves.
    EXPECT_FLOAT_EQ(context.computeKeyValue(jek), 1073.7f);
    ASSERT_TRUE(load("B"));
    // Column 32 adds its 5 in full, giving 1078.7, and column 43 doubles the sum. Passing true
    // leaves the doubling out.
    EXPECT_FLOAT_EQ(context.computeKeyValue(jek), 2 * 1078.7f);
    EXPECT_FLOAT_EQ(context.computeKeyValue(jek, true), 1078.7f);
}

TEST_F(FundReportContextTest, AFrenchReportTaxesNothingWhateverCameBefore) {
    reports.instruments["SWE"] = {1, 22, {{2005, -1, {{41, 1000}, {28, 100}}}}};
    reports.instruments["FRA"] = {1, 7, {{2005, -1, {{41, 1000}, {28, 100}, {53, 10}}}}};
    ASSERT_TRUE(load("SWE"));
    // Loaded straight after the Swedish one: a tax share kept from there would give 1073.7 instead
    // of 1000. The fresh context below shows the same result with nothing loaded before.
    ASSERT_TRUE(load("FRA"));
    EXPECT_FLOAT_EQ(context.computeKeyValue(jek), 1000);

    FundReportContext fresh(reports, 22);
    ReportChoice choice{2005, annualReport, 0, 0};
    ASSERT_TRUE(fresh.loadFundReport("FRA", choice, 70, 60));
    EXPECT_FLOAT_EQ(fresh.computeKeyValue(jek), 1000);
    EXPECT_FLOAT_EQ(fresh.computeKeyValue(45), 10);  // French shares stand in column 53
}

TEST_F(FundReportContextTest, EarningsPerShareAndPriceEarnings) {
    // The report's factor 2 turns 5 million shares into 10 million. A profit of 50 million over
    // these gives 5 a share, and the price 60 gives a ratio of 12.
    reports.instruments["A"] = {1, 22, {{2005, -1, {{11, 50}, {39, 5e6f}}, 2}}};
    reports.instruments["LOSS"] = {1, 22, {{2005, -1, {{11, -50}, {39, 1e7f}}}}};
    ASSERT_TRUE(load("A", {2005, annualReport, 3, 0}, 60));
    EXPECT_FLOAT_EQ(context.computeKeyValue(earningsPerShare), 5);
    EXPECT_FLOAT_EQ(context.computeKeyValue(45), 1e7f);
    EXPECT_FLOAT_EQ(context.computeKeyValue(priceEarnings), 12);
    // 600 / 5 = 120 is too high to show as a number and becomes a mark, as does the negative ratio
    // of a loss.
    ASSERT_TRUE(load("A", {2005, annualReport, 3, 0}, 600));
    EXPECT_EQ(context.computeKeyValue(priceEarnings), keymark::above());
    ASSERT_TRUE(load("LOSS"));
    EXPECT_EQ(context.computeKeyValue(priceEarnings), keymark::below());
    EXPECT_TRUE(isUndefined(context.computeKeyValue(46)));  // a negative payout ratio
}

TEST_F(FundReportContextTest, GrowthNeedsEveryYear) {
    reports.instruments["A"] = {
        1,
        22,
        {{2005, -1, {{11, 120}}}, {2004, -1, {{11, 100}}}, {2003, -1, {{11, 80}}}, {2002, -1, {{11, 64}}}}};
    reports.instruments["GAP"] = {
        1, 22, {{2005, -1, {{11, 120}}}, {2004, -1, {{11, 100}}}, {2002, -1, {{11, 64}}}}};
    ASSERT_TRUE(load("A"));
    // The mean of the three yearly rates: 120/100 is 20 %, 100/80 is 25 % and 80/64 is 25 %, which
    // makes 23.333.
    EXPECT_NEAR(context.computeKeyValue(12), 23.333, 0.001);
    EXPECT_TRUE(isUndefined(context.computeKeyValue(42)));  // five years back there is nothing
    // The selected report is back in place for later values.
    EXPECT_FLOAT_EQ(context.computeKeyValue(8), 120);
    ASSERT_TRUE(load("GAP"));
    // Without 2003 two of the three rates cannot be formed, and no mean of the remaining one is
    // given.
    EXPECT_TRUE(isUndefined(context.computeKeyValue(12)));
}

TEST_F(FundReportContextTest, SectorsFollowTheAccountType) {
    struct Case {
        std::int16_t accountType;
        std::int32_t stored;
        int index;  ///< -1 when the load fails
    };
    // With account types 17 and 22 a stored sector outside the known ones makes the load fail.
    // With 5, 7 and 9 the load succeeds, and a sector without a place of its own becomes 0.
    for (const Case& c :
         {Case{5, 9, 3}, Case{5, 5, 0}, Case{5, 13, 0}, Case{17, 4, 2}, Case{17, 3, 0}, Case{22, 6, 5},
          Case{22, 7, -1}, Case{22, 0, -1}, Case{17, 5, -1}, Case{7, 4, 0}, Case{9, 4, 0}}) {
        reports.instruments["X"] = {c.stored, c.accountType, {{2005, -1, {}}}};
        EXPECT_EQ(load("X"), c.index >= 0) << c.accountType << " " << c.stored;
        if (c.index >= 0) {
            EXPECT_EQ(context.sector(), c.index) << c.accountType << " " << c.stored;
        }
    }
}

TEST_F(FundReportContextTest, AnAccountTypeOfNoneComesFromTheCountry) {
    // Account type 0 in the instrument gives way to the one passed to the constructor. Denmark
    // gives 5, and stored sector 9 then becomes 3, as for an instrument that has type 5 itself.
    reports.instruments["X"] = {9, 0, {{2005, -1, {}}}};
    FundReportContext danish(reports, accountTypeOfCountry(CountryCode::Denmark));
    ReportChoice choice{2005, annualReport, 0, 0};
    ASSERT_TRUE(danish.loadFundReport("X", choice, 1, 1));
    EXPECT_EQ(danish.accountType(), 5);
    EXPECT_EQ(danish.sector(), 3);
    EXPECT_EQ(accountTypeOfCountry(CountryCode::Finland), 22);
    EXPECT_EQ(accountTypeOfCountry(CountryCode::England), 0);
}

TEST_F(FundReportContextTest, ChoosesTheReportByYearTypeAndMask) {
    reports.instruments["A"] = {1, 22, {{2004, -1, {}}, {2005, -21, {}}, {2005, -20, {}}}};
    struct Case {
        ReportChoice choice;
        int year;  ///< 0 when nothing is found
        int type;
    };
    // A choice holds year, type, a mask of other types allowed and the years to go back. In the
    // first case another type from 2005 wins over the annual report of 2004, so types are tried
    // before earlier years. With -1 years nothing is found, although the mask would allow the
    // reports of 2005.
    for (const Case& c :
         {Case{{2005, annualReport, 2, 1}, 2005, interimReport},
          Case{{2005, annualReport, 1, 1}, 2005, forecastReport},
          Case{{2005, annualReport, 0, 1}, 2004, annualReport}, Case{{2005, annualReport, 0, 0}, 0, 0},
          Case{{2005, interimReport, 1, 0}, 2005, interimReport},
          Case{{2005, forecastReport, 4, 0}, 2005, forecastReport},
          Case{{2005, annualReport, 3, -1}, 0, 0}}) {
        // findFundReport writes the year and type it found into its argument, so each case works
        // on a copy.
        ReportChoice choice = c.choice;
        // Every case starts from the annual report of 2004, so key value 32, the report's year,
        // shows that the selection moved.
        ASSERT_TRUE(load("A", {2005, annualReport, 0, 1}));
        EXPECT_EQ(context.findFundReport(choice), c.year != 0);
        if (c.year != 0) {
            EXPECT_EQ(choice.year, c.year);
            EXPECT_EQ(choice.reportType, c.type);
            EXPECT_EQ(context.computeKeyValue(32), static_cast<float>(c.year));
        }
    }
}

TEST_F(FundReportContextTest, MarketValueOnlyForTheNewestYear) {
    reports.instruments["A"] = {1, 22, {{2003, -1, {{39, 2e6f}}}, {2004, -1, {{39, 3e6f}}}}};
    reports.instruments["OLD"] = {1, 22, {{1993, -1, {{39, 2e6f}}}}};
    ASSERT_TRUE(load("A", {2003, annualReport, 0, 0}));
    EXPECT_TRUE(isUndefined(context.computeKeyValue(0)));
    ASSERT_TRUE(load("A", {2004, annualReport, 0, 0}));
    // 70 times 3 million shares, in millions. The same instrument gives nothing for 2003, because
    // a newer report exists.
    EXPECT_FLOAT_EQ(context.computeKeyValue(0), 70 * 3);
    ASSERT_TRUE(load("OLD", {1993, annualReport, 0, 0}));
    // 1993 is this instrument's newest year, so being the newest is not enough.
    EXPECT_TRUE(isUndefined(context.computeKeyValue(0)));
}

TEST_F(FundReportContextTest, SectorsWithoutAColumnAreNotMeaningful) {
    reports.instruments["BANK"] = {2, 22, {{2005, -1, {{81, 100}, {82, 500}, {84, 20}, {138, 5}, {87, 50}}}}};
    ASSERT_TRUE(load("BANK"));
    // A key value that does not apply to the sector gets a mark of its own, while key value 16
    // below comes out as undefined.
    EXPECT_EQ(context.computeKeyValue(9), keymark::notMeaningful());
    EXPECT_EQ(context.computeKeyValue(6), keymark::notMeaningful());
    EXPECT_FLOAT_EQ(context.computeKeyValue(1), 500);  // the bank's turnover column
    EXPECT_FLOAT_EQ(context.computeKeyValue(5), 25);
    EXPECT_FLOAT_EQ(context.computeKeyValue(10), 10);
    EXPECT_TRUE(isUndefined(context.computeKeyValue(16)));
}

TEST_F(FundReportContextTest, LatestReportValuesLeaveTheSelectionInPlace) {
    reports.instruments["A"] = {
        1, 22, {{2004, -1, {{11, 40}, {39, 1e7f}}}, {2006, -20, {{11, 100}, {39, 1e7f}}}}};
    ASSERT_TRUE(load("A", {2004, annualReport, 0, 0}, 60));
    // The latest report is the one of 2006, though it is not an annual one: 100 million over 10
    // million shares is 10, and the price 60 over that is 6.
    EXPECT_FLOAT_EQ(context.computeKeyValue(43), 10);
    EXPECT_FLOAT_EQ(context.computeKeyValue(41), 6);
    // Must come after the two above: 40 million over 10 million shares is 4, which shows that 2004
    // is selected again.
    EXPECT_FLOAT_EQ(context.computeKeyValue(earningsPerShare), 4);
    EXPECT_EQ(context.reportYear(), 2004);
}

}  // namespace
}  // namespace morvalen
