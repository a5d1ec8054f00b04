// A user sets up an optimisation from the menus of the real program, on a real display: its results open in a
// table, from which a row is stored and charted, the stored parameters are listed, and tomorrow's signals
// become alarm levels.
#include <gmock/gmock.h>

#include <thread>

#include "app/models/presentation/XPresentation.h"
#include "app/models/store/OptStore.h"
#include "base/DirectoryPath.h"
#include "foundation/core/Time.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Process.h"
#include "support/market/MarketWorld.h"
#include "support/screen/Screen.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using test::comesTrue;

const std::string mainWindow = "Morvalen 5.3";
const std::string dialog = "Parameteroptimering";
/// The dark grey of a table's headers.
constexpr std::uint32_t headerGrey = 0x565656;

/// The weekday after the last day of the sample market, whose days are lines "#YYYYMMDD".
Time dayAfterLastPrice() {
    const std::string market = files::read(programFolder() + "sample/market.txt").value_or("");
    const std::size_t last = market.rfind("\n#");
    const std::optional<std::int32_t> day = parseInt(std::string_view(market).substr(last + 2, 8));
    Time next = day ? Time::date(*day / 10000, *day / 100 % 100, *day % 100) : Time();
    do
        next = next.add(TimeUnit::Days, 1);
    while (next.weekday() >= 5);
    return next;
}

class OptimisationDialog : public testing::Test {
protected:
    [[nodiscard]] bool shows(const std::string& title, std::chrono::seconds patience = 60s) const {
        return comesTrue([&] { return std::ranges::count(screen.titles(), title) > 0; }, patience);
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

    /// What the store holds of Kursband for the share, at day data and of the user's own type.
    [[nodiscard]] static std::optional<StoredParameters> storedKursband() {
        QXOptStore* handle = QXOptInit(directoryPath(DirectoryKind::Data).c_str());
        const OptStore store{handle};
        std::optional<StoredParameters> found;
        if (const auto model = optModelNumber(store, defaultOptName("Kursband", "Handelsmodeller")))
            found = optGetStoredParams(store, {std::string(test::sample::shareCode), *model, 0, 0}, 2, false);
        QXOptExit(handle);
        return found;
    }

    test::World world{test::Defaults::All};
    test::Screen screen{world};
};

TEST_F(OptimisationDialog, AModelRunOverATypedInstrumentOpensItsTable) {
    test::importSampleMarket();
    const auto launcher = Process::start({programFolder() + "MorvalenLauncher"});
    ASSERT_TRUE(comesTrue([] { return files::exists("run/morvalen/dde"); }) && screen.activate(mainWindow));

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
    ASSERT_TRUE(screen.activate(titleStarting("Optimerar   [")));
    screen.xdotool("key Return");  // Stäng
    EXPECT_TRUE(comesTrue([&] { return screen.count(headerGrey) > 20'000; }, 30s))
        << screen.count(headerGrey);
    picture("table");
    // The table, "Resultat - Optimering : Kursband - Handelsmodeller", opens beside the analyst panel in the
    // maximised frame. The second row becomes current, and its context menu stores it.
    const auto at = [&](int x, int y) { return formatText("mousemove %d %d", x, y); };
    screen.xdotool(at(760, 164) + " click 1");
    screen.xdotool(at(760, 164) + " click 3");
    std::this_thread::sleep_for(1s);
    picture("menu");
    ASSERT_FALSE(storedKursband());
    screen.xdotool(at(820, 483) + " click 1");  // "Spara valda", 319 pixels below the click
    EXPECT_TRUE(comesTrue([&] { return storedKursband().has_value(); }, 20s));

    // A double click on the row's header opens its chart, with the row's values in its legend.
    screen.xdotool(at(530, 164) + " click --repeat 2 1");
    std::this_thread::sleep_for(3s);
    picture("chart");

    // An object list, from the speed bar's button.
    screen.xdotool(at(108, 56) + " click 1");
    std::this_thread::sleep_for(2s);
    ASSERT_TRUE(shows("Ange objektlista"));
    screen.xdotool("key Return");  // "Alla"
    std::this_thread::sleep_for(2s);

    // Moduler > Optimala parametrar asks for the model, the first of those stored, and lists its parameters.
    screen.xdotool("key alt+m o");
    ASSERT_TRUE(shows("Ange modell"));
    screen.xdotool("key Down Return");  // "Kursband - Handelsmodeller"
    std::this_thread::sleep_for(3s);
    picture("parameters");

    // Moduler > Morgondagens signaler: the share, the signal time after the last price, and "Beräkna".
    screen.xdotool("key alt+m m");
    ASSERT_TRUE(shows("Morgondagens Signaler"));
    screen.xdotool(at(913, 375) + " click 1");  // the objects' "Töm"
    screen.xdotool(at(738, 375) + " click 1");  // and their "Lägg till"
    ASSERT_TRUE(comesTrue([&] { return screen.activeTitle() != "Morgondagens Signaler"; }, 20s));
    screen.xdotool("type tro");
    screen.xdotool("key Return");
    ASSERT_TRUE(comesTrue([&] { return screen.activeTitle() == "Morgondagens Signaler"; }, 20s));
    // The signal bar is the weekday after the sample market's last day; the search goes 20 per cent up and
    // down.
    screen.xdotool(at(596, 366) + " click 1");
    screen.xdotool("key ctrl+a");
    screen.xdotool("type " + dayAfterLastPrice().formatDate());
    for (const int y : {191, 222}) {
        screen.xdotool(at(546, y) + " click --repeat 3 1");
        screen.xdotool("key ctrl+a");
        screen.xdotool("type 20");
    }
    picture("signals");
    // "Hjälp" shows the guide at the dialog's own paragraph, over the dialog, and Escape closes only the
    // guide.
    screen.xdotool(at(913, 670) + " click 1");
    ASSERT_TRUE(comesTrue([&] { return screen.activeTitle() == "Användarhandbok"; }, 20s));
    picture("help");
    screen.xdotool("key Escape");
    ASSERT_TRUE(comesTrue([&] { return screen.activeTitle() == "Morgondagens Signaler"; }, 20s));
    screen.xdotool(at(738, 670) + " click 1");  // Beräkna
    ASSERT_TRUE(
        comesTrue([&] { return !titleStarting("Genererar morgondagens signaler   [").empty(); }, 120s));
    ASSERT_TRUE(screen.activate(titleStarting("Genererar morgondagens signaler   [")));
    picture("scanned");
    screen.xdotool("key Return");  // Stäng
    std::this_thread::sleep_for(3s);
    picture("signaltable");

    // "Spara allt" from the context menu makes the signals alarm levels, which the row's chart shows.
    screen.xdotool(at(760, 216) + " click 3");
    std::this_thread::sleep_for(1s);
    picture("signalmenu");
    const std::string alarms = directoryPath(DirectoryKind::Data) + "guardian.qxg";
    const auto hasLevel = [&] {
        return files::read(alarms).value_or("").find(test::sample::shareCode) != std::string::npos;
    };
    EXPECT_FALSE(hasLevel());
    screen.xdotool(at(813, 512) + " click 1");  // "Spara allt", 296 pixels below the click
    EXPECT_TRUE(comesTrue(hasLevel, 20s));
    screen.xdotool(at(530, 216) + " click --repeat 2 1");
    std::this_thread::sleep_for(3s);
    picture("alarms");
    // The launcher is ended with the test.
}

}  // namespace
}  // namespace morvalen
