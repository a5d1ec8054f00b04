/*
 * Feeds small update texts to the import and reads the outcome back from price files, tables, set
 * files and the parameter store. The first test looks at the classification of single lines, on
 * which the rest builds: a line's kind decides where its fields go and whether the lines after it
 * belong to it. Tests share the Import fixture, which gives each of them a world and a session of
 * its own. A conversion that is driven by hand is started, run until it reports no more, and
 * ended, and the end tells whether it succeeded. A refused line isn't a failure, whereas an
 * unreadable source or a failed write is.
 */
#include <signal.h>
#include <sys/resource.h>

#include "Fixture.h"
#include "database/files/TUnzip.h"
#include "database/import/IZTConv.h"
#include "database/import/ZTLine.h"
#include "database/session/Configuration.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"

// C linkage lets the function be defined in a C source. It returns the number of closes, and raw
// asks for prices without split adjustment.
extern "C" int loadClosesFromC(const char* code, int raw, float* closes, int capacity);

namespace morvalen::test {
namespace {

/// As far as a writer can tell, the disk is full once a file reaches this size.
class FullDisk {
public:
    // The signal is ignored before the limit is lowered. Otherwise the first write past the limit
    // would end the test process, where now the write fails with an error that the import can
    // report. The limit holds for every file that the process writes, so an object of this class
    // should live briefly.
    explicit FullDisk(rlim_t fileSize) : previousHandler_(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // The hard limit stays as it was, because a process without privileges could not raise it
        // again afterwards.
        const rlimit limit{fileSize, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes back up before the handler returns, so the signal can't strike in
        // between.
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousHandler_);
    }

private:
    sighandler_t previousHandler_;
    rlimit previous_{};
};

TEST(ZTLine, IsToldByItsFirstCharactersAndGivesTheFieldsAfterTheirPrefix) {
    using enum db::RecordKind;
    // Fields begin after the whole prefix of a known kind: "%KA0M,3" is a Model with "M,3". An
    // Ignored line loses just its first character, as "%B2A" gives "B2A", while a price line has
    // no prefix and stays whole.
    const struct {
        const char* line;
        db::RecordKind kind;
        const char* fields;
    } cases[] = {
        {"**", Switch, ""},
        {"#20240105", Date, "20240105"},
        {"#NEWSSTART", News, ""},
        {"+A,Name", Instrument, "A,Name"},
        {"&C,A", Event, "A"},
        {"&SA,240105", Split, "A,240105"},
        {"&FA", BonusIssue, "A"},
        {"&NA", NewIssue, "A"},
        {"&X", Ignored, "X"},
        {"%AA,Name", Rename, "A,Name"},
        {"%B1A,1", ReportOwner, "A,1"},
        {"%B2A", Ignored, "B2A"},
        {"%C46", Country, "46"},
        {"%DA", DeleteInstrument, "A"},
        {"%FA,1", Report, "A,1"},
        {"%I2", ItemType, "2"},
        {"%M3", Market, "3"},
        {"%NA,5", AuxCode, "A,5"},
        {"%ON,A,B", Option, "N,A,B"},
        {"%P1", Ignored, "P1"},
        {"%QN,1", OptionQuoteByName, "N,1"},
        {"%S4", Sector, "4"},
        {"%YA,,,t", Description, "A,,,t"},
        {"%Z1S,3", Set, "S,3"},
        {"%Z2S,3", Ignored, "Z2S,3"},
        {"%R", Ignored, "R"},
        {"%L\\", IgnoredWithContinuation, "\\"},
        {"%T", IgnoredWithContinuation, ""},
        {"%X", IgnoredWithContinuation, ""},
        {"%KA0M,3", Model, "M,3"},
        {"%KA1A,M", Parameters, "A,M"},
        {"%KA2T", StandardParameters, "T"},
        {"%KA3M", DeleteModel, "M"},
        {"%KA4A,1", BestParameters, "A,1"},
        {"%KA9f,1", BinaryFile, "f,1"},
        {"%KB,f,1", BinaryFile, "f,1"},
        {"%KD,A,20240105", DeletePrice, "A,20240105"},
        {"%KF1A,3", Branch, "A,3"},
        {"%KF2,1", ReportColumn, ",1"},
        {"%KI1A,d", Info, "A,d"},
        {"%KI2A,d", DeleteInfo, "A,d"},
        {"%KI3,1", ReportColumn, ",1"},
        {"%KL,1,2", ReportColumn, "1,2"},
        {"%KON,A", Option, "N,A"},
        {"%KQN,1", OptionQuote, "N,1"},
        {"%KR,1,A", CorrectedPrice, "1,A"},
        {"%KS,A,0", MarkSplits, "A,0"},
        {"%KX,A,2023", DeleteReport, "A,2023"},
        {"%KZ", Ignored, "KZ"},
        {"%GL", Ignored, "GL"},
        {"%GA0M,3", Model, "M,3"},  // %G is another spelling of %K
        {"%GD,A,20240105", DeletePrice, "A,20240105"},
        {"%E", Ignored, "E"},
        {"ABB,1,2,3", Price, "ABB,1,2,3"},
        {" ABB,1,2,3", Price, " ABB,1,2,3"},  // leading blanks stay
        {"*A,1,2,3", Price, "*A,1,2,3"},
    };
    for (const auto& [line, kind, fields] : cases) {
        // The second argument is true for an import without prices, which the second table covers.
        const db::ZTLine classified = db::classify(line, false);
        EXPECT_EQ(classified.kind, kind) << line;
        EXPECT_EQ(classified.fields, fields) << line;
    }

    // Without prices, only what needs the price store is passed over.
    const std::pair<const char*, db::RecordKind> withoutPrices[] = {
        {"ABB,1,2,3", Ignored},   {"1AB,1,2,3", Ignored}, {"&SA", Ignored},    {"&X", Ignored},
        {"%FA,1", Ignored},       {"%B1A,1", Ignored},    {"&C,A", Event},     {"%KR,1,A", CorrectedPrice},
        {"%KD,A,1", DeletePrice}, {"+A,B", Instrument},   {"%ON,A,B", Option}, {"%KX,A,1", DeleteReport}};
    for (const auto& [line, kind] : withoutPrices)
        EXPECT_EQ(db::classify(line, true).kind, kind) << line;
}

class Import : public MarketTest {
protected:
    QXDatabase& database() { return world.database(); }
    std::string nameOf(const char* code) { return database().getItemNameSQL(code).value_or(""); }
    // Returns the contents of the file, not its path, and the name includes the extension.
    std::string setFile(const std::string& name) { return world.read(database().getSetPath() + '/' + name); }
    void configure(const char* section, const char* key, const std::string& value) {
        IniFile(db::getAllowSys()).setString(section, key, value);
    }

