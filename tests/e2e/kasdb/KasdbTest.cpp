// The database manager on a real display, started from the main application and used with keys as by a new
// user of the demonstration market.
#include <gmock/gmock.h>

#include <cstdio>

#include "base/DirectoryPath.h"
#include "database/api/FilterCalls.h"
#include "database/api/InstrumentCalls.h"
#include "database/api/SessionCalls.h"
#include "database/prices/PriceCalls.h"
#include "platform/CodePage.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/TextCase.h"
#include "support/screen/Screen.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using test::comesTrue;

const std::string mainWindow = "Morvalen 5.3";
const std::string manager = "Databashanteraren";
/// The sample market's company with a split.
const char* const troll = "TROLL";
/// The colour of a chart's prices.
constexpr std::uint32_t priceBlue = 0x0000FF;

class DatabaseManager : public testing::Test {
protected:
    DatabaseManager() : screen(world) {
        ini.setInt("Quexal", "ConfirmExit", 0);
        test::importSampleMarket();
    }

    [[nodiscard]] bool isActive(const std::string& title) const {
        return comesTrue([&] { return screen.activeTitle() == title; });
    }

    void keys(const std::string& words) const { screen.xdotool("key --delay 60 " + words); }

    /// Presses keys in the window of the first title until one of the second is active: a check that still
    /// runs keeps its buttons grey and lets their keys pass.
    [[nodiscard]] bool keysUntil(const std::string& words, const std::string& in,
                                 const std::string& title) const {
        return comesTrue([&] {
            if (screen.activeTitle() == in)
                keys(words);
            return comesTrue([&] { return screen.activeTitle() == title; }, 3s);
        });
    }
    void type(const std::string& text) const { screen.xdotool("type --delay 60 '" + text + "'"); }

