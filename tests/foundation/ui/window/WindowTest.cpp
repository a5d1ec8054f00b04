/*
 * Exercises single windows: how places and attachments are resolved, how painting, keys, mouse,
 * help, timers and posted messages are delivered, and how scroll bars, captions and the desktop's
 * frame affect a window's size. A recording view turns handler calls into lines of text; taking
 * the list also empties it, so an expected sequence covers just the steps since the last take.
 * Most tests share a shown top-level window as the parent, and settling the user first keeps the
 * events of creation apart from those under test. The tests of top-level places check against the
 * frame that Qt reports.
 */
#include <gmock/gmock.h>

#include <thread>

#include "foundation/ui/controls/VScrollBar.h"
#include "foundation/ui/desktop/Clipboard.h"
#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/window/VAppView.h"
#include "foundation/ui/window/VNotifier.h"
#include "foundation/ui/window/VTimer.h"
#include "platform/CodePage.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

std::string withNumbers(std::string name, int a, int b) {
    return name + ' ' + std::to_string(a) + ' ' + std::to_string(b);
}

// Writes down each handled call as a name and numbers, such as "resized 120 80". Painting and keys
// are answered with false, so tests can show that such an answer leads neither to a second
// painting nor to the parent hearing the key.
class Recorder : public VView {
public:
    using VView::VView;

    Events take() { return std::exchange(events_, {}); }

    bool resized(int width, int height) override { return note(withNumbers("resized", width, height)); }
    bool paint() override {
        note("paint");
        return false;
    }
    bool keyDown(KeyCode key, char character) override {
        // Through unsigned char, since char may be signed: Å is 197 in code page 1252 and would
        // otherwise come out as -59.
        note(withNumbers("key", key, static_cast<unsigned char>(character)));
        return false;
    }
    bool leftButtonDown(int x, int y) override { return note(withNumbers("down", x, y)); }
    bool leftButtonUp(int x, int y) override { return note(withNumbers("up", x, y)); }
    bool mouseEnter(bool) override { return note("enter"); }
    bool mouseLeave(bool) override { return note("leave"); }
    bool mouseWheel(int delta, KeyCode keys, int, int) override {
        return note(withNumbers("wheel", delta, keys));
    }
    int unhandledMessage(int message, std::intptr_t first, std::intptr_t) override {
        return note(withNumbers("message", message, static_cast<int>(first))) ? 7 : 0;
    }

private:
    bool note(std::string event) {
        events_.push_back(std::move(event));
        return true;
    }

    Events events_;
};

class Windows : public testing::Test {
protected:
    Windows() {
        top.show();
        user.settle();
    }

    test::User user;
    VNotifier& notifier = VNotifier::instance();
    VAppView top{VFrame(50, 50, 400, 300)};
};

TEST(Frame, ResolvesFractionsAndCharacters) {
    // A number such as -10500 is a fraction of the parent in ten-thousandths, counted from -10000:
    // 500 is 5 percent, so 50 of 1000 and 40 of 800. In the same way -18500 is 85 percent, so 850
    // and 680.
    EXPECT_EQ(VFrame(-10500, -10500, -18500, -18500).resolve({1000, 800}),
              VRectangle::fromSize(50, 40, 850, 680));
    // The positive numbers are sixteenths of a character: 16 is one width of 7, 32 two heights of
    // 15, 160 ten widths. The height is a fraction, half of 800.
    EXPECT_EQ(VFrame::inCharacters(16, 32, 160, -15000).resolve({1000, 800}, {7, 15}),
              VRectangle::fromSize(7, 30, 70, 400));

    VFrame corners(0, 20, -20000, 30);
    // In this mode width and height hold the right and bottom edges, so a height of 50 from a top
    // of 20 gives 70. The right edge was a fraction and stays one.
    corners.kind = VRectangle::Mode::Corners;
    corners.setSize({1000, 800}, 100, 50);
    EXPECT_TRUE(VFrame::isFraction(corners.width));
    EXPECT_EQ(corners.height, 70);
}

