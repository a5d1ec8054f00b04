// The calendar date of the tool programs, as users type it and settings files hold it, and its form as a
// date word of the market database with its day kind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "database/prices/PriceTypes.h"

namespace morvalen::tools {

/// A date without time of day. Unset parts are 0; a text is not checked when it is read (`IsValid`).
class TUpdDate {
public:
    TUpdDate() = default;
    /// Reads "yymmdd", "yyyymmdd" or "yyyy?mm?dd"; any other length gives 0-00-00. A part that is no number
    /// becomes 0 and the others are kept.
    explicit TUpdDate(std::string_view text);
    TUpdDate(int year, int month, int day) { SetDate(year, month, day); }
    virtual ~TUpdDate() = default;

    [[nodiscard]] static TUpdDate CreateToday();

    void SetDate(int year, int month, int day);
    /// Years 1900 to 2100.
    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] bool IsLeapYear() const;
    [[nodiscard]] int AsNumber() const { return Year * 10000 + Month * 100 + Day; }
    [[nodiscard]] bool IsAfter(const TUpdDate& other) const { return AsNumber() > other.AsNumber(); }
    [[nodiscard]] bool IsBefore(const TUpdDate& other) const { return AsNumber() < other.AsNumber(); }
    void NextDay();
    void PrevDay();
    /// "2003-05-07"; an unset date is "0-00-00".
    [[nodiscard]] std::string AsText() const;
    /// 0001-01-01 is day 1.
    [[nodiscard]] int DayNumber() const;
    /// 0 is Monday.
    [[nodiscard]] int DayOfWeek() const;

    std::uint8_t Day = 0;
    std::uint8_t Month = 0;
    std::uint16_t Year = 0;

protected:
    void parse(std::string_view text);
    [[nodiscard]] int daysInMonth() const;
};

/// A date with the day kind of a date word: 0 a trading day, 3 a closed day, 7 a split.
class TQXDate : public TUpdDate {
public:
    TQXDate() = default;
    TQXDate(int year, int month, int day, int kind) { SetDateKind(year, month, day, kind); }
    TQXDate(std::string_view text, int kind);
    explicit TQXDate(QXTime value) { SetQXTime(value); }

    void SetDateKind(int year, int month, int day, int kind);
    /// Reads only "yyyy?mm?dd", leaving other lengths as they were; false, and the date unchanged, when a
    /// part is no number. The kind is stored in every case.
    bool SetText(std::string_view text, int kind);
    /// An invalid word gives 0-00-00 of kind 0.
    void SetQXTime(QXTime value);
    /// A date word, whether or not the date is valid.
    [[nodiscard]] QXTime AsQXTime() const;

    std::uint8_t Kind = 0;
};

}  // namespace morvalen::tools
