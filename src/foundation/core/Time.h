// The suite's date and time: one 32-bit word, stored in files and passed between libraries as it is.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace morvalen {

/// The steps of calendar arithmetic. The numbers are stored in files.
enum class TimeUnit : int { Seconds, Minutes, Hours, Days, Weeks, Months, Quarters, Thirds, Years };

/// A date (years 0 to 32767, with a three-bit tag), or, when bit 31 is set, a date with a time of day
/// (years 1990 to 2053, in steps of two seconds). Setters mask their argument to the field's width.
class Time {
public:
    /// The undefined time.
    constexpr Time() = default;
    constexpr explicit Time(std::uint32_t word) : word_(word) {}

    [[nodiscard]] static constexpr Time date(int year, int month, int day, int tag = 0) {
        return Time(dateYear.pack(year) | dateMonth.pack(month) | dateDay.pack(day) | dateTag.pack(tag));
    }
    [[nodiscard]] static constexpr Time dateTime(int year, int month, int day, int hour, int minute,
                                                 int second = 0) {
        return Time(dateTimeBit | stampYear.pack(year) | stampMonth.pack(month) | stampDay.pack(day) |
                    stampHour.pack(hour) | stampMinute.pack(minute) | stampHalfSecond.pack(second / 2));
    }
    [[nodiscard]] static constexpr Time fromYyyymmdd(int digits) {
        return date(digits / 10000, digits / 100 % 100, digits % 100);
    }
    /// The beginning of time, "#ZEROTIME", and its end, "#DOOMSTIME". Neither is a valid date.
    [[nodiscard]] static constexpr Time zeroTime() { return date(1990, 0, 0); }
    [[nodiscard]] static constexpr Time doomsTime() { return date(2100, 0, 0); }

    /// The local date and time of the platform's clock.
    [[nodiscard]] static Time now();
    [[nodiscard]] static Time today() { return now().dateOnly(); }

    [[nodiscard]] constexpr std::uint32_t word() const { return word_; }
    [[nodiscard]] constexpr bool hasTimeOfDay() const { return (word_ & dateTimeBit) != 0; }
    [[nodiscard]] constexpr bool isUndefined() const { return dayKey() == 0; }
    [[nodiscard]] constexpr bool isValid() const {
        return getDay() >= 1 && getDay() <= daysInMonth() && getHour() < 24 && getMinute() < 60 &&
               getSecond() < 60;
    }

    [[nodiscard]] constexpr int getYear() const { return get(dateYear, stampYear); }
    [[nodiscard]] constexpr int getMonth() const { return get(dateMonth, stampMonth); }
    [[nodiscard]] constexpr int getDay() const { return get(dateDay, stampDay); }
    [[nodiscard]] constexpr int getHour() const { return get(absent, stampHour); }
    [[nodiscard]] constexpr int getMinute() const { return get(absent, stampMinute); }
    [[nodiscard]] constexpr int getSecond() const { return 2 * get(absent, stampHalfSecond); }
    /// The period marker of a date on a weekly or monthly axis; 0 with a time of day.
    [[nodiscard]] constexpr int getTag() const { return get(dateTag, absent); }

    constexpr void setYear(int year) { set(dateYear, stampYear, year); }
    constexpr void setMonth(int month) { set(dateMonth, stampMonth, month); }
    constexpr void setDay(int day) { set(dateDay, stampDay, day); }
    /// These three leave a plain date as it is.
    constexpr void setHour(int hour) { set(absent, stampHour, hour); }
    constexpr void setMinute(int minute) { set(absent, stampMinute, minute); }
    constexpr void setSecond(int second) { set(absent, stampHalfSecond, second / 2); }
    constexpr void setDate(int year, int month, int day, int tag = 0) { *this = date(year, month, day, tag); }
    constexpr void setDateTime(int year, int month, int day, int hour, int minute, int second) {
        *this = dateTime(year, month, day, hour, minute, second);
    }

    [[nodiscard]] constexpr Time dateOnly() const { return hasTimeOfDay() ? Time(dayKey()) : *this; }
    [[nodiscard]] constexpr Time toDateTime() const {
        return hasTimeOfDay() ? *this : dateTime(getYear(), getMonth(), getDay(), 0, 0);
    }
    [[nodiscard]] constexpr int toYyyymmdd() const { return getYear() * 10000 + getMonth() * 100 + getDay(); }

    /// The date form without its tag: equal for all values of one day, and ascending with the days.
    [[nodiscard]] constexpr std::uint32_t dayKey() const {
        // Year, month and day lie side by side, with the same widths of month and day, in both forms.
        if (hasTimeOfDay())
            return ((word_ & ~dateTimeBit) >> stampDay.shift << dateDay.shift) + zeroTime().word_;
        return word_ >> dateDay.shift << dateDay.shift;
    }

    /// The time of day counts only when both values have one, so a date equals every moment of its day.
    friend constexpr std::weak_ordering operator<=>(Time a, Time b) {
        return a.hasTimeOfDay() && b.hasTimeOfDay() ? a.word_ <=> b.word_ : a.dayKey() <=> b.dayKey();
    }
    friend constexpr bool operator==(Time a, Time b) { return (a <=> b) == 0; }

