/*
 * Checks how the database file gets its tables, indexes and views, how an older file is mended on
 * first use, and how transactions behave beside other connections, threads and a killed process.
 * State is set up through RecTable, a session or raw SQL and then read back through otherProgram,
 * whose separate connection sees only committed data. The Schema cases need no session, whereas
 * Sharing and Transactions start with the one that SessionTest logs on.
 */
#include "SessionFixture.h"
#include "database/sql/SchemaUpkeep.h"
#include "database/sql/Transaction.h"

#include <csignal>
#include <thread>

namespace morvalen::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Schema, CreatesATableWithItsIndexesAndViews) {
    World world;
    EXPECT_FALSE(RecTable::tableExists("SECUR2"));
    ASSERT_TRUE(RecTable::createTable(0));
    // Without ORDER BY the rows come in the order of creation, so the table has to be made first,
    // then its indexes, then its views.
    EXPECT_THAT(otherProgram("SELECT sql FROM sqlite_master WHERE name LIKE '%SECUR2%'"),
                ElementsAre("CREATE TABLE SECUR2 ( RECID INTEGER PRIMARY KEY, Itemcode VARCHAR(15), ItemName "
                            "VARCHAR(30), Type SMALLINT, Sector SMALLINT, Country SMALLINT, Market SMALLINT, "
                            "Branch SMALLINT)",
                            "CREATE UNIQUE INDEX IXU_SECUR2_INDEX1 ON SECUR2 (Itemcode)",
                            "CREATE INDEX IXU_SECUR2_INDEX2 ON SECUR2 (ItemName)",
                            "CREATE VIEW SECUR2_0View AS select * from SECUR2 order by Itemcode",
                            "CREATE VIEW SECUR2_1View AS select * from SECUR2 order by ItemName"));
    // SQLite fixes the encoding when the file gets its first content, so it must be chosen before
    // the first table is made.
    EXPECT_THAT(otherProgram("PRAGMA encoding"), ElementsAre("UTF-16le"));

    // A view over several fields keeps the format's blank after its first field.
    ASSERT_TRUE(RecTable::createTable(1));
    EXPECT_THAT(
        otherProgram("SELECT sql FROM sqlite_master WHERE name = 'AUXCODE2_1View'"),
        ElementsAre("CREATE VIEW AUXCODE2_1View AS select * from AUXCODE2 order by FeedNo , AuxCode"));

    EXPECT_FALSE(RecTable::createTable(0));
    // Tables 0 and 1 exist by now. Numbers 2 to 16 succeed and 17 is out of range, which makes 17
    // tables in all.
    for (int number = 2; number <= 17; ++number)
        EXPECT_EQ(RecTable::createTable(number), number < 17) << number;
}

TEST(Schema, AFailedCreationLeavesNothingBehind) {
    World world;
    db::Database shared;
    ASSERT_TRUE(shared.open(RecTable::databasePath()));
    // A table already bears the name of the second index, so creation fails after the table and
    // its first index were made. Both must be taken back, and the connection must still be able to
    // create another table.
    otherProgram("CREATE TABLE IXU_SECUR2_INDEX2 (inTheWay)");
    EXPECT_FALSE(RecTable::createTable(0));
    EXPECT_FALSE(RecTable::tableExists("SECUR2"));
    EXPECT_TRUE(RecTable::createTable(1));
}

TEST(Schema, MendsAnOlderFile) {
    World world;
    // The file has a plain index where a unique one belongs, an index and a view too many, a wrong
    // view, three rows with code A and gaps in RECID.
    otherProgram(
        "CREATE TABLE FOND (RECID INTEGER PRIMARY KEY, FondCode, FondName, StartDate);"
        "CREATE INDEX IXU_FOND_INDEX1 ON FOND (FondCode);"
        "CREATE INDEX IXU_FOND_INDEX7 ON FOND (FondName);"
        "CREATE VIEW FOND_0View AS SELECT 1; CREATE VIEW \"odd\"\"view\" AS SELECT 1;"
        "INSERT INTO FOND VALUES (1,'A','first',0),(2,'A','second',0),(5,'A','third',0),(9,'B','b',0)");
    // Asking for the table is what mends it. The first of the rows with code A survives, which the
    // unique index requires, and B moves from RECID 9 to 2.
    ASSERT_TRUE(RecTable::tableExists("FOND"));
    EXPECT_THAT(otherProgram("SELECT RECID, FondName FROM FOND_0View"), ElementsAre("1|first", "2|b"));
    // The first 22 characters suffice to tell the statements apart. Indexes that SQLite makes by
    // itself have no SQL text and drop out.
    EXPECT_THAT(
        otherProgram("SELECT substr(sql, 1, 22) FROM sqlite_master WHERE type != 'table' AND sql > ''"),
        ElementsAre("CREATE UNIQUE INDEX IX", "CREATE VIEW FOND_0View"));
    EXPECT_THAT(otherProgram("SELECT * FROM DataModelVersion"), ElementsAre("ViewsVersion|2"));
}

