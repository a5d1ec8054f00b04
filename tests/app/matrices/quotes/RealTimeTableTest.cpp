/*
 * Drives a real-time quote table from a test feed. The fixture stores ticks and opens a window on
 * three codes before each test. A test then adds a tick, kicks the feed's notifier and sends the
 * posted messages on to their windows, which is how a change reaches the table. Results are read
 * back through the window's model as cell texts, row numbers or saved settings.
 */
#include <gmock/gmock.h>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/matrices/quotes/QuoteTables.h"
#include "app/matrices/quotes/RealTimeMTM.h"
#include "app/matrices/view/MatrixTableView.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/desktop/Choosers.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"
#include "support/app/TestApp.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

// 17 June 2024 is the Monday after the fixture's Friday ticks, so a tick stamped with it starts a
// new day and is compared with Friday's price.
constexpr Time monday(int hour, int minute) {
    return Time::dateTime(2024, 6, 17, hour, minute);
}

/// A real-time table over ALFA, BETA and GAMMA, of which the feed knows the first two.
class RealTimeQuotes : public testing::Test {
protected:
    // The ticks are stored before the window opens, so the first quotes must be fetched from the
    // feed and cannot come from a notification. GAMMA gets no tick at all.
    RealTimeQuotes() {
        registerQuoteTableKinds();
        test::addTick("ALFA", {Time::dateTime(2024, 6, 14, 17, 0), 100});
        test::addTick("BETA", {Time::dateTime(2024, 6, 14, 17, 0), 50});
        test::addTick("BETA", {monday(9, 0), 51});
        list.setItems({"ALFA", "BETA", "GAMMA"});
        window = openRealTimeTable(list, nullptr, "Intradaytabell");
    }
    ~RealTimeQuotes() override {
        // The closing test has already closed the window itself, so the pointer is tested first.
        if (window)
            VView::closeView(window);
        // Registers the kind again with nothing but its number, which leaves every other member at
        // its default.
        registerTableKind({.number = RealTimeTable});
    }

    // Needs an open window. A model of another class makes the cast throw instead of being read as
    // the wrong type.
    [[nodiscard]] RealTimeMTM& model() const { return dynamic_cast<RealTimeMTM&>(*window->model()); }
    // The row is looked up on each call because a sort may have moved it.
    [[nodiscard]] std::string cell(std::string_view code, int column) const {
        return model().getCellText(model().matrix()->findRowByCode(code), column);
    }

    /// What the feed posts reaches the windows, as the message loop would deliver it.
    void tick(std::string_view code, const test::Tick& tick) {
        test::addTick(code, tick);
        deliver();
    }
    // The posted messages are swapped out before the loop, so whatever a window posts while
    // handling one waits for the next call and does not disturb the iteration.
    void deliver() {
        app.context.feed().kickNotifier();
        for (const auto& posted : std::exchange(app.frame.posted, {}))
            VNotifier::send(posted.window, posted.message, posted.first, posted.second);
    }

    // Declared first and therefore destroyed last, after the list and the frame that are used with
    // it.
    test::App app{{.feed = true}};
    test::User user;
    DocumentFrame frame;
    Portfolio list;
    WindowPointer<MatrixMdiView> window;
};

TEST_F(RealTimeQuotes, ShowsTheLatestQuotesAndNamesOnlyWhereTheFeedHasNone) {
    ASSERT_TRUE(window);
    EXPECT_EQ(model().notifier() > 0, true);
    EXPECT_THAT(model().registrations(), ElementsAre(0, 1, 2));
    EXPECT_EQ(cell("BETA", RealTimeMTM::Last), "51");
    // 51 on Monday less Friday's 50 is 1, and 1 of 50 is 2 per cent.
    EXPECT_EQ(cell("BETA", RealTimeMTM::Diff), "1");
    EXPECT_EQ(cell("BETA", RealTimeMTM::DiffPercent), "2");
    EXPECT_EQ(cell("BETA", RealTimeMTM::TimeOfQuote), "09.00");
    for (const int column :
         {RealTimeMTM::Diff, RealTimeMTM::DiffPercent, RealTimeMTM::Last, RealTimeMTM::Volume})
        EXPECT_EQ(cell("GAMMA", column), "") << column;
}

TEST_F(RealTimeQuotes, ATickChangesItsRowAndMarksItRed) {
    tick("ALFA", {monday(9, 30), 105, 200});
    const int row = model().matrix()->findRowByCode("ALFA");
    EXPECT_EQ(cell("ALFA", RealTimeMTM::Diff), "5");
    EXPECT_EQ(cell("ALFA", RealTimeMTM::DiffPercent), "5") << "a whole percentage is whole";
    EXPECT_EQ(cell("ALFA", RealTimeMTM::Volume), "200");
    EXPECT_EQ(model().highlightedRow(), row);
    EXPECT_TRUE(model().highlightOn());
    EXPECT_EQ(model().highlightColour(), 255U);
    EXPECT_EQ(window->view()->currentRow(), 0) << "a quote never moves the selection";

    // The same stamp again changes nothing, even a value written by hand since.
    model().matrix()->setCellAt(row, RealTimeMTM::Last, floatCell(1));
    // Notifies the window without a new tick. The row already carries the 9:30 stamp, so the 1
    // written by hand must survive.
    VNotifier::send(window->handle(), feedNotification, 0, 0);
    EXPECT_EQ(cell("ALFA", RealTimeMTM::Last), "1");

    // A newer stamp does overwrite the 1, and the undefined volume clears the 200 of the day
    // before.
    tick("ALFA", {Time::dateTime(2024, 6, 18, 9, 0), 106, undefinedFloat});
    EXPECT_EQ(cell("ALFA", RealTimeMTM::Last), "106");
    EXPECT_EQ(cell("ALFA", RealTimeMTM::Volume), "") << "a day without a volume has none to show";
}