    [[nodiscard]] static constexpr bool isLeapYear(int year) {
        return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    }
    /// -1 for a month outside 1 to 12.
    [[nodiscard]] static constexpr int daysInMonth(int year, int month) {
        if (month < 1 || month > 12)
            return -1;
        if (month == 2)
            return isLeapYear(year) ? 29 : 28;
        return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
    }
    [[nodiscard]] constexpr int daysInMonth() const { return daysInMonth(getYear(), getMonth()); }
    /// 1 on the first of January.
    [[nodiscard]] int dayOfYear() const;
    /// The days since 1970-01-01; the difference of two is a signed count of days.
    [[nodiscard]] int dayNumber() const;
    /// 0 is Monday and 6 Sunday.
    [[nodiscard]] int weekday() const;
    /// The Monday of this week, at midnight.
    [[nodiscard]] Time startOfWeek() const;

    /// Moves by `count` units, keeping form and tag; a day beyond the new month's end becomes its last.
    /// A result that the form cannot hold gives the value unchanged.
    [[nodiscard]] Time add(TimeUnit unit, int count) const;
    [[nodiscard]] Time subtract(TimeUnit unit, int count) const;

    /// These three distances are never negative.
    [[nodiscard]] int daysBetween(Time other) const;
    [[nodiscard]] int difference(Time other, TimeUnit unit) const;
    /// With `trading`, a day is the 480 minutes that end at 17:00.
    [[nodiscard]] float fractionalDays(Time other, bool trading) const;

    /// "2024-01-05" or "2024-01-05 09.30.00". Every format gives `specialText` for an invalid value.
    [[nodiscard]] std::string format() const;
    [[nodiscard]] std::string formatDate() const;
    [[nodiscard]] std::string formatTime() const;
    /// Replaces %4Y %2Y %2M %2D %2H %2I (minute) %2S, the unpadded %M %D %H %I %S, and %%.
    /// An unknown code ends the text.
    [[nodiscard]] std::string formatPattern(std::string_view pattern) const;
    /// "#UNDEFTIME", "#ZEROTIME", "#DOOMSTIME" or "#INVTIME".
    [[nodiscard]] std::string specialText() const;
    /// "Jan" or "J"; empty for a month outside 1 to 12.
    [[nodiscard]] std::string_view monthName(bool initialOnly = false) const;

    /// The same texts, cut to fit a caller's buffer, which is returned.
    char* format(char* buffer, std::size_t size) const;
    char* formatDate(char* buffer, std::size_t size) const;
    char* formatTime(char* buffer, std::size_t size) const;
    char* formatPattern(std::string_view pattern, char* buffer, std::size_t size) const;
    char* specialText(char* buffer, std::size_t size) const;

    /// Reads "2024-01-05", "24/1/5", "240105", each with an optional time such as "9.30", or a special
    /// text. Anything else gives an invalid value. A plain date gets `tag`.
    [[nodiscard]] static Time parse(std::string_view text, int tag = 0);
    /// Two-digit years up to 30 lie in this century.
    static bool parseDateText(std::string_view text, int& year, int& month, int& day);
    /// Does not test the ranges.
    static bool parseTimeText(std::string_view text, int& hour, int& minute, int& second);

private:
    struct Field {
        int shift;
        std::uint32_t mask;
        std::uint32_t origin;

        constexpr std::uint32_t pack(int value) const {
            return ((static_cast<std::uint32_t>(value) - origin) & mask) << shift;
        }
        constexpr int unpack(std::uint32_t word) const {
            return static_cast<int>((word >> shift & mask) + origin);
        }
    };

    static constexpr std::uint32_t dateTimeBit = 0x80000000;
    static constexpr Field absent{0, 0, 0};
    static constexpr Field dateYear{16, 0x7FFF, 0};
    static constexpr Field dateMonth{12, 0xF, 0};
    static constexpr Field dateDay{7, 0x1F, 0};
    static constexpr Field dateTag{4, 0x7, 0};
    static constexpr Field stampYear{25, 0x3F, 1990};
    static constexpr Field stampMonth{21, 0xF, 0};
    static constexpr Field stampDay{16, 0x1F, 0};
    static constexpr Field stampHour{11, 0x1F, 0};
    static constexpr Field stampMinute{5, 0x3F, 0};
    static constexpr Field stampHalfSecond{0, 0x1F, 0};

    constexpr int get(Field inDate, Field inStamp) const {
        return hasTimeOfDay() ? inStamp.unpack(word_) : inDate.unpack(word_);
    }
    constexpr void set(Field inDate, Field inStamp, int value) {
        const Field field = hasTimeOfDay() ? inStamp : inDate;
        word_ = (word_ & ~(field.mask << field.shift)) | field.pack(value);
    }

    std::uint32_t word_ = 0;
};

static_assert(sizeof(Time) == sizeof(std::uint32_t));

std::ostream& operator<<(std::ostream& stream, Time time);

}  // namespace morvalen
