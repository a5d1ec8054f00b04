// The rules of alarm levels and the alarm file, over prices and quotes that the test makes up.
#include "app/charts/alarms/Guard.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "app/charts/alarms/TradingYears.h"
#include "platform/File.h"
#include "support/app/TestApp.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs the alarm rules against a made-up market. A test puts days or quotes into Market and calls
// recheckLevels or feedChanged; Guard then reads the prices back through its two sources and
// reports each alarm to a listener, which notes the level's comment in `fired`. Levels are also
// kept in a file, which stored() reads directly and restart() loads into a new Guard, so a test
// can check what is written as well as how it is read. Dates are offsets from `today`.
constexpr Time today = Time::date(2024, 6, 14);

// Counts calendar days. As `today` is a Friday, inDays(3) is the Monday after.
Time inDays(int days) {
    return today.add(TimeUnit::Days, days);
}

// Serves as both price source and feed, and ignores the item code, so levels of different items
// see the same prices. `days` must be kept in ascending date order, as recordsFrom searches it by
// halves and lastRecord takes its end.
struct Market final : AlarmPrices, AlarmFeed {
    std::vector<QXRec> days;
    std::optional<LatestQuote> quote;
    FeedToken stamp = 0;
    std::set<int> subscribed;

    std::vector<QXRec> recordsFrom(std::string_view, Time first) override {
        return {std::ranges::lower_bound(days, first, {}, &QXRec::date), days.end()};
    }
    std::optional<QXRec> lastRecord(std::string_view) override {
        return days.empty() ? std::nullopt : std::optional(days.back());
    }
    std::optional<LatestQuote> latestQuote(std::string_view, FeedToken& token) override {
        token = stamp;
        return quote;
    }
    // The token is the caller's memory of what it has seen. When it equals the stamp there is no
    // news; otherwise latestQuote hands over the quote and brings the token up to date.
    std::optional<LatestQuote> changedQuote(std::string_view code, FeedToken& token) override {
        return token == stamp ? std::nullopt : latestQuote(code, token);
    }
    bool subscribe(std::string_view, int id) override { return subscribed.insert(id).second; }
    void unsubscribe(int id) override { subscribed.erase(id); }
};

class GuardTest : public testing::Test {
protected:
    GuardTest() { restart(); }

    // Stands for ending the program and starting it again: the file and the market stay, and so
    // does what `fired` has collected.
    void restart() {
        guard.reset();
        guard.emplace(AlarmSources{market, market}, file, [this](const GuardLevel& level) {
            // Noted before whenFired runs, because that may remove levels, this one included.
            fired.push_back(level.terms().comment);
            if (whenFired)
                whenFired();
        });
        guard->loadLevels();
    }

    // The way is left at its default, which fires on a rise such as 99 to 101.
    static AlarmTerms at100(std::string comment = "A") {
        return {.itemCode = "ALFA", .comment = std::move(comment), .valueStart = 100};
    }

    // One price serves as high, low and close. Call it with rising days to keep `days` in order.
    void addDay(int day, float price, float volume = 0) {
        market.days.push_back({inDays(day), price, price, price, volume, 0, price});
    }

    // Takes the day's running volume, not the deal's own. The stamp must be raised before
    // feedChanged, or changedQuote would report no news. The first level's id is the one
    // announced, so a level 0 must exist.
    void trade(int minute, float price, int volumeToday) {
        market.quote = LatestQuote{.last = price,
                                   .time = Time::dateTime(2024, 6, 14, 13, minute),
                                   .volume = volumeToday,
                                   .feedTime = {}};
        ++market.stamp;
        guard->feedChanged(guard->levelAt(0)->id());
    }

    [[nodiscard]] ParameterBlock stored() const {
        ParameterBlock block;
        EXPECT_TRUE(block.readFile(file));
        return block;
    }