    void useOldStyleSplits() {
        // The reinit must follow the change of the file, so that the open session goes on with the
        // new setting.
        configure("KessaDB", "DosMorSplits", "1");
        ASSERT_TRUE(KessaDBReinit(session, nullptr, nullptr, 0, nullptr));
    }

    bool importEntry(const std::string& archivePath) {
        // Declared before the conversion that reads from it, so it is destroyed after it.
        TUnzip archive;
        EXPECT_TRUE(archive.open(archivePath));
        IZTConv conversion(&database(), false, archive, 0);
        EXPECT_TRUE(conversion.start());
        // run does one portion and returns true while there is more. Its final false says nothing
        // about success, which only end reports.
        while (conversion.run()) {
        }
        return conversion.end();
    }

    void expectAlfa() {
        EXPECT_EQ(world.read(database().getPDBAPath() + "/4/1/ALFA").size(), 392);
        float loaded[3];
        // The two loads differ by a split of 0.5 before the third day: raw closes 200 and 206
        // become 100 and 103, and 104 is the same in both.
        ASSERT_EQ(loadClosesFromC("ALFA", false, loaded, 3), 3);
        EXPECT_THAT(loaded, ElementsAre(100, 103, 104));
        ASSERT_EQ(loadClosesFromC("ALFA", true, loaded, 3), 3);
        EXPECT_THAT(loaded, ElementsAre(200, 206, 104));
        EXPECT_EQ(setFile("DEMO.qxs"), "+ALFA\r\n");
        EXPECT_EQ(nameOf("ALFA"), "ALFA INDUSTRI");
    }
};

TEST_F(Import, APlainFileAndThenAgainWithoutChange) {
    ASSERT_EQ(world.import(alfaUpdate), 0);
    expectAlfa();
    // Taken between two imports of the same text. Equal file information afterwards shows that
    // unchanged prices don't cause the file to be written again.
    const auto before = files::info(world.priceFile("ALFA"));
    ASSERT_EQ(world.import(alfaUpdate), 0);
    expectAlfa();
    EXPECT_EQ(files::info(world.priceFile("ALFA")), before);
    EXPECT_EQ(database().getInstrumentDB().countRecords(), 1);
}

TEST_F(Import, AnArchiveEntryUnlessItsChecksumIsWrong) {
    const std::string archive = world.writeZip("a.zip", {{"a.txt", std::string(alfaUpdate)}});
    std::string damaged = world.read(archive);
    // The zip format keeps an entry's checksum twice, 14 bytes into its local header and 16 bytes
    // into its directory record, whose signature is PK 1 2. Both copies are changed alike, so they
    // still agree and the error shows only when the unpacked data is summed.
    constexpr std::size_t localChecksumAt = 14;
    constexpr std::size_t directoryChecksumAt = 16;
    ++damaged[localChecksumAt];
    ++damaged[damaged.find("PK\1\2") + directoryChecksumAt];
    EXPECT_FALSE(importEntry(world.write("bad.zip", damaged)));
    // The price data itself was intact, yet a wrong checksum must keep all of it out.
    EXPECT_THAT(closes("ALFA"), IsEmpty());

    EXPECT_TRUE(importEntry(archive));
    expectAlfa();
}

TEST_F(Import, PriceLines) {
    // The numbers after the code are high, low, close, volume, second quantity and open; three to
    // six are accepted. High and low of 0 take the close, so "A,0,0,99,,7,98.5" gives 99, 99, 99.
    // A split of 0.5 turns 8, 4, 6 into 4, 2, 3 and volume 10 into 20, whereas the new issue
    // multiplies the volume by its own factor, 3. Without a date line the price is today's, but
    // after a malformed one it is dropped. An empty expectation means that no price was stored.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"#20240105\r\nA,100,98,99,12000  \r\n", {100, 98, 99, 12000, none, none}},
        {"#240105\nA,0,0,99,,7,98.5", {99, 99, 99, none, 7, 98.5F}},
        {"\xEF\xBB\xBF#19000105\nA,3,1,2", {}},    // the date line counts behind a byte order mark
        {"A,3,1,2", {3, 1, 2, none, none, none}},  // today
        {"#20240105\nA,3,2", {}},
        {"#20240105\nA,3,1,2,4,5,6,7", {}},
        {"#2024015\nA,3,1,2", {}},
        {"#20240105\n A,3,1,2", {}},
        {"**\nA,3,1,2\n**", {}},
        {"**\n%L\\\n**\nA,3,1,2", {3, 1, 2, none, none, none}},
        {"%L\\\nA,3,1,2\\\nA,3,1,2", {}},
        {"#NEWSSTART\nt\nd\nt\ns\nA,3,1,2\n#NEWSSTOP", {}},
        {"%KA2M,1,1,1\\\nA,3,1,2", {}},
        {"%Z1S,2000000000\nA,3,1,2", {}},
        {"%KI1B,bad,Title\\\nA,3,1,2", {}},
        {"#20240105\n%KR,0,A,9,7,8\nA,3,1,2", {9, 7, 8, none, none, none}},
        {"#20240105\n%GR,0,A,9,7,8", {9, 7, 8, none, none, none}},
        {"#20240105\nA,3,1,2\n%KD,A,20240105", {}},
        {"#20240105\nA,8,4,6,10\n&FA,20240105,0.5,0", {4, 2, 3, 20, none, none}},
        {"#20240105\nA,8,4,6,10\n&NA,20240105,0.5,3,0", {4, 2, 3, 30, none, none}},
        {"#20240105\nA,8,4,6,10\n&SA,20240105,0.5,1", {8, 4, 6, 10, none, none}},
        {"#20240105\nA,8,4,6,10\n&SA,20240105,0.5,1\n%KS,A,1,1,20240105", {4, 2, 3, 20, none, none}},
        {"#20240105\nA,8,4,6,10\n&SA,2024015,0.5,0", {8, 4, 6, 10, none, none}},
        {"#20240105\nA,3,1,2\n%DA", {}},
    };
    for (const auto& [text, expected] : cases) {
        // Starting without a price file keeps a case from passing on the prices of the one before.
        prices().removeFile("A");
        // Even a line that is refused leaves the result at 0, so the stored values alone tell what
        // was accepted.
        EXPECT_EQ(world.import(text), 0) << text;
        EXPECT_EQ(lastValues(), expected) << text;
    }
}

TEST_F(Import, APriceLineWithANumberThatIsNoFiniteFloatIsIgnored) {
    // Six distinct values, so that a change to any one field shows.
    const std::vector<float> stored{3, 1, 2, 5, 6, 7};
    prices().removeFile("A");
    ASSERT_EQ(world.import("#20240105\nA,3,1,2,5,6,7"), 0);
    ASSERT_EQ(lastValues(), stored);
    for (const char* number :
         {"3.5e38", "-1e39", "1e309", "inf", "nan", "1234567890123456789012345678901234567890"}) {
        for (int field = 0; field < 6; ++field) {
            std::string numbers = "9,9,9,9,9,9";
            // The digit of a field stands at twice its index: field 2 is at position 4 of
            // "9,9,9,9,9,9". The text is built anew for each field, so one number is bad at a
            // time.
            numbers.replace(2 * field, 1, number);
            for (const std::string& line : {"A," + numbers, "%KR,0,A," + numbers}) {
                EXPECT_EQ(world.import("#20240105\n" + line), 0) << line;
                // One bad number rejects the whole line. If the other fields were taken, a 9 would
                // show up here.
                EXPECT_EQ(lastValues(), stored) << line;
            }
        }
    }
    // 3.4e38 still fits in a float. 1e-50 becomes 0, and a low of 0 takes the close, 2. The fields
    // that the line leaves out keep their stored 5, 6 and 7.
    ASSERT_EQ(world.import("#20240105\nA,3.4e38,1e-50,2"), 0);
    EXPECT_EQ(lastValues(), (std::vector<float>{3.4e38F, 2, 2, 5, 6, 7}));
}

TEST_F(Import, Instruments) {
    // Type, sector, country and market are set once and apply to the instruments that follow.
    // Three additions are refused: a code of 12 characters, a code with a slash and a name of 31
    // characters. GONE is added and deleted again.
    world.import(
        "%I1\n%S2\n%C3\n%M4\n+OHARA,O'Hara\n+SKOG,Skog \x86t "
        "\x94st\n+OLD,Old\n%AOLD,New\n+GONE,Gone\n%DGONE\n"
        "+ABCDEFGHIJKL,Long code\n+A/B,Slash\n+LONG,1234567890123456789012345678901\n%NOHARA,5,OH.ST,1\n"
        "%Z1Mine,3\\\nOHARA\\\nnot valid\\\n+SKOG");
    // OHARA, SKOG and OLD remain. The rename changes OLD's name but not its code.
    EXPECT_EQ(database().getInstrumentDB().countRecords(), 3);
    // The apostrophe must reach the query as part of the name and not end a quoted text.
    EXPECT_EQ(database().getItemCodeSQL("O'HARA"), "OHARA");
    // The bytes come in a DOS code page and are stored in Windows-1252, with the Swedish letters
    // also turned into capitals.
    EXPECT_EQ(nameOf("SKOG"), "SKOG ÅT ÖST"_1252);
    EXPECT_EQ(nameOf("OLD"), "NEW");
    EXPECT_EQ(database().getItemAttr("OHARA"), (ItemAttributes{1, 2, 3, 4}));
    EXPECT_EQ(database().getItemCodeFromAux("OH.ST", 5, true), "OHARA");
    // Each line of the set gains one plus, so "OHARA" becomes "+OHARA" and "+SKOG" becomes
    // "++SKOG". The line that is no valid code is left out.
    EXPECT_EQ(setFile("MINE.qxs"), "+OHARA\r\n++SKOG\r\n");
}

TEST_F(Import, WithoutPricesOnlyTheRegisterChanges) {
    // The second argument passes over what needs the price store, here the prices, the split, the
    // report and its owner.
    world.import(std::string(alfaUpdate) + "%FALFA,1,2010,-1,20101231,1,*,39,5\n%B1ALFA,1,,22", true);
    EXPECT_EQ(nameOf("ALFA"), "ALFA INDUSTRI");
    EXPECT_FALSE(files::exists(world.priceFile("ALFA")));
    EXPECT_FALSE(database().getFund().load("ALFA"));
}

TEST_F(Import, OptionsAndTheirQuotes) {
    // Both date spellings are accepted. The quotes find their options by name although case and
    // hyphens differ: "ABB4C100" meets "Abb4c100", and "ABB-4O-100" meets "Abb4o100".
    world.import(
        "%OAbb4c100,O1,ABB,2024-03-15,100,1\n%KOAbb4o100,O2,ABB,20240315,90,2\n"
        "%KQABB4C100,1,2,3\n%QABB-4O-100,4,5,6");
    const StoredOption call = database().getOption("O1").value();
    EXPECT_THAT(call.terms, testing::FieldsAre("ABB", day(20240315), 100, 1));
    EXPECT_THAT(call.prices, testing::FieldsAre(1, 2, 3));
    EXPECT_THAT(database().getOption("O2").value().prices, testing::FieldsAre(4, 5, 6));
}

TEST_F(Import, InformationItems) {
    // An item is deleted by its code, date and title together. Deleting one whose title has a
    // Swedish letter works only if both lines are converted from the code page in the same way.
    world.import(
        "%KI1A,20240105,News,7,Desk,09:30\\\nF\x94rsta\\\nAndra\n%KI1A,20240106,Gone\n%KI2A,20240106,Gone\n"
        "%YA,,,About\\\nthe company\n"
        "%KI1A,20240107,St\x84mma,7,B\x94rs\n%KI1A,20240108,Bort\x86t\n%KI2A,20240108,Bort\x86t");
    // Five items go in and two are deleted, which leaves News, the company description and the one
    // from 7 January.
    EXPECT_EQ(database().infoCount(), 3);
    // The title and author are in the DOS code page of the file, as the memo lines are.
    const std::vector<InfoRecord> swedish = database().infoOfObject("A");
    EXPECT_THAT(swedish, testing::Contains(testing::AllOf(testing::Field(&InfoRecord::title, "Stämma"_1252),
                                                          testing::Field(&InfoRecord::author, "Börs"_1252))));
    InfoDataRec record;
    // infoGet and infoGetMemo read the item that the last successful locate found, so the order of
    // the calls matters.
    ASSERT_TRUE(database().infoQuickLocate("A", "2024-01-05", "News") && database().infoGet(record));
    EXPECT_EQ(record.tag, 7);
    EXPECT_STREQ(record.clock, "09:30");
    EXPECT_EQ(database().infoGetMemo(), "Första\r\nAndra"_1252);
    // A description that comes without date and title is filed under this fixed date and title.
    ASSERT_TRUE(database().infoQuickLocate("A", "1980-01-01", "COMPDESCR"));
    EXPECT_EQ(database().infoGetMemo(), "About\r\nthe company");
}

TEST_F(Import, OptimisedParameters) {
    ASSERT_EQ(
        world.import("%KA0Trend,2\n%KA0Gone,1\n%KA3Gone\n%KA1A,Trend,1,2,2,20200101,20240101\\\n5\\\n20\n"
                     "%KA1A,Gone,1,2,1,20200101,20240101\\\nA,3,1,2\n%KA4A,1,Trend,12.5"),
        0);
    EXPECT_THAT(closes(), IsEmpty());
    QXOptStore* store = QXOptInit(world.root().c_str());
    // The record holds the key to search by, and the call fills in the rest, such as StopDate.
    QXOptParamRecord record{"A", 1, 1, 2};
    char text[16];
    EXPECT_TRUE(QXOptGetParam(store, &record, text, sizeof text));
    // The two parameter lines, 5 and 20, are joined with a comma.
    EXPECT_STREQ(text, "5,20");
    EXPECT_EQ(record.StopDate, day(20240101));
    QXOptBestParamRecord best{"A", 1, 0, 2};
    EXPECT_TRUE(QXOptGetBestParamOfParamType(store, &best));
    EXPECT_EQ(best.PercentualEarning, 12.5F);
    EXPECT_FALSE(QXOptGetModelName(store, 2, text, sizeof text));
    // Only non-fatal checks stand between init and exit, so the store is released even when one of
    // them fails.
    QXOptExit(store);
}

TEST_F(Import, OldStyleSplitsRewriteThePricesOnce) {
    useOldStyleSplits();
    world.import("#20240102\nA,16,16,16");
    // The second round delivers the same prices and splits again. The 16 of 2 January isn't
    // delivered again and must not be reduced further, while the 8 that arrives anew must end as 2
    // once more.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(
            world.import("#20240103\nA,8,8,8\n#20240104\nA,9,9,9\n%KD,A,20240104\n"
                         "#20240105\n%KR,0,A,6,6,6\n#20240108\nA,3,3,3\n"
                         "&SA,20240103,0.5,0\n&SA,20240105,0.5,0\n&SA,20240105,0.5,0\n&SA,20240108,0,0\n"
                         "&SA,20240108,0.00001,0"),
            0);
        // The first two days pass through both splits: 16 gives 4 and 8 gives 2. The 6 of 5
        // January passes through one and gives 3. The repeated split counts once, and those with
        // factors 0 and 0.00001 leave the last 3 alone. The price of 4 January was deleted.
        EXPECT_THAT(world.load("A", QXKindDay, true).close, ElementsAre(4, 2, 3, 3)) << round;
    }
}

