/*
 * Checks how the text report of a trade simulation becomes a table of trades. splitProfitReport()
 * cuts the trade lines out of the report, and ProfitTestMTM turns them into rows, using the bar
 * number at the start of a line as an index into the time axis. Some tests use handwritten lines,
 * where spacing and broken input can be set exactly; another runs the simulator and sends its
 * report through both steps.
 */
#include <gmock/gmock.h>

#include <array>
#include <numeric>

#include "app/indicators/simulation/TradeSimulator.h"
#include "app/matrices/info/ProfitTestMTM.h"
#include "database/api/FileApi.h"
#include "platform/CodePage.h"
#include "support/World.h"

namespace morvalen {
namespace {

using Column = ProfitTestMTM::Column;
using testing::ElementsAre;

std::vector<Time> dailyAxis(int bars) {
    std::vector<Time> axis;
    for (int bar = 0; bar < bars; ++bar)
        axis.push_back(Time::date(2020, 1, 1).add(TimeUnit::Days, bar));
    return axis;
}

// Puts the row's name, which holds the date, before the cells from Type to Total, eight texts in
// all. The loop relies on these columns having consecutive numbers.
std::vector<std::string> row(const ProfitTestMTM& table, int index) {
    std::vector<std::string> cells{std::string(table.matrix()->getRowName(index))};
    for (int column = Column::Type; column <= Column::Total; ++column)
        cells.push_back(table.getCellText(index, column));
    return cells;
}

/// The report of a trade simulation over prices that rise and fall, with a signal at every turn.
std::string simulatedReport(int bars, const TradeSettings& settings) {
    std::vector<float> close(static_cast<std::size_t>(bars));
    std::vector<std::uint8_t> buy(close.size());
    std::vector<std::uint8_t> sell(close.size());
    for (std::size_t bar = 0; bar < close.size(); ++bar) {
        // Prices repeat after seven bars, climbing from 100 to 118 and dropping back. Bar 8 gives
        // 8 % 7 = 1, so it closes at 103 with a buy; bar 12 gives 5 and sells at 115.
        close[bar] = 100 + static_cast<float>(bar % 7) * 3;
        buy[bar] = bar % 7 == 1;
        sell[bar] = bar % 7 == 5;
    }
    std::vector<float> low = close;
    std::vector<float> high = close;
    std::vector<float> days(close.size());
    std::iota(days.begin(), days.end(), 45000.0F);
    std::vector<float> values(close.size());
    std::array<std::vector<std::uint8_t>, 4> events;
    events.fill(std::vector<std::uint8_t>(close.size(), 1));
    // The second group gets the two signals swapped, so one turn sets a signal in both groups.
    const TradeInputs inputs{
        low,    high, close,    days, {buy, sell, events[0], events[1]}, {sell, buy, events[2], events[3]},
        values, 0,    bars - 1, 0};
    const test::World world(test::Defaults::None);
    QXFile* const file = TextFileOpen(world.path("report").c_str(), TEXTFILE_CREATE);
    TradeSimulator simulator(settings);
    simulator.setInputs(inputs);
    simulator.setReportFile(file);
    simulator.writeSettingsReport();
    TradeResults results;
    static_cast<void>(simulator.getResults(results));
    // The file is closed before it is read back, so that the whole report has been written.
    TextFileClose(file);
    return world.read("report");
}

TEST(ProfitTestTable, ReadsTheFieldsOfEachKindOfLine) {
    const std::vector<std::string> lines = {
        "   0 START\t100\t10000",
        "  12 KÖP\t100\t5\t9500\t50\t0.25\t500"_1252,
        "  13 SÄLJ\t101\t\t9600\t0\t0.25\t600       "_1252,
        "  14 SHORT\t        99     \t\t        7     ",
        "  15 COVER\t        98     \t          1.5            8.25   ",
        "  16 KÖPA\t1\t2\t3"_1252,
        "  17 SÄLJ\t101\t1\t2\t3\t4\t5"_1252,
    };
    const std::vector<Time> axis = dailyAxis(20);
    const ProfitTestMTM table(lines, axis);
    // The seventh line is well formed but follows the unknown word, so it isn't read: seven lines
    // give five rows.
    ASSERT_EQ(table.rowCount(), 5) << "an unknown word ends the table";
    EXPECT_THAT(row(table, 0), ElementsAre(axis[0].formatDate(), "START", "100", "", "10000", "", "", ""));
    EXPECT_THAT(row(table, 1),
                ElementsAre(axis[12].formatDate(), "KÖP"_1252, "100", "5", "9500", "50", "0.25", "500"));
    EXPECT_THAT(row(table, 2),
                ElementsAre(axis[13].formatDate(), "SÄLJ"_1252, "101", "", "9600", "0", "0.25", "600"))
        << "two tabs leave a field empty, and blanks may end the line";
    EXPECT_THAT(row(table, 3), ElementsAre(axis[14].formatDate(), "SHORT", "99", "", "", "", "", "7"))
        << "a line of interest rates has no cash, holding or cost";
    // Blanks alone part 1.5 from 8.25 in this line, and 1.5 is shown with two decimals.
    EXPECT_THAT(row(table, 4), ElementsAre(axis[15].formatDate(), "COVER", "98", "1.50", "", "", "", "8.25"));
}

TEST(ProfitTestTable, StopsAtABarThatTheAxisDoesNotHave) {
    const std::vector<std::string> lines = {"   2 START\t100\t10000", "  99 KÖP\t1\t2\t3"_1252};
    // Five bars are numbered 0 to 4, so bar 2 is found and bar 99 isn't. With an empty axis even
    // the first line fails.
    EXPECT_EQ(ProfitTestMTM(lines, dailyAxis(5)).rowCount(), 1);
    EXPECT_EQ(ProfitTestMTM(lines, {}).rowCount(), 0);
}

TEST(ProfitTestTable, NamesIntradayRowsWithTheirTimeOfDay) {
    const std::vector<Time> axis = {Time::dateTime(2024, 6, 14, 9, 30), Time::dateTime(2024, 6, 14, 9, 35)};
    const std::vector<std::string> lines = {"   1 START\t100\t10000"};
    const ProfitTestMTM table(lines, axis);
    EXPECT_EQ(table.matrix()->getRowName(0), axis[1].format());
}

TEST(ProfitTestTable, ListsEveryTradeOfRealReports) {
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        const std::string report = simulatedReport(1400, {.interest = 0, .mode = mode});
        const ProfitReport split = splitProfitReport(report);
        const std::vector<std::string>& lines = split.trades;
        // 1400 bars hold 200 buys and 200 sells, so more than 600 lines means more than one line
        // to a signal on average. This must hold before front() and row 1 are read.
        ASSERT_GT(lines.size(), 600U);
        EXPECT_THAT(lines.front(), testing::HasSubstr("START"));
        const ProfitTestMTM table(lines, dailyAxis(1400));
        EXPECT_EQ(table.rowCount(), static_cast<int>(lines.size()));
        EXPECT_EQ(table.getCellText(1, Column::Type), "KÖP"_1252);
        EXPECT_NE(table.getCellText(table.rowCount() - 1, Column::Total), "");
        // Compares two truth values, so it also demands that mode 1 does show cash.
        EXPECT_EQ(table.getCellText(1, Column::Cash) == "", mode == 2) << "bonds have no cash";
        EXPECT_EQ(split.text.find("START"), std::string::npos);
        EXPECT_EQ(split.text.find("\r\n\r\n\r\n"), std::string::npos) << "a gap leaves one empty line";
        EXPECT_FALSE(split.text.starts_with("\r\n")) << "the gap before the settings is dropped";
    }
}

// Two empty lines in a row make one separator, and an odd one left over is dropped: four count as
// two separators, three as one. The first three separators leave nothing in the text, while the
// fourth and later ones leave one empty line. Input lines may end in LF or CRLF; the text gets
// CRLF.
TEST(ProfitTestTable, TakesTheTradesFromBetweenTheThirdAndTheFourthSeparator) {
    struct Case {
        const char* name;
        std::string report;
        std::string text;
        std::vector<std::string> trades;
    };
    // In the third case the six empty lines after b are three separators at once, so c and d are
    // trades, and the two empty lines after d end them.
    const std::vector<Case> cases = {
        {"as written",
         "\n\n Courtage\n\n\n\n\n   0 START\t100\n   2 KÖP\t100\n\n\n Resultat\n\n\n Affärer\n\n\n"_1252,
         " Courtage\r\n\r\n Resultat\r\n\r\n Affärer\r\n\r\n"_1252,
         {"   0 START\t100", "   2 KÖP\t100"_1252}},
        {"fewer than three separators",
         "Rubrik\r\n\r\n\r\n   0 START\t100\r\n\r\n\r\nSlut\r\n",
         "Rubrik\r\n   0 START\t100\r\nSlut\r\n",
         {}},
        {"single empty lines are dropped",
         "a\n\nb\n\n\n\n\n\n\nc\n\nd\n\n\ne\n\nf\n\n",
         "a\r\nb\r\n\r\ne\r\nf\r\n",
         {"c", "d"}},
        {"three empty lines are one separator",
         "a\n\n\n\nb\n\n\n\n\n\nc\n\n\n\nd\n",
         "a\r\nb\r\n\r\nd\r\n",
         {"c"}},
        {"empty", "", "", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const ProfitReport split = splitProfitReport(test.report);
        EXPECT_EQ(split.text, test.text);
        EXPECT_EQ(split.trades, test.trades);
    }
}

}  // namespace
}  // namespace morvalen
