/*
 * Builds key figure tables over three made-up instruments and compares their year and equity cells
 * row by row. The fixture holds the settings, the list and a recording frame; table() makes a new
 * table, and build() then fills it from a list or from a saved block. A second fixture scripts the
 * settings dialog and a chosen row, to recompute rows of a table that is already built.
 */
#include "app/matrices/keyfigures/ObjectKeyTable.h"

#include <gmock/gmock.h>

#include "FakeReports.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/dialog/VDialog.h"
#include "support/app/RecordingFrame.h"
#include "support/app/TestApp.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

/// Annual reports of A for 2005, 2004 and 2002, and of C for 2005; B has none.
class ObjectKeyTableTest : public testing::Test {
protected:
    ObjectKeyTableTest() {
        createDefaultKeyLists(lists);
        lists.setInt("YEAR", 2005);
        lists.setInt("SHOWYEARS", 2);
        lists.setInt("SEARCHYEARS", 0);
        reports.instruments["A"] = {1,
                                    22,
                                    {{2005, -1, {{11, 150}, {41, 1000}}},
                                     {2004, -1, {{11, 100}, {41, 900}}},
                                     {2002, -1, {{11, 50}, {41, 800}}}}};
        reports.instruments["C"] = {1, 22, {{2005, -21, {{41, 10}}}}};
    }

    std::unique_ptr<FKeyListMTM> table() {
        // The table gets its own copy of the reports, so a change to the fixture's reports after
        // this call doesn't reach it.
        auto source = std::make_unique<FakeReports>(reports);
        return std::make_unique<FKeyListMTM>(nullptr, 0, std::move(source), 22, &frame, 2026);
    }

    static std::vector<std::string> column(const FKeyListMTM& table, int position) {
        std::vector<std::string> texts;
        for (int row = 0; row < table.matrix()->rowCount(); ++row)
            texts.push_back(std::string(table.matrix()->getRowCode(row)) + " " +
                            table.getCellText(row, position));
        return texts;
    }

    ParameterBlock lists;
    FakeReports reports;
    test::RecordingFrame frame;
    Portfolio objects{};
};

constexpr int equityColumn = 4;
constexpr int yearColumn = 6;

TEST_F(ObjectKeyTableTest, EarlierYearsFollowTheirInstrumentUntilAYearIsMissing) {
    const auto keys = table();
    objects.setItems({"A", "B", "C"});
    ASSERT_TRUE(keys->build(lists, 0, &objects, nullptr));
    // SHOWYEARS allows A two earlier years: 2004 is there, 2003 isn't, and the walk ends before
    // 2002. B has no report but keeps a row.
    EXPECT_THAT(column(*keys, yearColumn), ElementsAre("A 2005", "A 2004", "B ", "C 2005 (k)"));
    EXPECT_THAT(column(*keys, equityColumn), ElementsAre("A 1000", "A 900", "B ", "C 10"));
    EXPECT_FALSE(keys->wasInterrupted());
}

TEST_F(ObjectKeyTableTest, TheProgressRunsUnderAnEmptyMessageAndEndsCleared) {
    const auto keys = table();
    std::vector<std::string> codes;
    for (int number = 0; number < 75; ++number)
        codes.push_back(number % 3 == 0 ? "A" : "B");
    objects.setItems(codes);
    ASSERT_TRUE(keys->build(lists, 0, &objects, nullptr));
    // Progress moves once in 30 objects and counts objects, not rows: the 25 A's have two rows
    // apiece, 100 rows in all, yet the divisor stays 75. The closing 0 clears it.
    EXPECT_THAT(frame.progress, ElementsAre(30.0F / 75, 60.0F / 75, 0));
    EXPECT_THAT(frame.statusTexts, ElementsAre(""));
}

TEST_F(ObjectKeyTableTest, ABreakMarksTheTitle) {
    const auto keys = table();
    keys->setWindowTitle("Storleksmått");
    objects.setItems({"A", "B", "C"});
    frame.breakPressed = true;
    ASSERT_TRUE(keys->build(lists, 0, &objects, nullptr));
    EXPECT_TRUE(keys->wasInterrupted());
    EXPECT_EQ(keys->windowTitle(), "Storleksmått [-]");
    // The break is already pressed when the build starts, yet A's rows of 2005 and 2004 are
    // finished before it takes effect. B and C are left out, and build() still succeeds.
    EXPECT_EQ(keys->matrix()->rowCount(), 2);
}

