/*
 * Checks the filter, which walks the instruments of a session by criteria or by the codes in a set
 * file, and the writing of those set files. The fixture stores five instruments and starts a
 * filter; the tests then set criteria, move the cursor and read the code under it. Criteria,
 * cursor and code mode belong to the session and stay in force from one call to the next, so later
 * expectations in a test build on earlier calls.
 */
#include "SessionFixture.h"
#include "database/session/SetFiles.h"
#include "database/sql/Transaction.h"
#include "platform/File.h"
#include "platform/Numbers.h"

namespace morvalen::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Filters : public SessionTest {
protected:
    // The codes run against the names, E for ALFA down to A for ÅSA, so that a walk shows at once
    // whether it went by name or by code.
    Filters() {
        add("E", "ALFA", 2, 3);
        add("D", "ALNA", 1, 3);
        add("C", "BETA", 1, 4);
        add("B", "GAMMA", 1, 3);
        add("A", "ÅSA"_1252, 2, 3);
        KessaDBFilterStart(session);
    }

    std::string code() const {
        char text[QXCodeSize];
        return KessaDBFilterGetCode(session, text, sizeof text);
    }

    // Start and step are passed in, so the same loop walks forwards or backwards. Each returns
    // zero when there is no row to stand on, which ends the loop.
    std::string walk(int (*start)(int) = KessaDBFilterFirst, int (*step)(int) = KessaDBFilterNext) const {
        std::string codes;
        for (int more = start(session); more; more = step(session))
            codes += code();
        return codes;
    }
};

TEST_F(Filters, WalkInNameOrCodeOrderWithinTheCriteria) {
    EXPECT_EQ(walk(), "EDCBA");
    KessaDBFilterSet(session, 1, 0, 0, 3);
    // Zeros leave the earlier criteria in place: the walk below still finds only B and D, the two
    // of type 1 with a last field of 3.
    KessaDBFilterSet(session, 0, 0, 0, 0);
    EXPECT_EQ(walk(KessaDBFilterLast, KessaDBFilterPrev), "BD");
    // The walk ended with a step back from row 1 that failed. The cursor is then at row 2, on B,
    // and not on the D that was visited last.
    EXPECT_EQ(KessaDBFilterCurrent(session), 2);
    EXPECT_EQ(KessaDBFilterSize(session), 2);
    EXPECT_EQ(code(), "B");
    EXPECT_THAT(takeColumn(KessaDBFilterGetAllNames(session)), ElementsAre("ALNA", "GAMMA"));

    std::string visited;
    // Rows count from 1, and going to row 3 of 2 fails, which ends the loop.
    for (int row = 1; KessaDBFilterGoto(session, row); ++row)
        visited += code();
    EXPECT_EQ(visited, "DB");

    KessaDBSetFlag(session, QXCodeMode);
    EXPECT_EQ(walk(), "BD");
    // The change is made outside the session, and the next walk must already include A, now that
    // its type is 1.
    otherProgram("UPDATE SECUR2 SET Type = 1 WHERE Itemcode = 'A'");
    EXPECT_EQ(walk(), "ABD");

    EXPECT_TRUE(KessaDBFilterEnd(session));
    EXPECT_FALSE(KessaDBFilterEnd(session));
    EXPECT_EQ(code(), "");
}

TEST_F(Filters, SearchByPrefixAndStayWhenNothingMatches) {
    // Case does not matter in a search, also for letters outside ASCII.
    EXPECT_TRUE(KessaDBFilterSearch(session, "ås"_1252));
    EXPECT_EQ(code(), "A");
    KessaDBFilterSet(session, 1, 0, 0, 0);
    EXPECT_TRUE(KessaDBFilterSearch(session, "al"));
    // ALFA is of type 2 and so outside the criteria. The percent sign and the underscore are plain
    // characters here, not wildcards, and an empty prefix finds nothing.
    for (const char* prefix : {"ALF", "", "%", "_", "'"})
        EXPECT_FALSE(KessaDBFilterSearch(session, prefix)) << prefix;
    KessaDBSetFlag(session, QXCodeMode);
    EXPECT_FALSE(KessaDBFilterSearch(session, "X"));
    // The failed search for X leaves the cursor on D, where the search for "al" had put it.
    EXPECT_EQ(code(), "D");
}

