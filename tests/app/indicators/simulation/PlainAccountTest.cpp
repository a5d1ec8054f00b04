// The fast simulation against its rules written out plainly: one period after another, every step in full,
// in double precision.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <tuple>

#include "app/indicators/simulation/TradeSimulator.h"

namespace morvalen {
namespace {

using Floats = std::vector<float>;
using Flags = std::vector<std::uint8_t>;

struct Prices {
    Floats low, high, close, days;
};

/// Pairs entries with exits into the events that count, with the stops of a long position if asked.
void pairEvents(const Flags& entries, const Flags& exits, const Prices& prices, const TradeSettings* stops,
                int from, int to, Flags& entryEvents, Flags& exitEvents) {
    bool open = false;
    double highest = 0, entryClose = 0;
    for (int i = from; i <= to; ++i) {
        // Marks outside the range are left alone, so prepare() can mark the periods up to the
        // start in one call and have the start itself marked anew in the next.
        entryEvents[i] = exitEvents[i] = 0;
        const double close = prices.close[i];
        if (stops) {
            if (open) {
                // This close counts towards the highest before the stop is tested. With a stop
                // level of 10 and a highest of 200 the limit is 180: a close of 180 holds and 179
                // exits.
                highest = std::max(highest, close);
                if (exits[i] || (1 - stops->stopLevel / 100.0) * highest > close ||
                    (1 - stops->lossLevel / 100.0) * entryClose > close) {
                    exitEvents[i] = 1;
                    open = false;
                }
            }
            // With stops the exit is looked at first, so a period can close one position and open
            // the next, but a position cannot end in the period it began.
            if (!open && entries[i]) {
                entryEvents[i] = 1;
                open = true;
                highest = entryClose = close;
            }
        } else {
            // Without stops the entry comes first, so a period with both signals can enter and
            // exit at once, but an exit is not followed by a new entry until the next period.
            if (!open && entries[i]) {
                entryEvents[i] = 1;
                open = true;
            }
            if (open && exits[i]) {
                exitEvents[i] = 1;
                open = false;
            }
        }
    }
}

/// How many periods before `to` the position that is still open there was entered; -1 for none.
int openAge(const Flags& entryEvents, const Flags& exitEvents, int from, int to) {
    int entered = -1;
    for (int i = from; i <= to; ++i) {
        // A period with both marks ends as closed here, since the exit is looked at after the
        // entry.
        if (entered < 0 && entryEvents[i])
            entered = i;
        if (entered >= 0 && exitEvents[i])
            entered = -1;
    }
    return entered < 0 ? -1 : to - entered;
}

// Keeps the account as cash, long units and short units, and walks it through the periods in
// run(). One object serves one run, because cash, deals and positions are not reset. It refers to
// the prices, which have to outlive it.
class PlainAccount {
public:
    PlainAccount(const TradeSettings& settings, const Prices& prices, int start)
        : s_(settings), p_(prices), start_(start), last_(static_cast<int>(prices.close.size()) - 1) {}

    /// The value of every period from the start on. The buy signals also cover, the sell signals also sell
    /// short, as the profit test gives them.
    std::vector<double> run(Flags buy, Flags sell) {
        const int n = last_ + 1;
        Flags buys(n), sells(n), shorts(n), covers(n);
        // The order matters: this call may set buy at the start, and the next one then reads that
        // signal as a cover. Stops guard the long side alone.
        prepare(buy, sell, s_.useStopLoss ? &s_ : nullptr, buys, sells);
        prepare(sell, buy, nullptr, shorts, covers);

        // Alternatives up to 3 deal at prices of the next period, which the last period lacks. If
        // either price is one of them, the loop stops a period early and the last value repeats
        // the one before.
        const bool samePeriod = s_.buyPrice > 3 && s_.sellPrice > 3;
        end_ = samePeriod ? last_ + 1 : last_;
        std::vector<double> values(n);
        for (period_ = start_; period_ < end_; ++period_) {
            // Covering comes first because its result goes into the cash that a purchase in the
            // same period spends. Shorting comes last, so that it is sized by the cash a sale has
            // just brought in.
            if (shortOpen_ && covers[period_] && s_.shortAmount > 0)
                exitShort();
            // There is at most one long deal a period: while a position is open, an entry mark is
            // passed over even if it comes with an exit.
            if (longOpen_ ? sells[period_] : buys[period_])
                longOpen_ ? exitLong() : enterLong();
            if (!shortOpen_ && shorts[period_] && s_.shortAmount > 0)
                enterShort();
            if (!longOpen_)
                creditInterest();
            values[period_] = value();
        }
        if (!samePeriod)
            values[last_] = values[last_ - 1];
        return values;
    }

    int deals = 0;

private:
    void prepare(Flags& entries, const Flags& exits, const TradeSettings* stops, Flags& entryEvents,
                 Flags& exitEvents) const {
        pairEvents(entries, exits, p_, stops, 0, start_, entryEvents, exitEvents);
        // An age of 0 is an entry at the start itself, which is a signal already. A position
        // entered at 0 and still open at start 2 has age 2: a maxSignalAge of 2 enters it at the
        // start, 1 leaves it out.
        const int age = openAge(entryEvents, exitEvents, 0, start_);
        if (age > 0 && age <= s_.maxSignalAge)
            entries[start_] = 1;
        pairEvents(entries, exits, p_, stops, start_, last_, entryEvents, exitEvents);
    }

