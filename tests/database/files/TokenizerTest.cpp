/*
 * Holds parseShortDate against the general parser over a grid of possible and impossible dates,
 * then checks a few texts of the wrong form.
 */
#include <gtest/gtest.h>

#include "database/files/JTokenizer.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

TEST(ShortDate, ReadsEveryEightDigitDateAsTheGeneralParserDoes) {
    // The grid runs past the last month and day on purpose, and its years include 1900 and 2100,
    // which have no 29 February, and 2000, which has one.
    for (const int year : {0, 1, 99, 1899, 1900, 1995, 2000, 2024, 2100, 9999}) {
        for (int month = 0; month <= 19; ++month) {
            for (int day = 0; day <= 39; ++day) {
                const std::string text = formatText("%04d%02d%02d", year, month, day);
                const Time general = Time::parse(text).dateOnly();
                const std::optional<Time> read = parseShortDate(text);
                // Both parsers must agree on validity first, since only a date that was read has a
                // day to compare.
                ASSERT_EQ(read.has_value(), general.isValid()) << text;
                if (read) {
                    ASSERT_EQ(read->dayKey(), general.dayKey()) << text;
                }
            }
        }
    }
}

TEST(ShortDate, RefusesWhatIsNoDate) {
    // Seven or nine digits, a leading blank, a trailing letter and 30 February are all refused.
    for (const char* text : {"", "2024010", "20240230", "2024013x", " 2024010", "202401021"})
        EXPECT_FALSE(parseShortDate(text)) << text;
    EXPECT_EQ(parseShortDate("240102")->dayKey(), Time::date(2024, 1, 2).dayKey());
}

}  // namespace
}  // namespace morvalen
