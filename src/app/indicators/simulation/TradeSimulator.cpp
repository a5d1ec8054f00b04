#include "app/indicators/simulation/TradeSimulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/indicators/simulation/SignalPairing.h"
#include "app/indicators/simulation/TradeReport.h"

namespace morvalen {
namespace {

using namespace simulation;

TradeSettings withDefaults(TradeSettings settings) {
    const auto fillIn = [&](auto... members) {
        constexpr TradeSettings defaults;
        ((settings.*members = isDefined(settings.*members) ? settings.*members : defaults.*members), ...);
    };
    using S = TradeSettings;
    fillIn(&S::courtageBuy, &S::courtageSell, &S::interest, &S::spread, &S::buyPrice, &S::sellPrice, &S::mode,
           &S::shortAmount, &S::stopLevel, &S::lossLevel, &S::maxSignalAge);
    settings.shortAmount = std::trunc(settings.shortAmount);
    return settings;
}

/// Walks an account from event to event. The periods between them need no decision.
class Trader {
public:
    Trader(TradeAccount& account, const TradeInputs& inputs, bool sellsShort, const TradeReport* report)
        : account_(account), inputs_(inputs), sellsShort_(sellsShort), report_(report) {}

    void tradeToEnd() {
        const int last = account_.finalPeriod();
        for (int period = inputs_.startIndex; period <= last;) {
            account_.moveTo(period);
            trade(period);
            period = nextEvent(period + 1, last);
            account_.holdUntil(period - 1);
        }
    }

private:
    static std::span<const std::uint8_t> awaited(const TradeSignals& side, const Position& position) {
        return position.isOpen ? side.exitEvents : side.entryEvents;
    }

    int nextEvent(int from, int last) {
        // A side changes only at its own events, so the one found for it holds until it is reached.
        if (nextLong_ < from)
            nextLong_ = findFlag(awaited(inputs_.longSide, account_.longSide()), from, last);
        if (nextShort_ < from)
            nextShort_ = sellsShort_ ? findFlag(awaited(inputs_.shortSide, account_.shortSide()), from, last)
                                     : last + 1;
        return std::min(nextLong_, nextShort_);
    }

    void trade(int period) {
        const Position& longSide = account_.longSide();
        const Position& shortSide = account_.shortSide();
        if (shortSide.isOpen && inputs_.shortSide.exitEvents[period])
            note(shortSide, account_.exitShort());
        if (awaited(inputs_.longSide, longSide)[period])
            note(longSide, longSide.isOpen ? account_.exitLong() : account_.enterLong());
        if (sellsShort_ && !shortSide.isOpen && inputs_.shortSide.entryEvents[period])
            note(shortSide, account_.enterShort());
    }

    void note(const Position& side, const std::optional<Transaction>& transaction) const {
        if (report_ && transaction)
            report_->writeTransaction(account_, side, *transaction);
    }

    TradeAccount& account_;
    const TradeInputs& inputs_;
    bool sellsShort_ = false;
    const TradeReport* report_ = nullptr;
    int nextLong_ = -1;
    int nextShort_ = -1;
};

TradeStatus sumUp(const TradeAccount& account, int startIndex, TradeResults& results) {
    const double value = account.portfolioValue();
    if (!(value > negligible)) {
        results.yearlyGrowth = static_cast<float>(value);
        return TradeStatus::Ruined;
    }
    const double days = account.daysSince(startIndex);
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
    const int age = openSignalAge(side, inputs_.firstIndex, inputs_.startIndex);
    if (age > 0 && age <= settings_.maxSignalAge)
        side.entries[inputs_.startIndex] = 1;
    pair(inputs_.startIndex, inputs_.lastIndex);
}

template <class Finish>
TradeStatus TradeSimulator::simulate(Finish finish) {
    if (inputs_.firstIndex >= inputs_.lastIndex || inputs_.startIndex < inputs_.firstIndex)
        return TradeStatus::BadRange;
    if (!checkInputs())
        return TradeStatus::NotReady;
    prepareSignals(inputs_.longSide, settings_.useStopLoss);
    prepareSignals(inputs_.shortSide, false);

    TradeAccount account(settings_, inputs_, report_ != nullptr);
    std::optional<TradeReport> report;
    if (report_)
        report.emplace(*report_).writeStartLine(account, inputs_);
    Trader(account, inputs_, settings_.shortAmount > 0, report ? &*report : nullptr).tradeToEnd();
    // With prices of the next period the last one cannot be traded, and repeats the value before it.
    inputs_.output[inputs_.lastIndex] = static_cast<float>(account.portfolioValue());
    if (report)
        report->writeSummary(account, inputs_);
    return finish(account);
}

TradeStatus TradeSimulator::run() {
    return simulate([](const TradeAccount&) { return TradeStatus::Ok; });
}

TradeStatus TradeSimulator::getResults(TradeResults& results) {
    return simulate([&](const TradeAccount& account) { return sumUp(account, inputs_.startIndex, results); });
}

}  // namespace morvalen
