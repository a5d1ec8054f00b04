// A new user reads and keeps notes on a real display, with keys and mouse: the information browser from the
// View menu, a note retitled and one deleted, a text of his own written and read again, a chart's marker
// clicked, and the popup of the current item from the speed bar.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "app/host/AppContext.h"
#include "base/DirectoryPath.h"
#include "database/session/QXDatabase.h"
#include "foundation/core/ParameterBlock.h"
#include "platform/CodePage.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "support/screen/Screen.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using test::comesTrue;
using testing::Contains;
using testing::Not;

const std::string mainWindow = "Morvalen 5.3";
constexpr std::uint32_t priceBlue = 0x0000FF;
constexpr int rowHeight = 17;               // and the heading's, in the table's font
constexpr std::uint32_t accent = 0x246BC4;  // the information button's disc
constexpr std::uint32_t risingField = 0x00FF00;
constexpr std::uint32_t fallingField = 0xFF0000;
constexpr int documentsTop = 61;  // below the speed bar
constexpr int informationButtonY = 38;
constexpr int chartCaptionY = 75;
constexpr int markerX = 1175, markerY = 600;  // the title of the marker of the note of 40 days ago  // of the
                                              // first chart, which stands in the corner of the client area

class Information : public testing::Test {
protected:
    Information() : screen(world) {
        constexpr int withoutPalette = 10;
        ini.setInt("Quexal", "ConfirmExit", 0);
        ini.setInt("Quexal", "ShowAnalyst", 0);
        ini.setInt("LastStatus", "Tools", withoutPalette);
        // The notes of the current object, and no other service.
        ini.setString("LastStatus", "Browser", "1,0,1,0,0");
    }

    [[nodiscard]] bool isActive(const std::string& title) const {
        return comesTrue([&] { return screen.activeTitle() == title; });
    }
    /// The main window is active, with or without a maximised document window in its title.
    [[nodiscard]] bool frameIsActive() const {
        return comesTrue([&] { return screen.activeTitle().starts_with(mainWindow); });
    }
    [[nodiscard]] bool dialogIsActive() const {
        return comesTrue([&] { return !screen.activeTitle().starts_with(mainWindow); });
    }
    void key(const std::string& keys) const { screen.xdotool("key --delay 80 " + keys); }
    /// Letters the keyboard lacks go one at a time, each held long enough for the program to read it.
    void type(const std::string& text) const {
        const auto plain = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = at + 1;
            while (end < text.size() && plain(text[end]) == plain(text[at]) &&
                   (plain(text[at]) || (text[end] & 0xC0) == 0x80))
                ++end;
            const bool foreign = !plain(text[at]);
            screen.xdotool(formatText("type --delay %d '%s'", foreign ? 400 : 20, text.substr(at, end - at)));
            at = end;
        }
    }
    /// The main window's title, which names a maximised document window too.
    [[nodiscard]] std::string frameTitle() const {
        for (const std::string& title : screen.titles()) {
            if (!title.starts_with(mainWindow))
                continue;
            return title;
        }
        return mainWindow;
    }
    /// At a point of the main window's inside, below its menu bar, as `pixelsOf` counts it.
    void clickAt(int x, int y, int times = 1) const {
        const test::ScreenArea area = screen.areaOf(frameTitle());
        screen.xdotool(
            formatText("mousemove %d %d click --repeat %d --delay 80 1", area.x + x, area.y + y, times));
    }
    /// With MORVALEN_E2E_PICTURES set to a folder, the screen goes there as an XWD file, to be looked at.
    static void picture(const std::string& name) {
        if (const char* const folder = std::getenv("MORVALEN_E2E_PICTURES"))
            if (const auto screen = files::read("Xvfb_screen0"))
                std::ignore = files::save(std::string(folder) + "/" + name + ".xwd", *screen);
    }

    /// The top of the browser's table: the dark heading below the white of the text pane, near the right
    /// edge.
    [[nodiscard]] std::optional<int> tableTop() const {
        const test::ScreenArea area = screen.areaOf(frameTitle());
        const test::ScreenPixels pixels = screen.pixelsOf(area);
        const int x = area.x + area.width - 30;
        bool inText = false;
        for (int y = documentsTop; pixels.contains(x, area.y + y); ++y) {
            const std::uint32_t colour = pixels.at(x, area.y + y);
            const bool white = colour == 0xFFFFFF;
            const bool dark =
                (colour >> 16) < 0x80 && ((colour >> 8) & 0xFF) < 0x80 && (colour & 0xFF) < 0x80;
            if (inText && dark)
                return y;
            inText = inText || white;
        }
        return std::nullopt;
    }

    /// The information button: the column of the speed bar with the most of its disc's blue, right of the
    /// white box of the current item.
    [[nodiscard]] int informationButtonX() const {
        const test::ScreenArea area = screen.areaOf(frameTitle());
        const test::ScreenPixels pixels = screen.pixelsOf(area);
        const auto at = [&](int x, int y) { return pixels.at(area.x + x, area.y + y); };
        // Of the frame's width, what the screen shows.
        const int shown = pixels.area.x + pixels.area.width - area.x;
        int boxEnd = 0;
        for (int x = 0, run = 0, longest = 0; x < shown; ++x) {
            run = at(x, informationButtonY) == 0xFFFFFF ? run + 1 : 0;
            if (run > longest)
                longest = run, boxEnd = x;
        }
        int best = 0, most = 0;
        for (int x = boxEnd + 1; x < shown; ++x) {
            int count = 0;
            for (int y = 0; y < documentsTop; ++y)
                count += at(x, y) == accent;
            if (count > most)
                best = x, most = count;
        }
        return best;
    }

    static std::vector<std::string> notesOf(std::string_view code) {
        std::vector<std::string> titles;
        AppContext context;
        for (const InfoRecord& record : context.database().infoOfObject(code))
            if (record.tag == 30)
                titles.push_back(record.title);
        return titles;
    }

    test::World world{test::Defaults::All};
    const IniFile ini{directoryPath(DirectoryKind::Settings) + "morval40.ini"};
    test::Screen screen;
    std::unique_ptr<Process> launcher;
};

