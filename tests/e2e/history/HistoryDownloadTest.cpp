// A caller of the history library fetches the history of a new instrument, has the converter store it, and a
// new user then charts it in the main application.
#include <gmock/gmock.h>

#include <cmath>

#include "base/DirectoryPath.h"
#include "database/prices/PriceData.h"
#include "historydl/Quofeed.h"
#include "platform/CodePage.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/SharedLibrary.h"
#include "support/http/HistoryServer.h"
#include "support/market/MarketWorld.h"
#include "support/screen/Screen.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using test::comesTrue;

const std::string mainWindow = "Morvalen 5.3";
constexpr std::uint32_t priceBlue = 0x0000FF;
constexpr Time firstDay = Time::date(2023, 6, 19);  // a Monday
constexpr Time lastDay = Time::date(2024, 6, 14);

constexpr int days = 260;  // the weekdays from the first to the last day

double closeOf(int day) {
    return 150 + 40 * std::sin(day / 20.0) + day / 10.0;
}

/// A year of weekdays of a company that the market database has not heard of, as the data service sends it.
std::string historyUpdate() {
    std::string text = "+NYHET,Nyhetsbolaget\r\n";
    int day = 0;
    for (Time date = firstDay; date <= lastDay; date = date.add(TimeUnit::Days, 1)) {
        if (date.weekday() >= 5)  // Saturday or Sunday
            continue;
        const double close = closeOf(day);
        text += formatText("#%d\r\nNYHET,%s,%s,%s,%d\r\n", date.toYyyymmdd(), formatFixed(close + 2, 2),
                           formatFixed(close - 2, 2), formatFixed(close, 2), 1000 + day);
        ++day;
    }
    EXPECT_EQ(day, days);
    return text;
}

/// What a caller of the library does with each archive: it has the converter store it.
void convert(intptr_t context, const char* path) {
    auto& results = *reinterpret_cast<std::vector<std::optional<int>>*>(context);
    results.push_back(runProgram({programFolder() + "winztcnv", {path}}));
}

class HistoryDownload : public testing::Test {
protected:
    HistoryDownload() : screen(world) { ini.setInt("Quexal", "ConfirmExit", 0); }

    /// The screen as the server keeps it, for a person to look at, when MORVALEN_PICTURES names a folder.
    static void picture(const std::string& name) {
        if (const char* folder = std::getenv("MORVALEN_PICTURES"))
            static_cast<void>(files::copy("Xvfb_screen0", std::string(folder) + "/" + name + ".xwd", true));
    }

    test::World world{test::Defaults::All};
    const IniFile ini{directoryPath(DirectoryKind::Settings) + "morval40.ini"};
    test::Screen screen;
    test::HistoryServer server{world.path("served")};
    std::unique_ptr<Process> launcher;
};

TEST_F(HistoryDownload, ANewInstrumentsHistoryArrivesAndIsCharted) {
    test::importSampleMarket();
    const std::string zip = world.path("served/history/nyhet.zip");
    files::createFolders(world.path("served/history"));
    test::writeZipFile(zip, {{"nyhet.txt", historyUpdate()}});
    server.put("/system/quofeed/servers/wwwservers.htm",
               "<TEXT>\r\n" + server.address() + ":1\r\n<br>\r\n</TEXT>\r\n");
    server.put("/system/quofeed/servers/cross.htm",
               "<html>\r\n<TEXT>\r\nNYHET\tHistory\t/history/nyhet.zip\tNyhetsbolaget\r\n<br>\r\n</"
               "TEXT>\r\n</html>\r\n");
    const IniFile quofeed(directoryPath(DirectoryKind::Settings) + "quofeed.ini");
    quofeed.setString("Quofeed", "ServersAddress", server.address());
    files::createFolders(directoryPath(DirectoryKind::Temporary) + "tmpUpd");

    // The caller knows the library only by its name.
    const SharedLibrary library(programFolder() + SharedLibrary::fileNameOf("Quofeed"));
    ASSERT_TRUE(library) << library.error();
    const auto init = library.function<void()>("QFInit");
    const auto download = library.function<int(intptr_t, QFArchiveArrived)>("QFStartDownLoadHistory");
    const auto cleanUp = library.function<void()>("QFCleanUp");
    ASSERT_TRUE(init && download && cleanUp);
    std::vector<std::optional<int>> conversions;
    init();
    EXPECT_EQ(download(reinterpret_cast<intptr_t>(&conversions), convert), QFDone);
    cleanUp();
    ASSERT_THAT(conversions, testing::ElementsAre(0));

    PriceData prices(directoryPath(DirectoryKind::Data) + "PDBA");
    QXRec first;
    QXRec last;
    ASSERT_TRUE(prices.getRecord("NYHET", firstDay, first));
    ASSERT_TRUE(prices.getRecord("NYHET", lastDay, last));
    EXPECT_FLOAT_EQ(first.close, 150);
    EXPECT_NEAR(last.close, closeOf(days - 1), 0.006);

    launcher = Process::start({programFolder() + "MorvalenLauncher"});
    ASSERT_TRUE(comesTrue([] { return files::exists("run/morvalen/dde"); }));
    ASSERT_TRUE(screen.isActive(mainWindow));
    screen.keys("ctrl+o");
    ASSERT_TRUE(screen.isActive("Välj Aktuellt Objekt"_1252));
    screen.xdotool("type --delay 60 nyhet");
    screen.keys("Return");
    EXPECT_TRUE(comesTrue([&] { return ini.getString("LastStatus", "CurrentItem") == "NYHET"; }));
    EXPECT_TRUE(comesTrue([&] { return screen.count(priceBlue) >= 500; }));
    picture("history-chart");

    ASSERT_TRUE(screen.isActive(mainWindow));
    screen.keys("alt+F4");
    EXPECT_TRUE(launcher->waitFor(90s));
}

}  // namespace
}  // namespace morvalen
