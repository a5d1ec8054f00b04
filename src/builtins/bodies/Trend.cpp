// Trend strength: how far prices go on to move away from the middle of their recent range.

#include "builtins/MovingWindow.h"
#include "builtins/bodies/Support.h"

namespace morvalen::builtins::bodies {
namespace {

enum class Measure { Balance, Upward, Downward };

struct TrendSettings {
    int back = 0;    ///< bars of the range whose middle is the starting point
    int ahead = 0;   ///< bars in which the move away from it is measured
    float band = 0;  ///< the width around the middle within which a move does not count
    int smoothing = 0;

    [[nodiscard]] bool isValid() const {
        const auto isPeriod = [](int bars) { return bars >= 3 && bars <= 99; };
        return isPeriod(back) && isPeriod(ahead) && isPeriod(smoothing) && band > 0.01f && band < 100;
    }
};

/// The highest high and the lowest low of the bars that end at each element.
struct Range {
    std::vector<float> top;
    std::vector<float> bottom;

    Range(Reals high, Reals low, int bars) : top(undefinedSeries(high.size())), bottom(top) {
        windowMax(high, bars, top);
        windowMin(low, bars, bottom);
    }
    [[nodiscard]] bool isKnown(Index i) const { return bothDefined(top[i], bottom[i]); }
};

/// For each bar, the larger of the coming moves up and down beyond the band; the other one is 0.
struct Excursions {
    std::vector<float> up;
    std::vector<float> down;
};

Excursions findExcursions(Reals high, Reals low, const TrendSettings& settings) {
    const Range past(high, low, settings.back);
    const Range coming(high, low, settings.ahead);
    Excursions excursions{std::vector<float>(high.size()), std::vector<float>(high.size())};
    for (Index i = settings.back, last = i + settings.ahead - 1; last < std::ssize(high); ++i, ++last) {
        if (!past.isKnown(i) || !coming.isKnown(last))
            continue;
        const double middle = (double{past.top[i]} + past.bottom[i]) / 2;
        const double rise = coming.top[last] - middle;
        const double fall = middle - coming.bottom[last];
        const auto beyond = static_cast<float>(std::max(rise, fall) - settings.band / 2.0);
        // Only the first few excursions may be negative.
        (rise > fall ? excursions.up : excursions.down)[i] =
            i < settings.back + settings.ahead ? beyond : std::max(beyond, 0.0f);
    }
    return excursions;
}

std::vector<float> balanceOf(Excursions excursions, int bars) {
    windowSum(excursions.up, bars, excursions.up);
    windowSum(excursions.down, bars, excursions.down);
    std::vector<float> balance(excursions.up.size());
    std::ranges::transform(excursions.up, excursions.down, balance.begin(), [](float up, float down) {
        const float total = std::abs(up) + std::abs(down);
        return total > nearZero ? (std::abs(up) - std::abs(down)) / total : 0.0f;
    });
    return balance;
}

std::vector<float> smoothedInHalfBands(std::vector<float> excursions, const TrendSettings& settings) {
    for (float& excursion : excursions)
        excursion /= settings.band / 2;
    windowMean(excursions, settings.smoothing, excursions);
    return excursions;
}

Status trend(Call& call, Reals high, Reals low, const TrendSettings& settings, Measure measure,
             RealsOut out) {
    if (!settings.isValid())
        return Status::BadParameter;
    setUndefined(call.whole(out));
    const Index lead = 2 * settings.back + settings.ahead + settings.smoothing;
    if (!call.consume(lead, out))
        return Status::Ok;

    Excursions excursions = findExcursions(high, low, settings);
    const std::vector<float> series =
        measure == Measure::Balance
            ? balanceOf(std::move(excursions), settings.back)
            : smoothedInHalfBands(std::move(measure == Measure::Upward ? excursions.up : excursions.down),
                                  settings);

    // A value shows only when all the bars that it looks ahead at have passed.
    for (Index i = lead; i < call.size(); ++i)
        out[i] = series[i - settings.ahead];
    return Status::Ok;
}

}  // namespace

Status trendBalance(Call& call, Reals high, Reals low, int back, int ahead, float band, int smoothing,
                    RealsOut out) {
    return trend(call, high, low, {back, ahead, band, smoothing}, Measure::Balance, out);
}

Status upwardTrend(Call& call, Reals high, Reals low, int back, int ahead, float band, int smoothing,
                   RealsOut out) {
    return trend(call, high, low, {back, ahead, band, smoothing}, Measure::Upward, out);
}

Status downwardTrend(Call& call, Reals high, Reals low, int back, int ahead, float band, int smoothing,
                     RealsOut out) {
    return trend(call, high, low, {back, ahead, band, smoothing}, Measure::Downward, out);
}

}  // namespace morvalen::builtins::bodies