TEST_F(Windows, AHiddenViewIsResizedAndPaintedBeforeTheCallReturns) {
    Recorder view({0, 0, 10, 10}, &top, Style::Hidden);
    view.setSize(120, 80);
    EXPECT_THAT(view.take(), ElementsAre("resized 120 80"));
    view.repaintAll();
    EXPECT_THAT(view.take(), ElementsAre("paint"));
}

TEST_F(Windows, AWindowIsPaintedOncePerInvalidationWhateverItAnswers) {
    Recorder view({0, 0, 100, 100}, &top);
    user.settle();
    EXPECT_THAT(view.take(), ElementsAre("resized 100 100", "paint"));
    view.invalidate();
    // Two invalidations before one settling merge into a single painting, and the false answer
    // does not leave the area to be painted again.
    view.invalidate(VRectangle(0, 0, 5, 5));
    user.settle();
    EXPECT_THAT(view.take(), ElementsAre("paint"));
    user.settle();
    EXPECT_THAT(view.take(), IsEmpty());
}

TEST_F(Windows, ALineDrawnTwiceFromAMouseHandlerLeavesNoTrace) {
    struct CrossHair : VView {
        using VView::VView;
        bool leftButtonDown(int, int y) override {
            VPort port;
            port.attach(*this);
            // This mode is its own inverse: with pen p and ground d the first line gives not (p
            // xor d), and the second turns that back into d.
            port.setDrawMode(DrawMode::NotXor);
            port.usePen(VPen(colours::Red));
            port.line(0, y, 100, y);
            return true;
        }
    } view({0, 0, 100, 100}, &top);
    constexpr Colour ground = rgb(10, 200, 90);
    view.setBackground(VBrush(ground));
    user.settle();

    user.click(view, {5, 40});
    EXPECT_NE(user.pixel(view, {50, 40}), ground);
    user.click(view, {5, 40});
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(user.pixel(view, {x, 40}), ground) << x;
}

TEST_F(Windows, ChildrenFollowTheirAttachments) {
    VWindow body({0, 0, 10, 10}, &top);
    auto bar = std::make_unique<VWindow>(VFrame(0, 0, VFrame::fraction(10000), 30), &top);
    VWindow corner({0, 0, 40, 20}, &top);
    top.attach(body, Edge::Top, AttachTo::OppositeEdge, 2, bar.get());
    top.attach(body, Edge::Bottom, AttachTo::OppositeEdge, 0, &corner);
    top.attach(body, Edge::Left, AttachTo::Parent, 5);
    top.attach(body, Edge::Right, AttachTo::SameEdge, 0, &corner);
    top.attach(corner, Edge::Right, AttachTo::Parent, 8);
    top.attach(corner, Edge::Bottom, AttachTo::Parent);

    top.setClientSize(500, 200);
    EXPECT_EQ(bar->getBounds(), VRectangle(0, 0, 500, 30));
    // The corner's right edge is 500 - 8 = 492 and it keeps its 40 by 20. The body runs from 30 +
    // 2 = 32 under the bar to the corner's top at 180.
    EXPECT_EQ(corner.getBounds(), VRectangle(452, 180, 492, 200));
    EXPECT_EQ(body.getBounds(), VRectangle(5, 32, 492, 180));

    // Now bar needs body and body needs bar. The layout answers false and leaves the corner alone:
    // at a width of 300 its left edge would have become 300 - 8 - 40 = 252.
    top.attach(*bar, Edge::Left, AttachTo::SameEdge, 0, &body);
    EXPECT_FALSE(top.layoutChildren(300, 300)) << "a circle";
    EXPECT_EQ(corner.getBounds().left, 452);
    bar.reset();
    EXPECT_TRUE(top.layoutChildren());
    // Deleting bar drops the attachments to it. With its top free, the body takes its own height
    // of 10 again, up from 180.
    EXPECT_EQ(body.getBounds(), VRectangle(5, 170, 492, 180));
}

TEST_F(Windows, AParentDeletesOnlyTheChildrenThatItOwns) {
    auto parent = std::make_unique<VView>(VFrame::whole(), &top, Style::VScroll);
    // A local of the test, so the parent must not delete it, only cut it loose: its handle becomes
    // 0, and the view and its scroll bar can still be called.
    VView member({0, 0, 10, 10}, parent.get(), Style::HScroll);
    const WindowPointer owned(&parent->make<VWindow>(VFrame(), parent.get()));
    parent.reset();
    user.settle();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(member.handle(), 0U);
    member.hScrollBar()->hide();
    EXPECT_THAT(top.children(), IsEmpty());
}

