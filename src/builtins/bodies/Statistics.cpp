// Deviation, correlation and least-squares lines over a moving window.
//
// All sums are of distances from the window's anchor element. That changes no variance or slope, but keeps
// their digits when prices are high and moves small, and makes those of a flat stretch exactly zero.

#include <functional>
#include <optional>

#include "builtins/SlidingWindow.h"
#include "builtins/bodies/Support.h"

namespace morvalen::builtins::bodies {
namespace {

/// Variances and spreads below this count as none.
constexpr double negligible = 1e-6;

struct Moments {
    double count = 0;
    double sum = 0;
    double squares = 0;

    static Moments of(double value) { return {1, value, value * value}; }
    friend Moments operator+(const Moments& a, const Moments& b) {
        return {a.count + b.count, a.sum + b.sum, a.squares + b.squares};
    }

    /// Of a sample, which has at least two values.
    [[nodiscard]] double variance() const { return (count * squares - sum * sum) / (count * (count - 1)); }
};

struct PairSums {
    double count = 0;
    double xy = 0;
    double x = 0;
    double y = 0;
    double xx = 0;
    double yy = 0;

    static PairSums of(double x, double y) { return {1, x * y, x, y, x * x, y * y}; }
    friend PairSums operator+(const PairSums& a, const PairSums& b) {
        return {a.count + b.count, a.xy + b.xy, a.x + b.x, a.y + b.y, a.xx + b.xx, a.yy + b.yy};
    }

    // The variances and the covariance, each times the count squared.
    [[nodiscard]] double spreadX() const { return count * xx - x * x; }
    [[nodiscard]] double spreadY() const { return count * yy - y * y; }
    [[nodiscard]] double spreadXY() const { return count * xy - x * y; }
};

/// Sets out[i] to result(sums, i, anchor) over the elements where both series are defined.
template <class Result>
void slidePairs(Reals x, Reals y, int period, RealsOut out, Result result) {
    slideWindow(
        out, period, [=](Index j) { return bothDefined(x[j], y[j]); },
        [=](Index j, Index anchor) {
            return PairSums::of(double{x[j]} - x[anchor], double{y[j]} - y[anchor]);
        },
        result);
}

constexpr auto slopeOf = [](const PairSums& sums, Index, Index) {
    const double spread = sums.spreadX();
    return std::abs(spread) < negligible ? undefinedFloat : static_cast<float>(sums.spreadXY() / spread);
};

/// The frame of the functions that leave the start where it is.
template <class Result>
Status fitWindows(Reals x, Reals y, int period, RealsOut out, Result result) {
    if (period < 1)
        return Status::BadParameter;
    setLeadUndefined(out, period - 1);
    slidePairs(x, y, period, out, result);
    return Status::Ok;
}

struct Line {
    double meanX = 0;
    double meanY = 0;
    double slope = 0;

    [[nodiscard]] float at(double x) const { return static_cast<float>(meanY + slope * (x - meanX)); }
};

std::optional<Line> fittedLine(const PairSums& sums, float anchorX, float anchorY) {
    if (sums.spreadX() == 0)
        return std::nullopt;
    return Line{anchorX + sums.x / sums.count, anchorY + sums.y / sums.count,
                sums.spreadXY() / sums.spreadX()};
}

/// The slope over the last `count` pairs at which counts(previous x, x) holds.
template <class Counts>
Status selectiveBeta(Call& call, Reals x, Reals y, int count, RealsOut out, Counts counts) {
    if (count < 1)
        return Status::BadParameter;

    std::vector<Index> positions;
    std::vector<float> pickedX;
    std::vector<float> pickedY;
    float previous = undefinedFloat;
    for (Index i = 0; i < std::ssize(x); ++i) {
        if (isUndefined(previous)) {
            previous = x[i];
        } else if (bothDefined(x[i], y[i])) {
            if (counts(previous, x[i])) {
                positions.push_back(i);
                pickedX.push_back(x[i]);
                pickedY.push_back(y[i]);
            }
            previous = x[i];
        }
    }
    if (std::ssize(positions) < count)
        return Status::Ok;

    std::vector<float> slopes(positions.size());
    slidePairs(pickedX, pickedY, count, slopes, slopeOf);
    positions.push_back(std::ssize(out));
    for (Index k = count - 1; k < std::ssize(slopes); ++k)
        std::fill(out.begin() + positions[k], out.begin() + positions[k + 1], slopes[k]);
    call.startAt(positions[count - 1]);
    return Status::Ok;
}

/// The sum and the sum of squares of a window's values.
struct Spread {
    double sum = 0;
    double squares = 0;

