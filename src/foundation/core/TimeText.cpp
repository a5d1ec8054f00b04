// Writing and reading the packed time word as text.
#include <algorithm>
#include <optional>
#include <ostream>

#include "foundation/core/Time.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

// Turns packed times into text and back. The formatters build on formatPattern(), which replaces
// an invalid value with specialText(), and the buffer versions copy the finished string out.
// Reading runs the other way: parse() sorts out the special texts, then cuts the input into a date
// run and a time run for parseDateText() and parseTimeText(). Both consume their text from the
// front with takeRun(). Failure in parse() is reported by an invalid value, not by an exception.
constexpr std::string_view digits = "0123456789";
constexpr std::string_view dateSeparators = "-/.";
constexpr int lastYearOfThisCentury = 30;

/// What a failed parse leaves.
constexpr Time badTimeOfDay{0xF5A06FBE};
// Month 13 fits its field but has no days, so isValid() fails, while the nonzero month keeps the
// value apart from the undefined time.
constexpr Time badDate(int tag) {
    return Time::date(0, 13, 0, tag);
}

bool isOneOf(char character, std::string_view set) {
    // The set does not include its terminator, so the '\0' that callers use for "no character"
    // never matches.
    return set.find(character) != std::string_view::npos;
}

char* copyOut(std::string_view text, char* buffer, std::size_t size) {
    copyText(text, buffer, static_cast<std::ptrdiff_t>(size));
    return buffer;
}

void appendPadded(std::string& text, int value, std::size_t width, char padding) {
    const std::string number = std::to_string(value);
    // The inner minimum keeps the unsigned subtraction from wrapping. A number wider than the
    // field is written whole.
    text.append(width - std::min(width, number.size()), padding).append(number);
}

/// The field that a small pattern letter names, if it is allowed with that width (0 for none).
std::optional<int> patternField(Time time, char letter, std::size_t width) {
    // A year needs a width of 2 or 4; without one it falls through to the default and ends the
    // text.
    if (letter == 'y' && width > 0)
        return width == 2 ? time.getYear() % 100 : time.getYear();
    if (width == 4)
        return std::nullopt;
    switch (letter) {
    case 'm': return time.getMonth();
    case 'd': return time.getDay();
    case 'h': return time.getHour();
    case 'i': return time.getMinute();
    case 's': return time.getSecond();
    default: return std::nullopt;
    }
}

/// Takes the leading characters that belong to `set` off `text`.
std::string_view takeRun(std::string_view& text, std::string_view set) {
    // When the whole text belongs to the set, the search gives npos and the run is everything.
    const std::string_view run = text.substr(0, text.find_first_not_of(set));
    text.remove_prefix(run.size());
    return run;
}

int numberOf(std::string_view digitRun) {
    // Does not check for overflow; the callers pass at most eight digits.
    int value = 0;
    for (const char digit : digitRun)
        value = value * 10 + (digit - '0');
    return value;
}

Time specialValue(std::string_view text) {
    // The second character alone decides, in either case. A lone "#" and "#INVTIME" both give the
    // undefined time.
    const char letter = text.size() > 1 ? text[1] : '\0';
    if (isOneOf(letter, "Dd"))
        return Time::doomsTime();
    return isOneOf(letter, "Zz") ? Time::zeroTime() : Time();
}

}  // namespace

std::string Time::specialText() const {
    // These tests ignore the tag, so a tagged special date keeps its name. Validity is not tested
    // here; formatPattern() does that first.
    if (isUndefined())
        return "#UNDEFTIME";
    if (*this == zeroTime())
        return "#ZEROTIME";
    return *this == doomsTime() ? "#DOOMSTIME" : "#INVTIME";
}

std::string Time::formatPattern(std::string_view pattern) const {
    if (!isValid())
        return specialText();
    std::string text;
    std::size_t at = 0;
    // Past the end this yields '\0', which names no field, so a pattern ending in a lone "%" stops
    // there.
    const auto next = [&] { return at < pattern.size() ? pattern[at++] : '\0'; };
    while (at < pattern.size()) {
        char letter = next();
        // The second character is read only after a "%", and "%%" then falls into the literal
        // branch as one "%".
        if (letter != '%' || (letter = next()) == '%') {
            text += letter;
            continue;
        }
        std::size_t width = 0;
        if (isOneOf(letter, "24")) {
            width = letter == '2' ? 2 : 4;
            letter = next();
        }
        const std::optional<int> value = patternField(*this, toLower(letter), width);
        if (!value)
            break;
        // Only the four-wide year is padded with spaces: 987 becomes " 987", while month 1 in
        // "%2M" becomes "01".
        appendPadded(text, *value, width, width == 4 ? ' ' : '0');
    }
    return text;
}

