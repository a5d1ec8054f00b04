/*
 * Checks the conversion between code page and Unicode text, Swedish case folding and sorting, and
 * the reading and formatting of numbers. Tables of fixed cases pin down single rules, while loops
 * over generated texts compare two ways to the same answer: collation keys against collate, and
 * the direct reading of a float against one through long double. The generators have fixed seeds,
 * so a failure repeats.
 */
#include <gmock/gmock.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <random>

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
    // Ł has no place in the code page and the last byte begins a sequence that never ends; each
    // becomes a question mark, while ó is kept.
    EXPECT_EQ(fromUtf8("Łó\xC3"), "?\xF3?");
    EXPECT_EQ(toCodePage850("åäöÅÄÖ"_1252), "\x86\x84\x94\x8F\x8E\x99");
    EXPECT_EQ(fromCodePage850("\x86\x84\x94\xFF"), "\xE5\xE4\xF6\xA0");
}

TEST(CodePage, ConvertsToUtf8WhereverTheFirstLetterBeyondAsciiStands) {
    const struct {
        std::string_view narrow;
        std::string_view utf8;
    } cases[] = {
        {"", ""},
        {"PDBA/7/1/M01234", "PDBA/7/1/M01234"},
        {"\xC5re", "\xC3\x85re"},
        {"Kr\xF6n \x80", "Kr\xC3\xB6n \xE2\x82\xAC"},
        {"abc\xFF", "abc\xC3\xBF"},
    };
    for (const auto& [narrow, utf8] : cases)
        EXPECT_EQ(toUtf8(narrow), utf8) << narrow;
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
    // Words are first compared as if hyphens and apostrophes were not there, and these decide only
    // a tie: co-op reads as coop, which puts it after coo and before cop, and the tie with coop
    // then goes to the hyphen.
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
        // Sorting needs an order that turns round with its arguments and ties only for texts that
        // equalNoCase also takes as equal.
        EXPECT_EQ(collate(b, a), -order) << b << " : " << a;
        EXPECT_EQ(order == 0, equalNoCase(a, b)) << a << " : " << b;
    }
}

