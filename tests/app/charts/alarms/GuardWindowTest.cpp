// Alarms over the real database and feed, with their dialog and their lines in charts.
#include "app/charts/alarms/GuardWindow.h"

#include <gmock/gmock.h>

#include "app/charts/alarms/AlarmLine.h"
#include "app/charts/alarms/GuardLevelDlg.h"
#include "app/dialogs/choosers/GetVpr.h"
#include "foundation/ui/window/VNotifier.h"
#include "support/chartwindows/ChartDesk.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using Id = GuardLevelDlg::Id;
using testing::ElementsAre;
using testing::IsEmpty;

// ALFA closes at 95 up to 13 June 2024, so a level at 100 can be crossed only by a bar or tick
// that the test itself adds. BETA is there as a second item to switch to.
class GuardWindowTest : public testing::Test {
protected:
    GuardWindowTest() {
        desk.addCloses("ALFA", std::vector<float>(40, 95), Time::date(2024, 6, 13));
        desk.addCloses("BETA", {10, 11});
        start();
    }

    // Puts a new window on the same desk, which is how the tests check what outlives a restart.
    // The new window needs its own listener, but `fired` is not cleared, so a count taken after
    // start() includes alarms from before it.
    void start() {
        alarms.reset();
        alarms.emplace(desk.window);
        alarms->setListener([this](const GuardLevel& level) { fired.push_back(level.terms().comment); });
    }

    // The handler has to be registered before addChartLevel(), because that call opens the dialog
    // and the handler fills it in while the call is still running.
    const GuardLevel* setAlarmAt100() {
        user.whenDialog([&](VDialog& dialog) {
            user.enter(dialog, Id::ValueStart, "100");
            user.click(dialog, okId);
        });
        return alarms->addChartLevel("ALFA");
    }

    // Only the high varies. The other prices stay at 94 and 95, so a level at 100 is crossed by
    // the high or not at all.
    void addHigh(Time date, float high) {
        const QXRec day{date, high, 94, 95, 1000, 0, 95};
        desk.addRecords("ALFA", {&day, 1});
    }

    // The cast is unchecked, so the pane may hold nothing but trend lines. The pane keeps
    // ownership; fetch the lines again after any step that can replace or delete a drawing.
    static std::vector<TrendLine*> linesOf(MultiChart& chart) {
        std::vector<TrendLine*> lines;
        for (const auto& drawing : chart.firstPane()->drawings())
            lines.push_back(static_cast<TrendLine*>(drawing.get()));
        return lines;
    }

    /// Along the middle of the chart's only line.
    bool showsColour(MultiChart& chart, Colour colour) {
        // One row is scanned, that of the line's starting point, so the answer holds for
        // horizontal lines. at() and value() throw if the chart has no line or the line has no
        // pixels.
        const Segment pixels = linesOf(chart).at(0)->computePixels().value();
        for (int x = chart.firstPane()->bounds().left; x < chart.firstPane()->bounds().right; ++x) {
            if (user.pixel(chart, {x, pixels.from.y}) == colour)
                return true;
        }
        return false;
    }

    // Declared before `alarms`, which is built on desk.window, so that the desk is destroyed after
    // it.
    test::ChartDesk desk{{.feed = true}};
    test::User user;
    std::optional<GuardWindow> alarms;
    std::vector<std::string> fired;
};

TEST_F(GuardWindowTest, FiresOnceWhenTheTimerFindsTheCrossing) {
    // The interval must be in the settings before a window starts. The constructor has already
    // started one with the old value, hence the second start().
    desk.context.ini().setInt(programSection, "SSTimerInterval", 1);
    desk.context.readSettings();
    start();
    setAlarmAt100();

    addHigh(Time::date(2024, 6, 14), 99);
    alarms->guard().recheckLevels();
    EXPECT_THAT(fired, IsEmpty());
    // Nothing calls recheckLevels() between this bar and the wait, so the alarm can come only from
    // the timer. The bar at 99 the day before had left the level waiting.
    addHigh(Time::date(2024, 6, 17), 101);
    EXPECT_TRUE(user.waitUntil([&] { return !fired.empty(); }));

    alarms->guard().recheckLevels();
    // A recheck and a restart both see the same crossing at 101 again. The single entry in `fired`
    // shows that the level remembers having fired.
    start();
    EXPECT_THAT(fired, ElementsAre("Bevakning av ALFA"));
    EXPECT_TRUE(alarms->guard().levelAt(0)->hasFired());
}

