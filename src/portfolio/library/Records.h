// How the library's records cross its boundary: dates, texts and quantities.
#pragma once

#include "foundation/core/Time.h"
#include "portfolio/library/QXPort.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace morvalen::portfolio {

/// The low 15, 4 and 5 bits of the fields, as the date word holds them.
[[nodiscard]] inline Time packDate(const QXPortDate& date) {
    return Time::date(date.Year & 0x7FFF, date.Month & 0xF, date.Day & 0x1F);
}

/// Writes the low bytes only, as callers that keep the upper ones zero expect.
inline void writeBackDate(Time time, QXPortDate& date) {
    const auto low = [](std::int32_t& field, std::uint32_t value, std::uint32_t mask) {
        field = static_cast<std::int32_t>((static_cast<std::uint32_t>(field) & ~mask) | (value & mask));
    };
    low(date.Year, static_cast<std::uint32_t>(time.getYear()), 0xFFFF);
    low(date.Month, static_cast<std::uint32_t>(time.getMonth()), 0xFF);
    low(date.Day, static_cast<std::uint32_t>(time.getDay()), 0xFF);
}

/// A portfolio record gets its date in full.
[[nodiscard]] inline QXPortDate fullDate(Time time) {
    return {time.getYear(), time.getMonth(), time.getDay(), 0};
}

/// A text of a record, which may lack its terminator.
template <std::size_t size>
[[nodiscard]] std::string_view fieldText(const char (&field)[size]) {
    return {field, strnlen(field, size)};
}

[[nodiscard]] inline std::string_view argumentText(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}

/// Cuts the text to `limit` characters and to what the buffer holds, and terminates it.
inline void copyOut(std::string_view text, char* buffer, std::size_t size, std::size_t limit = SIZE_MAX) {
    if (buffer == nullptr || size == 0)
        return;
    const std::size_t length = std::min({text.size(), limit, size - 1});
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

template <std::size_t size>
void copyOut(std::string_view text, char (&field)[size], std::size_t limit = SIZE_MAX) {
    copyOut(text, field, size, limit);
}

/// A buffer size given by a caller; none below 1 is any room.
[[nodiscard]] inline std::size_t bufferSize(int size) {
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}

/// Quantities are kept as the bits of a float in integer columns.
[[nodiscard]] inline std::int32_t quantityBits(float quantity) {
    return std::bit_cast<std::int32_t>(quantity);
}
[[nodiscard]] inline float quantityOf(std::optional<std::int32_t> bits) {
    return bits ? std::bit_cast<float>(*bits) : 0.0F;
}

}  // namespace morvalen::portfolio
