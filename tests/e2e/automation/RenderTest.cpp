// A DDE client that has the active chart drawn into a window of its own, on a real display.
#include <gmock/gmock.h>
#include <xcb/xcb.h>

#include <set>
#include <thread>

#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "support/dde/DdeClient.h"
#include "support/screen/Screen.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using test::comesTrue;

// Also the mask that keeps the three colour bytes of a pixel and drops the byte above them.
constexpr std::uint32_t white = 0xFFFFFF;
constexpr int rendered = 100;  // the size that the chart is told

/// A plain window of the test's own, as another program has one, white until something draws on it.
class ClientWindow {
public:
    // A null display name makes xcb take the one in DISPLAY, so the test's screen must be set up
    // before this window is made.
    explicit ClientWindow(const std::string& title) : server_(xcb_connect(nullptr, nullptr), xcb_disconnect) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(server_.get())).data;
        id_ = xcb_generate_id(server_.get());
        const std::uint32_t background[] = {screen->white_pixel};
        // At 300 by 200 the window is larger than the rendered square, which leaves a margin to
        // the right and below where stray drawing would show.
        xcb_create_window(server_.get(), XCB_COPY_FROM_PARENT, id_, screen->root, 0, 0, 300, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, background);
        // The title is what the test finds the window by on the screen.
        xcb_change_property(server_.get(), XCB_PROP_MODE_REPLACE, id_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            static_cast<std::uint32_t>(title.size()), title.data());
        xcb_map_window(server_.get(), id_);
        // xcb queues requests; without the flush the window might not appear while the test waits
        // for it.
        xcb_flush(server_.get());
    }

    [[nodiscard]] std::uint32_t id() const { return id_; }

private:
    // The X server destroys the window when this connection closes, so the connection has to live
    // as long as the object.
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> server_;
    std::uint32_t id_ = 0;
};

TEST(Render, DrawsTheActiveChartIntoTheClientsWindowAndNothingForAnIdThatNamesNone) {
    test::World world{test::Defaults::All};
    const IniFile ini{directoryPath(DirectoryKind::Settings) + "morval40.ini"};
    // The settings are written before the launcher starts, so that they are there when it reads
    // them.
    ini.setInt("Quexal", "ConfirmExit", 0);
    ini.setInt("LastStatus", "Tools", 10);  // no palette
    test::Screen screen{world};
    test::importSampleMarket();
    test::addDemoWorkspace();
    const std::unique_ptr<Process> launcher = Process::start({programFolder() + "MorvalenLauncher"});
    ASSERT_TRUE(comesTrue([] { return files::exists("run/morvalen/dde"); }));
    // The socket alone does not show that a chart is there to render, so the test waits for drawn
    // prices too.
    ASSERT_TRUE(comesTrue([&] { return screen.count(0x0000FF) >= 1000; }));  // the charts' prices

    const ClientWindow client("Klient");
    ASSERT_TRUE(comesTrue([&] { return screen.areaOf("Klient").width == 300; }));
    const test::ScreenArea area = screen.areaOf("Klient");
    // The distinct colours of the 100 by 100 square at the window's top left corner, from a new
    // capture at each call.
    const auto colours = [&] {
        std::set<std::uint32_t> found;
        const test::ScreenPixels pixels = screen.pixelsOf(area);
        for (int y = area.y; y < area.y + rendered; ++y)
            for (int x = area.x; x < area.x + rendered; ++x)
                found.insert(pixels.at(x, y) & white);
        return found;
    };
    // Looks at two points 5 pixels outside the square, (105, 5) and (5, 105) from the corner,
    // which must keep the background.
    const auto untouched = [&] {
        const test::ScreenPixels pixels = screen.pixelsOf(area);
        return pixels.at(area.x + rendered + 5, area.y + 5) == white &&
               pixels.at(area.x + 5, area.y + rendered + 5) == white;
    };
    // An all-white start is needed for any later colour to count as the chart's.
    ASSERT_TRUE(comesTrue([&] { return colours() == std::set<std::uint32_t>{white}; }));

    test::DdeClient dde;
    EXPECT_EQ(dde.ask("INITIATE MORVAL COMMAND"), "ACK 0");
    // Zero, no hexadecimal number, nothing at all, and a number that is no window here: each is
    // still acknowledged with "ACK 0", so the answer alone does not tell whether anything was
    // drawn.
    for (const char* nothing : {"[RENDER(0)]", "[RENDER(ZZ)]", "[RENDER()]", "[RENDER(FFFFFFFF)]"})
        EXPECT_EQ(dde.ask(std::string("EXECUTE ") + nothing), "ACK 0") << nothing;
    // That nothing happens cannot be polled for: comesTrue would succeed at once on the still
    // white window. The pause gives a wrong drawing time to appear.
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(colours(), std::set<std::uint32_t>{white});

    // The id travels in hexadecimal without a prefix, so 0x1a00001 is sent as "1a00001".
    EXPECT_EQ(dde.ask(formatText("EXECUTE [RENDER(%x)]", client.id())), "ACK 0");
    EXPECT_TRUE(comesTrue([&] { return colours().size() > 3; }, 20s));
    // Checked after the chart has shown up, since before that the margin would be white in any
    // case.
    EXPECT_TRUE(untouched());

    EXPECT_EQ(dde.ask("EXECUTE [QUIT]"), "ACK 0");
    EXPECT_TRUE(launcher->waitFor(90s) && launcher->wait() == 0);
}

}  // namespace
}  // namespace morvalen
