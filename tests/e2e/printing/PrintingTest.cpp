// The real program on a real display, printing the demonstration's charts on the pretend printer as a new
// user would: from the File menu, with the mouse and the keys.
#include <gmock/gmock.h>

#include <cstdio>
#include <thread>

#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "support/screen/Screen.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using test::comesTrue;
using testing::HasSubstr;

const std::string mainWindow = "Morvalen 5.3";
const std::string printDialog = "Utskrift";
constexpr std::uint32_t priceBlue = 0x0000FF;

/// What a page of the job holds as text.
std::string textOfPage(const std::string& pdf, int page) {
    const std::string command = "pdftotext -layout -f " + std::to_string(page) + " -l " +
                                std::to_string(page) + " '" + pdf + "' - 2>/dev/null";
    FILE* const pipe = popen(command.c_str(), "r");
    std::string printed;
    for (int character = 0; pipe && (character = std::fgetc(pipe)) != EOF;)
        printed += static_cast<char>(character);
    if (pipe)
        pclose(pipe);
    return printed;
}

class Printing : public testing::Test {
protected:
    Printing() {
        ini.setInt("Quexal", "ConfirmExit", 0);
        ini.setInt("LastStatus", "Tools", 10);  // no palette
    }

    /// A key as the user presses it, with time for the program to take it in.
    void press(const std::string& key) const {
        screen.xdotool("key " + key);
        std::this_thread::sleep_for(300ms);
    }

    /// Clicks a point of the window, measured from its top left or, when negative, from its far edges.
    void clickIn(const std::string& title, int x, int y) const {
        const test::ScreenArea area = screen.areaOf(title);
        const int atX = x < 0 ? area.width + x : x;
        const int atY = y < 0 ? area.height + y : y;
        screen.xdotool("mousemove --window " + screen.windowOf(title) + " " + std::to_string(atX) + " " +
                       std::to_string(atY) + " click 1");
        std::this_thread::sleep_for(300ms);
    }

    test::World world{test::Defaults::All};
    const IniFile ini{directoryPath(DirectoryKind::Settings) + "morval40.ini"};
    test::Screen screen{world};
    std::unique_ptr<Process> launcher;
};

TEST_F(Printing, TheDemonstrationsChartsPrintTwoToAPageWithTheComment) {
    test::importSampleMarket();
    test::addDemoWorkspace();
    launcher = Process::start({programFolder() + "MorvalenLauncher"});
    ASSERT_TRUE(comesTrue([] { return files::exists("run/morvalen/dde"); }) && screen.activate(mainWindow));
    ASSERT_TRUE(comesTrue([&] { return screen.count(priceBlue) >= 1000; }));

    press("alt+a");
    press("u");
    ASSERT_TRUE(comesTrue([&] { return screen.activeTitle() == printDialog; }, 30s));
    press("alt+g");  // "Samla diagram"
    press("alt+l");  // the columns
    press("2");
    press("alt+r");  // the rows
    press("1");
    clickIn(printDialog, 200, -63);  // the comment, just above the buttons
    screen.xdotool("type 'Veckans diagram'");
    press("alt+s");

    const std::string job = world.path("printed/job1.pdf");
    ASSERT_TRUE(comesTrue([&] { return world.printedPages(1) > 0; }, 60s));
    EXPECT_EQ(world.printedPages(1), 2);
    const std::string first = textOfPage(job, 1);
    EXPECT_THAT(first, HasSubstr("Skriven av Morvalen"));
    EXPECT_THAT(first, HasSubstr("Veckans diagram"));
    EXPECT_THAT(first, HasSubstr("Morvalen. Inte investeringsråd."));
    EXPECT_THAT(textOfPage(job, 2), HasSubstr("Veckans diagram"));
    EXPECT_EQ(ini.getString("MatrixPrintSettings", "DiaCols"), "2");

    ASSERT_TRUE(screen.activate(mainWindow));
    screen.xdotool("key alt+F4");
    EXPECT_TRUE(launcher->waitFor(90s) && launcher->wait() == 0);
}

}  // namespace
}  // namespace morvalen
