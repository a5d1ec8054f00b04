/*
 * Tries the combinations of a presentation's parameter values on one object after another and
 * ranks the profit results. startRun binds the function and builds the iterator and one evaluator
 * per worker; prepareObject loads an object and fills the first worker's value list;
 * runCombinations copies that list for the other workers and evaluates. Normally an object gets a
 * result list of its own, while in a mean run the objects add to shared accumulators, which
 * finishMeanPass ranks into one pooled list. The remaining methods walk through the lists, save
 * rows to the store or show them. ranges_, positions_ and the presentation's optimisable variables
 * share one index.
 */
#include "app/optimise/jobs/XOptPresentation.h"

#include <cmath>

#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/indicators/operators/OperatorBag.h"
#include "app/optimise/OptimiseTexts.h"
#include "app/optimise/run/OptimiseHost.h"
#include "app/optimise/run/WorkerPool.h"
#include "app/optimise/settings/XParOpt.h"
#include "base/DirectoryPath.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

/// The iterator's tolerance of a step.
constexpr double smallestStep = static_cast<double>(0.0001f);

/// Read as the parameter's type reads it.
double valueOf(const XVariable& variable) {
    const std::string& text = variable.getValueString();
    // The detour through float gives the value that writeToAll later stores in a real parameter:
    // "0.1" becomes about 0.1000000015.
    return variable.type() == FX_VARTYPE_INTEGER
               ? leadingInt(text)
               : static_cast<double>(static_cast<float>(leadingDouble(text)));
}

ChartPeriod periodOf(int timeUnit) {
    // A unit outside 0 to 3 takes the nearest end, so the cast cannot give a value beyond that
    // range: 7 becomes 3.
    return static_cast<ChartPeriod>(std::clamp(timeUnit, 0, 3));
}

}  // namespace

// A fifth of the value to either side, but at least 2, so that a value of 0 still gets a range.
// The step is a tenth of the width, cut to a whole number and never below 1. For 100 this gives 80
// to 120 in steps of 4; for the integer 37 the extent 7.4 is cut to 7, which gives 30 to 44 in
// steps of 1.
StdParameter defaultRange(double value, bool isInteger) {
    double extent = std::max(0.2 * std::abs(value), 2.0);
    if (isInteger)
        extent = std::trunc(extent);
    const double lower = value - extent;
    const double upper = value + extent;
    const double step = std::trunc((upper - lower) / 10);
    return {.start = value,
            .lower = lower,
            .upper = upper,
            .step = step <= 1 ? 1 : step,
            .optimise = true,
            .keep = false,
            .isInteger = isInteger};
}

// A part of a pass counts as a whole one: combinations for two and a half passes need three.
double meanPassCount(double combinations) {
    return combinations > 0 ? std::ceil(combinations / combinationsPerPass) : 0;
}

// `pass` counts from 0. With combinations for two and a half passes, passes 0 and 1 are full, pass
// 2 is half full, and the clamp makes pass 3 empty instead of negative.
double meanPassSize(double combinations, double pass) {
    return std::clamp(combinations - pass * combinationsPerPass, 0.0, double{combinationsPerPass});
}

XOptPresentation::XOptPresentation(XParOpt& settings, std::unique_ptr<XPresentation> presentation,
                                   SignalPositions signals)
    : XOptPresBase(JobKind::Optimisation, std::move(presentation), signals), settings_(settings) {
    // Maps the index of an optimisable variable to its place in the function's argument list,
    // which is where writeToAll and the iterator write.
    for (const XVariable* variable : this->presentation().optVariables())
        positions_.push_back(this->presentation().call.positionOf(variable));
    loadRanges();
}

OptStore XOptPresentation::store() const {
    return optStoreOf(settings_.context());
}

// The key of an object's stored parameters. Time scale and type come from the settings as they are
// now, so a row is found again only under settings that give the same key.
OptRequest XOptPresentation::request(std::string_view code, int modelNumber) const {
    return {std::string(code), modelNumber, optTimeScale(periodOf(settings_.timeUnit)), settings_.type};
}

