/*
 * Runs the trade simulator over small hand-made markets and checks its values, totals, status and
 * printed report against worked figures. A market is built from closes and a string of signals; it
 * lends its own vectors to the simulator and receives the values and results, so it has to outlive
 * the run. Two tests use random markets instead, to show that a report changes no value and that
 * runs in several threads agree with one alone. The program's allocation functions are replaced
 * here, so that a run can be shown to allocate nothing.
 */
#include "app/indicators/simulation/TradeSimulator.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <new>
#include <numeric>
#include <random>
#include <thread>

#include "app/indicators/simulation/TradeReport.h"
#include "database/api/FileApi.h"
#include "platform/Strings.h"
#include "support/World.h"

namespace {
// Counts this thread's allocations, except under the sanitizers, which keep their own allocator.
thread_local std::size_t allocations = 0;
}  // namespace

#ifndef MORVALEN_SANITIZED
// Takes over allocation for the whole program, with a count per thread. malloc(0) may return null,
// which new must not, so an empty request asks for one byte.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}
// What new took from malloc has to go back through free, here and in the sized form below.
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#endif

namespace morvalen {
namespace {

using testing::Contains;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Not;
using testing::Pointwise;
using Floats = std::vector<float>;
using Flags = std::vector<std::uint8_t>;

constexpr float missing = undefinedFloat;
// Interest and shorting are on by default and would mix into the figures, so both are set to 0.
constexpr TradeSettings longOnly{.interest = 0, .shortAmount = 0};

/// One period a day, with the low 2 below the close and the high 4 above it. A signal is 'b' (buy and cover),
/// 's' (sell and short) or 'x' (both).
struct Market {
    // The signals need a character for each close, since both are read with the same index. A
    // missing close leaves low and high missing as well.
    Market(const Floats& closes, std::string_view signals) : low(closes), high(closes), close(closes) {
        for (std::size_t period = 0; period < close.size(); ++period) {
            if (isDefined(close[period])) {
                low[period] -= 2;
                high[period] += 4;
            }
            buy.push_back(signals[period] == 'b' || signals[period] == 'x');
            sell.push_back(signals[period] == 's' || signals[period] == 'x');
        }
        std::iota(days.begin(), days.end(), 45000.0F);
        // The marks start as all ones, so a run that did not clear them would trade where no
        // signal stands.
        events.fill(Flags(close.size(), 1));
    }

    // Refers to this market's own vectors: a run writes the values and marks there and may set an
    // entry signal. The short side takes the same two signals the other way round.
    TradeInputs inputs() {
        return {low,
                high,
                close,
                days,
                {buy, sell, events[0], events[1]},
                {sell, buy, events[2], events[3]},
                values,
                0,
                static_cast<int>(close.size()) - 1,
                start};
    }

    TradeStatus run(const TradeSettings& settings, QXFile* report = nullptr) {
        TradeSimulator simulator(settings);
        simulator.setInputs(inputs());
        simulator.setReportFile(report);
        simulator.writeSettingsReport();
        return simulator.getResults(results);
    }

    std::string report(const TradeSettings& settings) {
        const test::World world(test::Defaults::None);
        QXFile* const file = TextFileOpen(world.path("report").c_str(), TEXTFILE_CREATE);
        run(settings, file);
        TextFileClose(file);
        return world.read("report");
    }

