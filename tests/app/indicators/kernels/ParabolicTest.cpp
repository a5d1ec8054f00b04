// What the parabolic stop refuses, and in which order it looks.

#include <gtest/gtest.h>

#include "app/indicators/kernels/Signals.h"

namespace morvalen::indicators {
namespace {

TEST(ParabolicStop, LooksAtTheLengthBeforeTheSettings) {
    const struct {
        int bars;
        Acceleration acceleration;
        KernelStatus status;
    } cases[] = {
        {8, {0.2f, 0.02f}, KernelStatus::TooShort},    // the five bars of the start and two more are too few
        {8, {1.5f, 0.02f}, KernelStatus::TooShort},    // too short wins over a limit out of range
        {8, {0.2f, 0.0005f}, KernelStatus::TooShort},  // and over a step out of range
        {9, {1.5f, 0.02f}, KernelStatus::BadSetting},
        {9, {0.01f, 0.02f}, KernelStatus::BadSetting},  // 0.01 as a float lies just below 0.01
        {9, {0.2f, 0.001f}, KernelStatus::Ok},          // 0.001 as a float lies just above 0.001
    };
    for (const auto& [bars, acceleration, status] : cases) {
        WorkSeries high(bars), low(bars), whileLong(bars), whileShort(bars), line(bars);
        for (int i = 0; i < bars; ++i) {
            high[i] = 11.0f + static_cast<float>(i % 3);
            low[i] = 9.0f + static_cast<float>(i % 3);
        }
        Span valid{0, bars - 1};
        EXPECT_EQ(parabolicSarKernel(high, low, valid, acceleration, {whileLong, whileShort}), status)
            << bars << " bars, limit " << acceleration.limit << ", step " << acceleration.step;
        valid = {0, bars - 1};
        EXPECT_EQ(parabolicLineKernel(high, low, valid, acceleration, line), status) << bars << " bars";
    }
}

}  // namespace
}  // namespace morvalen::indicators
