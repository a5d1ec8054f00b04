#include "ToolTest.h"
#include "app/charts/drawings/InfoCharter.h"
#include "app/host/AppContext.h"
#include "database/Qxdll.h"
#include "database/session/QXDatabase.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

class Markers : public ToolTest {
protected:
    static void note(const char* code, Time date, const char* title, int service = infoService::notes) {
        ASSERT_TRUE(appContext().database().saveInfoData({code, date, title, service, "", ""}, std::nullopt));
    }
    void listServices(std::string_view lines) {
        desk.world.write(appContext().folders().qxdata + "ILIST.QXI", lines);
    }

    InfoCharter& markers() { return dynamic_cast<InfoCharter&>(*pane().infoMarkers()); }
    std::vector<std::string> titlesAfterClick() {
        user.click(chart(), at(5, 80));
        std::vector<std::string> titles;
        for (const QuickInfo& record : markers().records())
            titles.push_back(record.title);
        return titles;
    }
};

TEST_F(Markers, TheServiceListIsReadWithTheUsersChoice) {
    listServices(
        "Nyheter\\x\\\\7\\4\\1\\0\\1\\NY\r\n;Borta\\x\\4\\0\\1\r\n\r\nKort\\x\\3\r\nFel\\x\\40\r\n[Link]"
        "\r\n");
    appContext().ini().setString("LastStatus", "Browser", "2,0,1,0,1");
    const InfoServiceTable services(appContext());
    EXPECT_EQ(services.getName(7), "Nyheter");
    EXPECT_EQ(services.getShortName(7), "NY");
    EXPECT_EQ(services.getNumber(7), 4);
    EXPECT_TRUE(services.isBrowsable(7) && !services.isEditable(7) && services.hasOwnTitles(7));
    EXPECT_EQ(services.getName(4), "");
    EXPECT_EQ(services.getName(40), "New Service");
    EXPECT_EQ(services.getShortName(32), "BB");
    for (const auto& [service, shown] :
         {std::pair{32, false}, {30, true}, {3, false}, {7, true}, {-1, false}})
        EXPECT_EQ(services.isShown(service), shown) << service;
}

TEST_F(Markers, ShowNotesChosenServicesAndLinkedObjects) {
    const std::string services = "Nyheter\\x\\7\r\nOwners\\x\\16\r\n";
    listServices(services);
    note("ALFA", dateOf(30), "note");
    note("ALFA", dateOf(20), "news", 7);
    note("ALFA", dateOf(10), "unlisted", 8);
    note("ALFA", dateOf(11), "owners", 16);
    note("ALFA", dateOf(12), "description", 32);
    note("BETA", dateOf(25), "sector", 7);
    EXPECT_THAT(titlesAfterClick(), ElementsAre("news", "note"));
    EXPECT_FALSE(markers().isOutOfDate());

    ASSERT_TRUE(KessaDBSetObjData(appContext().session(), "ALFA", "Alfa", 1, 2, 12, 3));
    listServices(services + "[Link]\r\nUse=1\r\nS12=BETA\r\n");
    EXPECT_THAT(titlesAfterClick(), ElementsAre("news", "sector", "note"));
    // The service 2 of the defaults, which the chart read first, keeps its name and so its field.
    appContext().ini().setString("LastStatus", "Browser", "3,1,0,0,0");
    EXPECT_THAT(titlesAfterClick(), ElementsAre("note"));
}

TEST_F(Markers, AWeekendNoteStandsAtMondayAndOneAtTheEdgeTurnsLeft) {
    note("ALFA", Time::date(2024, 3, 2), "Rapport");
    note("ALFA", dateOf(0), "Utdelning");
    titlesAfterClick();

    const int x = bars().timeToX(Time::date(2024, 3, 4)) - bars().barWidth();
    const int y = pane().bounds().bottom - 8;
    EXPECT_EQ(user.pixel(chart(), {x, pane().bounds().top + 3}), rgb(0x6E, 0x6E, 0x6E));
    user.pressMouse(chart(), {x + 20, y});
    EXPECT_EQ(status(), "Rapport 2024-03-02");
    user.releaseMouse(chart(), {x + 20, y});
    ASSERT_EQ(desk.frame.news.size(), 1u);  // the marker's item goes to a news viewer
    EXPECT_EQ(desk.frame.news.back().first, "ALFA");
    EXPECT_EQ(desk.frame.news.back().second.title, "Rapport");
    // The label that the button went down on counts, wherever it comes up.
    user.drag(chart(), {x + 20, y}, {x + 20, y - 100});
    EXPECT_EQ(desk.frame.news.size(), 2u);
    user.drag(chart(), {x + 20, y - 100}, {x + 20, y});
    EXPECT_EQ(desk.frame.news.size(), 2u);
    EXPECT_EQ(markers().describeInfoAt(at(6, 0).x, y), "Utdelning 2024-06-14");
    EXPECT_EQ(markers().findInfoAt(x - 5, y), nullptr);
}