    Floats low, high, close;
    Floats days = Floats(close.size());
    Floats values = Floats(close.size());
    Flags buy, sell;
    std::array<Flags, 4> events;
    int start = 0;
    TradeResults results;
};

/// Without the blanks and dots that pad its columns.
std::vector<std::string> briefLines(std::string_view report) {
    std::vector<std::string> lines;
    for (const std::string_view line : splitLines(report)) {
        std::string brief(trimmed(line));
        // 47 dots become 23 blanks and one last dot, which the third pair removes before the
        // fourth closes up the blanks. The point in a number such as 12.5 stays, as neither a dot
        // nor a blank stands before it.
        for (const auto& [padding, less] : {std::pair{"\t", " "}, {"..", " "}, {" .", " "}, {"  ", " "}})
            while (brief.find(padding) != std::string::npos)
                brief = replaceAll(brief, padding, less);
        lines.push_back(brief);
    }
    return lines;
}

TEST(TradeSimulator, FollowsTheAccountThroughItsDeals) {
    // clang-format off
    const struct { const char* what; TradeSettings settings; Floats closes; const char* signals; Floats values; }
    // In "low and mean", a close of 52 gives a low of 50 and a mean of 53, so 100 buys 2 units
    // worth 106. In "half short with courtage", 50.9 counts as 50: 0.49 units and 99 in cash give
    // 99 + 0.49 * (98 - 101) = 97.53. In "rates", the fall from 5 to 3 gives 2, and the short from
    // 3 to 4 another 1.
    cases[] = {
        {"one deal", longOnly, {100, 100, 110, 120, 120}, ".b.s.", {100, 100, 110, 120, 120}},
        {"courtage", {.courtageBuy = 1, .courtageSell = 1, .interest = 0, .shortAmount = 0},
         {100, 100, 110, 120, 120}, ".b.s.", {100, 99.01, 108.91, 117.62, 117.62}},
        {"spread", {.interest = 0, .spread = 5, .shortAmount = 0}, {100, 120}, "bs", {100, 115}},
        {"next close", {.interest = 0, .buyPrice = 1, .sellPrice = 1, .shortAmount = 0},
         {10, 50, 100, 150}, "b...", {100, 200, 300, 300}},
        {"low and mean", {.interest = 0, .buyPrice = 5, .sellPrice = 6, .shortAmount = 0},
         {52, 99}, "bs", {106, 200}},
        {"next low and mean", {.interest = 0, .buyPrice = 2, .sellPrice = 3, .shortAmount = 0},
         {1, 52, 99}, "bs.", {106, 200, 200}},
        {"unknown prices are closes", {.interest = 0, .buyPrice = 7, .sellPrice = 9, .shortAmount = 0},
         {50, 100}, "bs", {100, 200}},
        {"an unknown price below the closes leaves the last period", {.interest = 0, .buyPrice = 0,
         .sellPrice = 7, .shortAmount = 0}, {50, 100, 150}, "b.s", {100, 200, 200}},
        {"a sale in the period of the purchase is not seen", longOnly,
         {100, 110, 120, 130, 140}, "xsbs.", {100, 110, 120, 130, 130}},
        {"short, then long", {.interest = 0}, {100, 90, 80, 88}, "s.b.", {100, 110, 120, 132}},
        {"half short with courtage", {.courtageBuy = 1, .courtageSell = 2, .interest = 0, .shortAmount = 50.9},
         {100, 80, 80}, "s.b", {97.53, 107.43, 106.46}},
        {"stop below the highest", {.interest = 0, .shortAmount = 0, .useStopLoss = true},
         {100, 200, 180, 179, 50}, "b....", {100, 200, 180, 179, 179}},
        {"stop below the entry", {.interest = 0, .shortAmount = 0, .useStopLoss = true},
         {100, 92, 91, 50}, "b...", {100, 92, 91, 91}},
        {"missing prices", {.interest = 0, .shortAmount = 0, .useStopLoss = true},
         {100, 110, missing, missing, 500}, "b..s.", {100, 110, 110, 110, 110}},
        {"no price yet", longOnly, {missing, 100, 200}, "b..", {100, 100, 100}},
        {"rates", {.mode = 2}, {5, 4, 3, 3.5, 4}, "b.s.b", {0, 0, 2, 2, 3}},
    };
    // clang-format on
    for (const auto& [what, settings, closes, signals, values] : cases) {
        Market market(closes, signals);
        EXPECT_EQ(market.run(settings), TradeStatus::Ok) << what;
        EXPECT_THAT(market.values, Pointwise(FloatNear(0.01F), values)) << what;
    }
}

TEST(TradeSimulator, IdleCashEarnsInterestAndUndefinedSettingsTakeTheirDefaults) {
    // 1462 daily periods span 1461 days, which is four years of 365.25, so the default 8 percent
    // compounds to 1.08 to the power of 4.
    Market market(Floats(1462, 100), std::string(1462, '.'));
    ASSERT_EQ(market.run({.interest = undefinedFloat, .mode = undefinedLong}), TradeStatus::Ok);
    EXPECT_NEAR(market.values.back(), 100 * std::pow(1.08, 4), 0.001);
    EXPECT_NEAR(market.results.yearlyGrowth, 8, 0.0001);

    // The cash earns 10 percent in the first and third year, but nothing in the second, which is
    // spent in the position.
    Market invested({100, 100, 100, 100}, ".bs.");
    invested.days = {0, 365.25, 730.5, 1095.75};
    invested.run({.interest = 10, .shortAmount = 0});
    EXPECT_THAT(invested.values, Pointwise(FloatNear(0.001F), Floats{100, 110, 110, 121}));
}

TEST(TradeSimulator, CashBesideALongPositionEarnsInterestAtTheEnd) {
    // Short at 100, long at 50 with all the cash, and then a cover that brings in 50.
    Market market({100, 100, 50, 50, 50, 50}, ".b....");
    // Deals are made at the next close: one unit is sold short at 100, the long takes 2 units at
    // 50 in period 1, and the cover in period 2 leaves 50 in cash for the year that follows.
    market.days = {0, 0, 0, 0, 365.25, 365.25};
    Flags shorts{1, 0, 0, 0, 0, 0};
    const Flags covers{0, 0, 1, 0, 0, 0};
    TradeInputs inputs = market.inputs();
    inputs.shortSide.entries = shorts;
    inputs.shortSide.exits = covers;

    TradeSimulator simulator({.interest = 10, .buyPrice = 1, .sellPrice = 1});
    simulator.setInputs(inputs);
    ASSERT_EQ(simulator.getResults(market.results), TradeStatus::Ok);
    // The last value is 50 + 2 * 50 = 150. The growth also counts a year's interest on the idle
    // 50, which makes 155.
    EXPECT_EQ(market.values.back(), 150);
    EXPECT_NEAR(market.results.yearlyGrowth, 55, 0.001);
}

TEST(TradeSimulator, EntersASignalFromBeforeTheStartOnlyWhileItIsYoung) {
    // The signal is two periods old at the start. With a limit of 2 the account buys at 50 and
    // doubles; with 1 it stays out. The late entry is written into the market's own buy signals.
    for (const auto& [maxAge, value] : {std::pair{2, 200}, {1, 100}}) {
        Market market({10, 10, 50, 100}, "b...");
        market.start = 2;
        market.run({.interest = 0, .shortAmount = 0, .maxSignalAge = maxAge});
        EXPECT_EQ(market.values.back(), value);
        EXPECT_EQ(market.buy[2], maxAge == 2);
    }
}

TEST(TradeSimulator, SumsTheRunUp) {
    // The long ends at 110, the short from 110 to 120 takes the cash back to 100, and the open
    // long from 120 to 132 makes 110 after two years. Two deals are closed, one at a profit, and
    // the long positions last 100 + 100 of the 730.5 days.
    Market market({100, 110, 120, 120, 132}, "bs.b.");
    market.days = {0, 100, 200, 630.5, 730.5};
    ASSERT_EQ(market.run({.interest = 0}), TradeStatus::Ok);
    EXPECT_NEAR(market.results.yearlyGrowth, 100 * std::sqrt(1.1) - 100, 0.001);
    EXPECT_EQ(market.results.deals, 2);
    EXPECT_EQ(market.results.profitableDeals, 1);
    EXPECT_NEAR(market.results.timeInMarket, 200 / 7.305, 0.001);

    // With all periods on one day there is no time to spread a growth over, and both figures are
    // 0.
    market.days.assign(5, 7);
    ASSERT_EQ(market.run({}), TradeStatus::Ok);
    EXPECT_EQ(market.results.yearlyGrowth, 0);
    EXPECT_EQ(market.results.timeInMarket, 0);

    // Starting on the last period with next-period prices leaves nothing to simulate, so the value
    // stays 100.
    market.start = 4;
    ASSERT_EQ(market.run({.buyPrice = 1}), TradeStatus::Ok);
    EXPECT_EQ(market.values.back(), 100);

    // One unit sold short at 100 loses 150, so the account ends at 100 - 150 = -50.
    Market ruinous({100, 250}, "s.");
    EXPECT_EQ(ruinous.run({.interest = 0}), TradeStatus::Ruined);
    EXPECT_EQ(ruinous.results.yearlyGrowth, -50);
}

TEST(TradeSimulator, AReportChangesNoValue) {
    std::mt19937 random(7);
    Floats closes;
    std::string signals;
    // About one period in eight gets a signal, and one in 30 has no price.
    for (int period = 0; period < 600; ++period) {
        closes.push_back(random() % 30 == 0 ? missing : 100 + static_cast<float>(random() % 160) / 10);
        signals += "bbssx..................................."[random() % 40];
    }
    // The six prices cover dealing in the next and in the same period, with stops for the even
    // ones.
    for (int price = 1; price <= 6; ++price) {
        const TradeSettings settings{.courtageBuy = 0.3F, .buyPrice = price, .useStopLoss = price % 2 == 0};
        Market plain(closes, signals);
        Market reported(closes, signals);
        plain.run(settings);
        reported.report(settings);
        EXPECT_GT(plain.results.deals, 20);
        EXPECT_EQ(plain.values, reported.values) << price;
    }
}

TEST(TradeSimulator, ARunAllocatesNothingAndSimulatorsShareNothing) {
    std::mt19937 random(11);
    Floats closes;
    std::string signals;
    float price = 100;
    for (int period = 0; period < 5000; ++period) {
        price *= 0.995F + static_cast<float>(random() % 100) / 10'000;
        closes.push_back(random() % 50 == 0 ? missing : price);
        signals += "bsx....................."[random() % 24];
    }
    const TradeSettings settings{.courtageBuy = 0.2F, .courtageSell = 0.2F, .useStopLoss = true};
    // Each thread runs its own simulator over its own copy, and all must end where one run alone ends.
    Market alone(closes, signals);
    ASSERT_EQ(alone.run(settings), TradeStatus::Ok) << alone.results.yearlyGrowth;
    std::vector<Market> markets(4, Market(closes, signals));
    std::vector<std::size_t> allocated(markets.size());
    std::vector<std::thread> threads;
    for (std::size_t which = 0; which < markets.size(); ++which) {
        // The index is captured by value, as the loop goes on while the thread runs. The vectors
        // are captured by reference and keep their size until the threads are joined.
        threads.emplace_back([&, which] {
            TradeSimulator simulator(settings);
            simulator.setInputs(markets[which].inputs());
            // The count is this thread's own and is taken after the setup, so it covers the 20
            // runs alone. Repeating them on one simulator also shows that a run leaves nothing
            // behind that changes the next.
            const std::size_t before = allocations;
            for (int round = 0; round < 20; ++round)
                simulator.getResults(markets[which].results);
            allocated[which] = allocations - before;
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t which = 0; which < markets.size(); ++which) {
#ifndef MORVALEN_SANITIZED
        EXPECT_EQ(allocated[which], 0U) << which;
#endif
        EXPECT_EQ(markets[which].values, alone.values) << which;
        EXPECT_EQ(markets[which].results.deals, alone.results.deals) << which;
    }
    EXPECT_GT(alone.results.deals, 100);
}

TEST(TradeSimulator, RefusesBadInputs) {
    Market market({1, 2, 3}, "...");
    // A first index past the start gives BadRange. An index outside the vectors, an empty vector
    // or an output that is also an input gives NotReady.
    const std::pair<std::function<void(TradeInputs&)>, TradeStatus> cases[] = {
        {[](TradeInputs& in) { in.firstIndex = 2; }, TradeStatus::BadRange},
        {[](TradeInputs& in) { in.firstIndex = 1; }, TradeStatus::BadRange},
        {[](TradeInputs& in) { in.firstIndex = -1; }, TradeStatus::NotReady},
        {[](TradeInputs& in) { in.startIndex = 3; }, TradeStatus::NotReady},
        {[](TradeInputs& in) { in.lastIndex = 3; }, TradeStatus::NotReady},
        {[](TradeInputs& in) { in.days = {}; }, TradeStatus::NotReady},
        {[](TradeInputs& in) { in.shortSide.exitEvents = {}; }, TradeStatus::NotReady},
        {[&](TradeInputs& in) { in.output = market.close; }, TradeStatus::NotReady},
    };
    for (const auto& [spoil, status] : cases) {
        TradeInputs inputs = market.inputs();
        spoil(inputs);
        TradeSimulator simulator;
        EXPECT_FALSE(simulator.setInputs(inputs));
        EXPECT_EQ(simulator.run(), status);
    }
}

TEST(TradeReport, KeepsItsColumns) {
    using simulation::formatReportNumber;
    // A number fills 16 characters with its point in a fixed column, so 12.5 and 100 line up. A
    // tiny negative number prints as 0 without a sign, and one too large for the columns turns to
    // an exponent of the same width.
    EXPECT_EQ(formatReportNumber(12.5), "         12.5   ");
    EXPECT_EQ(formatReportNumber(100), "        100     ");
    EXPECT_EQ(formatReportNumber(-1e-9), "          0     ");
    EXPECT_EQ(formatReportNumber(1.5e11), " 1.500000000e+11");

    // One day at 8 percent makes 100.0211 of the cash, which buys 1.0002 units at 100 and brings
    // 110.0232 at 110.
    const std::string report = Market({100, 100, 110}, ".bs").report({.shortAmount = 0, .maxSignalAge = 0});
    EXPECT_THAT(report, HasSubstr("\r\n Räntesats (%)"_1252 + std::string(47, '.') + "          8     \r\n"));
    EXPECT_THAT(report, HasSubstr("\r\n\r\n\r\n\r\n\r\n    0 START\t        100     \t        100     \r\n"));
    EXPECT_THAT(report,
                HasSubstr("    1 KÖP\t        100     \t\t          0     \t          1.0002\t"_1252));
    EXPECT_THAT(report, HasSubstr("    2 SÄLJ\t        110     \t         10             110.0232\t"_1252));
}

TEST(TradeReport, TellsEveryDealAndSumsThemUp) {
    // The periods are a year apart. One unit goes from 100 to 125, one sold short at 125 is
    // covered at 100, and the 150 buys 1.5 units that end at 110, which makes 165. Over three
    // years that is a growth of 18.17 percent.
    Market market({100, 125, 100, 110}, "bsb.");
    market.days = {0, 365.25, 730.5, 1095.75};
    const std::vector<std::string> lines = briefLines(market.report({.interest = 0}));
    const std::string expected = R"(0 START 100 100
0 KÖP 100 0 1 0 0
1 SÄLJ 125 25 125 0 0 25
1 SHORT 125 125 1 0 25
2 COVER 100 25 150 0 0 50
2 KÖP 100 0 1.5 0 50


Startpris 100
Slutpris 110
Slutresultat 65
Årlig tillväxt (%) 18.1666
Årlig tillväxt i lång position (%) 3.228
Bästa resultat 65
Sämsta resultat 0
Ränteinkomst 0
Summa transaktionskostnader 0


Antal långa affärer 1
Av vilka med vinst 1
Tid på marknaden (%) 66.6667
Bästa avslutade affär i lång position (%) 25
Tid för bästa affär 365.25
Vilket motsvarar årlig tillväxt (%) 25
Sämsta avslutade affär i lång position (%) 25
Tid för sämsta affär 365.25
Vilket motsvarar årlig tillväxt (%) 25
Resultat för aktuell ej avslutad affär (%) 10
Tid för ej avslutad affär 365.25
Vilket motsvarar årlig tillväxt (%) 10


Antal korta affärer 1
Av vilka med vinst 1
Tid på marknaden (%) 33.3333
Bästa affär i kort position (%) 20
Tid för bästa affär 365.25
Vilket motsvarar årlig tillväxt (%) 20
Sämsta affär i kort position (%) 20
Tid för sämsta affär 365.25
Vilket motsvarar årlig tillväxt (%) 20


)"_1252;
    // The settings stand ahead of the START line, so a line added to or taken from them changes
    // this number.
    constexpr int linesBeforeStart = 18;
    ASSERT_GT(std::ssize(lines), linesBeforeStart);
    EXPECT_THAT(std::vector(lines.begin() + linesBeforeStart, lines.end()),
                testing::ElementsAreArray(splitLines(expected)));
}

TEST(TradeReport, LeavesOutWhatHasNoMeaning) {
    // In rates mode a result is a plain difference, here 5 - 3 = 2, so the report gives no growth
    // and no short deals.
    const std::string rates = Market({5, 3}, "bs").report({.mode = 2});
    EXPECT_THAT(rates, Not(HasSubstr("tillväxt"_1252)));
    EXPECT_THAT(rates, Not(HasSubstr("korta")));
    EXPECT_THAT(briefLines(rates), Contains("1 SÄLJ 3 2 2"_1252));

    Market instant({100, 110}, "bs");
    // No time passes between the two periods, so no yearly growth can be worked out and a dash is
    // printed.
    instant.days = {7, 7};
    EXPECT_THAT(
        briefLines(instant.report(longOnly)),
        testing::IsSupersetOf<std::string>({"Årlig tillväxt (%) -"_1252, "Tid på marknaden (%) 0"_1252,
                                            "Vilket motsvarar årlig tillväxt (%) -"_1252}));
}

}  // namespace
}  // namespace morvalen