TEST_F(Information, NotesAreReadRetitledDeletedAndAnOwnTextIsKept) {
    test::importSampleMarket();
    ASSERT_EQ(notesOf("TROLL").size(), 2u);
    launcher = Process::start({programFolder() + "MorvalenLauncher"});
    ASSERT_TRUE(comesTrue([] { return files::exists("run/morvalen/dde"); }) && screen.activate(mainWindow));
    ASSERT_TRUE(comesTrue([&] {
        screen.xdotool("key ctrl+o");
        return screen.activeTitle() == "Välj Aktuellt Objekt";
    }));
    type("tro");
    key("Return");
    ASSERT_TRUE(frameIsActive());
    ASSERT_TRUE(comesTrue([&] { return screen.count(priceBlue) >= 1000; }));
    // A double click on the chart's caption maximises it, and so the windows that open after it.
    const int pricesBefore = screen.count(priceBlue);
    clickAt(400, chartCaptionY, 2);
    ASSERT_TRUE(comesTrue([&] { return screen.count(priceBlue) > pricesBefore * 3 / 2; }, 20s));
    picture("1-chart");

    // Visa, Informationsläsare: the two notes of the object, the newest first.
    key("alt+v m");
    ASSERT_TRUE(isActive(mainWindow + " - [Informationsläsare]"));
    std::this_thread::sleep_for(1s);
    picture("2-browser");
    const std::optional<int> top = tableTop();
    ASSERT_TRUE(top);
    const int cellX = 200;  // in the column of titles
    const int firstRowY = *top + rowHeight + rowHeight / 2;

    // A double click on the first note edits it; a new title replaces the old.
    clickAt(cellX, firstRowY, 2);
    ASSERT_TRUE(isActive("Anteckningar"));
    picture("3-edit-note");
    key("ctrl+a");
    type("Order på städ");
    key("Return");
    ASSERT_TRUE(frameIsActive());
    std::this_thread::sleep_for(1s);
    picture("4-retitled");

    // Delete on the other note asks, and Ja deletes it.
    clickAt(cellX, firstRowY + rowHeight);
    key("Delete");
    ASSERT_TRUE(dialogIsActive());
    picture("5-delete-question");
    key("Return");
    ASSERT_TRUE(frameIsActive());

    // Visa, Egen text: written, closed with a yes to saving, and opened again.
    key("alt+v t");
    std::this_thread::sleep_for(2s);
    type("Köp under 150 kr, sälj över 200.");
    picture("6-own-text");
    key("ctrl+F4");
    ASSERT_TRUE(dialogIsActive());
    picture("7-save-question");
    key("alt+j");  // Ja
    ASSERT_TRUE(frameIsActive());
    const std::string ownText = directoryPath(DirectoryKind::Notes) + "TROLL";
    ASSERT_TRUE(comesTrue([&] { return files::exists(ownText); }));
    EXPECT_EQ(files::read(ownText), "Köp under 150 kr, sälj över 200."_1252);
    key("alt+v t");
    std::this_thread::sleep_for(2s);
    picture("8-own-text-again");
    key("ctrl+F4");

    // With the browser closed the chart is in front, and a click on its note's marker shows the note.
    key("alt+v m");
    std::this_thread::sleep_for(2s);
    clickAt(markerX, markerY);
    ASSERT_TRUE(comesTrue([&] {
        return screen.activeTitle().starts_with(mainWindow + " - [Senaste information - TROLLSMEDJAN");
    }));
    picture("9-news-viewer");
    key("ctrl+F4");

    // The popup of the current item, from the speed bar: its changes stand on green or red.
    std::this_thread::sleep_for(1s);
    clickAt(informationButtonX(), informationButtonY);
    ASSERT_TRUE(comesTrue([&] { return screen.count(risingField) + screen.count(fallingField) > 100; }, 30s));
    picture("10-popup");
    // Its default place (1, 1) is that of its frame: along the screen's top lies its caption, not its white
    // inside.
    const test::ScreenPixels alongTop = screen.pixelsOf({20, 2, 130, 6});
    EXPECT_LT(std::ranges::count(alongTop.colours, 0xFFFFFFu), std::ssize(alongTop.colours) / 2);

    screen.xdotool("windowactivate " + screen.windowOf(frameTitle()));
    ASSERT_TRUE(frameIsActive());
    screen.xdotool("key alt+F4");
    ASSERT_TRUE(launcher->waitFor(90s) && launcher->wait() == 0);
    EXPECT_EQ(ini.getInt("ObjInfo", "x"), 1);
    EXPECT_EQ(ini.getInt("ObjInfo", "y"), 1);
    const std::vector<std::string> notes = notesOf("TROLL");
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_THAT(notes, Contains("Order på städ"_1252));
    EXPECT_THAT(notes, Not(Contains("Ny order")));
}