// Takes the stored ranges only if their number fits the variables and each one is usable;
// otherwise all of them are replaced by default ranges around the current values, and these are
// saved at once.
void XOptPresentation::loadRanges() {
    const std::vector<XVariable*> variables = presentation().optVariables();
    const auto stored =
        optGetStdParams(store(), presentation().getOptName(), static_cast<int>(variables.size()));
    // A step that the iterator cannot use would never end a walk: such ranges are made anew.
    const auto usable = [](const StdParameter& range) {
        return !range.optimise || range.keep || range.step >= smallestStep;
    };
    if (stored && stored->size() == variables.size() && std::ranges::all_of(*stored, usable)) {
        ranges_ = *stored;
        // The type comes from the variable, whatever the store has given.
        for (std::size_t i = 0; i < ranges_.size(); ++i)
            ranges_[i].isInteger = variables[i]->type() == FX_VARTYPE_INTEGER;
        return;
    }
    ranges_.clear();
    for (const XVariable* variable : variables)
        ranges_.push_back(defaultRange(valueOf(*variable), variable->type() == FX_VARTYPE_INTEGER));
    saveRanges();
}

bool XOptPresentation::saveRanges() const {
    return optSetStdParams(store(), presentation().getOptName(), ranges_);
}

double XOptPresentation::GetCombinations() const {
    std::vector<IteratedRange> iterated;
    for (const StdParameter& range : ranges_) {
        // Only ranges that are optimised and not kept are walked; the position is 0 because
        // counting writes nothing.
        if (range.optimise && !range.keep)
            iterated.push_back({range.start, range.lower, range.upper, range.step, 0});
    }
    return XOptimData(std::move(iterated)).combinationCount();
}

// The place of a parameter among the iterated ones, which is its place in a row's values. With
// parameters iterated, kept, iterated, the third (index 2) gives 1. The result means something
// only for a parameter that is itself iterated.
int XOptPresentation::iteratedIndex(int parameter) const {
    int index = 0;
    for (int i = 0; i < parameter; ++i)
        index += ranges_[static_cast<std::size_t>(i)].optimise && !ranges_[static_cast<std::size_t>(i)].keep;
    return index;
}

// Sets up what stays the same for all objects of the run. A report run leaves the result lists
// alone, because the row it shows comes from them, and uses a single worker.
bool XOptPresentation::startRun(bool reportOnly) {
    reportOnly_ = reportOnly;
    if (!reportOnly)
        lists_.clear();
    accumulators_.clear();
    passValues_.clear();
    XPresentation& shown = presentation();
    shown.period.startDate = settings_.start;
    shown.period.stopDate = settings_.stop;
    shown.period.intervalLength = settings_.minutes;
    shown.period.forwardOn = false;
    shown.period.forward = 0;
    shown.periodType = periodOf(settings_.timeUnit);
    // Comes after the period is set, because the binding builds its parameter block from the
    // presentation. It also calls freeRun, which drops the object, values and context of an
    // earlier run.
    if (!bindFunction())
        return false;

    keptCount_ =
        static_cast<int>(std::ranges::count_if(ranges_, [](const auto& r) { return r.optimise && r.keep; }));
    // 0 stands for no stored model; prepareObject then falls back to the start values of the kept
    // parameters.
    modelNumber_ = keptCount_ > 0 ? optModelNumber(store(), shown.getOptName()).value_or(0) : 0;
    std::vector<IteratedRange> iterated;
    for (std::size_t i = 0; i < ranges_.size(); ++i) {
        const StdParameter& range = ranges_[i];
        // Pushed in the order of ranges_, which rowValues relies on when it hands a row's values
        // back to their parameters.
        if (range.optimise && !range.keep)
            iterated.push_back({range.start, range.lower, range.upper, range.step, positions_[i]});
    }
    iterator_ = XOptimData(std::move(iterated));

    WorkerPool pool(settings_.workers);
    // The number of evaluators made here is the number of workers that prepareWorkers aims for. A
    // function that reaches outside the program gets only one.
    const int workers = runsInParallel() && !reportOnly ? pool.size() : 1;
    evaluators_.clear();
    for (int i = 0; i < workers; ++i)
        evaluators_.push_back(settings_.profitTest.prepare(settings_.profitDefaults()));
    if (!reportOnly && settings_.mean) {
        // The pooled list. Its dates start at the far ends the wrong way round, so that the first
        // object's min and max replace them.
        lists_.push_back({.capacity = settings_.toTable ? settings_.numberInTable : 1,
                          .firstDate = Time::date(2099, 12, 31),
                          .lastDate = Time::date(1990, 1, 1)});
    }
    return true;
}