TEST_F(Windows, EachKeyArrivesOnceWithItsCodeAndCharacter) {
    Recorder outer(VFrame::whole(), &top);
    Recorder view(VFrame::whole(), &outer);
    view.takeFocus();
    user.settle();
    view.take();
    outer.take();

    user.type("aÅ"_1252);
    for (const KeyCode key :
         {KeyCode{Key::Tab}, Key::Ctrl | Key::Left, KeyCode{Key::PadDivide}, KeyCode{Key::Delete}})
        user.press(key);
    // Ctrl counts as 8192 in a key code, so Ctrl+Left is 8192 + 37 = 8229. Keys that type nothing,
    // such as Left and Delete, come with the character 0.
    EXPECT_THAT(view.take(),
                ElementsAre("key 65 97", "key 16384 197", "key 9 9", "key 8229 0", "key 111 47", "key 46 0"));
    EXPECT_THAT(outer.take(), IsEmpty());
}

TEST_F(Windows, TabSkipsWhatCannotTakeTheFocus) {
    // The order of creation is the tab order, and it wraps at both ends, so only first and last
    // take turns.
    VWindow first({}, &top), hidden({}, &top, Style::Hidden), disabled({}, &top), last({}, &top);
    const VPopupWindow popup({0, 0, 20, 20}, &top, Style::Hidden);
    disabled.enable(false);
    first.takeFocus();
    user.press(Key::Tab);
    EXPECT_TRUE(last.hasFocus());
    user.press(Key::Tab);
    EXPECT_TRUE(first.hasFocus());
    user.press(Key::Shift | Key::Tab);
    EXPECT_TRUE(last.hasFocus());
}

TEST_F(Windows, TheMouseReachesTheWindowUnderIt) {
    Recorder left({0, 0, 100, 100}, &top), right({100, 0, 100, 100}, &top);
    const VWindow inner({0, 0, 20, 20}, &right);
    user.settle();
    left.take();
    right.take();

    user.moveMouse(top, {10, 10});
    user.moveMouse(top, {150, 50});
    // The press keeps the mouse with right until the release, so the release comes as 90 - 100 =
    // -10 and left hears no enter. Two notches of the wheel are 2 times 120 = 240.
    user.drag(top, {130, 40}, {90, 40});
    user.turnWheel(top, {105, 5}, -2, Key::Ctrl);
    EXPECT_THAT(left.take(), ElementsAre("enter", "leave"));
    EXPECT_THAT(right.take(), ElementsAre("enter", "down 30 40", "up -10 40", "wheel -240 8192"));
    EXPECT_TRUE(right.hasFocus());
}

TEST_F(Windows, ACaptureEndsWhenItsWindowIsHidden) {
    Recorder captor({0, 0, 100, 100}, &top), other({100, 0, 100, 100}, &top);
    user.settle();
    captor.take();
    other.take();
    notifier.captureMouse(captor);
    // While captured, the click at 5, 5 of other is told to captor in its own coordinates, 100 + 5
    // = 105.
    user.click(other, {5, 5});
    EXPECT_THAT(captor.take(), ElementsAre("down 105 5", "up 105 5"));
    captor.hide();
    user.click(other, {5, 5});
    EXPECT_THAT(other.take(), ElementsAre("down 5 5", "up 5 5"));
}

TEST_F(Windows, HelpGoesToTheHookWithTheNearestContext) {
    VWindow outer(VFrame::whole(), &top);
    Recorder inner(VFrame::whole(), &outer);
    outer.setHelpId(42);
    inner.takeFocus();
    // Inner has no context yet, so the request carries 42 from its parent. Shift+F1 then does
    // nothing, as help has not been made available.
    user.press(Key::F1);
    user.press(Key::Shift | Key::F1);
    EXPECT_FALSE(notifier.isHelpMode());

    top.setHelpAvailable(true);
    inner.setHelpId(43);
    user.press(Key::Shift | Key::F1);
    inner.take();
    // In help mode the press is used up as a request for 43; inner must not see it as a click.
    user.pressMouse(inner, {5, 5});
    EXPECT_THAT(inner.take(), IsEmpty());
    EXPECT_THAT(user.helpRequests(), ElementsAre(42, 43));
}

