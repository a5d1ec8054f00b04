// The index program's date, and its texts "yyyy-mm-dd".
#pragma once

#include "foundation/core/Time.h"
#include "portfolio/library/QXPort.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace morvalen::indexprog {

/// A date with a year, month or day of 0 is no date.
struct TIndexDate {
    std::uint16_t Year = 0;
    std::uint8_t Month = 0;
    std::uint8_t Day = 0;
    std::uint8_t Spare = 0;

    bool operator==(const TIndexDate&) const = default;
};

/// What means that nothing changed.
inline constexpr TIndexDate noChange{2099, 12, 31, 0};

/// "%d-%.2d-%.2d"; the year is not padded.
[[nodiscard]] std::string DateToText(TIndexDate date);
/// Year from characters 1-4, month from 6-7, day from 9-10. A part that is no whole number or lies outside
/// 1900..2100, 1..12 or 1..31 becomes 0.
[[nodiscard]] TIndexDate TextToDate(std::string_view text);
/// A day of the calendar: 2021-02-31 is none.
[[nodiscard]] bool IsValidDate(TIndexDate date);
[[nodiscard]] TIndexDate GetToday();
[[nodiscard]] QXPortDate ToPortDate(TIndexDate date);
[[nodiscard]] TIndexDate FromPortDate(const QXPortDate& date);
[[nodiscard]] TIndexDate FromTime(Time time);
[[nodiscard]] Time ToTime(TIndexDate date);
/// The earlier of two dates.
[[nodiscard]] TIndexDate Earlier(TIndexDate a, TIndexDate b);

}  // namespace morvalen::indexprog
