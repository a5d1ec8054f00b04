// The export of a portfolio: an index from 100 for each weekday, its flows, and the description.
#include <gmock/gmock.h>

#include <map>

#include "Trades.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "portfolio/program/core/DbPrices.h"
#include "portfolio/program/core/Export.h"
#include "portfolio/program/core/Language.h"
#include "support/market/MarketWorld.h"

namespace morvalen::morport {
namespace {

using trades::trade;

// Returns the stored list whatever dates are asked for, so choosing the close for a day is left to
// ExportDays. A code without an entry gets an empty list, and loads counts the calls.
class FakeSeries : public TSeriesSource {
public:
    std::map<std::string, std::vector<std::pair<std::string, float>>> closes;
    int loads = 0;
    std::vector<std::pair<std::string, float>> RawCloses(std::string_view code, std::string_view,
                                                         std::string_view) override {
        ++loads;
        return closes[std::string(code)];
    }
};

class Export : public testing::Test {
protected:
    test::World world{test::Defaults::None};
    IniFile settings{world.path("MORPORT.INI")};
    FakeSeries series;
    TPortfolio portfolio;
    std::vector<TExportDay> days;

    // Collects each record the export hands over; returning true tells it to go on. Clearing first
    // lets one test run several exports.
    TExportOutcome run(std::string_view first, std::string_view last) {
        days.clear();
        return ExportDays(portfolio, series, settings, first, last, [this](const TExportDay& day) {
            days.push_back(day);
            return true;
        });
    }
};

TEST_F(Export, AnIndexFromAHundredOnEveryWeekday) {
    portfolio.Cash = {{"2003-01-01", 1, 100000, 1000}};  // a Wednesday
    ASSERT_TRUE(run("2003-01-01", "2003-01-14").Written);
    // The fourteen days hold two weekends, which leaves ten weekdays. The value per part is 100000
    // / 1000 = 100 throughout, and the deposit shows as a flow on its own day alone.
    ASSERT_EQ(days.size(), 10u);
    EXPECT_EQ(days[0].Date, "2003-01-01");
    EXPECT_EQ(days[3].Date, "2003-01-06");  // the weekend has no record
    for (const TExportDay& day : days) {
        EXPECT_FLOAT_EQ(day.Index, 100) << day.Date;
        EXPECT_FLOAT_EQ(day.Total, 100000) << day.Date;
        EXPECT_FLOAT_EQ(day.Flow, day.Date == "2003-01-01" ? 100000 : 0) << day.Date;
    }
}

TEST_F(Export, HoldingsPricedOnceEarlyEntriesCountAndEmptiedPortfoliosWriteNothing) {
    portfolio.Cash = {{"2003-01-01", 1, 10000, 100}, {"2003-01-04", 1, 1000, 10}};  // a Saturday deposit
    portfolio.Trans = {trade("2002-12-31", "ABC", Purchase, 100, 50, 5000),         // before the first day
                       trade("2003-01-02", "ABC", Sale, 50, 60, 3000)};
    series.closes["ABC"] = {{"2002-12-30", 50}, {"2003-01-02", 60}};
    ASSERT_TRUE(run("2003-01-01", "2003-01-06").Written);
    ASSERT_EQ(days.size(), 4u);
    // The purchase dated before the first day still counts: 10000 - 5000 in cash plus 100 shares
    // at 50 is 10000. The close used is from two days earlier.
    EXPECT_FLOAT_EQ(days[0].Total, 10000);
    EXPECT_FLOAT_EQ(days[1].Total, 11000);  // 8000 cash and 50 at 60
    EXPECT_FLOAT_EQ(days[1].Index, 110);
    EXPECT_FLOAT_EQ(days[3].Total, 12000);
    EXPECT_FLOAT_EQ(days[3].Flow, 0);  // a weekend's flow shows in no record
    // Saturday's deposit of 1000 bought 10 parts, so Monday's total of 12000 is divided by 110
    // parts instead of 100.
    EXPECT_FLOAT_EQ(days[3].Index, 12000.0f / 110);
    // The closes of a code are fetched once and reused for the remaining days.
    EXPECT_EQ(series.loads, 1);

    portfolio.Trans.clear();
    // The withdrawal takes out all the money and all 100 parts on the second day. From then on
    // there is no value to divide, so one record is written and the export still reports success.
    portfolio.Cash = {{"2003-01-01", 1, 10000, 100}, {"2003-01-02", 0, 10000, 100}};
    ASSERT_TRUE(run("2003-01-01", "2003-01-03").Written);
    EXPECT_EQ(days.size(), 1u);
}

TEST_F(Export, ARecordThatCannotBeWrittenStopsTheExport) {
    portfolio.Cash = {{"2003-01-01", 1, 100000, 1000}};
    int written = 0;
    const TExportOutcome outcome = ExportDays(portfolio, series, settings, "2003-01-01", "2003-01-10",
                                              [&](const TExportDay&) { return ++written < 2; });
    EXPECT_FALSE(outcome.Written);
    EXPECT_EQ(outcome.FailedDate, "2003-01-02");
    EXPECT_EQ(written, 2);
}

TEST_F(Export, CodesAndDescription) {
    // The callback tells whether a code is taken. A free name is used in capitals; a taken one
    // gives way to a numbered code starting at 000000.
    EXPECT_EQ(ChooseExportCode("Minportf", [](const std::string&) { return false; }), "MINPORTF");
    EXPECT_EQ(ChooseExportCode("Minportf", [](const std::string& code) { return code == "MINPORTF"; }),
              "MPEXP000000");

    TDescription description;
    description.PortName = "Min portfölj"_1252;
    description.FirstDate = "2003-01-01";
    description.LastDate = "2003-02-01";
    description.Clock = "09:05";
    description.SinceStart = "2,0 %";
    description.ThisYear = "(2,0 % i år)"_1252;
    description.MarketValue = "1250";
    description.Cash = "8750";
    description.Total = "10000";
    TGridRow row{"Trollsmedjan", "1234567890"};
    description.Rows = {row};
    const std::string text = DescriptionText(description, TLanguage(1));
    const std::vector<std::string_view> lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(
        lines[0],
        " Min portfölj,  2003-02-01  09:05      Startdatum: 2003-01-01   Avkastning: 2,0 %  (2,0 % i år)"_1252);
    // After a leading blank the name fills 24 columns, here 12 letters and 12 blanks, so the next
    // column starts at the same place for shorter and longer names.
    EXPECT_THAT(std::string(lines[2]),
                testing::StartsWith(" Trollsmedjan" + std::string(12, ' ') + "1234567890 "));
    EXPECT_EQ(lines[4], " Marknadsvärde: 1250"_1252);
    EXPECT_EQ(lines[6], " Totalt:        10000");
}

TEST(ExportSeries, ClosesOfTheDatabaseOnceAndWhole) {
    test::MarketWorld world;
    ASSERT_EQ(world.import(test::alfaUpdate), 0);
    tools::TKessaDB db;
    TDbPrices prices(db);
    // The span is far wider than the data, and three closes come back. They are raw: the first is
    // 200, although the split of the following day halves it to 100 in adjusted prices. An unknown
    // code gives an empty list.
    const std::vector<std::pair<std::string, float>> closes =
        prices.RawCloses("ALFA", "1900-01-01", "2030-01-01");
    ASSERT_EQ(closes.size(), 3u);
    EXPECT_EQ(closes[0], (std::pair<std::string, float>{"2024-01-02", 200}));
    EXPECT_EQ(closes[2], (std::pair<std::string, float>{"2024-01-04", 104}));
    EXPECT_TRUE(prices.RawCloses("NONE", "1900-01-01", "2030-01-01").empty());
}

}  // namespace
}  // namespace morvalen::morport
