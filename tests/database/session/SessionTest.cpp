/*
 * Exercises the library's handle-based interface from logon to logoff, and with it folders,
 * settings files, models, language texts and messages. The fixture holds one session, handle 1,
 * and logs off whatever is left at the end. World collects the messages shown, and takeMessages
 * hands them over and empties the list, so a test can tell one report from a repeated one. Cases
 * that damage, lock or protect the database file then compare its bytes or its contents to show
 * that nothing was written.
 */
#include "SessionFixture.h"
#include "database/api/SessionModelStore.h"
#include "database/sql/Database.h"
#include "platform/File.h"

namespace morvalen::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

int logOn() {
    return KessaDBLogon(nullptr, nullptr, 0, nullptr);
}

TEST_F(SessionTest, HandsOutTheLowestOfTenHandles) {
    // The fixture has handle 1, so nine more logons fill the table.
    for (int handle = 2; handle <= 10; ++handle)
        EXPECT_EQ(logOn(), handle);
    EXPECT_EQ(logOn(), 0);
    // With all ten places taken, another user for an existing session is refused too, which
    // accounts for the second message.
    EXPECT_FALSE(KessaDBRegistrateUser(1));
    EXPECT_THAT(world.takeMessages(), ElementsAre("Too many dll users", "Too many dll users"));
    KessaDBLogoff(10);
    KessaDBLogoff(3);
    // Handles 10 and 3 are free, so 9 is the highest in use, and the next logon takes 3, the
    // lowest gap.
    EXPECT_EQ(KessaDBGetLastValidHandle(), 9);
    EXPECT_EQ(logOn(), 3);
}

TEST_F(SessionTest, ChecksEveryHandle) {
    // Zero, a negative number, a free slot and a number past the last slot: each must be turned
    // away without touching a session.
    for (const int handle : {0, -1, 5, 11}) {
        AuxcodeRec record{};
        KessaDBSetFlag(handle, QXCodeMode);
        EXPECT_EQ(KessaDBStatus(handle), 65520);
        EXPECT_EQ(KessaDBCreateAllSets(handle, nullptr, 0), -1);
        EXPECT_FALSE(AuxGetFirstCode(handle, &record) || AuxAddCode(handle, record) ||
                     infoDeleteBeforeDate(handle, 2000, 1, 1) || KessaDBFilterStart(handle));
    }
    // Only the low sixteen bits count: 65537 - 65536 = 1, the fixture's own session.
    EXPECT_EQ(KessaDBStatus(65537), 0);
    // The version needs just a number within the table, so the free slot 5 gets an answer and 11
    // gets null.
    EXPECT_STREQ(KessaDBVersion(5), "1.62");
    EXPECT_EQ(KessaDBVersion(11), nullptr);
}

TEST_F(SessionTest, AFailedLogonSaysWhyAndFreesItsSlot) {
    // Twelve attempts are more than the ten slots. If a failed logon kept its slot, the message
    // would change to the one about too many users, and the logon afterwards would not get 2.
    for (int attempt = 0; attempt < 12; ++attempt) {
        EXPECT_EQ(KessaDBLogon(world.path("missing").c_str(), nullptr, 0, nullptr), 0);
        EXPECT_THAT(world.takeMessages(), ElementsAre("Invalid PDBA directory:\n" + world.path("missing")));
    }
    EXPECT_EQ(logOn(), 2);

    const std::string data = directoryPath(DirectoryKind::Data);
    const std::string notRead = "Fel vid läsning av ini-filen"_1252;
    EXPECT_EQ(QXDatabase("", nullptr).status(), QXDatabase::NoBaseFolder);
    EXPECT_THAT(world.takeMessages(), ElementsAre(notRead, "", data + "QXDATA", data + "QXDATA"));
    // BinDir replaces the data folder in the last of the four texts, and its closing slash is not
    // doubled.
    world.write(directoryPath(DirectoryKind::Settings) + "morval40.ini", "[Quexal]\r\nBinDir=/opt/bin/\r\n");
    EXPECT_EQ(QXDatabase(nullptr, "").status(), QXDatabase::NoBaseFolder);
    EXPECT_THAT(world.takeMessages(), ElementsAre(notRead, data + "PDBA", "", "/opt/bin/QXDATA"));
}