TEST_F(Import, AnOldStyleSplitThatIsCutShortIsFinishedByTheNextImport) {
    useOldStyleSplits();
    const SplitRec split{day(20240105), splitFlags(QXSplitPlain, true), 0.5F, 2, 0, 0, 0};
    // The interruption comes either before or after the split's row reached the table, and the
    // next import must cope with both.
    for (const bool rowWasStored : {false, true}) {
        // Deleting the instrument first clears what the previous pass left. A split still on
        // record would halve the 8 on arrival.
        world.import("%DA\n#20240105\nA,8,8,8");
        // applySplit calls the function in the course of its work, and false makes the split fail
        // at that point.
        EXPECT_FALSE(prices().applySplit("A", split, [&] {
            if (rowWasStored)
                database().database().run("INSERT INTO SPLIT2 VALUES (1, 'A', '2024-01-05', 0, 1)");
            return false;
        }));
        // After the failure, readers still get the old price, not a halved one.
        EXPECT_THAT(closes(), ElementsAre(8));
        // The first import completes the split, 8 to 4. The second must find it done, or the close
        // would be 2.
        for (int round = 0; round < 2; ++round) {
            ASSERT_EQ(world.import("&SA,20240105,0.5,0"), 0);
            EXPECT_THAT(closes(), ElementsAre(4)) << rowWasStored;
        }
    }
}

