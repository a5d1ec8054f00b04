// What a model has handed to the outside analysis program, and what came back.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/Time.h"

namespace morvalen::builtins {

/// The signals, then the prices, then the one name that any number of series may have.
inline constexpr std::array<std::string_view, 14> columnNames{
    "BUY", "SELL", "SHORT",  "COVER",   "BUYSELL", "CLOSE", "HIGH",
    "LOW", "OPEN", "VOLUME", "VOLUME2", "BID",     "ASK",   "HYPOTHESIS"};
inline constexpr std::size_t signalColumnCount = 5;
inline constexpr std::size_t hypothesisColumn = columnNames.size() - 1;
inline constexpr std::span<const std::string_view> signalNames{columnNames.data(), signalColumnCount};

/// The position of the name that `given` spells in any case, or else of the only one that it abbreviates.
[[nodiscard]] std::optional<std::size_t> matchName(std::string_view given,
                                                   std::span<const std::string_view> names);

struct GSSession {
    /// One value for each element of the time axis; 0 is the bridge's missing value.
    using Series = std::vector<float>;
    /// By position in `columnNames`.
    using Columns = std::map<std::size_t, Series>;

    /// The numbers are those of the exchange files.
    enum class Kind { Intraday = 1, Daily = 2, Weekly = 4, Monthly = 8 };

    std::string name;
    Kind kind = Kind::Daily;
    std::string text;
    std::vector<Time> timeAxis;
    Columns signals;
    Columns prices;
    std::vector<Series> hypotheses;
    Columns results;
};

}  // namespace morvalen::builtins
