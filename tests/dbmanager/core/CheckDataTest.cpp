/*
 * Runs TCheckData over small price histories and compares its findings, list lines and gauge with
 * values worked out by hand. There are two ways in: a whole Run takes records that a test adds to
 * the database, while the IsPriceJump, IsWrongRelation and last CheckObject cases fill the shared
 * raw arrays directly. Findings come back through TErrList, and the host receives names, lines and
 * progress. A test calls open first, since the other helpers use the database and raw data it
 * creates.
 */
#include "dbmanager/core/checks/CheckData.h"

#include <gtest/gtest.h>

#include "database/texts/LibraryTexts.h"
#include "database/texts/TextCalls.h"
#include "foundation/core/Undefined.h"
#include "platform/Numbers.h"
#include "support/market/MarketWorld.h"

namespace morvalen::kasdb {
namespace {

/// Records the lines, gauge and names of a run, and presses Cancel after a number of objects.
struct RecordingHost : CheckHost {
    std::vector<std::string> names;
    std::vector<std::string> lines;
    std::vector<std::string> codes;
    std::vector<int> gauge;
    // A negative value never cancels, 0 cancels before any name is shown, and 3 does so once three
    // names have been shown.
    int cancelAfter = -1;
    /// How many lines the list takes.
    std::size_t room = 1000;

    void showName(std::string_view name) override { names.emplace_back(name); }
    // Refuses without recording anything once the room is used up, so lines and codes keep the
    // same length and codes[i] is the code behind lines[i].
    bool addLine(const std::string& line, const std::string& code) override {
        if (lines.size() >= room)
            return false;
        lines.push_back(line);
        codes.push_back(code);
        return true;
    }
    void setProgress(int percent) override { gauge.push_back(percent); }
    void letEventsThrough() override {}
    [[nodiscard]] bool cancelled() const override {
        return cancelAfter >= 0 && static_cast<int>(names.size()) >= cancelAfter;
    }
};

/// A price record of a test: the date and close, and the other prices when they matter.
struct Day {
    Time date;
    // The close comes right after the date so that a test can give just two values; add rearranges
    // the prices into the order AddRec takes, with the open last.
    float close = undefinedFloat;
    float high = undefinedFloat;
    float low = undefinedFloat;
    float open = undefinedFloat;
};

struct CheckWorld : ::testing::Test {
    // Declared before db and raw and therefore destroyed after them. The raw data is built on *db,
    // so it comes last of the three and goes first.
    test::MarketWorld world;
    std::unique_ptr<tools::TKessaDB> db;
    std::unique_ptr<tools::TRawData> raw;
    Settings settings;
    RecordingHost host;

    void SetUp() override { db::setLibraryLanguage(QXSwedish); }

    void open() {
        db = std::make_unique<tools::TKessaDB>();
        bool failed = false;
        raw = std::make_unique<tools::TRawData>(*db, 4000, 100, failed);
        ASSERT_FALSE(failed);
    }

    void add(std::string_view code, std::string_view name, const std::vector<Day>& days) {
        // A failed ASSERT leaves only this helper, so the calling test would go on with too few
        // records.
        ASSERT_TRUE(db->SetObjData(code, name, 1, 46, 1, 1));
        for (const Day& day : days)
            ASSERT_TRUE(
                db->AddRec(code, {day.date, day.high, day.low, day.close, 100, undefinedFloat, day.open}));
    }

    // Closes a day by storing a record of the event kind without a single price. The date is
    // rebuilt from its parts because the kind belongs to the Time value.
    void closeDay(std::string_view code, Time date) {
        ASSERT_TRUE(db->CorrectRec(
            code,
            {Time::date(date.getYear(), date.getMonth(), date.getDay(), QXKindEvent), undefinedFloat,
             undefinedFloat, undefinedFloat, undefinedFloat, undefinedFloat, undefinedFloat},
            false));
    }