// Moves an object without rows from the result lists to noResultObjects. It looks at the last list
// only, so it has to run before the next object adds its own.
void XOptPresentation::dropEmptyLastList() {
    if (!lists_.empty() && lists_.back().rows.empty()) {
        noResultObjects.push_back(lists_.back().code);
        lists_.pop_back();
    }
}

// Makes everything for one object except the other workers' copies. In a normal run its list is
// added first, so that a skipped object can be recorded as one without result; in mean and report
// runs a skipped object is just passed over.
bool XOptPresentation::prepareObject(const std::string& code, bool reportOnly) {
    const int capacity = settings_.toTable ? settings_.numberInTable : 1;
    const bool normal = !reportOnly && !settings_.mean;
    if (normal)
        lists_.push_back({.code = code, .capacity = capacity});
    const auto skip = [&] {
        values_.clear();
        if (normal)
            dropEmptyLastList();
        return false;
    };

    OperatorBag& bag = settings_.host().operatorBag();
    object_ = loadObject(bag, code);
    const int start = settings_.profitTest.startOffset;
    // At least two bars are needed from the start offset on: an offset of 10 asks for 12 bars.
    if (!object_ || object_->times.length() < start + 2)
        return skip();

    // The other workers copy the first one's list when they start (`prepareWorkers`).
    values_.clear();
    auto made = makeValues(bag, code, object_->times);
    if (!made)
        return skip();
    values_.push_back(std::move(made));
    if (!bindEvaluator(0))
        return skip();
    // The workers share it: a run only reads it.
    context_ = runContext(settings_.context(), object_->timeWords,
                          presentation().periodType == ChartPeriod::Intraday ? settings_.minutes : 0);
    // The object's inputs stay as they are for all its combinations.
    reuse_.clear();
    context_->reuse = &reuse_;
    // Every optimisable parameter starts at its start value.
    for (std::size_t i = 0; i < ranges_.size(); ++i)
        writeToAll(positions_[i], ranges_[i].start);

    const TimeVec& times = object_->times;
    if (normal) {
        OptResultList& list = lists_.back();
        list.firstDate = times[start];
        list.lastDate = times[times.length() - 1];
        const float first = object_->close[static_cast<std::size_t>(start)];
        const float last = object_->close.back();
        const double years = times[times.length() - 1].fractionalDays(times[start], true) / 365.25;
        // The yearly return of buying at the first bar and holding to the last, in percent. A
        // price that grows from 100 to 121 in two years gives 1.21 to the power 1/2, or 1.1, and
        // so 10. The checks keep out a division by zero and an axis without length.
        if (settings_.toTable && isDefined(first) && isDefined(last) && first != 0 && years > 0)
            list.buyAndHold =
                static_cast<float>(std::pow(static_cast<double>(last / first), 1 / years) * 100 - 100);
    } else if (!reportOnly) {
        OptResultList& pooled = lists_.front();
        pooled.firstDate = std::min(pooled.firstDate, times[start]);
        pooled.lastDate = std::max(pooled.lastDate, times[times.length() - 1]);
    }

    if (keptCount_ > 0) {
        std::optional<StoredParameters> stored;
        if (modelNumber_ != 0)
            stored = optGetStoredParams(store(), request(code, modelNumber_), parameterCount(), true);
        std::vector<double> kept;
        for (std::size_t i = 0; i < ranges_.size(); ++i) {
            if (!ranges_[i].optimise || !ranges_[i].keep)
                continue;
            // The object's own stored optimum if there is one, else the start value. These values
            // go to the value list once, as the iterator has no position for them.
            const double value = stored && i < stored->values.size() ? stored->values[i] : ranges_[i].start;
            kept.push_back(value);
            writeToAll(positions_[i], value);
        }
        if (normal)
            lists_.back().keptValues = std::move(kept);
    }
    return true;
}

