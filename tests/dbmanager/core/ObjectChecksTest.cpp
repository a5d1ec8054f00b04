/*
 * Checks the judgements about option names, codes, delistings, sparse price files and dates one by
 * one, then whole check runs and the closing of a trading day against a library in a test world.
 * The fixture registers objects and gives them prices from 1 May 2024; ageing a file comes after
 * its content is written, since writing sets its time anew. A run takes its options and a host
 * that collects the reported lines, and the tests compare those lines. Closing a day goes through
 * a question, the writing and a report, whose boxes the test world collects.
 */
#include "dbmanager/core/checks/ObjectChecks.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "database/texts/LibraryTexts.h"
#include "database/texts/TextCalls.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/core/prices/CloseDay.h"
#include "foundation/core/Undefined.h"
#include "platform/Clock.h"
#include "platform/File.h"
#include "support/market/MarketWorld.h"
#include "tools/common/QXPathsDLL.h"

namespace morvalen::kasdb {
namespace {

const tools::TUpdDate friday(2024, 6, 14);

// The letter after the year digit is the month, A to L for calls and M to X for puts, so 4E is May
// 2024 and 4R June 2024. June still runs on the 14th and is not old. The lone year digit has to
// wrap: seen from 2024, 7 lies ahead and 8 counts as past.
TEST(ObjectChecks, KnowOldOptionsBadCodesAndDelistings) {
    const struct {
        const char* name;
        bool old;
    } options[] = {
        {"ABB-4E100", true},           {"ABB-3L100", true},       {"ABB-4F100", false},
        {"ABB-4R100", false},          {"ABB-5A100", false},      {"ABB-7A100", false},
        {"ABB-8A100", true},           {"ABB LTD", false},        {"OPT ABB C 2405 100", true},
        {"OPT ABB C 2406 100", false}, {"OPT ABB C X405", false},
    };
    // Each name goes to both functions, whichever form it has, so a false row also proves that the
    // function for the other form does not claim it.
    for (const auto& [name, old] : options)
        EXPECT_EQ(IsOldOption(name, friday) || IsOldOptName(name, friday), old) << name;
    // In March 2025 a put month N counts as a February call.
    EXPECT_TRUE(IsOldOption("ABB-5N100", {2025, 3, 10}));
    EXPECT_FALSE(IsOldOption("ABB-5O100", {2025, 3, 10}));
    EXPECT_TRUE(IsOldOptName("OPT ABB C 2412 100", {2025, 1, 10}));
    EXPECT_FALSE(IsOldOptName("OPT ABB C 2502 100", {2025, 1, 10}));

    // The mark in brackets is matched with its case. For codes, a dot is bad and so are twelve
    // letters in a row, while a hyphen is allowed.
    EXPECT_TRUE(IsDelisted("ALFA (AVNOT)"));
    EXPECT_TRUE(IsDelisted("ALFA (A0512)"));
    EXPECT_FALSE(IsDelisted("ALFA (avnot)"));
    EXPECT_TRUE(IsBadCode("A.B"));
    EXPECT_TRUE(IsBadCode("ABCDEFGHIJKL"));
    EXPECT_FALSE(IsBadCode("ABB-B"));

    // Size and age must both speak against the file: 308 is few after 31 days but not after 29,
    // and 324 is enough however old the file is.
    EXPECT_TRUE(HasFewData(308, {2024, 5, 14}, friday));
    EXPECT_FALSE(HasFewData(308, {2024, 5, 16}, friday));
    EXPECT_FALSE(HasFewData(324, {2020, 1, 1}, friday));
    // Six months before 31 August would be 31 February, so the day is cut to the last of that
    // month, the 29th in the leap year 2024.
    EXPECT_EQ(sixMonthsBefore({2024, 8, 31}), "2024-02-29");
    EXPECT_EQ(sixMonthsBefore({2025, 3, 10}), "2024-09-10");
}

// Keeps the line texts and drops the second argument of addLine. It never reports a cancel, so a
// run goes through to its end.
struct Lines : CheckHost {
    std::vector<std::string> lines;
    void showName(std::string_view) override {}
    bool addLine(const std::string& line, const std::string&) override {
        lines.push_back(line);
        return true;
    }
    void setProgress(int) override {}
    void letEventsThrough() override {}
    [[nodiscard]] bool cancelled() const override { return false; }
};

// The database is declared after the world and so is destroyed before it. It is opened in SetUp,
// once the language of the library is set.
struct ObjectWorld : ::testing::Test {
    test::MarketWorld world;
    std::unique_ptr<tools::TKessaDB> db;

