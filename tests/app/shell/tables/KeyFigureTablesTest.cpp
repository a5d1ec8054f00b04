/*
 * Opens the key figure tables and the alarm table from the menus and checks their contents, and
 * that a saved workspace brings the key figure tables back. The constructor chooses the list and
 * the item before a test calls start(). After that the tables are found through tablesOf(), which
 * searches the frame's documents by kind.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "app/charts/alarms/GuardWindow.h"
#include "app/matrices/keyfigures/CurrentKeyTable.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/workspace/PresBag.h"
#include "foundation/ui/dialog/VDialog.h"
#include "platform/CodePage.h"
#include "support/shell/RunningShell.h"

namespace morvalen {
namespace {

using testing::Contains;
using testing::StartsWith;

class KeyFigureTables : public testing::Test, protected test::Shell {
protected:
    KeyFigureTables() {
        ini().setString("LastStatus", "CurrentSet", "TRE.qxs");
        ini().setString("LastStatus", "CurrentItem", "ALFA");
    }

    // The pointers do not own the windows and hold only while those stay open, so look the tables
    // up again after anything that may replace them.
    std::vector<MatrixMdiView*> tablesOf(int kind) {
        std::vector<MatrixMdiView*> tables;
        for (DocumentWindow* window : frame().documents())
            if (auto* table = dynamic_cast<MatrixMdiView*>(window); table && table->kind() == kind)
                tables.push_back(table);
        return tables;
    }

    // Saves a picture only when MORVALEN_PICTURES names a folder, so an ordinary run writes
    // nothing.
    void picture(VWindow& window, const char* name) {
        if (const char* folder = std::getenv("MORVALEN_PICTURES"))
            user.savePicture(window, std::string(folder) + "/" + name);
    }
};

TEST_F(KeyFigureTables, TheMenusOpenThemAndAWorkspaceKeepsThem) {
    start();
    // This table is about the whole list and has one row for each of the three items in TRE.qxs.
    user.chooseMenu("Tabell/Nyckeltalstabell/Storleksmått"_1252);
    ASSERT_EQ(tablesOf(KeyFigureListTable).size(), 1U);
    MatrixMdiView& list = *tablesOf(KeyFigureListTable).front();
    EXPECT_THAT(list.getTitle(), StartsWith("Nyckeltal [Storleksmått] Objektlista: TRE.qxs"_1252));
    EXPECT_EQ(list.model()->rowCount(), 3);
    EXPECT_TRUE(list.isLocked());

    user.chooseMenu("Visa/Nyckeltal");
    user.chooseMenu("Visa/Nyckeltal");  // brings the open one forward
    ASSERT_EQ(tablesOf(CurrentKeyFigureTable).size(), 1U);
    MatrixMdiView& item = *tablesOf(CurrentKeyFigureTable).front();
    EXPECT_THAT(item.getTitle(), StartsWith("Nyckeltal: "));
    EXPECT_EQ(item.view()->cornerTitle(), "Nyckeltal");
    // It follows the current item, and the list's table does not.
    frame().setCurrentItem("BETA");
    // The cast is to a reference, so a model of another type throws and fails the test instead of
    // passing unnoticed.
    EXPECT_EQ(dynamic_cast<FKeyListCurrentMTM&>(*item.model()).objectCode(), "BETA");
    EXPECT_EQ(list.model()->rowCount(), 3);

    std::vector<std::string> lists;
    // The callback must be in place before showContextMenu(), because it reads the menu and
    // chooses from it while the menu is up.
    user.whenContextMenu([&] {
        for (const test::MenuLine& line : user.readMenu("Nyckeltal"))
            lists.push_back(line.label);
        user.chooseMenu("Nyckeltal/Prismått"_1252);
    });
    item.view()->showContextMenu(item.view()->clientToScreen({40, 40}));
    EXPECT_THAT(lists, Contains("Ändra befintliga..."_1252));
    ASSERT_EQ(item.model()->rowCount(), 10);  // the price figures without the year
    user.whenContextMenu([&] { user.chooseMenu("Inställningar..."_1252); });
    user.whenDialog([&](VDialog& dialog) {
        picture(dialog, "key-settings.png");
        // The dialog is cancelled, so the ten rows chosen above are still what the workspace
        // saves.
        user.clickButton(dialog, "Avbryt");
    });
    item.view()->showContextMenu(item.view()->clientToScreen({40, 40}));
    picture(frame(), "key-figures.png");

    const std::string file = frame().context().folders().workspace + "Nyckeltal.qxw";
    ASSERT_TRUE(frame().windowBag().saveWorkspace(file));
    ASSERT_TRUE(frame().windowBag().loadWorkspace(file));
    // Each kind is found once and not twice, so loading puts the saved windows in place of the
    // open ones. The tables are therefore fetched afresh, without using list and item again. The
    // ten rows show that the chosen figures were saved too, not just the window.
    ASSERT_EQ(tablesOf(KeyFigureListTable).size(), 1U);
    EXPECT_EQ(tablesOf(KeyFigureListTable).front()->model()->rowCount(), 3);
    ASSERT_EQ(tablesOf(CurrentKeyFigureTable).size(), 1U);
    EXPECT_EQ(tablesOf(CurrentKeyFigureTable).front()->model()->rowCount(), 10);
}

TEST_F(KeyFigureTables, TheViewMenuShowsAndHidesTheAlarmTable) {
    start();
    user.chooseMenu("Visa/Bevakningslinjer");
    ASSERT_NE(frame().alarms().table(), nullptr);
    EXPECT_EQ(frame().alarms().table()->getTitle(), "Bevakningslinjer");
    // The same entry closes the table when it is open, whereas "Visa/Nyckeltal" merely brings its
    // table forward.
    user.chooseMenu("Visa/Bevakningslinjer");
    user.settle();
    EXPECT_EQ(frame().alarms().table(), nullptr);
}

}  // namespace
}  // namespace morvalen