// Ties a worker's evaluator to the signals of that worker's value list and to the prices shared by
// all. False when either signal position has no list of booleans. The spans point into the value
// list, so the evaluator must be bound anew when the list is replaced.
bool XOptPresentation::bindEvaluator(std::size_t worker) {
    WorkerValues& values = *values_[worker];
    std::uint8_t* buy = values.booleans(signals().buy);
    std::uint8_t* sell = values.booleans(signals().sell);
    if (!buy || !sell)
        return false;
    const auto n = static_cast<std::size_t>(object_->times.length());
    const std::span<std::uint8_t> buys(buy, n), sells(sell, n);
    return evaluators_[worker]->setInputs({std::span(object_->times.data(), n), object_->high, object_->low,
                                           object_->close, object_->volume, buys, sells, sells, buys});
}

// Returns how many workers can run, 0 when prepareObject has left no values. Repeated calls for
// the same object copy nothing once all lists are there.
int XOptPresentation::prepareWorkers(WorkerPool& pool, const std::function<void()>& waiting) {
    const std::size_t ready = values_.size();
    if (ready == 0 || ready >= evaluators_.size())
        return static_cast<int>(ready);
    values_.resize(evaluators_.size());
    // Chars and not bools, since std::vector<bool> packs its bits and workers writing neighbouring
    // entries would race.
    std::vector<char> bound(values_.size(), 1);
    pool.run(
        values_.size() - ready, static_cast<int>(values_.size() - ready),
        [&](int, std::size_t unit) {
            const std::size_t worker = ready + unit;
            bound[worker] = 0;
            values_[worker] = values_.front()->copy();
            bound[worker] = bindEvaluator(worker);
        },
        waiting);
    // A worker that could not be prepared is left out, with those after it.
    const auto usable = std::ranges::find(bound, 0) - bound.begin();
    values_.resize(static_cast<std::size_t>(usable));
    return static_cast<int>(usable);
}

// The entry's own type decides: 4.7 becomes 4 in an integer parameter. Called before the other
// lists exist, it reaches them through the later copy of the first one.
void XOptPresentation::writeToAll(int position, double value) {
    for (const auto& worker : values_) {
        FXParValue& entry = worker->values()[static_cast<std::size_t>(position)];
        if (entry._iType == FX_VARTYPE_INTEGER)
            entry._lInteger = truncateToInt(value);
        else
            entry._fReal = static_cast<float>(value);
    }
}

// Runs the function once with `values`, which holds the iterated parameters only; the fixed and
// kept ones are still in the list from prepareObject. The outputs are reset before each run so
// that none of the last combination is left in them. Nothing when the run fails.
std::optional<ProfitResult> XOptPresentation::evaluate(int worker, std::span<const double> values,
                                                       bool acceptAll, const std::string* report) {
    WorkerValues& list = *values_[static_cast<std::size_t>(worker)];
    iterator_.write(values, list.values());
    list.resetOutputs();
    if (!function().run(list.values(), *context_).succeeded())
        return std::nullopt;
    return evaluators_[static_cast<std::size_t>(worker)]->evaluate(acceptAll, report);
}