TEST_F(Windows, PostedMessagesWaitThroughPaintingAndSkipWindowsThatAreGone) {
    Recorder view({}, &top, Style::Hidden);
    // The temporary is destroyed at the end of this statement, so the handle names a window that
    // is gone.
    const WindowHandle gone = Recorder({}, &top).handle();
    EXPECT_EQ(VNotifier::send(view.handle(), 1041, 1), 7);
    // Posting comes from another thread; the join makes sure that both messages are waiting before
    // painting is processed.
    std::thread([&] {
        VNotifier::post(gone, 1041, 2);
        VNotifier::post(view.handle(), 1041, 3);
    }).join();

    notifier.processPaintMessages();
    EXPECT_THAT(view.take(), ElementsAre("message 1041 1"));
    EXPECT_TRUE(notifier.processPending());
    EXPECT_THAT(view.take(), ElementsAre("message 1041 3"));

    notifier.quit(5);
    notifier.processPaintMessages();
    EXPECT_FALSE(notifier.processPending());
    EXPECT_EQ(notifier.run(), 5);
}

TEST_F(Windows, ALongRunSeesOnlyTheAbortKeys) {
    Recorder view(VFrame::whole(), &top);
    view.takeFocus();
    user.settle();
    view.take();
    user.pressLater('C');
    // C alone is no abort key and is used up here: it reaches the view neither now nor later. An
    // abort key is reported once.
    EXPECT_FALSE(notifier.takeAbortKey());
    user.pressLater(Key::Ctrl | 'C');
    EXPECT_TRUE(notifier.takeAbortKey());
    EXPECT_FALSE(notifier.takeAbortKey());
    user.pressLater('Q');
    EXPECT_TRUE(notifier.takeAbortKey());
    EXPECT_THAT(view.take(), IsEmpty());
}

TEST_F(Windows, TimersNeitherReenterNorOutliveThemselves) {
    int once = 0;
    VTimer single([&] { ++once; });
    single.startOnce(1);

    int ticks = 0;
    auto timer = std::make_unique<VTimer>();
    timer->setCallback([&] {
        ++ticks;
        // This waits in a nested loop for far longer than the interval of 1, so a timer that could
        // fire inside its own callback would raise ticks to 2.
        EXPECT_FALSE(user.waitUntil([&] { return ticks > 1; }, 20));
        timer.reset();
    });
    timer->start(1);
    EXPECT_TRUE(user.waitUntil([&] { return !timer; }));
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(single.isActive());
}

TEST_F(Windows, AViewsScrollBarIsNotScaledAndGivesBackItsRoom) {
    VView view({0, 0, 200, 100}, &top, Style::HScroll);
    VScrollBar& bar = *view.hScrollBar();
    std::vector<int> heard;
    bar.setCallback([&](int position) { heard.push_back(position); });
    // The limits go beyond 16 bits and must come through unscaled. A page up from 100000 gives
    // 60000, the click on the arrow 59990 and three lines down 60020.
    bar.setRange(100000, 0, 10, 40000);
    EXPECT_EQ(bar.setPosition(200000), 100000);
    bar.pageUp();
    EXPECT_THAT(heard, IsEmpty());
    user.click(view, {5, 92});  // the left arrow
    bar.setNotifyOnSet(true);
    bar.lineDown(3);
    EXPECT_THAT(heard, ElementsAre(59990, 60020));

    EXPECT_EQ(view.getSize().height, 98 - systemMetric(Metric::ScrollBarWidth));  // within the border
    bar.hide();
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(view.getSize().height, 98);
}

