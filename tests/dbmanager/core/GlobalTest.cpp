/*
 * Pins down the checks of typed texts, the message helper and the rules for stored settings,
 * largely by setting accepted values beside near misses. Whether confirmable questions are shown
 * is global state, so the test that switches them off switches them on again.
 */
#include "dbmanager/core/Global.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "dbmanager/core/Settings.h"
#include "support/World.h"

namespace morvalen::kasdb {
namespace {

TEST(Global, ChecksTypedTexts) {
    EXPECT_FALSE(IsDateText("2003-02-29"));
    EXPECT_TRUE(IsDateText("2004-02-29"));
    EXPECT_FALSE(IsDateText("2003/02/28"));
    // Ten characters long like a proper date, so length alone does not decide.
    EXPECT_FALSE(IsDateText("2003-2-028"));

    // Eleven characters still pass and twelve do not.
    EXPECT_FALSE(IsBadCode("ABCDEFGH123"));
    EXPECT_TRUE(IsBadCode("ABCDEFGH1234"));
    for (const char* code : {"", "A B", "A.B", "A,B", "A/B", "A:B", "A;B", "A\\B", "A|B", "\xC5XX"})
        EXPECT_TRUE(IsBadCode(code)) << code;
    EXPECT_FALSE(IsBadCode("$INDU"));

    // An empty text and a lone * pass. Otherwise one separator may stand between digits, and only
    // the one passed in is accepted.
    const struct {
        const char* text;
        char separator;
        bool bad;
    } numbers[] = {
        {"12,5", ',', false}, {"*", ',', false},   {"", ',', false},
        {",5", ',', true},    {"5,", ',', true},   {"-5", ',', true},
        {"1,2,3", ',', true}, {"12.5", ',', true}, {"12.5", '.', false},
    };
    for (const auto& [text, separator, bad] : numbers)
        EXPECT_EQ(IsBadNumber(text, separator), bad) << text;
    EXPECT_EQ(StripLeadingBlanks("  A B "), "A B ");
}

TEST(Global, ConfirmableQuestionsNeedNoBoxWhenConfirmationsAreOff) {
    test::World world;
    setConfirmations(false);
    // With confirmations off, a confirmable question is answered Yes without a box, even though No
    // is the default of that box. If the last argument is false, the box still appears.
    EXPECT_EQ(ShowMsg("Ta bort?", "Ta bort", YesNoDefaultNo, true), ResultYes);
    EXPECT_EQ(ShowMsg("Info", "Info", InformationOk, true), ResultOk);
    EXPECT_TRUE(world.messages().empty());
    EXPECT_EQ(ShowMsg("Ta bort?", "Ta bort", YesNoDefaultNo, false), ResultNo);
    ASSERT_EQ(world.messages().size(), 1u);
    EXPECT_EQ(world.messages()[0].style.defaultAnswer(), Answer::No);
    setConfirmations(true);
    world.answer(Answer::Cancel);
    EXPECT_EQ(ShowMsg("Spara?", "Spara", YesNoCancel, true), ResultCancel);
}

TEST(Global, EscapesAmpersands) {
    std::string text = "A & B && C";
    // A pair is doubled as well, so && becomes &&&&; this is what lets the reverse step restore
    // the text exactly.
    DoubleAmp(text);
    EXPECT_EQ(text, "A && B &&&& C");
    UndoubleAmp(text);
    EXPECT_EQ(text, "A & B && C");
}

TEST(Global, KnowsOptionCodes) {
    for (const char* code : {"ABB-4A-T", "ABB-4A1X-T", "ABB-4A120", "ABB-4A12X"})
        EXPECT_TRUE(IsOptionCode(code)) << code;
    // A digit and a letter must follow the hyphen in that order, so ABB-A4120 fails. The rest is
    // limited in length: 120 and 12X pass, 1 and 12345X do not.
    for (const char* code : {"ABB", "ABB-4Y120", "ABB-A4120", "ABB-4A1", "ABB-4A12345X", "ABB-4A1Y"})
        EXPECT_FALSE(IsOptionCode(code)) << code;
    EXPECT_TRUE(IsOptText("OPT ABB"));
    // Digits before the point and decimals add up to seven: 999 takes 3 and 4, 1000 takes 4 and 3.
    EXPECT_EQ(DecimalsFor(0.5f), "7");
    EXPECT_EQ(DecimalsFor(999), "4");
    EXPECT_EQ(DecimalsFor(1000), "3");
}

TEST(Settings, TakesVectorLengthsFromOneTo16000) {
    // The last text has the value 1000 but thirteen characters, so the length is limited too.
    for (const char* text : {"0", "16001", "12a", "", "-5", " 5", "0000000001000"})
        EXPECT_FALSE(Settings::vectorLength(text)) << text;
    EXPECT_EQ(Settings::vectorLength("16000"), 16000);
    EXPECT_EQ(Settings::vectorLength("0001"), 1);
}

TEST(Settings, ReadsAStoredVectorLengthOutsideTheRangeAsTheDefault) {
    test::World world;
    const IniFile ini(world.path("KASDB.INI"));
    for (const auto& [stored, read] : std::vector<std::pair<const char*, int>>{
             {"16000", 16000}, {"1", 1}, {"1073741824", 4000}, {"0", 4000}, {"-7", 4000}, {"16001", 4000}}) {
        ASSERT_TRUE(ini.setString("Data", "MaxVecLen", stored));
        // Made anew for each value, so nothing read earlier can remain. Values out of range become
        // 4000 and are not cut to the nearest limit.
        Settings settings;
        settings.read(ini);
        EXPECT_EQ(settings.MaxVecLen, read) << stored;
    }
}

TEST(Settings, UsesTheRangeOnlyWhenItIsOn) {
    test::World world;
    Settings settings;
    settings.StartText = "2003-05-02";
    settings.applyRange();
    // The typed date is kept but not used while the range is off, and applyRange must run again
    // after the switch changes.
    EXPECT_EQ(settings.StartDate.AsText(), "1900-01-01");
    settings.DateRange = true;
    settings.applyRange();
    EXPECT_EQ(settings.StartDate.AsText(), "2003-05-02");
}

}  // namespace
}  // namespace morvalen::kasdb