void XOptPresentation::runCombinations(WorkerPool& pool, double first, std::atomic<long long>& done,
                                       const std::function<void()>& waiting) {
    const int workers = prepareWorkers(pool, waiting);
    if (workers == 0)
        return;
    const double total = iterator_.combinationCount();
    const bool mean = settings_.mean;
    // A mean run does one pass per call, because each object has to add to the same accumulators
    // before the next pass starts. Otherwise the loop below goes on through all blocks.
    const double end = mean ? std::min(total, first + combinationsPerPass) : total;
    // One buffer per worker, so that decoding a combination needs no allocation and no lock.
    std::vector<std::vector<double>> scratch(
        values_.size(), std::vector<double>(static_cast<std::size_t>(iterator_.count())));
    // Built by the first object to get here; later objects of the pass find the accumulators
    // filled and add to the same entries. Entry j of both vectors stands for combination `first` +
    // j.
    if (mean && accumulators_.empty()) {
        accumulators_.resize(static_cast<std::size_t>(end - first));
        for (std::size_t j = 0; j < accumulators_.size(); ++j)
            passValues_.push_back(iterator_.decode(first + static_cast<double>(j)));
    }

    // A row's values are decoded only once it ranks in.
    std::vector<OptResultRow> pending;
    std::vector<double> combinations;
    for (double blockStart = first; blockStart < end && !settings_.cancel;
         blockStart += combinationsPerPass) {
        const auto count = static_cast<std::size_t>(std::min(end - blockStart, double{combinationsPerPass}));
        // Each unit writes its own slot, so no lock is needed. A slot stays empty when the run
        // failed or was cancelled, and is passed over below.
        std::vector<std::optional<ProfitResult>> results(count);
        pool.run(
            count, workers,
            [&](int worker, std::size_t unit) {
                if (settings_.cancel)
                    return;
                std::vector<double>& values = scratch[static_cast<std::size_t>(worker)];
                iterator_.decode(blockStart + static_cast<double>(unit), values);
                results[unit] = evaluate(worker, values, mean, nullptr);
                done.fetch_add(1, std::memory_order_relaxed);
            },
            waiting);

        // In the order of the combinations, so that the results do not depend on the workers.
        if (!mean) {
            pending.reserve(pending.size() + count);
            combinations.reserve(pending.size() + count);
        }
        for (std::size_t unit = 0; unit < count; ++unit) {
            if (!results[unit])
                continue;
            const ProfitResult& result = *results[unit];
            if (mean) {
                accumulators_[static_cast<std::size_t>(blockStart - first) + unit].add(result);
                continue;
            }
            OptResultList& list = lists_.back();
            list.noteDeals(result.deals);
            // Grows in step with `pending`: the same index gives a row and the number of its
            // combination, from which its values are decoded later.
            combinations.push_back(blockStart + static_cast<double>(unit));
            pending.push_back({.yearlyReturn = result.yearlyReturn,
                               .deals = result.deals,
                               .profitableDeals = result.profitableDeals,
                               .timeInMarket = result.timeInMarket,
                               .rankingValue = result.value});
        }
    }
    if (!mean) {
        // Only here, after the last block, because a score depends on what noteDeals has gathered
        // from all rows. After a cancel the rows found so far are still ranked.
        scoreRows(pool, workers, pending, combinations, waiting);
        lists_.back().rankScored(pending, [&](std::size_t index, OptResultRow& row) {
            if (row.values.empty())
                row.values = iterator_.decode(combinations[index]);
        });
        dropEmptyLastList();
    }
}

void XOptPresentation::scoreRows(WorkerPool& pool, int workers, std::vector<OptResultRow>& rows,
                                 std::span<const double> combinations,
                                 const std::function<void()>& waiting) const {
    // The maxima are known once every row is in; each row's score is its own, so the workers share them.
    constexpr std::size_t rowsPerUnit = 1024;
    const OptResultList& list = lists_.back();
    // When the list has room for them all, every row will rank in, so its values are decoded here too.
    const bool allRankIn = std::cmp_greater_equal(list.capacity, list.rows.size() + rows.size());
    // Rounded up so that the rest gets a unit too: 2500 rows make three units, the last with 452
    // rows.
    pool.run((rows.size() + rowsPerUnit - 1) / rowsPerUnit, workers,
             [&](int, std::size_t unit) {
                 const std::size_t from = unit * rowsPerUnit;
                 for (std::size_t row = from; row < std::min(rows.size(), from + rowsPerUnit); ++row) {
                     list.score(rows[row]);
                     if (allRankIn)
                         rows[row].values = iterator_.decode(combinations[row]);
                 }
             },
             waiting);
}