TEST_F(SessionTest, LeavesAFileThatIsNoDatabaseAlone) {
    KessaDBLogoff(session);
    const std::string junk(5000, 'x');
    // These bytes have no SQLite header. The logon must refuse the file rather than create a
    // database over it, so the bytes are compared afterwards.
    world.write(RecTable::databasePath(), junk);
    EXPECT_EQ(logOn(), 0);
    EXPECT_THAT(world.takeMessages(), ElementsAre(HasSubstr("Kan inte öppna databasen"_1252)));
    EXPECT_EQ(world.read(RecTable::databasePath()), junk);
}

TEST_F(SessionTest, ADatabaseThatAnotherProgramHoldsIsReportedAsInUseWhenTheWaitEnds) {
    KessaDBLogoff(session);
    session = 0;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path::toNative(RecTable::databasePath()).c_str(), &other), SQLITE_OK);
    // An exclusive transaction shuts out readers as well, so not even a logon that only reads can
    // get through.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The program's waiter hears of the wait, and here gives up long before the library would.
    static std::vector<std::string> waitedFor;
    const files::LockWaiter before = files::setLockWaiter([](std::string_view path, int waited) {
        waitedFor.emplace_back(path);
        return waited < 200;
    });
    EXPECT_EQ(logOn(), 0);
    // The earlier waiter goes back before anything else can wait, since the setting is not tied to
    // this test's session.
    files::setLockWaiter(before);
    EXPECT_THAT(world.takeMessages(),
                ElementsAre(testing::AllOf(HasSubstr("Databasen används av ett annat program"_1252),
                                           HasSubstr(RecTable::databasePath()))));
    ASSERT_FALSE(waitedFor.empty());
    EXPECT_EQ(waitedFor.front(), RecTable::databasePath());

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    session = logOn();
    EXPECT_NE(session, 0);
}

TEST_F(SessionTest, ADamagedTableFailsTheLogonOnceAndIsNeverWritten) {
    for (int code = 0; code < 50; ++code)
        add(("C" + std::to_string(code)).c_str(), "Name");
    const std::string file = RecTable::databasePath();
    db::Database database;
    ASSERT_TRUE(database.open(file));
    const auto root = database.value("SELECT rootpage FROM sqlite_master WHERE name = 'SECUR2'");
    const auto pageSize = database.value("PRAGMA page_size");
    ASSERT_TRUE(root && pageSize);
    database.close();
    KessaDBLogoff(session);

    std::string bytes = world.read(file);
    const auto size = static_cast<std::size_t>(pageSize->int64());
    // SQLite counts pages from 1, so page n starts at (n - 1) * size: with pages of 4096 bytes,
    // page 3 starts at 8192. The table's root page is overwritten whole, while the file header and
    // the schema stay readable.
    bytes.replace(static_cast<std::size_t>(root->int64() - 1) * size, size, std::string(size, 'J'));
    world.write(file, bytes);
    EXPECT_EQ(logOn(), 0);
    EXPECT_THAT(world.takeMessages(),
                ElementsAre(testing::AllOf(HasSubstr("Kan inte öppna databasen"_1252), HasSubstr(file))));
    // Equal bytes show that the failed logon neither repaired nor recreated the table.
    EXPECT_EQ(world.read(file), bytes);
    session = 0;
}

TEST_F(SessionTest, DamageFoundLaterIsReportedOnceAndNothingMoreIsWritten) {
    for (int code = 0; code < 50; ++code)
        add(("C" + std::to_string(code)).c_str(), "Name");
    const std::string file = RecTable::databasePath();
    db::Database database;
    ASSERT_TRUE(database.open(file));
    const auto root = database.value("SELECT rootpage FROM sqlite_master WHERE name = 'SECUR2'");
    const auto pageSize = database.value("PRAGMA page_size");
    ASSERT_TRUE(root && pageSize);
    database.close();

    // In place, and with a new change counter, so that the session reads the page afresh.
    const auto size = static_cast<std::size_t>(pageSize->int64());
    File damaged(file, File::Mode::Update);
    // SQLite keeps the change counter in the four bytes from offset 24. When it differs from the
    // value a connection remembers, the connection drops its cached pages; otherwise the session
    // could go on answering from memory.
    ASSERT_TRUE(
        damaged.writeAt((root->int64() - 1) * static_cast<std::int64_t>(size), std::string(size, 'J')) &&
        damaged.writeAt(24, "\x7F\x7F\x7F\x7F"));
    damaged.close();
    const std::string bytes = world.read(file);
    // Three rounds of a failing read and a failing write give one message in all. The empty name
    // shows that the caller's buffer is cleared on failure, not left at its old text.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(nameOf("C7"), "");
        EXPECT_FALSE(KessaDBSetObjData(session, "NEW", "New", 0, 0, 0, 0));
    }
    EXPECT_THAT(world.takeMessages(),
                ElementsAre(testing::AllOf(HasSubstr("Kan inte öppna databasen"_1252), HasSubstr(file))));
    EXPECT_EQ(world.read(file), bytes);
}