    test::App app;
    const std::string file = app.world.path("alarms/guardian.qxg");
    Market market;
    std::vector<std::string> fired;
    std::function<void()> whenFired;
    // Last, so that it is destroyed first: it refers to the market and unsubscribes from it on its
    // way out.
    std::optional<Guard> guard;
};

TEST_F(GuardTest, FiresOnTheDayOfTheCrossing) {
    using namespace crossing;
    constexpr int never = -1;
    struct Day {
        float price;
        float volume = 0;
    };
    // `firesOn` is the index of the day that fires. Reaching the line is enough, so 100 followed
    // by 100 fires on day 1. With a start on day 3, the crossing on day 1 is passed over and the
    // next one counts. With a volume limit of 500, price and volume must cross on the same day:
    // 900 on both days never crosses, and so never fires.
    const struct {
        const char* what;
        int way;
        int volumeWay;
        int startsIn;
        int stopsIn;
        std::vector<Day> days;
        int firesOn;
    } cases[] = {
        {"from below", FromBelow, None, 0, 9, {{99}, {101}, {99}, {101}}, 1},
        {"from above", FromAbove, None, 0, 9, {{99}, {101}, {100}}, 2},
        {"the wrong way", FromBelow, None, 0, 9, {{102}, {101}, {99}}, never},
        {"twice on the line", FromBelow, None, 0, 9, {{100}, {100}}, 1},
        {"waits for its start", FromBelow, None, 3, 9, {{99}, {101}, {99}, {101}}, 3},
        {"after its stop", FromBelow, None, 0, 1, {{99}, {99}, {101}}, never},
        {"with the volume", FromBelow, FromBelow, 0, 9, {{99, 10}, {101, 900}}, 1},
        {"until the volume joins",
         FromBelow,
         FromBelow,
         0,
         9,
         {{99, 10}, {101, 10}, {99, 10}, {101, 900}},
         3},
        {"with a high volume all along", FromBelow, FromBelow, 0, 9, {{99, 900}, {101, 900}}, never},
    };
    for (const auto& row : cases) {
        market.days.clear();
        fired.clear();
        AlarmTerms terms = at100();
        terms.valueType = row.way;
        terms.volumeType = row.volumeWay;
        terms.volumeStart = 500;
        terms.timeStart = inDays(row.startsIn);
        terms.timeStop = inDays(row.stopsIn);
        guard->addLevel(terms);
        for (int day = 0; const auto& [price, volume] : row.days) {
            addDay(day++, price, volume);
        }
        guard->recheckLevels();
        // The second check must change nothing, as a level that has fired does not fire again.
        guard->recheckLevels();

        const GuardLevel& level = *guard->levelAt(0);
        EXPECT_EQ(fired.size(), row.firesOn == never ? 0U : 1U) << row.what;
        // timeCheck of a fired level holds the day of its crossing, so its distance from `today`
        // is the index in the row.
        EXPECT_EQ(level.hasFired() ? level.progress().timeCheck.daysBetween(today) : never, row.firesOn)
            << row.what;
        // One row has its stop on day 1, before its last price on day 2; the others stop on day 9.
        EXPECT_EQ(level.isExpired(), row.stopsIn == 1) << row.what;
        // Leaves the list empty, so that the next row's level is number 0 again.
        guard->removeLevel(0);
    }
}

TEST_F(GuardTest, ANewOrChangedLevelSeesACrossingOnItsFirstDay) {
    // The day before gives both levels a price under the line to cross from. Without it, 101 would
    // be the first price they see.
    addDay(-1, 99);
    guard->addLevel(at100("new"));
    guard->addLevel(at100());
    guard->changeLevel(1, at100("changed"));
    EXPECT_THAT(fired, IsEmpty());

    // High and low are undefined here, so the crossing has to be found from the close.
    market.days.push_back(
        {inDays(3), undefinedFloat, undefinedFloat, 101, undefinedFloat, 0, 0});  // a close only
    guard->recheckLevels();
    EXPECT_THAT(fired, ElementsAre("new", "changed"));
}

