/*
 * Drives a main window with a document area through simulated clicks, drags, keys and menu
 * choices, and checks the bounds, activation, stacking order, painting and lifetime of the
 * documents in it. The documents record what reaches them and run a test's callback from inside a
 * handler, so a test can act or delete in the middle of an event. They are made with new and found
 * again through the client area, which tells its views and their stacking order, topmost last.
 * Settling the user lets pending work such as painting run, which is why it comes before checks on
 * painting.
 */
#include <gmock/gmock.h>

#include <QMenuBar>

#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VEditBox.h"
#include "foundation/ui/controls/VTextEditor.h"
#include "foundation/ui/dialog/VDialog.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/native/ViewFrame.h"
#include "foundation/ui/window/VMdiAppView.h"
#include "foundation/ui/window/VNotifier.h"
#include "foundation/ui/window/VTimer.h"
#include "platform/CodePage.h"
#include "support/ui/Repaints.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each callback is the last thing its handler does, after the record has been written, and the
// handler touches nothing of the document once it returns. A callback may therefore delete the
// document that runs it.
struct Document : VMdiView {
    using VMdiView::VMdiView;

    bool refuseClose() override { return refuses; }
    bool keyDown(KeyCode, char character) override {
        typed += character;
        return onKey.call(*this);
    }
    bool leftButtonDown(int, int) override { return onClick.call(*this); }
    bool leftButtonUp(int, int) override { return onRelease.call(*this); }
    bool leftDoubleClick(int, int) override { return ++doubleClicks, true; }
    void activated(VMdiView* gainer) override { activations += gainer == this; }
    bool paint() override {  // as a chart does
        paints += !isIconic();
        return !isIconic();
    }

    VCallback<Document&> onKey;
    VCallback<Document&> onClick;
    VCallback<Document&> onRelease;
    std::string typed;
    int activations = 0;
    int doubleClicks = 0;
    int paints = 0;
    bool refuses = false;
};

class Mdi : public testing::Test {
protected:
    Mdi() {
        frame.addMenu(client.makeWindowMenu());
        // Fixes the document area whatever the frame would leave it; the bounds expected below are
        // worked out from 400 by 300.
        client.setRectangle({0, 0, 400, 300});
        frame.show();
        user.settle();
    }

    // Makes a document that nothing here owns: a test deletes or closes it, or leaves it in the
    // client area. Without a place it goes to the next step of the cascade. The title's ampersand
    // has to show as itself where the window menu lists the document.
    Document& open(VFrame place = {}, StyleWord style = 0, std::string_view title = "A & B") {
        return *new Document(place, frame, style, title);
    }

    test::User user;
    VMdiAppView frame{VFrame(20, 20, 640, 480)};
    VMdiClient& client = frame.client();
};

TEST_F(Mdi, FittingScalesTheNormalChildrenOnly) {
    Document& icon = open({300, 200, 50, 50}, Style::Minimized);
    Document& left = open({0, 0, 100, 100});
    Document& right = open({100, 0, 100, 100});
    // The two normal children together cover 200 by 100, so fitting them to 400 by 300 doubles the
    // widths and trebles the heights. Had the icon's normal place counted, the extent would be 350
    // by 250 and the factors smaller.
    frame.fitChildren();
    EXPECT_EQ(left.getBounds(), VRectangle(0, 0, 200, 300));
    EXPECT_EQ(right.getBounds(), VRectangle(200, 0, 400, 300));
    EXPECT_EQ(icon.placement().normal, VRectangle(300, 200, 350, 250));
}

TEST_F(Mdi, TheMenuBarIsDarkGreyBehindItsMenusAndAfterThem) {
    const QImage bar = ui::widgetOf<ui::ViewFrame>(frame)->menuBar().grab().toImage();
    for (const int x : {1, bar.width() - 2})
        EXPECT_EQ(bar.pixelColor(x, bar.height() / 2), QColor(0x70, 0x70, 0x70)) << x;
}