TEST_F(RealTimeQuotes, ResortsAndFindsTheRowByItsCodeAfterwards) {
    model().setAutomaticSort(true);
    // GAMMA has no price and comes first, then BETA at 51 and ALFA at 100. When ALFA falls to 10
    // it moves from row 2 to row 1.
    model().sortByColumn(RealTimeMTM::Last, false);
    ASSERT_THAT(model().matrix()->getRowCode(2), "ALFA");
    const std::string exported = app.world.path("quotes.txt");
    model().setExportFile(exported);

    tick("ALFA", {monday(9, 30), 10});
    EXPECT_EQ(model().matrix()->getRowCode(1), "ALFA");
    EXPECT_EQ(model().highlightedRow(), 1);
    // The second tick must find ALFA in its new row; a row number kept from before the sort would
    // change another share.
    tick("ALFA", {monday(9, 31), 11});
    EXPECT_EQ(cell("ALFA", RealTimeMTM::Last), "11");

    // Two ticks have come since the file was set, yet it holds a single copy of the table: one
    // line of titles and three rows.
    const std::string written = app.world.read(exported);
    EXPECT_EQ(std::ranges::count(written, '\n'), 4) << "the titles and every row";
}

TEST_F(RealTimeQuotes, KeepsItsSettingsAndItsList) {
    model().setAutomaticSort(true);
    model().setHighlighting(false, 65280);
    ParameterBlock saved;
    window->save(saved);
    EXPECT_EQ(saved.intOr("AutomaticSort"), 1);
    // Read with 1 as the fallback, so a missing key cannot pass for the saved 0.
    EXPECT_EQ(saved.intOr("Highlight", 1), 0);
    EXPECT_EQ(saved.intOr("HighlightColour"), 65280);
    EXPECT_EQ(saved.intOr("TYPE"), 2);

    saved.setInt("Highlight", 1);
    saved.setFloat("HighlightColour", 255.7F);  // a float is truncated
    list.load(app.addList("RT.qxs", {"ALFA", "BETA", "GAMMA"}));
    MatrixMdiView* restored = openRealTimeTable(list, &saved, "Intradaytabell");
    auto& again = dynamic_cast<RealTimeMTM&>(*restored->model());
    EXPECT_TRUE(again.automaticSort());
    EXPECT_TRUE(again.highlightOn());
    EXPECT_EQ(again.highlightColour(), 255U);
    // The fixture holds only the first window, so the second is closed here.
    VView::closeView(restored);
}

TEST_F(RealTimeQuotes, TheHighlightColourIsChosenWithWhiteCustomColours) {
    // What the chooser holds when it opens, whatever another chooser of the run left in it.
    struct Seen : Choosers {
        bool file(FileRequest&, VWindow*) override { return false; }
        bool font(VFont&, VWindow*, Colour*) override { return false; }
        bool colour(Colour& colour, VWindow*) override {
            start = colour;
            custom = customColours();
            colour = 65280;
            return true;
        }
        Colour start = 0;
        CustomColours custom{};
    } seen;
    // Filled with another colour first, so that white can only come from the menu command.
    CustomColours earlier{};
    earlier.fill(0x0080FF);
    setCustomColours(earlier);
    model().setHighlighting(true, 255);

    // The chooser is local to the test, so the previous one must be put back before it goes out of
    // scope.
    Choosers* const previous = setChoosers(&seen);
    MatrixTableView& view = *window->view();
    const VRectangle cell = view.cellRect(0, 0);
    user.whenContextMenu([&] { user.chooseMenu("Markera/Färg..."_1252); });
    // The rectangle counts from the corner of the whole view, while the click counts from the cell
    // pane, so the headers are subtracted.
    user.click(*view.cellPane(),
               {cell.centre().x - view.rowHeaderWidth(), cell.centre().y - view.columnHeaderHeight()},
               test::Button::Right);
    setChoosers(previous);

    EXPECT_EQ(seen.start, 255U);
    for (const Colour colour : seen.custom)
        EXPECT_EQ(colour, 0xFFFFFFU);
    EXPECT_EQ(model().highlightColour(), 65280U);
}

TEST_F(RealTimeQuotes, ClosingEndsEveryRegistrationAndTheNotifierOnce) {
    // Read while the window is open, since the model is reached through it.
    const int notifier = model().notifier();
    VView::closeView(window);
    user.settle();
    test::addTick("ALFA", {monday(9, 30), 105});
    EXPECT_EQ(app.context.feed().kickNotifier(), FeedStatus::Failed) << "nothing is left to check";
    EXPECT_EQ(app.context.feed().closeNotifier(notifier), FeedStatus::Failed) << "it was closed already";
}

}  // namespace
}  // namespace morvalen