TEST_F(SessionTest, AReadOnlyFileIsReadButNotWritten) {
    add("A", "Alpha");
    // The session has to close the file first, so that the new logon meets it as read-only.
    KessaDBLogoff(session);
    files::setReadOnly(RecTable::databasePath(), true);
    session = logOn();
    EXPECT_FALSE(KessaDBSetObjData(session, "A", "Changed", 0, 0, 0, 0) || KessaDBDelObject(session, "A"));
    EXPECT_EQ(nameOf("A"), "Alpha");
}

TEST_F(SessionTest, AReadOnlyFileNeedsOnlyTheTablesOfInstrumentsCodesAndModels) {
    add("A", "Alpha");
    KessaDBLogoff(session);
    // Tables missing from a read-only file cannot be made at logon, so the session has to start
    // without them.
    otherProgram("DROP TABLE OPTION2; DROP TABLE QXINFO; DROP TABLE SPLIT2; DROP TABLE FUNDDATA");
    files::setReadOnly(RecTable::databasePath(), true);
    session = logOn();
    ASSERT_NE(session, 0);
    EXPECT_EQ(nameOf("A"), "Alpha");
    QXTable* options = nullptr;
    // Each function that needs a missing table fails on its own and without a message. The options
    // also leave a status that says which table is lacking.
    EXPECT_FALSE(KessaDBGetAllOptionCodesAndOptionNames(session, &options));
    EXPECT_EQ(KessaDBStatus(session), QXDatabase::NoOptionTable);
    InfoDataRec note{};
    EXPECT_FALSE(infoCount(session) || infoFirst(session) || infoGet(session, &note) ||
                 infoAdd(session, &note, "memo"));
    EXPECT_EQ(takeColumn(infoGetAllNotes(session)), Texts{"<no table>"});
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

TEST_F(SessionTest, ReinitKeepsUsersCodeModeFilterAndConversion) {
    // Remembers the session it was last bound to, so the test can see whether a reinit passes on
    // the new database object.
    struct Task : db::SessionTask {
        void rebind(QXDatabase& session) override { bound = &session; }
        QXDatabase* bound = nullptr;
    };
    add("A", "Zulu");
    add("B", "Alpha");
    // Makes two users of one session. The logoff after the reinit then removes just one of them,
    // and the handle stays valid only if the count was kept.
    KessaDBRegistrateUser(session);
    KessaDBSetFlag(session, QXCodeMode);
    KessaDBFilterStart(session);
    db::slotOf(session)->conversion = std::make_unique<Task>();

    ASSERT_TRUE(KessaDBReinit(session, world.root().c_str(), nullptr, 0, nullptr));
    KessaDBLogoff(session);
    EXPECT_EQ(KessaDBGetPath(session, QXPathPrices), world.path("PDBA"));
    // The pointer must equal the address of the database now in the slot; a task still bound to
    // the former one would hold a dangling pointer.
    EXPECT_EQ(static_cast<Task&>(*db::slotOf(session)->conversion).bound, &database());
    char name[31];
    KessaDBFilterFirst(session);
    // By name, B (Alpha) would come before A (Zulu), so getting A shows that code mode and the
    // filter both lasted.
    EXPECT_STREQ(KessaDBFilterGet(session, name, sizeof name), "A");

    // The reinit answers true even for a missing folder. The handle survives, the failure shows in
    // the status, and later calls are refused.
    ASSERT_TRUE(KessaDBReinit(session, world.path("missing").c_str(), nullptr, 0, nullptr));
    EXPECT_EQ(KessaDBStatus(session), QXDatabase::BadFolder);
    EXPECT_FALSE(KessaDBFilterFirst(session) || KessaDBDelObject(session, "A"));
}

TEST_F(SessionTest, FindsItsFolders) {
    const std::string data = directoryPath(DirectoryKind::Data);
    EXPECT_EQ(KessaDBGetPath(session, QXPathReports), data + "fdba");
    EXPECT_EQ(database().getOptParPath(), data + "QXDATA");
    // Handle 0 stands for no session and yet gives the same seven folders. The paths carry no
    // closing slash, unlike those of directoryPath.
    for (const int kind : {1, 2, 3, 4, 5, 6, 7})
        EXPECT_EQ(std::string(KessaDBGetPath(session, kind)), std::string(KessaDBGetPath(0, kind))) << kind;
    EXPECT_EQ(KessaDBGetPath(0, 7) + std::string("/"), directoryPath(DirectoryKind::Bin));
    EXPECT_EQ(KessaDBGetPath(session, 8), nullptr);
    EXPECT_TRUE(files::isFolder(data + "PDBA/15/1"));
}

TEST_F(SessionTest, ASessionsFoldersOutliveTheNextCall) {
    const char* prices = KessaDBGetPath(session, QXPathPrices);
    const char* reports = KessaDBGetPath(session, QXPathReports);
    // Later calls, with and without a session, must not overwrite the texts behind pointers handed
    // out before, as one shared buffer would.
    KessaDBGetPath(0, QXPathSets);
    KessaDBGetPath(session, QXPathPrograms);
    EXPECT_STREQ(prices, database().getPDBAPath().c_str());
    EXPECT_STREQ(reports, database().getFDBAPath().c_str());
}

TEST_F(SessionTest, TheProgramSettingsOverrideTheLibrarys) {
    const std::string settings = directoryPath(DirectoryKind::Settings);
    EXPECT_EQ(JGetLanguage(), QXSwedish);
    world.write(settings + "kessadb.ini", "[Country]\r\nLanguage=4000\r\n[KessaDB]\r\nDosMorSplits=1\r\n");
    EXPECT_EQ(QXDatabase().country(), QXDanish);

    // Language is in both files and this one wins: English instead of Danish. DosMorSplits is only
    // in kessadb.ini and still holds. The backslashes around idb are dropped and the folder is
    // placed under the data folder.
    world.write(settings + "morval40.ini",
                "[KessaDB]\r\nLanguage=0\r\nCheckDB=1\r\n[Quexal]\r\nIDBPath=\\idb\\\r\n");
    const QXDatabase configured;
    EXPECT_EQ(JGetLanguage(), QXEnglish);
    EXPECT_TRUE(configured.getDosMorSplits());
    EXPECT_EQ(configured.getIDBPath(), directoryPath(DirectoryKind::Data) + "idb");
    // Opening the database also resets the CheckDB request in the file from 1 to 0.
    EXPECT_THAT(world.read(settings + "morval40.ini"), HasSubstr("CheckDB=0"));
}

TEST_F(SessionTest, AllowSysNamesABareFileOfAtMostTwentyBytes) {
    const std::string settings = directoryPath(DirectoryKind::Settings);
    const struct {
        std::string stored;
        std::string path;
    } cases[] = {{"a.ini", settings + "a.ini"},
                 {"12345678901234567890more", settings + "12345678901234567890"},
                 {"../a.ini", ""},
                 {"", ""}};
    for (const auto& [stored, expected] : cases) {
        // The name starts after 232 bytes of other content. A name of 24 characters is cut to its
        // first 20, and one that leads to another folder is refused.
        world.write(directoryPath(DirectoryKind::Data) + "allow.sys", std::string(232, 'x') + stored);
        // The old text makes it visible that a refusal empties the buffer too.
        char found[512] = "stale";
        EXPECT_EQ(KessaDBGetIniFile(found, sizeof found), !expected.empty());
        EXPECT_EQ(found, expected);
    }
}

TEST_F(SessionTest, ReadsTheInformationServices) {
    // The first line is a comment and the second is blank. Leading blanks and extra fields do no
    // harm to the entries after them.
    std::string list =
        "; A\\Comment\\1\r\n\r\n  A\\Oslo\\12\r\n"
        "B\\Börsen\\7\\0\\1\r\n"_1252;
    // With Oslo and Börsen this makes 122 entries, of which the list keeps 100.
    for (int line = 0; line < 120; ++line)
        list += "C\\More\\3\r\n";
    world.write(database().getQXDataPath() + "/ilist.qxi", list);
    database().loadQXIList();
    EXPECT_EQ(database().getQXIList().size(), 100U);
    // The tag is found by the start of its name in either case. Search text arrives in code page
    // 850 while the file is in 1252, so Ö has different bytes in the two. A name that is not found
    // gives 4095.
    EXPECT_EQ(database().searchInfoTag("OS"), 12);
    EXPECT_EQ(database().searchInfoTag(toCodePage850("BÖR"_1252)), 7);
    EXPECT_EQ(database().searchInfoTag("Comment"), 4095);
}

TEST_F(SessionTest, StoresModelsOfAnyLengthAndReplacesThem) {
    // Zero bytes up to a final z: code that stopped at the first zero would return a shorter text.
    std::string large(70'000, '\0');
    large.back() = 'z';
    const SessionModelStore installed(session);
    ModelStore& store = *ModelStore::current();
    for (const int kind : {0, 1, 2, 4, 9}) {
        EXPECT_TRUE(store.writeModel(kind, "Methods", "old"));
        EXPECT_TRUE(store.writeModel(kind, "Methods", large));
        EXPECT_EQ(store.readModel(kind, "Methods"), large);
    }
    // Ten writes leave five rows, so the second write of each kind replaced the first.
    EXPECT_THAT(otherProgram("SELECT Tag1 FROM BIN_DATA"), ElementsAre("-1", "0", "4", "5", "9"));
    // Kinds 2 and 3 share one model, and reading kind 77 with another name finds it as well. For
    // kind 1 the name does count, so Other is not found.
    store.writeModel(3, "Methods", "shared with kind 2");
    EXPECT_EQ(store.readModel(77, ""), "shared with kind 2");
    EXPECT_EQ(store.readModel(1, "Other"), std::nullopt);
    EXPECT_EQ(KessaDBStatus(session), QXDatabase::ModelFailure);

    char small[4];
    ASSERT_TRUE(KessaDBOpenModel(session, 2, "Methods", nullptr));
    // The model is longer than four bytes, and it is refused rather than cut to the buffer.
    EXPECT_FALSE(KessaDBReadModel(session, small, sizeof small));
}

TEST(LibraryTexts, FallBackToEnglish) {
    JSetLanguage(QXSwedish);
    EXPECT_STREQ(JGetStr(334), "Avbryt");
    JSetLanguage(QXFinnish);
    // Finnish has no text of its own here and gets the English one. Number 2334, which is 2000 +
    // 334, gives the Swedish text whatever language is set.
    EXPECT_STREQ(JGetStr(334), "Cancel");
    EXPECT_STREQ(JGetStr(2334), "Avbryt");
    char text[QXTextSize] = "stale";
    EXPECT_EQ(JGetStr(1999), nullptr);
    EXPECT_EQ(JGetStrPas(1999, text), std::ssize(std::string("RSC (11999): NOT FOUND")));
    EXPECT_STREQ(text, "");
}

TEST(LibraryTexts, AttributeNamesAreDistinctAndWithoutGaps) {
    char text[QXAttributeTextSize];
    for (const int language : {QXSwedish, QXEnglish}) {
        JSetLanguage(language);
        for (const auto& [group, last] : {std::pair(0, 27), {1, 27}, {2, 67}, {3, 20}}) {
            std::set<std::string> names;
            // The loop stops at the first empty name and the set drops duplicates, so a gap or a
            // repeated name makes the count too small. Group 2, for example, must give 68 names
            // for the values 0 to 67.
            for (int value = 0; *JGetAttrStr(value, group, text, sizeof text); ++value)
                names.insert(text);
            EXPECT_EQ(std::ssize(names), last + 1) << group;
        }
    }
    EXPECT_STREQ(JGetAttrStr(18, QXGroupItemType, text, sizeof text), "Portfolio Index");
    EXPECT_STREQ(JGetAttrStr(27, QXGroupCountry, text, sizeof text), "Other countries");
    EXPECT_STREQ(JGetAttrStr(51, QXGroupCountry, text, sizeof text), "");
    // Four bytes hold three characters and the closing zero.
    EXPECT_STREQ(JGetAttrStr(0, QXGroupSector, text, 4), "All");
}

TEST(Messages, GoToABoxOrToTheLog) {
    World world;
    QXMessages* boxes = MsgInit(0, "messages.log");
    // The answer must be waiting before the box is shown; No comes back as 7.
    world.answer(Answer::No);
    EXPECT_EQ(MsgShow(boxes, "Sure?", "Caption", 0x24), 7);
    MsgExit(boxes);

    QXMessages* log = MsgInit(1, "messages.log");
    // The percent sign must reach the log unchanged, so the text may not be used as a format. No
    // box appears, which the last check confirms: only the first question was shown.
    EXPECT_EQ(MsgShowHandle(log, 0, "100%s", "Caption", 0x24), 1);
    EXPECT_EQ(world.read("messages.log"), "2024-06-14 12:00\tCaption\t100%s\r\n");
    MsgExit(log);
    EXPECT_EQ(MsgShow(nullptr, "Lost", "", 0), 0);
    EXPECT_THAT(world.takeMessages(), ElementsAre("Sure?"));
}

}  // namespace
}  // namespace morvalen::test