TEST_F(ObjectKeyTableTest, ARestoredTableComputesEachRowWithItsOwnReport) {
    const auto keys = table();
    objects.setItems({"A", "B", "C"});
    ASSERT_TRUE(keys->build(lists, 0, &objects, nullptr));
    ParameterBlock saved;
    keys->saveSettings(saved);
    EXPECT_EQ(saved.intOr("ROWCOUNT"), 4);
    // Saved keys end in the row number, counted from 0, so YEAR1 is A's second row and TYPE3
    // belongs to C.
    EXPECT_EQ(saved.intOr("YEAR1"), 2004);
    EXPECT_EQ(saved.intOr("TYPE3"), 2);

    saved.setInt("YEAR0", 2002);  // as a row recomputed on its own
    const auto restored = table();
    ASSERT_TRUE(restored->build(lists, 0, nullptr, &saved));
    // Rows come back as saved, without new earlier years: 2002 is simply followed by the saved
    // 2004.
    EXPECT_THAT(column(*restored, yearColumn), ElementsAre("A 2002", "A 2004", "B ", "C 2005 (k)"));
    EXPECT_EQ(restored->showYears(), 2);

    // A count edited far beyond the rows brings back the rows there are, in their order.
    saved.setInt("ROWCOUNT", 2'000'000'000);
    // Row 1 loses its code and drops out, while the highest index below the count, 1999999999, is
    // still found and comes last.
    saved.remove("CODE1");
    saved.setText("CODE1999999999", "B");
    const auto edited = table();
    ASSERT_TRUE(edited->build(lists, 0, nullptr, &saved));
    EXPECT_THAT(column(*edited, yearColumn), ElementsAre("A 2002", "B ", "C 2005 (k)", "B "));

    saved.remove("ROWCOUNT");
    EXPECT_FALSE(table()->build(lists, 0, nullptr, &saved));
    EXPECT_FALSE(table()->build(lists, 12, &objects, nullptr));
}

// The table keeps the pointer given to setSelection(), so a test moves the choice by writing
// current after that call.
struct Chosen : TableSelection {
    std::vector<bool> marks;
    int current = noRow;
    [[nodiscard]] const std::vector<bool>& markedRows() const override { return marks; }
    [[nodiscard]] int currentRow() const override { return current; }
};

class RowSettingsTest : public ObjectKeyTableTest {
protected:
    // Must be called before the dialog opens. expectedYear is what the dialog proposes at first:
    // the row's own year for one row, the table's year for all of them.
    void answer(const char* year, const char* showYears, const char* expectedYear) {
        user.whenDialog([=, this](VDialog& dialog) {
            EXPECT_EQ(user.textOf(dialog, 101), expectedYear);
            user.enter(dialog, 101, year);
            user.enter(dialog, 103, showYears);
            user.clickButton(dialog, "OK");
        });
    }

    test::App app;
    test::User user;
    Chosen chosen;
};

TEST_F(RowSettingsTest, OneRowTakesItsOwnReportAndTheWholeTableTakesTheSettings) {
    const auto keys = table();
    objects.setItems({"A", "B", "C"});
    ASSERT_TRUE(keys->build(lists, 0, &objects, nullptr));
    keys->setSelection(&chosen);

    chosen.current = 1;  // A's row of 2004, as a double click on it
    answer("2002", "0", "2004");
    ASSERT_TRUE(keys->editRowSettings(nullptr, true));
    EXPECT_THAT(column(*keys, yearColumn), ElementsAre("A 2005", "A 2002", "B ", "C 2005 (k)"));
    EXPECT_EQ(keys->year(), 2005);
    EXPECT_EQ(keys->showYears(), 2);

    // Every row, and the table keeps what was chosen. Each row gets its earlier year below it, and
    // rows of an earlier computation stay.
    chosen.current = noRow;
    answer("2005", "1", "2005");
    ASSERT_TRUE(keys->editRowSettings(nullptr, false));
    // Both A rows, 2005 and 2002, become 2005 and get 2004 below, so the pair comes twice. C has
    // no 2004 and stays one row.
    EXPECT_THAT(column(*keys, yearColumn),
                ElementsAre("A 2005", "A 2004", "A 2005", "A 2004", "B ", "C 2005 (k)"));
    EXPECT_EQ(keys->showYears(), 1);
}

}  // namespace
}  // namespace morvalen
