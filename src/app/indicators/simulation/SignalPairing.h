// Turns signals into events: an entry counts only without a position, and an exit only with one.
// The periods `from` and `to` are both included.
#pragma once

#include <bit>
#include <cstring>

#include "app/indicators/simulation/TradeInputs.h"

namespace morvalen::simulation {

/// The first period from `from` to `to` whose flag is set, or one beyond `to`.
[[nodiscard]] inline int findFlag(std::span<const std::uint8_t> flags, int from, int to) {
    // Most periods have no flag, so they are passed eight at a time.
    static_assert(std::endian::native == std::endian::little);
    constexpr int stride = sizeof(std::uint64_t);
    for (; to - from >= stride - 1; from += stride) {
        std::uint64_t word = 0;
        std::memcpy(&word, flags.data() + from, stride);
        if (word != 0)
            return from + std::countr_zero(word) / 8;
    }
    while (from <= to && flags[from] == 0)
        ++from;
    return from;
}

/// An entry and an exit in one period give both events.
void pairSignals(const TradeSignals& side, int from, int to);

/// Also exits at a close `stopLevel` percent below the highest since the entry, or `lossLevel` percent below
/// that of the entry. The period of an entry is never tested for an exit.
void pairSignalsWithStop(const TradeSignals& side, std::span<const float> close, float stopLevel,
                         float lossLevel, int from, int to);

/// How many periods before `to` the position that the events leave open was entered; -1 without one.
[[nodiscard]] int openSignalAge(const TradeSignals& side, int from, int to);

}  // namespace morvalen::simulation
