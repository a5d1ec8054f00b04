/*
 * Runs a trading account over a range of periods and reduces the outcome to a status and a few
 * figures. A run checks the range and the series, pairs the signals of both sides into events,
 * lets the account trade to the end and then hands it to a closing step, the one part in which
 * run() and getResults() differ. The inputs must be set before a run. Pairing comes before trading
 * and may write an entry into the caller's own signal series.
 */
#include "app/indicators/simulation/TradeSimulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/indicators/simulation/SignalPairing.h"
#include "app/indicators/simulation/TradeReport.h"

namespace morvalen {
namespace {

using namespace simulation;

// Undefined settings take the value of a default TradeSettings. The fold visits just the members
// listed here, so a new setting that may be undefined has to join the list.
TradeSettings withDefaults(TradeSettings settings) {
    const auto fillIn = [&](auto... members) {
        constexpr TradeSettings defaults;
        ((settings.*members = isDefined(settings.*members) ? settings.*members : defaults.*members), ...);
    };
    using S = TradeSettings;
    fillIn(&S::courtageBuy, &S::courtageSell, &S::interest, &S::spread, &S::buyPrice, &S::sellPrice, &S::mode,
           &S::shortAmount, &S::stopLevel, &S::lossLevel, &S::maxSignalAge);
    // Cuts toward zero, so 2.9 becomes 2; done after the filling so that a default is cut as well.
    settings.shortAmount = std::trunc(settings.shortAmount);
    return settings;
}

// The summary reads the account as trading leaves it, so it has to come last.
void tradeAndReport(TradeAccount& account, const TradeInputs& inputs, const TradeReport& report) {
    report.writeStartLine(account, inputs);
    account.tradeToEnd([&](const Position& side, const Transaction& transaction) {
        report.writeTransaction(account, side, transaction);
    });
    report.writeSummary(account, inputs);
}

TradeStatus sumUp(const TradeAccount& account, int startIndex, TradeResults& results) {
    const double value = account.portfolioValue();
    // Written as a negation so that a value that is not a number counts as ruin too.
    if (!(value > negligible)) {
        results.yearlyGrowth = static_cast<float>(value);
        return TradeStatus::Ruined;
    }
    const double days = account.daysSince(startIndex);
    // Without elapsed days there is nothing to scale to a year, and growth stays 0.
    const double growth = days > 0 ? yearlyPercent(value / startingCash, days) : 0;
    results = {
        .yearlyGrowth = static_cast<float>(std::min<double>(growth, std::numeric_limits<float>::max())),
        .deals = account.longSide().deals + account.shortSide().deals,
        .profitableDeals = account.longSide().profitableDeals + account.shortSide().profitableDeals,
        .timeInMarket = static_cast<float>(account.timeInMarket(account.longSide())),
    };
    return TradeStatus::Ok;
}

}  // namespace

TradeSimulator::TradeSimulator(const TradeSettings& settings) : settings_(withDefaults(settings)) {}

bool TradeSimulator::setInputs(const TradeInputs& inputs) {
    inputs_ = inputs;
    return checkInputs();
}

// Needs 0 <= firstIndex <= startIndex <= lastIndex with firstIndex below lastIndex. Each series
// must hold lastIndex itself: for 99 it needs at least 100 elements. The output may not begin at
// the same element as a price series.
bool TradeSimulator::checkInputs() const {
    const TradeInputs& in = inputs_;
    const auto reachEnd = [&](const auto&... series) { return ((std::ssize(series) > in.lastIndex) && ...); };
    const auto isWhole = [&](const TradeSignals& side) {
        return reachEnd(side.entries, side.exits, side.entryEvents, side.exitEvents);
    };
    const float* const output = in.output.data();
    return in.firstIndex >= 0 && in.firstIndex < in.lastIndex && in.firstIndex <= in.startIndex &&
           in.startIndex <= in.lastIndex && reachEnd(in.low, in.high, in.close, in.days, in.output) &&
           isWhole(in.longSide) && isWhole(in.shortSide) && output != in.low.data() &&
           output != in.high.data() && output != in.close.data();
}

void TradeSimulator::writeSettingsReport() const {
    if (report_)
        TradeReport(*report_).writeSettings(settings_);
}

void TradeSimulator::prepareSignals(const TradeSignals& side, bool withStopLoss) const {
    const auto pair = [&](int from, int to) {
        if (withStopLoss)
            pairSignalsWithStop(side, inputs_.close, settings_.stopLevel, settings_.lossLevel, from, to);
        else
            pairSignals(side, from, to);
    };
    // A position from before the start is entered at the start, if it is young enough.
    pair(inputs_.firstIndex, inputs_.startIndex);
    // The age can be asked only after the first pairing, which covers the time before the start.
    // With a maxSignalAge of 5, an age of 5 still enters and 6 does not.
    const int age = openSignalAge(side, inputs_.firstIndex, inputs_.startIndex);
    if (age > 0 && age <= settings_.maxSignalAge)
        side.entries[inputs_.startIndex] = 1;
    // Has to follow the entry set above, which it takes in at the start index.
    pair(inputs_.startIndex, inputs_.lastIndex);
}

template <class Finish>
TradeStatus TradeSimulator::simulate(Finish finish, PeriodValues values) {
    // Tested apart from checkInputs to give its own status: first and last index both 5 is
    // BadRange, while a negative first index or a series that is too short is NotReady.
    if (inputs_.firstIndex >= inputs_.lastIndex || inputs_.startIndex < inputs_.firstIndex)
        return TradeStatus::BadRange;
    if (!checkInputs())
        return TradeStatus::NotReady;
    prepareSignals(inputs_.longSide, settings_.useStopLoss);
    prepareSignals(inputs_.shortSide, false);

    TradeAccount account(settings_, inputs_, report_ != nullptr, report_ ? PeriodValues::Written : values);
    if (report_)
        tradeAndReport(account, inputs_, TradeReport(*report_));
    else
        account.tradeToEnd({});
    return finish(account);
}

TradeStatus TradeSimulator::run() {
    return simulate([](const TradeAccount&) { return TradeStatus::Ok; });
}

// When the inputs are refused the closing step is not called, and `results` keeps what it held.
TradeStatus TradeSimulator::getResults(TradeResults& results, PeriodValues values) {
    return simulate([&](const TradeAccount& account) { return sumUp(account, inputs_.startIndex, results); },
                    values);
}

}  // namespace morvalen