TEST_F(GuardTest, GrowsInAStraightLineOverWeekdays) {
    // 52 weeks hold 260 weekdays, and the one or two days left over add to that if they are
    // weekdays. 2020 began on a Wednesday and was a leap year: 260 + 2. 2012 was one too but began
    // on a Sunday: 260 + 1.
    const std::map<int, int> weekdaysOfYear{{2020, 262}, {2021, 261}, {2022, 260}, {2023, 260}, {2012, 261}};
    for (const auto& [year, weekdays] : weekdaysOfYear)
        EXPECT_EQ(weekdaysToDate(Time::date(year, 12, 31)), weekdays) << year;

    AlarmTerms terms{.itemCode = "",
                     .comment = "",
                     .timeStart = Time::date(2021, 12, 31),
                     .valueStart = 200,
                     .valueChange = 10};
    // Ten percent of the starting value is added per year, without compounding: 200 + 2 * 20 =
    // 240, where compounding would give 242. 29 December is the last weekday of 2023, so two whole
    // years have passed.
    EXPECT_FLOAT_EQ(terms.valueAt(Time::date(2023, 12, 29)), 240);
    EXPECT_FLOAT_EQ(terms.valueAt(Time::date(2022, 1, 2)), 200);  // only a weekend has passed
    terms.absGrowth = true;
    // The change is now 10 in price, not percent, and the line also runs backwards from its start:
    // one year earlier gives 200 - 10.
    EXPECT_FLOAT_EQ(terms.valueAt(Time::date(2020, 12, 31)), 190);
}

TEST_F(GuardTest, ADealsVolumeIsWhatTheDaysHasGrownBy) {
    AlarmTerms large = at100("large deal");
    large.volumeType = crossing::FromBelow;
    large.volumeStart = 500;
    large.useVolDeal = true;
    guard->addLevel(large);
    guard->addLevel(at100("any deal"));
    EXPECT_THAT(market.subscribed, ElementsAre(0, 1));

    // The running volumes 100, 550, 600, 700 and 1300 make the later deals 450, 50, 100 and 600.
    // At the first rise to 101 the deal is just 50, so the large level waits, though the day's
    // total is over 500. At the second, the deal goes from 100 to 600 as the price crosses, and it
    // fires.
    trade(0, 99, 100);
    trade(1, 99, 550);
    trade(2, 101, 600);
    // Only level 0's id was announced, yet level 1 has fired: news for one level reaches the other
    // level of the same item.
    EXPECT_THAT(fired, ElementsAre("any deal"));
    trade(3, 99, 700);
    trade(4, 101, 1300);
    EXPECT_THAT(fired, ElementsAre("any deal", "large deal"));

    // An id that no level has must be ignored.
    guard->feedChanged(77);
    guard.reset();
    EXPECT_THAT(market.subscribed, IsEmpty());
}

TEST_F(GuardTest, AListenerMayRemoveLevels) {
    for (const char* comment : {"A", "B", "C"})
        guard->addLevel(at100(comment));
    // The listener changes the list while it is being gone through. On A's alarm it removes B,
    // which therefore never fires; on C's alarm position 1 is C itself, which leaves A alone. The
    // first check shows that the new status is in the file before the listener is called.
    whenFired = [this] {
        EXPECT_EQ(stored().block("GuardLevel0")->intOr("Status") & 0x0F, 13);
        guard->removeLevel(1);
        guard->recheckLevels();
    };
    addDay(0, 99);
    addDay(3, 101);
    guard->recheckLevels();
    EXPECT_THAT(fired, ElementsAre("A", "C"));

    // Positions outside the list, below it and just past its end, are ignored.
    guard->removeLevel(-1);
    guard->changeLevel(1, at100());
    EXPECT_EQ(guard->count(), 1);
}

