// A new user makes an index of their own from the main application, and charts it.
#include <gmock/gmock.h>

#include "database/prices/PriceData.h"
#include "platform/CodePage.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Path.h"
#include "support/screen/Screen.h"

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

    [[nodiscard]] bool isActive(const std::string& title) const {
        return comesTrue([&] { return screen.activeTitle() == path::nativeSpelling(title); }, 60s);
    }

    [[nodiscard]] bool activate(const std::string& title) const {
        return comesTrue([&] {
            screen.xdotool("windowactivate " + screen.windowOf(path::nativeSpelling(title)));
            return screen.activeTitle() == path::nativeSpelling(title);
        });
    }

    void keys(const std::string& words) const { screen.xdotool("key --delay 60 " + words); }

    /// A window that has just come up may not take keys yet; like a user, we then press again.
    [[nodiscard]] bool opens(const std::string& words, const std::string& title) const {
        return comesTrue([&] {
            keys(words);
            return comesTrue([&] { return screen.activeTitle() == path::nativeSpelling(title); }, 5s);
        });
    }
    void type(const std::string& text) const { screen.xdotool("type --delay 60 '" + text + "'"); }

    test::World world{test::Defaults::All};
    const IniFile ini{directoryPath(DirectoryKind::Settings) + "morval40.ini"};
    test::Screen screen;
    std::unique_ptr<Process> launcher;
};

TEST_F(CustomIndex, DISABLED_ANewIndexIsMadeFromTheModulesMenuAndCharted) {
    test::importSampleMarket();
    launcher = Process::start({programFolder() + "MorvalenLauncher"});
    ASSERT_TRUE(comesTrue([] { return files::exists("run/morvalen/dde"); }));
    ASSERT_TRUE(activate("No Sets") || activate(mainWindow));
    if (screen.activeTitle() == "No Sets")
        keys("Return");
    ASSERT_TRUE(activate(mainWindow));

    ASSERT_TRUE(opens("alt+m e", indexProgram));
    ASSERT_TRUE(opens("alt+n", "Nytt eget index"));
    type("Mitt index");
    keys("Tab Tab ctrl+a");
    type("20200102");
    ASSERT_TRUE(opens("alt+l", "Lägg till objekt"_1252));
    type("troll");
    keys("alt+b");
    type("10000");
    keys("Return");
    ASSERT_TRUE(isActive("Nytt eget index"));
    keys("alt+s");
    ASSERT_TRUE(isActive(indexProgram));

    PriceData prices(directoryPath(DirectoryKind::Data) + "PDBA");
    QXRec first;
    ASSERT_TRUE(comesTrue([&] { return prices.getRecord("FOND1", Time::date(2020, 1, 2), first); }));
    EXPECT_EQ(first.close, 100);
    EXPECT_TRUE(comesTrue([&] { return ini.getString("QXPORT", "FOND1").size() == 10; }));  // today

    keys("alt+s");  // "&Stäng"
    ASSERT_TRUE(comesTrue([&] { return screen.windowOf(indexProgram).empty(); }));
    ASSERT_TRUE(activate(mainWindow));
    ASSERT_TRUE(opens("ctrl+o", "Välj Aktuellt Objekt"_1252));
    type("mitt");
    keys("Return");
    EXPECT_TRUE(comesTrue([&] { return screen.count(priceBlue) >= 500; }));
    EXPECT_TRUE(comesTrue([&] { return ini.getString("LastStatus", "CurrentItem") == "FOND1"; }));

    ASSERT_TRUE(activate(mainWindow));
    keys("alt+F4");
    EXPECT_TRUE(launcher->waitFor(90s));
}

}  // namespace
}  // namespace morvalen
