/*
 * Checks the price list table from its computed cells up to its window: reference and start dates,
 * changes by period, titles and the context menu. The tests share a fixture that stores rising
 * closes for ALFA and none for B, so expected cells can be worked out from the date alone. The
 * last test also opens a text list table and sends both kinds the frame's change notices, to see
 * which titles follow the current list.
 */
#include "app/matrices/lists/PriceListMTM.h"

#include <gmock/gmock.h>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/matrices/lists/ListTables.h"
#include "app/matrices/lists/StockListMTM.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/menu/VMenu.h"
#include "platform/CodePage.h"
#include "support/app/TestApp.h"

namespace morvalen {
namespace {

/// ALFA closes at 100 to 119 on the weekdays up to Friday 2024-06-14; B has no prices.
class PriceList : public testing::Test {
protected:
    // Twenty closes on weekdays fill four whole weeks: 100 falls on Monday 2024-05-20, 114 on
    // Friday 2024-06-07, 115 on Monday 2024-06-10 and 119 on the last Friday. The expected values
    // in the tests rest on these pairs.
    PriceList() {
        std::vector<float> closes;
        for (int i = 0; i < 20; ++i)
            closes.push_back(100.0F + static_cast<float>(i));
        app.addCloses("ALFA", closes, Time::date(2024, 6, 14));
        list.setItems({"ALFA", "B"});
    }

