// The alarm table: its rows, their colours and filter, its commands and its place in a workspace.
#include <gmock/gmock.h>

#include "app/charts/alarms/GuardMTM.h"
#include "app/charts/alarms/GuardWindow.h"
#include "foundation/ui/dialog/VDialog.h"
#include "foundation/ui/menu/VMenu.h"
#include "support/chartwindows/ChartDesk.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

// Drives the alarm table as a user would and checks what comes out in the model's cells, the level
// store, the charts and the drawn pixels. Levels go in through guard() and come back as rows of
// model(), which exists only while the table is open, so openTable must come before it. Prices
// from addHigh take effect at the next recheckLevels. A selection is lent to the model by pointer,
// and the tests that lend one take it back before it goes out of scope.
constexpr int lastPrice = 1;
constexpr int priceLimit = 2;

// Plays the view's part of telling which rows are chosen. With marks left empty the model falls
// back on the current row, and the tests use both ways.
struct Chosen : TableSelection {
    std::vector<bool> marks;
    int current = noRow;
    [[nodiscard]] const std::vector<bool>& markedRows() const override { return marks; }
    [[nodiscard]] int currentRow() const override { return current; }
};

class GuardTableTest : public testing::Test {
protected:
    // ALFA lies at 95 and BETA at 12, so a level of 100 or 20 is still waiting when it is added.
    // The empty listener matters: until one is set, an alarm does not open the table.
    GuardTableTest() {
        desk.addCloses("ALFA", std::vector<float>(40, 95), Time::date(2024, 6, 13));
        desk.addCloses("BETA", std::vector<float>(40, 12), Time::date(2024, 6, 13));
        alarms.emplace(desk.window);
        alarms->setListener([](const GuardLevel&) {});
    }

    // The result is dereferenced, so the level must be accepted. Levels are numbered from 0 in the
    // order they are added, and that number, not the row, is what guard().levelAt takes.
    int addLevel(std::string_view code, float value, std::string_view comment) {
        return *guard().addLevel(AlarmTerms{.itemCode = std::string(code),
                                            .comment = std::string(comment),
                                            .valueStart = value,
                                            .valueType = crossing::FromBelow});
    }
    void addSignal(std::string_view code) {
        guard().addLevel(SignalLevel{.itemCode = std::string(code),
                                     .comment = "Signal",
                                     .lastPrice = 12,
                                     .value = 30,
                                     .start = Time::date(2024, 6, 13),
                                     .stop = Time::date(2030, 1, 1)});
    }
    // The close stays at 95 whatever the high, so for ALFA it is the day's high alone that can
    // reach a level of 100.
    void addHigh(std::string_view code, Time date, float high) {
        const QXRec day{date, high, 94, 95, 1000, 0, 95};
        desk.addRecords(code, {&day, 1});
    }

    Guard& guard() { return alarms->guard(); }
    // Needs an open table, as table() is null otherwise. Ask again after each openTable instead of
    // keeping the reference; a model of another type would throw std::bad_cast.
    GuardMTM& model() { return dynamic_cast<GuardMTM&>(*alarms->table()->model()); }

    // Column 0 holds the comment, by which the tests tell levels apart. Special rows are counted
    // too and give an empty text.
    static std::vector<std::string> comments(const GuardMTM& table) {
        std::vector<std::string> texts;
        for (int row = 0; row < table.rowCount(); ++row)
            texts.push_back(table.getCellText(row, 0));
        return texts;
    }

    test::ChartDesk desk{{.feed = true}};
    test::User user;
    // Declared last so that it is destroyed before the desk whose window it was given. It is
    // optional so that a test can end it and start another over the same desk.
    std::optional<GuardWindow> alarms;
};