TEST_F(Filters, ListNamesPageByPage) {
    // A cell of 5 bytes holds four characters and the end mark, so GAMMA comes back as GAMM.
    char pages[2][5];
    char* buffers[] = {pages[0], pages[1]};
    int read = -1;
    int firstRow = -1;
    KessaDBFilterGetNamesSearchStart(session, "be", buffers, 5, 2, &read, &firstRow);
    EXPECT_EQ(firstRow, 3);
    EXPECT_THAT(Texts(buffers, buffers + read), ElementsAre("BETA", "GAMM"));
    // Row 5 is the last of the five, so only one of the two buffers is filled and read says 1.
    KessaDBFilterGetNamesIndex(session, 5, buffers, 5, 2, &read);
    EXPECT_EQ(read, 1);
    KessaDBFilterGetNamesSearchStart(session, "%A", buffers, 5, 2, &read, &firstRow);
    EXPECT_EQ(read, 0);
}

TEST_F(Filters, ASetHoldsItsKnownCodesInFileOrder) {
    // The first character of a line is dropped whatever it is, so xE gives E. The empty line and
    // the unknown NONE leave no entry.
    const auto file = database().addSet("My set", Texts{"+B", "+NONE", "", "+A", "xE", "+C"});
    ASSERT_THAT(file.value_or(""), EndsWith("/Myset.qxs"));
    ASSERT_TRUE(KessaDBFilterStartFile(session, file->c_str()));
    EXPECT_EQ(walk(), "BAEC");
    EXPECT_FALSE(KessaDBFilterSearch(session, "ALFA"));
    KessaDBFilterSet(session, 0, 0, 0, 3);
    // Sorting puts the set in name order, ALFA, GAMMA, ÅSA. The walk leaves out C, which fails the
    // criteria, but the size still counts all four.
    EXPECT_TRUE(KessaDBFilterSort(session));
    EXPECT_EQ(walk(), "EBA");
    EXPECT_EQ(KessaDBFilterSize(session), 4);

    // A missing file is no error at the start; the filter is simply empty.
    ASSERT_TRUE(KessaDBFilterStartFile(session, "missing.qxs"));
    EXPECT_EQ(walk() + code(), "");
}

using Sets = SessionTest;

TEST_F(Sets, GetShortSafeFileNames) {
    // Names are cut to eight characters by leaving some out from the middle, as Telekomoperatorer
    // shows, and only what follows the last path separator counts.
    const struct {
        const char* name;
        const char* file;
    } cases[] = {{"Bank & Finans", "Ban&Fnns"},
                 {"Telekomoperatorer", "Telmprtr"},
                 {"Verkstad", "Verkstad"},
                 {"../..\\x", "x"}};
    for (const auto& [name, file] : cases)
        EXPECT_EQ(db::setFileName(name), file);
    // A name that yields no usable characters gets a numbered file, and the next such name gets
    // the next free number.
    EXPECT_THAT(*database().addSet("...", {}), EndsWith("/upd000.qxs"));
    EXPECT_THAT(*database().addSet("ÅÄÖ"_1252, {}), EndsWith("/upd001.qxs"));
}

TEST_F(Sets, OfAllInstrumentsAreWrittenToTheEndAndCanBeWrittenAgain) {
    const std::string folder = database().getSetPath();
    // With no instruments the work is done at the first call, which returns 101 and takes no
    // progress buffer.
    EXPECT_EQ(KessaDBCreateAllSets(session, nullptr, 0), 101);
    world.write(folder + "/all-old.qxs", "");

    db::Transaction batch(database().database());
    for (int number = 0; number < 2000; ++number)
        database().addInstrument(std::to_string(number), formatText("B%04d", number), {});
    database().addInstrument("LAST", "ÖST"_1252, {});
    ASSERT_TRUE(batch.commit());

    // Each call does one step, and the loop also keeps the value that ends it. The 2001
    // instruments take 2001 calls from 0 to 100 and one more for 101. The second run must replace
    // the files of the first, and all-old.qxs must be gone after either.
    for (int run = 0; run < 2; ++run) {
        char progress[300];
        std::vector<int> percentages;
        do
            percentages.push_back(KessaDBCreateAllSets(session, progress, sizeof progress));
        while (percentages.back() >= 0 && percentages.back() <= 100);
        ASSERT_EQ(percentages.size(), 2002U);
        EXPECT_THAT((std::array{percentages[0], percentages[2000], percentages[2001]}),
                    ElementsAre(0, 100, 101));
        EXPECT_THAT(files::list(folder, "all-*"),
                    testing::UnorderedElementsAre("all-ba.qxs", "all-ba2.qxs", "all-zz.qxs"));
        EXPECT_EQ(world.read(folder + "/all-zz.qxs"), "+LAST\r\n");
    }
}

}  // namespace
}  // namespace morvalen::test
