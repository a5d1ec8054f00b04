// The windowed functions against plain restatements of their formulas, which sum each window anew.

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>

#include "Calling.h"

namespace morvalen::builtins::test {
namespace {

/// Prices in eighths, so that the plain sums are exact, with missing days, long halts and flat stretches.
Series pricesWithGaps(int size, unsigned seed) {
    // The same seed gives the same series. Steps run from -2 to 2 in eighths, and each 1000 bars
    // hold a flat stretch at 400 to 480 and a halt from 700 on that lasts 40 bars per unit of
    // seed. Seed 6 halts for 240 bars, which leaves even a window of 200 without a value.
    std::mt19937 random(seed);
    Series prices(size);
    double price = 200;
    for (int i = 0; i < size; ++i) {
        const int phase = i % 1000;
        if (phase < 400 || phase > 480)
            price = std::clamp(price + (static_cast<int>(random() % 33) - 16) / 8.0, 20.0, 900.0);
        const bool halted = phase >= 700 && phase < 700 + static_cast<int>(seed) * 40;
        prices[i] = halted || (phase > 200 && random() % 20 == 0) ? U : price;
    }
    return prices;
}

/// The elements i - n + 1 .. i of one series or of two.
struct Window {
    // Only references are held, so both series must outlive the window.
    const Series& x;
    const Series& y;
    int i;
    int n;

    /// The sum of term(j) over the window's elements where x, or both series, are defined.
    template <class Term>
    double sum(Term term, bool pairs = false) const {
        // Terms receive the position in the series, not in the window, which lets them look at x[j
        // - 1]. The caller must keep i - n + 1, and whatever a term reads before it, from going
        // below 0.
        double total = 0;
        for (int j = i - n + 1; j <= i; ++j)
            if (x[j] != U && (!pairs || y[j] != U))
                total += term(j);
        return total;
    }
    double count() const {
        return sum([](int) { return 1; });
    }
    double total() const {
        return sum([&](int j) { return x[j]; });
    }
    double mean() const { return count() > 0 ? total() / count() : U; }
    // The oldest element weighs 1 and the newest n. Missing values drop out of this sum as well,
    // so for 10, U, 13 the weights are 1 + 3 = 4 and the weighted mean is (10 + 39) / 4 = 12.25.
    double weights() const {
        return sum([&](int j) { return j - i + n; });
    }
    double weighted() const {
        return sum([&](int j) { return (j - i + n) * x[j]; });
    }
    Window at(int end, int length) const { return {x, y, end, length}; }

    /// The latest position of the highest (side 1) or lowest (side -1) value; i if there is none.
    int extreme(int side) const {
        // The >= lets a later equal value win, and multiplying by -1 turns the search for the
        // highest into one for the lowest.
        int best = -1;
        for (int j = i - n + 1; j <= i; ++j)
            if (x[j] != U && (best < 0 || side * x[j] >= side * x[best]))
                best = j;
        return best < 0 ? i : best;
    }
};

// A least squares line of y on x over the bars where both are defined. dx, dy and g are the sums
// of squared deviations and of their products, each times k, which avoids divisions. For x = 1, 2,
// 3 and y = 2, 4, 6, dx = 3 * 14 - 36 = 6 and g = 3 * 28 - 72 = 12, so the slope is 2.
struct Fit {
    double k, sx, sy, dx, dy, g;