TEST_F(Mdi, TheDocumentAreaHasNoBorderForItsScrollBars) {
    EXPECT_EQ(client.getFullClientRect(), VRectangle(0, 0, 400, 300));
}

TEST_F(Mdi, AViewWithoutAPlaceOpensBesideAFloatingWindowOverItsCorner) {
    const VLocation origin = client.clientToScreen({});
    // In the client's coordinates this covers -10 to 140 across and -10 to 110 down. The cascade's
    // places at 0 and 28 both fall under it, so both windows start at 140 and end at 400 instead
    // of 456.
    std::optional<VRectangle> floating = VRectangle(VLocation{origin.x - 10, origin.y - 10}, VSize{150, 120});
    // The lambda holds floating by reference, so assigning or resetting it below moves or removes
    // the covering window for the next document opened.
    client.setCovering([&] { return floating; });
    // The cascade's windows are 316 by 216 here; one moved aside keeps that width as far as the area reaches.
    EXPECT_EQ(open().getBounds(), VRectangle(140, 0, 400, 216));
    EXPECT_EQ(open().getBounds(), VRectangle(140, 28, 400, 244));  // the next place of the cascade

    // Where there is no room beside it, below, as high as the cascade's windows where there is room.
    floating = VRectangle(VLocation{origin.x, origin.y}, VSize{350, 100});
    // The third step of the cascade is 56, 56. Only 50 remain to the right of the floating window,
    // so the document goes under it at 100, and its height of 216 is cut to the 200 left.
    EXPECT_EQ(open().getBounds(), VRectangle(56, 100, 372, 300));
    floating.reset();
    EXPECT_EQ(open().getBounds().topLeft(), (VLocation{84, 84}));
}

TEST_F(Mdi, TheWindowMenuArrangesListsAndCloses) {
    Document& back = open();
    Document& front = open({}, 0, "Sista");
    back.showCaption(false);

    user.chooseMenu("Fönster/Över och under"_1252);
    EXPECT_EQ(front.getBounds(), VRectangle(0, 0, 400, 150));
    EXPECT_EQ(back.getBounds(), VRectangle(0, 150, 400, 300));
    EXPECT_EQ(back.typed, "/*");
    user.press(Key::Shift | Key::F4);
    EXPECT_EQ(back.getBounds(), VRectangle(200, 0, 400, 300));

    // The documents end the menu in numbered order, back as 1 and front after it, and front has
    // the check mark because it is active. Here back() is the last entry of the list, not the
    // document.
    EXPECT_TRUE(user.readMenu("Fönster"_1252).back().checked);
    user.chooseMenu("Fönster/1 A & B"_1252);
    EXPECT_TRUE(back.isActive());
    EXPECT_EQ(user.readMenu("Fönster"_1252).size(), 10U);

    back.refuses = true;
    user.chooseMenu("Fönster/Stäng alla"_1252);
    EXPECT_THAT(client.views(), ElementsAre(&back));
}

TEST_F(Mdi, ActivationFollowsClicksClosingAndTheKeys) {
    Document& a = open({0, 0, 100, 100});
    VTextEditor& editor = a.make<VTextEditor>(VFrame::whole(), &a);
    Document& b = open({100, 0, 100, 100});
    Document& c = open({200, 0, 100, 100});
    // Opened last but hidden, this one neither takes the activation from c nor gets it when the
    // others close.
    open({}, Style::Hidden);
    EXPECT_TRUE(c.isActive());

    user.click(editor);
    EXPECT_TRUE(a.isActive());
    EXPECT_EQ(a.activations, 1);
    user.press(Key::Ctrl | Key::F6);
    EXPECT_TRUE(c.hasFocus());
    user.clickButton(c, "Stäng"_1252);
    EXPECT_TRUE(b.isActive());
    user.press(Key::Ctrl | Key::F4);
    // With b closed too, a is active again, and the focus returns to the editor that had it rather
    // than to a itself.
    EXPECT_TRUE(editor.hasFocus());
}

