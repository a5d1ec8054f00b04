/*
 * The tests build a table of key figures over fund reports held in memory and check its columns,
 * rows, lock, saved settings and settings dialog. The fixture and the table share the block
 * `lists`, so a change to the current list made by the table or its dialog can be read back from
 * there. The table gets a copy of the reports as they stand when table() is called. Dialog tests
 * queue the user's actions first, because editSettings returns only once the dialog has ended.
 */
#include "app/matrices/keyfigures/CurrentKeyTable.h"

#include <gmock/gmock.h>

#include "FakeReports.h"
#include "app/matrices/keyfigures/KeyLists.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/dialog/VDialog.h"
#include "support/app/TestApp.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

// These ids must match those of the dialog's controls, since the tests reach its fields by number.
constexpr ControlId yearField = 101;
constexpr ControlId showYearsField = 103;
constexpr ControlId preferInterim = 105;
constexpr ControlId allowAnnual = 107;
constexpr ControlId allowForecast = 109;
constexpr ControlId lastPriceBox = 110;

// Columns 11 and 41 feed the rows "Redov. res." and "JEK", so annual(2005, 50) shows as 50 and
// 500. The factor ten tells the two rows apart when a sort has moved them.
Report annual(int year, float profit) {
    return {year, -1, {{11, profit}, {41, profit * 10}}};
}

/// Annual reports of A for 2001 to 2005, of B for 2005, 2003 and 2002.
class CurrentKeyTableTest : public testing::Test {
protected:
    CurrentKeyTableTest() {
        createDefaultKeyLists(lists);
        lists.setInt("CurrYEAR", 2005);
        reports.instruments["A"] = {
            1, 22, {annual(2005, 5), annual(2004, 4), annual(2003, 3), annual(2002, 2), annual(2001, 1)}};
        reports.instruments["B"] = {1, 22, {annual(2005, 50), annual(2003, 30), annual(2002, 20)}};
    }

    // The table is returned even when build() refuses, so a test that depends on success must
    // check `built`. The two callbacks hold the fixture's `this`, so the table must not outlive
    // the fixture.
    std::unique_ptr<FKeyListCurrentMTM> table(std::string_view code, const ParameterBlock* saved = nullptr) {
        auto source = std::make_unique<FakeReports>(reports);
        auto made = std::make_unique<FKeyListCurrentMTM>(
            nullptr, 0, std::move(source), 22, lists, 2026,
            FKeyListCurrentMTM::WindowLink{[this] { return locked; },
                                           [this](std::string_view text) { title = text; }});
        built = made->build(currentObjectList, code, saved);
        return made;
    }

    static std::vector<std::string> titles(const FKeyListCurrentMTM& keys) {
        std::vector<std::string> all;
        for (int position = 0; position < keys.matrix()->visibleColumnCount(); ++position)
            all.emplace_back(keys.matrix()->getColumnTitle(position));
        return all;
    }

    /// The text of the row of that key value in each column.
    static std::vector<std::string> rowOf(const FKeyListCurrentMTM& keys, std::string_view name) {
        // The row is looked up by name on every call, so the answer holds after a sort has changed
        // the row positions.
        const int row = keys.matrix()->findRow(name);
        std::vector<std::string> texts;
        for (int position = 0; position < keys.matrix()->visibleColumnCount(); ++position)
            texts.push_back(keys.getCellText(row, position));
        return texts;
    }

    ParameterBlock lists;
    FakeReports reports;
    // Read through the callback when the table asks, so a test can lock a table that is already
    // built.
    bool locked = false;
    bool built = false;
    std::string title;
};

TEST_F(CurrentKeyTableTest, ColumnsGoBackOneYearAtATimeUntilAYearIsMissing) {
    // The settings ask for 50 years back, but A has no report for 2000, so the columns end at
    // 2001.
    const auto keys = table("A");
    ASSERT_TRUE(built);
    EXPECT_THAT(titles(*keys), ElementsAre("2005 (å)"_1252, "2004 (å)"_1252, "2003 (å)"_1252, "2002 (å)"_1252,
                                           "2001 (å)"_1252));
    EXPECT_THAT(rowOf(*keys, "Redov. res."), ElementsAre("5", "4", "3", "2", "1"));
    // Year and report type are no rows here.
    EXPECT_EQ(keys->matrix()->rowCount(), 18);

    // B has reports for 2005, 2003 and 2002. The missing 2004 ends the columns after the first
    // one, and the older two reports are not shown.
    keys->setName("B");
    EXPECT_THAT(titles(*keys), ElementsAre("2005 (å)"_1252));
    // Asking clears the flag: the first call after a change answers true and the next one false.
    EXPECT_TRUE(keys->needsRefresh());
    EXPECT_FALSE(keys->needsRefresh());

    keys->setName("");
    EXPECT_THAT(titles(*keys), ElementsAre("       "));
    EXPECT_EQ(keys->getCellText(keys->matrix()->findRow("Redov. res."), 0), "");
}

TEST_F(CurrentKeyTableTest, RowsKeepTheirKeyValueThroughASortAndALockKeepsTheInstrument) {
    const auto keys = table("A");
    // The sort comes before the change of instrument, so B's values must land in rows that may
    // have moved. Values filled in by their old positions would show under the wrong names.
    keys->sortByColumn(0, true);
    keys->setName("B");
    EXPECT_EQ(rowOf(*keys, "Redov. res.").front(), "50");
    EXPECT_EQ(rowOf(*keys, "JEK").front(), "500");
    EXPECT_EQ(title, "Nyckeltal: B");

    locked = true;
    keys->setName("A");
    EXPECT_EQ(keys->objectCode(), "B");
}

