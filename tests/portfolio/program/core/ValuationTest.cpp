// The valuation: holdings replayed from the trades, cash, parts, the year base, and the grid's texts.
#include <gmock/gmock.h>

#include <map>

#include "Trades.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "portfolio/program/core/Language.h"
#include "portfolio/program/core/Valuation.h"
#include "support/World.h"

namespace morvalen::morport {
namespace {

/// Prices by code and date; a record at or before a date is the latest not after it.
class FakePrices : public TPriceSource {
public:
    // Both keys are plain text. Dates are written year first, so the map's order is the order in
    // time, which CloseAt and HighestHigh rely on.
    std::map<std::string, std::map<std::string, float>> closes;  // raw closes
    std::map<std::string, std::map<std::string, float>> adjusted;
    std::map<std::string, std::map<std::string, float>> highs;
    std::map<std::string, std::string> names;
    int nameLookups = 0;

    std::optional<float> CloseAt(std::string_view code, std::string_view date, bool raw) override {
        // The adjusted series answers when the caller does not ask for raw closes and the code has
        // one. Otherwise the raw closes stand in, so a test that fills only closes gets a price
        // either way.
        const auto& series = raw || !adjusted.contains(std::string(code)) ? closes : adjusted;
        const auto found = series.find(std::string(code));
        if (found == series.end())
            return std::nullopt;
        // upper_bound finds the first record after the date, so the one before it is the latest
        // not after it. With closes on 2003-01-01 and 2003-05-01, the date 2003-02-03 lands on the
        // second and steps back to the first. Landing on the first record means that all are
        // later, and there is no price.
        auto record = found->second.upper_bound(std::string(date));
        if (record == found->second.begin())
            return std::nullopt;
        return (--record)->second;
    }
    std::optional<float> HighestHigh(std::string_view code, std::string_view from,
                                     std::string_view to) override {
        std::optional<float> highest;
        // Both ends of the range count. The first high inside it is taken whatever its value, and
        // a code without highs, or with none in the range, gives no value.
        for (const auto& [date, high] : highs[std::string(code)])
            if (date >= from && date <= to && (!highest || high > *highest))
                highest = high;
        return highest;
    }
    std::string NameOf(std::string_view code) override {
        // Counted before the search, so a lookup that finds no name counts too.
        ++nameLookups;
        const auto found = names.find(std::string(code));
        return found == names.end() ? std::string() : found->second;
    }
};

using trades::trade;

class Valuation : public testing::Test {
protected:
    // Stands before settings, whose initializer asks it for a path; members are built in the order
    // in which they are declared.
    test::World world{test::Defaults::None};
    IniFile settings{world.path("MORPORT.INI")};
    FakePrices prices;
    TPortfolio portfolio;
    TLanguage swedish{1};