    explicit Fit(const Window& w) {
        const auto sum = [&](auto term) { return w.sum(term, true); };
        k = sum([](int) { return 1; });
        sx = sum([&](int j) { return w.x[j]; });
        sy = sum([&](int j) { return w.y[j]; });
        dx = k * sum([&](int j) { return w.x[j] * w.x[j]; }) - sx * sx;
        dy = k * sum([&](int j) { return w.y[j] * w.y[j]; }) - sy * sy;
        g = k * sum([&](int j) { return w.x[j] * w.y[j]; }) - sx * sy;
    }
    double slope() const { return dx == 0 ? U : g / dx; }
    // Without spread in x there is no line, so the result is undefined, as it is for an undefined
    // x.
    double at(double x) const { return dx == 0 || x == U ? U : (sy - slope() * sx) / k + slope() * x; }
};

// Ranges from -100 for falls only to 100 for rises only: rises of 3 and falls of 1 give 100 - 200
// * 1 / 4 = 50. A window with moves that are all zero gives 0, one without any move U.
double strength(const Window& w) {
    // A move counts only where the value and its neighbour before are both defined. The first move
    // starts one bar before the window, so i must be at least n.
    const auto moves = [&](auto part) {
        return w.sum([&](int j) { return w.x[j - 1] == U ? 0.0 : part(w.x[j] - w.x[j - 1]); });
    };
    if (moves([](double) { return 1.0; }) == 0)
        return U;
    const double up = moves([](double d) { return std::max(d, 0.0); });
    const double down = moves([](double d) { return std::max(-d, 0.0); });
    return up + down == 0 ? 0 : 100 - 200 * down / (up + down);
}

/// Rises over falls; without a fall the value before, and 100 at the first result.
double strengthRatio(const Window& w) {
    const auto moves = [&](auto part) {
        return w.sum([&](int j) { return w.x[j - 1] == U ? 0.0 : part(w.x[j] - w.x[j - 1]); });
    };
    if (moves([](double) { return 1.0; }) == 0)
        return U;
    const double down = moves([](double d) { return std::max(-d, 0.0); });
    if (down > 0)
        return moves([](double d) { return std::max(d, 0.0); }) / down;
    // Steps back one bar at a time until a window has a fall or no moves at all. It ends at i ==
    // n, the first window whose n moves all lie in the series.
    return w.i > w.n ? strengthRatio(w.at(w.i - 1, w.n)) : 100;
}

/// The value and the n - 1 defined values before it, wherever they lie; K where there are fewer.
double sumOfDefined(const Window& w) {
    if (w.x[w.i] == U)
        return K;
    double total = 0;
    int found = 0;
    // The walk passes over gaps and may go back far beyond i - n + 1, down to the start of the
    // series.
    for (int j = w.i; j >= 0 && found < w.n; --j)
        if (w.x[j] != U) {
            total += w.x[j];
            ++found;
        }
    return found == w.n ? total : K;
}

/// The positions of the pairs at which x did not move against `side`, measured from the x of the pair before.
std::vector<int> pairsMovingTo(const Series& x, const Series& y, int side) {
    std::vector<int> positions;
    double previous = U;
    for (int i = 0; i < std::ssize(x); ++i) {
        // The first defined x only starts the comparison, even where y is missing; after that,
        // bars without a full pair leave the reference as it is.
        if (previous == U) {
            previous = x[i];
        } else if (x[i] != U && y[i] != U) {
            // An unchanged x satisfies both sides, so such a pair is counted as rising and as
            // falling.
            if (side * (x[i] - previous) >= 0)
                positions.push_back(i);
            previous = x[i];
        }
    }
    return positions;
}

/// The slope of y on x over the latest n of these pairs; K before there are n.
double selectiveSlope(const Window& w, const std::vector<int>& positions) {
    // The positions ascend, so this finds the end of the pairs up to bar i, and its distance from
    // the start is their number.
    const auto last = std::upper_bound(positions.begin(), positions.end(), w.i);
    if (last - positions.begin() < w.n)
        return K;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (auto j = last - w.n; j < last; ++j) {
        sx += w.x[*j];
        sy += w.y[*j];
        sxx += w.x[*j] * w.x[*j];
        sxy += w.x[*j] * w.y[*j];
    }
    const double spread = w.n * sxx - sx * sx;
    // The spread is zero when all chosen x are equal; the margin keeps rounding from turning that
    // into a huge slope.
    return std::abs(spread) < 1e-6 ? U : (w.n * sxy - sx * sy) / spread;
}

// The sample variance, with -1 as the sign of fewer than two values, which the callers turn into
// U. For 1, 2, 3 it is (14 - 36 / 3) / 2 = 1.
double variance(const Window& w) {
    const double k = w.count();
    const double squares = w.sum([&](int j) { return w.x[j] * w.x[j]; });
    return k < 2 ? -1 : (squares - w.total() * w.total() / k) / (k - 1);
}

double deviation(const Window& w) {
    const double v = variance(w);
    // Values within rounding of zero count as zero, while the -1 of the variance falls through to
    // U.
    return v > 1e-6 ? std::sqrt(v) : v > -1e-6 ? 0 : U;
}

double volatility(const Window& w) {
    Series returns;
    // Each return needs the bar before, so n returns read n + 1 prices. They form a series of
    // their own, whose window ends at n - 1.
    for (int j = w.i - w.n + 1; j <= w.i; ++j)
        returns.push_back(w.x[j] == U || w.x[j - 1] == U ? U : std::log(w.x[j] / w.x[j - 1]));
    const double v = 250 * variance({returns, returns, w.n - 1, w.n});
    // Unlike the deviation, a variance of zero gives U here, not 0.
    return v > 1e-6 ? std::sqrt(v) : U;
}

double slopePerBar(const Window& w) {
    // The window's values become y against the positions 0 to n - 1; a missing value drops its
    // position too, so gaps do not bend the slope.
    const Series values(w.x.begin() + w.i - w.n + 1, w.x.begin() + w.i + 1);
    Series positions(w.n);
    std::iota(positions.begin(), positions.end(), 0);
    return Fit({positions, values, w.n - 1, w.n}).slope();
}

double coppock(const Window& w) {
    Series changes;
    // Four growths of the n-bar mean over 5 bars, weighted 1 to 4. The earliest element read is i
    // - n - 7, which the callers' start at n + 8 or later keeps inside the series.
    for (int j = w.i - 3; j <= w.i; ++j) {
        const double now = w.at(j, w.n).mean();
        const double then = w.at(j - 5, w.n).mean();
        changes.push_back(now == U || then == U ? U : now / then - 1);
    }
    const Window last{changes, changes, 3, 4};
    return last.count() > 0 ? last.weighted() : U;
}

double smoothedGrowth(const Window& w) {
    const Window before = w.at(w.i - 1, w.n);
    // The mean needs all n bars before the current one; a single gap among them makes the result
    // undefined.
    if (before.count() < w.n || w.x[w.i] == U)
        return U;
    // The exponent is cut to a whole number: 1 for n = 3, 8 for n = 20 and 80 for n = 200.
    return (std::pow(w.x[w.i] / before.mean(), std::trunc(w.n / 2.5)) - 1) * 100;
}

double weightedMean(const Window& w) {
    return w.count() > 0 ? w.weighted() / w.weights() : U;
}

struct Formula {
    const char* name;
    std::vector<Argument> arguments;
    std::function<double(const Window&)> value;
    double scale = 0;  ///< the largest result, unless the result is a difference of larger numbers
};

/// Compares the results from `from` on.
void expectFormulasHold(const Series& x, const Series& y, int n, int from) {
    using W = const Window&;
    Series periods(x.size());
    // The period changes every 7 bars and runs from 2 to n + 1, so the varying formulas look back
    // one bar further than n.
    for (std::size_t i = 0; i < periods.size(); ++i)
        periods[i] = static_cast<double>(2 + i / 7 % n);
    const auto varying = [&](auto value) {
        // The formula is copied because the returned function outlives this call, while the
        // periods can stay a reference to the local series.
        return [&, value](W w) { return value(w.at(w.i, static_cast<int>(periods[w.i]))); };
    };
    const auto difference = [](double a, double b) { return a == U || b == U ? U : a - b; };

    // Some functions take y before x, so the argument lists differ in order while the formulas see
    // the same window. Osc subtracts two means of up to 900, so its scale starts there and allows
    // an error of at least 0.0009, even where the difference is small.
    const Formula formulas[] = {
        {"MAVN", {x, n}, &Window::mean},
        {"MAVC",
         {x, n},
         [](W w) {
             // The centred mean ends (n - 1) / 2 bars later, 9 for n = 20, so the last 9 bars have
             // no result.
             const int end = w.i + (w.n - 1) / 2;
             return end < std::ssize(w.x) ? w.at(end, w.n).mean() : U;
         }},
        {"MAVW", {x, n}, weightedMean},
        {"VMAVN", {x, periods}, varying(std::mem_fn(&Window::mean))},
        {"VMAVW", {x, periods}, varying(weightedMean)},
        {"VRSI1", {x, periods}, varying(strength)},
        {"Sum", {x, n}, [](W w) { return w.count() > 0 ? w.total() : U; }},
        {"WSum", {x, n}, [](W w) { return w.count() > 0 ? w.weighted() : U; }},
        {"Osc", {x, 2, n}, [&](W w) { return difference(w.at(w.i, 2).mean(), w.mean()); }, 900},
        {"Coppock", {x, n, 5, 4}, coppock, 10},
        {"GrowthSM", {x, n, 2}, smoothedGrowth},
        {"RSI1", {x, n}, strength},
        {"RSI2", {x, n}, strength},
        {"RSI3", {x, n}, strengthRatio},
        {"SumNotUndefN", {x, n}, sumOfDefined},
        {"BetaPlus", {x, y, n}, [rising = pairsMovingTo(x, y, 1)](W w) { return selectiveSlope(w, rising); }},
        {"BetaMinus",
         {x, y, n},
         [falling = pairsMovingTo(x, y, -1)](W w) { return selectiveSlope(w, falling); }},
        {"Max", {x, n}, [](W w) { return w.x[w.extreme(1)]; }},
        {"Min", {x, n}, [](W w) { return w.x[w.extreme(-1)]; }},
        {"MaxD", {x, n}, [](W w) { return w.i - w.extreme(1); }},
        {"MinD", {x, n}, [](W w) { return w.i - w.extreme(-1); }},
        {"StDev", {x, n}, deviation},
        {"HistVol", {x, n, 250}, volatility},
        {"RegC", {x, n}, slopePerBar},
        {"Beta", {x, y, n}, [](W w) { return Fit(w).slope(); }},
        {"Regr", {x, y, n}, [](W w) { return Fit(w).at(w.x[w.i]); }},
        {"Predict", {150, y, x, n}, [](W w) { return Fit(w).at(150); }},
        {"Correl",
         {x, y, n},
         [](W w) {
             const Fit f(w);
             // The product is near zero when either series barely varies; the division would then
             // only magnify rounding.
             return f.dx * f.dy > 1e-6 * f.k * f.k ? f.g / std::sqrt(f.dx * f.dy) : U;
         }},
        {"RKV",
         {y, x, n},
         [](W w) {
             const Fit f(w);
             return f.dx * f.dy != 0 ? f.g * f.g / (f.dx * f.dy) : U;
         }},
        {"StdErrXY",
         {y, x, n},
         [](W w) {
             const Fit f(w);
             // The bracketed difference is k times the squared residuals, hence the extra k in the
             // divisor. Two pairs always fit a line exactly, so at least three are needed.
             return f.k > 2 && f.dx != 0 ? std::sqrt((f.dy - f.g * f.g / f.dx) / ((f.k - 2) * f.k)) : U;
         }},
    };
    for (const Formula& formula : formulas) {
        Series expected;
        double scale = formula.scale;
        for (int i = from; i < std::ssize(x); ++i) {
            expected.push_back(formula.value({x, y, i, n}));
            scale = std::max(scale, std::abs(expected.back()));
        }
        const Series out = call(formula.name, formula.arguments).out;
        // Results before `from` are not compared, since the formulas would read before the start
        // of the series there.
        EXPECT_TRUE(agrees({out.begin() + from, out.end()}, expected, scale * 1e-6))
            << formula.name << " over " << n << ", counted from " << from;
    }
}

TEST(Accuracy, OnTwentyYearsWithGaps) {
    for (const int period : {3, 20, 200})
        expectFormulasHold(pricesWithGaps(5000, 1), pricesWithGaps(5000, 6), period, period + 8);
}

TEST(Accuracy, DoesNotDriftOverAMillionBars) {
    constexpr int size = 1'000'000;
    // Each restated result sums its window anew, so only the last 2000 bars are compared, though
    // the functions run over all of them.
    constexpr int checked = 2000;
    // Most of the way the values are large and uneven, which would leave its traces in a running sum.
    Series x = pricesWithGaps(size, 1);
    // Powers from 0.3 to 4.3 lift prices of up to 900 to about 5e12. The last 4000 bars stay
    // plain, so 2000 of them lie between the large values and the first compared result, far more
    // than a window of 20.
    for (int i = 0; i < size - 2 * checked; ++i)
        x[i] = x[i] == U ? U : static_cast<float>(std::pow(x[i], i % 5 + 0.3));
    expectFormulasHold(x, pricesWithGaps(size, 2), 20, size - checked);
}

}  // namespace
}  // namespace morvalen::builtins::test