TEST(TextCase, CollationKeysOrderAsCollateDoes) {
    std::vector<std::string> texts = {
        "",
        "-",
        "'",
        "--",
        "a",
        "A",
        "a-",
        "-a",
        "a'",
        "'a",
        "ab",
        "a-b",
        "a'b",
        "AB",
        "aB",
        "ab-",
        "abc",
        "co-op",
        "coop",
        "Co-Op",
        "cop",
        "coo",
        "it's",
        "its",
        "0",
        "9",
        "10",
        "09",
        "_x",
        "z",
        "zeta",
        "å"_1252,
        "Å"_1252,
        "ä"_1252,
        "Ä"_1252,
        "ö"_1252,
        "Ö"_1252,
        "æ"_1252,
        "ø"_1252,
        "å-z"_1252,
        "åa"_1252,
        "Åre"_1252,
        "åRE"_1252,
        "é"_1252,
        "e"_1252,
        "É"_1252,
        "Élan"_1252,
        "Elan",
        "élan"_1252,
        "ü"_1252,
        "y",
        "ß"_1252,
        "s",
        "ss",
        "þ"_1252,
        "ÿ"_1252,
        "Ÿ"_1252,
        "Namn 12",
        "Namn 2",
        "namn 12",
        std::string("a\0b", 3),
        std::string("\0", 1),
        std::string("a\0", 2),
        "\x7F",
        "\xFF",
        "\x80",
    };
    // Random texts over bytes that tie at one level and differ at another.
    const std::string alphabet = "aAeEéÉåÅäÄöÖ-' 0z"_1252;
    std::mt19937 random(11);
    for (int i = 0; i < 400; ++i) {
        // Lengths run from 0 to 5; short texts over few letters make near ties common.
        std::string text(random() % 6, ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        texts.push_back(text);
    }
    for (const std::string& a : texts)
        for (const std::string& b : texts) {
            const int byKeys = collationKey(a).compare(collationKey(b));
            // The result of compare promises only a sign, so it is brought to -1, 0 or 1 before
            // the comparison.
            EXPECT_EQ((byKeys > 0) - (byKeys < 0), collate(a, b)) << a << " : " << b;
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
    // The locale belongs to the whole process, and later tests must not inherit the comma.
    std::setlocale(LC_ALL, "C");
}

TEST(Numbers, RefuseOrSaturateWhatDoesNotFit) {
    for (const char* bad : {"", "1x", "+-1", "nan", "inf", "1e999"})
        EXPECT_FALSE(parseDouble(bad) || parseInt(bad)) << bad;
    // One more than the largest 32-bit int: a strict parse refuses it, where leadingInt below goes
    // to the nearest limit.
    EXPECT_FALSE(parseInt("2147483648"));
    EXPECT_EQ(leadingInt("-99999999999"), INT32_MIN);
    EXPECT_EQ(leadingIntIfAny(" +12th"), 12);
    for (const char* none : {"", " ", "x1", "-", "+-1"})
        EXPECT_FALSE(leadingIntIfAny(none)) << none;
    EXPECT_EQ(formatShortest(1e6f), "1000000");
}

TEST(Numbers, AFileFieldIsAFiniteFloatOrNothing) {
    // Text without a number gives 0, but a number out of range gives nothing. Being too small is
    // allowed at first: 1e-400 is below any double and still gives 0, while 1e-5000 is refused.
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"123.45", 123.45f},
        {" +7,", 7.0f},
        {"-0.5x", -0.5f},
        {"3.4028234e38", FLT_MAX},
        {"1e39", std::nullopt},
        {"-1e39", std::nullopt},
        {"1e400", std::nullopt},
        {"1e-50", 0.0f},
        {"1e-400", 0.0f},
        {"1e-5000", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"", 0.0f},
        {"*", 0.0f},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(leadingFiniteFloat(text), value) << text;
}

TEST(Numbers, AFileFieldReadsAsThroughTheWidestType) {
    // The float that a field gives is the one that reading it through a long double gave, for prices of any
    // number of digits, with or without a sign, a point or a tail.
    std::mt19937 random(7);
    const auto digits = [&](std::size_t most) {
        // Cuts a run of digits to between 0 and most of them, so whole part and fraction can both
        // be empty.
        std::string made = std::to_string(random()) + std::to_string(random());
        return made.substr(0, random() % (most + 1));
    };
    for (int round = 0; round < 300'000; ++round) {
        const std::string text = (random() % 4 == 0 ? "-" : "") + digits(9) + (random() % 8 ? "." : "") +
                                 digits(12) + (random() % 8 == 0 ? "x" : "");
        long double wide = 0;
        // When the text holds no number, as with a lone point, wide keeps its 0, and the field
        // must read as 0 too.
        std::from_chars(text.data(), text.data() + text.size(), wide);
        const auto value = leadingFiniteFloat(text);
        ASSERT_TRUE(value) << text;
        // Comparing the bits tells -0 from 0, which == would not.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*value),
                  std::bit_cast<std::uint32_t>(static_cast<float>(wide)))
            << text;
    }
}

TEST(Numbers, AFormatCannotMisreadItsArguments) {
    // Arguments are formatted by their real types: %ld takes the int 7, and the precision in
    // %-5.2s cuts xyz to xy before padding.
    EXPECT_EQ(formatText("%5s|%-5.2s|%03ld|%x|%c|%%", std::string("ab"), "xyz", 7, -1, 'q'),
              "   ab|xy   |007|ffffffff|q|%");
    EXPECT_EQ(formatText("%*.*f", 6, 2, 3), "  3.00");
    // A placeholder fits whatever argument comes: %s takes 5 and %d takes the text. %n writes
    // nothing, the %s left without an argument gives nothing, and the lone % stands for itself.
    EXPECT_EQ(formatText("%s %d %n%s%", 5, "text"), "5 text %");
}

}  // namespace
}  // namespace morvalen