    void SetUp() override {
        portfolio.Name = "Test";
        portfolio.StartDate = "2001-01-02";
        // The opening deposit: 10000 in cash for 100 parts, so a part is worth 100 at the start.
        // The sums in most tests below build on these two numbers.
        portfolio.Cash.push_back({"2001-01-02", 1, 10000, 100});
        prices.names = {{"ABC", "Abc AB"}, {"TRO", "Trollsmedjan"}, {"IDX", "Index"}};
    }
    // Values the portfolio as it stands at the call, so a test may change trades, cash or prices
    // between two calls. The comma passed on is the decimal separator that the expected texts
    // carry.
    TGridView recalc(std::string_view date, std::string_view index = {}) {
        return RecalcAt(portfolio, prices, settings, date, index, ',', swedish);
    }
};

TEST_F(Valuation, APurchaseAndSalesReplayIntoTheHolding) {
    // The courtage is part of the cost: 100 x 10 + 20 = 1020, which makes the average price 10.20
    // and not 10.
    portfolio.Trans = {trade("2002-01-10", "ABC", Purchase, 100, 10, 1020, 20)};
    TGridView view = recalc("2002-02-01");
    ASSERT_EQ(view.Rows.size(), 1u);
    EXPECT_EQ(view.Rows[0][CellNumber], "100");
    EXPECT_EQ(view.Rows[0][CellAvgPrice], "10,20");
    EXPECT_EQ(view.Rows[0][CellCost], "1020");

    // A sale takes its share of the cost and leaves the average price alone: 1020 x 60 / 100 =
    // 612. Neither the sale's price of 12 nor its courtage enters.
    portfolio.Trans.push_back(trade("2002-02-01", "ABC", Sale, 40, 12, 460, 20));
    portfolio.Trans.push_back(trade("2002-02-02", "ABC", Sale, 60, 12, 700, 20));
    view = recalc("2002-02-01");  // the trade on the date counts, the one after it does not
    ASSERT_EQ(view.Rows.size(), 1u);
    EXPECT_EQ(view.Rows[0][CellNumber], "60");
    EXPECT_EQ(view.Rows[0][CellAvgPrice], "10,20");
    EXPECT_EQ(view.Rows[0][CellCost], "612");
    // The second sale brings the number to 0, and the holding then has no row at all.
    EXPECT_TRUE(recalc("2002-02-02").Rows.empty());
}

TEST_F(Valuation, ForeignCourtageSplitsAndSalesOfWhatIsNotHeld) {
    TTransRec foreign = trade("2002-01-10", "ABC", Purchase, 100, 10, 9539, 39);
    // The amount is in the home currency: 100 x 10 x 9.5 + 39 = 9539. The price is in the foreign
    // one, so the courtage is divided by the factor before it joins the average: (39 / 9.5 + 1000)
    // / 100, about 10.04.
    foreign.CurrencyFactor = 9.5f;
    TTransRec split = trade("2002-03-01", "ABC", SplitOrIssue, 100, 0, 0, 0);
    split.CurrencyFactor = 9.5f;
    portfolio.Trans = {foreign, split, trade("2002-03-02", "TRO", Sale, 25, 10, 240, 10)};
    TValuation valuation(portfolio, prices, settings);

    // On this date the split and the sale still lie ahead, so the purchase stands alone.
    std::vector<TPortRec> holdings = valuation.BuildHoldings("2002-02-01");
    ASSERT_EQ(holdings.size(), 1u);
    EXPECT_FLOAT_EQ(holdings[0].AvgPrice, (39 / 9.5f + 1000) / 100);

    holdings = valuation.BuildHoldings("2002-03-02");
    ASSERT_EQ(holdings.size(), 2u);
    EXPECT_EQ(holdings[0].Code, "ABC");
    EXPECT_FLOAT_EQ(holdings[0].Number, 200);
    // The split adds 100 units for nothing: the same sum is spread over 200 units, which halves
    // the average price, while the cost stays at 9539.
    EXPECT_FLOAT_EQ(holdings[0].AvgPrice, (39 / 9.5f + 1000) / 200);
    EXPECT_FLOAT_EQ(holdings[0].Cost, 9539);
    EXPECT_EQ(holdings[1].Code, "TRO");
    EXPECT_FLOAT_EQ(holdings[1].Number, 25);  // a sale of something not held opens a holding

    // A purchase of no units shows its cost at an average price of 0, and a later one averages from it.
    portfolio.Trans = {trade("2002-01-10", "ABC", Purchase, 0, 10, 20, 20)};
    TGridView view = recalc("2002-01-10");
    ASSERT_EQ(view.Rows.size(), 1u);
    EXPECT_EQ(view.Rows[0][CellNumber], "0");
    EXPECT_EQ(view.Rows[0][CellAvgPrice], "0,00");
    EXPECT_EQ(view.Rows[0][CellCost], "20");
    // The average counts units at their price, (0 x 0 + 100 x 10) / 100 = 10, so the 20 paid for
    // no units does not raise it. The cost does keep them: 20 + 1000 = 1020.
    portfolio.Trans.push_back(trade("2002-01-11", "ABC", Purchase, 100, 10, 1000, 0));
    holdings = TValuation(portfolio, prices, settings).BuildHoldings("2002-01-11");
    ASSERT_EQ(holdings.size(), 1u);
    EXPECT_FLOAT_EQ(holdings[0].AvgPrice, 10);
    EXPECT_FLOAT_EQ(holdings[0].Cost, 1020);
}

TEST_F(Valuation, CashPartsAndADepositThatKeepsTheValuePerPart) {
    prices.closes["ABC"] = {{"2002-01-01", 50}};
    portfolio.Trans = {trade("2002-01-10", "ABC", Purchase, 100, 50, 5000, 0)};
    portfolio.Cash.push_back({"2002-01-10", 0, 100, 0});  // a fee after the purchase of the same day
    TValuation valuation(portfolio, prices, settings);
    EXPECT_FLOAT_EQ(valuation.CashAt("2002-01-09"), 10000);
    // 10000 - 5000 for the purchase - 100 for the fee = 4900. Both fall on the day asked for, and
    // both count.
    EXPECT_FLOAT_EQ(valuation.CashAt("2002-01-10"), 4900);
    EXPECT_FLOAT_EQ(valuation.PartsAt("2000-01-01"), 100);  // the opening deposit counts whatever the date

    // Without the fee the worth is 5000 in cash and 100 x 50 in shares, 10000 in all, so a part is
    // back at 100.
    portfolio.Cash.pop_back();
    // The valuation was made before this deposit and has to see it, since the checks below ask the
    // same object. At 100 a part, 1000 buys 10 parts.
    AddCash(portfolio, valuation, true, "2002-02-01", true, 1000);
    ASSERT_EQ(portfolio.Cash.size(), 2u);
    EXPECT_FLOAT_EQ(portfolio.Cash[1].Parts, 10);
    // (10000 + 1000) / (100 + 10) is still 100: new money must not change what a part is worth.
    EXPECT_FLOAT_EQ(valuation.ValuePerPartAt("2002-02-01"), 100);
    // A withdrawal stores its parts as a positive number, 2200 / 100 = 22, and they are taken off
    // when summed: 110 - 22 = 88.
    AddCash(portfolio, valuation, false, "2002-03-01", true, 2200);
    EXPECT_FLOAT_EQ(portfolio.Cash[2].Parts, 22);
    EXPECT_FLOAT_EQ(valuation.PartsAt("2002-03-01"), 88);
    AddCash(portfolio, valuation, true, "2002-03-01", false, 50);  // a dividend moves no parts
    EXPECT_FLOAT_EQ(portfolio.Cash[3].Parts, 0);

    TPortfolio empty = portfolio;  // every part withdrawn: a deposit moves no parts rather than failing
    empty.Trans.clear();
    // As much goes out as came in, so both the worth and the number of parts are 0 and no value
    // per part can be worked out.
    empty.Cash = {{"2001-01-02", 1, 1000, 10}, {"2001-02-02", 0, 1000, 10}};
    TValuation emptied(empty, prices, settings);
    EXPECT_FLOAT_EQ(emptied.PartsMovedBy("2001-03-01", 500), 0);
}

TEST_F(Valuation, TheYearBaseIsTheLastDayOfTheYearBeforeOrTheDayBeforeTheStart) {
    TValuation valuation(portfolio, prices, settings);
    EXPECT_EQ(valuation.YearBaseDate("2003-05-10"), "2002-12-31");
    // The opening deposit moves along with the start date, so that no cash lies before the start.
    portfolio.StartDate = "2003-02-01";
    portfolio.Cash[0].Date = "2003-02-01";
    EXPECT_EQ(valuation.YearBaseDate("2003-05-10"), "2003-01-31");

    prices.closes["ABC"] = {{"2003-01-01", 10}, {"2003-05-01", 12}};
    prices.closes["IDX"] = {{"2003-01-01", 200}, {"2003-05-01", 220}};
    portfolio.Trans = {trade("2003-02-03", "ABC", Purchase, 100, 10, 1000, 0)};
    const TGridView view = recalc("2003-05-10", "IDX");
    // 9000 in cash and 100 x 12 in shares make 10200 against the 10000 put in. The year's base is
    // the day before the start, so this year gives the same 2,0 %.
    EXPECT_EQ(view.SinceStart, "2,0 %");
    EXPECT_EQ(view.ThisYear, "(2,0 % i år)"_1252);
    EXPECT_TRUE(view.ShowIndex);
    // At the base date 2003-01-31 the latest index close is 200, and 220 / 200 is 10 % up.
    EXPECT_EQ(view.IndexSinceStart, " 10,0 %");
    EXPECT_EQ(view.IndexThisYear, "");
    EXPECT_EQ(view.IndexThisYearLabel, "");
    // NONAME has neither a name nor a series in the fake prices.
    EXPECT_FALSE(recalc("2003-05-10", "NONAME").ShowIndex);
}

TEST_F(Valuation, TheGridAndItsTotals) {
    prices.closes["ABC"] = {{"2002-01-01", 12.5f}};
    prices.closes["USD"] = {{"2002-01-01", 900}};
    // 12.5 x 10 at a rate of 900 / 100 makes the amount of 1125.
    TTransRec usd = trade("2002-01-10", "TRO", Purchase, 12.5f, 10, 1125, 0);
    usd.CurrencyObject = "USD";
    usd.CurrencyDivisor = "0";  // reads as none: the divisor of the settings stands in for it
    usd.UseGoal = true;
    usd.Goal = 15;
    TTransRec stop = trade("2002-01-10", "ABC", Purchase, 100, 10, 1000, 0);
    stop.StopKind = PercentStop;
    stop.Stop = 10;
    // TRO comes first here and second in the grid: the rows do not follow the order of the trades.
    portfolio.Trans = {usd, stop};
    settings.setString("Currency", "USD", "100");
    prices.closes["TRO"] = {{"2002-01-01", 11}};
    // The high of 30 is from before the purchase of 2002-01-10 and must not count. The highest
    // after it is 14, and 14 x 0.9 = 12.60.
    prices.highs["ABC"] = {{"2002-01-05", 30}, {"2002-01-11", 14}, {"2002-01-12", 13}};

    const TGridView view = recalc("2002-02-01");
    ASSERT_EQ(view.Rows.size(), 2u);
    const TGridRow& abc = view.Rows[0];
    const TGridRow& tro = view.Rows[1];
    EXPECT_EQ(abc[CellName], "Abc AB");
    EXPECT_EQ(abc[CellLast], "12,50");
    EXPECT_EQ(abc[CellMarketValue], "1250");
    EXPECT_EQ(abc[CellReturn], "250");
    EXPECT_EQ(abc[CellReturnPercent], "25,00");
    EXPECT_EQ(abc[CellStop], "12,60");  // 10 % below the highest high since the stop was set
    EXPECT_EQ(abc[CellGoal], "");
    EXPECT_EQ(tro[CellNumber], "12,50");
    EXPECT_EQ(tro[CellMarketValue], "1238");  // 11 x 12.5 x 900 / 100
    EXPECT_EQ(tro[CellGoal], "15,00");
    EXPECT_EQ(view.Totals[CellName], "Totalt");
    EXPECT_EQ(view.Totals[CellMarketValue], "2488");
    EXPECT_EQ(view.Totals[CellCost], "2125");
    EXPECT_EQ(view.Totals[CellReturn], "363");
    // The share is taken of the rounded total: 1250 / 2488 is 50.24 %, whereas the exact 2487.5
    // would give 50.25 %.
    EXPECT_EQ(abc[CellShare], "50,24");
    EXPECT_EQ(view.CashText, "7875");
    EXPECT_EQ(view.TotalText, "10363");
    EXPECT_EQ(view.PartsText, "100,0000");
    // This too starts from whole amounts, (7875 + 2488) / 100; the exact worth of 10362.5 would
    // show as 103,6250.
    EXPECT_EQ(view.ValuePerPartText, "103,6300");
    EXPECT_EQ(view.PercentHoldings, "24,0 %");

    // Without a price the row keeps what it knows and adds nothing to the totals.
    prices.closes.erase("ABC");
    // The highs go as well, since the stop would otherwise still follow the 14.
    prices.highs.clear();
    const TGridView unpriced = recalc("2002-02-01");
    EXPECT_EQ(unpriced.Rows[0][CellLast], "");
    EXPECT_EQ(unpriced.Rows[0][CellMarketValue], "");
    EXPECT_EQ(unpriced.Rows[0][CellShare], "");
    EXPECT_EQ(unpriced.Rows[0][CellStop], "9,00");  // without a series, 10 % below the purchase price
    EXPECT_EQ(unpriced.Totals[CellMarketValue], "1238");
}

TEST_F(Valuation, NothingHeldNothingWorth) {
    // A deposit of 0 for 0 parts leaves every percentage with a divisor of 0; each must still come
    // out as a zero text.
    portfolio.Cash = {{"2001-01-02", 1, 0, 0}};
    const TGridView view = recalc("2002-02-01");
    EXPECT_EQ(view.PercentHoldings, "0 %");
    EXPECT_EQ(view.PercentCash, "0 %");
    EXPECT_EQ(view.Totals[CellReturnPercent], "0");
    EXPECT_EQ(view.SinceStart, "0,0 %");
}

TEST_F(Valuation, EachNameIsLookedUpOnce) {
    for (int i = 0; i < 50; ++i)
        portfolio.Trans.push_back(trade("2002-01-10", "C" + std::to_string(i % 10), Purchase, 10, 1, 10, 0));
    TValuation valuation(portfolio, prices, settings);
    // 50 trades over the codes C0 to C9 make ten holdings.
    EXPECT_EQ(valuation.BuildHoldings("2002-02-01").size(), 10u);
    (void)valuation.BuildHoldings("2002-02-01");
    // Both builds use the same valuation, so the second must take its names from what the first
    // one looked up.
    EXPECT_EQ(prices.nameLookups, 10);
}

}  // namespace
}  // namespace morvalen::morport
