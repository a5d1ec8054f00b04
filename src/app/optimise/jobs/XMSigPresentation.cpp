/*
 * Searches for the price at which a model would give its next buy or sell signal. startRun sets
 * the period and binds the model function, which the later steps rely on. prepareObject then
 * gathers an object's values, reference price, step size and search limits into a unit.
 * computeSignal runs the model on that unit again and again with trial prices on its last bar, and
 * turns the smallest number of steps that fires into a trigger price. The remaining methods find
 * rows by object code, word their comments and hand them to the guard as alarms.
 */
#include "app/optimise/jobs/XMSigPresentation.h"

#include <cmath>

#include "app/charts/alarms/Guard.h"
#include "app/host/AppContext.h"
#include "app/indicators/operators/OperatorBag.h"
#include "app/models/store/OptStore.h"
#include "app/optimise/OptimiseTexts.h"
#include "app/optimise/run/OptimiseHost.h"
#include "app/optimise/settings/XMSig.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

// An object with fewer bars is skipped.
constexpr int fewestBars = 5;
// How many days the wanted day may lie beyond the last daily bar before the object is skipped.
constexpr int furthestSignalDays = 5;

// A buy is sought at prices above the reference, a sell at prices below it.
enum class Search { Buy, Sell };

/// Of the prices that the main object's series are set to on the signal bar.
float trialValue(int field, float reference, float trial, Search search, float previous) {
    // Keeps the bar consistent: with reference 100 and trial 103 in a buy search, open and low are
    // 100, close and high 103. In a sell search the low follows the trial instead.
    switch (field) {
    case 0: return reference;
    case 1: return trial;
    case 2: return search == Search::Buy ? trial : reference;
    case 3: return search == Search::Sell ? trial : reference;
    case 4: return previous;
    default: return undefinedFloat;
    }
}

}  // namespace

XMSigPresentation::XMSigPresentation(XMSig& settings, std::unique_ptr<XPresentation> presentation,
                                     SignalPositions signals)
    : XOptPresBase(JobKind::Signals, std::move(presentation), signals), settings_(settings) {}

bool XMSigPresentation::startRun() {
    rows_.clear();
    XPresentation& shown = presentation();
    shown.period.stopDate = Time::date(2099, 12, 31);
    shown.period.intervalLength = settings_.minutes;
    shown.period.forwardOn = false;
    shown.period.forward = 0;
    shown.periodType = settings_.timeUnit == 0 ? ChartPeriod::Day : ChartPeriod::Intraday;
    return bindFunction();
}

// A percentage step is cut to a round size: 1 percent of 250 is 2.5 and gives 2.
double XMSigPresentation::stepSize(bool absolute, float step, float percentStep, float price) {
    if (absolute)
        return step;
    const double f = static_cast<double>(percentStep) * static_cast<double>(price) / 100;
    if (f >= 1)
        return std::trunc(f);
    // Written as a negation so that NaN ends here too; the logarithm below needs a positive
    // number. The caller skips an object whose step is 0.
    if (!(f > 0))
        return 0;
    // Only the first significant digit: 0.0756 gives 0.07.
    const double scale = std::pow(10.0, std::floor(std::log10(f)));
    // The small addend guards against quotients that land just under a whole number: 0.3 / 0.1 is
    // 2.9999999999999996 in doubles and would be cut to 2.
    return std::trunc(f / scale + 1e-9) * scale;
}