// The status line names the marker that the button went down on for the whole drag, and a drag that began
// elsewhere shows the date and value also over a marker.
TEST_F(Markers, TheMarkerPressedOnNamesTheDragInTheStatusLine) {
    note("ALFA", dateOf(30), "Rapport");
    titlesAfterClick();
    const int x = bars().timeToX(dateOf(30)) - bars().barWidth() + 20;
    const int y = pane().bounds().bottom - 8;
    const std::string named = markers().describeInfoAt(x, y);
    ASSERT_FALSE(named.empty());

    user.pressMouse(chart(), {x, y});
    EXPECT_EQ(status(), named);
    user.moveMouse(chart(), {x - 60, y - 100});
    EXPECT_EQ(status(), named);
    user.releaseMouse(chart(), {x - 60, y - 100});

    user.pressMouse(chart(), {x - 60, y - 100});
    user.moveMouse(chart(), {x, y});
    EXPECT_NE(status().find("Pekare:"), std::string::npos) << status();
    user.releaseMouse(chart(), {x, y});
}

// A title that reaches the start of the next one stands a whole line above it, so that no text covers
// another; one far off falls back to the lowest row.
TEST_F(Markers, ALabelOverTheNextOnesStartGoesUpARowAndOneFarOffFallsBack) {
    note("ALFA", dateOf(40), "NNNNNNNNNNNNNNNNNNNN");
    note("ALFA", dateOf(41), "HH");
    note("ALFA", dateOf(90), "HH");
    titlesAfterClick();

    // The lowest and highest rows of the lowest text drawn in a span of columns, along the pane's lower edge;
    // the pointers are lighter than the text's strokes.
    const auto isDark = [](Colour colour) { return (colour & 0xFF) < 0x60; };
    const auto inksRow = [&](int from, int to, int y) {
        for (int x = from; x < to; ++x)
            if (isDark(user.pixel(chart(), {x, y})))
                return true;
        return false;
    };
    const auto inkRows = [&](int from, int to) {
        int y = pane().bounds().bottom - 1;
        while (y > pane().bounds().bottom - 60 && !inksRow(from, to, y))
            --y;
        const int lowest = y;
        while (inksRow(from, to, y - 1))
            --y;
        return std::pair{lowest, y};
    };
    const auto labelAt = [&](int barsBack) {
        return bars().timeToX(dateOf(barsBack)) - bars().barWidth() + 2;
    };
    const int newer = labelAt(40);
    const int older = labelAt(41);
    const int farOff = labelAt(90);
    ASSERT_LT(older, newer);
    const auto [lowest, newerTop] = inkRows(newer + 40, newer + 60);
    ASSERT_GT(lowest, 0);
    EXPECT_LT(inkRows(older, newer).first, newerTop);
    EXPECT_EQ(inkRows(farOff, farOff + 10).first, lowest);
}

TEST_F(Markers, ThePointerOfTheNewestBarKeepsItsWholeHeadBesideTheEdge) {
    note("ALFA", dateOf(0), "Utdelning");
    titlesAfterClick();
    bars().setBarWidth(2);
    chart().repaintAll();
    user.settle();

    const int x = bars().timeToX(dateOf(0)) - bars().barWidth();
    ASSERT_EQ(x, pane().bounds().right - 3);
    for (const int column : {x - 2, x + 2})
        EXPECT_EQ(user.pixel(chart(), {column, pane().bounds().top + 9}), rgb(0x6E, 0x6E, 0x6E)) << column;
}

}  // namespace
}  // namespace morvalen
