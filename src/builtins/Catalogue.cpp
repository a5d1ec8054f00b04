// The table of all standard functions, and finding one in it.

#include <algorithm>
#include <array>
#include <new>

#include "builtins/Binding.h"
#include "builtins/Functions.h"
#include "builtins/bodies/Bodies.h"
#include "platform/TextCase.h"

namespace morvalen::builtins {
namespace {

using namespace bodies;

// The look-back rules. They are what callers have always been told, also where a function really consumes
// more, as MAVN and the option functions do.

double periodAt(void* const* args, int position) {
    return *static_cast<const int*>(args[position]);
}

template <int Count>
int always(void* const*) {
    return Count;
}

constexpr auto none = always<0>;
constexpr auto dependsOnData = always<undefinedInt>;

int wholePeriod(void* const* args) {
    return truncateToInt(periodAt(args, 1));
}

template <int Position>
int periodLessOne(void* const* args) {
    return truncateToInt(periodAt(args, Position) - 1);
}

int longerPeriodLessOne(void* const* args) {
    return std::max(periodLessOne<1>(args), periodLessOne<2>(args));
}

int chainedPeriods(void* const* args) {
    return truncateToInt(periodAt(args, 1) + periodAt(args, 2) + periodAt(args, 3) - 2);
}

constexpr int firstOperatorId = 106;
constexpr int lastOperatorId = 117;

/// Stored formulas call functions by id, so an id never changes.
constexpr std::array<Function, MODF_FUNCTION_COUNT> catalogue{
    entry<exactlyOne>(0, "XOR", none),
    entry<shift>(1, "Shift", none),
    entry<indices>(2, "Indices", none),
    entry<relativeToSeries>(3, "Rel", none),
    entry<simpleAverage>(4, "MAVN", none),
    entry<weightedAverage>(5, "MAVW", none),
    entry<exponentialAverage>(6, "MAVX", none),
    entry<strengthIndex>(7, "RSI1", wholePeriod),
    entry<preciseStrengthIndex>(8, "RSI2", wholePeriod),
    entry<strengthRatio>(9, "RSI3", wholePeriod),
    entry<constant>(10, "Const", none),
    entry<optionValue>(11, "BS", always<49>),
    entry<delta>(12, "Delta", always<49>),
    entry<gamma>(13, "Gamma", always<49>),
    entry<theta>(14, "Theta", always<49>),
    entry<eta>(15, "Eta", always<49>),
    entry<epsilon>(16, "Epsilon", always<49>),
    entry<impliedVolatility>(17, "IStDev", none),
    entry<historicalVolatility>(18, "HistVol", wholePeriod),
    entry<choose>(19, "Alt", none),
    entry<logarithm>(20, "Log", none),
    entry<exponential>(21, "Exp", none),
    entry<absolute>(22, "Abs", none),
    entry<squareRoot>(23, "Sqrt", none),
    entry<flagsAsNumbers>(24, "One", none),
    entry<coppock>(25, "Coppock", chainedPeriods),
    entry<highest>(26, "Max", periodLessOne<1>),
    entry<barsSinceHighest>(27, "MaxD", periodLessOne<1>),
    entry<lowest>(28, "Min", periodLessOne<1>),
    entry<barsSinceLowest>(29, "MinD", periodLessOne<1>),
    entry<peak>(30, "Top", always<2>),
    entry<barsSincePeak>(31, "TopD", always<2>),
    entry<trough>(32, "Bot", always<2>),
    entry<barsSinceTrough>(33, "BotD", always<2>),
    entry<slopePerBar>(34, "RegC", periodLessOne<1>),
    entry<accumulate>(35, "Accum", none),
    entry<standardDeviation>(36, "StDev", periodLessOne<1>),
    entry<hold>(37, "Step", none),
    entry<normalise>(38, "Norm", none),
    entry<sum>(39, "Sum", periodLessOne<1>),
    entry<zigZag>(40, "Smooth", none),
    entry<averageOscillator>(41, "Osc", longerPeriodLessOne),
    entry<fillGaps>(42, "Fill", none),
    entry<absoluteMomentum>(43, "MomAbs", periodLessOne<1>),
    entry<relativeMomentum>(44, "MomRel", periodLessOne<1>),
    entry<relativeToFirst>(45, "RelV", none),
    entry<stopLoss>(46, "StopLoss", none),
    entry<yield>(47, "Yield", none),
    entry<openingSignals>(48, "FilterBuy", none),
    entry<closingSignals>(49, "FilterSell", none),
    entry<roundEach>(50, "Round", none),
    entry<variableStrengthIndex>(51, "VRSI1", dependsOnData),
    entry<variableShift>(52, "VShift", dependsOnData),
    entry<beta>(53, "Beta", periodLessOne<2>),
    entry<variableSimpleAverage>(54, "VMAVN", dependsOnData),
    entry<correlation>(55, "Correl", periodLessOne<2>),
    entry<nthRoot>(56, "Sqrtn", none),
    entry<betaOnFalls>(57, "BetaMinus", dependsOnData),
    entry<betaOnRises>(58, "BetaPlus", dependsOnData),
    entry<parabolicStop>(59, "TParab", always<1>),
    entry<daysLeft>(60, "DaysLeft", none),
    entry<centredAverage>(61, "MAVC", none),
    entry<annualGrowth>(62, "GrowthAnn", none),
    entry<smoothedGrowth>(63, "GrowthSM", none),
    entry<relativeChange>(64, "RelChng", none),
    entry<symmetricChange>(65, "RelChngSym", none),
    entry<prediction>(66, "Predict", none),
    entry<regression>(67, "Regr", none),
    entry<determination>(68, "RKV", none),
    entry<standardError>(69, "StdErrXY", none),
    entry<highestAfterSignal>(70, "BMax", none),
    entry<barsSinceHighestAfterSignal>(71, "BMaxD", none),
    entry<lowestAfterSignal>(72, "BMin", none),
    entry<barsSinceLowestAfterSignal>(73, "BMinD", none),
    entry<pointAndFigure>(74, "XPaF", none),
    entry<trendBalance>(75, "Trend", none),
    entry<upwardTrend>(76, "PTrend", none),
    entry<downwardTrend>(77, "NTrend", none),
    entry<parseTime>(78, "Time", none),
    entry<timeAtIndex>(79, "TimeOfIndex", none),
    entry<indexOfTime>(80, "IndexOfTime", none),
    entry<moveTime<TimeUnit::Days>>(81, "NextDay", none),
    entry<moveTime<TimeUnit::Hours>>(82, "NextHour", none),
    entry<moveTime<TimeUnit::Minutes>>(83, "NextMinute", none),
    entry<moveTime<TimeUnit::Months>>(84, "NextMonth", none),
    entry<moveTime<TimeUnit::Quarters>>(85, "NextQuarter", none),
    entry<moveTime<TimeUnit::Seconds>>(86, "NextSecond", none),
    entry<moveTime<TimeUnit::Weeks>>(87, "NextWeek", none),
    entry<moveTime<TimeUnit::Years>>(88, "NextYear", none),
    entry<daysBetween>(89, "DistanceInDays", none),
    entry<axisUnit>(90, "TimeUnit", none),
    entry<appendSeries>(91, "GSAppend", none, Effect::Bridge),
    entry<openSession>(92, "GSDump", none, Effect::Bridge),
    entry<fetchSeries>(93, "GSFetch", none, Effect::Bridge),
    entry<runExchange>(94, "GSMatch", none, Effect::Bridge),
    entry<truncateEach>(95, "Truncate", none),
    entry<timeToInteger>(96, "TimeToInteger", none),
    entry<timesToIntegers>(97, "TimeVToIntV", none),
    entry<roundOne>(98, "Rounds", none),
    entry<signalAges>(99, "GetBuySellAge", none),
    entry<changeSinceSignal>(100, "DiffFromSignal", none),
    entry<splitBySign>(101, "Split3", none),
    entry<sign>(102, "Sign", none),
    entry<patch>(103, "Patch", none),
    entry<firstDefined>(104, "GetFirstValid", none),
    entry<weightedSum>(105, "WSum", periodLessOne<1>),
    entry<equal>(106, "EQ", none),
    entry<greaterOrEqual>(107, "GE", none),
    entry<greater>(108, "GT", none),
    entry<lessOrEqual>(109, "LE", none),
    entry<less>(110, "LT", none),
    entry<notEqual>(111, "NEQ", none),
    entry<both>(112, "AND", none),
    entry<either>(113, "OR", none),
    entry<add>(114, "ADD", none),
    entry<divide>(115, "DIV", none),
    entry<multiply>(116, "MUL", none),
    entry<subtract>(117, "SUB", none),
    entry<setReals>(118, "SetValue", none),
    entry<setIntegers>(119, "SetIntValue", none),
    entry<splitParabolicStop>(120, "Parab3", always<1>),
    entry<compareTexts>(121, "StringCompare", none),
    entry<reverse>(122, "Reverse", none),
    entry<fishnet>(123, "FISHNET", none),
    entry<variableWeightedAverage>(124, "VMAVW", dependsOnData),
    entry<fishnetUpTo>(125, "FISHNET2", none),
    entry<openingSignals>(126, "FilterShort", none),
    entry<closingSignals>(127, "FilterCover", none),
    entry<output>(128, "Output", none, Effect::Output),
    entry<sumOfDefined>(129, "SumNotUndefN", none),
    entry<realToText>(130, "RealToStr", none),
};

static_assert(std::ranges::all_of(catalogue, [](const Function& function) {
    return function.header.id == &function - catalogue.data();
}));

bool precedes(std::string_view a, std::string_view b) {
    return compareNoCase(a, b) < 0;
}

std::string_view nameOf(const Function* function) {
    return function->header.name;
}

}  // namespace

Status Function::run(int& start, int end, void* const* args, void* result) const noexcept {
    if (start < 0 || end < start)
        return Status::BadWindow;
    try {
        Call call(start, end, args, result);
        return body(call);
    } catch (const std::bad_alloc&) {
        return effect == Effect::Bridge ? Status::NoSessionMemory : Status::NoMemory;
    } catch (...) {
        return Status::InternalError;
    }
}

bool Function::isOperator() const noexcept {
    return header.id >= firstOperatorId && header.id <= lastOperatorId;
}

std::span<const Function* const> functionsByName() noexcept {
    static const auto sorted = [] {
        std::array<const Function*, catalogue.size()> functions{};
        std::ranges::transform(catalogue, functions.begin(), [](const Function& each) { return &each; });
        std::ranges::sort(functions, precedes, nameOf);
        return functions;
    }();
    return sorted;
}

const Function* findFunction(int id) noexcept {
    return id >= 0 && id < std::ssize(catalogue) ? &catalogue[id] : nullptr;
}

const Function* findFunction(std::string_view name) noexcept {
    const auto matches = std::ranges::equal_range(functionsByName(), name, precedes, nameOf);
    return matches.empty() ? nullptr : matches.front();
}

}  // namespace morvalen::builtins