    // Declared before the list, so the application is built first and destroyed last.
    test::App app;
    Portfolio list;
};

TEST_F(PriceList, StartsAtTheLastRecordAndStepsByThePeriod) {
    PriceListMTM table(list, nullptr, "Börslista");
    EXPECT_EQ(table.referenceDate().dateOnly(), Time::date(2024, 6, 14));
    EXPECT_EQ(table.getCellText(0, PriceListMTM::Last), "119");
    EXPECT_EQ(table.getCellText(0, PriceListMTM::Diff), "1");
    EXPECT_EQ(table.getCellText(1, PriceListMTM::Last), "");

    // Setting the period recomputes the change at the same date: 119 less the 114 of a week
    // earlier gives 5.
    table.setPeriod(PriceListMTM::Week);
    EXPECT_EQ(table.getCellText(0, PriceListMTM::Diff), "5") << "a week";
    table.computeAt(Time::date(2024, 6, 7));
    // The period still sets the length of the step, from 2024-06-07 to 2024-06-14, but the change
    // is then taken from the day before: 119 - 118 = 1.
    ASSERT_TRUE(table.step(Key::PadPlus));
    EXPECT_EQ(table.referenceDate().dateOnly(), Time::date(2024, 6, 14));
    EXPECT_EQ(table.getCellText(0, PriceListMTM::Diff), "1") << "a stepped date compares with one day before";
    EXPECT_FALSE(table.step(Key::Enter));
}

TEST_F(PriceList, BeforeTheStartDateOrWithoutADayBeforeCellsAreEmpty) {
    PriceListMTM table(list, nullptr, "Börslista");
    table.setStartDate(Time::date(2024, 6, 10));
    // The close on the start date is 115, so the rise to 119 is 4 / 115, or 3.48 percent.
    EXPECT_EQ(table.getCellText(0, PriceListMTM::SinceStart), "3.48");
    // The start date is also written to the settings, not just kept in this table.
    EXPECT_EQ(app.context.ini().getString("ObjInfo", "StartDate"), "2024-06-10");
    table.computeAt(Time::date(2024, 6, 7));
    // The reference date now lies before the start date, so there is no span to measure.
    EXPECT_EQ(table.getCellText(0, PriceListMTM::SinceStart), "");

    // The first record has none before it: no change, not the one of the date shown before.
    table.computeAt(Time::date(2024, 5, 20));
    EXPECT_EQ(table.getCellText(0, PriceListMTM::Last), "100");
    EXPECT_EQ(table.getCellText(0, PriceListMTM::Diff), "");
    EXPECT_EQ(table.getCellText(0, PriceListMTM::DiffPercent), "");
}

TEST_F(PriceList, APriceOfZeroOnEitherDayLeavesTheChangeInPercentEmpty) {
    app.addCloses("RISE", {0, 5}, Time::date(2024, 6, 14));
    app.addCloses("FALL", {5, 0}, Time::date(2024, 6, 14));
    app.addCloses("SAME", {0, 0}, Time::date(2024, 6, 14));
    Portfolio zeros;
    zeros.setItems({"RISE", "FALL", "SAME"});
    PriceListMTM table(zeros, nullptr, "Börslista");
    // The percentage is left empty when one of the two closes is zero, even for 5 to 0 where the
    // division itself would work. Two equal zeros count as no change and show 0.
    const std::pair<const char*, const char*> expected[] = {{"5", ""}, {"-5", ""}, {"0", "0"}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(table.getCellText(row, PriceListMTM::Diff), expected[row].first) << row;
        EXPECT_EQ(table.getCellText(row, PriceListMTM::DiffPercent), expected[row].second) << row;
    }
}

TEST_F(PriceList, ARestoredTitleLosesItsOldDate) {
    ParameterBlock saved;
    saved.setText("title", "Kurser  2024-06-01");
    saved.setText("StartDate", "2020-01-02");
    PriceListMTM table(list, &saved, "");
    EXPECT_EQ(table.title().substr(0, 8), "Kurser  ");
    // Comparing lengths shows that one date follows the name; had the saved date been kept as
    // well, the title would be longer.
    EXPECT_EQ(table.title().size(), std::string("Kurser  2024-06-14").size());
    EXPECT_EQ(table.startDate(), Time::date(2020, 1, 2));
}

TEST_F(PriceList, TheDatesStandSecondAndThirdInTheMenu) {
    registerListTableKinds();
    DocumentFrame frame;
    const WindowPointer<MatrixMdiView> window(openPriceHistory(list, nullptr, "Börslista"));
    ASSERT_TRUE(window);
    VPopupMenu menu;
    window->view()->buildContextMenu(menu);
    // Stops the test before the entries at index 2 and 3 are read from a menu that is too short.
    ASSERT_GT(menu.count(), 3);
    EXPECT_EQ(menu.entries()[2]->getText(), "Datum");
    EXPECT_EQ(menu.entries()[3]->getText(), "Från datum..."_1252);
    const auto* dates = dynamic_cast<const VPopupMenu*>(menu.entries()[2].get());
    ASSERT_NE(dates, nullptr);
    ASSERT_EQ(dates->count(), 9);
    EXPECT_EQ(dates->entries()[0]->getText(), "Välj..."_1252);
    EXPECT_EQ(dates->entries()[6]->getText(), "Dag");
    VView::closeView(window.get());
}

TEST_F(PriceList, ListTablesFollowTheCurrentListOnlyWhenTheirBlockUnlocksThem) {
    registerListTableKinds();
    DocumentFrame frame;
    list.load(app.addList("Mina.qxs", {"ALFA", "B"}));
    // Opens either kind from the same block. The price history takes the block as it opens, while
    // the text list window is built around its model first and loads the block afterwards.
    const auto open = [&](int kind, const ParameterBlock& block) -> MatrixMdiView* {
        if (kind == PriceHistoryTable)
            return openPriceHistory(list, &block, "Börslista"_1252);
        auto* window =
            new MatrixMdiView(frame, TextListTable,
                              std::make_shared<StockListMTM>(parseLatestUpdate("#240131\nALFA,1,2,3,4\n")),
                              "Senaste uppdatering ");
        window->load(block);
        return window;
    };
    // Every change but a compiled function reaches the tables that are not locked.
    for (const int kind : {PriceHistoryTable, TextListTable})
        for (const int locked : {0, 1})
            for (const ChangeKind change :
                 {ChangeKind::CurrentItem, ChangeKind::Rebuild, ChangeKind::Function}) {
                ParameterBlock block;
                block.setText("LABEL", "Bevakade");
                block.setInt("fLocked", locked);
                const WindowPointer<MatrixMdiView> window(open(kind, block));
                ASSERT_TRUE(window);
                const std::string before = window->getTitle();
                // The current list is replaced after the window has opened on its own rows, and
                // the notice to the documents comes after that, so a table that follows finds
                // Banker.qxs.
                app.frame.objectList().load(app.addList("Banker.qxs", {"B"}));
                frame.tellDocuments(change);
                const std::string shown = window->model()->title();
                const bool follows = !locked && change != ChangeKind::Function;
                // A following title is the label, a colon, the name of the current list and the
                // model's own title. A locked table, or one told of a compiled function, keeps the
                // title it had.
                EXPECT_EQ(window->getTitle(), follows ? "Bevakade: Banker.qxs" + shown : before)
                    << kind << " " << static_cast<int>(change);
                // The rows and the list that the table saves are its own.
                EXPECT_EQ(window->model()->getRowCode(0), "ALFA") << kind;
                // Even an unlocked table whose title names Banker.qxs must save Mina.qxs, or it
                // would come back with other rows.
                if (kind == PriceHistoryTable) {
                    ParameterBlock saved;
                    window->save(saved);
                    EXPECT_EQ(saved.textOr("PORTFOLIO"), "Mina.qxs") << locked;
                }
                // Empties the current list so that the next combination does not open its window
                // with Banker.qxs already in place.
                app.frame.objectList() = Portfolio();
                VView::closeView(window.get());
            }
}

}  // namespace
}  // namespace morvalen