// Each refusal goes through skip, so an object that gives no unit is listed in noResultObjects.
std::optional<SignalUnit> XMSigPresentation::prepareObject(const std::string& code,
                                                           std::optional<int> parameterType) {
    const auto skip = [&]() -> std::optional<SignalUnit> {
        noResultObjects.push_back(code);
        return std::nullopt;
    };
    AppContext& context = settings_.context();
    OperatorBag& bag = settings_.host().operatorBag();
    const Operator* prices = getPriceOperator(bag, code, true);
    if (!prices || prices->timeAxis().length() < fewestBars)
        return skip();

    std::optional<StoredParameters> stored;
    const std::string optName = presentation().getOptName();
    const int count = presentation().countOptParams();
    if (parameterType && count > 0) {
        const OptStore store = optStoreOf(context);
        // With this setting on, a known model without stored values skips the object instead of
        // running with the presentation's own.
        const bool exact = context.economicSettings().failOnNoData;
        // A model that the store does not know runs with the presentation's own values.
        if (const auto model = optModelNumber(store, optName)) {
            const int scale = settings_.timeUnit == 0 ? 0 : optIntradayScale;
            stored = optGetStoredParams(store, {code, *model, scale, *parameterType}, count, !exact);
            if (!stored && exact)
                return skip();
        }
    }

    TimeVec times = prices->timeAxis();
    const Time last = times[times.length() - 1];
    if (settings_.timeUnit == 0) {
        const Time wanted = settings_.start;
        // When the last bar is already at or past the wanted day, nothing is appended and that bar
        // itself becomes the signal bar.
        if (last < wanted) {
            if (wanted.daysBetween(last) > furthestSignalDays)
                return skip();
            times.append(wanted);
        }
    } else {
        Time wanted = settings_.startIntraday;
        // The wanted time is no longer ahead of the data, so the next full interval is taken. With
        // 15 minutes and a base of 10:07, minute 607 is rounded up to 615, which is 10:15.
        if (!(last < wanted)) {
            // An interval of 0 counts as 5 minutes; it is a divisor below.
            const int minutes = settings_.minutes == 0 ? 5 : settings_.minutes;
            Time base = std::max(Time::now().toDateTime(), last.toDateTime());
            base.setSecond(0);
            const int minute = base.getHour() * 60 + base.getMinute();
            const int rounded = (minute + minutes - 1) / minutes * minutes;
            // Adding the minutes to midnight lets a rounded value of 1440 pass into the next day.
            wanted = Time::dateTime(base.getYear(), base.getMonth(), base.getDay(), 0, 0)
                         .add(TimeUnit::Minutes, rounded);
            // A base that is already on a full interval rounds to itself, which can equal the last
            // bar; the signal bar must come after it.
            if (!(last < wanted))
                wanted = wanted.add(TimeUnit::Minutes, minutes);
            // Kept in the settings, so the objects that follow start from this time and move it
            // only if their own data has reached it.
            settings_.startIntraday = wanted;
        }
        times.append(wanted);
    }
    const bool appended = times.length() > prices->timeAxis().length();

    SignalUnit unit{.code = code};
    unit.values = makeValues(bag, code, times);
    // computeSignal reads both vectors without testing them, so a unit must not leave here without
    // them.
    if (!unit.values || !unit.values->booleans(signals().buy) || !unit.values->booleans(signals().sell))
        return skip();
    // The stored optimal values, else the presentation's own.
    if (stored) {
        // Stored values are matched to the optimisable variables by order. They go into this
        // unit's list only; the presentation keeps its own.
        const std::vector<XVariable*> variables = presentation().optVariables();
        for (std::size_t i = 0; i < variables.size() && i < stored->values.size(); ++i) {
            FXParValue& entry =
                unit.values->values()[static_cast<std::size_t>(presentation().call.positionOf(variables[i]))];
            if (entry._iType == FX_VARTYPE_INTEGER)
                entry._lInteger = truncateToInt(stored->values[i]);
            else
                entry._fReal = static_cast<float>(stored->values[i]);
        }
    }
    // The last bar with real prices: with 200 bars and one appended it is index 199, and without
    // an appended bar also 199.
    const int reference = times.length() - (appended ? 2 : 1);
    const auto close = std::ranges::find_if(
        unit.values->priceInputs(),
        [](const WorkerValues::PriceInput& input) { return input.ofMainObject && input.field == 1; });
    if (close == unit.values->priceInputs().end() || isUndefined(close->values[reference]))
        return skip();
    unit.referencePrice = close->values[reference];
    unit.referenceTime = times[reference];
    for (const Time time : times)
        unit.timeWords.push_back(time.word());

    unit.step = stepSize(settings_.absStep, settings_.step, settings_.percentStep, unit.referencePrice);
    if (!(unit.step > 0))
        return skip();
    // Rounds up to whole steps, except for a remainder of about a hundredth or less: 5 percent of
    // 100 with step 2 is 2.5 steps and gives 3. A side that is not wanted gets 0, which
    // computeSignal takes as nothing to search.
    const auto limitOf = [&](bool wanted, float interval) {
        return wanted ? static_cast<int>(std::trunc(interval * unit.referencePrice / 100 / unit.step + 0.99))
                      : 0;
    };
    unit.buyLimit = limitOf(settings_.buy, settings_.buyInterval);
    unit.sellLimit = limitOf(settings_.sell, settings_.sellInterval);
    return unit;
}