TEST_F(Mdi, WhatTheFirstClickOfADoubleClickBringsToTheFrontStaysThere) {
    for (const bool maximised : {false, true}) {
        // This starts at 200, clear of the point 50, 50 that is clicked in the opener. Unless
        // maximised, the second press therefore lands on the opener again, and must not bring it
        // back to the front.
        Document& shown = open({200, 0, 200, 200});
        Document& opener = open({0, 0, 300, 300});
        if (maximised)
            opener.maximize();
        opener.onRelease = [&shown](Document& self) {  // as a chart opens news: once, on the first release
            self.onRelease = {};
            shown.activate();
        };
        user.doubleClick(opener, {50, 50});
        EXPECT_TRUE(shown.isActive()) << maximised;
        EXPECT_EQ(client.stackingOrder().back(), &shown) << maximised;
        EXPECT_EQ(shown.isZoomed(), maximised);
        EXPECT_EQ(opener.doubleClicks, 0);  // a chart would take it for one on its empty area
        if (!maximised) {  // else the second press falls in the window that took over the maximising
            // The next press is the user's own choice again.
            user.click(opener, {50, 50});
            EXPECT_TRUE(opener.isActive());
        }
        client.destroyChildren();
    }
}

TEST_F(Mdi, TabKeysInATextStayInItsDocument) {
    auto& help = *new VMdiView({0, 0, 150, 150}, frame, 0, "Hjälp"_1252);
    VTextEditor& text = help.make<VTextEditor>(VFrame::whole(), &help);
    Document& source = open({150, 0, 150, 150});
    source.make<VTextEditor>(VFrame(0, 0, 150, 100), &source);
    source.make<VCheckBox>(VFrame(0, 100, 150, 30), &source, "Redigera hjälp"_1252);
    user.click(text);
    for (const KeyCode key : {Key::Shift | Key::Tab, KeyCode{Key::Tab}}) {
        user.press(key);
        EXPECT_TRUE(text.hasFocus()) << key;
        EXPECT_TRUE(help.isActive()) << key;
    }
    EXPECT_EQ(text.getText(), "\t\t");  // a text takes both as its character
    // From the document itself Shift+Tab must go into its own text; the editor and check box of
    // source are the wrong turns it could take.
    help.takeFocus();
    user.press(Key::Shift | Key::Tab);
    EXPECT_TRUE(text.hasFocus());
    EXPECT_TRUE(help.isActive());
}

TEST_F(Mdi, HidingTheFocusedControlLeavesItsDocumentInFront) {
    // As a table does with its grid when rows are deleted: the old grid is hidden, then a new one is made.
    Document& behind = open({0, 0, 150, 150});
    VTextEditor& notes = behind.make<VTextEditor>(VFrame::whole(), &behind);
    Document& table = open({50, 50, 150, 150});
    VView& grid = table.make<VView>(VFrame::whole(), &table);
    VTextEditor& cells = grid.make<VTextEditor>(VFrame::whole(), &grid);
    user.click(cells);
    ASSERT_TRUE(table.isActive());
    // Hiding the grid takes the focus from the cells inside it. If it moved on to notes, the
    // keyboard would be in the document behind while table stays in front.
    grid.show(false);
    user.settle();
    EXPECT_TRUE(table.isActive());
    EXPECT_FALSE(notes.hasFocus());
    EXPECT_EQ(client.stackingOrder().back(), &table);
}

TEST_F(Mdi, AReplacementTakesThePlaceOfItsPredecessor) {
    Document& old = open({0, 0, 100, 100});
    Document& over = open({50, 50, 100, 100});
    Document& front = open({300, 0, 50, 50});
    Document& successor = open({0, 0, 100, 100});
    successor.takePlaceOf(old);
    delete &old;
    front.activate();
    EXPECT_THAT(client.stackingOrder(), ElementsAre(&successor, &over, &front));
    // The point 60, 60 lies in both successor, 0 to 100, and over, 50 to 150. That over is
    // activated shows that successor went in beneath it.
    user.click(client, {60, 60});
    EXPECT_TRUE(over.isActive());

    // An icon that is replaced stays where it lies in the row of icons.
    Document& first = open({}, Style::Minimized);
    Document& icon = open({}, Style::Minimized);
    delete &first;
    Document& replacement = open({}, Style::Minimized);
    const VRectangle place = icon.getBounds();
    EXPECT_NE(replacement.getBounds(), place);
    replacement.takePlaceOf(icon);
    delete &icon;
    EXPECT_EQ(replacement.getBounds(), place);
}

