// The index program's dates, text routines and file names.
#include <gmock/gmock.h>

#include <cmath>

#include "indexprog/core/IndexDate.h"
#include "indexprog/core/IndexLists.h"
#include "indexprog/core/TextRoutines.h"
#include "indexprog/core/TradeEntry.h"
#include "platform/Numbers.h"

namespace morvalen::indexprog {
namespace {

// A part that is unreadable or out of range is read as 0 while the other parts keep their values:
// "1899-12-31" gives year 0 but still month 12 and day 31. A date with a zero part is then refused
// as invalid.
TEST(IndexDates, AreReadByTheirPartsAndMustBeCalendarDays) {
    const struct {
        const char* text;
        TIndexDate date;
        bool valid;
    } cases[] = {
        {"2021-02-05", {2021, 2, 5, 0}, true},
        {"2100-12-31", {2100, 12, 31, 0}, true},
        {"1899-12-31", {0, 12, 31, 0}, false},
        {"abcd-01-02", {0, 1, 2, 0}, false},
        {"2021-13-01", {2021, 0, 1, 0}, false},
        {"2021-02-31", {2021, 2, 31, 0}, false},  // in range, but no day of the calendar
        {"2024-02-29", {2024, 2, 29, 0}, true},
        {"2021-0_-01", {2021, 0, 1, 0}, false},
        {"2021-01", {2021, 1, 0, 0}, false},
    };
    for (const auto& [text, date, valid] : cases) {
        EXPECT_EQ(TextToDate(text), date) << text;
        // Checked apart from the parts, since 2021-02-31 is read unchanged and refused only here.
        EXPECT_EQ(IsValidDate(TextToDate(text)), valid) << text;
    }
    EXPECT_EQ(DateToText({2021, 2, 5, 0}), "2021-02-05");
    // Month and day are padded to two digits, the year is not.
    EXPECT_EQ(DateToText({999, 1, 1, 0}), "999-01-01");
}

TEST(IndexDates, CrossTheLibraryWithTheirSpareByte) {
    const TIndexDate date{2021, 2, 5, 7};
    // The fourth field, 7 here, must survive the way there and back.
    EXPECT_EQ(FromPortDate(ToPortDate(date)), date);
    // The library's fields are wider and are cut to their low bits: 0x12021 keeps 0x2021 as a
    // 16-bit year, 0x102 and 0x105 keep 2 and 5 as bytes.
    EXPECT_EQ(FromPortDate({0x12021 & 0x1FFFF, 0x102, 0x105, 0}), (TIndexDate{0x2021, 2, 5, 0}));
    // The year decides before month and day, though 12 and 31 are the larger numbers.
    EXPECT_EQ(Earlier({2021, 3, 1, 0}, {2020, 12, 31, 0}), (TIndexDate{2020, 12, 31, 0}));
}

TEST(TextRoutines, PadAndTabify) {
    // A text is cut or filled to the width, and one blank follows in either case, so the result is
    // one longer than the width: 31 characters for 30, and 6 for 5.
    EXPECT_EQ(PadText(std::string(35, 'N'), 30), std::string(30, 'N') + " ");
    EXPECT_EQ(PadText("AB", 5), "AB    ");
    // `position` is the index of the X, and the blanks before it become tabs. By length, a gap of
    // 5 blanks gives one tab, 12 give two and 22 give three; otherwise one tab stands for the
    // whole gap. Without blanks before the position the text stays as it is.
    const struct {
        std::string text;
        bool byLength;
        std::size_t position;
        std::string tabbed;
    } cases[] = {
        {"ABC" + std::string(12, ' ') + "X", true, 15, "ABC\t\tX"},
        {"ABC" + std::string(12, ' ') + "X", false, 15, "ABC\tX"},
        {"ABC" + std::string(5, ' ') + "X", true, 8, "ABC\tX"},
        {"ABC" + std::string(22, ' ') + "X", true, 25, "ABC\t\t\tX"},
        {"ABCX", true, 3, "ABCX"},
    };
    for (const auto& [text, byLength, position, tabbed] : cases)
        EXPECT_EQ(TabifyAt(text, byLength, position), tabbed) << text;
}

// Blanks vanish, while slashes, backslashes and colons become underscores. Dots stay, but "../etc"
// has no separator left and so names a plain file instead of a path to another folder.
TEST(TextFiles, AreNamedFromTheIndexNameWithoutBlanksOrSeparators) {
    EXPECT_EQ(TransactionsFileName("My Index 1"), "MyIndtr.txt");
    EXPECT_EQ(ValueTableFileName("Tech Index"), "TechIn.txt");
    EXPECT_EQ(TransactionsFileName("../etc"), ".._etctr.txt");
    EXPECT_EQ(ValueTableFileName("C:\\a/b"), "C__a_b.txt");
}

TEST(Codes, MayHoldNeitherBlanksNorSeparators) {
    // The empty code passes too, so a caller that needs a code must check for that itself.
    for (const char* code : {"", "FOND1", "ABC-1", "X!~"})
        EXPECT_TRUE(IsValidCode(code)) << code;
    for (const char* code : {"FOND.1", "A B", "A/B", "A\\B", "A:B", "A;B", "A|B", "A,B", "\xC5"})
        EXPECT_FALSE(IsValidCode(code)) << code;
}

// The mode tells which field was typed, and follow() fills in the other one: 10000 / 250 = 40 in
// Amount mode, 12,5 * 8 = 100 in Quantity mode.
TEST(TradeEntries, FollowTheTypedQuantityOrAmount) {
    TradeEntry entry{EntryMode::Amount, "", "10000", 250};
    ASSERT_TRUE(entry.follow());
    EXPECT_EQ(entry.quantity, "40,00");
    EXPECT_EQ(entry.quantityOf(), 40.0F);
    // A price of 0 gives a quantity of 0 instead of a division by zero.
    entry.unitPrice = 0;
    ASSERT_TRUE(entry.follow());
    EXPECT_EQ(entry.quantity, "0,00");

    entry = {EntryMode::Quantity, "12,5", "", 8};
    ASSERT_TRUE(entry.follow());
    EXPECT_EQ(entry.amount, "100,00");
    // A number beyond the fields' bound would turn into infinity once multiplied and stored as a float.
    for (const char* typed : {"-1", "abc", "1,2,3", "3.4e38", "1e400", "inf", "nan", "1000000000001"}) {
        entry.quantity = typed;
        EXPECT_FALSE(entry.follow()) << typed;
        EXPECT_FALSE(entry.quantityOf()) << typed;
    }
    // An empty field is no error: it empties the field that follows it.
    entry.quantity.clear();
    ASSERT_TRUE(entry.follow());
    EXPECT_EQ(entry.amount, "");

    // An amount at a tiny price stands for a quantity beyond the bound: refused, never taken as 0.
    entry = {EntryMode::Amount, "", "1000000", 1e-9F};
    // 1000000 / 1e-9 is about 1e15, above the bound of 1e12.
    EXPECT_FALSE(entry.quantityOf());
    entry.amount = "1000000000000";
    entry.unitPrice = 1;
    // The bound itself is accepted, while 1000000000001 was refused above. Both round to the same
    // float, so the comparison has to come before the value is narrowed.
    EXPECT_EQ(entry.quantityOf(), 1e12F);
}

TEST(SortedLines, AnswerWhereEachLineWent) {
    // Enough lines that the list grows several times; the answered position is the one the line holds.
    SortedLines lines;
    for (int number = 0; number < 40; ++number) {
        // 17 and 40 share no factor, so the numbers 0 to 39 each come up once but out of order: 0,
        // 17, 34, 11 and so on. Lines are thereby inserted in the middle as well as at the end.
        const std::string text = formatText("LINE %02d", (number * 17) % 40);
        // The position holds only until the next add, which may move the line, so it is checked at
        // once.
        const std::size_t position = lines.add({text, "", number});
        ASSERT_LT(position, lines.size());
        EXPECT_EQ(lines.at(position).text, text);
    }
    lines.add({"line 05", "", 0});
    EXPECT_EQ(lines.at(6).text, "line 05");  // letter case is ignored, and equal texts keep their order
}

TEST(Amounts, ShowWithACommaAndValuesInThousands) {
    EXPECT_EQ(Amount(40), "40,00");
    EXPECT_EQ(Thousands(5000), "5,00'");
    // The smallest normal float must come out as a plain zero, without sign or exponent.
    EXPECT_EQ(Amount(1.1754944e-38F), "0,00");
    for (const double notFinite : {HUGE_VAL, -HUGE_VAL, std::nan("")})
        EXPECT_EQ(Thousands(notFinite), "*'") << notFinite;
    // The limit follows the two decimals shown: 0.004 rounds to 0,00 and 0.006 to 0,01.
    EXPECT_TRUE(showsAsNothing(0.004F));
    EXPECT_FALSE(showsAsNothing(0.006F));
}

}  // namespace
}  // namespace morvalen::indexprog