// The trigger lies a hair nearer to the reference than the price that fired: three steps of 1 from
// 100 give 102.999 for a buy and 97.001 for a sell. Low prices get a smaller margin.
float XMSigPresentation::triggerPrice(float reference, int steps, double step, bool buy) {
    const double epsilon = std::abs(static_cast<double>(reference)) >= 10.9 ? 0.001 : 0.00001;
    const double move = steps * step - epsilon;
    return static_cast<float>(buy ? reference + move : reference - move);
}

// Gives the smallest firing step that it finds, 0 when none fires, and nothing when a probe could
// not be run. The limit is probed first, and a miss there ends the search at once. With limit 8
// and a model that fires from 3 up, the probes are 8, 4, 2 and 3.
std::optional<int> XMSigPresentation::searchSteps(int limit,
                                                  const std::function<std::optional<bool>(int)>& fires) {
    int current = limit;
    int previous = 0;
    int best = -1;
    std::vector<int> misses;
    for (;;) {
        const std::optional<bool> fired = fires(current);
        if (!fired)
            return std::nullopt;
        const int gap = std::abs(current - previous);
        previous = current;
        if (*fired) {
            best = current;
            if (gap <= 1 || (current -= gap / 2) <= 0)
                break;
        } else {
            misses.push_back(current);
            if (gap <= 1 || (current += gap / 2) >= limit)
                break;
        }
    }
    if (best < 0)
        return 0;
    // The halving can stop above the smallest step that fires: close the gap below the best step.
    int highestMiss = 0;
    // A model may miss at a higher step than one that fires; such misses do not bound the gap
    // below the best step.
    for (const int miss : misses) {
        if (miss < best)
            highestMiss = std::max(highestMiss, miss);
    }
    // At each turn best has fired and highestMiss has not, or is the unprobed 0. With limit 10 and
    // a model that fires at every step, the halving probes 10, 5, 3 and 2, and this loop adds 1.
    while (best - highestMiss > 1) {
        const int middle = highestMiss + (best - highestMiss) / 2;
        const std::optional<bool> fired = fires(middle);
        if (!fired)
            return std::nullopt;
        (*fired ? best : highestMiss) = middle;
    }
    return best;
}

// Gives nothing on cancelling, on a failed run, or when no step within the limit fires. If note is
// given, it receives the best price so far while the search goes on.
std::optional<SignalRow> XMSigPresentation::computeSignal(SignalUnit& unit, std::atomic<float>* note) const {
    WorkerValues& values = *unit.values;
    const std::size_t n = unit.timeWords.size();
    const int minutes = settings_.timeUnit == 0 ? 0 : settings_.minutes;
    // The probes copy prices from the bar before the signal bar, so there must be two.
    if (n < 2)
        return std::nullopt;
    const modellang::RunContext withoutSignalBar =
        runContext(settings_.context(), std::span(unit.timeWords).first(n - 1), minutes);
    const modellang::RunContext withSignalBar = runContext(settings_.context(), unit.timeWords, minutes);
    const auto run = [&](std::size_t bars) {
        return function().run(values.values(), bars == n ? withSignalBar : withoutSignalBar).succeeded();
    };

    // The first run leaves the signal bar out: its signals tell which side came last, and so which
    // one to look for.
    values.resetOutputs();
    if (!run(n - 1))
        return std::nullopt;
    const std::uint8_t* buy = values.booleans(signals().buy);
    const std::uint8_t* sell = values.booleans(signals().sell);
    Search search = Search::Buy;
    // Walks back from bar n - 2 to the latest bar with exactly one of the two signals. After a buy
    // a sell is sought, after a sell a buy; without such a bar it stays at buy.
    for (std::size_t bar = n - 1; bar-- > 0;) {
        if ((buy[bar] != 0) != (sell[bar] != 0)) {
            search = buy[bar] != 0 ? Search::Sell : Search::Buy;
            break;
        }
    }
    const int limit = search == Search::Buy ? unit.buyLimit : unit.sellLimit;
    if (limit <= 0)
        return std::nullopt;

    // The inputs' signal bars, as they were: the probes overwrite them.
    std::vector<float> original;
    for (const WorkerValues::PriceInput& input : values.priceInputs())
        original.push_back(input.values[n - 1]);
    const float reference = unit.referencePrice;
    const auto priceAt = [&](int steps) {
        const double distance = steps * unit.step;
        return static_cast<float>(search == Search::Buy ? reference + distance : reference - distance);
    };
    int smallestFired = -1;
    const auto fires = [&](int steps) -> std::optional<bool> {
        if (settings_.cancel)
            return std::nullopt;
        // Each probe must start from the same outputs, or signals left by the previous trial price
        // could be read as its own.
        values.resetOutputs();
        const float trial = priceAt(steps);
        const bool intraday = settings_.timeUnit != 0;
        for (const WorkerValues::PriceInput& input : values.priceInputs()) {
            // Only the main object is moved; the series of other objects repeat their previous
            // bar.
            const float previous = input.values[n - 2];
            if (!input.ofMainObject)
                input.values[n - 1] = previous;
            else if (!(intraday && input.field == 5))
                input.values[n - 1] = trialValue(input.field, reference, trial, search, previous);
        }
        if (!run(n))
            return std::nullopt;
        // Both signals at once count as none, as in the walk back above.
        const bool differ = (buy[n - 1] != 0) != (sell[n - 1] != 0);
        const bool fired = differ && (search == Search::Buy ? buy[n - 1] : sell[n - 1]) != 0;
        // Probes do not come in falling order, so a later hit at a higher step must not replace a
        // lower one. The price stands alone, with no other data to publish, so relaxed order is
        // enough.
        if (fired && (smallestFired < 0 || steps < smallestFired)) {
            smallestFired = steps;
            if (note)
                note->store(priceAt(steps), std::memory_order_relaxed);
        }
        return fired;
    };
    const std::optional<int> best = searchSteps(limit, fires);
    // Put back before the result is looked at, so that cancelled and failed searches restore the
    // inputs too.
    std::size_t i = 0;
    for (const WorkerValues::PriceInput& input : values.priceInputs())
        input.values[n - 1] = original[i++];
    if (!best || *best <= 0)
        return std::nullopt;

    return SignalRow{unit.code, unit.referenceTime, reference,
                     triggerPrice(reference, *best, unit.step, search == Search::Buy), false};
}

