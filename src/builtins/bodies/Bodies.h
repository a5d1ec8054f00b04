// The bodies of the standard functions, by family. Their signatures make the headers of the catalogue
// (builtins/Binding.h); docs/standard-functions.md says what each computes.
#pragma once

#include <string_view>

#include "builtins/Call.h"
#include "builtins/Status.h"

namespace morvalen::builtins::bodies {

// Averages.cpp
Status simpleAverage(Call& call, Reals x, int period, RealsOut out);
// The newest value of a window weighs `period` and the oldest 1, and the sum is divided by the
// weights of the defined values only. With period 3, the values 1, 2, 3 give 14 / 6, and if the 2
// is missing, 10 / 4. A period below 1 returns BadParameter before `out` is touched; otherwise the
// first period - 1 results are made undefined after the averaging.
Status weightedAverage(Reals x, int period, RealsOut out);
// The mean of the defined values among the first `period` elements is the seed, and the first
// result stands at index `period`, not period - 1. With period 3 the factor is 0.5, so 1, 2, 3, 6
// has seed 2 and out[3] = 4. A missing element repeats the average before it. If the seed range
// holds no defined value, the first defined one after it starts the average.
Status exponentialAverage(Reals x, int period, RealsOut out);
// Computes the trailing mean into a vector of its own, then passes it to shift with the lag
// -((period - 1) / 2). The division is whole, so period 5 gives -2 and period 4 gives -1.
Status centredAverage(Reals x, int period, RealsOut out);
void variableSimpleAverage(Reals x, Reals periods, RealsOut out);
// Uses the same window function as weightedAverage, but through withVariablePeriod, and has no
// Status to report an unusable period with.
void variableWeightedAverage(Reals x, Reals periods, RealsOut out);
// Goes through overWholePeriods, as simpleAverage and weightedSum do, so a change there affects
// all three. weightedAverage does not use it and checks its period itself.
Status sum(Call& call, Reals x, int period, RealsOut out);
// The total is not divided by the weights, so a gap lowers it instead of being evened out: with
// period 3, a window of 1, 2, 3 sums to 14, and without the 2 to 10.
Status weightedSum(Call& call, Reals x, int period, RealsOut out);
// The window counts defined values, not positions: these are packed together, summed, and the sums
// put back where the values stood. With count 2, the input 1, missing, 3, 4 gives 4 at index 2 and
// 7 at index 3. Nothing is written at a missing element, before the count-th defined one, or when
// count is below 1, so `out` keeps what it held there.
void sumOfDefined(Reals x, int count, RealsOut out);
// Either period may be the longer. The longer one less 1 is the lead given to call.consume, 19 for
// periods 5 and 20, and both means are cut there before they are subtracted.
Status averageOscillator(Call& call, Reals x, int firstPeriod, int secondPeriod, RealsOut out);
// Sums, with rising weights, the relative changes of a moving average over `lag` elements. The
// leads add up: with averagePeriod 3, lag 2 and sumPeriod 4, the first change is at index 4 and
// the lead consumed is 7. A change whose base is missing or near zero stays undefined.
Status coppock(Call& call, Reals x, int averagePeriod, int lag, int sumPeriod, RealsOut out);
// The periods are from, from + step and so on up to `to`, one for each vector; vectors left over
// are not written. From 3 to 7 by 2 uses 3, 5, 7 and sets nextPeriod to 9. Each average starts at
// the first result of the one before, so first results fall at 2, 6 and 12. An empty vector is
// skipped but still moves the start and the period on, so leaving one out does not change the
// others.
void fishnet(Reals x, int from, int to, int step, RealsOut v1, RealsOut v2, RealsOut v3, RealsOut v4,
             RealsOut v5, RealsOut v6, RealsOut v7, RealsOut v8, int& nextPeriod);
// `lastIndex` is counted on the scale of call.first(), so with first() at 10 and lastIndex 14 the
// averages see five elements. The count is clamped to between 0 and call.size(); at 0 no average
// is formed, yet nextPeriod still advances.
void fishnetUpTo(Call& call, Reals x, int from, int to, int step, int lastIndex, RealsOut v1, RealsOut v2,
                 RealsOut v3, RealsOut v4, RealsOut v5, RealsOut v6, RealsOut v7, int& nextPeriod);

// Oscillators.cpp
Status strengthIndex(Call& call, Reals x, int period, RealsOut out);
Status preciseStrengthIndex(Call& call, Reals x, int period, RealsOut out);
Status strengthRatio(Call& call, Reals x, int period, RealsOut out);
void variableStrengthIndex(Reals x, Reals periods, RealsOut out);
Status absoluteMomentum(Call& call, Reals x, int period, RealsOut out);
Status relativeMomentum(Call& call, Reals x, int period, RealsOut out);
Status relativeChange(Reals x, int lag, RealsOut out);
Status symmetricChange(Reals x, int lag, RealsOut out);
Status annualGrowth(Reals x, int barsPerYear, int lag, RealsOut out);
Status smoothedGrowth(Reals x, int period, int divisor, RealsOut out);
void relativeToSeries(Reals x, Reals y, RealsOut out);
void relativeToFirst(Reals x, RealsOut out);
void normalise(Reals x, Reals y, int rebase, RealsOut out);

// Extremes.cpp
Status highest(Call& call, Reals x, int period, RealsOut out);
Status lowest(Call& call, Reals x, int period, RealsOut out);
Status barsSinceHighest(Call& call, Reals x, int period, RealsOut out);
Status barsSinceLowest(Call& call, Reals x, int period, RealsOut out);
Status peak(Call& call, Reals x, int nthLatest, RealsOut out);
Status trough(Call& call, Reals x, int nthLatest, RealsOut out);
Status barsSincePeak(Call& call, Reals x, int nthLatest, RealsOut out);
Status barsSinceTrough(Call& call, Reals x, int nthLatest, RealsOut out);
void highestAfterSignal(Call& call, Reals x, Flags signals, RealsOut out);
void lowestAfterSignal(Call& call, Reals x, Flags signals, RealsOut out);
void barsSinceHighestAfterSignal(Call& call, Reals x, Flags signals, RealsOut out);
void barsSinceLowestAfterSignal(Call& call, Reals x, Flags signals, RealsOut out);
Status zigZag(Reals x, float percent, RealsOut out);

// Statistics.cpp
Status standardDeviation(Call& call, Reals x, int period, RealsOut out);
Status historicalVolatility(Call& call, Reals x, int period, int barsPerYear, RealsOut out);
Status beta(Call& call, Reals x, Reals y, int period, RealsOut out);
Status betaOnRises(Call& call, Reals x, Reals y, int count, RealsOut out);
Status betaOnFalls(Call& call, Reals x, Reals y, int count, RealsOut out);
Status slopePerBar(Call& call, Reals y, int period, RealsOut out);
Status correlation(Call& call, Reals x, Reals y, int period, RealsOut out);
// Here x comes before y, while prediction, determination and standardError take y first. Both have
// the same type, so the compiler accepts swapped arguments.
Status regression(Reals x, Reals y, int period, RealsOut intercepts, RealsOut slopes, RealsOut out);
Status prediction(float at, Reals y, Reals x, int period, RealsOut out);
Status determination(Reals y, Reals x, int period, RealsOut out);
Status standardError(Reals y, Reals x, int period, RealsOut out);

// Options.cpp
Status optionValue(Call& call, Reals prices, Reals days, float strike, float rate, int isCall, RealsOut out);
// Returns nothing, like the four functions after it, whereas optionValue has a Status to report a
// failure with.
void delta(Call& call, Reals prices, Reals days, float strike, float percent, int isCall, RealsOut out);
void gamma(Call& call, Reals prices, Reals days, float strike, float percent, int isCall, RealsOut out);
void theta(Call& call, Reals prices, Reals days, float strike, float percent, int isCall, RealsOut out);
void eta(Call& call, Reals prices, Reals days, float strike, float percent, int isCall, RealsOut out);
void epsilon(Call& call, Reals prices, Reals days, float strike, float percent, int isCall, RealsOut out);
Status impliedVolatility(Reals prices, Reals optionPrices, Reals days, float strike, float rate, int isCall,
                         RealsOut out);
Status daysLeft(Integers dates, float reference, int daysPerYear, int daysPerMonth, RealsOut out);

// Trend.cpp
Status trendBalance(Call& call, Reals high, Reals low, int back, int ahead, float band, int smoothing,
                    RealsOut out);
Status upwardTrend(Call& call, Reals high, Reals low, int back, int ahead, float band, int smoothing,
                   RealsOut out);
Status downwardTrend(Call& call, Reals high, Reals low, int back, int ahead, float band, int smoothing,
                     RealsOut out);

// Parabolic.cpp
Status parabolicStop(Call& call, Reals low, Reals high, float step, float limit, RealsOut out);
// Low comes before high, as in parabolicStop, but the trend functions and pointAndFigure take high
// first; a mix-up still compiles.
Status splitParabolicStop(Call& call, Reals low, Reals high, float initial, float step, float limit,
                          RealsOut above, RealsOut below, RealsOut out);

// PointAndFigure.cpp
Status pointAndFigure(Call& call, Reals high, Reals low, Reals close, int percent, int traditional, float box,
                      int reversal, int extensionFirst, RealsOut out);

// Signals.cpp
void openingSignals(Flags open, Flags close, FlagsOut out);
void closingSignals(Flags open, Flags close, FlagsOut out);
void stopLoss(Flags buy, Flags sell, Reals prices, float initial, float trailing, FlagsOut out);
void yield(Flags buy, Flags sell, Reals prices, int barsPerYear, RealsOut out);
void signalAges(Flags buy, Flags sell, RealsOut buyAges, RealsOut sellAges, int& result);
void changeSinceSignal(Flags signals, Reals x, RealsOut out);
void choose(Flags flags, Reals ifTrue, Reals ifFalse, RealsOut out);
void hold(Flags flags, Reals x, RealsOut out);
void accumulate(Flags flags, Reals ifTrue, Reals ifFalse, RealsOut out);
void flagsAsNumbers(Flags flags, RealsOut out);

// ElementWise.cpp
void logarithm(Reals x, RealsOut out);
void exponential(Reals x, RealsOut out);
void absolute(Reals x, RealsOut out);
void squareRoot(Reals x, RealsOut out);
Status nthRoot(Reals x, int degree, RealsOut out);
void roundEach(Reals x, RealsOut out);
void roundOne(float value, int& result);
void truncateEach(Reals x, IntegersOut out);
void sign(Reals x, RealsOut out);
void equal(Reals a, Reals b, FlagsOut out);
void notEqual(Reals a, Reals b, FlagsOut out);
void greater(Reals a, Reals b, FlagsOut out);
void greaterOrEqual(Reals a, Reals b, FlagsOut out);
void less(Reals a, Reals b, FlagsOut out);
void lessOrEqual(Reals a, Reals b, FlagsOut out);
void both(Flags a, Flags b, FlagsOut out);
void either(Flags a, Flags b, FlagsOut out);
void exactlyOne(Flags a, Flags b, FlagsOut out);
void add(Reals a, Reals b, RealsOut out);
// averageOscillator calls this on spans cut at its lead, so the arguments need not begin at the
// start of a series.
void subtract(Reals a, Reals b, RealsOut out);
void multiply(Reals a, Reals b, RealsOut out);
void divide(Reals a, Reals b, RealsOut out);

// Vectors.cpp
void patch(Reals x, float replacement, RealsOut out);
void fillGaps(Reals x, RealsOut out);
void reverse(Reals x, RealsOut out);
// A negative lag must keep working, since centredAverage passes one for periods of 3 and more, and
// 0 for periods 1 and 2.
void shift(Reals x, int lag, RealsOut out);
void variableShift(Reals x, Reals lags, RealsOut out);
void indices(Call& call, int offset, RealsOut out);
void constant(float value, RealsOut out);
void setReals(Call& call, Reals x, float value, int from, int to, RealsOut out);
void setIntegers(Call& call, Integers x, int value, int from, int to, IntegersOut out);
void splitBySign(Reals x, Reals y, RealsOut negative, RealsOut zero, RealsOut positive, int& result);
void firstDefined(Call& call, Reals x, int from, int& result);

// TextFunctions.cpp
void realToText(float value, TextOut out);
// The views do not own their characters and need not end in a null character, so their length has
// to be used.
void compareTexts(std::string_view a, std::string_view b, int& result);
void output(std::string_view destination, std::string_view text, int mode, int& result);

// Dates.cpp
void parseTime(std::string_view text, Time& result);
void daysBetween(Time a, Time b, int& result);
Status timeAtIndex(Call& call, Times times, int index, Time& result);
void indexOfTime(Call& call, Times times, Time time, int& result);
void axisUnit(Call& call, Times times, int& result);
Status timeToInteger(Time time, int mode, int& result);
Status timesToIntegers(Times times, int mode, IntegersOut out);

// The unit is a template argument, so each unit is a function of its own with the same parameters,
// and the body has to be visible wherever it is instantiated.
template <TimeUnit Unit>
void moveTime(Time time, int count, Time& result) {
    // Both tests come before add, so the marker for an undefined count is never added as if it
    // were a number. An invalid time or an undefined count yields a default Time.
    result = time.isValid() && count != undefinedInt ? time.add(Unit, count) : Time();
}

// Bridge.cpp
Status openSession(std::string_view name, int kind, std::string_view text, Times axis, int& result);
Status appendSeries(std::string_view name, Reals x, int& result);
Status runExchange(int& result);
Status fetchSeries(std::string_view name, RealsOut out);

}  // namespace morvalen::builtins::bodies
