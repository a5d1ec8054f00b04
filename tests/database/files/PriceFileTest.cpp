/*
 * Checks price files from their exact bytes up to concurrent writers, mostly on the file of code
 * A. Tests write through the price store, the session calls or an import, then compare either the
 * raw file or the closes loaded from it. The layout test fixes the sizes that later tests count
 * with: one header record, a split area, then the prices. The rest covers merging and queueing,
 * refused or damaged input, locking, and the two ways a split can act on prices.
 */
#include <sys/stat.h>

#include <thread>

#include "Fixture.h"
#include "database/files/JTextFile.h"
#include "platform/Bytes.h"
#include "platform/Path.h"

namespace morvalen::test {
namespace {

// Prices and splits take the same space: a price is a 4-byte date and six 4-byte values, so 4 + 6
// * 4 = 28.
constexpr std::size_t recordSize = 28;
// One header record and ten split slots come before the prices, so the first price starts at byte
// 11 * 28 = 308.
constexpr std::size_t newFileSize = 11 * recordSize;

QXRec closeOnly(int date, float close) {
    QXRec record = undefinedRecord(day(date));
    record.close = close;
    return record;
}

// The second ratio is stored the other way up from what callers get: 0.5 here is reported as a
// quantity ratio of 2.
SplitRec halving(Time date, bool done = true, int type = QXSplitPlain) {
    return {date, splitFlags(type, done), 0.5F, 0.5F, none, 0, 0};
}

class PriceFile : public MarketTest {
protected:
    std::string bytes() { return world.read(world.priceFile("A")); }
};

TEST(HashDir, PlacesAFileByItsCodeAndRefusesCodesThatLeadElsewhere) {
    // An empty path is the refusal. Codes of more than eight characters get a dot after the
    // eighth, and eleven characters is the longest accepted.
    const std::pair<const char*, const char*> cases[] = {{"$INDU", "p/4/1/$INDU"},
                                                         {"ABB", "p/5/0/ABB"},
                                                         {"ABCDEFGHIJ", "p/7/1/ABCDEFGH.IJ"},
                                                         {"ABCDEFGHIJK", "p/2/0/ABCDEFGH.IJK"},  // no padding
                                                         {"VOLV-B", "p/6/1/VOLV-B"},
                                                         {"", ""},
                                                         {".", ""},
                                                         {"..", ""},
                                                         {"../x", ""},
                                                         {"a\\b", ""},
                                                         {"ABCDEFGHIJKL", ""}};
    for (const auto& [code, path] : cases)
        EXPECT_EQ(HashDir("p/").filePath(code), path) << code;
}

TEST(JTextFile, EndsLinesOnlyAtCrLfAndSavesAtClose) {
    const World world;
    JTextFile file;
    // A lone CR or LF stays inside its line, and the last line counts although nothing ends it.
    // The limit of 6 cuts "0123456789" to "012345" and drops the rest, so "6789" does not turn up
    // as a line of its own.
    ASSERT_TRUE(file.open(world.write("a.txt", "a\rb\nc\r\n\r\n0123456789\r\nlast"), JTextFile::Mode::Read));
    std::vector<std::string> lines;
    for (std::string line; file.readLine(line, 6);)
        lines.push_back(line);
    EXPECT_THAT(lines, ElementsAre("a\rb\nc", "", "012345", "last"));

    // The folders do not exist yet. Both they and the file appear at close, which is why the file
    // is looked for once before it and read after.
    ASSERT_TRUE(file.open(world.path("new/folder/b.txt"), JTextFile::Mode::Write));
    file.writeLine("+A");
    EXPECT_FALSE(files::exists(world.path("new/folder/b.txt")));
    EXPECT_TRUE(file.close());
    EXPECT_EQ(world.read("new/folder/b.txt"), "+A\r\n");
}

TEST_F(PriceFile, HasItsLayoutToTheByte) {
    ASSERT_TRUE(prices().addRecord("A", {Time::dateTime(2024, 1, 5, 17, 30), 3, 1, 2, 4, 5, 6}));
    ASSERT_TRUE(prices().addSplit("A", {day(20240105), splitFlags(2, true), 0.5F, 3, 7, 8, 9}));

    ByteWriter expected;
    expected.bytes({"\x0A\0\x01\0", 4});
    // Pads the 4 bytes of counts to a whole record, so that everything after the header lies on
    // multiples of 28.
    expected.zeros(24);
    expected.bytes({"\x7E\x81\x2F\0", 4});
    // The split's fifth value, 7, is written ahead of its flags; type 2 with done set becomes 5.
    // The last value given, 9, has no place in the file.
    expected.write<float>(7);
    expected.write<std::uint32_t>(5);
    for (const float value : {0.5F, 3.0F, none})
        expected.write<float>(value);
    expected.write<std::int32_t>(8);
    // One of the ten slots is used; the nine free ones stay zero and keep the prices at their
    // fixed start.
    expected.zeros(9 * recordSize);
    expected.bytes({"\x7E\x81\x28\0", 4});
    // The first two values change places on disk: 3, 1, 2 is given and 1, 3, 2 is written.
    for (const float value : {1, 3, 2, 4, 5, 6})
        expected.write<float>(value);
    EXPECT_EQ(bytes(), expected.data());
}

TEST_F(PriceFile, KeepsOneRecordADayInDateOrder) {
    // The dates arrive out of order and the 5th comes twice, yet four records are left, sorted by
    // date.
    for (const int date : {20240105, 20240101, 20240109, 20240103, 20240105})
        ASSERT_TRUE(prices().addRecord("A", closeOnly(date, static_cast<float>(date % 100))));
    EXPECT_THAT(closes(), ElementsAre(1, 3, 5, 9));

    EXPECT_TRUE(prices().deleteRecord("A", day(20240103)));
    EXPECT_FALSE(prices().deleteRecord("A", day(20240103)));
    EXPECT_THAT(closes("a"), ElementsAre(1, 5, 9)) << "case does not matter";
}

TEST_F(PriceFile, MergesAndOrdersOnlyDefinedValues) {
    prices().addRecord("A", closeOnly(20240105, 100));
    // With nothing but a close defined, the first three values all read as that close. They follow
    // it to 105 below, so the earlier 100 does not linger in any of them.
    EXPECT_THAT(lastValues(), ElementsAre(100, 100, 100, none, none, none));
    prices().addRecord("A", closeOnly(20240105, 105));
    EXPECT_THAT(lastValues(), ElementsAre(105, 105, 105, none, none, none));
    // An undefined value leaves the stored one alone, so the close stays 105 while 500 and 99 are
    // filled in. The pair 98 and 110 comes back as 110 and 98.
    prices().addRecord("A", {day(20240105), 98, 110, none, 500, none, 99});
    EXPECT_THAT(lastValues(), ElementsAre(110, 98, 105, 500, none, 99));
}

TEST_F(PriceFile, QueuedRecordsEndAsIfAddedOneByOne) {
    std::uint32_t state = 1;
    // A fixed seed makes each run draw the same numbers. The unsigned state wraps on overflow, and
    // the shift leaves 16 bits, so the cast to int cannot turn negative.
    const auto draw = [&](int limit) {
        return static_cast<int>((state = state * 1103515245 + 12345) >> 16) % limit;
    };
    const auto value = [&] { return draw(4) == 0 ? none : static_cast<float>(1 + draw(100)); };
    for (int count = 1; count <= 200; ++count) {
        // Braces evaluate their elements from left to right, which keeps the order of the draws,
        // and so the records, the same with any compiler.
        const QXRec record{day(20240101 + draw(31)), value(), value(), value(), value(), value(), value()};
        prices().addRecord("B", record);
        // Small and capital "a" must end up in one file and in the order queued. The draw stands
        // before the test of count, so it is made on the first round too, where the code is still
        // "A".
        prices().queueRecord(draw(2) == 0 && count > 1 ? "a" : "A", record);
        if (count % 50 == 0)
            closes();  // a reader of this store sees what waits
    }
    // bytes() reads the file itself and not the store, so the comparison counts on the load at
    // count 200 having brought the last queued records to disk.
    EXPECT_EQ(bytes(), world.read(world.priceFile("B")));
}

TEST_F(PriceFile, RefusalsLeaveTheirReasonAndNoFile) {
    // The accepted dates begin at 19300101, which is stored further down, and end before 20320101.
    // 20240230 lies in that range but is no day of the calendar.
    const std::pair<const char*, int> refused[] = {
        {"A", 19291231}, {"A", 20320101}, {"A", 20240230}, {"", 20240105}, {"../A", 20240105}};
    for (const auto& [code, date] : refused) {
        const QXRec record = closeOnly(date, 1);
        EXPECT_FALSE(KessaDBAddRec(session, code, &record)) << code << date;
        EXPECT_EQ(KessaDBStatus(session), 1);
    }
    const Time date = day(20240105);
    EXPECT_FALSE(KessaDBDelRec(session, "A", &date));
    EXPECT_FALSE(KessaDBDelSplit(session, "A", 2024, 1, 5, 0));
    EXPECT_FALSE(prices().addSplit("A", {date, 1, 0, 1}));
    // Fails because none of the refused calls above may have created the file.
    EXPECT_FALSE(KessaDBGetPriceInfo(session, "A", nullptr, nullptr, nullptr));

    const QXRec good = closeOnly(19300101, 1);
    EXPECT_TRUE(KessaDBAddRec(session, "A", &good));
    EXPECT_EQ(KessaDBStatus(session), 0);
    char path[QXPricePathSize];
    std::int32_t size = 0;
    EXPECT_TRUE(KessaDBGetPriceInfo(session, "A", path, &size, nullptr));
    EXPECT_EQ(path, world.priceFile("A"));
    // A new file with one price takes 308 + 28 = 336 bytes.
    EXPECT_EQ(size, newFileSize + recordSize);
    EXPECT_TRUE(prices().removeFile("A"));
    EXPECT_FALSE(prices().removeFile("A"));
}

TEST_F(PriceFile, ADamagedFileIsNeitherReadNorWrittenOver) {
    prices().addRecord("A", closeOnly(20240105, 1));
    const std::string sound = bytes();
    for (const std::string_view counts : {"\xFF\x7F\x01\x01", "\x0A\0\x0B\0"}) {
        // A view made from a literal ends at the first zero byte, so the second one has length 1.
        // Giving data() a length of 4 takes in the whole count field, zeros included.
        const std::string damaged = std::string(counts.data(), 4) + sound.substr(4);
        world.write(world.priceFile("A"), damaged);
        EXPECT_THAT(closes(), IsEmpty());
        // The damaged file makes the import report a failure, yet the line for B after it is still
        // stored.
        EXPECT_EQ(world.import("#20240108\nA,2,2,2\nB,2,2,2"), ZTConvWriteFailed);
        EXPECT_EQ(bytes(), damaged);
        EXPECT_THAT(closes("B"), ElementsAre(2));
    }
}

TEST_F(PriceFile, APipeInItsPlaceIsRefusedAtOnce) {
    prices().addRecord("A", closeOnly(20240105, 1));
    files::remove(world.priceFile("A"));
    // Opening a named pipe normally waits for the other end, so code that simply opened it would
    // hang here instead of failing.
    ASSERT_EQ(mkfifo(path::toNative(world.priceFile("A")).c_str(), 0600), 0);
    EXPECT_THAT(closes(), IsEmpty());
    EXPECT_EQ(world.import("#20240108\nA,2,2,2\nB,2,2,2"), ZTConvWriteFailed);
    EXPECT_THAT(closes("B"), ElementsAre(2));
}

TEST_F(PriceFile, RecoversFromWhatACrashLeaves) {
    // An empty file is taken as a new one and gets its layout with the first record.
    world.write(world.priceFile("A"), "");
    prices().addRecord("A", closeOnly(20240105, 1));
    // The 11 bytes added are less than one record. Loading ignores them, and the next write leaves
    // no trace of them: the final size is 308 + 2 * 28 = 364.
    world.write(world.priceFile("A"), bytes() + "torn record");
    EXPECT_THAT(closes(), ElementsAre(1));
    prices().addRecord("A", closeOnly(20240108, 2));
    EXPECT_THAT(closes(), ElementsAre(1, 2));
    EXPECT_EQ(bytes().size(), newFileSize + 2 * recordSize);
}

TEST_F(PriceFile, TwoWritersLoseNothingOfEachOther) {
    constexpr int days = 100;
    // Each writer has its own PriceData, so they meet only in the file. One walks back from
    // 20200101 and the other forward, sharing no date, so any lost update shows as fewer than 200
    // closes.
    const auto write = [folder = world.database().getPDBAPath()](int step) {
        PriceData own(folder);
        for (int count = 1; count <= days; ++count)
            own.addRecord("A", {day(20200101).add(TimeUnit::Days, count * step), 1, 1, 1, 1, 1, 1});
    };
    std::thread older(write, -1);
    write(+1);
    older.join();
    EXPECT_EQ(closes().size(), 2 * days);
}

TEST_F(PriceFile, AWriterThatWaitsTooLongForAnotherGivesUpAndSaysWhy) {
    prices().addRecord("A", closeOnly(20240105, 1));
    File other(world.priceFile("A"), File::Mode::Update);
    ASSERT_TRUE(other.tryLock());
    // Static, so that the waiter can reach it without a capture.
    static std::vector<std::string> waitedFor;
    const files::LockWaiter before = files::setLockWaiter([](std::string_view path, int waited) {
        waitedFor.emplace_back(path);
        // True means keep waiting. The store gives up once the waited time passed in reaches 150,
        // and at least two calls show that it did try again.
        return waited < 150;
    });
    EXPECT_FALSE(prices().addRecord("A", closeOnly(20240108, 2)));
    EXPECT_EQ(prices().takeWriteError(), EWOULDBLOCK);
    // Taking the error also clears it, so a second call finds 0.
    EXPECT_EQ(prices().takeWriteError(), 0);
    ASSERT_GE(waitedFor.size(), 2U);
    EXPECT_EQ(waitedFor.back(), world.priceFile("A"));
    other.close();
    EXPECT_TRUE(prices().addRecord("A", closeOnly(20240108, 2)));
    // The waiter is shared beyond this store; left in place, it would go on cutting waits short
    // for whatever runs next.
    files::setLockWaiter(before);
    EXPECT_THAT(closes(), ElementsAre(1, 2));
}

TEST_F(PriceFile, TheSplitAreaGrowsAndShrinksAroundThePrices) {
    world.importCloses("A", {1, 2, 3});
    // Eleven splits do not fit ten slots, so the area grows to twenty and the three prices move up
    // behind it.
    for (int year = 2011; year > 2000; --year)
        ASSERT_TRUE(prices().addSplit("A", halving(Time::date(year, 1, 1))));
    EXPECT_EQ(bytes().size(), (1 + 20 + 3) * recordSize);

    const SplitEntry issue{2005, 1, 1, 0, QXSplitNewIssue, 0.8F, 1.5F, 12, 4, 0};
    ASSERT_TRUE(KessaDBAddSplitPas(session, "A", &issue));
    // Adding the same split again replaces it, so there are twelve. Deleting one leaves eleven and
    // takes its slot out of the area, from 20 to 19.
    ASSERT_TRUE(KessaDBAddSplitPas(session, "A", &issue));
    ASSERT_TRUE(KessaDBDelSplit(session, "A", 2001, 1, 1, QXSplitPlain));
    EXPECT_EQ(bytes().size(), (1 + 19 + 3) * recordSize);
    EXPECT_THAT(closes(), ElementsAre(1, 2, 3));

    SplitEntry entries[5];
    EXPECT_EQ(KessaDBLoadSplits(session, "A", nullptr, 0), 11);
    // A short array gets the oldest splits: 2002, 2003, 2004, the plain one of 2005 and then the
    // new issue of that same day.
    ASSERT_EQ(KessaDBLoadSplits(session, "A", entries, 5), 5);
    EXPECT_EQ(entries[0].year, 2002);
    EXPECT_EQ(entries[0].quantityRatio, 2);
    EXPECT_EQ(std::memcmp(&entries[4], &issue, sizeof issue), 0);
}

TEST_F(PriceFile, ASplitAdjustsItsOwnDayAndEarlierOnesWhileItIsOn) {
    world.importCloses("A", {80, 80, 80});
    prices().addSplit("A", halving(day(20240612)));
    prices().addSplit("A", halving(day(20240613)));
    // The first day lies under both splits, 80 * 0.5 * 0.5 = 20, the second under its own, 80 *
    // 0.5 = 40, and the last under neither. Volumes go the other way: 1000 becomes 4000 and 2000.
    EXPECT_THAT(closes(), ElementsAre(20, 40, 80));
    EXPECT_THAT(world.load("A").volume, ElementsAre(4000, 2000, 1000));

    // The 21 is given as an adjusted price, so it is stored with both splits undone: 21 / 0.25 =
    // 84. With the later split off, the load at the end gives 84 * 0.5 = 42.
    prices().correctRecord("A", {day(20240612), 21, 21, 21, none, none, none}, true);
    EXPECT_THAT(world.load("A", QXKindDay, true).close, ElementsAre(84, 80, 80));

    float price = 0;
    float quantity = 0;
    EXPECT_TRUE(prices().splitsOn("A", day(20240613), price, quantity));
    EXPECT_EQ(std::pair(price, quantity), std::pair(0.5F, 2.0F));
    prices().setSplitsDone("A", false, day(20240613));
    EXPECT_FALSE(prices().splitsOn("A", day(20240613), price, quantity));
    EXPECT_THAT(closes(), ElementsAre(42, 80, 80));
}

TEST_F(PriceFile, OldStyleSplitsRewriteThePrices) {
    PriceData old(world.database().getPDBAPath(), true);
    old.addRecord("A", {day(20240105), 8, 8, 8, 100, none, none});
    old.addRecord("A", closeOnly(20240108, 4));
    // The split goes into the prices themselves and is not kept: 8 becomes 4, volume 100 becomes
    // 200, and the file is just a header and two prices without any split slots.
    ASSERT_TRUE(old.applySplit("A", halving(day(20240105))));
    EXPECT_EQ(bytes().size(), 3 * recordSize);
    EXPECT_THAT(closes(), ElementsAre(4, 4));
    EXPECT_THAT(world.load("A").volume, ElementsAre(200, none));

    SplitRec tiny = halving(day(20240105));
    tiny.priceRatio = smallestSplitRatio;
    EXPECT_FALSE(old.applySplit("A", tiny));  // rewriting needs a ratio above the smallest
    ASSERT_TRUE(old.addSplit("A", tiny));     // keeping a split does not

    // Such a store still hands its splits to whoever wants them.
    std::vector<float> close(2);
    std::vector<SplitRec> copied;
    PriceLoad load("A", day(20240101), day(20240131), 2, PeriodKind::Stored);
    load.vectors.close = close.data();
    load.splitCopy = &copied;
    EXPECT_EQ(old.load(load), 2);
    // The split kept by addSplit is handed over but not applied, since prices in such a store
    // count as already adjusted.
    EXPECT_THAT(close, ElementsAre(4, 4));
    ASSERT_EQ(copied.size(), 1U);
    EXPECT_EQ(copied[0].priceRatio, smallestSplitRatio);
}

TEST_F(PriceFile, AStoreWithAFetchCallbackReadsFromItsCacheAndWritesNothing) {
    // Static, so that the callback can use both without a capture. It returns 0 for success and
    // puts the file into the cache under its plain code.
    static std::string source;
    static std::string cache;
    world.importCloses("A", {7});
    source = world.priceFile("A");
    cache = world.database().getPDBAPath() + "/cache/";
    {
        PriceData remote(world.database().getPDBAPath(), false,
                         [](const char* code) { return files::copy(source, cache + code) ? 0 : 1; });
        QXRec record;
        ASSERT_TRUE(remote.getLastRecord("FAR", record));
        EXPECT_EQ(record.close, 7);
        EXPECT_FALSE(remote.addRecord("A", closeOnly(20240105, 1)));
    }
    EXPECT_THAT(files::list(cache), IsEmpty());
}

}  // namespace
}  // namespace morvalen::test