    void SetUp() override {
        db::setLibraryLanguage(QXSwedish);
        db = std::make_unique<tools::TKessaDB>();
    }

    // Days follow each other in the calendar, weekends included. With 0 days the object is
    // registered but gets no price record. A failed assertion here leaves only this helper, not
    // the calling test.
    void add(std::string_view code, std::string_view name, int days) {
        ASSERT_TRUE(db->SetObjData(code, name, 1, 46, 1, 1));
        Time day = Time::date(2024, 5, 1);
        for (int count = 0; count < days; ++count, day = day.add(TimeUnit::Days, 1))
            ASSERT_TRUE(db->AddRec(code, {day, 11, 9, 10, 1000, undefinedFloat, 10}));
    }

    void writtenDaysAgo(std::string_view code, int days) {
        // The world's clock, not the machine's, says what today is.
        const std::int64_t now = toEpochSeconds(localNow());
        // The first entry is the access time, the second the modification time; only the latter is
        // moved back. The LL suffix makes the product 64 bits wide.
        const timespec times[2] = {{now, 0}, {now - days * 86400LL, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, world.priceFile(code).c_str(), times, 0), 0);
    }
};

TEST_F(ObjectWorld, ListsTheRegistersAndThePriceFilesFindings) {
    add("ABB-4E100", "ABB-4E100", 0);
    add("A.B", "PUNKT", 3);
    add("KORT", "KORT", 1);
    add("GAMMAL", "GAMMAL (AVNOT)", 3);
    // A price file of no object.
    ASSERT_TRUE(db->AddRec("UTAN", {Time::date(2024, 6, 3), 11, 9, 10, 1000, undefinedFloat, 10}));
    // The library writes no file this small; an older program did.
    world.write(world.priceFile("KORT"), std::string(308, '\0'));
    writtenDaysAgo("KORT", 31);
    writtenDaysAgo("GAMMAL", 29);

    ObjectCheckOptions options;
    options.allObjects = true;
    options.findings.fill(true);
    options.oldDataDate = "2024-01-01";
    Lines host;
    ObjectCheckRun registerRun(*db, options, host);
    // The result counts the objects gone through, not the findings: four are registered, while
    // KORT gives no line here. Numbers of several findings on one object are joined, as in "1,3".
    // The lines follow the names; by code, A.B would stand first.
    EXPECT_EQ(registerRun.Run(nullptr), 4);
    EXPECT_EQ(host.lines, (std::vector<std::string>{"1,3: ABB-4E100", "7: GAMMAL (AVNOT)", "2: PUNKT"}));

    options.priceDatabase = true;
    Lines files;
    ObjectCheckRun fileRun(*db, options, files);
    fileRun.Run(nullptr);
    // Sorted because the test does not depend on the order in which the files are met.
    std::ranges::sort(files.lines);
    // The file of "A.B" is named so, and read back as the code "AB", which no object has.
    EXPECT_EQ(files.lines, (std::vector<std::string>{"4: Kod: AB", "4: Kod: UTAN", "5: KORT"}));

    // Moving the limit from January to June 2024 adds finding 6 to both objects. GAMMAL does not
    // get its 7 here, as that finding came from the run without priceDatabase.
    options.oldDataDate = "2024-06-01";
    options.allObjects = false;
    Lines old;
    ObjectCheckRun oldRun(*db, options, old);
    tools::TMemObject two(*db, true);
    two.Add("KORT");
    two.Add("GAMMAL");
    EXPECT_EQ(oldRun.Run(&two), 2);
    EXPECT_EQ(old.lines, (std::vector<std::string>{"5,6: KORT", "6: GAMMAL (AVNOT)"}));
}

TEST_F(ObjectWorld, ClosesADayForAListAfterAsking) {
    add("ALFA", "ALFA INDUSTRI", 3);
    tools::TMemObject one(*db, true);
    one.Add("ALFA");
    EXPECT_EQ(closeDayTarget(one), "objektet ALFA INDUSTRI");
    // A list of one object names the object, also when it was loaded from a file; a longer one the file.
    const std::string sets = tools::GetDirPath(DirectoryKind::Sets);
    tools::TFileObject single(*db, true);
    tools::TFileObject pair(*db, true);
    ASSERT_TRUE(single.LoadFromFile(world.write(sets + "en.qxs", "+ALFA\r\n")));
    // The same object twice still makes a list of two, so the text names the file and not the
    // object.
    ASSERT_TRUE(pair.LoadFromFile(world.write(sets + "tva.qxs", "+ALFA\r\n+ALFA\r\n")));
    EXPECT_EQ(closeDayTarget(single), "objektet ALFA INDUSTRI");
    EXPECT_EQ(closeDayTarget(pair), "objektlistan tva.qxs");
    // Cancel stays in the dialog, No closes it without writing.
    EXPECT_EQ(askCloseDay(&one, "2024-06-07"), ResultCancel);
    world.answer(Answer::No);
    EXPECT_EQ(askCloseDay(&one, "2024-06-07"), ResultNo);
    world.answer(Answer::Yes);
    ASSERT_EQ(askCloseDay(&one, "2024-05-02"), ResultYes);
    reportClosedDay(closeDayFor(*db, &one, "2024-05-02", {}));
    const std::vector<std::string> asked = world.takeMessages();
    // Three questions and nothing else: reportClosedDay shows no box when the day was stored.
    ASSERT_EQ(asked.size(), 3U);
    EXPECT_EQ(asked[0], "Vill du stänga börsdagen 2024-06-07 för objektet ALFA INDUSTRI ?"_1252);
    const test::Series series = world.load("ALFA");
    // Of 1, 2 and 3 May two remain trading days, and the 2nd has become an event.
    ASSERT_EQ(series.dates.size(), 2U);
    EXPECT_EQ(series.events, std::vector<Time>{Time::date(2024, 5, 2, QXKindEvent)});

    // Objects whose price file cannot be written are counted; the first ones are named, with the file and
    // the reason of the first, in a box that fits the screen however many there are.
    for (int index = 1; index <= 12; ++index)
        add("O" + std::to_string(index), "OBJEKT " + std::to_string(100 + index), 3);
    // Twelve files are locked and O12 is left writable. The report names ten objects, ALFA and 101
    // to 109, and counts 110 and 111 as the 2 more.
    for (const std::string code :
         {"ALFA", "O1", "O2", "O3", "O4", "O5", "O6", "O7", "O8", "O9", "O10", "O11"})
        ASSERT_TRUE(files::setReadOnly(world.priceFile(code), true));
    reportClosedDay(closeDayFor(*db, nullptr, "2024-05-02", {}));
    const std::string report = world.takeMessages().back();
    EXPECT_EQ(
        report.substr(0, report.find('\n')),
        "Börsdagen kunde inte stängas för 12 objekt: ALFA INDUSTRI, OBJEKT 101, OBJEKT 102, OBJEKT 103, "
        "OBJEKT 104, OBJEKT 105, OBJEKT 106, OBJEKT 107, OBJEKT 108, OBJEKT 109 och 2 till"_1252);
    EXPECT_NE(report.find("\nFil: " + world.priceFile("ALFA") + "\nOrsak: "), std::string::npos) << report;
    // The failures of the others did not keep the day of O12 from being closed.
    EXPECT_EQ(world.load("O12").events, std::vector<Time>{Time::date(2024, 5, 2, QXKindEvent)});
}

}  // namespace
}  // namespace morvalen::kasdb
