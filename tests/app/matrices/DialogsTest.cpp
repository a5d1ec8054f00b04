/*
 * These tests run the date, key value and sort dialogs as a user would and check what each one
 * returns. The actions are queued with whenDialog before the dialog is run, because the run call
 * returns only when the dialog has ended. The expectations inside a handler look at the open
 * dialog, and those after the call look at its answer.
 */
#include <gmock/gmock.h>

#include "app/matrices/dialogs/TableDialogs.h"
#include "foundation/ui/dialog/VDialog.h"
#include "platform/CodePage.h"
#include "support/app/TestApp.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

constexpr ControlId dateField = 20200;
constexpr ControlId available = 101;
constexpr ControlId chosen = 102;

class TableDialogs : public testing::Test {
protected:
    test::App app;
    test::User user;
};

TEST_F(TableDialogs, TheDateStepsADayAtATimeAndOnlyAValidDateIsAnswered) {
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(user.textOf(dialog, dateField), "2024-03-01");
        // The keys reach the date field without a click first. Down crosses into the leap day
        // 2024-02-29, Up returns to 1 March and the keypad plus goes on to 2 March.
        user.press(Key::Down);
        EXPECT_EQ(user.textOf(dialog, dateField), "2024-02-29");
        user.press(Key::Up);
        user.press(Key::PadPlus);
        EXPECT_EQ(user.textOf(dialog, dateField), "2024-03-02");
        user.clickButton(dialog, "OK");
    });
    EXPECT_EQ(runDateDialog(nullptr, Time::date(2024, 3, 1)), "2024-03-02");

    user.whenDialog([&](VDialog& dialog) {
        // 30 February is not moved to 1 March: OK on a day that does not exist gives no answer.
        user.enter(dialog, dateField, "2024-02-30");
        user.clickButton(dialog, "OK");
    });
    EXPECT_EQ(runDateDialog(nullptr, Time::date(2024, 3, 1)), std::nullopt);

    user.whenDialog([&](VDialog& dialog) {
        // A short form is accepted as a date but not rewritten to 2024-03-05, so a caller must be
        // able to read whatever form was typed.
        user.enter(dialog, dateField, "24.3.5");
        user.clickButton(dialog, "OK");
    });
    EXPECT_EQ(runDateDialog(nullptr, Time::date(2024, 3, 1)), "24.3.5");  // as typed
}

TEST_F(TableDialogs, KeyValuesMoveBetweenTheListsAndKeepTheirOrder) {
    user.whenDialog([&](VDialog& dialog) {
        // "Namn" is already chosen and is therefore not offered again.
        EXPECT_THAT(user.itemsOf(dialog, available), ElementsAre("Antal", "Sista"));
        EXPECT_FALSE(user.isShown(dialog, 108));  // no blank rows among columns
        user.choose(dialog, available, "Sista");
        user.clickButton(dialog, "Lägg till -->"_1252);
        // The added value goes last and stays selected, so this moves "Sista" above "Namn" without
        // choosing it again.
        user.clickButton(dialog, "Flytta upp");
        EXPECT_THAT(user.itemsOf(dialog, chosen), ElementsAre("Sista", "Namn"));
        user.clickButton(dialog, "OK");
    });
    const auto columns = runKeyValueDialog(nullptr, "Visa", 1019, {"Namn", "Antal", "", "Sista"}, {"Namn"},
                                           KeyListMode::Columns);
    EXPECT_EQ(columns, (std::vector<std::string>{"Sista", "Namn"}));

    user.whenDialog([&](VDialog& dialog) {
        user.clickButton(dialog, "Tom rad");
        // The list shows a readable text for a blank row, while the answer holds blankKeyRow() in
        // its place.
        EXPECT_THAT(user.itemsOf(dialog, chosen), ElementsAre("Namn", "<Tom rad>"));
        user.clickButton(dialog, "OK");
    });
    EXPECT_EQ(runKeyValueDialog(nullptr, "Nyckeltal", 0, {"Namn"}, {"Namn"}, KeyListMode::KeyList),
              (std::vector<std::string>{"Namn", blankKeyRow()}));
}

TEST_F(TableDialogs, APlainClickChoosesOneKeyValueAndCtrlAddsOne) {
    user.whenDialog([&](VDialog& dialog) {
        user.choose(dialog, available, "Antal");
        // A plain click replaces the selection, so only "Sista" is moved and "Antal" stays
        // available for the next step.
        user.choose(dialog, available, "Sista");
        user.clickButton(dialog, "Lägg till -->"_1252);
        EXPECT_THAT(user.itemsOf(dialog, chosen), ElementsAre("Namn", "Sista"));
        user.choose(dialog, available, "Antal");
        user.choose(dialog, available, "Volym", Key::Ctrl);
        user.clickButton(dialog, "Lägg till -->"_1252);
        EXPECT_THAT(user.itemsOf(dialog, chosen), ElementsAre("Namn", "Sista", "Antal", "Volym"));
        user.clickButton(dialog, "OK");
    });
    EXPECT_EQ(runKeyValueDialog(nullptr, "Visa", 1019, {"Namn", "Antal", "Sista", "Volym"}, {"Namn"},
                                KeyListMode::Columns),
              (std::vector<std::string>{"Namn", "Sista", "Antal", "Volym"}));
}

TEST_F(TableDialogs, TheSortDialogOffersTheCornerAndTheColumns) {
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(dialog.getTitle(), "Sortera kolumner");
        EXPECT_THAT(user.itemsOf(dialog, 101), ElementsAre("Objekt", "Sista", "Antal"));
        user.choose(dialog, 101, "Antal");
        user.clickButton(dialog, "Största värde först"_1252);
        user.clickButton(dialog, "OK");
    });
    // The corner title stands first in the list but is not a column. "Antal" is therefore the
    // third item and yet column 1, counted from 0 among the columns.
    const auto choice = runSortColumn(nullptr, "Sortera kolumner", "Objekt", {"Sista", "Antal"}, {});
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->column, 1);
    EXPECT_TRUE(choice->descending);
}

}  // namespace
}  // namespace morvalen