    // Hands over plain pointers to the fixture's database, raw data and host, so open must have
    // run and the checker must not outlive the fixture.
    TCheckData checker(bool voidDays, std::string_view threshold = "15") {
        TCheckData check(settings);
        check.SetDBObj(db.get());
        check.SetRawData(raw.get());
        check.SetHost(&host);
        check.SetPerObject(true);
        check.SetOptions(true, false, true, voidDays, threshold, true);
        return check;
    }
};

// The threshold is inclusive and holds for falls as for rises: 100 to 115 is found at 15, while
// 100 to 114.4 is not, though its 14 percent is still given back. Halves go to the even neighbour:
// 8 to 9 is 12.5 and gives 12, 8 to 11 is 37.5 and gives 38.
TEST_F(CheckWorld, ReportsChangesOfAtLeastTheThresholdRoundedToEven) {
    open();
    const struct {
        float previous, close;
        const char* threshold;
        bool found;
        int percent;
    } cases[] = {
        {100, 115, "15", true, 15},
        {100, 85, "15", true, -15},
        {100, 114.4F, "15", false, 14},
        {8, 9, "10", true, 12},
        {8, 11, "10", true, 38},
        {8, 7, "10", true, -12},
        {100, 100, "0", true, 0},  // a threshold of 0 reports every record but the first
        {0, 5, "0", false, 0},     // a ratio to a close of 0 means nothing
        {undefinedFloat, 5, "0", false, 0},
    };
    for (const auto& each : cases) {
        raw->Count = 2;
        raw->Close[0] = each.previous;
        raw->Close[1] = each.close;
        TCheckData check = checker(false, each.threshold);
        int percent = 0;
        EXPECT_EQ(check.IsPriceJump(1, percent), each.found) << each.previous << " " << each.close;
        // Pairs that are not found and have 0 in the table form no usable ratio, so their
        // percentage is left unchecked.
        if (each.found || each.percent != 0) {
            EXPECT_EQ(percent, each.percent) << each.previous << " " << each.close;
        }
        // The first record has no previous close to be compared with.
        EXPECT_FALSE(check.IsPriceJump(0, percent));
    }
}

// The limits themselves are allowed, so an open at the low and a close at the high pass. An
// undefined or NaN price contradicts nothing, but the remaining ones are still compared: without a
// high, a close of 8 under a low of 9 is wrong.
TEST_F(CheckWorld, FindsPricesThatContradictEachOther) {
    open();
    constexpr float none = undefinedFloat;
    const float nan = std::nanf("");
    const struct {
        float high, low, open, close;
        bool wrong;
    } cases[] = {
        {10, 11, none, none, true}, {10, 9, none, 9.5F, false}, {none, 9, 8, none, true},
        {10, 9, 11, 9.5F, true},    {10, 9, none, 12, true},    {none, 9, none, 8, true},
        {nan, 9, 9.5F, 10, false},  {10, 9, 9, 10, false},
    };
    TCheckData check = checker(false);
    raw->Count = 1;
    for (const auto& each : cases) {
        raw->High[0] = each.high;
        raw->Low[0] = each.low;
        raw->Open[0] = each.open;
        raw->Close[0] = each.close;
        EXPECT_EQ(check.IsWrongRelation(0), each.wrong) << each.high << " " << each.low << " " << each.open;
    }
}

// 3 June 2024 is a Monday, so the records run from Monday to Thursday and then from Tuesday to
// Friday, leaving out the 7th and the 10th. The only price change is from 100 to 115 on the 4th,
// as the close stays at 115 afterwards.
std::vector<Day> alfaDays() {
    std::vector<Day> days{{Time::date(2024, 6, 3), 100}};
    for (const int day : {4, 5, 6, 11, 12, 13, 14})
        days.push_back({Time::date(2024, 6, day), 115});
    return days;
}

TEST_F(CheckWorld, ListsChangesAndMissingWeekdaysAndForgetsClosedOnes) {
    open();
    add("ALFA", "ALFA INDUSTRI", alfaDays());
    add("BETA", "BETA", {{Time::date(2024, 6, 13), 10}, {Time::date(2024, 6, 14), 10}});
    TCheckData check = checker(true);
    // Both objects count as checked, but BETA has equal closes on adjacent weekdays and so gets no
    // line. The numbers before the name are the kinds found: 1 for price changes, 3 for missing
    // days.
    EXPECT_EQ(check.Run(), 2);
    EXPECT_EQ(host.lines, std::vector<std::string>{"1,3: ALFA INDUSTRI"});
    EXPECT_EQ(host.codes, std::vector<std::string>{"ALFA"});
    TErrList* list = check.FindErrList("alfa industri");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 2);
    // The list keeps a current finding, so First or Next must succeed before the Cur calls are
    // read. CurCount depends on the kind: a percentage for a price change, a number of days for a
    // missing run.
    ASSERT_TRUE(list->First());
    EXPECT_EQ(list->CurKind(), PriceChangeFinding);
    EXPECT_EQ(list->CurDate(), Time::date(2024, 6, 4));
    EXPECT_EQ(list->CurCount(), 15);
    ASSERT_TRUE(list->Next());
    EXPECT_EQ(list->CurKind(), VoidDaysFinding);
    EXPECT_EQ(list->CurDate(), Time::date(2024, 6, 7));  // Friday and Monday make one run
    EXPECT_EQ(list->CurCount(), 2);
    EXPECT_FALSE(list->Next());
    EXPECT_EQ(list->OpenDays(), 8);
    EXPECT_EQ(list->VoidDayCount(), 2);
    EXPECT_EQ(check.FindErrListByCode("ALFA"), list);