// The filter is a sum of bits: 1 for ordinary levels, 2 for signal levels. Thus 3 shows both and 0
// neither.
TEST_F(GuardTableTest, TheFilterShowsOrdinaryOrSignalLevelsOrBothOrNone) {
    addLevel("ALFA", 100, std::string(60, 'x'));
    addSignal("BETA");

    const struct {
        int filter;
        std::vector<std::string> rows;
    } cases[] = {
        {1, {std::string(39, 'x')}},  // a comment shows 39 characters
        {2, {"Signal"}},
        {0, {}},
        {3, {std::string(39, 'x'), "Signal"}},
    };
    for (const auto& [filter, rows] : cases) {
        desk.context.ini().setInt("Guardian", "Filter", filter);
        alarms->openTable();
        EXPECT_EQ(comments(model()), rows) << filter;
        alarms->closeTable();
        // The default of -1 can't be mistaken for a filter, so this also fails if the setting is
        // lost when the table closes.
        EXPECT_EQ(desk.context.ini().getInt("Guardian", "Filter", -1), filter);
    }
    // The loop's last case left the filter at 3. The first toggleUsual takes the ordinary level
    // away (3 to 2) and leaves the signal and the average row, whose comment is empty; the second
    // brings it back, giving two levels plus the average row.
    alarms->openTable();
    bool isRow = false;
    model().matrix()->addSpecial(AverageRow, isRow);
    model().toggleUsual();
    EXPECT_EQ(comments(model()), (std::vector<std::string>{"Signal", ""}));
    model().toggleUsual();
    EXPECT_EQ(model().rowCount(), 3);  // with the average row again
    EXPECT_EQ(model().matrix()->specials(), AverageRow);
}

TEST_F(GuardTableTest, RowsFollowTheirLevelsThroughASortAndAreRedOnceFired) {
    addLevel("ALFA", 100, "A");
    addLevel("BETA", 20, "B");
    alarms->openTable();
    ASSERT_EQ(model().rowCount(), 2);
    EXPECT_EQ(model().matrix()->getRowName(0), "ALFA");
    // The flag means descending: true puts the limit 100 before 20, false the other way round.
    model().sortByColumn(priceLimit, true);
    EXPECT_THAT(comments(model()), ElementsAre("A", "B"));
    model().sortByColumn(priceLimit, false);
    EXPECT_THAT(comments(model()), ElementsAre("B", "A"));

    addHigh("ALFA", Time::date(2024, 6, 14), 101);
    guard().recheckLevels();
    // Level 0 is A with the limit 100, which the ascending sort has put below B, so its row is 1
    // although its number is 0.
    const int row = model().findRowOfLevel(0);
    EXPECT_EQ(row, 1);
    // The high that fired the level is shown, not the day's close of 95.
    EXPECT_EQ(model().getCellText(row, lastPrice), "101");
    alarms->table()->rebuildView();
    MatrixTableView& view = *alarms->table()->view();
    // Four pixels into the second row, where the fired level is; the same distance into the first
    // row serves as the comparison.
    const int rowTop = view.tableModel().rowHeight(0) + 4;
    EXPECT_EQ(user.pixel(*view.cellPane(), {4, rowTop}), colours::Red);
    EXPECT_NE(user.pixel(*view.cellPane(), {4, 4}), colours::Red);

    // "Avmarkera brott" on the current row makes it wait again.
    Chosen chosen;
    chosen.current = row;
    model().setSelection(&chosen);
    EXPECT_THAT(model().rearmMarkedLevels(), ElementsAre("ALFA"));
    EXPECT_FALSE(guard().levelAt(0)->hasFired());
    // The level waits again after the first call, so there is no fired level left to rearm.
    EXPECT_THAT(model().rearmMarkedLevels(), testing::IsEmpty());
    model().setSelection(nullptr);
}

// A row is headed by the level's item code, not the instrument's name, and its code is what a list made from
// the table receives.
TEST_F(GuardTableTest, RowsAreHeadedByTheItemCode) {
    // Without a name that differs from the code, the checks below could not tell which of the two
    // the row shows.
    desk.addInstrument("ALFA", "ALFA BOLAGET");
    addLevel("ALFA", 100, "A");
    alarms->openTable();
    ASSERT_EQ(model().rowCount(), 1);
    EXPECT_EQ(model().matrix()->getRowName(0), "ALFA");
    EXPECT_EQ(model().getRowCode(0), "ALFA");
}