TEST_F(GuardWindowTest, FindsACrossingSixtyDaysAfterIt) {
    setAlarmAt100();
    // No window is running while the price crosses, so the alarm has to be found by looking back
    // at the next start.
    alarms.reset();
    addHigh(Time::date(2024, 6, 14), 99);
    addHigh(Time::date(2024, 6, 17), 101);
    // 44 weekdays fill the time from 18 June to 16 August, which is 60 days after the crossing on
    // 17 June. All of them are back at 95, so the latest price gives no hint of it.
    desk.addCloses("ALFA", std::vector<float>(44, 95), Time::date(2024, 8, 16));
    desk.world.setTime({2024, 8, 16, 18, 0, 0});

    start();
    EXPECT_EQ(fired.size(), 1U);
    // The level records the day of the crossing, not the day on which it was found.
    EXPECT_EQ(alarms->guard().levelAt(0)->progress().timeCheck, Time::date(2024, 6, 17));
}

TEST_F(GuardWindowTest, TheFeedFiresOneDuringTheDay) {
    setAlarmAt100();
    // The ticks come at 12:01 and 12:02. The check at the top of the loop runs before each of
    // them, so the second pass proves that 99 did not fire.
    for (int minute = 1; const float price : {99.0F, 101.0F}) {
        EXPECT_THAT(fired, IsEmpty());
        test::addTick("ALFA", {Time::dateTime(2024, 6, 14, 12, minute++), price});
        desk.context.feed().kickNotifier();
        // Nothing delivers posted messages here but this loop. The list is swapped for an empty
        // one first, so a message posted during delivery cannot disturb the iteration.
        for (const auto& posted : std::exchange(desk.frame.posted, {}))
            VNotifier::send(posted.window, posted.message, posted.first, posted.second);
    }
    EXPECT_EQ(fired.size(), 1U);
}

TEST_F(GuardWindowTest, ALineBecomesALevelThatTurnsRedWhenItFires) {
    MultiChart& chart = desk.open(test::priceChartSpec("ALFA"));
    const ChartPoint left{Time::date(2024, 5, 2), 95.5F};
    // The later point is given first. The dialog must still show the earlier date, 2024-05-02, as
    // the start.
    auto* drawn = chart.firstPane()->add<TrendLine>(ChartPoint{Time::date(2024, 6, 3), 95.5F}, left);
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(user.textOf(dialog, Id::ValueStart), "  95.50");
        EXPECT_EQ(user.textOf(dialog, Id::Start), "2024-05-02");
        EXPECT_EQ(user.textOf(dialog, Id::Stop), "2024-07-14");
        // The last close of 95 lies under the line at 95.50, so the price has to come from below.
        EXPECT_TRUE(user.isChecked(dialog, Id::PriceFromBelow));
        EXPECT_TRUE(user.isChecked(dialog, Id::AbsoluteGrowth));
        EXPECT_FALSE(user.isEnabled(dialog, Id::Delete));
        EXPECT_FALSE(user.isShown(dialog, Id::Signal));
        user.click(dialog, okId);
    });
    // Afterwards the pane holds one line but no user drawing: the line now belongs to the level.
    // The test therefore fetches it with linesOf() and does not use `drawn` again.
    chartAlarms()->editLevelOfLine(chart, *drawn);

    ASSERT_EQ(linesOf(chart).size(), 1U);
    EXPECT_FALSE(chart.firstPane()->hasUserDrawings());
    EXPECT_EQ(alarms->findLevelOfTrendLine(*linesOf(chart)[0]), alarms->guard().levelAt(0));
    EXPECT_THAT(linesOf(chart)[0]->statusText(0), testing::EndsWith("  Bevakning av ALFA  95.50 (+0.00%)"));
    EXPECT_FALSE(showsColour(chart, colours::Red));

    // A high of 96 is enough to pass 95.50.
    addHigh(Time::date(2024, 6, 14), 96);
    alarms->guard().recheckLevels();
    // The alarm opened the table over the chart.
    ASSERT_NE(alarms->table(), nullptr);
    alarms->closeTable();
    EXPECT_TRUE(showsColour(chart, colours::Red));

    // Delete in the dialog must take away both the level and its line in the chart.
    user.whenDialog([&](VDialog& dialog) { user.click(dialog, Id::Delete); });
    chartAlarms()->editLevelOfLine(chart, *linesOf(chart)[0]);
    EXPECT_THAT(linesOf(chart), IsEmpty());
    EXPECT_EQ(alarms->guard().count(), 0);
}

