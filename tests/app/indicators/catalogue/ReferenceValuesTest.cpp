// The averages, oscillators, slopes and filters, bar by bar against their formulas written out plainly here,
// in double precision, over prices with missing bars at the start and gaps inside.
#include <gmock/gmock.h>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <numbers>

#include "MadeUpBars.h"
#include "builtins/OptionModel.h"
#include "platform/CodePage.h"
#include "support/indicators/Indicators.h"

namespace morvalen::test {
namespace {

/// NaN where a value is undefined.
using Values = std::vector<double>;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr int barCount = 130;
constexpr int lastBar = barCount - 1;

/// A line and the first bar from which it holds values; `isGood` false when the formula refuses the data.
struct Line {
    // Filled with NaN from the start, so a bar no formula writes comes out as undefined without
    // further work.
    Values y = Values(barCount, nan);
    int first = 0;
    bool isGood = false;

    /// What an indicator shows of it.
    [[nodiscard]] Values shown() const {
        Values out(barCount, nan);
        // A refused line never enters the loop and comes out all NaN; bars before `first` stay NaN
        // even if `y` holds something there, such as a seed value.
        for (int i = std::max(first, 0); isGood && i <= lastBar; ++i)
            out[i] = y[i];
        return out;
    }
};

// A missing bar can carry either of two markers, and both have to be caught before a price enters
// a sum.
bool isMissing(float value) {
    return isUndefined(value) || isGap(value);
}

/// Skips the missing values at the start, moving `first`, and lets later gaps take the value before them.
void fillGaps(Values& x, const std::vector<float>& raw, int& first) {
    // `first` goes in as well as out: calls for several series in a row leave it at a bar no
    // earlier than any of their starts. The search stops at `lastBar`, so a series without values
    // ends there and the length checks of the formulas refuse it.
    while (first < lastBar && isMissing(raw[first]))
        ++first;
    // Going upwards matters, because a run of gaps passes on the value already filled in: closes
    // 40 and 41 both take the close of bar 39. Bars up to `first` are copied raw, markers
    // included, so a formula must not read before `first`.
    for (int i = 0; i <= lastBar; ++i)
        x[i] = i > first && isMissing(raw[i]) ? x[i - 1] : raw[i];
}

// The three series miss different bars, so a formula that reads them together has to agree on a
// common start.
struct Prices {
    std::vector<float> low, high, close;

