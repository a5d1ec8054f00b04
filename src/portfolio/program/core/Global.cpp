/*
 * Helpers for text fields, dates, numbers and currency divisors that the file readers, writers and
 * reports build on. Numbers are read with either decimal separator and written with the one given,
 * and a failed read comes back as an empty optional instead of a zero. `CurrencyUnits` ties the
 * parts together: it reads a stored divisor and, if that is of no use, asks the settings through
 * `CurrencyDivisorOf`.
 */
#include "portfolio/program/core/Global.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "portfolio/program/core/Language.h"
#include "tools/common/FieldNumbers.h"
#include "tools/common/dates/TUpdDate.h"

namespace morvalen::morport {

// Lengths count bytes. "abc" with n = 5 becomes 6 bytes, and a text of 8 bytes is cut to 5 and
// gets one blank.
std::string PadText(std::string_view text, std::size_t n) {
    std::string padded(text.substr(0, n));
    padded.resize(n + 1, ' ');
    return padded;
}

std::string PadNumber(std::string_view text, std::size_t n) {
    std::string padded(text);
    // The second bound keeps at least one blank after a number longer than n, so it cannot run
    // into the next column.
    padded.resize(std::max(n + 1, padded.size() + 1), ' ');
    return padded;
}

// An empty result can mean an empty first field or no separator at all; a caller that must tell
// them apart has to look for the separator itself, as `LoadPortfolio` does.
std::string CutField(std::string& text, char separator) {
    const std::size_t position = text.find(separator);
    if (position == std::string::npos)
        return {};
    std::string field = text.substr(0, position);
    text.erase(0, position + 1);
    return field;
}

std::string StripLeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

bool IsSingleWord(std::string_view text) {
    return !text.empty() && text.find(' ') == std::string_view::npos;
}

bool IsValidDateText(std::string_view text) {
    // The length is fixed first, so a date without leading zeros, such as "2020-1-5", is refused
    // before it is parsed.
    if (!IsSingleWord(text) || text.size() != 10)
        return false;
    tools::TQXDate date;
    return date.SetText(text, 0) && date.IsValid();
}

namespace {

/// The text read with the user's separator, else with the other one.
std::optional<double> readAny(std::string_view text, char separator) {
    // The user's separator is tried first and so decides whenever the text can be read both ways.
    const char other = separator == ',' ? '.' : ',';
    for (const char candidate : {separator, other})
        if (const std::optional<double> value = parseDouble(text, candidate))
            return value;
    return std::nullopt;
}

}  // namespace

std::optional<float> StrToFloatAny(std::string_view text, char separator) {
    const std::optional<double> value = readAny(text, separator);
    // Tested while still a double: converting a value beyond float's range is undefined in C++.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*value);
}

// Differs from `StrToFloatAny` only in the limit, which `isFieldNumber` sets.
std::optional<float> FieldNumber(std::string_view text, char separator) {
    const std::optional<double> value = readAny(text, separator);
    if (!value || !tools::isFieldNumber(*value))
        return std::nullopt;
    return static_cast<float>(*value);
}

std::string FormatNumber(double value, int decimals, char separator) {
    if (!std::isfinite(value))
        return {};
    std::string text = formatFixed(value, decimals, separator);
    // A value that rounds to zero is shown as zero, whatever side of it the value lay.
    if (text.front() == '-' && text.find_first_not_of("-0.,") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string CurrencyDivisorOf(std::string_view code, const IniFile& settings) {
    if (code.empty())
        return "1";
    const bool hundred = code == "DKKCHF" || code == "DKKSEK" || code == "DKKYEN";
    return settings.getString("Currency", code, hundred ? "100" : "1");
}

float CurrencyUnits(std::string_view object, std::string_view divisor, const IniFile& settings) {
    // The divisor is read with a point first, whatever separator the user has chosen. A stored
    // "0", which `ReadTransLine` puts in for an empty field, leads to the settings like an
    // unreadable one.
    std::optional<float> units = StrToFloatAny(divisor, '.');
    if (!units || *units == 0)
        units = StrToFloatAny(CurrencyDivisorOf(object, settings), '.');
    // The result is never 0, so callers can divide by it.
    return units && *units != 0 ? *units : 1;
}

std::string IssueKindAbbrev(float kind, const TLanguage& language) {
    // Kinds 0, 1 and 2 have texts of their own; any other value shares row 76. The label is the
    // text's first two bytes.
    const int row = kind == 0 ? 73 : kind == 1 ? 74 : kind == 2 ? 75 : 76;
    return language.GetText(row).substr(0, 2);
}

bool IsPlainFileName(std::string_view name) {
    // The colon is refused along with the slashes because it can name a drive on Windows. An empty
    // name passes, so a caller that needs a name must test for that too.
    return name.find_first_of("/\\:") == std::string_view::npos && name != "." && name != "..";
}

}  // namespace morvalen::morport