TEST_F(Windows, AViewWithScrollBarsHasABorder) {
    const int bar = systemMetric(Metric::ScrollBarWidth);
    // The border takes one pixel on each side, and a scroll bar brings it by itself: asking for
    // Style::Border as well takes no more.
    const struct {
        StyleWord style;
        VSize client;
    } cases[] = {
        {0, {200, 100}},
        {Style::Border, {198, 98}},
        {Style::HScroll, {198, 98 - bar}},
        {Style::VScroll, {198 - bar, 98}},
        {Style::HScroll | Style::VScroll | Style::Border, {198 - bar, 98 - bar}},
    };
    for (const auto& [style, client] : cases) {
        VView view({0, 0, 200, 100}, &top, style);
        EXPECT_EQ(view.getSize(), client) << style;
    }
}

TEST_F(Windows, AnyWindowsBarTakesARangeWithoutBeingHeardAndHoldsNoText) {
    using Bar = VScrollBar::Bar;
    VView view({0, 0, 200, 100}, &top, Style::HScroll);
    VScrollBar control({0, 0, 16, 80}, &top);
    int heard = 0;
    for (VScrollBar* bar : {view.hScrollBar(), &control}) {
        bar->setNotifyOnSet(true);
        bar->setCallback([&](int) { ++heard; });
    }
    EXPECT_TRUE(VScrollBar::setWindowRange(view, Bar::Horizontal, -5, 70));
    EXPECT_TRUE(VScrollBar::setWindowRange(control, Bar::Control, 3, 9));
    EXPECT_EQ(std::pair(view.hScrollBar()->minimum(), view.hScrollBar()->maximum()), std::pair(-5, 70));
    EXPECT_EQ(std::pair(control.minimum(), control.maximum()), std::pair(3, 9));
    EXPECT_EQ(heard, 0);
    // False means that the window has no bar of that kind; Bar::Control fits only a scroll bar
    // that is itself the window.
    EXPECT_FALSE(VScrollBar::setWindowRange(view, Bar::Vertical, 0, 10));
    EXPECT_FALSE(VScrollBar::setWindowRange(view, Bar::Control, 0, 10));
    EXPECT_FALSE(VScrollBar::setWindowRange(control, Bar::Horizontal, 0, 10));

    const int arrow = systemMetric(Metric::ScrollBarWidth);
    EXPECT_EQ(control.textSize(40, 3), VSize(arrow, arrow));
}

// Without the desktop's caption a window draws a border of its own, which must not take the client's room.
TEST_F(Windows, AWindowKeepsItsClientAreaWithoutItsCaption) {
    for (const StyleWord style : {Style::Sizable, StyleWord{0}}) {
        VView view({100, 100, 200, 100}, nullptr, style);
        view.setTitle("Panel");
        view.setClientSize(200, 100);
        view.show();
        user.settle();
        const VLocation origin = view.clientToScreen({0, 0});
        // Off, then on again, each measured against the client's place before either, so a shift
        // that the second step undid would still be caught by the first.
        for (const bool shown : {false, true}) {
            view.showCaption(shown);
            user.settle();
            EXPECT_EQ(view.getSize(), VSize(200, 100)) << style << shown;
            EXPECT_EQ(view.clientToScreen({0, 0}), origin) << style << shown;
        }
    }
}

// A top-level window's place is that of its frame, caption included, as a stored place means; the desktop
// tells the frame's widths only once it has shown the window.
TEST(TopLevelPlace, IsThatOfTheFrameAndComesBackAsItWasGiven) {
    test::User user;
    VAppView owner{VFrame(40, 40, 600, 400)};
    const VRectangle place = VRectangle::fromSize(120, 90, 300, 200);
    const struct {
        const char* kind;
        StyleWord style;
        bool popup;
    } cases[] = {
        {"a view that can be sized", Style::Caption | Style::Sizable, false},
        {"a view of a fixed size", Style::Caption, false},
        {"a popup with a caption", Style::Caption | Style::SystemMenu | Style::Sizable, true},
    };
    for (const auto& [kind, style, popup] : cases) {
        SCOPED_TRACE(kind);
        std::unique_ptr<VView> window =
            popup ? std::make_unique<VPopupWindow>(VFrame(0, 0, 50, 50), &owner, style)
                  : std::make_unique<VView>(VFrame(0, 0, 50, 50), nullptr, style);
        window->setTitle("Platsen");
        window->hide();
        window->setRectangle(place);
        window->show();
        user.settle();
        const QWidget& widget = *window->peer()->outer();
        EXPECT_EQ(ui::fromQRect(widget.frameGeometry()), place);
        // Without a frame both rectangles would be equal and the checks around this one would
        // prove nothing.
        EXPECT_NE(widget.geometry(), widget.frameGeometry()) << "the desktop gives it no frame";
        EXPECT_EQ(window->getBounds(), place);
        EXPECT_EQ(window->clientToScreen({}), ui::fromQPoint(widget.geometry().topLeft()));
        // Read back and given again, hidden and shown, the place stays.
        for (int round = 0; round < 2; ++round) {
            window->hide();
            EXPECT_EQ(window->placement().normal, place);
            window->setRectangle(window->placement().normal);
            window->show();
            user.settle();
            EXPECT_EQ(window->placement().normal, place);
        }
    }
}