    [[nodiscard]] bool startMainApplication() {
        programs.push_back(Process::start({programFolder() + "MorvalenLauncher"}));
        return comesTrue([] { return files::exists("run/morvalen/dde"); }) && screen.activate(mainWindow);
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

    /// What a printout holds as text; empty while it is not there.
    [[nodiscard]] static std::string textOf(const std::string& pdf) {
        FILE* const pipe = popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r");
        std::string text;
        for (int character = 0; pipe && (character = std::fgetc(pipe)) != EOF;)
            text += static_cast<char>(character);
        if (pipe)
            pclose(pipe);
        return text;
    }

    [[nodiscard]] IniFile managerIni() const {
        return IniFile(directoryPath(DirectoryKind::Settings) + "KASDB.INI");
    }

    /// The stored record of a day, as loaded adjusted or not; nothing when there is none of that date.
    [[nodiscard]] std::optional<QXRec> day(const char* code, Time date, bool raw = true) const {
        const int session = KessaDBLogon(nullptr, nullptr, 0, nullptr);
        QXRec record{};
        record.date = date;
        QXTime found;
        const bool got = (raw ? KessaDBGetRecRaw : KessaDBGetRec)(session, code, &record, &found) != 0;
        KessaDBLogoff(session);
        if (!got || found.toYyyymmdd() != date.toYyyymmdd())
            return std::nullopt;
        return record;
    }

    struct Stored {
        std::vector<QXRec> days;
        std::vector<Time> closed;
    };

    /// All that is stored of an instrument, unadjusted.
    [[nodiscard]] Stored storedOf(const char* code) const {
        constexpr int room = 8000;
        const int session = KessaDBLogon(nullptr, nullptr, 0, nullptr);
        std::vector<float> values(6 * room);
        std::vector<QXTime> dates(room), events(room);
        int eventCount = 0;
        QXTime first = Time::date(1980, 1, 1);
        QXTime last = Time::date(2100, 12, 31);
        float* v = values.data();
        const int count = KessaDBLoadPriceDataRaw(session, QXKindDay, code, v, v + room, v + 2 * room,
                                                  v + 3 * room, v + 4 * room, v + 5 * room, events.data(),
                                                  &eventCount, dates.data(), &first, &last, room);
        KessaDBLogoff(session);
        Stored stored;
        for (int i = 0; i < count; ++i)
            stored.days.push_back({dates[i], v[i], v[room + i], v[2 * room + i], v[3 * room + i],
                                   v[4 * room + i], v[5 * room + i]});
        stored.closed.assign(events.begin(), events.begin() + eventCount);
        return stored;
    }

    [[nodiscard]] bool hasEvent(const char* code, Time date) const {
        return std::ranges::any_of(storedOf(code).closed,
                                   [&](Time event) { return event.toYyyymmdd() == date.toYyyymmdd(); });
    }

    /// Whether one day of the main window's prices, near their right end, reaches far above the others: a
    /// column of more than half their height, in the last tenth of their width.
    [[nodiscard]] bool showsAPeakAtTheEnd() const {
        const test::ScreenPixels pixels = screen.pixelsOf(screen.areaOf(mainWindow));
        const test::ScreenArea& area = pixels.area;
        int left = area.width, right = -1, top = area.height, bottom = -1;
        int tallest = 0, tallestAt = 0;
        for (int x = 0; x < area.width; ++x) {
            for (int y = 0, run = 0; y < area.height; ++y) {
                run = pixels.at(area.x + x, area.y + y) == priceBlue ? run + 1 : 0;
                if (run > 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
                if (run > tallest) {
                    tallest = run;
                    tallestAt = x;
                }
            }
        }
        return right - left > 100 && tallest > (bottom - top) / 2 && tallestAt > right - (right - left) / 10;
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
    ASSERT_TRUE(screen.activate(mainWindow));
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
    ASSERT_TRUE(screen.activate(mainWindow));
    keys("ctrl+o");
    ASSERT_TRUE(isActive("Välj Aktuellt Objekt"));
    type("peppar p");
    keys("Return");
    ASSERT_TRUE(comesTrue([&] { return ini.getString("LastStatus", "CurrentItem") == "PEPPAR"; }));
    ASSERT_TRUE(screen.activate(mainWindow));
    keys("ctrl+o");
    ASSERT_TRUE(isActive("Välj Aktuellt Objekt"));
    type("kugge och");
    keys("Return");
    ASSERT_TRUE(comesTrue([&] { return ini.getString("LastStatus", "CurrentItem") == "KUGGE"; }));

    // Objektlista > Skapa...: two marked objects go over together, in the order of the list of all.
    ASSERT_TRUE(screen.activate(manager));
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

TEST_F(DatabaseManager, ANewUserChecksPricesMendsADayClosesAHolidayAndAddsASplit) {
    // The feed sent the market's latest holiday without its closed-day marks, and missed the prices of one
    // company three days before the end.
    const Stored stored = storedOf(troll);
    ASSERT_GE(stored.days.size(), 100U);
    ASSERT_FALSE(stored.closed.empty());
    const Time holiday = stored.closed.back();
    const Time missed = stored.days.rbegin()[2].date;
    const Time lastDay = stored.days.back().date;
    {
        const int session = KessaDBLogon(nullptr, nullptr, 0, nullptr);
        ASSERT_TRUE(KessaDBDelRec(session, troll, &missed));
        for (bool more = KessaDBFilterStart(session) && KessaDBFilterFirst(session); more;
             more = KessaDBFilterNext(session)) {
            char code[81] = "";
            KessaDBFilterGetCode(session, code, sizeof code);
            KessaDBDelRec(session, code, &holiday);
        }
        KessaDBLogoff(session);
    }
    ASSERT_FALSE(hasEvent(troll, holiday));
    // An older import left a price file of a code that no object has.
    {
        const int session = KessaDBLogon(nullptr, nullptr, 0, nullptr);
        QXRec stray = stored.days.back();
        ASSERT_TRUE(KessaDBAddRec(session, "SPOK", &stray));
        KessaDBLogoff(session);
    }
    const IniFile settings = managerIni();
    settings.setString("Data", "DateRange", "Yes");
    settings.setString("Data", "StartDate", holiday.subtract(TimeUnit::Days, 30).formatDate());
    settings.setString("Data", "StopDate", lastDay.formatDate());

    ASSERT_TRUE(startMainApplication());
    keys("ctrl+o");
    ASSERT_TRUE(isActive("Välj Aktuellt Objekt"));
    type("troll");
    keys("Return");
    ASSERT_TRUE(comesTrue([&] { return ini.getString("LastStatus", "CurrentItem") == troll; }));
    ASSERT_TRUE(comesTrue([&] { return screen.count(priceBlue) > 1000; }));
    EXPECT_FALSE(showsAPeakAtTheEnd());
    ASSERT_TRUE(screen.activate(mainWindow));
    keys("alt+m d");
    ASSERT_TRUE(isActive(manager));

    // Kursdata > Kontrollera...: all objects, days without data, no other finding. The dialog keeps the
    // choices for the next time.
    keys("alt+k k");
    ASSERT_TRUE(isActive("Kontrollera kursdata"));
    keys("alt+a alt+f ctrl+a");
    type("99");
    keys("alt+h alt+d alt+k");
    ASSERT_TRUE(isActive("Kontrollera"));
    // Every object misses the holiday; all of them go into a list.
    ASSERT_TRUE(keysUntil("alt+m alt+s", "Kontrollera", "Spara som"));
    type("saknas");  // the dialog adds the extension
    keys("Return");
    const std::string missing = directoryPath(DirectoryKind::Sets) + "saknas.qxs";
    ASSERT_TRUE(comesTrue([&] { return files::exists(missing); }));
    // Thirty companies and the index; the options are left out by their names.
    EXPECT_EQ(std::ranges::count(files::read(missing).value_or(""), '+'), 31);
    keys("Escape");
    ASSERT_TRUE(isActive("Kontrollera kursdata"));
    keys("Escape");
    ASSERT_TRUE(isActive(manager));

    // Kursdata > Stänga börsdag...: the holiday, for all objects.
    keys("alt+k b");
    ASSERT_TRUE(isActive("Stänga börsdag"));
    keys("alt+a alt+d");
    type(holiday.formatDate());
    keys("Return");
    ASSERT_TRUE(isActive("Stäng börsdag"));
    keys("alt+j");
    ASSERT_TRUE(comesTrue([&] { return hasEvent("KUGGE", holiday) && hasEvent(troll, holiday); }));
    ASSERT_TRUE(isActive(manager));

    // Checked again, only the missed day is left; "&Korrigera..." opens the editor on its row. Its high
    // stands far above every other, so that a chart shows it.
    keys("alt+k k");
    ASSERT_TRUE(isActive("Kontrollera kursdata"));
    keys("alt+a alt+k");
    ASSERT_TRUE(isActive("Kontrollera"));
    ASSERT_TRUE(keysUntil("alt+m alt+k", "Kontrollera", "Korrigera kursdata"));
    const int close = static_cast<int>(std::lround(stored.days.rbegin()[3].close));
    const int high = 3 * close;
    type(std::to_string(high));
    keys("Right");
    type(std::to_string(close - 1));
    keys("Right");
    type(std::to_string(close));
    keys("Right");
    type(std::to_string(close) + ",5");
    keys("Right");
    type("5000");
    keys("alt+s");
    ASSERT_TRUE(isActive("Spara kursdata"));
    keys("Return");
    ASSERT_TRUE(comesTrue([&] { return day(troll, missed).has_value(); }));
    const QXRec mended = *day(troll, missed);
    EXPECT_EQ(mended.high, high);
    EXPECT_EQ(mended.low, close - 1);
    EXPECT_EQ(mended.open, close);
    EXPECT_EQ(mended.close, close + 0.5F);
    EXPECT_EQ(mended.volume, 5000);

    // The main application's chart, moved to another company and back, shows the day.
    for (const char* code : {"KUGGE", troll}) {
        ASSERT_TRUE(screen.activate(mainWindow));
        keys("ctrl+o");
        ASSERT_TRUE(isActive("Välj Aktuellt Objekt"));
        type(toLower(code));
        keys("Return");
        ASSERT_TRUE(comesTrue([&] { return ini.getString("LastStatus", "CurrentItem") == code; }));
    }
    EXPECT_TRUE(comesTrue([&] { return showsAPeakAtTheEnd(); }));
    ASSERT_TRUE(screen.activate("Korrigera kursdata"));
    keys("Escape");
    ASSERT_TRUE(isActive("Kontrollera"));
    keys("Escape");
    ASSERT_TRUE(isActive("Kontrollera kursdata"));
    // The next check finds nothing, so there is nothing to mark or save.
    keys("alt+k");
    ASSERT_TRUE(isActive("Kontrollera"));
    keys("alt+m alt+s");
    EXPECT_FALSE(comesTrue([&] { return screen.activeTitle() == "Spara som"; }, 3s));
    keys("Escape");
    ASSERT_TRUE(isActive("Kontrollera kursdata"));
    keys("Escape");
    ASSERT_TRUE(isActive(manager));

    // Kursdata > Splittar och emissioner...: a 2:1 split on the last day halves the prices up to it.
    const float before = day(troll, missed, false)->close;
    keys("alt+k s");
    ASSERT_TRUE(isActive("Splittar och emissioner"));
    keys("alt+n");
    ASSERT_TRUE(isActive("Nya split- och emissionsdata"));
    type(lastDay.formatDate());
    keys("alt+h");
    type("2");
    keys("Tab");
    type("1");
    keys("Tab Return");
    ASSERT_TRUE(isActive("Splittar och emissioner"));
    ASSERT_TRUE(comesTrue([&] { return day(troll, missed, false)->close == before / 2; }));
    keys("Escape");
    ASSERT_TRUE(isActive(manager));

    // Kursdata > Redigera... > Skriv ut...: the last three weeks, to a file.
    keys("alt+k r");
    ASSERT_TRUE(isActive("Redigera kursdata"));
    keys("alt+u");
    ASSERT_TRUE(isActive("Skriv ut kursdata"));
    const Time from = lastDay.subtract(TimeUnit::Days, 20);
    keys("alt+d alt+f ctrl+a");
    type(from.formatDate());
    keys("alt+u");
    ASSERT_TRUE(isActive("Skriv ut"));
    const std::string printout = world.path("kursdata.pdf");
    keys("alt+f ctrl+a");
    type(printout);
    keys("Return");
    ASSERT_TRUE(comesTrue([&] { return !textOf(printout).empty(); }));
    const std::string printed = textOf(printout);
    EXPECT_THAT(printed, testing::HasSubstr("TROLLSMEDJAN"));
    EXPECT_THAT(printed, testing::HasSubstr(lastDay.formatDate()));
    EXPECT_THAT(printed, testing::HasSubstr(missed.formatDate()));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr(from.subtract(TimeUnit::Days, 3).formatDate())));
    ASSERT_TRUE(isActive("Redigera kursdata"));
    keys("Escape");
    ASSERT_TRUE(isActive(manager));

    // Objekt > Kontrollera...: in the price folders, a file that no object names.
    keys("alt+o k");
    ASSERT_TRUE(isActive("Kontrollera objekt"));
    keys("alt+a alt+d alt+k");
    ASSERT_TRUE(isActive("Kontrollera"));
    ASSERT_TRUE(keysUntil("alt+m alt+s", "Kontrollera", "Spara som"));
    type("utan.qxs");
    keys("Return");
    const std::string stray = directoryPath(DirectoryKind::Sets) + "utan.qxs";
    ASSERT_TRUE(comesTrue([&] { return files::exists(stray); }));
    EXPECT_EQ(files::read(stray).value_or(""), "+SPOK\r\n");
    keys("Escape");
    ASSERT_TRUE(isActive("Kontrollera objekt"));
    keys("Escape");
    ASSERT_TRUE(isActive(manager));
    keys("alt+a a");
}

}  // namespace
}  // namespace morvalen
