// A new user makes an index of their own from the main application, and charts it.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <tuple>
#include <vector>

#include "database/prices/PriceData.h"
#include "indexprog/ui/RecalcWindow.h"
#include "platform/CodePage.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Path.h"
#include "portfolio/library/QXPort.h"
#include "support/screen/Screen.h"
#include "support/ui/WidgetsApplication.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using test::comesTrue;

const std::string mainWindow = "Morvalen 5.3";
const std::string indexProgram = "Morvalen indexmodul";
constexpr std::uint32_t priceBlue = 0x0000FF;

class CustomIndex : public testing::Test {
protected:
    CustomIndex() : screen(world) { ini.setInt("Quexal", "ConfirmExit", 0); }

    /// "&Stäng" ends the index program with its "END" box, which has the program's title too.
    void endProgram(const std::string& program) const {
        const std::string window = screen.windowOf(program);
        screen.keys("alt+s");
        ASSERT_TRUE(comesTrue([&] {
            const std::string box = screen.windowOf(program);
            return !box.empty() && box != window && screen.activeTitle() == program;
        }));
        screen.keys("Return");
        ASSERT_TRUE(screen.isGone(program));
    }

    /// Reads what the index program stored, as another program would.
    [[nodiscard]] static bool inPortfolios(const std::function<bool(QXPortHandle)>& read) {
        const std::string data = directoryPath(DirectoryKind::Data);
        const QXPortHandle handle = QXPortInit((data + "PDBA").c_str(), (data + "QXDATA").c_str());
        const bool found = handle != nullptr && read(handle);
        QXPortExit(handle);
        return found;
    }

    test::World world{test::Defaults::All};
    const IniFile ini{directoryPath(DirectoryKind::Settings) + "morval40.ini"};
    test::Screen screen;
    std::unique_ptr<Process> launcher;
};

