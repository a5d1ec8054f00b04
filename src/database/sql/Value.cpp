/*
 * Converts dates and SQL values to and from plain C++ types. A narrow byte and its wide character
 * share one number, so text survives the way there and back unchanged. Integers and reals can be
 * read as each other, while text() and bytes() answer only for their own type: the number 5 read
 * as text is empty.
 */
#include "database/sql/Value.h"

#include "foundation/core/Time.h"
#include "foundation/core/Undefined.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cstdio>

namespace morvalen {

DB::Date DB::Date::of(Time time) {
    return {time.getYear(), time.getMonth(), time.getDay()};
}

// Text behind the day is ignored: "2024-3-5 10:00" gives 2024, 3, 5.
std::optional<DB::Date> DB::Date::parse(std::string_view text) {
    Date date;
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d", &date.year, &date.month, &date.day) != 3)
        return std::nullopt;
    return date;
}

std::string DB::Date::text() const {
    return formatText("%04d-%02d-%02d", year, month, day);
}

Time DB::Date::time() const {
    return Time::date(year, month, day);
}

namespace db {

std::u16string latin1ToWide(std::string_view text) {
    std::u16string wide(text.size(), u'\0');
    // Taken as a signed char, byte 0xE4 would be negative and widen to 0xFFE4 instead of 0x00E4.
    std::ranges::transform(text, wide.begin(), [](unsigned char byte) { return char16_t{byte}; });
    return wide;
}

std::string wideToLatin1(std::u16string_view text) {
    std::string narrow(text.size(), '\0');
    std::ranges::transform(text, narrow.begin(),
                           [](char16_t unit) { return unit <= 0xFF ? static_cast<char>(unit) : '?'; });
    return narrow;
}

// An integer is returned directly, since a detour through double would lose digits above 2^53.
std::int64_t Value::int64() const {
    if (const auto* number = std::get_if<std::int64_t>(&storage_))
        return *number;
    return truncateToInt(real());
}

double Value::real() const {
    if (const auto* number = std::get_if<std::int64_t>(&storage_))
        return static_cast<double>(*number);
    const auto* number = std::get_if<double>(&storage_);
    return number ? *number : 0.0;
}

std::string Value::text() const {
    const auto* wide = std::get_if<std::u16string>(&storage_);
    return wide ? wideToLatin1(*wide) : std::string();
}

Bytes Value::bytes() const {
    const auto* blob = std::get_if<Bytes>(&storage_);
    return blob ? *blob : Bytes();
}

}  // namespace db
}  // namespace morvalen