    // 1 to 3 take the next period and 4 to 6 the current one, each in the order close, low, mean
    // of high and low; other numbers fall back on the close. The next period has to exist, which
    // run() sees to through end_.
    [[nodiscard]] double price(int alternative) const {
        const int next = alternative <= 3 ? period_ + 1 : period_;
        switch (alternative) {
        case 2:
        case 5: return p_.low[next];
        case 3:
        case 6: return (p_.high[next] + p_.low[next]) * 0.5;
        default: return p_.close[next];
        }
    }
    [[nodiscard]] double buyPrice() const { return price(s_.buyPrice); }
    [[nodiscard]] double sellPrice() const { return price(s_.sellPrice); }
    [[nodiscard]] bool inRates() const { return s_.mode == 2; }
    [[nodiscard]] double cb() const { return s_.courtageBuy / 100.0; }
    [[nodiscard]] double cs() const { return s_.courtageSell / 100.0; }

    [[nodiscard]] double value() const {
        if (inRates())
            return resultSum_;
        // A long position counts at the sell price before courtage. A short one adds its result so
        // far, because enterShort() puts no proceeds into the cash.
        return cash_ + units_ * sellPrice() +
               shortUnits_ * ((1 - cs()) * shortEntry_ - (1 + cb()) * buyPrice() - s_.spread);
    }

    // Brings the cash up to this period by the factor (1 + interest) to the power of the years
    // passed: 8 percent over 365.25 days gives 1.08.
    void creditInterest() {
        if (period_ <= 0)
            return;
        if (inRates()) {
            // In rates mode the cash is a fixed stake, since the value comes from resultSum_
            // alone.
            cash_ = 100;
            return;
        }
        if (std::abs(cash_) < 0.001)
            return;
        const double years = (p_.days[period_] - p_.days[interestBase_]) / 365.25;
        interestBase_ = period_;
        cash_ *= std::exp(std::log(1 + s_.interest / 100.0) * years);
    }

    void enterLong() {
        creditInterest();
        const double price = buyPrice();
        if (cash_ < 0.001 || price < 0.00001)
            return;
        longEntry_ = price;
        longOpen_ = true;
        // All the cash goes into the units and their courtage: at 1 percent, 100 buys 100 / 101 =
        // 0.9901 units at a price of 100.
        units_ = cash_ / ((1 + cb()) * price);
        cash_ = 0;
    }

    void exitLong() {
        ++deals;
        // Moves the interest base to the sale, so the time spent in the position earns no
        // interest.
        interestBase_ = period_;
        const double price = sellPrice();
        const double proceeds = (price - s_.spread) * units_;
        cash_ += proceeds - cs() * proceeds;
        units_ = 0;
        // In rates mode a long position gains when the rate falls: entered at 5 and left at 3 it
        // gives 2 before the spread.
        resultSum_ += inRates() ? longEntry_ - price - s_.spread
                                : price * (1 - cs()) - (1 + cb()) * longEntry_ - s_.spread;
        longOpen_ = false;
    }

    void enterShort() {
        creditInterest();
        const double price = sellPrice();
        if (std::abs(price) < 0.001)
            return;
        shortOpen_ = true;
        shortEntry_ = price;
        // The share is cut to whole percents, so 50.5 counts as 50. The units are worked out
        // before the courtage leaves the cash, because both are reckoned on the full amount.
        const double share = std::trunc(s_.shortAmount) / 100;
        shortUnits_ = (1 - cs()) * cash_ * share / price;
        cash_ -= share * cash_ * cs();
    }

    void exitShort() {
        creditInterest();
        ++deals;
        const double price = buyPrice();
        const double result = inRates() ? price - shortEntry_ - s_.spread
                                        : (1 - cb()) * shortEntry_ - (1 + cs()) * price - s_.spread;
        cash_ += shortUnits_ * result;
        shortUnits_ = 0;
        resultSum_ += result;
        shortOpen_ = false;
    }

    const TradeSettings s_;
    const Prices& p_;
    const int start_;
    const int last_;
    int end_ = 0;
    int period_ = 0;
    // Relies on start_ being declared above it, since members are initialised in that order.
    int interestBase_ = start_;
    double cash_ = 100;
    bool longOpen_ = false;
    double units_ = 0;
    double longEntry_ = 0;
    bool shortOpen_ = false;
    double shortUnits_ = 0;
    double shortEntry_ = 0;
    double resultSum_ = 0;
};

/// A simulator set up over a market, with copies of its signals, since a run may set an entry.
struct Simulation {
    Simulation(const TradeSettings& settings, const Prices& prices, const Flags& buy, const Flags& sell,
               int start, Floats& output)
        : entries(buy), exits(sell), simulator(settings) {
        ready = simulator.setInputs({prices.low,
                                     prices.high,
                                     prices.close,
                                     prices.days,
                                     {entries, exits, marks[0], marks[1]},
                                     {exits, entries, marks[2], marks[3]},
                                     output,
                                     0,
                                     static_cast<int>(prices.close.size()) - 1,
                                     start});
    }

