#include "database/files/JTokenizer.h"

#include "foundation/core/Undefined.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace morvalen {

namespace {

constexpr std::size_t maxNumberLength = 54;

}  // namespace

std::string_view JTokenizer::next() {
    // Fields are a few characters long, so a plain loop beats the library's search.
    const auto length = static_cast<std::size_t>(std::ranges::find(rest_, separator_) - rest_.begin());
    const std::string_view field = rest_.substr(0, length);
    atEnd_ = length == rest_.size();
    rest_.remove_prefix(atEnd_ ? length : length + 1);
    return field;
}

std::string_view JTokenizer::nextWithin(std::size_t maxLength) {
    const std::string_view field = next();
    return field.size() <= maxLength ? field : std::string_view();
}

int JTokenizer::nextInt() {
    return leadingInt(nextCut(maxNumberLength));
}

float JTokenizer::nextFloat() {
    const std::string_view field = nextCut(maxNumberLength);
    if (field.empty() || field.front() == '*')
        return undefinedFloat;
    return static_cast<float>(leadingDouble(field));
}

std::optional<float> JTokenizer::nextFiniteFloat() {
    const std::string_view field = nextCut(maxNumberLength);
    if (field.empty() || field.front() == '*')
        return undefinedFloat;
    return leadingFiniteFloat(field);
}

std::optional<Time> JTokenizer::nextDate() {
    return parseShortDate(next());
}

std::optional<Time> parseShortDate(std::string_view text) {
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;
    // Every line of an update file in date order has its date: the plain yyyymmdd is read directly.
    if (text.size() == 8 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        const auto number = [text](std::size_t first, std::size_t length) {
            int value = 0;
            for (const char digit : text.substr(first, length))
                value = value * 10 + (digit - '0');
            return value;
        };
        const int month = number(4, 2);
        const int day = number(6, 2);
        if (month > 12 || day > 31)
            return std::nullopt;
        const Time date = Time::date(number(0, 4), month, day);
        return date.isValid() ? std::optional(date) : std::nullopt;
    }
    const Time date = Time::parse(text).dateOnly();
    return date.isValid() ? std::optional(date) : std::nullopt;
}

}  // namespace morvalen