TEST_F(Mdi, AnIconThatIsRestoredPaintsWhatItCouldNotPaintAsAnIcon) {
    Document& document = open({0, 0, 100, 100});
    user.settle();
    document.minimize();
    document.invalidate();
    user.settle();
    // An icon's paint answers false and is not counted, so the invalidation above leaves this
    // number alone and only a paint after restoring can raise it.
    const int paints = document.paints;
    document.restore();
    user.settle();
    EXPECT_GT(document.paints, paints);
}

TEST_F(Mdi, ActivationAndTitlesRepaintADocumentsFrameAndNotItsContents) {
    Document& left = open({0, 0, 150, 120});
    Document& right = open({200, 0, 150, 120});
    user.settle();
    // Made after settling, so that the first painting of both documents is not counted. They lie
    // apart, 0 to 150 and 200 to 350, so that neither uncovers the other's contents when it is
    // raised.
    const test::Repaints repaints;
    left.activate();
    right.activate();
    left.setTitle("Another title");
    user.settle();
    for (const Document* document : {&left, &right}) {
        EXPECT_EQ(repaints.ofContents(*document), 0);
        EXPECT_GT(repaints.framePixels(*document), 0);
    }
}

TEST_F(Mdi, AReplacementBehindAnotherDocumentLeavesItAlone) {
    Document& replaced = open({0, 0, 200, 150});
    // This lies wholly over the replaced document, so raising the successor even for a moment
    // would show as a repaint of this one.
    Document& front = open({50, 50, 100, 80});
    user.settle();
    const test::Repaints repaints;
    replaced.offerPlaceToNext();
    Document& successor = open({0, 0, 200, 150}, Style::Hidden);
    successor.show();
    successor.takePlaceOf(replaced);
    delete &replaced;
    user.settle();
    EXPECT_THAT(client.stackingOrder(), ElementsAre(&successor, &front));
    EXPECT_TRUE(front.isActive());
    EXPECT_EQ(repaints.ofContents(front), 0);
    EXPECT_EQ(repaints.framePixels(front), 0);
    EXPECT_GT(repaints.ofContents(successor), 0);
    EXPECT_GT(successor.paints, 0);

    // Offered by the active document, the place comes with the activation.
    successor.activate();
    successor.offerPlaceToNext();
    Document& next = open({0, 0, 200, 150}, Style::Hidden);
    next.show();
    EXPECT_TRUE(next.isActive());
}

TEST_F(Mdi, OnlyTheActiveChildIsMaximised) {
    frame.menuBar().addItem("&Arkiv", {});
    const VSize belowMenuBar = frame.getSize();
    Document& first = open({10, 10, 150, 100});
    first.maximize();
    EXPECT_EQ(first.getSize(), (VSize{400, 300}));
    EXPECT_EQ(frame.getSize(), belowMenuBar);  // the document's buttons fit in the menu bar
    Document& second = open({20, 20, 150, 100});
    EXPECT_TRUE(second.isZoomed());
    // Opening second took the maximised state over from first, which falls back to its normal
    // place: 10 + 150 by 10 + 100. Closing second hands the state back.
    EXPECT_EQ(first.getBounds(), VRectangle(10, 10, 160, 110));

    client.setSize(500, 350);
    EXPECT_EQ(second.getSize(), (VSize{500, 350}));
    EXPECT_TRUE(VView::closeView(&second));
    EXPECT_TRUE(first.isZoomed());
    user.clickButton(frame, "Återställ"_1252);
    EXPECT_EQ(first.getBounds(), VRectangle(10, 10, 160, 110));
    EXPECT_EQ(frame.getSize(), belowMenuBar);
}