    friend Spread operator+(Spread a, Spread b) { return {a.sum + b.sum, a.squares + b.squares}; }
};

/// The same for two windows side by side.
struct PairedSpread {
    Pair sum{};
    Pair squares{};

    friend PairedSpread operator+(PairedSpread a, PairedSpread b) {
        return {a.sum + b.sum, a.squares + b.squares};
    }
};

/// Without a branch, so that a loop over it vectorises.
float deviationOf(double variance) {
    const float root = std::sqrt(static_cast<float>(variance));
    const float flat = variance > -negligible ? 0.0f : undefinedFloat;
    return variance > negligible ? root : flat;
}

void windowDeviation(Reals series, int period, RealsOut results) {
    const auto gapped = [=](Reals x, RealsOut out) {
        slideWindow(
            out, period, definedIn(x),
            [x](Index j, Index anchor) { return Moments::of(double{x[j]} - x[anchor]); },
            [](const Moments& moments, Index, Index) {
                return moments.count < 2 ? undefinedFloat : deviationOf(moments.variance());
            });
    };
    // Every window holds `period` values. A round of them is summed first and finished afterwards, by a loop
    // that does several at once; the rounds of two halves of the series side by side, and any left alone.
    const auto full = [=](Reals x, RealsOut out) {
        const double count = period;
        // The variances of both lanes' rounds, which deviationOf then takes several at a time.
        std::vector<double> variances(2 * period);
        const auto distance = [x](Index j, Index anchor) { return double{x[j]} - x[anchor]; };
        const auto pairedDistance = [x](Index j, Index anchor, Index lane) {
            return Pair{double{x[j]}, double{x[j + lane]}} -
                   Pair{double{x[anchor]}, double{x[anchor + lane]}};
        };
        const Index left = slidePairedRounds(
            std::ssize(x), period,
            [=](Index j, Index anchor, Index lane) {
                const Pair d = pairedDistance(j, anchor, lane);
                return PairedSpread{d, d * d};
            },
            [&](std::span<const PairedSpread> windows, Index anchor, Index lane) {
                for (Index k = 0; k < std::ssize(windows); ++k) {
                    const Pair sum = windows[k].sum;
                    const Pair variance = (count * windows[k].squares - sum * sum) / (count * (count - 1));
                    variances[k] = variance[0];
                    variances[period + k] = variance[1];
                }
                for (Index k = 0; k < std::ssize(windows); ++k)
                    out[anchor + k] = deviationOf(variances[k]);
                for (Index k = 0; k < std::ssize(windows); ++k)
                    out[anchor + lane + k] = deviationOf(variances[period + k]);
            });
        slideFullRounds(
            std::ssize(x), period,
            [=](Index j, Index anchor) {
                const double d = distance(j, anchor);
                return Spread{d, d * d};
            },
            [=](std::span<const Spread> windows, Index anchor) {
                for (Index k = 0; k < std::ssize(windows); ++k) {
                    const double sum = windows[k].sum;
                    const double squares = windows[k].squares;
                    out[anchor + k] = deviationOf((count * squares - sum * sum) / (count * (count - 1)));
                }
            },
            left);
    };
    if (period < 2)
        gapped(series, results);
    else
        splitAtGaps(series, period, results, gapped, full);
}

}  // namespace

Status standardDeviation(Call& call, Reals x, int period, RealsOut out) {
    return overWholePeriods(call, x, period, out, windowDeviation);
}

Status historicalVolatility(Call& call, Reals x, int period, int barsPerYear, RealsOut out) {
    if (period < 2 || barsPerYear < 1)
        return Status::BadParameter;
    if (!call.consume(period, out))
        return Status::Ok;

    // returns[j] leads to element j + 1.
    std::vector<std::optional<double>> returns(x.size() - 1);
    for (Index j = 0; j < std::ssize(returns); ++j)
        if (bothDefined(x[j], x[j + 1]) && std::abs(x[j]) >= nearZero && x[j + 1] / x[j] >= nearZero)
            returns[j] = std::log(double{x[j + 1]} / x[j]);

    slideWindow(
        out.subspan(1), period, [&](Index j) { return returns[j].has_value(); },
        [&](Index j, Index anchor) { return Moments::of(*returns[j] - *returns[anchor]); },
        [=](const Moments& moments, Index, Index) {
            const double variance = moments.count < 2 ? 0 : moments.variance() * barsPerYear;
            return variance > negligible ? static_cast<float>(std::sqrt(variance)) : undefinedFloat;
        });
    return Status::Ok;
}

Status beta(Call& call, Reals x, Reals y, int period, RealsOut out) {
    const Status status = fitWindows(x, y, period, out, slopeOf);
    if (status == Status::Ok)
        call.consume(period - 1, out);
    return status;
}

Status betaOnRises(Call& call, Reals x, Reals y, int count, RealsOut out) {
    return selectiveBeta(call, x, y, count, out, std::less_equal{});
}

Status betaOnFalls(Call& call, Reals x, Reals y, int count, RealsOut out) {
    return selectiveBeta(call, x, y, count, out, std::greater_equal{});
}

Status slopePerBar(Call& call, Reals y, int period, RealsOut out) {
    std::vector<float> positions(y.size());
    for (Index i = 0; i < std::ssize(y); ++i)
        positions[i] = static_cast<float>(i);
    return beta(call, positions, y, period, out);
}

Status correlation(Call& call, Reals x, Reals y, int period, RealsOut out) {
    const auto coefficient = [](const PairSums& sums, Index, Index) {
        const double spreads = sums.spreadX() * sums.spreadY();
        if (spreads > negligible * sums.count * sums.count)
            return static_cast<float>(sums.spreadXY() / std::sqrt(spreads));
        return undefinedFloat;
    };
    return overWholePeriods(call, x, period, out,
                            [&](auto...) { slidePairs(x, y, period, out, coefficient); });
}

Status regression(Reals x, Reals y, int period, RealsOut intercepts, RealsOut slopes, RealsOut out) {
    // A model may pass one of the series as a VAR vector too.
    const std::vector<float> xs(x.begin(), x.end());
    const std::vector<float> ys(y.begin(), y.end());
    return fitWindows(xs, ys, period, out, [&](const PairSums& sums, Index i, Index anchor) {
        const std::optional<Line> line = fittedLine(sums, xs[anchor], ys[anchor]);
        if (!line)
            return undefinedFloat;
        if (!intercepts.empty())
            intercepts[i] = line->at(0);
        if (!slopes.empty())
            slopes[i] = static_cast<float>(line->slope);
        return isDefined(xs[i]) ? line->at(xs[i]) : undefinedFloat;
    });
}

Status prediction(float at, Reals y, Reals x, int period, RealsOut out) {
    return fitWindows(x, y, period, out, [=](const PairSums& sums, Index, Index anchor) {
        const std::optional<Line> line = fittedLine(sums, x[anchor], y[anchor]);
        return line && isDefined(at) ? line->at(at) : undefinedFloat;
    });
}

Status determination(Reals y, Reals x, int period, RealsOut out) {
    return fitWindows(x, y, period, out, [](const PairSums& sums, Index, Index) {
        const double spreads = sums.spreadX() * sums.spreadY();
        return spreads == 0 ? undefinedFloat
                            : static_cast<float>(sums.spreadXY() * sums.spreadXY() / spreads);
    });
}

Status standardError(Reals y, Reals x, int period, RealsOut out) {
    return fitWindows(x, y, period, out, [](const PairSums& sums, Index, Index) {
        if (sums.count <= 2 || sums.spreadX() == 0)
            return undefinedFloat;
        const double unexplained = sums.spreadY() - sums.spreadXY() * sums.spreadXY() / sums.spreadX();
        if (std::isnan(unexplained))
            return undefinedFloat;
        // Only rounding can take a perfect fit below zero.
        return static_cast<float>(std::sqrt(std::max(unexplained, 0.0) / ((sums.count - 2) * sums.count)));
    });
}

}  // namespace morvalen::builtins::bodies
