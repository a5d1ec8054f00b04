/*
 * Simulates trading on paired events, in shares or rates, and keeps cash, positions and the record
 * of closed deals in step. `tradeToEnd` jumps from one event period to the next: `trade` makes the
 * transactions there, and `holdUntil` carries interest and values over the periods up to the next
 * event. `period_` is the clock at which prices and values are read, and `interestBase_` marks how
 * far the cash has earned. Nothing is reset when a run begins, so an account serves one run.
 */
#include "app/indicators/simulation/TradeAccount.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/indicators/simulation/SignalPairing.h"

namespace morvalen::simulation {
namespace {

constexpr double lowestBuyPrice = 0.00001;

/// The last period is traded only when both prices are numbered as prices of the period itself. An unknown
/// number below those reads as the close, but stops the trading a period early all the same.
bool tradesLastPeriod(const TradeSettings& settings) {
    constexpr int firstOfThePeriod = static_cast<int>(TradePrice::Close);
    return settings.buyPrice >= firstOfThePeriod && settings.sellPrice >= firstOfThePeriod;
}

/// The events that would change the position.
std::span<const std::uint8_t> awaited(const TradeSignals& side, const Position& position) {
    return position.isOpen ? side.exitEvents : side.entryEvents;
}

}  // namespace

// A rate below -100 percent is held at growth 0, since a negative base would give NaN powers. The
// slots start as zero days with factor 1, which is already right for a step of no days.
InterestCurve::InterestCurve(double percent) : yearlyGrowth_(std::max(1 + percent / 100, 0.0)) {
    factors_.fill(1);
}

// Replaces what the slot held: steps of 1 and 33 days share a slot and displace each other. At 8
// percent one day gives 1.08^(1/365.25), about 1.00021.
void InterestCurve::calculate(std::size_t slot, float days) {
    days_[slot] = days;
    factors_[slot] = std::pow(yearlyGrowth_, days / daysPerYear);
}

// Members are initialised in the order of their declaration, and the last ones lean on it:
// `tradesShares()` reads `mode_`, and `worstValue_` copies `bestValue_`.
TradeAccount::TradeAccount(const TradeSettings& settings, const TradeInputs& inputs, bool keepsExtremes,
                           PeriodValues values)
    : inputs_(inputs),
      keepsExtremes_(keepsExtremes),
      writesValues_(values == PeriodValues::Written),
      mode_(static_cast<TradeMode>(settings.mode)),
      courtageBuy_(settings.courtageBuy / 100.0),
      courtageSell_(settings.courtageSell / 100.0),
      shortShare_(settings.shortAmount / 100.0),
      spread_(settings.spread),
      buyPrice_(settings.buyPrice, inputs),
      sellPrice_(settings.sellPrice, inputs),
      interest_(settings.interest),
      finalPeriod_(tradesLastPeriod(settings) ? inputs.lastIndex : inputs.lastIndex - 1),
      period_(inputs.startIndex),
      interestBase_(inputs.startIndex),
      bestValue_(tradesShares() ? startingCash : 0),
      worstValue_(bestValue_) {}

// An optimisation spends its time here, and the calls would cost a fifth of it.
[[gnu::flatten]] void TradeAccount::tradeToEnd(const Listener& listener) {
    // The periods between events need no decision. A side changes only at its own events, so the one found
    // for it holds until it is reached.
    int nextLong = inputs_.startIndex;
    int nextShort = sellsShort() ? inputs_.startIndex : finalPeriod_ + 1;
    for (int period = inputs_.startIndex; period <= finalPeriod_;) {
        period_ = period;
        trade(listener);
        // Looked up after `trade`, when `isOpen` says what to wait for. A refused entry leaves the
        // side closed, so its exit event is passed over and the next entry awaited.
        if (nextLong == period)
            nextLong = findFlag(awaited(inputs_.longSide, long_), period + 1, finalPeriod_);
        if (nextShort == period)
            nextShort = findFlag(awaited(inputs_.shortSide, short_), period + 1, finalPeriod_);
        period = std::min(nextLong, nextShort);
        holdUntil(period - 1);
    }

    if (finalPeriod_ < inputs_.lastIndex) {
        if (writesValues_)
            inputs_.output[inputs_.lastIndex] = static_cast<float>(portfolioValue());
        creditInterest();  // on what a covered short sale has left beside a long position
        noteValue();
    }
}

void TradeAccount::trade(const Listener& listener) {
    const auto tell = [&](const Position& side, const std::optional<Transaction>& transaction) {
        if (listener && transaction)
            listener(side, *transaction);
    };
    // The order matters: covering a short and selling shares change the cash by which a purchase
    // or a new short sale in the same period is measured.
    if (short_.isOpen && inputs_.shortSide.exitEvents[period_])
        tell(short_, exitShort());
    if (awaited(inputs_.longSide, long_)[period_])
        tell(long_, long_.isOpen ? exitLong() : enterLong());
    if (sellsShort() && !short_.isOpen && inputs_.shortSide.entryEvents[period_])
        tell(short_, enterShort());
}

std::optional<Transaction> TradeAccount::enterLong() {
    creditInterest();
    const double price = buyPrice();
    if (cash_ < negligible || price < lowestBuyPrice)
        return std::nullopt;
    open(long_, price, cash_ / ((1 + courtageBuy_) * price));
    cash_ = 0;
    return charge({price, long_.units * price * courtageBuy_, std::nullopt});
}

Transaction TradeAccount::exitLong() {
    // Moves the base without crediting, so the proceeds earn from this period on and not for the
    // days they were in shares.
    interestBase_ = period_;
    const double price = sellPrice();
    const double proceeds = (price - spread_) * long_.units;
    const double courtage = courtageSell_ * proceeds;
    const double result = longResult();
    cash_ += proceeds - courtage;
    close(long_, result);
    return charge({price, courtage, result});
}

std::optional<Transaction> TradeAccount::enterShort() {
    creditInterest();
    const double price = sellPrice();
    if (std::abs(price) < negligible)
        return std::nullopt;
    // The sale brings no cash: the position is carried as units against its entry price.
    const double amount = shortShare_ * cash_;
    const double courtage = amount * courtageSell_;
    open(short_, price, (1 - courtageSell_) * amount / price);
    cash_ -= courtage;
    return charge({price, courtage, std::nullopt});
}

Transaction TradeAccount::exitShort() {
    creditInterest();
    const double price = buyPrice();
    const double courtage = short_.units * price * courtageBuy_;
    const double result = shortResult();
    // The result already contains courtage, so the `courtage` above is reported and totalled but
    // not taken from the cash.
    cash_ += short_.units * result;
    close(short_, result);
    return charge({price, courtage, result});
}

void TradeAccount::open(Position& side, double price, double units) const {
    side.isOpen = true;
    side.units = units;
    side.entryPrice = price;
    side.entryPeriod = period_;
}

void TradeAccount::close(Position& side, double result) const {
    const double days = inputs_.days[period_] - inputs_.days[side.entryPeriod];
    // A percentage needs a positive entry price, so share deals without one stay out of best and
    // worst but still count below. A result of 5 on an entry at 50 is 10 percent; on a tie the
    // later deal wins.
    if (keepsExtremes_ && (mode_ == TradeMode::Rates || side.entryPrice > 0)) {
        const Deal deal{mode_ == TradeMode::Rates ? result : result * 100 / side.entryPrice, days};
        if (!side.best || deal.figure >= side.best->figure)
            side.best = deal;
        if (!side.worst || deal.figure <= side.worst->figure)
            side.worst = deal;
    }
    side.isOpen = false;
    side.units = 0;
    ++side.deals;
    side.profitableDeals += result > 0 ? 1 : 0;
    side.resultSum += result;
    side.days += days;
}

// Must come after cash and position have changed, as the value noted here is the one after the
// transaction.
Transaction TradeAccount::charge(const Transaction& transaction) {
    totalCourtage_ += transaction.courtage;
    noteValue();
    return transaction;
}

double TradeAccount::longResult() const {
    if (mode_ == TradeMode::Rates)  // a long position gains when the rate falls
        return long_.entryPrice - sellPrice() - spread_;
    return sellPrice() * (1 - courtageSell_) - (1 + courtageBuy_) * long_.entryPrice - spread_;
}

double TradeAccount::shortResult() const {
    if (mode_ == TradeMode::Rates)
        return buyPrice() - short_.entryPrice - spread_;
    // The two rates stand the other way round than in `shortHolding`, which is how the profit test is
    // defined.
    return (1 - courtageBuy_) * short_.entryPrice - (1 + courtageSell_) * buyPrice() - spread_;
}

// Both parts stay fixed while the position is open, so a loop needs only the price. Two units sold
// at 50 with 1 percent courtage and no spread give 99 and 2.02, worth 18.2 at a price of 40.
TradeAccount::ShortHolding TradeAccount::shortHolding() const {
    return {short_.units * ((1 - courtageSell_) * short_.entryPrice - spread_),
            short_.units * (1 + courtageBuy_)};
}

double TradeAccount::portfolioValue() const {
    if (!tradesShares())
        return mode_ == TradeMode::Rates ? long_.resultSum + short_.resultSum : 0;
    double value = cash_;
    if (long_.isOpen)
        value += long_.units * sellPrice();
    if (short_.isOpen)
        value += shortHolding().valueAt(buyPrice());
    return value;
}

void TradeAccount::noteValue() {
    if (!keepsExtremes_)
        return;
    const double value = portfolioValue();
    bestValue_ = std::max(bestValue_, value);
    worstValue_ = std::min(worstValue_, value);
}

void TradeAccount::creditInterest() {
    if (period_ <= inputs_.firstIndex)
        return;
    noteValue();
    if (mode_ == TradeMode::Rates) {
        // A long entry sets the cash to zero for rates too; putting it back keeps the next entry
        // from being refused for lack of money.
        cash_ = startingCash;
    } else if (interestBase_ != period_ && std::abs(cash_) >= negligible) {
        const double before = cash_;
        // The step runs from the last credit, so a second call in the same period adds nothing.
        // Negative cash grows as well.
        cash_ *= interest_.growthOver(inputs_.days[period_] - inputs_.days[interestBase_]);
        interestIncome_ += cash_ - before;
        interestBase_ = period_;
    }
}

// `last` must not lie before `period_`: the loop ends only on reaching it, and leaves `period_`
// there.
void TradeAccount::holdUntil(int last) {
    // Nearly all periods are of two kinds, which have loops of their own when only the values are wanted.
    const bool plain = tradesShares() && !keepsExtremes_;
    if (plain && long_.isOpen && !short_.isOpen)
        return holdShares(last);
    for (;; ++period_) {
        // `holdCash` grows the cash from the day of `period_`, so interest must be credited up to
        // exactly there.
        if (plain && !long_.isOpen && interestBase_ == period_)
            return holdCash(last);
        if (!long_.isOpen)
            creditInterest();
        noteValue();
        if (writesValues_)
            inputs_.output[period_] = static_cast<float>(portfolioValue());
        if (period_ == last)
            return;
    }
}

void TradeAccount::holdShares(int last) {
    if (writesValues_) {
        sellPrice_.forEach(
            period_, last,
            [cash = cash_, units = long_.units, output = inputs_.output](int period, double price) {
                output[period] = static_cast<float>(cash + units * price);
            });
    }
    period_ = last;
}

void TradeAccount::holdCash(int last) {
    const std::span<const float> days = inputs_.days;
    const std::span<float> output = inputs_.output;
    double cash = cash_;
    float day = days[period_];
    // Changes `cash` and `day`, so it must run once for each period, in ascending order. The first
    // step is zero days, a factor of 1.
    const auto cashAt = [&](int period) {
        const float previousDay = std::exchange(day, days[period]);
        return cash *= interest_.growthOver(day - previousDay);
    };
    if (short_.isOpen && writesValues_) {
        buyPrice_.forEach(period_, last, [&, holding = shortHolding()](int period, double price) {
            output[period] = static_cast<float>(cashAt(period) + holding.valueAt(price));
        });
    } else if (interest_.isFlat()) {
        // The same values without the chain of multiplications, which would cost a cycle or four a period.
        for (int period = period_; writesValues_ && period <= last; ++period)
            output[period] = static_cast<float>(cash);
    } else if (writesValues_) {
        for (int period = period_; period <= last; ++period)
            output[period] = static_cast<float>(cashAt(period));
    } else {
        // The cash grows by the same steps, in the same order, as when its values are written.
        for (int period = period_; period <= last; ++period)
            cashAt(period);
    }
    interestIncome_ += cash - cash_;
    cash_ = cash;
    interestBase_ = period_ = last;
}

double TradeAccount::daysSince(int period) const {
    return inputs_.days[inputs_.lastIndex] - inputs_.days[period];
}

// Closed deals of 30 days and a position open for the last 20 of 200 days give 25 percent.
double TradeAccount::timeInMarket(const Position& side) const {
    const double whole = daysSince(inputs_.startIndex);
    return whole > 0 ? (side.days + (side.isOpen ? daysSince(side.entryPeriod) : 0)) * 100 / whole : 0;
}

// Growth of 1.21 in 730.5 days gives 10 percent. `days` must not be zero.
double yearlyPercent(double growth, double days) {
    return std::pow(growth, daysPerYear / days) * 100 - 100;
}

}  // namespace morvalen::simulation