// Ranks one pass into the pooled list, where accumulators_ and passValues_ belong together by
// index.
void XOptPresentation::finishMeanPass(bool last) {
    if (lists_.empty())
        return;
    rankMeanPass(accumulators_, passValues_, lists_.front());
    passValues_.clear();
    if (last)
        accumulators_.shrink_to_fit();
}

void XOptPresentation::freeRun() {
    // The context goes first, as it points to reuse_ and to the times of object_.
    context_.reset();
    reuse_.clear();
    values_.clear();
    object_.reset();
    XOptPresBase::freeRun();
}

// Results

const OptResultList* XOptPresentation::findResultList(std::string_view code) const {
    const auto found = std::ranges::find(lists_, code, &OptResultList::code);
    return found == lists_.end() ? nullptr : &*found;
}

void XOptPresentation::addObjectCodes(std::vector<std::string>& codes, std::string_view leaveOut) const {
    for (const OptResultList& list : lists_) {
        if (list.code != leaveOut)
            codes.push_back(list.code);
    }
}

int XOptPresentation::rowCountOf(std::string_view code, int most) const {
    const OptResultList* list = findResultList(code);
    return list ? std::min(most, static_cast<int>(list->rows.size())) : 0;
}

int XOptPresentation::totalRows(int most) const {
    int total = 0;
    for (const OptResultList& list : lists_)
        total += std::min(most, static_cast<int>(list.rows.size()));
    return total;
}

// Puts the cursor on the first row of one object and keeps nextRow within it. If the object has no
// rows, the cursor stays where it was.
bool XOptPresentation::selectObject(std::string_view code) {
    const int index = listIndexOf(code);
    if (index < 0)
        return false;
    cursorList_ = index;
    cursorRow_ = 0;
    cursorOnOneObject_ = true;
    return true;
}

bool XOptPresentation::selectAll() {
    cursorList_ = 0;
    cursorRow_ = 0;
    cursorOnOneObject_ = false;
    return std::ranges::any_of(lists_, [](const OptResultList& list) { return !list.rows.empty(); });
}

// Moves on by one row, taking at most `most` from each list. After selectAll, lists of 12 and 3
// rows with `most` 10 give 13 rows, as totalRows counts them. The walk ends at the last list or at
// one without rows. The selecting call already stands on the first row, so that row is read before
// the first call here.
bool XOptPresentation::nextRow(int most) {
    if (cursorList_ >= std::ssize(lists_))
        return false;
    if (cursorRow_ + 1 < std::min(most, static_cast<int>(currentList().rows.size()))) {
        ++cursorRow_;
        return true;
    }
    if (cursorOnOneObject_)
        return false;
    ++cursorList_;
    cursorRow_ = 0;
    return cursorList_ < std::ssize(lists_) && !currentList().rows.empty();
}

void XOptPresentation::clearChosenRows() {
    for (OptResultList& list : lists_)
        list.chosenRow = -1;
}

// The average of each parameter over the objects that have stored values; the others do not count.
// With 10 and 14 stored and a third object without any, the result is 12. Nothing when no object
// has any.
std::optional<std::vector<double>> XOptPresentation::meanStoredParameters() const {
    const OptStore optStore = store();
    const auto model = optModelNumber(optStore, presentation().getOptName());
    const std::vector<std::string> objects = settings_.getObjectSet();
    if (!model || objects.empty())
        return std::nullopt;
    std::vector<double> sums(ranges_.size());
    int found = 0;
    QXOptLock(optStore.handle);
    for (const std::string& code : objects) {
        const auto stored = optGetStoredParams(optStore, request(code, *model), parameterCount(), false);
        if (!stored)
            continue;
        ++found;
        for (std::size_t i = 0; i < sums.size() && i < stored->values.size(); ++i)
            sums[i] += stored->values[i];
    }
    QXOptUnlock(optStore.handle);
    if (found == 0)
        return std::nullopt;
    for (double& sum : sums)
        sum /= found;
    return sums;
}

