// Projects a series as an exponential trend plus its strongest cycles.
#include "app/indicators/kernels/Fourier.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

namespace morvalen::indicators {

namespace {

/// Positions count from 0 at the window's first value.
struct ExponentialTrend {
    double logStart = 0;
    double growth = 0;

    [[nodiscard]] double at(int position) const { return std::exp(logStart + growth * position); }
};

std::optional<ExponentialTrend> fitExponentialTrend(SeriesIn window) {
    const auto count = static_cast<double>(window.size());
    // Fits a least-squares line to the logarithms. Counting time from the middle makes the offsets
    // sum to 0, so the slope needs no correction for the mean. The window 1, 2, 4 has a growth of
    // ln 2 and a logStart of 0, and position 3 continues it with 8.
    const double middle = (count - 1) / 2;
    double logSum = 0;
    double products = 0;
    double squares = 0;
    for (int t = 0; t < std::ssize(window); ++t) {
        // A logarithm needs a positive, finite value, so one bad bar gives up the whole fit, and
        // the kernel then reports TooShort. NaN passes the first comparison and is caught by the
        // second test.
        if (window[t] < negligible || !std::isfinite(window[t]))
            return std::nullopt;
        const double logValue = std::log(double{window[t]});
        logSum += logValue;
        products += (t - middle) * logValue;
        squares += (t - middle) * (t - middle);
    }
    const double growth = products / squares;
    return ExponentialTrend{logSum / count - growth * middle, growth};
}

struct Cycle {
    double radiansPerBar = 0;
    double cosine = 0;
    double sine = 0;

    [[nodiscard]] double amplitude() const { return std::hypot(cosine, sine); }
    [[nodiscard]] double at(int position) const {
        return cosine * std::cos(radiansPerBar * position) + sine * std::sin(radiansPerBar * position);
    }
};

/// The mean counts as the cycle of frequency 0, and the highest frequencies are no candidates.
std::vector<Cycle> strongestCycles(const ComplexSeries& residuals, int count) {
    const ComplexSeries spectrum = mixedRadixDft(residuals);
    const int length = static_cast<int>(spectrum.size());
    std::vector<Cycle> cycles;
    // A length of 8 gives the candidates 0, 1 and 2. Their number, length / 2 - 1, is also the
    // kernel's upper limit for the modes, so the resize below never has to add empty cycles.
    for (int frequency = 0; frequency < length / 2 - 1; ++frequency) {
        // The residuals are real, so each frequency has a mirror image of equal size in the upper
        // half of the spectrum. Doubling the term accounts for it; frequency 0 has none. The sine
        // takes the negated imaginary part because the transform turns with a negative exponent.
        const auto term = spectrum[frequency] * ((frequency == 0 ? 1.0 : 2.0) / length);
        cycles.push_back({2 * std::numbers::pi * frequency / length, term.real(), -term.imag()});
    }
    // The sort is stable, so of two equally strong cycles the slower one is kept first.
    std::ranges::stable_sort(cycles, std::greater(), &Cycle::amplitude);
    cycles.resize(count);
    return cycles;
}

std::size_t smallestFactor(std::size_t number) {
    for (std::size_t factor = 2; factor * factor <= number; ++factor) {
        if (number % factor == 0)
            return factor;
    }
    // No divisor up to the square root means that the number is prime, or 1. So 15 gives 3 and 7
    // gives 7.
    return number;
}

/// Transforms every `stride`-th value from `start` on. `roots` are the roots of unity of the whole length.
ComplexSeries transformEvery(const ComplexSeries& values, const ComplexSeries& roots, std::size_t start,
                             std::size_t stride) {
    const std::size_t length = values.size() / stride;
    if (length == 1)
        return {values[start]};

    // The values are dealt out in turn to `radix` parts, which are transformed the same way and
    // then joined. Six values become two parts of three. A prime length splits into single values
    // at once, which costs length * length products.
    const std::size_t radix = smallestFactor(length);
    ComplexSeries spectrum(length);
    for (std::size_t phase = 0; phase < radix; ++phase) {
        const ComplexSeries part = transformEvery(values, roots, start + phase * stride, stride * radix);
        // A part repeats after its own length, hence the remainder. The root's index is reduced to
        // this length and then scaled by the stride to fit the table of the whole length: with 12
        // values and a stride of 2 it is at most 5 * 2 = 10.
        for (std::size_t k = 0; k < length; ++k)
            spectrum[k] += part[k % part.size()] * roots[phase * k % length * stride];
    }
    return spectrum;
}

}  // namespace

ComplexSeries mixedRadixDft(const ComplexSeries& values) {
    if (values.empty())
        return {};
    const auto length = static_cast<double>(values.size());
    ComplexSeries roots;
    for (int k = 0; k < length; ++k)
        roots.push_back(std::polar(1.0, -2 * std::numbers::pi * k / length));
    return transformEvery(values, roots, 0, 1);
}

KernelStatus fourierProjectionKernel(SeriesIn input, Span& valid, ProjectionSettings settings,
                                     SeriesOut output) {
    const int length = settings.windowLength;
    // The limit on the modes depends on the window: 8 bars allow up to 3, and 3 bars allow none,
    // which leaves the bare trend.
    if (!isWithin(length, 3, 1999) || !isWithin(settings.forward, 3, 999) ||
        !isWithin(settings.modes, 0, length / 2 - 1))
        return KernelStatus::BadSetting;
    if (isTooShort(valid, length + settings.forward))
        return KernelStatus::TooShort;

    // The window ends `forward` bars before the last valid one, so the final stretch is projected
    // and can be held against the real values. With the last bar at 99, 8 forward and a window of
    // 20, it covers bars 72 to 91.
    const int start = valid.last - settings.forward - length + 1;
    const SeriesIn window = input.subspan(start, length);
    const std::optional<ExponentialTrend> trend = fitExponentialTrend(window);
    if (!trend)
        return KernelStatus::TooShort;

    ComplexSeries residuals;
    for (int t = 0; t < length; ++t)
        residuals.emplace_back(window[t] - trend->at(t));
    const std::vector<Cycle> cycles = strongestCycles(residuals, settings.modes);

    // The model is a formula in the position and reads no input, so it is drawn from bar 1 on
    // whatever the span was before. Bars ahead of the window have negative positions.
    valid.first = 1;
    fillWith(output, valid, [&](int i) {
        double model = trend->at(i - start);
        for (const Cycle& cycle : cycles)
            model += cycle.at(i - start);
        // Years away from a short window, its trend outgrows a float.
        return std::abs(model) <= std::numeric_limits<float>::max() ? model : undefinedFloat;
    });
    return KernelStatus::Ok;
}

}  // namespace morvalen::indicators
