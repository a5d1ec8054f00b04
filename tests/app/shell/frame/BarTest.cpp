/*
 * Checks the speed bar and the status line by sizing the frame, pointing, clicking and pressing
 * keys, then reading back bounds, messages, pixels and the log of the open chart. The tests on the
 * fixture start the shell first and take the bar or the line from its frame, and settings that the
 * layout depends on are written before that start. Where a click opens a menu, the code that reads
 * the menu is registered before the click. Web addresses and screen positions are checked as plain
 * functions.
 */
#include <cmath>

#include "ShellTest.h"
#include "app/dialogs/XDialog.h"
#include "app/dialogs/controls/SpinButton.h"
#include "app/shell/WebAddresses.h"
#include "app/shell/bars/BarTexts.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {
namespace {

using Bars = ShellTest;

TEST_F(Bars, TheDocumentsGetTheRoomThatIsLeft) {
    // With 0 the documents start at the top and lose no height; with 10 they start 42 down and 69
    // is taken off the height.
    const struct { int tools, top, lostHeight; } cases[] = {{10, 42, 69}, {8, 0, 42}, {2, 43, 42}, {0, 0, 0}};
    for (const auto& [tools, top, lostHeight] : cases) {
        // The setting has to be in place before start() brings up the frame that is measured.
        ini().setInt("LastStatus", "Tools", tools);
        start().restore();
        frame().setSize(700, 500);
        const VSize size = frame().getSize();
        EXPECT_EQ(frame().client().getBounds(), VRectangle({0, top}, {size.width, size.height - lostHeight}));
        // The status line keeps the lowest 28 pixels as its bounds in each case, even for 0, where
        // the documents lose no height to it.
        EXPECT_EQ(frame().statusLine().getBounds(), VRectangle(0, size.height - 28, size.width, size.height));
    }
}

TEST_F(Bars, ANarrowScreenHasFewerWindowButtons) {
    // Buttons that come with a wider screen push the workspace chooser to the right: at 1120 the
    // stepping button is there and it moves from 867 to 951, at 1146 the tiling button too and it
    // moves to 988.
    const struct {
        int screenWidth, workspaceAt;
        bool stepping, tiling;
    } cases[] = {{1100, 867, false, false}, {1120, 951, true, false}, {1146, 988, true, true}};
    start();
    for (const auto& [screenWidth, workspaceAt, stepping, tiling] : cases) {
        // The bar is built here with the width as an argument, so the result does not depend on
        // the screen the test runs on.
        const SpeedBar bar(frame(), frame().commands(), {}, screenWidth);
        EXPECT_EQ(bar.button(CommandId::ChooseWorkspace)->getBounds().left, workspaceAt);
        // What follows the chooser moves along with it, so this distance is the same for the three
        // widths.
        EXPECT_EQ(bar.button(CommandId::MakerWebPage)->getBounds().left, workspaceAt + 363);
        EXPECT_EQ(bar.button(CommandId::NextWindow) != nullptr, stepping);
        EXPECT_EQ(bar.button(CommandId::TileWindows) != nullptr, tiling);
    }
}

TEST_F(Bars, ButtonsBeyondANarrowFrameAreOfferedByTheLastOne) {
    SpeedBar& bar = start().speedBar();
    frame().restore();
    openChart("Kurs");
    frame().setSize(1000, 600);
    ASSERT_NE(bar.overflowButton(), nullptr);
    EXPECT_LE(bar.overflowButton()->getBounds().right, bar.getSize().width);
    EXPECT_TRUE(bar.button(CommandId::MonthData)->isHidden());
    EXPECT_FALSE(bar.button(CommandId::ChooseItem)->isHidden());

    // Collects the labels of both times the menu is opened, so the check below is for a superset
    // and not for an exact list.
    std::vector<std::string> labels;
    const auto choose = [&](const std::string& label) {
        // Registered before the click, since the menu is read and answered while it is open.
        user.whenContextMenu([&] {
            for (const test::MenuLine& line : user.readMenu())
                labels.push_back(line.label);
            user.chooseMenu(label);
        });
        user.click(*bar.overflowButton());
    };
    choose("Visa månadsdata i aktuellt diagram"_1252);
    choose("Linje");
    EXPECT_THAT(labels, testing::IsSupersetOf({"Candlestick", "Stapel", "WWW"}));
    // A choice in the menu reaches the chart as a click on the hidden button would.
    EXPECT_THAT(log, testing::ElementsAre("Kurs: period 2", "Kurs: style 1"));

    // With room for the whole bar the extra button goes away and the hidden ones return.
    frame().setSize(1600, 600);
    EXPECT_EQ(bar.overflowButton(), nullptr);
    EXPECT_FALSE(bar.button(CommandId::MonthData)->isHidden());
}

TEST_F(Bars, TheForcedPeriodIsMarked) {
    using enum TriDPicButton::Indicator;
    SpeedBar& bar = start().speedBar();
    // Changing the override in the context does not mark the buttons by itself; the bar has to be
    // told to update them.
    const auto marksFor = [&](ChartPeriodOverride forced) {
        frame().context().chartPeriodOverride() = forced;
        bar.updateIntervalButtons();
        return std::pair(bar.button(CommandId::DayData)->indicator(),
                         bar.button(CommandId::WeekData)->indicator());
    };
    // The first flag decides whether there is a mark at all, the period which button gets it, and
    // the last flag turns Red into DarkRed. In the third case the first flag is off, so the other
    // two have no effect.
    EXPECT_EQ(marksFor({true, ChartPeriod::Week, false}), std::pair(None, Red));
    EXPECT_EQ(marksFor({true, ChartPeriod::Day, true}), std::pair(DarkRed, None));
    EXPECT_EQ(marksFor({false, ChartPeriod::Day, true}), std::pair(None, None));
}

TEST_F(Bars, AButtonExplainsItselfAndOnlyACapableOneLiftsTheWaitCursor) {
    SpeedBar& bar = start().speedBar();
    VNotifier& notifier = VNotifier::instance();
    VButton& capable = *bar.button(CommandId::CloseAllWindows);
    {
        const BusyScope busy;
        // This button shows its text while the program is busy, but the wait cursor stays over it.
        user.moveMouse(*bar.button(CommandId::ChooseItem), {9, 9});
        EXPECT_EQ(frame().statusLine().message(), "Välj aktuellt objekt ur registret"_1252);
        EXPECT_TRUE(notifier.showsWaitCursor());
        capable.mouseEnter(false);
        EXPECT_FALSE(notifier.showsWaitCursor());
        // The work is still going on, so leaving the button brings the wait cursor back.
        capable.mouseLeave(false);
        EXPECT_TRUE(notifier.showsWaitCursor());
        EXPECT_EQ(frame().statusLine().message(), "Klar");
        // Entered again and not left, so that the busy scope ends with the pointer on the button.
        capable.mouseEnter(false);
    }
    capable.mouseLeave(false);  // the work ended while the pointer was there
    EXPECT_FALSE(notifier.showsWaitCursor());
}

TEST_F(Bars, TheProgressBarGrowsAndEndsInKlar) {
    InformLine& line = start().statusLine();
    const auto barReaches = [&](double part) {
        return user.pixel(line, {static_cast<int>(line.getSize().width * 0.6 * part), 8}) == colours::Blue;
    };
    // Emptied first, so that the `Klar` read at the end cannot be a leftover from the start.
    line.setMessage("");
    // A value below 0 draws nothing, and the 1.7 further down draws no more than a full bar.
    line.setProgress(-3);
    EXPECT_FALSE(barReaches(0.05));
    line.setProgress(0.5F);
    EXPECT_TRUE(barReaches(0.45));
    EXPECT_FALSE(barReaches(0.55));
    line.setProgress(1.7F);
    EXPECT_TRUE(barReaches(0.98));
    EXPECT_FALSE(barReaches(1.05));
    line.setProgress(0);
    EXPECT_FALSE(barReaches(0.45));
    EXPECT_EQ(line.message(), "Klar");
}

TEST_F(Bars, ARightClickOnANamePanelOrItsEdgeOpensItsChooser) {
    InformLine& line = start().statusLine();
    std::string chosen;
    // The handlers are replaced by ones that only note which chooser was asked for, so no dialog
    // opens.
    frame().commands().handle(CommandId::ChooseObjectList, [&] { chosen = "list"; });
    frame().commands().handle(CommandId::ChooseWorkspace, [&] { chosen = "workspace"; });
    const int width = line.getSize().width;
    const double first = width * 0.6;
    const double second = width * 0.8;
    const int x = static_cast<int>(first) + 50;
    const struct {
        int x, y;
        const char* chooser;
    } cases[] = {
        {x, 14, "list"},
        {x, 5, "list"},
        {x, 4, ""},
        {x, 23, "list"},  // the white bottom edge
        {x, 24, ""},
        {static_cast<int>(std::floor(first + 4)) + 1, 14, "list"},
        {static_cast<int>(std::floor(first + 4)), 14, ""},
        {static_cast<int>(std::ceil(second - 3)) - 1, 14, "list"},  // the white right edge
        {static_cast<int>(std::ceil(second - 3)), 14, ""},
        {static_cast<int>(std::floor(second + 4)) + 1, 14, "workspace"},
        {width - 4, 14, "workspace"},
        {width - 3, 14, ""},
        {100, 14, ""},
    };
    for (const auto& click : cases) {
        // A click that opens nothing must read as empty, not as the choice before it.
        chosen.clear();
        user.click(line, {click.x, click.y}, test::Button::Right);
        EXPECT_EQ(chosen, click.chooser) << "at " << click.x << ", " << click.y << " of " << width;
    }
}

TEST_F(Bars, TheWebAddressHoldsTheEncodedCode) {
    // Only the first `%s` is replaced, and without one the code goes at the end. The code is
    // percent-encoded as UTF-8, so the single byte of Å in code page 1252 becomes `%C3%85`. If
    // either the address or the code is empty, so is the result.
    const struct {
        const char* url;
        std::string code;
        const char* address;
    } cases[] = {
        {"example.org/%s?x=%s", "ALFA", "example.org/ALFA?x=%s"},
        {"example.org/?q=", "H&M Å/#"_1252, "example.org/?q=H%26M%20%C3%85%2F%23"},
        {"example.org/", "", ""},
        {"", "ALFA", ""},
    };
    const AppContext& context = start().context();
    for (const auto& [url, code, address] : cases) {
        ini().setString("WWW", "URL", url);
        EXPECT_EQ(itemWebAddress(context, code), address);
    }
    ini().setString("WWW", "URL", "example.org/");
    // This setting leaves the item without a web address even though both the URL and the code are
    // there.
    ini().setInt("WWW", "Feed", 1);
    EXPECT_EQ(itemWebAddress(context, "ALFA"), "");

    EXPECT_EQ(withScheme("https://example.org"), "https://example.org");
    EXPECT_EQ(withScheme("example.org/?to=http://x"), "http://example.org/?to=http://x");
}

TEST_F(Bars, TheSnapshotAndWebButtonsSayWhenAndWhere) {
    const std::string snapshot = "Starta SnapShot uppdatering av kursdatabasen";
    start();
    frame().showTextId(Text::SnapshotUpdateTip);
    EXPECT_EQ(frame().statusLine().message(), snapshot);
    // The tip gains a part in brackets once this file exists. Only its ends are compared, because
    // the file is written during the test.
    world.write(frame().context().folders().data + "Tusmel", "");
    frame().showTextId(Text::SnapshotUpdateTip);
    EXPECT_THAT(frame().statusLine().message(),
                testing::AllOf(testing::StartsWith(snapshot + " (2"), testing::EndsWith(")")));

    frame().showTextId(Text::ItemWebPageTip);
    // Without an address the tip falls back to this short text.
    EXPECT_EQ(frame().statusLine().message(), "WWW");
    ini().setString("WWW", "URL", "example.org/%s");
    frame().setCurrentItem("ALFA", false);
    frame().showTextId(Text::ItemWebPageTip);
    EXPECT_EQ(frame().statusLine().message(), "example.org/ALFA");
}

// A click on the spinner leaves the keys with it: Up steps to the previous item, Down to the next.
TEST_F(Bars, TheSpinnerStepsByClickAndThenByKey) {
    SpeedBar& bar = startWithList().speedBar();
    openChart("A");
    SpinButton& spinner = bar.spinner();
    const VSize size = spinner.getSize();
    std::vector<std::string> items{std::string(frame().getCurrentItem())};
    const auto noteItem = [&] { items.emplace_back(frame().getCurrentItem()); };
    // The lower half of the spinner steps forward and the upper half back.
    user.click(spinner, {size.width / 2, size.height - 4});
    noteItem();
    user.press(Key::Down);
    noteItem();
    user.click(spinner, {size.width / 2, 4});
    noteItem();
    user.press(Key::Up);
    noteItem();
    EXPECT_EQ(items, (std::vector<std::string>{"ALFA", "BETA", "GAMMA", "BETA", "ALFA"}));
}

// Each direction is judged by itself. A box 100 wide at -101 ends at -1, out of sight, and is
// moved to 0; at -99 one pixel still shows and it stays. Likewise a top at the screen's height
// moves up by the box's 50, while one pixel higher is left alone.
TEST(ClampToScreen, BringsBackOnlyWhatIsWhollyOutside) {
    const VSize screen = screenSize();
    EXPECT_EQ(clampToScreen({screen.width, -500}), (VLocation{80, -500}));
    EXPECT_EQ(clampToScreen({-101, screen.height}, {100, 50}), (VLocation{0, screen.height - 50}));
    EXPECT_EQ(clampToScreen({-99, screen.height - 1}, {100, 50}), (VLocation{-99, screen.height - 1}));
}

}  // namespace
}  // namespace morvalen