int XOptPresentation::listIndexOf(std::string_view code) const {
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        if (lists_[i].code == code && !lists_[i].rows.empty())
            return static_cast<int>(i);
    }
    return -1;
}

// Puts a row together for all parameters, in the order of ranges_. The row holds only the iterated
// values and the list only the kept ones, so each has its own counter. For parameters iterated,
// kept, fixed, iterated, with row values 5 and 7 and kept value 3, the result is 5, 3, the start
// value, 7. In a mean run the kept values differ between objects and are left undefined here.
std::vector<OptValue> XOptPresentation::rowValues(const OptResultList& list, const OptResultRow& row) const {
    std::vector<OptValue> values;
    values.reserve(ranges_.size());
    std::size_t kept = 0;
    std::size_t iterated = 0;
    for (const StdParameter& range : ranges_) {
        double value = range.start;
        if (range.optimise && range.keep)
            value = settings_.mean                  ? static_cast<double>(undefinedFloat)
                    : kept < list.keptValues.size() ? list.keptValues[kept]
                                                    : range.start;
        else if (range.optimise && iterated < row.values.size())
            value = row.values[iterated];
        kept += range.optimise && range.keep;
        iterated += range.optimise && !range.keep;
        values.push_back({value, range.isInteger});
    }
    return values;
}

// Rows first, then the lists this has emptied. The remaining rows keep their order but move up, so
// row numbers taken earlier no longer fit.
void XOptPresentation::compactLists() {
    for (OptResultList& list : lists_)
        std::erase_if(list.rows, [](const OptResultRow& row) { return !row.keep; });
    std::erase_if(lists_, [](const OptResultList& list) { return list.rows.empty(); });
}

// The lowest row number marked wins: marking 4, 2 and 7 leaves 2. -1 means none yet. In a mean run
// the mark goes to the pooled list, whatever the code.
void XOptPresentation::markChosenRow(std::string_view code, int row) {
    OptResultList* list = settings_.mean ? (lists_.empty() ? nullptr : &lists_.front())
                                         : const_cast<OptResultList*>(findResultList(code));
    if (list && (list->chosenRow < 0 || row < list->chosenRow))
        list->chosenRow = row;
}

// Stores one row per list, the first with `useBest` and else the chosen one; a list without such a
// row is left out. In a mean run the pooled row is stored for each object of the set. A failed
// lock, write or unlock makes the result false.
bool XOptPresentation::saveResultsToStore(bool useBest) {
    const OptStore optStore = store();
    const std::string name = presentation().getOptName();
    std::optional<int> model = optModelNumber(optStore, name);
    // Without a model number, the ranges are saved first and the number is asked for again.
    if (!model && parameterCount() > 0 && saveRanges())
        model = optModelNumber(optStore, name);
    if (!model)
        return false;

    bool stored = QXOptLock(optStore.handle) != 0;
    std::vector<OptimalRow> rows;
    const auto save = [&](const std::string& code, std::vector<OptValue> values, const OptResultList& list,
                          const OptResultRow& row) {
        rows.push_back(
            {request(code, *model), list.firstDate, list.lastDate, std::move(values), row.rankingValue});
    };
    const auto rowOf = [&](const OptResultList& list) -> const OptResultRow* {
        const int index = useBest ? 0 : list.chosenRow;
        return index >= 0 && index < std::ssize(list.rows) ? &list.rows[static_cast<std::size_t>(index)]
                                                           : nullptr;
    };
    if (!settings_.mean) {
        for (const OptResultList& list : lists_) {
            if (const OptResultRow* row = rowOf(list))
                save(list.code, rowValues(list, *row), list, *row);
        }
    } else if (!lists_.empty()) {
        const OptResultList& pooled = lists_.front();
        if (const OptResultRow* row = rowOf(pooled)) {
            for (const std::string& code : settings_.getObjectSet()) {
                std::vector<OptValue> values = rowValues(pooled, *row);
                const auto own = optGetStoredParams(optStore, request(code, *model), parameterCount(), true);
                for (std::size_t i = 0; i < ranges_.size(); ++i) {
                    // Fills the gaps that rowValues leaves in a mean run: each object keeps its
                    // own stored value, or the start value if it has none.
                    if (ranges_[i].optimise && ranges_[i].keep)
                        values[i].value = own && i < own->values.size() ? own->values[i] : ranges_[i].start;
                }
                save(code, std::move(values), pooled, *row);
            }
        }
    }
    stored &= rows.empty() || storeOptimalRows(optStore, rows);
    // The unlock stands first so that it runs even when storing has failed.
    return (QXOptUnlock(optStore.handle) != 0) && stored;
}

