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
    const Time date = Time::parse(text).dateOnly();
    return date.isValid() ? std::optional(date) : std::nullopt;
}

}  // namespace morvalen