    // Declared before the marks, whose sizes are taken from entries, and before the simulator,
    // which works on these vectors in place.
    Flags entries, exits;
    Flags marks[4] = {Flags(entries.size()), Flags(entries.size()), Flags(entries.size()),
                      Flags(entries.size())};
    TradeSimulator simulator;
    bool ready = false;
};

TEST(TradeSimulator, FollowsItsRulesOverRandomMarkets) {
    // A fixed seed and plain remainders give the same picks on each platform, because the standard
    // fixes the output of mt19937 but not that of the distributions.
    std::mt19937 random(5);
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    int runs = 0;
    for (int round = 0; round < 400; ++round) {
        const int length = 40 + pick(200);
        Prices prices;
        Flags buy, sell;
        float price = 100, day = 40000;
        for (int i = 0; i < length; ++i) {
            price *= 0.96F + static_cast<float>(pick(80)) / 1000;
            prices.close.push_back(price);
            prices.low.push_back(price * (0.97F + static_cast<float>(pick(30)) / 1000));
            prices.high.push_back(price * (1 + static_cast<float>(pick(30)) / 1000));
            // Steps of one or three days make the interest depend on the dates and not on the
            // count of periods.
            day += pick(3) == 0 ? 3 : 1;
            prices.days.push_back(day);
            buy.push_back(pick(9) == 0);
            sell.push_back(pick(9) == 0);
        }
        // A braced list evaluates its initialisers in order, so the picks do not depend on the
        // compiler. The short amounts 0, 50.5 and 101 stand for no shorting, a fraction to cut off
        // and more than the whole cash.
        const TradeSettings settings{.courtageBuy = 0.15F * static_cast<float>(pick(3)),
                                     .courtageSell = 0.2F * static_cast<float>(pick(3)),
                                     .interest = 3.0F * static_cast<float>(pick(4)),
                                     .spread = 0.05F * static_cast<float>(pick(2)),
                                     .buyPrice = 1 + pick(6),
                                     .sellPrice = 1 + pick(6),
                                     .mode = 1 + pick(2),
                                     .shortAmount = 50.5F * static_cast<float>(pick(3)),
                                     .useStopLoss = pick(2) == 0,
                                     .stopLevel = 5 + static_cast<float>(pick(10)),
                                     .lossLevel = 3 + static_cast<float>(pick(10)),
                                     .maxSignalAge = pick(12)};
        const int start = pick(20);
        SCOPED_TRACE(testing::Message() << "round " << round);

        PlainAccount plain(settings, prices, start);
        const std::vector<double> expected = plain.run(buy, sell);

        Floats values(prices.close.size());
        Simulation simulation(settings, prices, buy, sell, start, values);
        ASSERT_TRUE(simulation.ready);
        TradeResults results;
        // Deals are compared only where the status is Ok, while the values below are compared
        // whatever the status.
        if (simulation.simulator.getResults(results) == TradeStatus::Ok) {
            EXPECT_EQ(results.deals, plain.deals);
            ++runs;
        }
        for (int i = start; i < length; ++i)
            ASSERT_NEAR(values[i], expected[i], 1e-4 * std::max(1.0, std::abs(expected[i]))) << "at " << i;

        // Without the value of each period a run sums up to the same bits, also over prices with holes, and
        // leaves the output as it was.
        Prices holed = prices;
        for (int i = pick(7); i < length; i += 1 + pick(9)) {
            (pick(2) == 0 ? holed.low : holed.high)[i] = pick(2) == 0 ? undefinedFloat : gapFloat;
            if (pick(3) == 0)
                holed.close[i] = pick(2) == 0 ? undefinedFloat : gapFloat;
        }
        // The floats are compared by their bits, so that a difference in the last place counts and
        // identical NaNs still match.
        const auto sumUp = [&](PeriodValues periodValues, Floats& output) {
            Simulation holedRun(settings, holed, buy, sell, start, output);
            EXPECT_TRUE(holedRun.ready);
            TradeResults summed;
            const TradeStatus status = holedRun.simulator.getResults(summed, periodValues);
            return std::tuple(status, std::bit_cast<std::uint32_t>(summed.yearlyGrowth), summed.deals,
                              summed.profitableDeals, std::bit_cast<std::uint32_t>(summed.timeInMarket));
        };
        Floats written(prices.close.size());
        Floats untouched(prices.close.size(), 7.0F);
        EXPECT_EQ(sumUp(PeriodValues::Skipped, untouched), sumUp(PeriodValues::Written, written));
        EXPECT_EQ(untouched, Floats(prices.close.size(), 7.0F));
    }
    // Keeps the test from passing when half the rounds or more skip the comparison of deals.
    EXPECT_GT(runs, 200);
}

}  // namespace
}  // namespace morvalen
