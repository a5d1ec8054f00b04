// The text of a table's cell, by the kind of its column.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "app/matrices/model/MatrixTableModel.h"
#include "base/Texts.h"
#include "platform/Numbers.h"

namespace morvalen {

namespace {

/// Below this a float holds every whole number exactly.
constexpr float exactWholeFloats = 16777216.0f;

/// Above that its last digits are rounding: a large whole number shows only the digits that read back as
/// the same float, so 2,878,000,000 held as 2878000128 shows as 2878000000.
std::string roundedWholeNumber(float value) {
    // The scientific form has the fewest digits that read back; its exponent says how many zeros follow.
    std::array<char, 64> buffer{};
    // 2878000128 is written as "2.878e+09": the shortest digits that still read back as the same
    // float.
    const char* end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific).ptr;
    const std::string_view written(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = written.find('e');
    std::string digits;
    for (const char c : written.substr(0, e))
        if (c != '.')
            digits += c;
    const bool negative = digits.front() == '-';
    // The exponent plus 1 is the number of digits before the point, and a minus sign takes one
    // more place. For "2.878e+09" that is 10, so "2878" is filled up with six zeros.
    const std::size_t length =
        static_cast<std::size_t>(std::stoi(std::string(written.substr(e + 1))) + 1) + (negative ? 1 : 0);
    digits.resize(std::max(length, digits.size()), '0');
    return digits;
}

// Gives hours, minutes and seconds with points between them; callers keep the first five
// characters to drop the seconds.
std::string timeOfDay(Time time) {
    return time.formatPattern("%2H.%2I.%2S");
}

std::string date(Time time) {
    return time.formatPattern("%4Y-%2M-%2D");
}

}  // namespace

std::string MatrixTableModel::formatNumber(float value) const {
    // Looking for a digit from 1 to 9 works with any decimal separator. With two decimals, -0.001
    // becomes "0.00" while -0.01 keeps its sign.
    std::string text = formatFixed(value, decimals_, decimalPoint_);
    // A small negative value that rounds to nothing is zero, not "-0.00".
    if (text.starts_with('-') && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return text;
}

// An empty text stands for a place outside the table as well as for an undefined value. Date kinds
// marked as attributes read the row's attributes; the others decode the cell.
std::string MatrixTableModel::getCellText(int row, int position) const {
    if (!matrix_ || !matrix_->isRow(row) || !matrix_->isColumn(position))
        return {};
    const Cell cell = matrix_->getValue(row, position);
    const float value = cellFloat(cell);
    const auto attribute = [&](int which) { return Time(matrix_->getRowAttribute(row, which)); };
    switch (matrix_->getColumnKind(position)) {
    case NumberColumn: {
        if (cell == undefinedCell || value == -2147483648.0f || std::isnan(value))
            return {};
        // Only a value with a fraction gets decimals: 12.5 goes through formatNumber, 12 shows as
        // "12". A FixedNumberColumn gives both the same number of decimals.
        if (std::trunc(value) != value)
            return formatNumber(value);
        // This bound also keeps the conversion to a 32-bit integer in range.
        if (std::fabs(value) < exactWholeFloats)
            return std::to_string(static_cast<std::int32_t>(value));
        return roundedWholeNumber(value);
    }
    case FixedNumberColumn:
        if (cell == undefinedCell || value == -2147483648.0f || std::isnan(value))
            return {};
        return formatNumber(value);
    case AttributeTimeColumn: {
        const Time time = attribute(1);
        return time.isValid() ? timeOfDay(time.toDateTime()).substr(0, 5) : std::string();
    }
    case AttributeDateColumn:
    case SecondDateColumn:
    case ThirdDateColumn: {
        // The attribute's number is the column kind less 1, so the numbering of these kinds must
        // not change. keyNumber reads attributes 2 and 3 for the second and third date.
        const Time time = attribute(matrix_->getColumnKind(position) - 1);
        return time.isValid() ? time.formatPattern("%2Y%2M%2D") : std::string();
    }
    case AttributeStampColumn: {
        const Time time = attribute(1);
        if (!time.isValid())
            return {};
        return time.hasTimeOfDay() ? date(time) + ' ' + timeOfDay(time).substr(0, 5) : date(time);
    }
    case TextColumn: return cell == undefinedCell ? std::string() : std::string(pooledText(cell));
    case TimeOfDayColumn: {
        const Time time(cell);
        return time.isValid() ? timeOfDay(time.toDateTime()) : std::string();
    }
    case DateColumn: {
        const Time time(cell);
        return time.isValid() ? date(time) : std::string();
    }
    case TodayTimeColumn: {
        const Time time(cell);
        if (!time.isValid())
            return {};
        // Midnight counts as no clock time, so such a value shows as a date even today.
        const bool hasClock =
            time.hasTimeOfDay() && (time.getHour() != 0 || time.getMinute() != 0 || time.getSecond() != 0);
        // A time from today shows its clock and one from another day its date, so the text of an
        // unchanged cell differs on the next day.
        return hasClock && time.dayKey() == Time::today().dayKey() ? timeOfDay(time) : date(time);
    }
    // Integer cells have an undefined value of their own; the one of the float columns does not
    // apply here.
    case IntegerColumn: return cell == undefinedIntCell ? std::string() : std::to_string(cellInt(cell));
    case StringIdColumn: {
        if (cell == undefinedCell || std::isnan(value))
            return {};
        // The cell holds a text's number as a float; a number without a text shows as empty.
        const char* found = findText(truncateToInt(value));
        return found ? std::string(found) : std::string();
    }
    default: return {};
    }
}

}  // namespace morvalen