    // Checked again into its own list after the two days were closed.
    closeDay("ALFA", Time::date(2024, 6, 7));
    closeDay("ALFA", Time::date(2024, 6, 10));
    tools::TMemObject one(*db, true);
    one.Add("ALFA");
    check.SetObjList(&one);
    check.SetPerObject(false);
    // The run refills this list instead of adding to it. Its two findings become one, because the
    // closed days no longer count as missing while the jump on the 4th remains.
    check.SetErrList(list);
    EXPECT_EQ(check.Run(), 1);
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(list->KindText(), "1");
    EXPECT_EQ(list->ClosedDays(), 2);
}

TEST_F(CheckWorld, WalksTheCalendarFromTheFirstRecordToTheEndDay) {
    open();
    // The stop date, a Thursday, lies before today: runs end there.
    settings.DateRange = true;
    settings.StopText = "2024-06-06";
    settings.applyRange();
    // A Monday in May, and the Monday and Thursday of the stop date's week.
    add("GAMMA", "GAMMA",
        {{Time::date(2024, 5, 27), 1}, {Time::date(2024, 6, 3), 1}, {Time::date(2024, 6, 6), 1}});
    TCheckData check = checker(true);
    check.Run();
    const TErrList* list = check.FindErrListByCode("GAMMA");
    ASSERT_NE(list, nullptr);
    // 28 to 31 May, Tuesday to Friday, give 4 days up to Monday's record; 4 and 5 June give the 2
    // before Thursday's.
    std::vector<std::pair<int, int>> runs;
    for (const auto& finding : list->findings())
        runs.emplace_back(finding.date.toYyyymmdd(), finding.count);
    // Days before the first record are never reported; the weekend does not end the run in May.
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{20240528, 4}, {20240604, 2}}));

    // Closing the 4th shortens the second run from the front, so it starts on the 5th and counts
    // 1.
    closeDay("GAMMA", Time::date(2024, 6, 4));
    tools::TMemObject one(*db, true);
    one.Add("GAMMA");
    TErrList again;
    check.SetObjList(&one);
    check.SetPerObject(false);
    check.SetErrList(&again);
    check.Run();
    ASSERT_EQ(again.Count(), 2);
    EXPECT_EQ(again.findings()[1].date, Time::date(2024, 6, 5));
    EXPECT_EQ(again.findings()[1].count, 1);

    // A second record of one date is checked, but the days after it that have none stay missing.
    raw->Count = 3;
    // Without closed days, both 4 and 5 June count as missing again. CheckObject takes the arrays
    // as they are set here, with no Run to load them.
    raw->ClosedCount = 0;
    raw->Dates[0] = Time::date(2024, 6, 3);
    raw->Dates[1] = Time::date(2024, 6, 3);
    raw->Dates[2] = Time::date(2024, 6, 6);
    for (int index = 0; index < 3; ++index)
        raw->Close[index] = raw->High[index] = raw->Low[index] = raw->Open[index] = 1;
    // The high rises with the close so that the two do not contradict each other. The closes 1, 2,
    // 1 then give changes of 100 and -50 percent.
    raw->Close[1] = raw->High[1] = 2;
    check.CheckObject("GAMMA", "GAMMA");
    std::vector<std::tuple<int, int, int>> found;
    for (const auto& finding : again.findings())
        found.emplace_back(finding.date.toYyyymmdd(), finding.kind, finding.count);
    EXPECT_EQ(found, (std::vector<std::tuple<int, int, int>>{{20240603, PriceChangeFinding, 100},
                                                             {20240604, VoidDaysFinding, 2},
                                                             {20240606, PriceChangeFinding, -50}}));
}