TEST_F(Mdi, ChildrenAreDraggedSizedAndScrolledTo) {
    Document& view = open({10, 10, 200, 100});
    user.drag(client, {60, 22}, {90, 42});
    EXPECT_EQ(view.getBounds(), VRectangle(40, 30, 240, 130));
    // The press is on the last pixel of the bottom right corner. The height grows by 20, while the
    // right edge, pulled past the left one at 40, stops at the minimum width.
    user.drag(client, {239, 129}, {0, 149});
    EXPECT_EQ(view.getBounds(), VRectangle(40, 30, 40 + view.minimumSize().width, 150));

    view.onClick = [&] { view.beginCaptionDrag(); };
    // Dragged from inside its contents, the view ends at 40 + 300 = 340 and reaches past the
    // area's edge at 400, which brings the scroll bar.
    user.drag(view, {5, 5}, {305, 5});
    EXPECT_EQ(view.getBounds().left, 340);
    EXPECT_LT(client.getSize().height, 300) << "a scroll bar has come";
    user.click(client, {370, 292});
    EXPECT_EQ(view.getBounds().right, 400);
}

TEST_F(Mdi, AChildMayDeleteItselfInAnyHandler) {
    const auto destroy = [](Document& self) { delete &self; };
    open().onKey = destroy;
    user.press('X');
    EXPECT_THAT(client.views(), IsEmpty());

    Document& clicked = open();
    clicked.onClick = destroy;
    user.click(clicked, {5, 5});
    EXPECT_THAT(client.views(), IsEmpty());

    // The menu and the timer are members of the document that their own callbacks delete, so each
    // is destroyed while it is still running its callback.
    struct Owner : Document {
        explicit Owner(VMdiAppView& application) : Document({}, application) {
            menu.addItem("Bort", [this] { delete this; });
        }
        VPopupMenu menu;
        VTimer timer{[this] { delete this; }};
    };
    user.whenContextMenu([&] { user.chooseMenu("Bort"); });
    (new Owner(frame))->menu.track(100, 100);
    EXPECT_THAT(client.views(), IsEmpty());

    (new Owner(frame))->timer.start(1);
    EXPECT_TRUE(user.waitUntil([&] { return client.views().empty(); }));
}

TEST_F(Mdi, ClosingTheFrameQuitsUnlessAChildRefuses) {
    Document& view = open();
    view.refuses = true;
    user.close(frame);
    EXPECT_FALSE(VNotifier::instance().isQuitting());
    view.refuses = false;
    user.close(frame);
    EXPECT_TRUE(VNotifier::instance().isQuitting());
    EXPECT_THAT(client.views(), IsEmpty());
}

TEST_F(Mdi, TheBarsMnemonicsOpenItsMenusWhereverTheFocusIs) {
    std::vector<std::string> opened;
    for (const char* title : {"&Arkiv", "Anal&ysera"})
        frame.menuBar().addSubMenu(title).setOpening([&opened, title](VPopupMenu& menu) {
            opened.emplace_back(title);
            // The handler runs at each opening; without this test the menu would gain another
            // entry every time.
            if (menu.count() == 0)
                menu.addItem("Kör"_1252, {});
        });
    Document& chart = open({0, 0, 150, 150});
    Document& text = open({150, 0, 150, 150});
    VTextEditor& editor = text.make<VTextEditor>(VFrame::whole(), &text);

    // A modeless panel, which has just taken the keyboard. Its own mnemonic comes before the bar's.
    enum class Id { Name = 100, Go };
    VDialog panel({"Panel", dlg::Column{dlg::editLine(Id::Name), dlg::pushButton(Id::Go, "&Ytterligare")}},
                  &frame);
    VEditLine field(Id::Name, &panel);
    VButton go(Id::Go, &panel);
    int went = 0;
    go.setCallback([&](VButton&) { ++went; });
    panel.show();
    ASSERT_TRUE(user.waitUntil([&] { return field.hasFocus(); }));

    // Alt+Y is left out for the panel, whose own button claims it; that case follows the loop.
    const struct {
        const char* focus;
        VWindow& window;
        KeyCode key;
        const char* menu;
    } cases[] = {
        {"chart", chart, Key::Alt | 'Y', "Anal&ysera"},
        {"chart", chart, Key::Alt | 'A', "&Arkiv"},
        {"editor", editor, Key::Alt | 'Y', "Anal&ysera"},
        {"panel", field, Key::Alt | 'A', "&Arkiv"},
    };
    for (const auto& [focus, window, key, menu] : cases) {
        user.click(window, {5, 5});
        user.press(key);
        EXPECT_THAT(opened, ElementsAre(menu)) << focus;
        opened.clear();
        user.press(Key::Escape);
    }

    user.click(field, {5, 5});
    user.press(Key::Alt | 'Y');
    EXPECT_TRUE(user.waitUntil([&] { return went == 1; }));
    EXPECT_THAT(opened, IsEmpty());
}

