// A run of the profit test against the least that an account loop can do.
#include <random>

#include "app/indicators/simulation/TradeSimulator.h"
#include "support/Ratio.h"

namespace morvalen {
namespace {

// Sets TradeSimulator against a bare loop that buys and sells on the same signals, and allows it
// four times the time, with and without short trades. Both sides make the same Market from a fixed
// seed before timing starts, and both write the account's value at each bar into its values.
constexpr int barCount = 5000;

/// A random walk of weekdays, with a signal where it crosses its exponential average.
struct Market {
    Market() {
        std::mt19937 random(1);
        std::normal_distribution<float> change(0.0003F, 0.015F);
        float price = 100;
        // Starting level with the price means that a rise at bar 0 already counts as a crossing
        // and gives a buy.
        float average = price;
        for (int bar = 0; bar < barCount; ++bar) {
            const bool wasAbove = price > average;
            price *= 1 + change(random);
            average += (price - average) / 25;
            close[bar] = price;
            // Five bars fill a week of seven days, leaving two out: bar 4 is day 4, bar 5 is day 7
            // and bar 7 is day 9.
            days[bar] = static_cast<float>(bar / 5 * 7 + bar % 5);
            // A buy needs the price not to have been above the average and a sell needs that it
            // was, so no bar has both.
            buy[bar] = !wasAbove && price > average;
            sell[bar] = wasAbove && price <= average;
        }
    }

    std::array<float, barCount> close{}, days{}, values{};
    std::array<std::uint8_t, barCount> buy{}, sell{};
    // Nothing writes these, so the simulator is given four event rows of zeros.
    std::array<std::array<std::uint8_t, barCount>, 4> events{};
};

void plainAccount(benchmark::State& state) {
    Market market;
    for (auto _ : state) {
        // The account starts afresh in each pass, so every pass makes the same trades.
        double cash = 100;
        double shares = 0;
        for (int bar = 0; bar < barCount; ++bar) {
            if (shares == 0 && market.buy[bar]) {
                // The cost is taken within the cash: 100 at a close of 50 buys 100 / 50.1, about
                // 1.996 shares, and leaves nothing.
                shares = cash / (1.002 * market.close[bar]);
                cash = 0;
            } else if (shares != 0 && market.sell[bar]) {
                cash = shares * market.close[bar] * 0.998;
                shares = 0;
            }
            // Either the cash or the shares are zero here, so the sum holds just one of them.
            market.values[bar] = static_cast<float>(cash + shares * market.close[bar]);
        }
        benchmark::DoNotOptimize(market.values);
    }
}

bench::Body simulation(float shortAmount) {
    return [=](benchmark::State& state) {
        Market m;
        TradeSimulator simulator({.courtageBuy = 0.2F, .courtageSell = 0.2F, .shortAmount = shortAmount});
        // The close also serves as low and high, and the short side takes the same signals the
        // other way round: a sell opens and a buy closes.
        simulator.setInputs({.low = m.close,
                             .high = m.close,
                             .close = m.close,
                             .days = m.days,
                             .longSide = {m.buy, m.sell, m.events[0], m.events[1]},
                             .shortSide = {m.sell, m.buy, m.events[2], m.events[3]},
                             .output = m.values,
                             .lastIndex = barCount - 1});
        TradeResults results;
        for (auto _ : state)
            benchmark::DoNotOptimize(simulator.getResults(results));
    };
}

const bench::Ratio longOnly{"trade simulation, long with interest", 4.0, simulation(0), plainAccount};
const bench::Ratio longAndShort{"trade simulation, long and short with interest", 4.0, simulation(100),
                                plainAccount};

}  // namespace
}  // namespace morvalen