TEST_F(GuardTest, TheFileHoldsTheKeysInTheirOrder) {
    guard->addLevel(at100());
    guard->addLevel(SignalLevel{"ALFA", "old", 110, 100, inDays(-9), inDays(-9), inDays(-3)});
    guard->saveLevels();

    const ParameterBlock block = stored();
    // Joins the names in the order they are stored, so a key that is moved, added or dropped shows
    // up.
    const auto keysOf = [&](const char* name) {
        std::string keys;
        for (const auto& node : *block.block(name))
            keys += node.name + " ";
        return keys;
    };
    const std::string common =
        "MSig ValueLast ValueStart ValueType Status UpdateType TimeCheck TimeStop TimeStart ItemCode "
        "Comment ";
    EXPECT_EQ(block.intOr("Len"), 2);
    EXPECT_EQ(keysOf("GuardLevel0"),
              common + "ValueChange VolumeStart VolumeLast VolumeDeal UseVolDeal VolumeType AbsGrowth ");
    EXPECT_EQ(keysOf("GuardLevel1"), common);
    // Derived from the prices: the last price of 110 lies over the value of 100, so the level is
    // met from above.
    EXPECT_EQ(block.block("GuardLevel1")->intOr("ValueType"), crossing::FromAbove);

    restart();
    EXPECT_TRUE(stored().isEqual(block));
    // The signal ended three days ago. That is within the five days allowed here but not within
    // zero, so the second call removes it and saves the file.
    guard->removeExpiredLevels(5);
    EXPECT_EQ(guard->count(), 2);
    guard->removeExpiredLevels(0);
    EXPECT_EQ(stored().intOr("Len"), 1);
}

TEST_F(GuardTest, RemovingExpiredSignalsRedrawsTheChartsOfTheirItemsOnly) {
    guard->addLevel(SignalLevel{"ALFA", "old", 110, 100, inDays(-9), inDays(-9), inDays(-3)});
    guard->addLevel(SignalLevel{"BETA", "old", 110, 100, inDays(-9), inDays(-9), inDays(-2)});
    guard->addLevel(SignalLevel{"GAMMA", "current", 110, 100, inDays(-1), inDays(-1), inDays(5)});
    guard->addLevel(AlarmTerms{.itemCode = "DELTA", .valueStart = 100});
    std::vector<std::string> redrawn;
    guard->setChartRefresh([&](std::string_view item) { redrawn.emplace_back(item); });
    // Two of the four go. GAMMA runs for five more days and DELTA is an ordinary level, so their
    // charts are not redrawn.
    guard->removeExpiredLevels(0);
    EXPECT_THAT(redrawn, ElementsAre("ALFA", "BETA"));
    EXPECT_EQ(guard->count(), 2);
}

TEST_F(GuardTest, ReadsTheLevelsThatAreThereAndKeepsADamagedFile) {
    guard.reset();
    // The count is far above what is there, so it can't be used as the number of levels to make.
    // Position 1 is not a block and is skipped, and the one after it closes the gap. The level
    // without an item is kept, but as expired.
    ASSERT_TRUE(ParameterBlock::fromText(R"(("Len", INT, 2000000000)
        ("guardlevel2", PARAMETERBLOCK, [("ItemCode", STRING, "ALFA") ("Comment", STRING, "last")])
        ("GuardLevel1", INT, 1)
        ("GuardLevel0", PARAMETERBLOCK, [("Comment", STRING, "no item")]))")
                    .writeFile(file));
    restart();
    ASSERT_EQ(guard->count(), 2);
    EXPECT_TRUE(guard->levelAt(0)->isExpired());
    EXPECT_EQ(guard->levelAt(1)->terms().comment, "last");

    guard.reset();
    // Cut off in the middle, the text can't be read as a block. The guard then starts empty and
    // the damaged text is kept under another name.
    const std::string damaged = app.world.read(file).substr(0, 40);
    app.world.write(file, damaged);
    restart();
    EXPECT_EQ(guard->count(), 0);
    EXPECT_EQ(app.world.read(file + ".bad"), damaged);
}

