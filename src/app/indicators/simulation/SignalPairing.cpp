/*
 * Walks a side's raw signals once, from left to right, and marks in its event arrays those that
 * take effect. Both pairing functions clear the range first, then search for an entry, its exit
 * and the next entry, and stop at a missing exit, which leaves the position open. `openSignalAge`
 * reads these marks, so one of the two must have run over the range before it.
 */
#include "app/indicators/simulation/SignalPairing.h"

#include <algorithm>

#include "app/indicators/simulation/TradedPrices.h"

namespace morvalen::simulation {
namespace {

void clearEvents(const TradeSignals& side, int from, int to) {
    for (const std::span<std::uint8_t> events : {side.entryEvents, side.exitEvents})
        std::fill(events.begin() + from, events.begin() + to + 1, 0);
}

}  // namespace

void pairSignals(const TradeSignals& side, int from, int to) {
    clearEvents(side, from, to);
    for (int entry = findFlag(side.entries, from, to); entry <= to;) {
        side.entryEvents[entry] = 1;
        // Searching from the entry itself lets both fall in one period. The next search starts one
        // later, so the walk always advances.
        const int exit = findFlag(side.exits, entry, to);
        if (exit > to)
            return;
        side.exitEvents[exit] = 1;
        entry = findFlag(side.entries, exit + 1, to);
    }
}

void pairSignalsWithStop(const TradeSignals& side, std::span<const float> close, float stopLevel,
                         float lossLevel, int from, int to) {
    const FilledSeries prices(close, close);
    const auto findExit = [&](int entry) {
        float highest = prices.at(entry);
        const double lossLimit = (100.0 - lossLevel) * highest;
        int period = entry + 1;
        for (; period <= to && side.exits[period] == 0; ++period) {
            const float price = prices.at(period);
            highest = std::max(highest, price);
            // With levels 10 and 8 and an entry at 100 the limit is 92; after a high of 110 it is
            // 99. The period's own price has already counted towards the high.
            if (100.0 * price < std::max((100.0 - stopLevel) * highest, lossLimit))
                break;
        }
        return period;
    };
    clearEvents(side, from, to);
    for (int entry = findFlag(side.entries, from, to); entry <= to;) {
        side.entryEvents[entry] = 1;
        const int exit = findExit(entry);
        if (exit > to)
            return;
        side.exitEvents[exit] = 1;
        entry = findFlag(side.entries, exit, to);
    }
}

int openSignalAge(const TradeSignals& side, int from, int to) {
    for (int entry = findFlag(side.entryEvents, from, to); entry <= to;) {
        const int exit = findFlag(side.exitEvents, entry, to);
        if (exit > to)
            return to - entry;
        entry = findFlag(side.entryEvents, exit + 1, to);
    }
    return -1;
}

}  // namespace morvalen::simulation