TEST_F(GuardWindowTest, ALevelIsDrawnAsFarAsTheAxisGoes) {
    const auto day = [](int number) { return Time::date(2024, 6, number); };
    const TimeVec dates{day(3), day(5), day(10), day(12), day(14)};
    // Each call adds another level and fits the newest one. The last argument, 2, is the index of
    // the reference date, 10 June.
    const auto fit = [&](int start, int stop) {
        alarms->guard().addLevel({.itemCode = "NONE",
                                  .comment = "",
                                  .timeStart = day(start),
                                  .timeStop = day(stop),
                                  .valueStart = 1});
        return fitGuardLevel(*alarms->guard().levels().back(), dates, 2);
    };
    // Days 1 to 3 cover only the date 3 June, and days 14 to 20 only 14 June. One date is not
    // enough for a line.
    EXPECT_FALSE(fit(1, 3));
    EXPECT_FALSE(fit(14, 20));

    const auto whole = fit(1, 20).value();
    EXPECT_EQ(std::tuple(whole.start.date, whole.reference.value().date, whole.end.date),
              std::tuple(day(3), day(10), day(14)));
    // Days 4 to 11 are pulled in to the dates 5 and 10 June. The reference date is then also the
    // end, and no separate reference point is given.
    const auto part = fit(4, 11).value();
    EXPECT_EQ(std::tuple(part.start.date, part.reference.has_value(), part.end.date),
              std::tuple(day(5), false, day(10)));
}

TEST_F(GuardWindowTest, TheDialogChangesItemAndConditions) {
    alarms->guard().addLevel(
        SignalLevel{"ALFA", "Bevakning av ALFA", 95, 90, Time::now(), Time::now(), Time::date(2024, 7, 1)});
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_FALSE(user.isEnabled(dialog, Id::Volume));
        user.click(dialog, Id::Signal);
        EXPECT_FALSE(user.isShown(dialog, Id::Signal));

        // The chooser opens from inside the first dialog, so its handler is registered here, just
        // before the click that opens it.
        user.whenDialog([&](VDialog& chooser) {
            user.choose(chooser, GetVpr::Id::Names, "BETA");
            user.click(chooser, okId);
        });
        user.click(dialog, Id::ChangeObject);
        EXPECT_EQ(dialog.getTitle(), "BETA");

        user.click(dialog, Id::VolumeFromBelow);
        user.enter(dialog, Id::Volume, "5000");
        // A text that is no date keeps the dialog open with the focus on the field, and the same
        // dialog then accepts a proper one.
        user.enter(dialog, Id::Stop, "snart");
        user.click(dialog, okId);
        EXPECT_TRUE(user.hasFocus(dialog, Id::Stop));
        user.enter(dialog, Id::Stop, "2024-12-30");
        user.click(dialog, okId);
    });
    ASSERT_TRUE(alarms->editLevel(0));
    EXPECT_FALSE(alarms->editLevel(1));

    // The terms are read from a new window, so the checks below cover what was stored and not just
    // what the dialog left in memory.
    start();
    const AlarmTerms& terms = alarms->guard().levelAt(0)->terms();
    EXPECT_EQ(std::tie(terms.itemCode, terms.comment, terms.mSig),
              std::tuple("BETA", "Bevakning av BETA", false));
    // The price direction was not touched in the dialog. It still comes from the signal level,
    // where 95 stood above 90.
    EXPECT_EQ(std::tie(terms.valueType, terms.volumeType, terms.volumeStart),
              std::tuple(crossing::FromAbove, crossing::FromBelow, 5000));
    EXPECT_EQ(terms.timeStop, Time::date(2024, 12, 30));
    EXPECT_FALSE(terms.timeStart.hasTimeOfDay());
}

TEST_F(GuardWindowTest, ASignalLevelKeepsItsPriceConditionOpen) {
    // Last price 95 above the line at 90: the level waits for the price to break it from above.
    alarms->guard().addLevel(
        SignalLevel{"ALFA", "Bevakning av ALFA", 95, 90, Time::now(), Time::now(), Time::date(2024, 7, 1)});
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_TRUE(user.isShown(dialog, Id::Signal));
        for (const Id kept : {Id::ValueStart, Id::PriceFromAbove, Id::PriceFromBelow})
            EXPECT_TRUE(user.isEnabled(dialog, kept)) << static_cast<int>(kept);
        for (const Id dropped : {Id::ValueChange, Id::Volume, Id::NoVolume, Id::PercentGrowth, Id::PerTick})
            EXPECT_FALSE(user.isEnabled(dialog, dropped)) << static_cast<int>(dropped);
        // The user may turn the direction round without the level ceasing to be a signal level.
        user.click(dialog, Id::PriceFromBelow);
        user.click(dialog, okId);
    });
    ASSERT_TRUE(alarms->editLevel(0));

    start();
    const AlarmTerms& terms = alarms->guard().levelAt(0)->terms();
    EXPECT_EQ(std::tie(terms.mSig, terms.valueType), std::tuple(true, crossing::FromBelow));
}

}  // namespace
}  // namespace morvalen