TEST_F(GuardTest, EachPositionIsFoundByItsNameWhateverItsCase) {
    guard.reset();
    // A count of 4.0 serves as 4, which admits positions 0 to 3. Case does not matter, but the
    // number must be written plainly, so "01" and "+2" match no position. The levels come out by
    // position, not as they stand in the file.
    ASSERT_TRUE(ParameterBlock::fromText(R"(("Len", FLOAT, 4.0)
        ("GuardLevel01", PARAMETERBLOCK, [("Comment", STRING, "01")])
        ("GuardLevel+2", PARAMETERBLOCK, [("Comment", STRING, "+2")])
        ("GUARDLEVEL3", PARAMETERBLOCK, [("Comment", STRING, "3")])
        ("GuardLevel4", PARAMETERBLOCK, [("Comment", STRING, "past Len")])
        ("GuardLevel0", PARAMETERBLOCK, [("Comment", STRING, "0")]))")
                    .writeFile(file));
    restart();
    std::vector<std::string> comments;
    for (const auto& level : guard->levels())
        comments.push_back(level->terms().comment);
    EXPECT_THAT(comments, ElementsAre("0", "3"));
}

TEST_F(GuardTest, AFileWhoseCountIsNoNumberOrNegativeIsSetAside) {
    guard.reset();
    for (const char* count : {R"(("Len", INT, -1))", R"(("Len", STRING, "many"))", ""}) {
        // Clears the copy of the previous pass, which could otherwise be taken for this one's.
        files::remove(file + ".bad");
        const std::string text =
            std::string(count) + R"(("GuardLevel0", PARAMETERBLOCK, [("ItemCode", STRING, "ALFA")]))";
        ASSERT_TRUE(ParameterBlock::fromText(text).writeFile(file));
        const std::string stored = app.world.read(file);
        restart();
        EXPECT_EQ(guard->count(), 0) << text;
        // Adding a level saves a new file, which must leave the copy set aside as it was.
        guard->addLevel(at100());
        guard.reset();
        EXPECT_EQ(app.world.read(file + ".bad"), stored) << text;
    }
}

TEST_F(GuardTest, AsksAboutAFailedSaveForAsLongAsTheUserRetries) {
    files::setReadOnly(file, true);
    // One Retry is prepared, so there are two attempts and two messages. The level stays in the
    // list though it could not be saved.
    app.world.answer(Answer::Retry);
    guard->addLevel(at100());
    EXPECT_THAT(app.world.takeMessages(),
                ElementsAre("Kunde inte spara " + file, "Kunde inte spara " + file));
    EXPECT_EQ(guard->count(), 1);
}

TEST_F(GuardTest, AnImportStopsAtTheLimit) {
    const SignalLevel signal{"ALFA", "", 90, 100, today, today, inDays(5)};
    // Leaves room for exactly one more level, while the file to import holds two.
    while (guard->count() < Guard::mostLevels - 1)
        guard->addLevel(signal);
    const std::string exported = app.world.path("grdlvls.upd");
    const GuardLevel* two[] = {guard->levelAt(0), guard->levelAt(1)};
    ASSERT_TRUE(Guard::writeLevels(exported, two));

    EXPECT_FALSE(guard->importLevels(app.world.path("missing.upd")));
    // The first of the two levels is taken and fills the list; the second is refused, so the
    // import as a whole reports false. The missing file above gives false without a message, which
    // is why two are expected, not three.
    EXPECT_FALSE(guard->importLevels(exported));
    EXPECT_FALSE(guard->addLevel(signal));
    EXPECT_THAT(app.world.takeMessages(),
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr("max 16000"))));
    EXPECT_EQ(stored().intOr("Len"), Guard::mostLevels);

    // With two places free again, the same file goes in whole.
    guard->removeLevel(0);
    guard->removeLevel(0);
    EXPECT_TRUE(guard->importLevels(exported));
}

}  // namespace
}  // namespace morvalen