TEST(Schema, MakesTheViewsOfAnEarlierVersionAgain) {
    World world;
    ASSERT_TRUE(RecTable::createTable(1));
    // The two view texts differ only in a blank and sort alike, so only the stored text shows that
    // the view was made again.
    otherProgram(
        "DROP VIEW AUXCODE2_1View; CREATE VIEW AUXCODE2_1View AS select * from AUXCODE2 order by FeedNo, "
        "AuxCode;"
        "UPDATE DataModelVersion SET Version = 1");
    ASSERT_TRUE(RecTable::tableExists("AUXCODE2"));
    EXPECT_THAT(
        otherProgram("SELECT sql FROM sqlite_master WHERE name = 'AUXCODE2_1View'"),
        ElementsAre("CREATE VIEW AUXCODE2_1View AS select * from AUXCODE2 order by FeedNo , AuxCode"));
}

using Sharing = SessionTest;

TEST_F(Sharing, AProgramStartsAndReadsWhileAnotherIsWriting) {
    add("A", "Stored");
    KessaDBLogoff(session);
    sqlite3* writer = nullptr;
    sqlite3_open(path::toNative(RecTable::databasePath()).c_str(), &writer);
    // The other program's commit waits out a read that the add may have begun, as a program would.
    sqlite3_busy_timeout(writer, 10'000);
    // BEGIN IMMEDIATE shuts out other writers but not readers, so the logon that follows succeeds
    // only if it can do without writing.
    sqlite3_exec(writer, "BEGIN IMMEDIATE; UPDATE SECUR2 SET ItemName = 'Pending'", nullptr, nullptr,
                 nullptr);

    session = KessaDBLogon(nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(nameOf("A"), "Stored");

    // Either order of the two threads is fine: the add waits for its lock until the commit is
    // through. The writer connection is left to the thread until the join.
    std::thread finish([&] { sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr); });
    add("B", "Waited for its turn");
    finish.join();
    sqlite3_close(writer);
    EXPECT_EQ(nameOf("A"), "Pending");
}

TEST_F(Sharing, SessionsOnTwoThreadsKeepTheirTransactionsApart) {
    const int second = KessaDBLogon(nullptr, nullptr, 0, nullptr);
    std::thread discarding([&] {
        for (int round = 0; round < 50; ++round) {
            // Never committed, so the destructor takes GONE back in each round and the same code
            // can be added in the next. If the sessions shared a transaction, some Kept rows would
            // vanish or a Gone row would be stored.
            const db::Transaction discarded(db::sessionOf(second)->database());
            KessaDBSetObjData(second, "GONE", "Gone", 0, 0, 0, 0);
        }
    });
    for (int number = 0; number < 20; ++number)
        add(std::to_string(number).c_str(), "Kept");
    discarding.join();
    EXPECT_THAT(otherProgram("SELECT ItemName, COUNT(*) FROM SECUR2 GROUP BY 1"), ElementsAre("Kept|20"));
}

using Transactions = SessionTest;

TEST_F(Transactions, AnInnerOneRollsBackAloneAndARefusedRowIsNoFailure) {
    db::Transaction batch(database().database());
    add("A", "A");
    add("B", "B");
    {
        // Ends without a commit and takes back only C, so the count goes from 3 to 2 while A and B
        // stay in the batch.
        const db::Transaction inner(database().database());
        add("C", "C");
        EXPECT_EQ(database().getInstrumentDB().countRecords(), 3);
    }
    EXPECT_EQ(database().getInstrumentDB().countRecords(), 2);
    // The duplicate code is refused without marking the batch as failed, or the commit below would
    // not succeed.
    EXPECT_FALSE(database().addInstrument("A", "Again", {}));
    EXPECT_TRUE(database().delInstrument("A"));
    EXPECT_THAT(otherProgram("SELECT * FROM SECUR2"), IsEmpty());
    ASSERT_TRUE(batch.commit());
    EXPECT_THAT(otherProgram("SELECT RECID, Itemcode FROM SECUR2"), ElementsAre("1|B"));
}

TEST_F(Transactions, AFullDiskFailsTheWholeBatchAndLosesNothing) {
    add("OLD", "Old");
    const db::Database& file = database().database();
    // SQLite does not lower the limit below the present size, so the file just cannot grow. A
    // small row still fits into its pages, but 100,000 bytes do not.
    ASSERT_TRUE(file.run("PRAGMA max_page_count = 1"));

    db::Transaction batch(file);
    EXPECT_TRUE(database().addInstrument("BEFORE", "Before", {}));
    EXPECT_FALSE(database().putModel(1, "Large", std::string(100'000, 'x')));
    // Its answer does not matter. What counts is that a row added after the failure is not stored
    // on its own.
    database().addInstrument("AFTER", "After", {});
    EXPECT_TRUE(batch.failed());
    EXPECT_FALSE(batch.commit());
    EXPECT_THAT(otherProgram("SELECT Itemcode FROM SECUR2"), ElementsAre("OLD"));
    add("LATER", "Later");
}

TEST_F(Transactions, AReadTransactionHoldsOffOtherWritersAndGivesWayToOwnWrites) {
    add("A", "Stored");
    sqlite3* writer = nullptr;
    sqlite3_open(path::toNative(RecTable::databasePath()).c_str(), &writer);
    // This connection has no busy timeout, so a lock makes the update fail at once instead of
    // waiting.
    const auto rename = [&] {
        return sqlite3_exec(writer, "UPDATE SECUR2 SET ItemName = 'Renamed'", nullptr, nullptr, nullptr);
    };
    {
        const db::ReadTransaction reading(database().database());
        EXPECT_EQ(nameOf("A"), "Stored");
        EXPECT_EQ(rename(), SQLITE_BUSY);
        EXPECT_EQ(nameOf("A"), "Stored");
        // A write of its own ends the reading at once, and is stored.
        add("B", "Own");
        EXPECT_THAT(otherProgram("SELECT Itemcode FROM SECUR2 ORDER BY 1"), ElementsAre("A", "B"));
        EXPECT_EQ(rename(), SQLITE_OK);
        EXPECT_EQ(nameOf("A"), "Renamed");
    }
    {
        const db::Transaction batch(database().database());
        // A read transaction inside a batch must not let the write through: C still goes when the
        // batch ends uncommitted.
        const db::ReadTransaction inside(database().database());
        add("C", "Taken back");
    }
    EXPECT_THAT(otherProgram("SELECT Itemcode FROM SECUR2 ORDER BY 1"), ElementsAre("A", "B"));
    sqlite3_close(writer);
}

TEST(TransactionsDeathTest, AKilledWriterLeavesTheOldState) {
    World world;
    ASSERT_TRUE(QXDatabase().addInstrument("OLD", "Old", {}));
    const auto dieInsideABatch = [] {
        QXDatabase database;
        database.database().run("PRAGMA cache_size = 1");  // so that changed pages reach the file
        const db::Transaction batch(database.database());
        database.delInstrument("OLD");
        for (int number = 0; number < 2000; ++number)
            database.addInstrument(std::to_string(number), "New", {});
        // SIGKILL cannot be caught, so no destructor gets to roll back. The next program to open
        // the file has to restore the old state from the journal.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieInsideABatch(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(QXDatabase().getInstrumentDB().countRecords(), 1);
    EXPECT_THAT(otherProgram("PRAGMA integrity_check"), ElementsAre("ok"));
}

}  // namespace
}  // namespace morvalen::test
