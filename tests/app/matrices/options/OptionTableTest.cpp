/*
 * Checks option tables at two levels. The first tests call computeOptionValues directly with
 * hand-made definitions and quotes; the rest open real table windows through a fixture with a
 * sample market and feed, and drive the model by its methods, the clipboard, the cell editor,
 * ticks and the menu. A window is opened through the fixture's open, which records it, so
 * windows.back() is the one behind the model just returned. Several tests save a table to a
 * ParameterBlock and open another from it to compare the two.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/matrices/dialogs/XOptionChooseDialog.h"
#include "app/matrices/options/OptionMTM.h"
#include "app/matrices/options/OptionTables.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/desktop/Clipboard.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VNotifier.h"
#include "support/app/TestApp.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(OptionValues, BreakEvenComesFromTheBuyAndTheSellPrice) {
    const struct {
        bool call;
        float fromSell, fromBuy;
    } cases[] = {{false, 95, 104}, {true, 105, 96}};
    for (const auto& [call, fromSell, fromBuy] : cases) {
        // The lowest bit of typeWord tells a call from a put, and the other type bits stand above
        // it, hence the shift by one.
        const OptionDefinition option{
            .typeWord = 8 << 1 | (call ? 1 : 0), .strike = 100, .expiry = Time::date(2024, 9, 20)};
        const OptionRawdata quote{.buy = 4, .sell = 5};
        const Optiondata values = computeOptionValues(option, quote, {}, Time::date(2024, 6, 14), 0);
        EXPECT_EQ(values.breakevenFromSell, fromSell) << call;
        EXPECT_EQ(values.breakevenFromBuy, fromBuy) << call;
        // The spread needs just the two quotes, 5 - 4 = 1, so it is defined even though the
        // underlying quote is left empty.
        EXPECT_EQ(values.spread, 1);
        EXPECT_FALSE(isDefined(values.theoretical)) << "no underlying price";
    }
}

TEST(OptionValues, AnOptionWithAnUnderlyingIsValued) {
    // The expiry lies exactly one year after the valuation date. With price and strike at 100, a
    // volatility of 0.2 and a rate of 5 percent, the Black-Scholes value of a call is about 10.45.
    const OptionDefinition option{.typeWord = 8 << 1 | 1, .strike = 100, .expiry = Time::date(2025, 6, 14)};
    OptionRawdata underlying;
    underlying.last = 100;
    underlying.historicVolatility = 0.2F;
    OptionRawdata quote;
    // The last price is set to the theoretical value, so solving for its volatility must lead back
    // to 0.2. A change of 0.449 means a previous price of 10, which makes the change 4.49 percent.
    quote.last = 10.449F;
    quote.change = 0.449F;
    const Optiondata values = computeOptionValues(option, quote, underlying, Time::date(2024, 6, 14), 5);
    EXPECT_NEAR(values.theoretical, 10.45, 0.01);
    EXPECT_NEAR(values.impliedOfLast, 0.2, 0.002);
    EXPECT_NEAR(values.changePercent, 4.49, 0.01);
    EXPECT_GT(values.delta, 0.5);
    // No buy price was given, so there is nothing to solve a volatility from.
    EXPECT_FALSE(isDefined(values.impliedOfBuy));

    // Covers the expiry day itself and a day nine days later. With no time left, the value, the
    // delta and the implied volatility are undefined rather than zero.
    for (const Time after : {Time::date(2025, 6, 14), Time::date(2025, 6, 23)}) {
        const Optiondata expired = computeOptionValues(option, quote, underlying, after, 5);
        EXPECT_FALSE(isDefined(expired.theoretical)) << after.getDay();
        EXPECT_FALSE(isDefined(expired.delta)) << after.getDay();
        EXPECT_FALSE(isDefined(expired.impliedOfLast)) << after.getDay();
    }
}

/// The sample market, whose TROLL has options, and its set of every company as the current list.
class OptionTableTest : public testing::Test {
protected:
    // The kind must be registered before a table can be opened, and the current list is loaded
    // here because a new table takes its rows from it.
    OptionTableTest() {
        registerOptionTableKind();
        app.frame.objectList().load(app.context.folders().sets + test::sample::setFile);
    }
    // The body runs before the members are destroyed, so the windows close while the frame and the
    // application still exist. The WindowPointer check passes over a window that is already gone.
    // Last, the kind is registered again with nothing but its number, replacing the full
    // registration made in the constructor.
    ~OptionTableTest() override {
        for (MatrixMdiView* window : windows)
            if (WindowPointer<MatrixMdiView> alive(window); alive)
                VView::closeView(window);
        registerTableKind({.number = OptionTable});
    }

    // Without a block the table starts from the current list; with one it is restored. The
    // returned reference belongs to the model of the window, so it must not be used after that
    // window closes. The cast throws if the window holds another type of model.
    OptionMTM& open(const ParameterBlock* saved = nullptr) {
        windows.push_back(openOptionTable(saved));
        return dynamic_cast<OptionMTM&>(*windows.back()->model());
    }

    // Declared first so that it outlives the frame, which needs a running application.
    test::App app{{.sampleMarket = true, .feed = true}};
    test::User user;
    DocumentFrame frame;
    std::vector<MatrixMdiView*> windows;
};

TEST_F(OptionTableTest, HoldsTheCurrentListAndAddsChosenCodesAtTheCurrentRowInOrder) {
    OptionMTM& table = open();
    ASSERT_GE(table.rowCount(), 5);
    EXPECT_THAT(table.rowCodes(), ElementsAreArray(app.frame.objectList().items()));
    EXPECT_EQ(table.state(), OptionMTM::State::Computed);
    ASSERT_FALSE(app.frame.statusTexts.empty());
    EXPECT_EQ(app.frame.statusTexts.back(), "Klar") << "the loading and computing are over";

    // Codes passed as the second argument are left out of the choices. The share is already a row,
    // so the first choice is one of its options.
    const std::vector<std::string> options = optionChoices(test::sample::shareCode, table.rowCodes());
    ASSERT_GE(options.size(), 3U) << "TROLL is in the table, its options are not";
    EXPECT_NE(options[0], test::sample::shareCode);
    // With row 4 current, the three codes take rows 4, 5 and 6 in the order given, and the rows
    // from 4 on move down.
    table.setCurrentCell(4, 0);
    const std::vector<std::string> chosen(options.begin(), options.begin() + 3);
    EXPECT_THAT(table.addOptions(chosen), ElementsAre(4, 5, 6));
    for (int row = 4; row < 7; ++row)
        EXPECT_EQ(table.getRowCode(row), chosen[row - 4]);
    // A code that is already in the table is refused, and -1 is returned instead of a row.
    EXPECT_EQ(table.addOption(chosen[0], -1), -1) << "a code is there once";

    const int row = table.matrix()->findRowByCode(chosen[0]);
    EXPECT_THAT(table.getCellText(row, OptionMTM::Type), testing::AnyOf("Köp"_1252, "Sälj"_1252));
    EXPECT_NE(table.getCellText(row, OptionMTM::Strike), "");
}

TEST_F(OptionTableTest, AListOfOptionsTakesTheirDefinitionsFromTheListsTables) {
    // Nothing is left out here, so the share itself is among the choices. The loop below therefore
    // starts at 1, and the share is checked on its own as a definition that is not an option.
    std::vector<std::string> codes = optionChoices(test::sample::shareCode, {});
    ASSERT_GE(codes.size(), 2U);
    app.frame.objectList().load(app.addList("OPT.qxs", codes));
    OptionMTM& table = open();
    ASSERT_EQ(table.rowCodes(), codes);
    for (std::size_t i = 1; i < codes.size(); ++i) {
        const OptionDefinition* listed = table.definition(codes[i]);
        ASSERT_NE(listed, nullptr);
        EXPECT_TRUE(listed->isOption()) << codes[i];
        EXPECT_EQ(listed->underlyingCode, test::sample::shareCode);
        EXPECT_TRUE(isDefined(listed->strike));
        EXPECT_FALSE(listed->expiry.isUndefined());
    }
    const OptionDefinition* share = table.definition(test::sample::shareCode);
    ASSERT_NE(share, nullptr);
    EXPECT_FALSE(share->isOption());
}

TEST_F(OptionTableTest, PastesNamesAndCodesAfterTheCurrentRow) {
    OptionMTM& table = open();
    std::vector<std::string> codes = table.rowCodes();
    // A code can be in the table just once, so both are taken out first, from the model's options
    // and from the matrix rows, or the paste would have nothing to add.
    for (const std::string& code : {std::string("DRAKE"), std::string(test::sample::shareCode)})
        table.removeOption(code), table.matrix()->deleteRow(table.matrix()->findRowByCode(code));
    table.setCurrentCell(1, 0);
    // The first line gives a name followed by a tab and more text, the second a code; the last two
    // match nothing. Two rows removed and two added bring the row count back to where it was.
    clipboard::setText(std::string(test::sample::shareName) + "\tx\r\nDRAKE\r\nnothing\r\nXY");
    table.paste();
    EXPECT_EQ(table.getRowCode(1), test::sample::shareCode);
    EXPECT_EQ(table.getRowCode(2), "DRAKE");
    EXPECT_EQ(table.rowCount(), static_cast<int>(codes.size()));
}

TEST_F(OptionTableTest, QuotesTypedByHandCountUntilEditingEnds) {
    OptionMTM& table = open();
    const std::vector<std::string> options = optionChoices(test::sample::shareCode, table.rowCodes());
    ASSERT_FALSE(options.empty());
    table.addOptions({options[0]});
    const int row = table.matrix()->findRowByCode(options[0]);
    // Kept from before editing, to show that the typed price is dropped and the quote returns when
    // editing ends.
    const std::string sell = table.getCellText(row, OptionMTM::Sell);
    table.setEditing(true);
    EXPECT_NE(table.getColumnFlags(OptionMTM::Sell) & boldColumnFlag, 0);
    const float price = table.matrix()->getValueAt(row, OptionMTM::Theoretical);
    ASSERT_TRUE(isDefined(price)) << "the sample's option has a value";
    // Half as much again as the theoretical value gives a plausible sell price, from which a
    // volatility can be solved.
    table.setCellValue(row, OptionMTM::Sell, price * 1.5F);
    EXPECT_NE(table.getCellText(row, OptionMTM::ImpVolSell), "");
    table.setEditing(false);
    EXPECT_EQ(table.getCellText(row, OptionMTM::Sell), sell);
    EXPECT_EQ(table.getColumnFlags(OptionMTM::Sell) & boldColumnFlag, 0);
}

TEST_F(OptionTableTest, APriceTypedForAnUnderlyingShowsAtOnceInTheRowsOfItsOptions) {
    // The window must be shown and large enough to paint, since the test ends by comparing
    // pictures of the cells.
    frame.setSize(1600, 900);
    frame.show();
    OptionMTM& table = open();
    const std::vector<std::string> options = optionChoices(test::sample::shareCode, table.rowCodes());
    ASSERT_FALSE(options.empty());
    table.addOptions({options[0]});
    table.setEditing(true);
    MatrixMdiView& window = *windows.back();
    window.setSize(1500, 800);
    window.rebuildView();
    MatrixTableView& view = *window.view();
    view.moveColumn(OptionMTM::Theoretical, 0);  // in sight
    // After the move, cell texts and the editor go by display position, so the place of the last
    // price is looked up and position 0 now reads the theoretical value.
    const int last = table.matrix()->displayPosition(OptionMTM::Last);
    const int share = table.matrix()->findRowByCode(test::sample::shareCode);
    const int option = table.matrix()->findRowByCode(options[0]);
    const std::string before = table.getCellText(option, 0);

    // Lets pending work finish first, so that what is drawn later comes from the edit.
    user.settle();
    view.openCellEditor(share, last);
    ASSERT_NE(view.cellEditor(), nullptr);
    // Doubling the price of the share is a change large enough to alter the displayed value of its
    // option.
    view.cellEditor()->setValue(table.matrix()->getValueAt(share, OptionMTM::Last) * 2);
    view.closeCellEditor();
    ASSERT_NE(table.getCellText(option, 0), before);
    const std::string shown = app.world.path("shown.png");
    const std::string repainted = app.world.path("repainted.png");
    // The first picture shows what the edit itself caused to be drawn, the second the pane after a
    // full repaint. If the option's row had not been marked for drawing, its old value would
    // remain in the first and the files would differ.
    user.savePicture(*view.cellPane(), shown);
    view.cellPane()->invalidate();
    user.savePicture(*view.cellPane(), repainted);
    EXPECT_TRUE(app.world.read(shown) == app.world.read(repainted)) << "the option's row is drawn anew";
}

TEST_F(OptionTableTest, ATypedDigitOpensTheEditorOnTheCellsValue) {
    OptionMTM& table = open();
    table.setEditing(true);
    MatrixMdiView& window = *windows.back();
    window.rebuildView();
    MatrixTableView& view = *window.view();
    const int share = table.matrix()->findRowByCode(test::sample::shareCode);
    const int last = table.matrix()->displayPosition(OptionMTM::Last);
    // The value is read by the column's identifier, while selecting the cell needs its display
    // position.
    const float value = table.matrix()->getValueAt(share, OptionMTM::Last);
    view.selectCell(share, last);
    view.keyDown('5', '5');
    ASSERT_NE(view.cellEditor(), nullptr);
    EXPECT_EQ(view.cellEditor()->value(),
              value);  // the key opens the editor; the next one replaces the value
}

TEST_F(OptionTableTest, ARestoredTableKeepsTheOrderOfItsRows) {
    ParameterBlock saved;
    saved.setInt("TYPE", OptionTable);
    saved.setInt("fLocked", 1);
    saved.setInt("fLCS", 0);
    const std::vector<std::string> codes = {"DRAKE", test::sample::shareCode, test::sample::indexCode};
    // The rows are stored as a count and numbered codes. Their order here is chosen by hand, so a
    // table that sorted them or took them from the current list would fail.
    saved.setInt("ROWCOUNT", 3);
    for (int i = 0; i < 3; ++i)
        saved.setText("CODE" + std::to_string(i), codes[i]);
    OptionMTM& table = open(&saved);
    EXPECT_EQ(table.rowCodes(), codes);

    // A second round trip shows that what the table writes is enough to restore it, not just the
    // block built by hand.
    ParameterBlock again;
    windows.back()->save(again);
    EXPECT_EQ(again.intOr("ROWCOUNT"), 3);
    EXPECT_EQ(again.textOr("CODE0"), "DRAKE");
    EXPECT_EQ(open(&again).rowCodes(), codes);
}

TEST_F(OptionTableTest, KeepsItsListByItsNameInTheSetsFolderSoThatAMovedHomeStillFindsIt) {
    open();
    ParameterBlock saved;
    windows.back()->save(saved);
    // Just the file name is stored, without the folder, which is added again from the current
    // settings when the table is restored.
    EXPECT_EQ(saved.textOr("PORTFOLIO"), test::sample::setFile);
    saved.setInt("fLocked", 1);
    saved.setInt("fLCS", 0);
    // With the current list emptied, the restored table can get its list from nowhere but the
    // saved name.
    app.frame.objectList() = Portfolio();
    const OptionMTM& restored = open(&saved);
    ASSERT_TRUE(restored.portfolio());
    EXPECT_EQ(restored.portfolio()->getName(), app.context.folders().sets + test::sample::setFile);
}

TEST_F(OptionTableTest, ATableSavedUnderALabelComesBackFromItsFileAsItWasSaved) {
    ParameterBlock entry;
    entry.setInt("TYPE", OptionTable);
    entry.setInt("LABELID", 4503);
    open(&entry);
    // The toggle leaves the window unlocked, which the saved fLocked of 0 confirms.
    windows.back()->toggleLocked();
    const auto saveAs = [&](MatrixMdiView& window) {
        // The answer to the dialog is set up before saveToMenu is called, because that call opens
        // the dialog.
        user.whenDialog([&](VDialog& dialog) {
            user.enter(dialog, 101, "Test4");
            user.clickButton(dialog, "OK");
        });
        window.saveToMenu();
        ParameterBlock saved;
        // The file is found through the entry that saving left under the label, and read back from
        // disk, so the comparison covers what was really written.
        EXPECT_TRUE(saved.readFile(tableFilePath(app.context.tablesBlock().block("Test4")->textOr("FILE"))));
        return saved;
    };
    const ParameterBlock first = saveAs(*windows.back());
    EXPECT_EQ(first.intOr("fLocked"), 0);

    open(&first);
    EXPECT_FALSE(windows.back()->isLocked());
    EXPECT_EQ(windows.back()->label(), "Test4");
    // Saved again, the block is the same: it does not take itself in as a model block.
    const ParameterBlock second = saveAs(*windows.back());
    EXPECT_FALSE(second.contains("MODELBLOCK"));
    // Position and size belong to each window and may differ between the two, so they are copied
    // over before the blocks are compared byte by byte.
    ParameterBlock placed = first;
    for (const char* key : {"x0", "y0", "width", "height"})
        placed.setInt(key, second.intOr(key));
    EXPECT_EQ(*second.writeBinary(), *placed.writeBinary());
}

TEST_F(OptionTableTest, ATickChangesTheQuoteButNotTheValuesUntilTheNextRefresh) {
    OptionMTM& table = open();
    const std::vector<std::string> options = optionChoices(test::sample::shareCode, table.rowCodes());
    ASSERT_FALSE(options.empty());
    table.addOptions({options[0]});
    const int row = table.matrix()->findRowByCode(options[0]);
    const Cell theoretical = table.matrix()->cellAt(row, OptionMTM::Theoretical);
    EXPECT_THAT(table.registrations(), testing::Not(testing::Contains(0)));

    test::addTick(options[0], {Time::dateTime(2024, 6, 14, 12, 1), 7.5F});
    app.context.feed().kickNotifier();
    // The posted messages are taken out of the frame before they are sent, so a handler that posts
    // another one does not change the list being walked.
    for (const auto& posted : std::exchange(app.frame.posted, {}))
        VNotifier::send(posted.window, posted.message, posted.first, posted.second);
    EXPECT_EQ(table.getCellText(row, OptionMTM::Last), "7.50");
    // The whole cell is compared, not its text, so even a change too small to show would be
    // noticed.
    EXPECT_EQ(table.matrix()->cellAt(row, OptionMTM::Theoretical), theoretical);
    EXPECT_EQ(table.highlightedRow(), row);
}

TEST_F(OptionTableTest, StepsTheValuationDateAndGreysTheValues) {
    OptionMTM& table = open();
    table.setDateStep(TimeUnit::Months);
    table.stepDate(1);
    // One step moves by the chosen unit, here a month from today. A valuation date other than the
    // default appears in the title and greys the computed columns.
    EXPECT_EQ(table.valuationDate, Time::today().add(TimeUnit::Months, 1));
    EXPECT_NE(table.title(), "");
    EXPECT_NE(table.getColumnFlags(OptionMTM::Theoretical) & greyColumnFlag, 0);
    // An empty date returns the table to its default, which clears both the title and the grey.
    table.setValuationDate({});
    EXPECT_EQ(table.title(), "");
    EXPECT_EQ(table.getColumnFlags(OptionMTM::Theoretical) & greyColumnFlag, 0);
}

TEST_F(OptionTableTest, ItsOwnMenuItemsFollowTheRowItemsOfEveryTable) {
    open();
    VPopupMenu menu;
    windows.back()->view()->buildContextMenu(menu);
    std::vector<std::string> labels;
    for (const auto& entry : menu.entries())
        labels.push_back(entry->getText());
    const auto invert = std::ranges::find(labels, "&Invertera rader");
    // Both labels must be found before their positions are subtracted, since a missing one would
    // give the end of the list and a meaningless distance.
    ASSERT_NE(invert, labels.end());
    const auto own = std::ranges::find(labels, "Lägg till objekt"_1252);
    ASSERT_NE(own, labels.end());
    EXPECT_EQ(own - labels.begin(), invert - labels.begin() + 1)
        << "after the marks, not among the highlight items";
    EXPECT_LT(std::ranges::find(labels, "Sortera automatiskt"),
              std::ranges::find(labels, "Skapa objektlista..."));
}

}  // namespace
}  // namespace morvalen