TEST_F(GuardTableTest, AnExpiredLevelsRowIsGreyAndAFiredOnesRedOverTheStripes) {
    addLevel("ALFA", 100, "fired");
    addLevel("ALFA", 200, "waiting");
    guard().addLevel(SignalLevel{.itemCode = "BETA",
                                 .comment = "expired",
                                 .lastPrice = 12,
                                 .value = 30,
                                 .start = Time::date(2024, 1, 2),
                                 .stop = Time::date(2024, 3, 1)});
    // 101 passes the limit of 100 but not that of 200, so one ALFA level fires and the other keeps
    // waiting.
    addHigh("ALFA", Time::date(2024, 6, 14), 101);
    guard().recheckLevels();
    ASSERT_TRUE(guard().levelAt(2)->isExpired());

    const struct {
        bool descending;
        std::vector<std::string> order;
        std::vector<Colour> colours;
    } cases[] = {
        // The stripes are white on even rows and grey on odd ones; a level's colour is laid over them.
        {false, {"expired", "fired", "waiting"}, {colours::LightGrey, colours::Red, colours::White}},
        {true, {"waiting", "fired", "expired"}, {colours::White, colours::Red, colours::LightGrey}},
    };
    // By limit the rows run 30, 100, 200 or the reverse. The expired level thus lands on row 0 or
    // 2, where the stripe is white, so its grey must be its own; the fired one stays on row 1,
    // where red has to cover a grey stripe.
    for (const auto& [descending, order, expected] : cases) {
        alarms->openTable();
        model().sortByColumn(priceLimit, descending);
        ASSERT_EQ(comments(model()), order);
        alarms->table()->rebuildView();
        MatrixTableView& view = *alarms->table()->view();
        // The left of the second column: its numbers stand to the right, and the current cell's frame
        // is in the first.
        const int x = view.tableModel().columnWidth(0) + 3;
        std::vector<Colour> shown;
        for (int row = 0; row < 3; ++row)
            shown.push_back(user.pixel(*view.cellPane(), {x, row * view.tableModel().rowHeight(0) + 4}));
        EXPECT_EQ(shown, expected);
        alarms->closeTable();
    }
}

TEST_F(GuardTableTest, NewAndRemovedLevelsComeAndGoAsRowsAndMarkedOnesAreExportedInRowOrder) {
    alarms->openTable();
    // The table is already open, so the rows must appear and disappear without it being opened
    // again.
    addLevel("ALFA", 100, "A");
    addLevel("BETA", 20, "B");
    addLevel("ALFA", 90, "C");
    EXPECT_THAT(comments(model()), ElementsAre("A", "B", "C"));
    guard().removeLevel(1);
    EXPECT_THAT(comments(model()), ElementsAre("A", "C"));
    addLevel("BETA", 30, "D");
    // Descending by name puts BETA's D first although it was added last. Row order and level order
    // now differ, which the export check below relies on.
    model().sortByColumn(nameColumn, true);

    Chosen chosen;
    chosen.marks = {true, true, true};
    model().setSelection(&chosen);
    const std::string file = desk.world.path("levels.upd");
    // The answer to the file dialog has to be ready before exportLevels asks for it.
    user.answerFile(file);
    ASSERT_TRUE(model().exportLevels(nullptr));
    ParameterBlock written;
    ASSERT_TRUE(written.readFile(file, true));
    EXPECT_EQ(written.intOr("Len"), 3);
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i)
        order.push_back(written.block("GuardLevel" + std::to_string(i))->textOr("Comment"));
    EXPECT_EQ(order, comments(model()));

    // "Exportera" is offered for a level's row only, not for the sum row.
    desk.context.ini().setInt("Guardian", "Export", 1);
    bool isRow = false;
    const int sumRow = model().matrix()->addSpecial(SumRow, isRow);
    // The menu is built anew at each call, since the entry's state depends on the row that is
    // current then. A missing entry is reported as a failure, so that it can't pass for a disabled
    // one.
    const auto exportOffered = [&] {
        VPopupMenu menu;
        model().buildContextMenu(menu);
        for (const auto& entry : menu.entries())
            if (const auto* item = dynamic_cast<const VMenuItem*>(entry.get());
                item && item->getText() == "Exportera")
                return item->isEnabled();
        ADD_FAILURE() << "no Exportera";
        return false;
    };
    // The marks must go, or the current row would not be what decides.
    chosen.marks.clear();
    chosen.current = sumRow;
    EXPECT_FALSE(exportOffered());
    chosen.current = 0;
    EXPECT_TRUE(exportOffered());
    // The sum row goes first, so that the row count after the deletion is that of the levels
    // alone: three less one.
    model().matrix()->removeSpecial(SumRow, isRow);

    // Deleting the rows deletes their levels.
    chosen.marks = {true, false, false};
    model().deleteRows({&chosen.marks, RowCriterion::Marked, 0, 0});
    EXPECT_EQ(guard().count(), 2);
    EXPECT_EQ(model().rowCount(), 2);
    model().setSelection(nullptr);
}

