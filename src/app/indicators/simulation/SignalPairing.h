// Turns signals into events: an entry counts only without a position, and an exit only with one.
// The periods `from` and `to` are both included.
#pragma once

#include "app/indicators/simulation/TradeInputs.h"
#include "builtins/FlagSearch.h"

namespace morvalen::simulation {

/// The first period from `from` to `to` whose flag is set, or one beyond `to`.
[[nodiscard]] inline int findFlag(std::span<const std::uint8_t> flags, int from, int to) {
    return static_cast<int>(builtins::findFlag(flags, from, to));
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
