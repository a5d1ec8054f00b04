// Realised gains: average cost over all trades, the dated window, the loss column and numbers kept whole.
#include <gmock/gmock.h>

#include "Trades.h"
#include "portfolio/program/core/Gains.h"
#include "portfolio/program/core/Global.h"

namespace morvalen::morport {
namespace {

using trades::trade;

// Only ABC has a name here. For another code this returns an empty string, and the report then
// shows the code itself, which is why the second line of the window test is named XYZ.
std::string nameOf(const std::string& code) {
    return code == "ABC" ? "ABC AB" : "";
}

// The two purchases cost 10100 + 12100 = 22200 for 200 shares, or 111 each. The 100 sold therefore
// cost 11100, and 13000 - 11100 leaves 1900. The cost builds on the last figure of each trade, not
// on number times price, which would give 110 a share.
TEST(RealisedGains, AverageCostOverAllTrades) {
    const std::vector<TTransRec> trades{trade("2002-01-01", "ABC", Purchase, 100, 100, 10100),
                                        trade("2002-02-01", "ABC", Purchase, 100, 120, 12100),
                                        trade("2002-03-01", "ABC", Sale, 100, 130, 13000)};
    const TGainReport report = RealisedGains(trades, "2002-01-01", "2002-12-31", nameOf, std::nullopt);
    ASSERT_EQ(report.Lines.size(), 1u);
    EXPECT_FLOAT_EQ(report.Lines[0].Cost, 11100);
    EXPECT_FLOAT_EQ(report.Lines[0].Result, 1900);
    EXPECT_FLOAT_EQ(report.Gain, 1900);
    EXPECT_EQ(report.Lines[0].Name, "ABC AB");
}

// ABC: 10000 buys 100 shares and the split makes them 200 at 50 each. The January sale leaves 150
// at 7500, so the 100 sold in the window cost 5000 against 4000 received. XYZ: the first sale has
// no shares behind it and gives no line although it lies in the window, so two lines remain.
TEST(RealisedGains, WindowSplitsShortSalesAndLosses) {
    const std::vector<TTransRec> trades{
        trade("2002-01-01", "ABC", Purchase, 100, 100, 10000),
        trade("2002-01-02", "ABC", SplitOrIssue, 100, 0, 0),
        trade("2002-01-03", "ABC", Sale, 50, 60, 3000),  // before the window: no line, but less held
        trade("2002-02-01", "ABC", Sale, 100, 40, 4000),
        trade("2002-02-02", "XYZ", Sale, 10, 10, 100),
        trade("2002-02-03", "XYZ", Purchase, 30, 10, 300),
        trade("2002-02-04", "XYZ", Sale, 20, 20, 400)};
    const TGainReport report = RealisedGains(trades, "2002-02-01", "2002-12-31", nameOf, std::nullopt);
    ASSERT_EQ(report.Lines.size(), 2u);
    EXPECT_FLOAT_EQ(report.Lines[0].Cost, 5000);  // a 2-for-1 split halves the cost of each share
    EXPECT_FLOAT_EQ(report.Loss, -1000);
    // The short holding of -10 at cost 100 takes the purchase: 20 shares at a cost of 400, and 20 sold for
    // 400.
    EXPECT_EQ(report.Lines[1].Name, "XYZ");
    EXPECT_FLOAT_EQ(report.Lines[1].Cost, 400);
    EXPECT_FLOAT_EQ(report.Gain, 0);

    // The last argument keeps one holding and is matched against the shown name without regard to
    // case. The wider window now takes in the January sale, so ABC alone gives two lines.
    const TGainReport one = RealisedGains(trades, "2002-01-01", "2002-12-31", nameOf, std::string("abc ab"));
    EXPECT_EQ(one.Lines.size(), 2u);

    const std::string loss = GainLineText(report.Lines[0], ',');
    EXPECT_EQ(loss,
              "2002-02-01  ABC AB                     100     4000,00     5000,00             -1000,00   ");
    // Gain and loss have separate columns, so a loss leaves an empty cell before it. The closing
    // line has six tabs, which puts the total loss in the seventh column and shows a gain of zero
    // as nothing.
    const std::vector<std::string> file = GainTextFile(report, {"Datum", "Objekt"}, ',');
    EXPECT_EQ(file[0], "Datum\tObjekt");
    EXPECT_EQ(file[1], "2002-02-01\tABC AB\t100\t4000,00\t5000,00\t\t-1000,00");
    EXPECT_EQ(file.back(), "\t\t\t\t\t\t-1000,00");
}

TEST(RealisedGains, EveryHeadingStandsOverItsColumn) {
    const std::string heading =
        GainHeadingText({"Datum", "Objekt", "Antal", "Fors.intakt", "Ansk.varde", "Vinst", "Forlust"});
    const std::string gain = GainLineText({"2002-02-01", "ABC AB", 100, 5000, 4000, 1000}, ',');
    const std::string loss = GainLineText({"2002-02-01", "ABC AB", 100, 4000, 5000, -1000}, ',');
    const struct {
        const char* title;
        const std::string& line;
        const char* value;
    } columns[] = {
        {"Objekt", gain, "ABC AB"},       {"Antal", gain, "100"},      {"Fors.intakt", gain, "5000,00"},
        {"Ansk.varde", gain, "4000,00 "}, {"Vinst", gain, "1000,00 "}, {"Forlust", loss, "-1000,00"},
    };
    for (const auto& [title, line, value] : columns)
        EXPECT_EQ(heading.find(title), line.find(value)) << title;
}

// A float near 12 million holds whole numbers only, so 12345678.5 is stored as 12345678 and
// printed with .00. The name is cut to 25 characters, while the figures push the line wider
// instead of losing digits.
TEST(RealisedGains, LongNumbersStandWhole) {
    TGainLine line{"2002-02-01", "A VERY LONG NAME OF A COMPANY THAT GOES ON", 1234567, 12345678.5f, 100,
                   12345578.5f};
    const std::string text = GainLineText(line, '.');
    EXPECT_THAT(text, testing::HasSubstr(" A VERY LONG NAME OF A COM "));
    EXPECT_THAT(text, testing::HasSubstr(" 1234567  12345678.00  100.00 "));
    // Width 4 gives five characters: the number padded to its width and one blank after it.
    EXPECT_EQ(PadNumber("12", 4), "12   ");
}

}  // namespace
}  // namespace morvalen::morport