// -1 when no row has the code; callers test for it.
int XMSigPresentation::indexOfObject(std::string_view code) const {
    const auto found = std::ranges::find(rows_, code, &SignalRow::code);
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

std::string XMSigPresentation::commentText(std::string_view code) const {
    return commentTextAt(indexOfObject(code));
}

std::string XMSigPresentation::commentTextAt(int index) const {
    std::string comment;
    // An index outside the rows only drops the buy or sell word; the rest of the comment is still
    // made.
    if (settings_.buySellInComment && index >= 0 && index < std::ssize(rows_)) {
        const SignalRow& row = rows_[static_cast<std::size_t>(index)];
        // The row stores no direction; a trigger above the reference can only come from a buy
        // search.
        comment += text(row.triggerPrice > row.referencePrice ? Text::Buy : Text::Sell);
        comment += " - ";
    }
    if (settings_.nameInComment)
        comment += presentation().name + " - ";
    return comment + settings_.comment;
}

bool XMSigPresentation::addAlarm(std::string_view code) {
    const int index = indexOfObject(code);
    Guard* guard = settings_.host().guard();
    if (index < 0 || !guard)
        return false;
    SignalRow& row = rows_[static_cast<std::size_t>(index)];
    // A repeated call succeeds without adding a second level.
    if (row.alarmSaved)
        return true;
    const SignalLevel level{.itemCode = row.code,
                            .comment = commentText(code),
                            .lastPrice = row.referencePrice,
                            .value = row.triggerPrice,
                            .checked = row.referenceTime,
                            .start = settings_.signalTime(),
                            .stop = settings_.watchEnd()};
    if (!guard->addLevel(level))
        return false;
    // Set only once the guard has taken the level, so a refused row can be tried again.
    row.alarmSaved = true;
    return true;
}

bool XMSigPresentation::addAllAlarms() {
    bool added = true;
    for (const SignalRow& row : rows_) {
        if (!row.alarmSaved && !addAlarm(row.code)) {
            // Stops at the first refusal; the levels added before it are still saved below.
            added = false;
            break;
        }
    }
    Guard* guard = settings_.host().guard();
    // saveLevels stands before added, so that an earlier refusal does not keep it from running.
    return guard && guard->saveLevels() && added;
}

}  // namespace morvalen