TEST_F(Import, ABinaryFileLandsOnlyAsPlainDataInAFolderThatTheUserSet) {
    const std::string folder = world.path("Documents/Delivered");
    files::createFolders(folder);
    // Both settings name the same folder, so a file that was accepted for either would show up in
    // the one listing below.
    configure("Quexal", "ModelDir", folder);
    configure("Quexal", "BinDir", folder);
    const std::string hello = ",1\\\n%2&5L;&\\ \n";
    // Refused are paths that leave the folder, a wrong type number, and names of programs,
    // libraries, settings and the database, whatever their case. The import still returns 0.
    for (const char* target : {"../x.dat,4", "/tmp/x.dat,4", "x.dat,3", "X.EXE,4", "libx.so.1,4", "a.Ini,4",
                               "Allow.sys,4", ".profile,4", "winztcnv,0", "morvalen.db,4"})
        EXPECT_EQ(world.import("%KB," + (target + hello)), 0);
    // The second record promises two lines but has one, so no partial file may be left.
    world.import("%KB,script.dat,4,1\n\"(R$ \n%KB,short.dat,4,2\n%2&5L;&\\ \n");
    // The refused x.dat announces one line, and exactly that line must be skipped: a price line
    // that would otherwise be stored, followed by a record that must still be read.
    world.import("%KB,x.dat,3,1\nA,3,1,2\n%KB,hello.dat,4" + hello);

    EXPECT_THAT(files::list(folder), ElementsAre("hello.dat"));
    EXPECT_EQ(world.read(folder + "/hello.dat"), "Hello");
    for (const char* stray : {"x.dat", "Documents/x.dat", "Documents/Delivered/.profile"})
        EXPECT_FALSE(files::exists(world.path(stray))) << stray;
    EXPECT_THAT(closes(), IsEmpty()) << "a refused record's lines are skipped";
}

