// The shared moving windows give, bit for bit, what they gave when these digests were taken.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "app/indicators/kernels/Series.h"
#include "builtins/Volatility.h"

namespace morvalen::indicators {
namespace {

constexpr int bars = 3000;

// Walk moves up and down, Falling only loses value, and Gaps is a walk with undefined bars.
enum class Shape { Walk, Falling, Gaps };

/// Floats from the generator's raw words, which the standard fixes, so the series are the same everywhere.
WorkSeries pricesOf(Shape shape) {
    // The seed is fixed, so each call yields the same series for the same shape.
    std::mt19937 random(1);
    // A step from -1 to 1 in thousandths.
    const auto step = [&] { return static_cast<float>(random() % 2001) / 1000.0f - 1.0f; };
    WorkSeries series(bars);
    float price = 100;
    for (int i = 0; i < bars; ++i) {
        // Falling loses between 0.25 and 0.75 a bar, so the price passes below zero somewhere
        // between bars 133 and 400 and the kernels also meet negative values.
        price += shape == Shape::Falling ? -0.25f - (step() + 1.0f) / 4 : step();
        series[i] = price;
        // The order of these conditions is part of the series: random() is drawn only when the two
        // before it fail, and an extra draw would shift all later prices. The hole of 250 bars is
        // longer than the longest window of 200, so some windows hold no value at all.
        if (shape == Shape::Gaps && (i < 3 || (i >= 1500 && i < 1750) || random() % 9 == 0))
            series[i] = undefinedFloat;
    }
    return series;
}

// Takes in the low 32 bits of the word, lowest byte first. The multiplication after each byte
// makes the result depend on the order, and its overflow is well defined because the type is
// unsigned.
std::uint64_t mix(std::uint64_t hash, std::int64_t word) {
    for (int byte = 0; byte < 4; ++byte) {
        hash ^= (static_cast<std::uint64_t>(word) >> (8 * byte)) & 0xFF;
        hash *= 0x100000001B3;
    }
    return hash;
}

// Works on the bits and not the values, so a difference in the last place, or between 0 and -0,
// changes the digest.
std::uint64_t mix(std::uint64_t hash, SeriesIn values) {
    for (const float value : values)
        hash = mix(hash, std::bit_cast<std::uint32_t>(value));
    return hash;
}

using Window = WorkSeries (*)(SeriesIn, Span, int);

/// The volatility that the option functions value with, in the same shape as the moving windows.
WorkSeries volatility(SeriesIn input, Span valid, int length) {
    WorkSeries output = allocSeries(valid);
    builtins::closeToCloseVolatility(stretchOf(input, valid), length, 250,
                                     stretchOf(SeriesOut(output), valid));
    return output;
}
using Kernel = KernelStatus (*)(SeriesIn, Span&, int, SeriesOut);

/// The moving windows see the gaps as they are; the other kernels are given series without any, as the
/// operators fill them first.
std::uint64_t digest(Window window, Kernel kernel, Shape shape) {
    WorkSeries x = pricesOf(shape);
    Span valid{0, bars - 1};
    // Only kernels have their gaps filled. A refusal gives 0, which matches none of the digests in
    // the table.
    if (kernel && fillGaps(x, valid) != KernelStatus::Ok)
        return 0;
    std::uint64_t hash = 0xCBF29CE484222325;
    // Short lengths are included although a kernel may refuse them, since its status goes into the
    // digest too.
    for (const int length : {1, 2, 14, 20, 200}) {
        if (window) {
            // The stretch starts at bar 5, so the windows also meet a start that is not that of
            // the series.
            hash = mix(hash, window(x, {5, bars - 1}, length));
            continue;
        }
        WorkSeries out = allocSeries(valid);
        // The kernel may move the span it is given, so each length gets its own copy and starts
        // from the same bars.
        Span moved = valid;
        hash = mix(hash, static_cast<std::int64_t>(kernel(x, moved, length, out)));
        hash = mix(hash, moved.first);
        hash = mix(hash, out);
    }
    return hash;
}

// Each case sets either a window or a kernel and leaves the other null. The digests hang on the
// seed, the number of bars, the lengths and the order of mixing as much as on the kernels, so a
// change to one of those alters them all.
TEST(FrozenKernels, AreThoseOfTheDigests) {
    const struct {
        const char* name;
        Window window;
        Kernel kernel;
        std::uint64_t walk;
        std::uint64_t falling;
        std::uint64_t gaps;
    } cases[] = {
        {"movingSum", movingSum, nullptr, 0xC3215AD7F5465536, 0x6655F61EA271E37F, 0x5EA19553EABC4767},
        {"movingMean", movingMean, nullptr, 0x19654CDF053AC3D8, 0x828AB5C1A5D752A0, 0x8C6A18E9FF69A208},
        {"movingMin", movingMin, nullptr, 0xD4B65B090D327676, 0x622AF1388938925E, 0x05F48A0DE8605636},
        {"movingMax", movingMax, nullptr, 0x630AF40D19F1B865, 0x07B2258C1A2B4B68, 0x0C37A250103B9FAA},
        {"closeToCloseVolatility", volatility, nullptr, 0x26B5B5C6AD546D13, 0xD3999B84A9B9F9EF,
         0xA7282A8D31DF72B0},
        {"simpleMovingAverage", nullptr, simpleMovingAverage, 0x78D399CBD3763D45, 0xCDC67427832C5E79,
         0xA85CC9E081FA20B3},
        {"weightedMovingAverage", nullptr, weightedMovingAverage, 0x1F83266BDF24590C, 0x0BFC417FE417F52A,
         0xC3C614ECC7C94976},
        {"movingStandardDeviation", nullptr, movingStandardDeviation, 0xEC67AEDB930AFAEE, 0x5FB3130344A5FDC4,
         0x8B7004929283E591},
        {"regressionSlopeKernel", nullptr, regressionSlopeKernel, 0x1AFA36C6ACB5C8F3, 0xF6598BE475A704E3,
         0x69456F28AE34F4CE},
        {"centredSlopeKernel", nullptr, centredSlopeKernel, 0x21CA14E79695DA6F, 0x9E89C37034C7CF49,
         0xB7D48E0662B3CF4C},
    };
    for (const auto& [name, window, kernel, walk, falling, gaps] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(digest(window, kernel, Shape::Walk), walk) << "on a random walk";
        EXPECT_EQ(digest(window, kernel, Shape::Falling), falling) << "on falling prices";
        EXPECT_EQ(digest(window, kernel, Shape::Gaps), gaps) << "with gaps";
    }
}

}  // namespace
}  // namespace morvalen::indicators
