/*
 * Turns the index program's date into text, the library's record and the platform's time, and
 * back. Reading a text reports no error: TextToDate puts 0 in place of a bad part and IsValidDate
 * then refuses the date, so callers parse first and test afterwards. Spare survives just the two
 * conversions with the port record.
 */
#include "indexprog/core/IndexDate.h"

#include "platform/Numbers.h"
#include "platform/TextCase.h"

#include <algorithm>

namespace morvalen::indexprog {
namespace {

/// The whole number of characters `first` to `last`, counted from 1, when it lies in the range; else 0.
int part(std::string_view text, std::size_t first, std::size_t last, int lowest, int highest) {
    if (text.size() < last)
        return 0;
    const std::string_view digits = text.substr(first - 1, last - first + 1);
    // Tested before parseInt, so that a sign or a blank among the characters fails the part.
    if (!std::ranges::all_of(digits, [](char c) { return isDigit(c); }))
        return 0;
    const int value = parseInt(digits).value_or(0);
    return value >= lowest && value <= highest ? value : 0;
}

}  // namespace

std::string DateToText(TIndexDate date) {
    return formatText("%d-%02d-%02d", int{date.Year}, int{date.Month}, int{date.Day});
}

TIndexDate TextToDate(std::string_view text) {
    // "2021-13-05" gives {2021, 0, 5}, because month 13 is outside 1..12. The characters between
    // the parts are not looked at.
    return {static_cast<std::uint16_t>(part(text, 1, 4, 1900, 2100)),
            static_cast<std::uint8_t>(part(text, 6, 7, 1, 12)),
            static_cast<std::uint8_t>(part(text, 9, 10, 1, 31)), 0};
}

bool IsValidDate(TIndexDate date) {
    return date.Year != 0 && date.Month != 0 && date.Day != 0 && ToTime(date).isValid();
}

TIndexDate GetToday() {
    return FromTime(Time::today());
}

QXPortDate ToPortDate(TIndexDate date) {
    return {date.Year, date.Month, date.Day, date.Spare};
}

TIndexDate FromPortDate(const QXPortDate& date) {
    return {static_cast<std::uint16_t>(date.Year & 0xFFFF), static_cast<std::uint8_t>(date.Month & 0xFF),
            static_cast<std::uint8_t>(date.Day & 0xFF), static_cast<std::uint8_t>(date.Spare & 0xFF)};
}

TIndexDate FromTime(Time time) {
    return {static_cast<std::uint16_t>(time.getYear()), static_cast<std::uint8_t>(time.getMonth()),
            static_cast<std::uint8_t>(time.getDay()), 0};
}

Time ToTime(TIndexDate date) {
    return Time::date(date.Year, date.Month, date.Day);
}

TIndexDate Earlier(TIndexDate a, TIndexDate b) {
    // Spare takes no part in the order; on a tie `a` is returned.
    const auto key = [](TIndexDate date) { return std::tuple(date.Year, date.Month, date.Day); };
    return key(b) < key(a) ? b : a;
}

}  // namespace morvalen::indexprog
