/*
 * Runs the shell with a feed and drives four kinds of table window: intraday, price history,
 * latest update and options. The tests open a table through a command or a menu, change it as a
 * user would, and read the result from its model, its title or the state of the menu. Most then
 * call reopenWorkspace, which saves, closes and reloads the windows, and look the table up again
 * by kind with tablesOf. Table and model pointers taken before such a reload belong to closed
 * windows, so what is compared afterwards is copied beforehand or fetched anew.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "app/dialogs/XGetValueDialog.h"
#include "app/host/Instruments.h"
#include "app/matrices/dialogs/XOptionChooseDialog.h"
#include "app/matrices/lists/PriceListMTM.h"
#include "app/matrices/lists/StockListMTM.h"
#include "app/matrices/options/OptionMTM.h"
#include "app/matrices/quotes/RealTimeMTM.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/shell/documents/QuoteTables.h"
#include "app/shell/menus/MainMenu.h"
#include "app/workspace/PresBag.h"
#include "foundation/ui/desktop/Clipboard.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "support/shell/RunningShell.h"

namespace morvalen {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class QuoteTables : public testing::Test, protected test::Shell {
protected:
    // The feed is on for both fixtures; the sample market is left out unless a derived fixture
    // asks for it, as OptionsOfTheSample does.
    explicit QuoteTables(bool sampleMarket = false)
        : test::Shell({.sampleMarket = sampleMarket, .feed = true}) {}

    /// With the list of ALFA, BETA and GAMMA as the current one.
    void startWithList() {
        start();
        frame().openObjectList(listPath());
    }

    /// The open tables of a kind, in the order of their creation.
    std::vector<MatrixMdiView*> tablesOf(int kind) {
        std::vector<MatrixMdiView*> found;
        // Documents that are no tables give null in the cast and are passed over. The list is
        // built at each call, so after a window closes or the workspace is reloaded a new call
        // gives the windows that are there now.
        for (DocumentWindow* window : frame().documents())
            if (auto* table = dynamic_cast<MatrixMdiView*>(window); table && table->kind() == kind)
                found.push_back(table);
        return found;
    }

    /// The frame as the user sees it, for a person to look at, when MORVALEN_PICTURES names a folder.
    void picture(const char* name, VView& table) {
        // Maximising and settling happen whether or not a picture is wanted, so the rest of a test
        // sees the same window state with and without MORVALEN_PICTURES.
        table.maximize();
        user.settle();
        if (const char* folder = std::getenv("MORVALEN_PICTURES"))
            user.savePicture(frame(), std::string(folder) + "/" + name);
    }

    /// Saves the workspace, closes everything and opens it again.
    void reopenWorkspace() {
        const std::string file = frame().context().folders().workspace + "Kurser.qxw";
        // A failed ASSERT leaves this helper but not the test that called it, which is why callers
        // count the tables again before they take the first one.
        ASSERT_TRUE(frame().windowBag().saveWorkspace(file));
        // Everything is closed before the load, so a table found afterwards can only have come
        // from the file.
        frame().closeAllWindows(false);
        user.settle();
        ASSERT_TRUE(frame().windowBag().loadWorkspace(file));
        user.settle();
    }
};

/// The sample market, whose TROLL has options.
class OptionsOfTheSample : public QuoteTables {
protected:
    OptionsOfTheSample() : QuoteTables(true) {}
};

TEST_F(QuoteTables, TheIntradayTableFollowsTheFeedAndComesBackSorted) {
    startWithList();
    ASSERT_TRUE(frame().commands().isEnabled(CommandId::IntradayTable));
    frame().commands().run(CommandId::IntradayTable);
    ASSERT_EQ(tablesOf(RealTimeTable).size(), 1U);
    MatrixMdiView* table = tablesOf(RealTimeTable).front();
    EXPECT_THAT(table->getTitle(), StartsWith("Intradaytabell Objektlista: TRE.qxs"));
    auto& model = dynamic_cast<RealTimeMTM&>(*table->model());
    ASSERT_EQ(model.rowCount(), 3);

    // The ticks lie on two consecutive days, so the earlier one serves as the previous close: Diff
    // is 105 - 100 = 5. The row touched last is expected to be the highlighted one.
    test::addTick("BETA", {Time::dateTime(2024, 6, 13, 17, 0), 100});
    test::addTick("BETA", {Time::dateTime(2024, 6, 14, 11, 0), 105});
    // The ticks are looked for in the cells only after the notifier has been kicked and the shell
    // has settled; both steps must come before the model is read.
    frame().context().feed().kickNotifier();
    user.settle();
    const int beta = model.matrix()->findRowByCode("BETA");
    EXPECT_EQ(model.getCellText(beta, RealTimeMTM::Diff), "5");
    EXPECT_EQ(model.highlightedRow(), beta);

    picture("intraday.png", *table);
    // BETA is second in the list but the one item given ticks here, so finding it in row 0 after
    // the reload shows that the rows were sorted again, not merely that the column number was
    // remembered.
    model.sortByColumn(RealTimeMTM::Last, true);
    reopenWorkspace();
    ASSERT_EQ(tablesOf(RealTimeTable).size(), 1U);
    const MatrixTableModel& again = *tablesOf(RealTimeTable).front()->model();
    EXPECT_EQ(again.sortColumn(), RealTimeMTM::Last);
    EXPECT_EQ(again.getRowCode(0), "BETA");
}

TEST_F(QuoteTables, ClosingTheLastWindowAnIntradayTableForgetsTheWorkspace) {
    startWithList();
    // The list's window goes first, which leaves the two intraday tables below as the open
    // documents. Unlike the latest update's command, this one opens another table each time it is
    // run.
    frame().closeAllWindows(false);
    frame().commands().run(CommandId::IntradayTable);
    frame().commands().run(CommandId::IntradayTable);
    ASSERT_TRUE(frame().windowBag().saveWorkspace(frame().context().folders().workspace + "Kurser.qxw"));
    ASSERT_EQ(frame().windowBag().getName(), "Kurser.qxw");
    // With two tables open, closing the first must leave the workspace name alone; closing the
    // second, now at the front of a new lookup, must clear it.
    VView::closeView(tablesOf(RealTimeTable).front());
    user.settle();
    EXPECT_NE(frame().windowBag().getName(), "");  // one is left
    VView::closeView(tablesOf(RealTimeTable).front());
    user.settle();
    EXPECT_EQ(frame().windowBag().getName(), "");
}

TEST_F(QuoteTables, TheStockListIsAPriceHistoryThatStepsAndIsKept) {
    startWithList();
    frame().commands().run(CommandId::StockListTable);
    ASSERT_EQ(tablesOf(PriceHistoryTable).size(), 1U);
    MatrixMdiView* table = tablesOf(PriceHistoryTable).front();
    EXPECT_THAT(table->getTitle(), StartsWith("Börslista Objektlista: TRE.qxs  "_1252));
    auto& model = dynamic_cast<PriceListMTM&>(*table->model());
    // Both sides of the comparison are cut to the date, so a time of day in the reference date
    // cannot disturb it.
    const Time last = model.referenceDate().dateOnly();
    // The key goes to the active window, so the table is activated before the step.
    table->activate();
    user.press(Key::PadMinus);
    // One press steps the reference date back by one day: from the 14th, say, to the 13th. The
    // title and the first row's date cell must follow the model, which the next two checks cover.
    EXPECT_EQ(model.referenceDate().dateOnly(), last.subtract(TimeUnit::Days, 1));
    EXPECT_THAT(table->getTitle(), HasSubstr(model.title()));
    EXPECT_THAT(model.getCellText(0, PriceListMTM::Date),
                StartsWith(last.subtract(TimeUnit::Days, 1).formatDate()));
    picture("stocklist.png", *table);
    model.sortByColumn(PriceListMTM::Last, false);

    reopenWorkspace();
    ASSERT_EQ(tablesOf(PriceHistoryTable).size(), 1U);
    // The earlier table and model references died with the closed window, so the restored window
    // is taken from a new lookup.
    MatrixMdiView* restored = tablesOf(PriceHistoryTable).front();
    EXPECT_THAT(restored->getTitle(), StartsWith("Börslista Objektlista: TRE.qxs  "_1252));
    EXPECT_EQ(restored->model()->sortColumn(), PriceListMTM::Last);
    EXPECT_EQ(restored->model()->rowCount(), 3);
}

TEST_F(QuoteTables, TheLatestUpdateNeedsItsFileComesBackWithTheLayoutAndHidesAgain) {
    // No list is opened here: this table takes its content from data.txt and not from the current
    // list.
    start();
    frame().commands().run(CommandId::LastUpdateTable);
    // Without the file the command must give exactly one message and leave no window behind.
    // Taking the messages also empties the store for what follows.
    EXPECT_THAT(world.takeMessages(), testing::ElementsAre(StartsWith("Kunde inte öppna DATA.TXT"_1252)));
    EXPECT_TRUE(tablesOf(TextListTable).empty());

    // Two dated sections are written, and the title must show the later one: #240614 becomes
    // 24-06-14. The BETA line has one value where the ALFA lines have four, so a short line has to
    // be accepted as well.
    ASSERT_TRUE(files::save(frame().context().folders().bin + "data.txt",
                            "#240613\r\nALFA,10,9,9.5,100\r\n#240614\r\nALFA,11,10,10.5,200\r\nBETA,5\r\n"));
    frame().commands().run(CommandId::LastUpdateTable);
    ASSERT_EQ(tablesOf(TextListTable).size(), 1U);
    EXPECT_TRUE(frame().commands().isChecked(CommandId::LastUpdateTable));
    EXPECT_EQ(tablesOf(TextListTable).front()->getTitle(), "Senaste uppdatering 24-06-14");
    picture("latest.png", *tablesOf(TextListTable).front());
    tablesOf(TextListTable).front()->model()->sortByColumn(0, true);

    reopenWorkspace();
    ASSERT_EQ(tablesOf(TextListTable).size(), 1U);
    EXPECT_EQ(tablesOf(TextListTable).front()->model()->sortColumn(), 0);

    // The entry shows and hides the table.
    frame().commands().run(CommandId::LastUpdateTable);
    EXPECT_TRUE(tablesOf(TextListTable).empty());
    EXPECT_FALSE(frame().commands().isChecked(CommandId::LastUpdateTable));
}

TEST_F(QuoteTables, TheDefaultOptionTableOpensFromItsMenu) {
    startWithList();
    // This is a reference to the shell's own block, so the lookup below sees the entry that
    // filling the menu adds.
    ParameterBlock& tables = frame().context().tablesBlock();
    VPopupMenu menu;
    frame().mainMenu().optionTables().fill(menu);
    // The default table's block is there once the menu has been filled, so the order of fill and
    // lookup matters.
    ASSERT_NE(tables.block("Optionstabell"), nullptr);
    frame().mainMenu().optionTables().openTable(*tables.block("Optionstabell"));
    ASSERT_EQ(tablesOf(OptionTable).size(), 1U);
    MatrixMdiView* table = tablesOf(OptionTable).front();
    EXPECT_EQ(table->model()->rowCount(), 3) << "the current list";
    EXPECT_THAT(table->getTitle(), StartsWith("Optionstabell"));
    picture("options.png", *table);

    reopenWorkspace();
    EXPECT_EQ(tablesOf(OptionTable).size(), 1U);
}

TEST_F(QuoteTables, OnlyAnOptionTableTakesPastedText) {
    startWithList();
    VPopupMenu menu;
    frame().mainMenu().optionTables().fill(menu);  // which adds the default table
    const ParameterBlock* options = frame().context().tablesBlock().block("Optionstabell");
    ASSERT_NE(options, nullptr);
    frame().mainMenu().optionTables().openTable(*options);
    frame().commands().run(CommandId::StockListTable);
    ASSERT_EQ(tablesOf(OptionTable).size(), 1U);
    ASSERT_EQ(tablesOf(PriceHistoryTable).size(), 1U);
    // Reads the menu anew at each call, since the entry's state depends on the active table and
    // the clipboard at that moment. A menu without the entry counts as not offered.
    const auto pasteIsOffered = [&] {
        for (const test::MenuLine& line : user.readMenu("Redigera"))
            if (line.label == "Klistra in")
                return line.enabled;
        return false;
    };
    // The first two cases differ in the clipboard alone and the first and third in the table
    // alone, so a failure tells which of the two conditions broke.
    const struct {
        int kind;
        const char* clipboard;
        bool offered;
    } cases[] = {
        {OptionTable, "BETA\r\n", true},
        {OptionTable, "", false},
        {PriceHistoryTable, "BETA\r\n", false},
    };
    for (const auto& paste : cases) {
        // The table has to be active and the clipboard filled before the menu is read.
        tablesOf(paste.kind).front()->activate();
        clipboard::setText(paste.clipboard);
        EXPECT_EQ(pasteIsOffered(), paste.offered) << paste.kind << " " << paste.clipboard;
    }
}

TEST_F(OptionsOfTheSample, OptionsChosenForATableAreSavedWithItAndComeBackInOrder) {
    // A list with the share as its single item gives the option table one row, from which the
    // counts below start.
    start();
    frame().openObjectList(
        writeList(frame().context().folders().sets + "TROLL.qxs", {test::sample::shareCode}));
    VPopupMenu menu;
    frame().mainMenu().optionTables().fill(menu);
    frame().mainMenu().optionTables().openTable(*frame().context().tablesBlock().block("Optionstabell"));
    ASSERT_EQ(tablesOf(OptionTable).size(), 1U);
    MatrixMdiView* table = tablesOf(OptionTable).front();
    auto& model = dynamic_cast<OptionMTM&>(*table->model());
    ASSERT_EQ(model.rowCodes(), std::vector<std::string>{test::sample::shareCode});

    // The underlying is the current row's; the user marks its first three options.
    const std::vector<std::string> options = optionChoices(test::sample::shareCode, model.rowCodes());
    ASSERT_GE(options.size(), 3U);
    // The handlers are set up before the right click that needs them. The menu entry leads to two
    // dialogs, answered in the order of registration: the first is accepted as it stands, the
    // second takes the choices.
    user.whenContextMenu([&] { user.chooseMenu("Lägg till objekt"_1252); });
    user.whenDialog([&](VDialog& dialog) { user.click(dialog, okId); });
    user.whenDialog([&](VDialog& dialog) {
        // Ctrl adds each name to the marked ones, so all three are marked when OK is clicked.
        for (int i = 0; i < 3; ++i)
            user.choose(dialog, XGetValueDialog::valueId, getObjectNameOrCode(options[i]), Key::Ctrl);
        user.click(dialog, okId);
    });
    user.click(*table->view()->cellPane(), {5, 5}, test::Button::Right);
    user.settle();
    // One share and three options make four rows. The options are expected in rows 0 to 2, which
    // puts them before the share's row.
    ASSERT_EQ(model.rowCount(), 4);
    const std::vector<std::string> rows = model.rowCodes();
    EXPECT_EQ(std::vector(rows.begin(), rows.begin() + 3), std::vector(options.begin(), options.begin() + 3))
        << "at the current row, in the order of the list";
    model.sortByColumn(nameColumn, true);
    // A copy, because the table it comes from is closed by reopenWorkspace. The restored rows are
    // compared with this sorted order and not with the order of insertion.
    const std::vector<std::string> sorted = model.rowCodes();
    picture("troll.png", *table);

    // Saved under a label, without the current list, the table keeps its own rows.
    user.whenContextMenu([&] { user.chooseMenu("Spara"); });
    user.whenDialog([&](VDialog& dialog) {
        user.enter(dialog, 101, "Trolls optioner");
        user.click(dialog, 103);
        user.click(dialog, okId);
    });
    user.click(*tablesOf(OptionTable).front()->view()->cellPane(), {5, 5}, test::Button::Right);
    user.settle();
    reopenWorkspace();
    ASSERT_EQ(tablesOf(OptionTable).size(), 1U);
    const auto& again = dynamic_cast<OptionMTM&>(*tablesOf(OptionTable).front()->model());
    EXPECT_EQ(again.rowCodes(), sorted);
    EXPECT_EQ(again.sortColumn(), nameColumn);
    EXPECT_THAT(tablesOf(OptionTable).front()->getTitle(), StartsWith("Trolls optioner"));
}

}  // namespace
}  // namespace morvalen
