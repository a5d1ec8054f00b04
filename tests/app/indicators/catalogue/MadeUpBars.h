// Prices that swing about a rising line, and are the same on every machine.
#pragma once

#include <cstdlib>
#include <vector>

namespace morvalen::test {

struct MadeUpBars {
    /// The bars from `first` up to, but not including, `end`.
    MadeUpBars(int first, int end) {
        for (int i = first; i < end; ++i) {
            close.push_back(80 + std::abs(i * 3 % 50 - 25) + i * i % 7 * 0.5f + i * 0.25f);
            high.push_back(close.back() + 0.5f + i * 5 % 4 * 0.5f);
            low.push_back(close.back() - 0.25f - i * 3 % 5 * 0.25f);
            volume.push_back(1000 + i * 37 % 11 * 100);
        }
    }

    std::vector<float> low, high, close, volume;
};

}  // namespace morvalen::test