TEST_F(Import, RunsInPortionsAndOutlivesAReinit) {
    // -1 means that the session has no conversion, whereas 0 belongs to one that exists but hasn't
    // advanced.
    EXPECT_EQ(ZTConvGetProc(session), -1);
    EXPECT_FALSE(ZTConvStartFromFile(session, "missing.txt", 0));
    EXPECT_EQ(ZTConvGetProc(session), 0)
        << "a file that cannot be opened makes a conversion that reads nothing";
    EXPECT_STREQ(ZTConvGetInfoStr(session), "");
    EXPECT_FALSE(ZTConvRun(session));
    EXPECT_EQ(ZTConvGetCurrRow(session), 0);
    // Even after a failed start the conversion has to be ended. Only this reports the read error
    // and sets the session free.
    EXPECT_EQ(ZTConvEnd(session), ZTConvReadFailed);
    EXPECT_EQ(ZTConvGetProc(session), -1);
    // 5 is no open session, so the start is refused.
    EXPECT_FALSE(ZTConvStartLineFeed(5, 0, [](void*, char*, int, int*) { return 0; }));

    // This line is longer than one portion of a line, so it is counted in pieces.
    std::string text = std::string(600, ' ') + '\n';
    for (int count = 0; count < 1000; ++count)
        text += formatText("#%d\nA,1,1,1\n", day(20000101).add(TimeUnit::Days, count).toYyyymmdd());
    ASSERT_TRUE(ZTConvStartFromFile(session, world.write("a.txt", text).c_str(), 0));
    ASSERT_TRUE(ZTConvRun(session));
    // The text has 601 + 1000 * 18 = 18601 bytes, so a single run has taken about 8200 of them and
    // left the rest.
    EXPECT_STREQ(ZTConvGetProcStr(session), "44%");
    // The reinit falls in the middle of the conversion, which must go on from where it stood. The
    // row count and the 1000 closes below would show lost or repeated lines.
    ASSERT_TRUE(KessaDBReinit(session, nullptr, nullptr, 0, nullptr));
    while (ZTConvRun(session)) {
    }
    EXPECT_EQ(ZTConvGetCurrRow(session), 3 + 2000) << "a line of 600 bytes counts as three";
    EXPECT_EQ(ZTConvEnd(session), 0);
    EXPECT_EQ(closes().size(), 1000);
    // Without a conversion the answer is a null pointer, not the empty text seen further up.
    EXPECT_EQ(ZTConvGetInfoStr(session), nullptr);
}

