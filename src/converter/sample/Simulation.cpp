/*
 * Simulates a market backwards from known end prices, so that shares finish near the price in the
 * company table. A calendar of weekdays comes first, then a common market level for each trading
 * day, then the shares, which combine that level with a wander of their own, and last the index,
 * computed from the finished shares. One generator with a fixed seed passes through all the steps.
 * An extra draw anywhere, or a changed order, therefore alters everything that comes after it.
 */
#include "converter/sample/Simulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "converter/sample/Companies.h"

namespace morvalen::sample {
namespace {

constexpr std::uint64_t seed = 100136;
constexpr double daysPerYear = 252;
constexpr double marketGrowth = 0.08;
constexpr double firstIndexValue = 300;

bool isWeekday(Time day) {
    // Weekdays count from Monday as 0.
    constexpr int saturday = 5;
    return day.weekday() < saturday;
}

bool isHoliday(Time day) {
    // Month times 100 plus day, so 20250606 is compared as 606. Holidays that move from year to
    // year are not covered.
    constexpr int holidays[] = {101, 106, 501, 606, 1224, 1225, 1226, 1231};
    return std::ranges::count(holidays, day.toYyyymmdd() % 10000) != 0;
}

/// Fills in the days of trading and the weekdays of holidays between them.
void addCalendar(Market& market, Time lastDay, int years) {
    for (Time day = lastDay.subtract(TimeUnit::Years, years); day <= lastDay;
         day = day.add(TimeUnit::Days, 1)) {
        if (!isWeekday(day))
            continue;
        if (!isHoliday(day))
            market.days.push_back(day);
        else if (!market.days.empty())
            market.closedDays.push_back(day);
    }
    // Drops holidays after the last trading day: with 26 December 2024 as last day, the 24th to
    // the 26th go and the 23rd ends the market. A closed day is stored only after a trading day,
    // so days.back() exists here.
    while (!market.closedDays.empty() && market.closedDays.back() > market.days.back())
        market.closedDays.pop_back();
}

/// The logarithm of a price's distance from its long-run growth. It has trends that last for months, and
/// calm and stormy spells, and is slowly drawn back so that no price runs away.
class Wander {
public:
    // Volatility grows with the square root of time: 0.20 a year is about 0.0126 a day.
    explicit Wander(double yearlyVolatility) : volatility_(yearlyVolatility / std::sqrt(daysPerYear)) {}

    double step(Random& random) {
        constexpr double daysPerTrend = 110;
        constexpr double daysToReturn = 400;
        // A new trend begins on average every 110 days and holds until the next one.
        if (random.uniform() < 1 / daysPerTrend)
            trend_ = 0.075 * volatility_ * random.normal();
        const double shock = random.shock();
        // Falls stir a market more than rises do.
        unrest_ = 0.97 * unrest_ + 0.03 * random.normal() + 0.02 * (std::abs(shock) - 0.8) - 0.025 * shock;
        // The volatility already includes today's shock. The last term pulls the level back by a
        // four-hundredth of itself each day, so a level of 0.4 loses 0.001.
        level_ += trend_ + dailyVolatility() * shock - level_ / daysToReturn;
        return level_;
    }

