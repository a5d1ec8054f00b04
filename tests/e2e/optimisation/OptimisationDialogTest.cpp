// A user sets up an optimisation from the menus of the real program, on a real display, and its results open
// in a table.
#include <gmock/gmock.h>

#include "base/DirectoryPath.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Process.h"
#include "support/screen/Screen.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using test::comesTrue;

const std::string mainWindow = "Morvalen 5.3";
const std::string dialog = "Parameteroptimering";
/// The dark grey of a table's headers.
constexpr std::uint32_t headerGrey = 0x565656;

class OptimisationDialog : public testing::Test {
protected:
    [[nodiscard]] bool shows(const std::string& title, std::chrono::seconds patience = 60s) const {
        return comesTrue([&] { return std::ranges::count(screen.titles(), title) > 0; }, patience);
    }

    [[nodiscard]] bool activate(const std::string& title) const {
        return comesTrue([&] {
            screen.xdotool("windowactivate " + screen.windowOf(title));
            return screen.activeTitle() == title;
        });
    }

    [[nodiscard]] std::string titleStarting(const std::string& start) const {
        for (const std::string& title : screen.titles()) {
            if (title.starts_with(start))
                return title;
        }
        return {};
    }

    /// The screen for a person to look at, when MORVALEN_PICTURES names a folder.
    void picture(const std::string& name) const {
        if (const char* folder = std::getenv("MORVALEN_PICTURES"))
            static_cast<void>(files::copy("Xvfb_screen0", std::string(folder) + "/" + name + ".xwd", true));
    }

    test::World world{test::Defaults::All};
    test::Screen screen{world};
};

TEST_F(OptimisationDialog, AModelRunOverATypedInstrumentOpensItsTable) {
    test::importSampleMarket();
    const auto launcher = Process::start({programFolder() + "MorvalenLauncher"});
    ASSERT_TRUE(comesTrue([] { return files::exists("run/morvalen/dde"); }) && activate(mainWindow));

    screen.xdotool("key alt+m a");  // Moduler > Parameteroptimering
    ASSERT_TRUE(shows(dialog));
    picture("dialog");
    // Both sides have a "Lägg till": the first Alt+L goes to the objects' one, and the space bar presses it.
    screen.xdotool("key alt+l space");
    ASSERT_TRUE(comesTrue([&] { return screen.activeTitle() != dialog; }, 20s));
    screen.xdotool("type tro");
    screen.xdotool("key Return");
    ASSERT_TRUE(comesTrue([&] { return screen.activeTitle() == dialog; }, 20s));

    // The first model of the list, in the right-hand column below "Modeller:".
    screen.xdotool(formatText("mousemove --window %s 380 236 click 1", screen.windowOf(dialog)));
    screen.xdotool("key alt+b alt+k");  // Tabell, Kör
    picture("running");
    ASSERT_TRUE(comesTrue([&] { return !titleStarting("Optimerar   [").empty(); }, 120s));
    ASSERT_TRUE(activate(titleStarting("Optimerar   [")));
    screen.xdotool("key Return");  // Stäng
    EXPECT_TRUE(comesTrue([&] { return screen.count(headerGrey) > 20'000; }, 30s))
        << screen.count(headerGrey);
    picture("table");
    // The launcher is ended with the test.
}

}  // namespace
}  // namespace morvalen