TEST_F(Import, TakesLinesFromACallback) {
    // Static, because a lambda that serves as a plain function pointer can't capture local
    // variables.
    static std::vector<std::string> lines;
    // The callback takes lines from the back, so the date line comes first. It has no line end and
    // the price line has one; both forms are accepted.
    lines = {"A,3,1,2\r\n", "#20240105"};
    ASSERT_TRUE(ZTConvStartLineFeed(session, 0, [](void*, char* buffer, int size, int* delivered) {
        if (lines.empty())
            return 0;
        *delivered = static_cast<int>(lines.back().copy(buffer, size));
        // The line is removed only after it was copied out. Returning 1 announces a line whose
        // length is in delivered, and 0 ends the feed.
        lines.pop_back();
        return 1;
    }));
    EXPECT_FALSE(ZTConvRun(session));
    EXPECT_EQ(ZTConvEnd(session), 0);
    EXPECT_THAT(world.load("A").dates, ElementsAre(day(20240105)));
}

TEST_F(Import, AFullDiskIsAnErrorAndLosesNothing) {
    world.import(std::string(alfaUpdate) + "%FALFA,1,2010,-1,20101231,1,*,39,5");
    const std::string stored = world.read(world.priceFile("ALFA"));
    // Each limit is too small for the write that its update needs. The price file has 392 bytes,
    // so 10 more don't suffice to append a day or to insert an earlier one, and 100 is too little
    // for a rewrite. The set file fails at 3 bytes.
    const std::pair<const char*, rlim_t> updates[] = {{"#20240105\nALFA,1,1,1", stored.size() + 10},
                                                      {"#20231229\nALFA,1,1,1", stored.size() + 10},
                                                      {"&SALFA,20240104,0.5,0", 100},
                                                      {"#20240105\nBETA,1,1,1", 100},
                                                      {"%FALFA,1,2011,-1,20111231,1,*,39,6", 100},
                                                      {"%Z1Demo,1\nBETA", 3},
                                                      {"%AALFA,Renamed", 100}};
    for (const auto& [text, room] : updates) {
        // Written before the limit applies, so that only the import runs short of room.
        const std::string file = world.write("update.txt", text);
        // The temporary FullDisk lives until the end of the full expression, so the limit covers
        // the import and is lifted before the checks read or write anything.
        const int result = (FullDisk(room), world.importFile(file));
        EXPECT_EQ(result, ZTConvWriteFailed) << text;
        EXPECT_EQ(world.read(world.priceFile("ALFA")), stored) << text;
        EXPECT_FALSE(files::exists(world.priceFile("BETA"))) << text;
    }
    expectAlfa();
    EXPECT_TRUE(database().getFund().load("ALFA"));
    // With room again the same updates succeed, so the failed attempts left nothing behind that
    // blocks them.
    for (const auto& [text, room] : updates)
        EXPECT_EQ(world.import(text), 0) << text;
    EXPECT_THAT(closes("BETA"), ElementsAre(1));
}