    // The exponential keeps this above zero however calm the market: unrest 0 gives the plain
    // daily volatility, 0.2 about 1.35 times it.
    [[nodiscard]] double dailyVolatility() const { return volatility_ * std::exp(1.5 * unrest_); }

private:
    double volatility_;
    double trend_ = 0;
    double unrest_ = 0;
    double level_ = 0;
};

/// A day that goes from about the previous close to `close`.
Bar makeBar(double previousClose, double close, double volatility, Random& random) {
    // About 30 percent of the day's change happens before the opening, with some noise added.
    const double gap = 0.3 * std::log(close / previousClose) + 0.25 * volatility * random.normal();
    const double open = previousClose * std::exp(gap);
    // Greater than 1 for a positive volatility, so the high lies above both open and close, and
    // the low below both.
    const auto reach = [&] { return std::exp(volatility * (0.08 + 0.45 * std::abs(random.normal()))); };
    const double high = std::max(open, close) * reach();
    return {open, high, std::min(open, close) / reach(), close};
}

History simulateShare(const Company& company, const std::vector<double>& marketLevels, Random& random) {
    const double growth = marketGrowth + 0.1 * company.volatility * random.normal();
    Wander own(company.volatility);
    History history;
    double interest = 0;
    for (const double marketLevel : marketLevels) {
        // history.size() is the number of the current day, so this falls to one day's worth at the
        // end and the fair price arrives at company.price. With growth 0.08 and ten years left,
        // 180 is discounted to about 81.
        const double yearsLeft = static_cast<double>(marketLevels.size() - history.size()) / daysPerYear;
        const double fair = company.price * std::exp(-growth * yearsLeft);
        const double close = fair * std::exp(company.beta * marketLevel + own.step(random));
        // The first day has no previous close and uses its own, which makes it a day without
        // change.
        const double previous = history.empty() ? close : history.back().close;
        const double volatility = 1.2 * own.dailyVolatility();

        Bar bar = makeBar(previous, close, volatility, random);
        interest = 0.9 * interest + 0.12 * random.normal();
        const double move = std::abs(std::log(close / previous)) / volatility;
        // Ordinary turnover turned into a number of shares, then raised by lasting interest and by
        // large moves: a move of one volatility gives the factor 1.05, no move 0.7.
        bar.volume = company.turnover * 1e6 / company.price * std::exp(interest + 0.2 * random.normal()) *
                     (0.7 + 0.35 * move);
        history.push_back(bar);
    }
    return history;
}

/// Follows the average change of the shares.
History makeIndex(const std::vector<History>& shares, Random& random) {
    constexpr double indexVolatility = 0.007;
    History index;
    for (std::size_t day = 0; day < shares.front().size(); ++day) {
        double change = 0;
        double volume = 0;
        for (const History& share : shares) {
            // Every share weighs the same, whatever its size. If half of them rise 2 percent and
            // the rest stand still, change is 1.01 and 300 becomes 303. Day 0 is compared with
            // itself, so the index starts at 300. All histories must be equally long.
            change +=
                share[day].close / share[day == 0 ? 0 : day - 1].close / static_cast<double>(shares.size());
            volume += share[day].volume;
        }
        const double previous = index.empty() ? firstIndexValue : index.back().close;
        index.push_back(makeBar(previous, previous * change, indexVolatility, random));
        index.back().volume = volume;
    }
    return index;
}

}  // namespace

double Random::uniform(double from, double to) {
    constexpr int fractionBits = 53;
    // The top 53 bits fill a double's precision exactly. With the default range the result can be
    // 0 but never 1.
    return from +
           (to - from) * std::ldexp(static_cast<double>(engine_() >> (64 - fractionBits)), -fractionBits);
}

double Random::normal() {
    // The Box-Muller method. 1 - uniform() is never 0, which keeps the logarithm finite. Drawing
    // the radius in a statement of its own fixes the order of the two draws.
    const double radius = std::sqrt(-2 * std::log(1 - uniform()));
    return radius * std::cos(2 * std::numbers::pi * uniform());
}

double Random::shock() {
    // The two sizes balance: 0.97 * 0.81 + 0.03 * 6.76 is about 0.99, so rare jumps leave the
    // overall variance near 1.
    const double size = uniform() < 0.03 ? 2.6 : 0.9;
    return size * normal();
}

Market simulateMarket(Time lastDay, int years) {
    constexpr double marketVolatility = 0.15;
    Random random(seed);
    Market market;
    addCalendar(market, lastDay, years);
    Wander mood(marketVolatility);
    std::vector<double> levels(market.days.size());
    // One level per trading day, shared by all companies and scaled by their beta.
    std::ranges::generate(levels, [&] { return mood.step(random); });
    for (const Company& company : companies)
        market.shares.push_back(simulateShare(company, levels, random));
    market.index = makeIndex(market.shares, random);
    return market;
}

}  // namespace morvalen::sample