TEST_F(CurrentKeyTableTest, AnotherListBecomesTheCurrentObjectList) {
    lists.setInt("CurrSHOWYEARS", 0);
    const auto keys = table("A");
    // The lists differ in length, 6 rows for list 0 and 10 for list 4, so the row count shows that
    // the rows were really replaced.
    ASSERT_TRUE(keys->switchKeyList(nullptr, 0));
    EXPECT_EQ(keys->matrix()->rowCount(), 6);
    ASSERT_TRUE(keys->switchKeyList(nullptr, 4));
    EXPECT_EQ(keys->matrix()->rowCount(), 10);
    EXPECT_EQ(keys->matrix()->getRowName(9), "Pris");
    // The switch also writes the chosen list's key ids into the current object list in `lists`.
    EXPECT_EQ(loadKeyIds(lists, currentObjectList, false), loadKeyIds(lists, 4, true));
    EXPECT_FALSE(keys->switchKeyList(nullptr, 12));
}

TEST_F(CurrentKeyTableTest, ASavedTableKeepsItsInstrumentOnlyWhenLocked) {
    const auto keys = table("A");
    ParameterBlock saved;
    keys->saveSettings(saved);
    EXPECT_EQ(saved.textOr("Objekt"), "A");
    // Without the lock the code passed to build() wins over the saved "Objekt"; with fLocked set
    // the saved A wins over B.
    EXPECT_EQ(table("B", &saved)->objectCode(), "B");
    saved.setInt("fLocked", 1);
    EXPECT_EQ(table("B", &saved)->objectCode(), "A");
    // A block edited by hand asks for no more years than the dialog offers.
    saved.setInt("SHOWYEARS", 2'000'000'000);
    saved.setInt("SEARCHYEARS", 2'000'000'000);
    // The block is still locked, so this is a table of A. Both counts are cut to 99, and A's five
    // reports still give just five columns.
    const auto edited = table("B", &saved);
    EXPECT_EQ(edited->showYears(), 99);
    EXPECT_EQ(edited->searchYears(), 99);
    EXPECT_EQ(edited->matrix()->columnCount(), 5);
    // A saved block without this entry makes build() fail as a whole; no default takes its place.
    saved.remove("LASTPRICE");
    table("B", &saved);
    EXPECT_FALSE(built);
}

class KeySettingsDialogTest : public CurrentKeyTableTest {
protected:
    test::App app;
    test::User user;
};

TEST_F(KeySettingsDialogTest, TheDialogSetsTheTableAndTheCurrentObjectList) {
    const auto keys = table("A");
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(user.textOf(dialog, yearField), "2005");
        EXPECT_EQ(user.textOf(dialog, showYearsField), "50");
        // Fails only if both boxes are checked at once; either one alone, or neither, is accepted.
        EXPECT_FALSE(user.isChecked(dialog, allowForecast) && user.isChecked(dialog, lastPriceBox));
        user.enter(dialog, yearField, "2004");
        // The number counts the years before the first one, so 1 gives two columns, 2004 and 2003,
        // though A has reports back to 2001.
        user.enter(dialog, showYearsField, "1");
        user.click(dialog, preferInterim);
        user.click(dialog, allowAnnual);
        user.clickButton(dialog, "OK");
    });
    ASSERT_TRUE(keys->editSettings(nullptr));
    // No interim reports: the annual one of the year stands in.
    EXPECT_THAT(titles(*keys), ElementsAre("2004 (å)"_1252, "2003 (å)"_1252));
    // The dialog's answers are stored in `lists` as well as applied to the open table.
    const std::optional<KeyListSettings> stored = readKeyListSettings(lists, currentObjectList, 2026);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->year, 2004);
    EXPECT_EQ(stored->showYears, 1);
    EXPECT_EQ(stored->reportType, 2);
    EXPECT_EQ(stored->secondaryReportTypes, 7);

    user.whenDialog([&](VDialog& dialog) { user.clickButton(dialog, "Avbryt"); });
    EXPECT_FALSE(keys->editSettings(nullptr));
}

// A year beyond 2100 is neither dropped nor taken as the digits typed before it: OK tells the range.
TEST_F(KeySettingsDialogTest, AYearOutsideItsRangeIsRefusedWithTheRange) {
    const auto keys = table("A");
    user.whenDialog([&](VDialog& dialog) {
        user.enter(dialog, yearField, "2101");
        user.clickButton(dialog, "OK");
        // A refused OK leaves the dialog open, so the same handler can go on and correct the year.
        EXPECT_TRUE(dialog.isShown());
        user.enter(dialog, yearField, "2004");
        user.clickButton(dialog, "OK");
    });
    ASSERT_TRUE(keys->editSettings(nullptr));
    // Exactly one message is expected: 2101 lies just above the range, and the second OK with 2004
    // adds none.
    EXPECT_THAT(app.world.takeMessages(), ElementsAre("Ange ett tal från 1900 till 2100."_1252));
    EXPECT_EQ(readKeyListSettings(lists, currentObjectList, 2026)->year, 2004);
}

}  // namespace
}  // namespace morvalen