TEST(MdiStatus, TheHighlightedEntryOfAContextMenuShowsItsHelpInTheMainWindowsStatusLine) {
    struct Frame : VMdiAppView {
        using VMdiAppView::VMdiAppView;
        bool showStatus(std::string_view text) override {
            shown.emplace_back(text);
            return true;
        }
        std::vector<std::string> shown;
    };
    test::User user;
    Frame frame{VFrame(20, 20, 640, 480)};
    frame.show();
    user.settle();
    ASSERT_EQ(VNotifier::instance().mainWindow(), &frame);

    VPopupMenu menu;
    menu.addEntries({{.label = "Redigera", .help = "Möjliggör redigering"_1252, .action = [] {}},
                     {.label = "Datum", .action = [] {}}});
    user.whenContextMenu([&] {
        EXPECT_THAT(frame.shown, IsEmpty());  // nothing until an entry is highlighted
        user.pointAtMenu("Redigera");
        EXPECT_THAT(frame.shown, ElementsAre("Möjliggör redigering"_1252));
        user.closeMenus();
    });
    menu.track(100, 100);
    // Closed, the menu leaves no help behind.
    EXPECT_EQ(frame.shown.back(), "");
}

TEST_F(Mdi, MenusAreBuiltAsTheyOpenAndMayBeDeletedByTheirCommands) {
    int saved = 0;
    VPopupMenu& file = frame.menuBar().addSubMenu("&Arkiv");
    // Two entries share Ctrl+S. The first takes it; a run of the second would show as 100 in
    // saved.
    file.addEntries({{.label = "&Spara\tCtrl+S",
                      .action = [&] { ++saved; },
                      .commandId = 7,
                      .accelerator = Key::Ctrl | 'S'},
                     {.label = "Dubblett", .action = [&] { saved += 100; }, .accelerator = Key::Ctrl | 'S'}});
    // Cleared first because this runs at each opening. Its command removes the file menu, and with
    // it the submenu that is holding the running command.
    file.addSubMenu("Senaste").setOpening([&](VPopupMenu& recent) {
        recent.clear();
        recent.addItem("Bort", [&] { frame.menuBar().removeItem(file); });
    });

    user.press(Key::Ctrl | 'S');
    user.chooseMenu("Arkiv/Spara");
    file.setItemEnabled(7, false);
    user.press(Key::Ctrl | 'S');
    EXPECT_FALSE(user.readMenu("Arkiv").front().enabled);

    file.enableAll(true);
    user.chooseMenu("Arkiv/Senaste/Bort");
    user.press(Key::Ctrl | 'S');
    // One from Ctrl+S and one from the menu. The key did nothing while entry 7 was disabled, not
    // even through the other entry with the same key, nor after the menu was removed.
    EXPECT_EQ(saved, 2);
    EXPECT_EQ(user.readMenu().size(), 1U);
}

}  // namespace
}  // namespace morvalen
