#include <gmock/gmock.h>

#include <clocale>

#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

TEST(CodePage, EveryByteSurvivesUnicode) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(fromUtf8(toUtf8(all)), all);
    EXPECT_EQ(toNarrow(toWide(all)), all);
    EXPECT_STREQ("Köp €"_1252, "K\xF6p \x80");
    EXPECT_EQ(fromUtf8("Łó\xC3"), "?\xF3?");
    EXPECT_EQ(toCodePage850("åäöÅÄÖ"_1252), "\x86\x84\x94\x8F\x8E\x99");
    EXPECT_EQ(fromCodePage850("\x86\x84\x94\xFF"), "\xE5\xE4\xF6\xA0");
}

TEST(TextCase, FoldsAndSortsAsSwedish) {
    EXPECT_EQ(toUpper("åäö÷é"_1252), "ÅÄÖ÷É"_1252);
    const std::vector<std::string> sorted = {"_x",  "1",    "abb",      "ABC",      "Élan"_1252,
                                             "Eos", "zeta", "Åre"_1252, "ägg"_1252, "Öre"_1252};
    std::vector<std::string> names(sorted.rbegin(), sorted.rend());
    std::ranges::sort(names, CollatesBefore{});
    EXPECT_EQ(names, sorted);
    EXPECT_EQ(collate("Åre"_1252, "åRE"_1252), 0);
}

TEST(TextCase, OrdersWordsPassingOverHyphensAndApostrophesFirst) {
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"zeta", "Åre"_1252, -1},
        {"Åre"_1252, "ärm"_1252, -1},
        {"Ärm"_1252, "öra"_1252, -1},
        {"ABC", "abc", 0},
        {"abc", "Abd", -1},
        {"Elan", "Élan"_1252, -1},
        {"9", "a", -1},
        {"10", "9", -1},
        {"_x", "1", -1},
        {"AB", "A-COM", -1},
        {"coo", "co-op", -1},
        {"co-op", "coop", -1},
        {"coop", "cop", -1},
        {"it's", "its", -1},
        {"its", "itself", -1},
        {"Co-op", "co-OP", 0},
        {"a-b", "ab", -1},
        {"'a", "a'", -1},
        {"-", "", 1},
        {"ö-x"_1252, "öx"_1252, -1},
        {"å-z"_1252, "åa"_1252, 1},
    };
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(collate(a, b), order) << a << " : " << b;
        EXPECT_EQ(collate(b, a), -order) << b << " : " << a;
        EXPECT_EQ(order == 0, equalNoCase(a, b)) << a << " : " << b;
    }
}

TEST(Numbers, IgnoreASwedishLocale) {
    if (!std::setlocale(LC_ALL, "sv_SE.UTF-8"))
        GTEST_SKIP() << "the Swedish locale is not installed";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(parseDouble("99.5"), 99.5);
    EXPECT_EQ(leadingDouble(" +99.5 kr"), 99.5);
    EXPECT_EQ(formatText("%.1f %g", 99.5, 99.5f), "99.5 99.5");
    EXPECT_EQ(formatShortest(99.5f), "99.5");
    EXPECT_EQ(formatFixed(99.5, 2, ','), "99,50");
    std::setlocale(LC_ALL, "C");
}

TEST(Numbers, RefuseOrSaturateWhatDoesNotFit) {
    for (const char* bad : {"", "1x", "+-1", "nan", "inf", "1e999"})
        EXPECT_FALSE(parseDouble(bad) || parseInt(bad)) << bad;
    EXPECT_FALSE(parseInt("2147483648"));
    EXPECT_EQ(leadingInt("-99999999999"), INT32_MIN);
    EXPECT_EQ(formatShortest(1e6f), "1000000");
}

TEST(Numbers, AFormatCannotMisreadItsArguments) {
    EXPECT_EQ(formatText("%5s|%-5.2s|%03ld|%x|%c|%%", std::string("ab"), "xyz", 7, -1, 'q'),
              "   ab|xy   |007|ffffffff|q|%");
    EXPECT_EQ(formatText("%*.*f", 6, 2, 3), "  3.00");
    EXPECT_EQ(formatText("%s %d %n%s%", 5, "text"), "5 text %");
}

}  // namespace
}  // namespace morvalen
