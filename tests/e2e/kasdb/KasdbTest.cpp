// The database manager on a real display, started from the main application and used with keys as by a new
// user of the demonstration market.
#include <gmock/gmock.h>

#include "base/DirectoryPath.h"
#include "database/api/InstrumentCalls.h"
#include "database/api/SessionCalls.h"
#include "platform/CodePage.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "support/screen/Screen.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using test::comesTrue;

const std::string mainWindow = "Morvalen 5.3";
const std::string manager = "Databashanteraren";

class DatabaseManager : public testing::Test {
protected:
    DatabaseManager() : screen(world) {
        ini.setInt("Quexal", "ConfirmExit", 0);
        test::importSampleMarket();
    }

    [[nodiscard]] bool isActive(const std::string& title) const {
        return comesTrue([&] { return screen.activeTitle() == title; });
    }

    [[nodiscard]] bool activate(const std::string& title) const {
        return comesTrue([&] {
            screen.xdotool("windowactivate " + screen.windowOf(title));
            return screen.activeTitle() == title;
        });
    }

    void keys(const std::string& words) const { screen.xdotool("key --delay 60 " + words); }
    void type(const std::string& text) const { screen.xdotool("type --delay 60 '" + text + "'"); }

    [[nodiscard]] bool startMainApplication() {
        programs.push_back(Process::start({programFolder() + "MorvalenLauncher"}));
        return comesTrue([] { return files::exists("run/morvalen/dde"); }) && activate(mainWindow);
    }

    Process& startManager() {
        programs.push_back(Process::start({programFolder() + "kasdb"}));
        return *programs.back();
    }

    [[nodiscard]] std::string nameOf(const char* code) const {
        const int session = KessaDBLogon(nullptr, nullptr, 0, nullptr);
        char name[81] = "";
        KessaDBGetObjName(session, code, name, sizeof name);
        KessaDBLogoff(session);
        return name;
    }

    [[nodiscard]] IniFile managerIni() const {
        return IniFile(directoryPath(DirectoryKind::Settings) + "KASDB.INI");
    }

    test::World world{test::Defaults::All};
    const IniFile ini{directoryPath(DirectoryKind::Settings) + "morval40.ini"};
    test::Screen screen;
    /// Those that outlive the test are killed.
    std::vector<std::unique_ptr<Process>> programs;
};

TEST_F(DatabaseManager, ANewUserRenamesAnObjectAndKeepsAList) {
    ASSERT_TRUE(startMainApplication());
    keys("ctrl+o");
    ASSERT_TRUE(isActive("Välj Aktuellt Objekt"));
    type("kug");
    keys("Return");
    ASSERT_TRUE(comesTrue([&] { return ini.getString("LastStatus", "CurrentItem") == "KUGGE"; }));

    // Moduler > Databashanteraren... passes the current object.
    ASSERT_TRUE(activate(mainWindow));
    keys("alt+m d");
    ASSERT_TRUE(isActive(manager));

    // Objekt > Redigera...: the name field has the focus.
    keys("alt+o r");
    ASSERT_TRUE(isActive("Redigera objekt"));
    keys("ctrl+a");
    type("KUGGE OCH SKRUV AB");
    keys("alt+s");
    ASSERT_TRUE(comesTrue([&] { return nameOf("KUGGE") == "KUGGE OCH SKRUV AB"; }));
    keys("Escape");
    ASSERT_TRUE(isActive(manager));

    // The main application's chooser finds the new name.
    ASSERT_TRUE(activate(mainWindow));
    keys("ctrl+o");
    ASSERT_TRUE(isActive("Välj Aktuellt Objekt"));
    type("peppar p");
    keys("Return");
    ASSERT_TRUE(comesTrue([&] { return ini.getString("LastStatus", "CurrentItem") == "PEPPAR"; }));
    ASSERT_TRUE(activate(mainWindow));
    keys("ctrl+o");
    ASSERT_TRUE(isActive("Välj Aktuellt Objekt"));
    type("kugge och");
    keys("Return");
    ASSERT_TRUE(comesTrue([&] { return ini.getString("LastStatus", "CurrentItem") == "KUGGE"; }));

    // Objektlista > Skapa...: two marked objects go over together, in the order of the list of all.
    ASSERT_TRUE(activate(manager));
    keys("alt+l s");
    ASSERT_TRUE(isActive("Skapa objektlista"));
    type("pep");
    keys("Insert Insert Return alt+s");
    ASSERT_TRUE(isActive("Spara som"));
    type("mina");
    keys("Return");
    const std::string mina = directoryPath(DirectoryKind::Sets) + "mina.qxs";
    ASSERT_TRUE(comesTrue([&] { return files::exists(mina); }));
    EXPECT_EQ(files::read(mina).value_or(""), "+PEPPAR\r\n+PKHUS\r\n");
    ASSERT_TRUE(isActive("Skapa objektlista"));
    keys("Escape");
    ASSERT_TRUE(isActive(manager));

    // A second copy names the program and brings the first to the front.
    Process& second = startManager();
    ASSERT_TRUE(isActive("Allready running"));
    keys("Return");
    ASSERT_TRUE(second.waitFor(30s));
    EXPECT_TRUE(isActive(manager));

    // The copy that the main application started ends, and keeps what it saw.
    keys("alt+a a");
    ASSERT_TRUE(comesTrue([&] {
        const std::vector<std::string> titles = screen.titles();
        return std::ranges::find(titles, manager) == titles.end();
    }));
    const IniFile settings = managerIni();
    ASSERT_TRUE(comesTrue([&] { return settings.getString("LastFiles", "History1") == mina; }));
    EXPECT_EQ(settings.getString("LastFiles", "History2"), "KUGGE && SKRUVLÖS"_1252);
    EXPECT_EQ(settings.getString("Kasdb", "CheckMsg"), "Yes");

    // After a restart the File menu offers the list; Objekt > Ta bort then asks about all its objects.
    Process& again = startManager();
    ASSERT_TRUE(isActive(manager));
    keys("alt+a 1");
    keys("alt+o t");
    EXPECT_TRUE(isActive("Ta bort objekt"));
    keys("Escape");
    ASSERT_TRUE(isActive(manager));
    keys("alt+a a");
    ASSERT_TRUE(again.waitFor(30s));
    EXPECT_EQ(again.wait(), 0);
    EXPECT_EQ(nameOf("PEPPAR"), "PEPPAR PEPPAR FÖRSÄKRING"_1252);
}

}  // namespace
}  // namespace morvalen
