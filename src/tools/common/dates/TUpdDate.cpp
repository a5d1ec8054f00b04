/*
 * Turns typed text, date words and plain numbers into year, month and day, and steps or counts
 * days from them. Reading and setting store the parts as given, so an impossible date can exist
 * until `IsValid` is asked. The month length that `IsValid` checks against also drives both
 * stepping methods. The derived date adds a day kind and trades both with the market database.
 */
#include "tools/common/dates/TUpdDate.h"

#include <optional>

#include "database/prices/PriceCalls.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen::tools {
namespace {

constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::optional<int> digitsOf(std::string_view text) {
    // Each character is checked first, so a sign or a blank makes the whole part no number: "+5"
    // gives nothing rather than 5.
    for (const char c : text)
        if (!isDigit(c))
            return std::nullopt;
    return parseInt(text);
}

int partOf(std::string_view text, std::size_t first, std::size_t length) {
    return digitsOf(text.substr(first, length)).value_or(0);
}

std::string twoDigits(int value) {
    std::string text = std::to_string(value);
    return value < 10 ? "0" + text : text;
}

}  // namespace

TUpdDate::TUpdDate(std::string_view text) {
    parse(text);
}

void TUpdDate::parse(std::string_view text) {
    int year = 0;
    int month = 0;
    int day = 0;
    switch (text.size()) {
    case 6: {
        const int shortYear = partOf(text, 0, 2);
        // Two-digit years below 50 belong to the 2000s and the rest to the 1900s: "49" is 2049 and
        // "50" is 1950.
        year = shortYear < 50 ? 2000 + shortYear : 1900 + shortYear;
        month = partOf(text, 2, 2);
        day = partOf(text, 4, 2);
        break;
    }
    case 8:
        year = partOf(text, 0, 4);
        month = partOf(text, 4, 2);
        day = partOf(text, 6, 2);
        break;
    // Positions 4 and 7 are skipped unread, so "2003-05-07" and "2003/05/07" give the same date.
    case 10:
        year = partOf(text, 0, 4);
        month = partOf(text, 5, 2);
        day = partOf(text, 8, 2);
        break;
    default: break;
    }
    SetDate(year, month, day);
}

TUpdDate TUpdDate::CreateToday() {
    const LocalTime now = localNow();
    return TUpdDate(now.year, now.month, now.day);
}

void TUpdDate::SetDate(int year, int month, int day) {
    Year = static_cast<std::uint16_t>(year);
    Month = static_cast<std::uint8_t>(month);
    Day = static_cast<std::uint8_t>(day);
}

bool TUpdDate::IsLeapYear() const {
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

int TUpdDate::daysInMonth() const {
    if (Month < 1 || Month > 12)
        return 0;
    return Month == 2 && IsLeapYear() ? 29 : monthDays[Month - 1];
}

bool TUpdDate::IsValid() const {
    return Month >= 1 && Month <= 12 && Year >= 1900 && Year <= 2100 && Day >= 1 && Day <= daysInMonth();
}

void TUpdDate::NextDay() {
    if (Day < daysInMonth()) {
        ++Day;
        return;
    }
    Day = 1;
    if (Month >= 12) {
        Month = 1;
        ++Year;
    } else {
        ++Month;
    }
}

void TUpdDate::PrevDay() {
    if (Day > 1) {
        --Day;
        return;
    }
    if (Month <= 1) {
        Month = 12;
        --Year;
    } else {
        --Month;
    }
    // The length is taken only after month and year have moved, because `daysInMonth` reads them:
    // from 2004-03-01 the month becomes 2, and the day 29.
    Day = static_cast<std::uint8_t>(daysInMonth());
}

std::string TUpdDate::AsText() const {
    return (std::to_string(Year) + "-" + twoDigits(Month) + "-" + twoDigits(Day)).substr(0, 10);
}

int TUpdDate::DayNumber() const {
    const int m = Month;
    const int n = Year - 1;
    // The month term below counts February as 30 days, so from March on this takes back one day in
    // a leap year and two in others.
    const int c = m <= 2 ? 0 : IsLeapYear() ? 1 : 2;
    // For 2004-03-01 the month term is 61, less 1 plus day 1 makes 61 days in the year. The 2003
    // full years before add 731095 + 500 + 5 - 20, giving 731641.
    return (3057 * m - 3007) / 100 + Day - c + 365 * n + n / 4 + n / 400 - n / 100;
}

int TUpdDate::DayOfWeek() const {
    return (DayNumber() - 1) % 7;
}

TQXDate::TQXDate(std::string_view text, int kind) {
    parse(text);
    Kind = static_cast<std::uint8_t>(kind);
}

void TQXDate::SetDateKind(int year, int month, int day, int kind) {
    SetDate(year, month, day);
    Kind = static_cast<std::uint8_t>(kind);
}

bool TQXDate::SetText(std::string_view text, int kind) {
    Kind = static_cast<std::uint8_t>(kind);
    if (text.size() != 10)
        return true;
    const std::optional<int> year = digitsOf(text.substr(0, 4));
    const std::optional<int> month = digitsOf(text.substr(5, 2));
    const std::optional<int> day = digitsOf(text.substr(8, 2));
    // All three parts are read before any is stored, so one bad part cannot leave a half-changed
    // date.
    if (!year || !month || !day)
        return false;
    SetDate(*year, *month, *day);
    return true;
}

void TQXDate::SetQXTime(QXTime value) {
    int year = 0;
    int month = 0;
    int day = 0;
    int kind = 0;
    // On failure every part is set back to 0, whatever the call left in them.
    if (!KessaDBQXTimeToDate(&value, &year, &month, &day, &kind))
        year = month = day = kind = 0;
    SetDateKind(year, month, day, kind);
}

QXTime TQXDate::AsQXTime() const {
    QXTime word(0);
    KessaDBDateToQXTime(Year, Month, Day, Kind, &word);
    return word;
}

}  // namespace morvalen::tools