// A desktop can move a window as it frames it, such as to keep a dialog wholly on the screen, also one that
// was hidden again at once; until the window is on the screen, it comes back to the place that it was given.
TEST(TopLevelPlace, IsKeptWhenTheDesktopMovesTheWindowBeforeItIsOnTheScreen) {
    test::User user;
    const VRectangle place = VRectangle::fromSize(120, 90, 300, 200);
    VView window(VFrame(0, 0, 50, 50), nullptr, Style::Caption | Style::Sizable | Style::Hidden);
    window.setTitle("Platsen");
    window.setRectangle(place);
    window.show();
    window.hide();
    QWidget& widget = *window.peer()->outer();
    const QRect inside = widget.geometry();
    // Plays the desktop: the hidden window is pushed by 1 and 25 without the view being told.
    // Showing it must bring back inside.
    widget.move(widget.pos() - QPoint(1, 25));
    window.show();
    user.settle();
    EXPECT_EQ(widget.geometry(), inside);
    EXPECT_EQ(ui::fromQRect(widget.frameGeometry()), place);

    // Once it has been on the screen, the desktop moves it only as the user asks, and it stays where it is
    // put.
    widget.move(widget.pos() + QPoint(30, 40));
    window.hide();
    window.show();
    user.settle();
    // 120 + 30 and 90 + 40: this move is kept.
    EXPECT_EQ(window.getBounds(), VRectangle::fromSize(150, 130, 300, 200));
}

TEST(TopLevelPlace, KeepsItsNormalPlaceWhileMaximisedAndAnInsideThatWasAskedFor) {
    test::User user;
    const VRectangle place = VRectangle::fromSize(100, 80, 400, 300);
    VAppView view{VFrame(0, 0, 50, 50)};
    view.setRectangle(place);
    view.maximize();
    user.settle();
    EXPECT_EQ(view.placement().normal, place);
    view.restore();
    user.settle();
    EXPECT_EQ(ui::fromQRect(view.peer()->outer()->frameGeometry()), place);

    VView panel(VFrame(0, 0, 50, 50), nullptr, Style::Caption | Style::Sizable | Style::Hidden);
    panel.setTitle("Panel");
    // The size is that of the inside and the position that of the frame; neither may be traded for
    // the other when the window gets its frame.
    panel.setClientSize(260, 120);
    panel.setPosition(200, 150);
    panel.show();
    user.settle();
    EXPECT_EQ(panel.getSize(), VSize(260, 120));
    EXPECT_EQ(panel.getBounds().topLeft(), VLocation(200, 150));
}

TEST_F(Windows, TheClipboardKeepsTextAndPictures) {
    // Tabs and the CR LF pair must come back as they were, without any change of line ends.
    clipboard::setText("Köp\tSälj\r\n1\t2"_1252);
    EXPECT_EQ(clipboard::text(), "Köp\tSälj\r\n1\t2"_1252);

    VBitMap picture(4, 3);
    picture.setPixel({1, 2}, colours::Red);
    clipboard::setPicture(picture, "image/wmf", "bytes");
    EXPECT_EQ(clipboard::picture().getPixel({1, 2}), colours::Red);
    EXPECT_EQ(clipboard::data("image/wmf"), "bytes");
}

}  // namespace
}  // namespace morvalen