bool XOptPresentation::deleteFailedFromStore() {
    const OptStore optStore = store();
    const std::optional<int> model = optModelNumber(optStore, presentation().getOptName());
    if (noResultObjects.empty() || !model)
        return true;
    bool deleted = QXOptLock(optStore.handle) != 0;
    for (const std::string& code : noResultObjects)
        deleted &= deleteOptimalParameters(optStore, request(code, *model));
    noResultObjects.clear();
    return (QXOptUnlock(optStore.handle) != 0) && deleted;
}

// Writes the row's values into the presentation's variables and opens the chart of `code` with
// them. In a mean run the row is one of the pooled list, and the code only picks the chart.
void XOptPresentation::applyResult(std::string_view code, int row) {
    const OptResultList* list = findResultList(code);
    if (settings_.mean && !lists_.empty())
        list = &lists_.front();
    if (!list || row < 0 || row >= std::ssize(list->rows))
        return;
    const std::vector<OptValue> values = rowValues(*list, list->rows[static_cast<std::size_t>(row)]);
    const std::vector<XVariable*> variables = presentation().optVariables();
    for (std::size_t i = 0; i < variables.size() && i < values.size(); ++i)
        variables[i]->setValueText(formatOptValue(values[i]), true);
    settings_.host().openChart(presentation(), code, std::nullopt);
}

// Runs the row's combination once more, as results keep only figures and no report. This goes
// through startRun and prepareObject in report mode and so replaces the run's object and values,
// while lists_ stays.
void XOptPresentation::showProfitReport(std::string_view code, int row) {
    const OptResultList* found = findResultList(code);
    if (!found || row < 0 || row >= std::ssize(found->rows))
        return;
    const OptResultList list = *found;
    const std::vector<OptValue> values = rowValues(list, list.rows[static_cast<std::size_t>(row)]);
    const std::string path =
        path::join(settings_.context().folders().temporary, formatText("QXMR%04X.TMP", 1));
    if (startRun(true) && prepareObject(std::string(code), true)) {
        // Writes over the start and kept values that prepareObject has set. With every parameter
        // in place, the function is run directly instead of through `evaluate`, which would write
        // the iterator's values.
        for (std::size_t i = 0; i < values.size(); ++i)
            writeToAll(positions_[i], values[i].value);
        WorkerValues& only = *values_.front();
        only.resetOutputs();
        if (function().run(only.values(), *context_).succeeded() &&
            evaluators_.front()->evaluate(true, &path)) {
            settings_.host().showProfitReport(
                path,
                formatText("%s - %s  %s", text(Text::ProfitReport), presentation().name,
                           getObjectNameOrCode(code, settings_.context()).substr(0, 31)),
                std::span(object_->times.data(), static_cast<std::size_t>(object_->times.length())));
        }
    }
    // Reached on failure too, so the temporary file does not stay. freeRun has to wait until the
    // report is shown, because the report is given the times of object_; the evaluators go too, as
    // their inputs point into what it frees.
    files::remove(path);
    freeRun();
    evaluators_.clear();
}

}  // namespace morvalen