// The popup that a workspace brings back at start is shown before the main window, and lies above it as a
// window that the main window owns, also after a click on the main window.
TEST_F(Information, ThePopupThatTheWorkspaceBringsBackLiesAboveTheMainWindow) {
    test::importSampleMarket();
    ParameterBlock workspace;
    ParameterBlock& popup = workspace.addBlock("Global").addBlock("OBJECTINFO");
    popup.setInt("x", 600);
    popup.setInt("y", 300);
    popup.setInt("w", 190);
    popup.setInt("h", 330);
    ASSERT_TRUE(workspace.writeFile(directoryPath(DirectoryKind::Workspace) + "Popup.QXW"));
    ini.setInt("Quexal", "LoadLastProfile", 1);
    ini.setString("LastStatus", "CurrentProfile", "Popup.QXW");
    ini.setString("LastStatus", "CurrentItem", "TROLL");

    launcher = Process::start({programFolder() + "MorvalenLauncher"});
    ASSERT_TRUE(comesTrue([] { return files::exists("run/morvalen/dde"); }));
    const auto popupIsSeen = [&] { return screen.count(risingField) + screen.count(fallingField) > 100; };
    EXPECT_TRUE(comesTrue(popupIsSeen, 20s));
    picture("11-restored-popup");
    clickAt(200, 500);  // on the empty area of the main window
    ASSERT_TRUE(frameIsActive());
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(popupIsSeen());
    picture("12-main-window-clicked");

    screen.xdotool("key alt+F4");
    ASSERT_TRUE(launcher->waitFor(90s) && launcher->wait() == 0);
    // It was left where the workspace put it.
    EXPECT_EQ(ini.getInt("ObjInfo", "x"), 600);
    EXPECT_EQ(ini.getInt("ObjInfo", "y"), 300);
    EXPECT_EQ(ini.getInt("ObjInfo", "w"), 190);
    EXPECT_EQ(ini.getInt("ObjInfo", "h"), 330);
}

}  // namespace
}  // namespace morvalen