TEST_F(Import, TheSampleMarketIsWholeAndBelievable) {
    ASSERT_EQ(world.importSampleMarket(), 0);
    ASSERT_TRUE(KessaDBFilterStartFile(session, (database().getSetPath() + '/' + sample::setFile).c_str()));
    EXPECT_EQ(KessaDBFilterSize(session), 31);
    for (bool more = KessaDBFilterFirst(session); more; more = KessaDBFilterNext(session)) {
        char code[QXCodeSize];
        KessaDBFilterGetCode(session, code, sizeof code);
        const Series series = world.load(code);
        // About 15 years of 250 trading days, or more than 3750 closes.
        ASSERT_GT(series.close.size(), 15 * 250) << code;
        EXPECT_EQ(series.dates.back(), sample::lastDay);
        for (std::size_t at = 1; at < series.close.size(); ++at) {
            // From one day to the next a close may move by at most 45 percent, so a split left
            // unadjusted at a factor of 0.5 would be caught.
            ASSERT_NEAR(series.close[at] / series.close[at - 1], 1, 0.45) << code << " " << series.dates[at];
            ASSERT_TRUE(series.low[at] <= series.open[at] && series.open[at] <= series.high[at]) << code;
        }
    }
    EXPECT_EQ(nameOf(sample::shareCode), sample::shareName);
    // A weekday without trading is marked, so that charts leave it out.
    const Series share = world.load(sample::shareCode);
    const auto isMayDay = [](Time day) { return day.dateOnly() == Time::date(2024, 5, 1); };
    // The holiday must appear among the events and not among the dates that carry prices.
    EXPECT_EQ(std::ranges::count_if(share.events, isMayDay), 1);
    EXPECT_EQ(std::ranges::count_if(share.dates, isMayDay), 0);
    // Without a buffer the call still returns the number of splits.
    EXPECT_EQ(KessaDBLoadSplits(session, sample::shareCode, nullptr, 0), 1);
    EXPECT_TRUE(database().getFund().load(sample::shareCode));
    EXPECT_EQ(database().getFund().reportCount(), 9);
    EXPECT_EQ(database().getAllOptionsFromObject(sample::shareCode)->rowCount(), 12);
    EXPECT_EQ(database().getAllNotes()->rowCount(), 4);
}

}  // namespace
}  // namespace morvalen::test