std::string Time::format() const {
    return hasTimeOfDay() ? formatPattern("%4Y-%2M-%2D %2H.%2I.%2S") : formatDate();
}

std::string Time::formatDate() const {
    return formatPattern("%4Y-%2M-%2D");
}

std::string Time::formatTime() const {
    return formatPattern("%2H.%2I.%2S");
}

std::string_view Time::monthName(bool initialOnly) const {
    constexpr std::string_view names = "JanFebMarAprMayJunJulAugSepOctNovDec";
    if (getMonth() < 1 || getMonth() > 12)
        return {};
    // March starts at 3 * 2 = 6. The view points into the literal and has no terminator after the
    // month.
    return names.substr(3 * static_cast<std::size_t>(getMonth() - 1), initialOnly ? 1 : 3);
}

char* Time::format(char* buffer, std::size_t size) const {
    return copyOut(format(), buffer, size);
}

char* Time::formatDate(char* buffer, std::size_t size) const {
    return copyOut(formatDate(), buffer, size);
}

char* Time::formatTime(char* buffer, std::size_t size) const {
    return copyOut(formatTime(), buffer, size);
}

char* Time::formatPattern(std::string_view pattern, char* buffer, std::size_t size) const {
    const std::string text = formatPattern(pattern);
    // A pattern that stops at its first code writes nothing at all, so the buffer keeps what it held.
    if (text.empty() && !pattern.empty())
        return buffer;
    return copyOut(text, buffer, size);
}

char* Time::specialText(char* buffer, std::size_t size) const {
    return copyOut(specialText(), buffer, size);
}

bool Time::parseDateText(std::string_view text, int& year, int& month, int& day) {
    if (text.size() < 5 || text.size() > 10)
        return false;
    std::string all(takeRun(text, digits));
    while (!text.empty()) {
        if (!isOneOf(text.front(), dateSeparators))
            return false;
        text.remove_prefix(1);
        const std::string_view group = takeRun(text, digits);
        // Single digits after a separator gain a zero, so "24/1/5" becomes "240105" and can be
        // split like the unseparated form. The first group is not padded, hence the length of 5
        // for "4/1/5".
        all.append(group.size() == 1 ? "0" : "").append(group);
    }
    if (all.size() != 5 && all.size() != 6 && all.size() != 8)
        return false;
    const int number = numberOf(all);
    year = number / 10000;
    month = number / 100 % 100;
    day = number % 100;
    if (all.size() < 8)
        year += year <= lastYearOfThisCentury ? 2000 : 1900;
    // Only the upper limits are tested. A month or day of 0 passes and is left to isValid().
    return month <= 12 && day <= 31;
}

bool Time::parseTimeText(std::string_view text, int& hour, int& minute, int& second) {
    if (text.empty() || text.size() > 8)
        return false;
    hour = minute = second = 0;
    for (int* field : {&hour, &minute, &second}) {
        if (text.empty())
            break;
        const std::string_view group = takeRun(text, digits);
        if (group.empty() || group.size() > 2)
            return false;
        *field = numberOf(group);
        // Skips one character of any kind as the separator; the minimum covers a text that ends
        // with its group. Missing groups stay 0, so "9" is 09:00:00.
        text.remove_prefix(std::min<std::size_t>(1, text.size()));
    }
    return text.empty();
}

Time Time::parse(std::string_view text, int tag) {
    if (text.empty() || text == "0")
        return {};
    if (text.front() == '#')
        return specialValue(text);

    takeRun(text, " \t\n\v\f\r");
    int year = 0, month = 0, day = 0;
    if (!parseDateText(takeRun(text, "0123456789-/."), year, month, day))
        return badDate(tag);
    // Whatever stands between the date and the next digit is skipped, so both a space and a "T"
    // may separate them.
    const std::size_t timeStart = text.find_first_of(digits);
    if (timeStart == std::string_view::npos)
        return date(year, month, day, tag);

    text.remove_prefix(timeStart);
    int hour = 0, minute = 0, second = 0;
    if (!parseTimeText(takeRun(text, "0123456789.:,"), hour, minute, second))
        return badTimeOfDay;
    // A number too large for its field would wrap round to some other, valid moment.
    const Time result = dateTime(year, month, day, hour, minute, second);
    // Year 2060 would come back as 1996. Month and day need no test, since 12 and 31 fit their
    // fields. Seconds are compared in halves because an odd one loses its last bit. Hour 25 passes
    // here but fails isValid().
    const bool fits = result.getYear() == year && result.getHour() == hour && result.getMinute() == minute &&
                      result.getSecond() / 2 == second / 2;
    return fits ? result : badTimeOfDay;
}

std::ostream& operator<<(std::ostream& stream, Time time) {
    return stream << time.format();
}

}  // namespace morvalen