    Prices() {
        const MadeUpBars bars(0, barCount);
        low = bars.low;
        high = bars.high;
        close = bars.close;
        // Three bars missing at the start make the closes begin at bar 3, two inside test the
        // filling, and the last two test what a line does once prices have stopped.
        for (int i : {0, 1, 2, 40, 77, 128, 129})
            close[i] = none;
        // The other marker directly after bar 40 gives a run of two gaps of different kinds.
        close[41] = gapFloat;
        for (int i : {0, 1, 2, 3, 4, 60})
            low[i] = none;
        high[0] = none;
    }
};

// The sum is taken afresh for each bar instead of being rolled forward, so rounding errors do not
// build up. `f` is the first usable bar of `x`, here and in the formulas below.
Line simpleAverage(const Values& x, int f, int length) {
    Line line;
    // With prices from bar 3, length 125 is the longest accepted; 126 gives 129 >= 129 and is
    // refused, though a full window would still fit.
    if (f + length >= lastBar || length < 1)
        return line;
    for (int j = f + length - 1; j <= lastBar; ++j) {
        double sum = 0;
        for (int k = j - length + 1; k <= j; ++k)
            sum += x[k];
        line.y[j] = sum / length;
    }
    return {line.y, f + length - 1, true};
}

Line weightedAverage(const Values& x, int f, int length) {
    Line line;
    if (f + length >= lastBar || length <= 0)
        return line;
    // The sum of the weights 1 to `length`, where the newest bar weighs most: for length 5 it is
    // 15, and the newest bar counts 5/15, the oldest 1/15.
    const double weights = length * (length + 1) / 2.0;
    for (int j = f + length - 1; j <= lastBar; ++j) {
        double sum = 0;
        for (int k = 1; k <= length; ++k)
            sum += k * x[j - length + k];
        line.y[j] = sum / weights;
    }
    return {line.y, f + length - 1, true};
}

Line exponentialAverage(const Values& x, int f, int length) {
    Line line;
    if (f + length >= lastBar || length < 1)
        return line;
    // The factor is 2 / length, not 2 / (length + 1). Length 9 gives 0.222; length 1 would give 2,
    // and the cap at 1 makes the line follow the prices exactly.
    const double alpha = std::min(2.0 / length, 1.0);
    double seed = 0;
    for (int k = f; k < f + length; ++k)
        seed += x[k];
    // The plain mean of the first `length` bars starts the recursion. It is stored one bar before
    // the returned `first`, so it feeds the next bar but is not shown.
    line.y[f + length - 1] = seed / length;
    for (int j = f + length; j <= lastBar; ++j)
        line.y[j] = alpha * x[j] + (1 - alpha) * line.y[j - 1];
    return {line.y, f + length, true};
}

Values movingAverage(const std::vector<float>& raw, int length, int kind, bool centred) {
    int p = lastBar;
    // Finds the last bar with a price in the raw data, as filling the gaps would hide where prices
    // end. It becomes -1 when there are none, and then the loop at the end blanks every bar.
    while (p >= 0 && isUndefined(raw[p]))
        --p;
    Values x(barCount);
    int f = 0;
    fillGaps(x, raw, f);
    // Kinds other than 1 and 2 fall through to the simple average.
    Line line = kind == 1   ? weightedAverage(x, f, length)
                : kind == 2 ? exponentialAverage(x, f, length)
                            : simpleAverage(x, f, length);
    // Centring moves the line back by half its length. Ascending order lets each value be read
    // before its bar is overwritten, and the last `h` bars stay NaN. `first` is not moved: for
    // length 10 from bar 3 the values land from bar 7, but are shown from bar 12 to bar 124.
    if (line.isGood && centred) {
        const int h = length / 2;
        for (int j = h; j <= lastBar; ++j) {
            line.y[j - h] = line.y[j];
            line.y[j] = nan;
        }
    }
    Values shown = line.shown();
    // Filling has carried the last close into the bars after it; the average must not be shown
    // there, so 128 and 129 are blanked.
    for (int i = p + 1; i <= lastBar; ++i)
        shown[i] = nan;
    return shown;
}

// Follows the highest value while rising and the lowest while falling, and turns only when a value
// leaves that extreme by more than `percent`. Moves too small to turn it leave the line flat.
Values reversalFilter(const Values& x, int f, int percent) {
    // Besides the percent range this makes sure that bar f + 1 exists, since it decides the first
    // direction.
    Line line{.first = f, .isGood = percent >= 0 && percent <= 100 && f < lastBar};
    if (!line.isGood)
        return line.shown();
    const double band = percent * 0.01;
    double held = x[f];
    bool isRising = x[f + 1] >= x[f];
    for (int i = f; i <= lastBar; ++i) {
        const double d = x[i];
        if (isRising ? d > held : d < held) {
            // With 3 percent and a held high of 100, 97.5 changes nothing, while 96.9 turns the
            // line down and becomes the new extreme; it then takes more than 99.807 to turn up
            // again. At 0 percent every change is followed, so the line equals the prices.
            held = d;
        } else if (isRising ? d < (1 - band) * held : d > (1 + band) * held) {
            isRising = !isRising;
            held = d;
        }
        line.y[i] = held;
    }
    return line.shown();
}

std::vector<Values> macd(const Values& x, int f, int fast, int slow, int signal) {
    const int longest = std::max(fast, slow);
    const auto isAllowed = [](int length) { return length >= 3 && length <= 49; };
    // All three lines are refused together if one length is outside 3 to 49 or the bars do not
    // suffice for the longer average plus the signal.
    if (longest + f + signal >= lastBar || !isAllowed(fast) || !isAllowed(slow) || !isAllowed(signal))
        return std::vector<Values>(3, Values(barCount, nan));
    const Line slowLine = exponentialAverage(x, f, slow);
    const Line fastLine = exponentialAverage(x, f, fast);
    Values spread(barCount, nan);
    // Starts where the longer average is past its seed. `fast` may be the longer one, as in the
    // case 30 and 5, hence `longest` and not `slow`.
    for (int i = f + longest; i <= lastBar; ++i)
        spread[i] = fastLine.y[i] - slowLine.y[i];
    // The spread exists earlier, but is held back until the signal line starts, so that all three
    // begin together: for 12, 26 and 9 from bar 3, at bar 38.
    Line spreadLine{spread, f + longest + signal, true};
    // Starting at f + longest keeps the NaN bars of the spread out of the seed; a single one would
    // spread through the whole recursion.
    Line signalLine = exponentialAverage(spread, f + longest, signal);
    Line difference = signalLine;
    for (int i = signalLine.first; i <= lastBar; ++i)
        difference.y[i] = spread[i] - signalLine.y[i];
    return {spreadLine.shown(), signalLine.shown(), difference.shown()};
}

Values oscillator(const Values& x, int f, int first, int second, bool inPercent) {
    const auto isAllowed = [](int length) { return length >= 2 && length <= 499; };
    Line line;
    // These bounds cover those of `simpleAverage`, so both averages below are good once this is
    // passed.
    if (first + f >= lastBar || f + second >= lastBar || !isAllowed(first) || !isAllowed(second))
        return line.shown();
    const Line a = simpleAverage(x, f, first);
    const Line b = simpleAverage(x, f, second);
    line = {Values(barCount, nan), std::max(a.first, b.first), true};
    for (int i = line.first; i <= lastBar; ++i) {
        // The floor keeps the division defined when the averages sum to nothing. In percent the
        // difference is measured against the mean of the two: 110 and 90 give 20 * 200 / 200 = 20.
        const double q = std::max(a.y[i] + b.y[i], 1e-6);
        line.y[i] = inPercent ? (a.y[i] - b.y[i]) * 200 / q : a.y[i] - b.y[i];
    }
    return line.shown();
}

// For a move from 100 to 110, `Difference` gives 10, `Point` 10 percent of the old value, and
// `Arc` 9.52 percent of the mean of both.
enum Form { Difference, Point, Arc };

Values momentum(const Values& x, int f, int distance, Form form) {
    Line line{.first = f + distance, .isGood = f + distance < lastBar && distance >= 2 && distance <= 499};
    for (int i = line.first; line.isGood && i <= lastBar; ++i) {
        const double then = x[i - distance];
        const double change = x[i] - then;
        // A base at or below 1e-6 gives 0, a defined value, rather than NaN, so the bar is still
        // compared as a number.
        line.y[i] = form == Difference ? change
                    : form == Point    ? (then > 1e-6 ? change * 100 / then : 0)
                                       : (x[i] + then > 1e-6 ? change * 200 / (x[i] + then) : 0);
    }
    return line.shown();
}

Values relativeStrength(const Values& x, int f, int length, bool smoothed) {
    Line line{.first = f + length};
    // Smoothing needs one bar more, because its first value is built on an unsmoothed one before
    // it.
    if (f + length >= lastBar || (smoothed && f + 1 + length >= lastBar) || length <= 1 || length >= 200)
        return line.shown();
    // Running totals of rises and falls since bar f; the difference between two totals `length`
    // bars apart is the sum over exactly `length` changes. Both totals are 0 at bar f, so the
    // first window is right too.
    Values gains(barCount, 0), losses(barCount, 0);
    for (int i = f + 1; i <= lastBar; ++i) {
        const double change = x[i] - x[i - 1];
        gains[i] = gains[i - 1] + std::max(change, 0.0);
        losses[i] = losses[i - 1] + std::max(-change, 0.0);
    }
    for (int i = line.first; i <= lastBar; ++i) {
        const double up = gains[i] - gains[i - length];
        const double down = losses[i] - losses[i - length];
        // The scale runs from -100 to 100, not from 0: rises of 3 against falls of 1 give 100 -
        // 200 / 4 = 50, and equal sums give 0. Without falls the result is 100, without rises
        // -100, and 0 if nothing moved.
        line.y[i] = down < 1e-6 ? (up < 1e-6 ? 0 : 100) : up < 1e-6 ? -100 : 100 - 200 / (up / down + 1);
    }
    if (smoothed) {
        // The first raw value becomes the seed and is no longer shown. The loop works in place:
        // going upwards, bar i - 1 is already smoothed while bar i is still raw. Length 5 keeps
        // 0.8 of the old value and adds 0.2 of the new.
        ++line.first;
        for (int i = line.first; i <= lastBar; ++i)
            line.y[i] = line.y[i - 1] * (1 - 1.0 / length) + line.y[i] / length;
    }
    line.isGood = true;
    return line.shown();
}

/// The raw line, its mean and the mean of that.
std::vector<Values> stochastic(const Values& low, const Values& high, const Values& close, int f, int window,
                               int firstMean, int secondMean) {
    const std::vector<Values> nothing(3, Values(barCount, nan));
    if (window + f + 3 >= lastBar || window < 2 || window > 49)
        return nothing;
    Line raw;
    // The range spans window + 1 bars, from i - window to i inclusive, which is why the first bar
    // is f + window.
    for (int i = f + window; i <= lastBar; ++i) {
        const double highest = *std::max_element(high.begin() + i - window, high.begin() + i + 1);
        const double lowest = *std::min_element(low.begin() + i - window, low.begin() + i + 1);
        // A range of 0.001 or less has no meaningful ratio; NaN marks it here and is dealt with
        // below, before any averaging.
        raw.y[i] = highest - lowest > 0.001 ? (close[i] - lowest) * 100 / (highest - lowest) : nan;
    }
    raw.first = f + window;
    // Undefined ratios at the start move the start itself, since there is no earlier value to
    // repeat.
    while (raw.first < lastBar && std::isnan(raw.y[raw.first]))
        ++raw.first;
    if (raw.first >= lastBar || raw.first + 4 >= lastBar)
        return nothing;
    // Must come before the means: one NaN left in the line would make every mean whose window
    // covers it undefined.
    for (int i = raw.first + 1; i <= lastBar; ++i)
        raw.y[i] = std::isnan(raw.y[i]) ? raw.y[i - 1] : raw.y[i];
    const Line first = simpleAverage(raw.y, raw.first, firstMean);
    // The second mean is taken over the first one from where that begins; if either is refused,
    // none of the three lines is shown.
    const Line second = first.isGood ? simpleAverage(first.y, first.first, secondMean) : Line{};
    if (!second.isGood)
        return nothing;
    // All three lines begin where the last of them does. With the defaults from bar 5, the raw
    // line starts at 26, its mean at 28 and the second mean at 30, so all show from 30, provided
    // the first ratios are defined.
    raw = {raw.y, second.first, true};
    return {raw.shown(), Line{first.y, second.first, true}.shown(), second.shown()};
}

Values standardDeviation(const Values& x, int f, int length) {
    Line line{.first = f + length - 1, .isGood = length + f < lastBar && length > 0};
    for (int j = line.first; line.isGood && j <= lastBar; ++j) {
        double sum = 0, squares = 0;
        for (int k = j - length + 1; k <= j; ++k) {
            sum += x[k];
            squares += x[k] * x[k];
        }
        const double mean = sum / length;
        // Divides by `length`, not length - 1: the values 1 and 3 give sqrt(10 / 2 - 4) = 1. On
        // flat prices rounding can push the difference slightly below zero, and the root would
        // then be NaN, which the comparison reads as undefined; hence the floor.
        line.y[j] = std::sqrt(std::max(squares / length - mean * mean, 0.0));
    }
    return line.shown();
}

// A least squares slope over length + 1 bars, so it starts one bar later than `regressionSlope` of
// the same length.
Values centredSlope(const Values& x, int f, int length) {
    Line line{.first = f + length, .isGood = f + length < lastBar && length >= 1};
    // The weights c - j are symmetric around zero and cancel out, so the mean of the prices need
    // not be subtracted. Length 1 has weights 0.5 and -0.5 and d = 0.5, which leaves x[i] - x[i -
    // 1].
    const double c = length / 2.0;
    double d = 0;
    for (int i = 0; i <= length; ++i)
        d += (c - i) * (c - i);
    for (int i = line.first; line.isGood && i <= lastBar; ++i) {
        double s = 0;
        for (int j = 0; j <= length; ++j)
            s += (c - j) * x[i - j];
        line.y[i] = s / d;
    }
    return line.shown();
}

// The same kind of slope, but over `length` bars and with the mean removed explicitly.
Values regressionSlope(const Values& x, int f, int length) {
    const Line mean = simpleAverage(x, f, length);
    Line line{.first = mean.first, .isGood = mean.isGood};
    const double m = (length + 1) / 2.0;
    double squares = 0;
    for (int k = 1; k <= length; ++k)
        squares += k * k;
    // The sum of squared distances of 1 to `length` from their mean: for length 4 it is 30 - 4 *
    // 2.5 * 2.5 = 5.
    const double o = squares - length * m * m;
    for (int h = line.first; line.isGood && h <= lastBar; ++h) {
        double p = 0;
        for (int k = 1; k <= length; ++k)
            p += k * x[h - length + k];
        line.y[h] = (p - length * m * mean.y[h]) / o;
    }
    return line.shown();
}

// Fits an exponential trend and its strongest cycles to `count` bars, then draws the result over
// the whole chart. The fit ends `forward` bars before the last one, so the line over those bars is
// a projection.
Values fourierProjection(const Values& x, int f, int count, int forward, int modes) {
    const int end = lastBar - forward;
    Line line{.first = 1};
    // `modes` must stay below count / 2: the default 8 modes on 8 bars are refused, whereas 12
    // bars allow 5.
    if (count + f >= end || count < 3 || count > 1999 || forward < 3 || forward > 999 || modes < 0 ||
        modes >= count / 2)
        return line.shown();
    Values w(count + 1), logs(count + 1);
    for (int t = 1; t <= count; ++t) {
        // Counted from 1 like the trend below, so w[count] is the bar at `end`.
        w[t] = x[end - count + t];
        // The trend is fitted to logarithms, so one price near or below zero in the fitted stretch
        // refuses the whole line.
        if (w[t] < 1e-6)
            return line.shown();
        logs[t] = std::log(w[t]);
    }
    const double middle = (count + 1) / 2.0;
    double products = 0, squares = 0, logSum = 0;
    for (int t = 1; t <= count; ++t) {
        products += (t - middle) * logs[t];
        squares += (t - middle) * (t - middle);
        logSum += logs[t];
    }
    // A straight line through the logarithms; `beta` is its slope per bar and `a` the trend's
    // value at t = 0.
    const double beta = products / squares;
    const double a = std::exp(logSum / count - beta * middle);
    // Only the deviation from the trend goes into the transform.
    for (int t = 1; t <= count; ++t)
        w[t] -= a * std::exp(beta * t);

    // Shifted by one: index k + 1 holds frequency k, and index 0 stays unused so that 0 can mean
    // "none found" below.
    std::vector<std::complex<double>> coefficients(count / 2 + 1);
    for (int k = 0; k < count / 2; ++k) {
        std::complex<double> sum;
        for (int n = 0; n < count; ++n)
            sum += w[n + 1] * std::polar(1.0, -2 * std::numbers::pi * k * n / count);
        // Frequency 0 is the plain mean. The others are doubled to stand for their mirror
        // frequency as well, and conjugated so that the real part is the cosine amplitude and the
        // imaginary part the sine amplitude.
        coefficients[k + 1] = k == 0 ? sum / double(count) : std::conj(sum) * 2.0 / double(count);
    }
    std::vector<int> chosen;
    // Each pass takes the largest coefficient not yet chosen; on a tie the strict comparison keeps
    // the lower index. It ends early when only zeros remain.
    for (int pass = 0; pass < modes; ++pass) {
        double best = 0;
        int pick = 0;
        for (int j = 1; j <= count / 2 - 1; ++j) {
            if (std::abs(coefficients[j]) > best && std::ranges::count(chosen, j) == 0) {
                best = std::abs(coefficients[j]);
                pick = j;
            }
        }
        if (pick == 0)
            break;
        chosen.push_back(pick);
    }
    std::ranges::sort(chosen);
    for (int i = 1; i <= lastBar; ++i) {
        // The exponent is the bar's position in the fit: bar `end` gives t = count, and later bars
        // continue beyond it.
        line.y[i] = a * std::exp(beta * (i + count + forward - lastBar));
        for (const int j : chosen) {
            // The angle belongs to position t - 1, since the transform counted from 0. `count` is
            // left out of it, as it would only add whole turns.
            const double theta = (i + forward - lastBar - 1) * (j - 1) * 2 * std::numbers::pi / count;
            line.y[i] += std::cos(theta) * coefficients[j].real() + std::sin(theta) * coefficients[j].imag();
        }
    }
    line.isGood = true;
    return line.shown();
}

Values twoPoleFilter(const Values& x, int f, int distance) {
    Line line{.first = f + 2, .isGood = distance >= 1 && distance <= 100 && f + 2 < lastBar};
    if (!line.isGood)
        return line.shown();
    const double d = distance + 1;
    const double e = -(0.016 * d + 1.5384616);
    const double p = std::sqrt(e * e * 0.25 / (d * d * d * d) - 0.000064 / (d * d)) - e * 0.5 / (d * d);
    const double feedback = 0.992 - std::sqrt(p / 0.65);
    // Chosen so that the three weights p, g and -feedback sum to 1; a constant price therefore
    // passes through unchanged.
    const double g = 1 - p + feedback;
    // The first two prices stand in for earlier results and are not shown, so the line begins at f
    // + 2.
    double older = x[f], previous = x[f + 1];
    for (int i = line.first; i <= lastBar; ++i) {
        line.y[i] = p * x[i] + (g * previous - feedback * older);
        // The order counts: `previous` has to move into `older` before the new value replaces it.
        older = previous;
        previous = line.y[i];
    }
    return line.shown();
}

// `outputs` and `expected` are parallel: the n-th name is compared with the n-th line.
struct Case {
    const char* name;
    Settings settings;
    std::vector<const char*> outputs;
    std::vector<Values> expected;
};

void expectLine(const FloatVec& actual, const Values& expected) {
    // Checked first, since the loop indexes both by `barCount`. A failed assertion leaves only
    // this function; the calling test goes on to its next line.
    ASSERT_EQ(actual.length(), barCount);
    for (int i = 0; i < barCount; ++i) {
        // Undefined bars must match as strictly as values: a number where the formula has none
        // fails. The tolerance grows with the value, 2e-4 near zero and about 0.02 at 100, to
        // allow for results in single precision.
        if (std::isnan(expected[i]))
            ASSERT_TRUE(isUndefined(actual[i])) << "at " << i << ": " << actual[i];
        else
            ASSERT_NEAR(actual[i], expected[i], 2e-4 * (1 + std::abs(expected[i]))) << "at " << i;
    }
}

TEST(ReferenceValues, OfTheSingleSeriesIndicators) {
    const Prices prices;
    Values x(barCount);
    int f = 0;
    fillGaps(x, prices.close, f);
    // Pins the start that the examples depend on; the averages work it out for themselves from the
    // raw closes.
    ASSERT_EQ(f, 3);

    // Settings left out take the indicator's defaults, so the lengths passed to the formula beside
    // them state what those defaults must be, such as 21 for MAV. Several cases lie just outside
    // the allowed range and expect a line without values. The type names vary in case on purpose
    // of the comparison: each spelling must select the same average.
    const std::vector<Case> cases{
        {"MAV", {}, {"r"}, {movingAverage(prices.close, 21, 0, false)}},
        {"MAV", {{"Length", 7}, {"MAVType", "vägt"_1252}}, {"r"}, {movingAverage(prices.close, 7, 1, false)}},
        {"MAV",
         {{"Length", 9}, {"MAVType", "EXPONENTIELLT"}},
         {"r"},
         {movingAverage(prices.close, 9, 2, false)}},
        {"MAV",
         {{"Length", 1}, {"MAVType", "Exponentiellt"}},
         {"r"},
         {movingAverage(prices.close, 1, 2, false)}},
        {"MAV", {{"Length", 10}, {"Centered", 1}}, {"r"}, {movingAverage(prices.close, 10, 0, true)}},
        {"MAV",
         {{"Length", 5}, {"MAVType", "Vägt"_1252}, {"Centered", 1}},
         {"r"},
         {movingAverage(prices.close, 5, 1, true)}},
        {"MAV", {{"Length", 126}}, {"r"}, {movingAverage(prices.close, 126, 0, false)}},
        {"SMOOTH", {}, {"r"}, {reversalFilter(x, f, 3)}},
        {"SMOOTH", {{"Reversal", 0}}, {"r"}, {reversalFilter(x, f, 0)}},
        {"SMOOTH", {{"Reversal", 101}}, {"r"}, {reversalFilter(x, f, 101)}},
        {"MACD", {}, {"S", "M", "Diff"}, macd(x, f, 8, 8, 8)},
        {"MACD", {{"DTs", 12}, {"DTl", 26}, {"DTsign", 9}}, {"S", "M", "Diff"}, macd(x, f, 12, 26, 9)},
        {"MACD", {{"DTs", 30}, {"DTl", 5}, {"DTsign", 3}}, {"S", "M", "Diff"}, macd(x, f, 30, 5, 3)},
        {"MACD", {{"DTs", 2}}, {"S", "M", "Diff"}, macd(x, f, 2, 8, 8)},
        {"OSC", {}, {"r"}, {oscillator(x, f, 8, 21, false)}},
        {"OSC", {{"Osc1", 30}, {"Osc2", 4}, {"ROC", 1}}, {"r"}, {oscillator(x, f, 30, 4, true)}},
        {"OSC", {{"Osc2", 1}}, {"r"}, {oscillator(x, f, 8, 1, false)}},
        {"MOM", {}, {"r"}, {momentum(x, f, 10, Difference)}},
        {"MOM", {{"DT", 3}, {"Relative", 1}}, {"r"}, {momentum(x, f, 3, Point)}},
        {"MOM", {{"DT", 3}, {"Relative", 1}, {"Arc or Point", "Båg"_1252}}, {"r"}, {momentum(x, f, 3, Arc)}},
        {"MOM", {{"DT", 1}}, {"r"}, {momentum(x, f, 1, Difference)}},
        {"RSI", {}, {"r"}, {relativeStrength(x, f, 21, false)}},
        {"RSI", {{"Length", 5}, {"Smoothed", 1}}, {"r"}, {relativeStrength(x, f, 5, true)}},
        {"RSI", {{"Length", 200}}, {"r"}, {relativeStrength(x, f, 200, false)}},
        {"STDEV", {}, {"r"}, {standardDeviation(x, f, 20)}},
        {"STDEV", {{"Length", 2}}, {"r"}, {standardDeviation(x, f, 2)}},
        {"REGC", {}, {"r"}, {centredSlope(x, f, 10)}},
        {"REGC", {{"Length", 1}}, {"r"}, {centredSlope(x, f, 1)}},
        {"REGR", {}, {"r"}, {regressionSlope(x, f, 21)}},
        {"REGR", {{"Length", 4}}, {"r"}, {regressionSlope(x, f, 4)}},
        {"FFTP",
         {{"FFTantal", 60}, {"forward", 10}, {"noModes", 5}},
         {"r"},
         {fourierProjection(x, f, 60, 10, 5)}},
        {"FFTP", {{"FFTantal", 49}, {"noModes", 0}}, {"r"}, {fourierProjection(x, f, 49, 8, 0)}},
        {"FFTP",
         {{"FFTantal", 12}, {"forward", 3}, {"noModes", 5}},
         {"r"},
         {fourierProjection(x, f, 12, 3, 5)}},
        {"FFTP", {}, {"r"}, {fourierProjection(x, f, 8, 8, 8)}},
        {"PRONTO", {}, {"r"}, {twoPoleFilter(x, f, 21)}},
        {"PRONTO", {{"Dist", 1}}, {"r"}, {twoPoleFilter(x, f, 1)}},
        {"PRONTO", {{"Dist", 101}}, {"r"}, {twoPoleFilter(x, f, 101)}},
    };
    Indicators engine;
    // The series goes in with its missing markers, so the indicator has to fill the gaps itself.
    const ParameterBlock close = engine.series(prices.close);
    for (std::size_t number = 0; number < cases.size(); ++number) {
        const auto& [name, settings, outputs, expected] = cases[number];
        const OperatorRef indicator = engine.build(name, {close}, settings);
        // Refused settings must still build an indicator; only its values are undefined.
        ASSERT_TRUE(indicator) << name;
        for (std::size_t line = 0; line < outputs.size(); ++line) {
            // Names repeat among the cases, so a failure also gives the position in the list,
            // counted from 0.
            SCOPED_TRACE(testing::Message() << "case " << number << ", " << name << " " << outputs[line]);
            expectLine(*indicator->floatOutput(outputs[line]), expected[line]);
        }
    }
}

TEST(ReferenceValues, OfTheStochasticLines) {
    const Prices prices;
    Values low(barCount), high(barCount), close(barCount);
    int f = 0;
    // One `f` runs through all three calls and ends at 5, set by the lows; before that bar no
    // range could be formed.
    fillGaps(low, prices.low, f);
    fillGaps(high, prices.high, f);
    fillGaps(close, prices.close, f);
    ASSERT_EQ(f, 5);

    Indicators engine;
    const std::vector<ParameterBlock> inputs{engine.series(prices.low), engine.series(prices.high),
                                             engine.series(prices.close)};
    // The window is tried at both of its limits, 2 and 49, and at 50, which must give three empty
    // lines.
    const struct {
        Settings settings;
        std::vector<Values> expected;
    } cases[] = {
        {{}, stochastic(low, high, close, f, 21, 3, 3)},
        {{{"DT", 2}, {"Mean1MAVLength", 5}, {"Mean2MAVLength", 1}}, stochastic(low, high, close, f, 2, 5, 1)},
        {{{"DT", 49}, {"Mean1MAVLength", 7}}, stochastic(low, high, close, f, 49, 7, 3)},
        {{{"DT", 50}}, stochastic(low, high, close, f, 50, 3, 3)},
    };
    for (const auto& [settings, expected] : cases) {
        const OperatorRef lines = engine.build("STOCHASTIC", inputs, settings);
        ASSERT_TRUE(lines);
        // The names stand in the order in which `stochastic` returns its lines.
        for (int line = 0; const char* name : {"Stoch", "Mean1", "Mean2"}) {
            SCOPED_TRACE(name);
            expectLine(*lines->floatOutput(name), expected[line++]);
        }
    }
}

TEST(ReferenceValues, SettingsAreReadFromTheFirstNodeOfANumberType) {
    Indicators engine;
    const ParameterBlock close = engine.series(MadeUpBars(0, 60).close);
    // Returns a copy of the values, so the result does not depend on the operator living on after
    // the call.
    const auto average = [&](const ParameterBlock& specification) {
        return *engine.bag.create(specification)->floatOutput("R");
    };
    const FloatVec ofFive = average(spec("MAV", {close}, {{"Length", 5}}));
    ParameterBlock twice = spec("MAV", {close}, {{"Length", 5}});
    // A second length after the first, spelled differently: the 5 must win over the later 9.
    twice.block("OprPB")->appendNode({"LENGTH", 0, std::int32_t{9}});
    EXPECT_EQ(average(twice), ofFive);
    // Fractions are cut off, not rounded: 5.9 has to act as 5, not 6.
    EXPECT_EQ(average(spec("MAV", {close}, {{"Length", 5.9}})), ofFive);
    // Shows that the default differs from length 5; otherwise the equalities above would prove
    // nothing.
    EXPECT_NE(average(spec("MAV", {close})), ofFive);
    // A length given as text is passed over, and the default applies.
    EXPECT_EQ(average(spec("MAV", {close}, {{"Length", "5"}})), average(spec("MAV", {close})));

    // A series with no values at all still builds; its output is undefined throughout, and an
    // output name it does not have gives nothing.
    const OperatorRef ofNothing = engine.build("MAV", {engine.series(std::vector<float>(30, none))});
    ASSERT_TRUE(ofNothing);
    EXPECT_THAT(*ofNothing->floatOutput("r"), testing::Each(none));
    EXPECT_FALSE(ofNothing->floatOutput("Mean"));
}

/// The model price with simple interest on a put's strike, over the tabulated normal distribution.
double optionPrice(double underlying, double strike, double years, double rate, double volatility,
                   bool isCall) {
    const double l = std::log(std::abs(underlying / strike));
    const double v = volatility * std::sqrt(years);
    // Goes through the same single precision function as the builtins, so that its approximation
    // is part of the made-up price.
    const auto normal = [](double x) { return builtins::normalCdf(static_cast<float>(x)); };
    const double n1 = normal(((volatility * volatility / 2 + rate) * years + l) / v);
    const double n2 = normal(((rate - volatility * volatility / 2) * years + l) / v);
    const double growth = std::exp(rate * years);
    // The put equals call - underlying + strike * (1 - rate * years). At 5 percent over half a
    // year the strike counts 0.975, where continuous discounting would give 0.9753.
    return isCall ? n1 * underlying - n2 / growth * strike
                  : (1 - n2 / growth - rate * years) * strike + (n1 - 1) * underlying;
}

TEST(ReferenceValues, ImpliedVolatilityGivesBackTheVolatilityOfThePrice) {
    Indicators engine;
    const Time first = Time::date(2024, 6, 12);
    const std::vector<float> underlying{90, 100, 120};
    // Handed the day of the third bar, whereas the option series below is handed that of the
    // first.
    engine.addCloses("ALFA", underlying, first.add(TimeUnit::Days, 2));
    ParameterBlock underlyingInput = prices("OTHER");
    // The input names another item than the one the closes are stored under, so ALFA has to be
    // found from the option's code.
    underlyingInput.block("OprSpec")->block("OprPB")->setText("ItemCode", "OTHER", 503);
    const std::vector<double> volatilities{0.2, 0.35, 0.6};

    // After the item, a code holds the last digit of the year, a month letter and the strike. A to
    // L are calls for January to December, M to X puts: O is the 15th letter, so a put for March.
    // The expiry is set to the first of the month.
    const struct {
        const char* code;
        Time expiry;
        double strike;
        bool isCall;
    } cases[] = {
        {"ALFA4L100", Time::date(2024, 12, 1), 100, true},
        {"ALFA4X100", Time::date(2024, 12, 1), 100, false},
        {"ALFA5C110", Time::date(2025, 3, 1), 110, true},
        {"ALFA5O95.5", Time::date(2025, 3, 1), 95.5, false},
    };
    for (const auto& [code, expiry, strike, isCall] : cases) {
        SCOPED_TRACE(code);
        std::vector<float> optionPrices;
        for (int i = 0; i < 3; ++i) {
            // Calendar days over 365, recomputed for each bar: from 12 June to 1 December it is
            // 172 days, or 0.471 years.
            const double years = expiry.daysBetween(first.add(TimeUnit::Days, i)) / 365.0;
            optionPrices.push_back(
                static_cast<float>(optionPrice(underlying[i], strike, years, 0.05, volatilities[i], isCall)));
        }
        const OperatorRef implied =
            engine.build("ISTDEV", {engine.series(optionPrices, first), underlyingInput},
                         {{"ItemCode", code}, {"Interest", 0.05}});
        ASSERT_TRUE(implied);
        // The indicator answers in percent, so 0.35 must come back as 35, within 0.02 percentage
        // points.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(implied->floatOutput("r")->at(i), 100 * volatilities[i], 0.02) << "at " << i;
    }
}

}  // namespace
}  // namespace morvalen::test
