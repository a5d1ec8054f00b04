/*
 * Checks how TUpdDate reads text, judges validity, steps and counts days, and how TQXDate packs a
 * date and its Kind into one word. Text of an unknown length gives the date 0-00-00, so a caller
 * learns of it from the date itself.
 */
#include "tools/common/dates/TUpdDate.h"

#include <gtest/gtest.h>

namespace morvalen::tools {
namespace {

TEST(TUpdDate, ReadsTextsByTheirLength) {
    // Six digits are yymmdd with the century split at 50: 49 is 2049, 50 is 1950. With ten
    // characters the separators may be mixed and an unreadable month becomes 0, while the nine of
    // 2003-5-17 fit no form.
    const struct {
        const char* text;
        const char* date;
    } cases[] = {
        {"990101", "1999-01-01"},     {"490101", "2049-01-01"},
        {"500101", "1950-01-01"},     {"20030507", "2003-05-07"},
        {"2003-05-07", "2003-05-07"}, {"2003.05/07", "2003-05-07"},
        {"2003-5-17", "0-00-00"},     {"", "0-00-00"},
        {"2003-ab-07", "2003-00-07"},
    };
    for (const auto& [text, date] : cases)
        EXPECT_EQ(TUpdDate(text).AsText(), date) << text;
}

TEST(TUpdDate, KnowsValidDates) {
    // The valid years run from 1900 to 2100 inclusive, and 1900 is no leap year.
    const struct {
        int year, month, day;
        bool valid;
    } cases[] = {
        {2000, 2, 29, true},   {1900, 2, 29, false}, {2100, 12, 31, true}, {2101, 1, 1, false},
        {1899, 12, 31, false}, {2003, 4, 31, false}, {2003, 13, 1, false}, {2003, 1, 0, false},
    };
    for (const auto& [year, month, day, valid] : cases)
        EXPECT_EQ(TUpdDate(year, month, day).IsValid(), valid) << year << "-" << month << "-" << day;
}

TEST(TUpdDate, StepsOverMonthsAndYears) {
    TUpdDate date(1999, 12, 31);
    date.NextDay();
    EXPECT_EQ(date.AsText(), "2000-01-01");
    date = TUpdDate(2000, 3, 1);
    date.PrevDay();
    EXPECT_EQ(date.AsText(), "2000-02-29");
    date = TUpdDate(2000, 1, 1);
    date.PrevDay();
    EXPECT_EQ(date.AsText(), "1999-12-31");
}

TEST(TUpdDate, CountsDaysAndWeekdays) {
    EXPECT_EQ(TUpdDate(1, 1, 1).DayNumber(), 1);
    // Day 1 is 1 January of year 1 and Monday is weekday 0, so (730120 - 1) % 7 = 5 is a Saturday.
    EXPECT_EQ(TUpdDate(2000, 1, 1).DayNumber(), 730120);
    EXPECT_EQ(TUpdDate(2000, 1, 1).DayOfWeek(), 5);
    EXPECT_EQ(TUpdDate(2000, 1, 3).DayOfWeek(), 0);
    EXPECT_EQ(TUpdDate(2000, 3, 1).DayNumber() - TUpdDate(2000, 2, 28).DayNumber(), 2);
    EXPECT_EQ(TUpdDate(1999, 3, 1).DayNumber() - TUpdDate(1999, 2, 28).DayNumber(), 1);
    const TUpdDate a(2003, 5, 7);
    EXPECT_FALSE(a.IsAfter(a));
    EXPECT_FALSE(a.IsBefore(a));
    EXPECT_TRUE(TUpdDate(2003, 5, 8).IsAfter(a));
}

TEST(TQXDate, MakesAndReadsDateWords) {
    // The word is 2003 << 16 | 5 << 12 | 7 << 7 | 3 << 4.
    EXPECT_EQ(TQXDate(2003, 5, 7, 3).AsQXTime().word(), 0x07D353B0u);
    const TQXDate back(QXTime(0x07D353B0u));
    EXPECT_EQ(back.AsText(), "2003-05-07");
    EXPECT_EQ(back.Kind, 3);
    const TQXDate invalid(QXTime(0));
    EXPECT_EQ(invalid.AsText(), "0-00-00");
}

TEST(TQXDate, SetTextReadsOnlyTheLongForm) {
    TQXDate date(2003, 5, 7, 0);
    // Eight digits succeed and set Kind but leave the date alone, so true doesn't mean that a date
    // was read.
    EXPECT_TRUE(date.SetText("20040101", 3));
    EXPECT_EQ(date.AsText(), "2003-05-07");
    EXPECT_EQ(date.Kind, 3);
    EXPECT_TRUE(date.SetText("2004-02-29", 0));
    EXPECT_EQ(date.AsText(), "2004-02-29");
    EXPECT_FALSE(date.SetText("2004-xx-29", 0));
    EXPECT_EQ(date.AsText(), "2004-02-29");
}

}  // namespace
}  // namespace morvalen::tools
