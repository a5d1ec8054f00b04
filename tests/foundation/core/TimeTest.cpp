// The packed time word and the undefined values.
#include "foundation/core/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>

#include "foundation/core/Undefined.h"

namespace morvalen {
namespace {

using enum TimeUnit;

Time at(std::string_view text) {
    return Time::parse(text);
}

TEST(Time, KeepsItsStoredLayout) {
    // The year fills the upper 16 bits, 2024 being 0x07E8. The month starts at bit 12 and the day
    // at bit 7: 1 << 12 plus 5 << 7 is 0x1280. The tag in the next line starts at bit 4, so 5 adds
    // 0x50.
    EXPECT_EQ(Time::date(2024, 1, 5).word(), 0x07E81280u);
    EXPECT_EQ(Time::date(2024, 1, 5, 5).word(), 0x07E812D0u);
    // With a time of day the layout is another one, and fields out of range are cut to their bits
    // instead of spilling over: day 32 becomes 0. Seconds are stored halved, 61 as 30.
    EXPECT_EQ(Time::dateTime(0, 13, 32, 13, 61, 61).word(), 0xF5A06FBEu);
    EXPECT_EQ(Time::zeroTime().word(), 0x07C60000u);
    EXPECT_EQ(Time::doomsTime().word(), 0x08340000u);
    EXPECT_EQ(at("2024-01-05 9.30").dateOnly().word(), 0x07E81280u);
}

TEST(Time, AgreesWithTheStandardCalendarOnEveryDay) {
    using namespace std::chrono;
    const Time first = Time::date(1930, 1, 1);
    Time walked = first;
    int count = 0;
    // The calendar of the standard library is the reference. Each day is reached both by single
    // steps and in one leap from the first day, so an error at a month or leap year boundary shows
    // up in either way.
    for (sys_days day = 1930y / 1 / 1; day <= sys_days(2099y / 12 / 31); day += days(1), ++count) {
        const year_month_day date(day);
        const Time expected =
            Time::date(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
        // Words are compared because == between times overlooks the tag.
        ASSERT_EQ(walked.word(), expected.word());
        ASSERT_TRUE(walked.isValid());
        ASSERT_EQ(first.add(Days, count), expected);
        ASSERT_EQ(expected.subtract(Days, count), first);
        ASSERT_EQ(first.daysBetween(expected), count);
        // Monday is 0 here but 1 in the ISO numbering.
        ASSERT_EQ(expected.weekday(), int(weekday(day).iso_encoding()) - 1);
        ASSERT_EQ(expected.daysInMonth(), int(unsigned((date.year() / date.month() / last).day())));
        walked = walked.add(Days, 1);
    }
}

TEST(Time, MovesByEveryUnit) {
    // A day the target month lacks becomes its last day, as January 31 plus a month does. A
    // quarter has three months and a third four. Times go in steps of two seconds, so one second
    // after 23.59.58 is midnight. A plain date moves by whole days: -47 hours are one day back,
    // 3600 seconds none. A move that leaves the range changes nothing, and neither does moving an
    // undefined time.
    const struct {
        const char* from;
        TimeUnit unit;
        int count;
        const char* to;
    } cases[] = {
        {"2024-02-29", Years, 1, "2025-02-28"},
        {"2023-01-31", Months, 1, "2023-02-28"},
        {"2023-03-31", Months, -13, "2022-02-28"},
        {"2023-11-30", Quarters, 1, "2024-02-29"},
        {"2023-10-31", Thirds, 1, "2024-02-29"},
        {"2023-12-28", Weeks, 1, "2024-01-04"},
        {"2023-12-31 23.59.58", Seconds, 1, "2024-01-01 00.00.00"},
        {"2024-01-01 00.00.00", Seconds, -1, "2023-12-31 23.59.58"},
        {"2024-03-01 00.10.00", Minutes, -11, "2024-02-29 23.59.00"},
        {"2024-03-01 10.00.00", Hours, 39, "2024-03-03 01.00.00"},
        {"2024-03-01", Seconds, 3600, "2024-03-01"},
        {"2024-03-01", Hours, -47, "2024-02-29"},
        // The year field would wrap.
        {"2053-12-31 12.00", Years, 1, "2053-12-31 12.00.00"},
        {"2000-01-01 12.00", Years, 65, "2000-01-01 12.00.00"},
        {"1990-01-01 00.00", Minutes, -1, "1990-01-01 00.00.00"},
        {"2024-01-01", Weeks, INT_MAX, "2024-01-01"},
        {"2024-01-01", Years, INT_MIN, "2024-01-01"},
        {"#U", Days, -1, "#UNDEFTIME"},
        {"#Z", Days, 1, "1990-01-02"},
    };
    for (const auto& [from, unit, count, to] : cases)
        EXPECT_EQ(at(from).add(unit, count).format(), to) << from << " + " << count;
    EXPECT_EQ(Time::date(2024, 1, 5, 4).add(Months, 1).getTag(), 4);
    // Weeks start on Monday. December 31, 2023 was a Sunday and so goes back six days, and the
    // result still has a time of day, set to midnight.
    EXPECT_EQ(at("2023-12-31 10.15").startOfWeek().format(), "2023-12-25 00.00.00");
}

TEST(Time, CountsTheTimeOfDayOnlyWhenBothHaveOne) {
    // A date equals every time on its day, while 10:00 and 11:00 on that day differ. Equality is
    // therefore not transitive, which matters for sorting or searching a mixture of both.
    EXPECT_EQ(at("2023-05-01 10:00"), Time::date(2023, 5, 1, 3));
    EXPECT_LT(at("2023-05-01 10:00"), at("2023-05-01 11:00"));
    EXPECT_LT(at("2023-05-01 23:00"), at("2023-05-02"));
    EXPECT_LT(at("2023-05-01 23:00"), Time::doomsTime());
}

TEST(Time, MeasuresDistances) {
    const Time early = at("2023-12-31 16.00.10");
    const Time late = at("2024-03-01 10.00.00");
    // Each unit is counted from its own fields and not divided down from the seconds: 5248790
    // seconds are 87479 full minutes, yet the clock minutes lie 87480 apart. In the same way
    // December to March is 3 months, though little more than two have passed. The order is that of
    // the numbers of TimeUnit.
    const int expected[] = {5248790, 87480, 1458, 61, 8, 3, 1, 0, 1};
    for (int unit = 0; unit < 9; ++unit) {
        EXPECT_EQ(early.difference(late, TimeUnit(unit)), expected[unit]) << unit;
        EXPECT_EQ(late.difference(early, TimeUnit(unit)), expected[unit]) << unit;
    }
    // With true a day has 8 hours, with false 24. From 16 to 10 o'clock on the next day is one day
    // less 6 hours, so 1 - 6/8 = 0.25 or 1 - 6/24 = 0.75. If one side has no time, whole days
    // count.
    EXPECT_EQ(at("240102 10").fractionalDays(at("240102 14"), true), 0.5f);
    EXPECT_EQ(at("240103 10").fractionalDays(at("240102 16"), true), 0.25f);
    EXPECT_EQ(at("240102 16").fractionalDays(at("240103 10"), false), 0.75f);
    EXPECT_EQ(at("240102 16").fractionalDays(at("240105"), false), 3.0f);
}

TEST(Time, ReadsEverySpelling) {
    // Two-digit years up to 30 belong to this century, and 31 is 1931. Five digits are read as six
    // with the leading zero lost. Odd seconds come back even, 59 as 58. Hour 33 has to be refused
    // before packing, and 1985 is a valid year for a date but not together with a time of day.
    const std::pair<const char*, const char*> cases[] = {
        {"24-1-5", "2024-01-05"},
        {" 2024/1/05", "2024-01-05"},
        {"40105", "2004-01-05"},
        {"301231", "2030-12-31"},
        {"311231", "1931-12-31"},
        {"2023-10-15 9.30", "2023-10-15 09.30.00"},
        {"20231015T09:30:59", "2023-10-15 09.30.58"},
        {"", "#UNDEFTIME"},
        {"0", "#UNDEFTIME"},
        {"#z", "#ZEROTIME"},
        {"#DOOMSTIME", "#DOOMSTIME"},
        {"2023-13-01", "#INVTIME"},
        {"2023-02-30", "#INVTIME"},
        {"2023101", "#INVTIME"},
        {"2023-10-15 9..3", "#INVTIME"},
        {"2023-10-15 33.00", "#INVTIME"},
        {"1985-10-15 10.00", "#INVTIME"},
    };
    for (const auto& [text, printed] : cases)
        EXPECT_EQ(at(text).format(), printed) << text;
    // An invalid time is itself a word of the date layout, with year 0 and month 13.
    EXPECT_EQ(at("x").word(), 0x0000D000u);
}

TEST(Time, PrintsByPattern) {
    const Time time = at("2003-05-01 09.07.04");
    EXPECT_EQ(time.formatPattern("%2D.%2m.%4Y %2Y %D/%M %H:%2I:%S 100%%"), "01.05.2003 03 1/5 9:07:4 100%");
    // A field the pattern does not know in that form, or a lone percent sign at the end, stops the
    // output, and what came before it stays.
    EXPECT_EQ(time.formatPattern("a%Yb"), "a");
    EXPECT_EQ(time.formatPattern("a%"), "a");
    EXPECT_EQ(time.dateOnly().formatTime(), "00.00.00");
    EXPECT_EQ(time.monthName(), "May");
    // Room for seven characters and the terminator, so "2003-05-01" is cut after the month. After
    // "%Q", which yields no text, the buffer still reads "2003-05", whereas "a%Q" leaves "a".
    char small[8];
    EXPECT_STREQ(time.format(small, sizeof small), "2003-05");
    EXPECT_STREQ(time.formatPattern("%Q", small, sizeof small), "2003-05");
    EXPECT_STREQ(time.formatPattern("a%Q", small, sizeof small), "a");
}

TEST(Undefined, IsToldByItsBits) {
    EXPECT_TRUE(isUndefined(1.17549435e-38f));
    EXPECT_FALSE(isUndefined(0.0f));
    EXPECT_TRUE(isGap(-1.2e-8f));
    // The neighbour of the undefined value is an ordinary number, so the test must be exact.
    EXPECT_TRUE(isUndefined(undefinedInt) && isUndefined(undefinedLong) && isDefined(undefinedLong + 1));
}

TEST(Undefined, ConversionSaturates) {
    EXPECT_EQ(truncateToInt(-2.7f), -2);
    // This is 2^31, one more than INT_MAX. A plain cast of it, or of NaN, would be undefined
    // behaviour.
    EXPECT_EQ(truncateToInt(2147483648.0f), INT_MAX);
    EXPECT_EQ(truncateToInt(-1e300), INT_MIN);
    EXPECT_EQ(truncateToInt(NAN), 0);
    // Halves are rounded away from zero.
    EXPECT_EQ(roundToInt<std::int16_t>(-2.5), -3);
}

}  // namespace
}  // namespace morvalen
