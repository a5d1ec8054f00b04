// MORPORT.INI, the grid's column order, the standard courtage and the parts of a new portfolio.
#include <gmock/gmock.h>

#include "platform/IniFile.h"
#include "portfolio/program/core/Settings.h"
#include "support/World.h"

namespace morvalen::morport {
namespace {

// The first read comes before this test has stored anything, so it shows the defaults. The file is
// then written with a decimal comma and read back with a point as separator: "0,0200" must still
// give 0.02, so that a changed separator does not lose the stored courtage.
TEST(PortfolioSettings, DefaultsRoundTripAndEitherSeparator) {
    const test::World world(test::Defaults::None);
    const IniFile file(world.path("MORPORT.INI"));
    TSettings settings = ReadSettings(file, ',');
    EXPECT_FALSE(settings.UseCour);
    EXPECT_FLOAT_EQ(settings.CourProc, 0.015f);
    EXPECT_FLOAT_EQ(settings.CourMin, 99);
    EXPECT_EQ(settings.CurrObjCode, "190072");
    EXPECT_EQ(settings.Language, 1);

    settings.CurrPort = "Minportf";
    settings.Language = 2;
    settings.UseCour = true;
    settings.CourProc = 0.02f;
    settings.UsePart = true;
    settings.ColIdx = ParseColumnOrder("10,9,8,7,6,5,4,3,2,1,0");
    ASSERT_TRUE(WriteSettings(file, settings, ','));
    EXPECT_EQ(file.getString("Settings", "CourProc"), "0,0200");
    EXPECT_EQ(file.getString("Settings", "CourMin"), "99,00");
    EXPECT_EQ(file.getString("Columns", "ColIdxArr"), "10,9,8,7,6,5,4,3,2,1,0");
    const TSettings read = ReadSettings(file, '.');
    EXPECT_EQ(read.CurrPort, "Minportf");
    EXPECT_EQ(read.Language, 2);
    EXPECT_TRUE(read.UseCour);
    EXPECT_FLOAT_EQ(read.CourProc, 0.02f);
    EXPECT_TRUE(read.UsePart);
    EXPECT_EQ(read.ColIdx, (TColumnOrder{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));

    // Ids run from 1 to 6, so the values just outside, and a negative one, give language 1.
    for (const char* language : {"0", "7", "-2"}) {
        file.setString("MorPort", "Language", language);
        EXPECT_EQ(ReadSettings(file, ',').Language, 1) << language;
    }
    // A courtage beyond the bound of a number field, or negative, gives the default.
    for (const char* courtage : {"1e13", "3.4e38", "inf", "-1"}) {
        // 1e13 would fit in a float, so the bound is tighter than the type's own range.
        file.setString("Settings", "CourMin", courtage);
        EXPECT_FLOAT_EQ(ReadSettings(file, '.').CourMin, 99) << courtage;
    }
}

// The order must name each of the columns 0 to 10 exactly once. One bad entry rejects the whole
// text; the valid part is not kept. The cases are empty, too short, not a number, out of range, a
// duplicate and one entry too many.
TEST(PortfolioSettings, AMalformedColumnOrderGivesTheStandardOne) {
    const TColumnOrder standard{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (const char* text : {"", "0,1,2", "0,1,2,3,4,5,6,7,8,9,x", "0,1,2,3,4,5,6,7,8,9,11",
                             "0,1,2,3,4,5,6,7,8,9,9", "0,1,2,3,4,5,6,7,8,9,10,11"})
        EXPECT_EQ(ParseColumnOrder(text), standard) << text;
    EXPECT_EQ(ColumnOrderText(ParseColumnOrder("1,0,2,3,4,5,6,7,8,9,10")), "1,0,2,3,4,5,6,7,8,9,10");
}

// The rate is 0.015 with a minimum of 99: 100 x 50 gives 75, which is raised to 99, while 1000 x
// 50 gives 750. Parts are a hundredth of the amount, 50000 giving 500, but 999 gives 10 and not
// 9.99.
TEST(PortfolioSettings, StandardCourtageAndTheFirstParts) {
    const TSettings settings;
    EXPECT_FLOAT_EQ(StandardCourtage(settings, 100, 50), 99);
    EXPECT_FLOAT_EQ(StandardCourtage(settings, 1000, 50), 750);
    EXPECT_FLOAT_EQ(DefaultParts(50000), 500);
    EXPECT_FLOAT_EQ(DefaultParts(999), 10);
    EXPECT_FLOAT_EQ(DefaultParts(1000), 10);
}

}  // namespace
}  // namespace morvalen::morport
