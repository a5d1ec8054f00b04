/*
 * Formats and parses the short texts of lines, captions and file names. The routines share no
 * state, and those that return text build a new string and leave their argument alone. Only the
 * blank counts as white space here, so a tab passes through as an ordinary character.
 */
#include "indexprog/core/TextRoutines.h"

#include "platform/Numbers.h"
#include "tools/common/FieldNumbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace morvalen::indexprog {

std::string PadText(std::string_view text, std::size_t n) {
    std::string padded(text.substr(0, n));
    // The one blank beyond n keeps a cut text apart from the next column: "AB" with n = 4 becomes
    // "AB" and three blanks.
    padded.resize(n + 1, ' ');
    return padded;
}

std::string TabifyAt(std::string_view text, bool byLength, std::size_t p) {
    std::string result(text);
    std::size_t end = std::min(p, result.size());
    std::size_t start = end;
    while (start > 0 && result[start - 1] == ' ')
        --start;
    const std::size_t blanks = end - start;
    if (blanks == 0)
        return result;
    // With "ABC", three blanks and "12", and p = 6, the blanks at 3 to 5 become a single tab and
    // "12" moves up behind it.
    const std::size_t tabs = !byLength ? 1 : blanks < 10 ? 1 : blanks < 20 ? 2 : 3;
    result.replace(start, blanks, tabs, '\t');
    return result;
}

std::string RemoveBlanks(std::string_view text) {
    std::string result(text);
    std::erase(result, ' ');
    return result;
}

std::string TrimRight(std::string_view text) {
    // A text of blanks alone has no such position and gives an empty string.
    const std::size_t end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

std::string FileNameOf(std::string_view text) {
    // Blanks vanish and are not replaced: "A/B C" becomes "A_BC".
    std::string name = RemoveBlanks(text);
    std::ranges::replace_if(
        name, [](char c) { return c == '/' || c == '\\' || c == ':'; }, '_');
    return name;
}

std::string Amount(double value, int decimals) {
    return std::isfinite(value) ? formatFixed(value, decimals, ',') : std::string(undefinedNumber);
}

std::string Thousands(double value) {
    // 12500 shows as 12,50 with the apostrophe after it.
    return Amount(value / 1000) + "'";
}

std::optional<double> ReadAmount(std::string_view text) {
    std::string number(text);
    std::ranges::replace(number, ',', '.');
    const std::optional<double> value = parseDouble(number);
    if (!value || *value < 0 || !tools::isFieldNumber(*value))
        return std::nullopt;
    return value;
}

}  // namespace morvalen::indexprog