TEST_F(GuardTableTest, DeletingARowTakesItsLevelOutOfEveryChartOfTheItem) {
    std::vector<MultiChart*> charts;
    for (int i = 0; i < 2; ++i) {
        MultiChart& chart = desk.open(test::priceChartSpec("ALFA"));
        chart.setShowGuards(true);
        charts.push_back(&chart);
    }
    addLevel("ALFA", 100, "A");
    addLevel("BETA", 20, "B");
    // Draws the levels into the open charts. Each ALFA chart gets one drawing, as the BETA level
    // does not belong there.
    alarms->refreshCharts();
    for (const MultiChart* chart : charts)
        ASSERT_EQ(chart->firstPane()->drawings().size(), 1U);

    alarms->openTable();
    model().sortByColumn(nameColumn, false);
    Chosen chosen;
    chosen.current = 0;
    model().setSelection(&chosen);
    // No marks are handed over, so the selection's current row is the one deleted: row 0, which
    // the ascending sort by name has given to ALFA.
    model().deleteRows({nullptr, RowCriterion::Marked, 0, 0});
    model().setSelection(nullptr);
    ASSERT_EQ(guard().count(), 1);
    EXPECT_EQ(guard().levelAt(0)->terms().itemCode, "BETA");
    // refreshCharts is not called again here; the deletion itself must clear the charts.
    for (const MultiChart* chart : charts)
        EXPECT_TRUE(chart->firstPane()->drawings().empty());
}

TEST_F(GuardTableTest, AWorkspaceKeepsTheTableOpenOrClosedAndAnAlarmOpensIt) {
    addLevel("ALFA", 100, "A");
    ParameterBlock closed;
    // The table has not been opened yet, so this state says hidden. The two saved blocks are then
    // restored in turn to close and open the table.
    alarms->saveTableState(closed);
    EXPECT_EQ(closed.intOr("Hidden"), 1);

    alarms->toggleTable();
    ParameterBlock open;
    alarms->saveTableState(open);
    EXPECT_EQ(open.intOr("TYPE"), AlarmTable);
    alarms->restoreTable(closed);
    EXPECT_EQ(alarms->table(), nullptr);
    alarms->restoreTable(open);
    ASSERT_NE(alarms->table(), nullptr);
    alarms->closeTable();

    addHigh("ALFA", Time::date(2024, 6, 14), 101);
    guard().recheckLevels();
    EXPECT_NE(alarms->table(), nullptr);
}

TEST_F(GuardTableTest, AnAlarmWhileTheProgramStartsOpensTheTableOnceItHasStarted) {
    addLevel("BETA", 13, "B");
    // Ends the first window before the price arrives, so that the crossing of 13 by the high of 14
    // is first found by the next one, which gets the level back from what was saved.
    alarms.reset();
    addHigh("BETA", Time::date(2024, 6, 14), 14);
    alarms.emplace(desk.window);
    EXPECT_EQ(alarms->table(), nullptr);
    // Setting the listener marks the end of the start. The alarm found before it is held until
    // now, and only then does the table open.
    alarms->setListener([](const GuardLevel&) {});
    ASSERT_NE(alarms->table(), nullptr);
    EXPECT_EQ(model().rowCount(), 1);
}

}  // namespace
}  // namespace morvalen