TEST_F(CheckWorld, KeepsEachLinesCodeAndStopsWhenCancelled) {
    open();
    // Two objects of one name; options are left out unless included.
    for (const char* code : {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8"})
        add(code, "LIKA", {{Time::date(2024, 6, 13), 10}, {Time::date(2024, 6, 14), 20}});
    // Its close doubles like the others, so it is left out for its code and not for want of a
    // finding.
    add("ABB-4E100", "ABB-4E100", {{Time::date(2024, 6, 13), 10}, {Time::date(2024, 6, 14), 20}});
    TCheckData check = checker(false);
    EXPECT_EQ(check.Run(), 8);
    EXPECT_EQ(host.codes, (std::vector<std::string>{"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8"}));
    EXPECT_NE(check.FindErrListByCode("A1"), check.FindErrListByCode("A2"));
    // Nine objects: 11.1, 22.2, ... rounded; halves go to even.
    EXPECT_EQ(host.gauge, (std::vector<int>{11, 22, 33, 44, 56, 67, 78, 89, 100}));

    // A list that takes no more lines says so for every further object, which gets no list of its own.
    RecordingHost full;
    full.room = 6;
    TCheckData crowded = checker(false);
    crowded.SetHost(&full);
    // Empties the messages so far, so the two expected below come from this run: A7 and A8 meet a
    // list already full with six lines. Both still count in the result of 8.
    world.takeMessages();
    EXPECT_EQ(crowded.Run(), 8);
    EXPECT_EQ(full.codes, (std::vector<std::string>{"A1", "A2", "A3", "A4", "A5", "A6"}));
    EXPECT_EQ(world.takeMessages(), std::vector<std::string>(2, "Fler fel kan ej visas !"));
    EXPECT_EQ(crowded.FindErrListByCode("A7"), nullptr);

    RecordingHost cancelling;
    cancelling.cancelAfter = 3;
    TCheckData again = checker(false);
    again.SetHost(&cancelling);
    // The option stands first in name order and is passed over.
    EXPECT_EQ(again.Run(), 2);
    EXPECT_EQ(cancelling.lines.size(), 2U);
    EXPECT_EQ(gaugePercent(12.5F), 12);
    EXPECT_EQ(gaugePercent(37.5F), 38);
}

}  // namespace
}  // namespace morvalen::kasdb