TEST_F(CustomIndex, ANewIndexIsMadeFromTheModulesMenuAndCharted) {
    const std::string opener = world.write("desktop/xdg-open", "#!/bin/sh\nexit 3\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const test::ScopedVariable path("PATH", (world.path("desktop") + ":" + std::getenv("PATH")).c_str());
    test::importSampleMarket();
    launcher = Process::start({programFolder() + "MorvalenLauncher"});
    // The socket opens when the start-up is over, and the sample market has sets, so no warning comes first.
    ASSERT_TRUE(comesTrue([] { return files::exists("run/morvalen/dde"); }));
    ASSERT_TRUE(screen.isActive(mainWindow));

    ASSERT_TRUE(screen.opens("alt+m e", indexProgram));
    ASSERT_TRUE(screen.opens("alt+n", "Nytt eget index"));
    screen.type("Mitt index");
    screen.keys("Tab Tab ctrl+a");
    screen.type("20200102");
    ASSERT_TRUE(screen.opens("alt+l", "Lägg till objekt"_1252));
    screen.type("troll");
    screen.keys("alt+b");
    screen.type("10000");
    screen.keys("Return");
    // The holding and its purchase are stored as the dialog closes, on the start date that was typed.
    ASSERT_TRUE(screen.isGone("Lägg till objekt"_1252));
    QXPortTrans purchase{};
    float close = 0;
    ASSERT_TRUE(comesTrue([&] {
        return inPortfolios([&](QXPortHandle handle) {
            QXPortSetFond(handle, "FOND1");  // 0 before Save, and current all the same
            QXPortDate day{2020, 1, 2, 0};
            return QXPortGetFirstTrans(handle, "TROLL", &purchase) == 1 &&
                   QXPortGetPrice(handle, "TROLL", &day, &close) == 1;
        });
    }));
    EXPECT_EQ(std::tuple(purchase.Date.Year, purchase.Date.Month, purchase.Date.Day), std::tuple(2020, 1, 2));
    EXPECT_NEAR(purchase.Quantity * close, 10000, close / 100);  // to the shown hundredth
    ASSERT_TRUE(screen.isActive("Nytt eget index"));
    screen.keys("alt+s");

    // Saving values the index behind a window of its own, which then closes.
    PriceData prices(directoryPath(DirectoryKind::Data) + "PDBA");
    QXRec first;
    ASSERT_TRUE(comesTrue([&] { return prices.getRecord("FOND1", Time::date(2020, 1, 2), first); }));
    EXPECT_EQ(first.close, 100);
    ASSERT_TRUE(comesTrue([&] { return ini.getString("QXPORT", "FOND1").size() == 10; }));  // today
    ASSERT_TRUE(screen.isGone("Räknar om eget index"_1252));
    QXPortFond index{};
    ASSERT_TRUE(inPortfolios([&](QXPortHandle handle) { return QXPortGetFirstFond(handle, &index) == 1; }));
    EXPECT_STREQ(index.Code, "FOND1");
    EXPECT_STREQ(index.Name, "Mitt index");
    ASSERT_TRUE(screen.isActive(indexProgram));

    // Valuing it again from its start keeps the keyboard with the main window, without a click.
    ASSERT_TRUE(screen.opens("alt+u", "Uppdatera kurser (Mitt index)"));
    screen.keys("alt+r alt+u");
    ASSERT_TRUE(screen.isGone("Uppdatera kurser (Mitt index)"));
    ASSERT_TRUE(screen.isGone("Räknar om eget index"_1252));
    EXPECT_TRUE(comesTrue([&] { return screen.activeTitle() == indexProgram; }, 10s));
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(screen.activeTitle(), indexProgram);

    // Help on a desktop without a viewer for the guide says so, in a box of the program's title.
    const auto shown = [&] { return std::ranges::count(screen.titles(), indexProgram); };
    screen.keys("alt+h");  // "&Hjälp"
    ASSERT_TRUE(comesTrue([&] { return shown() == 2; }));
    screen.keys("Return");
    ASSERT_TRUE(comesTrue([&] { return shown() == 1; }));
    ASSERT_TRUE(screen.isActive(indexProgram));

    endProgram(indexProgram);
    ASSERT_TRUE(screen.isActive(mainWindow));
    ASSERT_TRUE(screen.opens("ctrl+o", "Välj Aktuellt Objekt"_1252));
    screen.type("mitt");
    screen.keys("Return");
    EXPECT_TRUE(comesTrue([&] { return screen.count(priceBlue) >= 500; }));
    EXPECT_TRUE(comesTrue([&] { return ini.getString("LastStatus", "CurrentItem") == "FOND1"; }));

    // The index is deleted by answering "&Ja" to the program's question.
    ASSERT_TRUE(screen.isActive(mainWindow));
    ASSERT_TRUE(screen.opens("alt+m e", indexProgram));
    screen.keys("alt+t");  // "&Ta bort"
    ASSERT_TRUE(comesTrue([&] { return std::ranges::count(screen.titles(), indexProgram) == 2; }));
    screen.keys("alt+j");
    EXPECT_TRUE(comesTrue([&] {
        return !inPortfolios([&](QXPortHandle handle) { return QXPortGetFirstFond(handle, &index) == 1; });
    }));
    ASSERT_TRUE(screen.isActive(indexProgram));
    endProgram(indexProgram);

    ASSERT_TRUE(screen.isActive(mainWindow));
    screen.keys("alt+F4");
    EXPECT_TRUE(launcher->waitFor(90s));
}

TEST_F(CustomIndex, AShownAgainDialogOpensInTheMiddleOfItsOwnerAsBefore) {
    launcher = Process::start({programFolder() + "qxportf"});
    ASSERT_TRUE(screen.isActive(indexProgram));
    const test::ScreenArea owner = screen.areaOf(indexProgram);
    std::vector<test::ScreenArea> places;
    for (int showing = 0; showing < 3; ++showing) {
        ASSERT_TRUE(screen.opens("alt+n", "Nytt eget index"));
        places.push_back(screen.areaOf("Nytt eget index"));
        screen.keys("Escape");
        ASSERT_TRUE(screen.isGone("Nytt eget index"));
        ASSERT_TRUE(screen.isActive(indexProgram));
    }
    EXPECT_EQ(places[1], places[0]);
    EXPECT_EQ(places[2], places[0]);
    EXPECT_NEAR(places[0].x + places[0].width / 2, owner.x + owner.width / 2, 1);
    EXPECT_NEAR(places[0].y + places[0].height / 2, owner.y + owner.height / 2, 1);
    endProgram(indexProgram);
}

TEST_F(CustomIndex, TheRecalculationNoticeIsDrawnBeforeTheWorkStarts) {
    test::widgetsApplication();  // on the screen's display, as the program is
    indexprog::RecalcWindow notice(nullptr);
    notice.begin("Mitt index");
    // A recalculation runs no event loop, so what the screen shows now stands until the work is done.
    const std::string caption = path::nativeSpelling("Räknar om eget index"_1252);
    test::ScreenArea area;
    ASSERT_TRUE(comesTrue([&] { return (area = screen.areaOf(caption)).width > 0; }, 10s));
    std::this_thread::sleep_for(500ms);  // as long as the window manager may take to frame it
    const test::ScreenPixels inside = screen.pixelsOf(area);
    const auto light = std::ranges::count_if(inside.colours, [](std::uint32_t colour) {
        return (colour & 0xFF) > 0xC0 && (colour >> 8 & 0xFF) > 0xC0 && (colour >> 16 & 0xFF) > 0xC0;
    });
    const auto dark =
        std::ranges::count_if(inside.colours, [](std::uint32_t colour) { return colour < 0x404040; });
    EXPECT_GT(light, std::ssize(inside.colours) / 2) << "the notice's own background";
    EXPECT_GT(dark, 50) << "its texts";
    notice.end();
}

}  // namespace
}  // namespace morvalen
