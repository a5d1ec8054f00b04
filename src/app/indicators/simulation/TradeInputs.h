// What a trade simulation is given: its settings, and the caller's series.
#pragma once

#include <cstdint>
#include <span>

namespace morvalen {

/// The price that a signal is traded at. The numbers are stored in files.
enum class TradePrice { NextClose = 1, NextLow, NextMean, Close, Low, Mean };

enum class TradeMode { Shares = 1, Rates = 2 };

/// The settings as the user gives them. An undefined one takes the default that stands here.
struct TradeSettings {
    float courtageBuy = 0;   ///< percent
    float courtageSell = 0;  ///< percent
    float interest = 8;      ///< percent a year, on idle cash
    float spread = 0;        ///< in price units
    int buyPrice = static_cast<int>(TradePrice::Close);
    int sellPrice = static_cast<int>(TradePrice::Close);
    int mode = static_cast<int>(TradeMode::Shares);
    float shortAmount = 100;  ///< whole percent of the cash; 0 turns short sales off
    bool useStopLoss = false;
    float stopLevel = 10;   ///< percent below the highest close since the purchase
    float lossLevel = 8;    ///< percent below the close at the purchase
    int maxSignalAge = 10;  ///< of a signal that is still open when trading starts, in periods
};

/// One side of the market. The signal series may serve the other side too.
struct TradeSignals {
    std::span<std::uint8_t> entries;  ///< a run may set the one at `startIndex`
    std::span<const std::uint8_t> exits;
    /// Work space, which a run fills with the signals that count.
    std::span<std::uint8_t> entryEvents;
    std::span<std::uint8_t> exitEvents;
};

/// Whether a run writes the account's value of every period to `TradeInputs::output`. Its results are the
/// same either way.
enum class PeriodValues { Written, Skipped };

/// The caller's arrays, indexed by period. Each must reach `lastIndex`.
struct TradeInputs {
    std::span<const float> low;
    std::span<const float> high;
    std::span<const float> close;
    std::span<const float> days;  ///< day numbers
    TradeSignals longSide;        ///< buy and sell
    TradeSignals shortSide;       ///< short and cover
    std::span<float> output;      ///< gets the account's value from `startIndex` on
    int firstIndex = 0;           ///< where all inputs are defined
    int lastIndex = -1;
    int startIndex = 0;  ///< where trading starts
};

}  // namespace morvalen
