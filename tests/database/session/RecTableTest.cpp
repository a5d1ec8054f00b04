/*
 * Moves a RecTable cursor over five SECUR2 rows and checks its steps, searches, changes and
 * refusals, partly through the cursor and partly through a second SQLite connection that sees only
 * what reached the file. The rows go in as E, B, A, D, G, so their RECIDs run from 1 to 5 in that
 * order, while the cursor's positions follow the item codes: A, B, D, E, G. The put calls fill
 * field slots, from which searches, inserts and updates take their values.
 */
#include "SessionFixture.h"

namespace morvalen::test {
namespace {

using namespace db::secur2;
using testing::ElementsAre;
using Search = RecTable::Search;

class Cursor : public testing::Test {
protected:
    Cursor() {
        // The table must exist before the second connection can insert into it.
        EXPECT_TRUE(table.openOrCreate(ByName));
        otherProgram(
            "INSERT INTO SECUR2 (Itemcode, ItemName, Type) VALUES ('E','Epsilon',1), ('B','Beta',2),"
            "('A','Alpha',1), ('D','Delta',1), ('G','Gamma',2)");
    }

    std::string code() { return table.getText(Itemcode).value_or("<none>"); }

    World world;
    RecTable table{"SECUR2"};
};

TEST_F(Cursor, MovesInIndexOrderAndStaysAtTheEnds) {
    EXPECT_EQ(code(), "<none>");
    std::string walked;
    while (table.nextRecord())
        walked += code();
    EXPECT_EQ(walked, "ABDEG");
    // The walk ended on G, row 5, and the refused jump to row 6 leaves the cursor there.
    EXPECT_FALSE(table.gotoRecord(6));
    EXPECT_EQ(table.rowPosition(), 5);
    EXPECT_TRUE(table.firstRecord());
    EXPECT_FALSE(table.prevRecord());
    EXPECT_EQ(code(), "A");
}

TEST_F(Cursor, SearchesThroughItsSlots) {
    EXPECT_FALSE(table.searchKey(Search::First, ByCode));
    EXPECT_EQ(table.status(), RecTable::FieldNotSet);

    table.putShort(Type, 1);
    std::string found;
    for (bool more = table.searchField(Search::First, Type); more;
         more = table.searchField(Search::Next, Type))
        found += code() + std::to_string(table.rowPosition());
    EXPECT_EQ(found, "A1D3E4");
    EXPECT_EQ(table.status(), RecTable::NotFound);

    // Spliced into SQL this text would match every row. As a plain value it matches none, and the
    // cursor stays on E.
    table.putText(Itemcode, "' OR 1 = 1 --");
    EXPECT_FALSE(table.searchKey(Search::First, ByCode));
    EXPECT_EQ(code(), "E");

    table.putText(ItemName, "gAM");
    ASSERT_TRUE(table.searchField(Search::Prefix, ItemName));
    // The update stores the new Type but not the search text: the name remains Gamma, not gAM.
    table.putShort(Type, 7);
    ASSERT_TRUE(table.updateRecord());
    EXPECT_THAT(otherProgram("SELECT ItemName FROM SECUR2 WHERE Type = 7"), ElementsAre("Gamma"));
}

TEST_F(Cursor, StartsFoldsOnlyAToZ) {
    // Å and å differ only in case but lie outside A to Z, so they do not match. A percent sign is
    // an ordinary character, not a wildcard.
    const struct {
        db::Value text;
        const char* prefix;
        int result;
    } cases[] = {{"Alpha", "ALP", 1}, {"Al", "Alpha", 0}, {"Åsa"_1252, "åsa"_1252, 0},
                 {{}, "", 0},         {"Al", "", 1},      {"Al", "%", 0}};
    for (const auto& [text, prefix, result] : cases)
        EXPECT_EQ(table.database().value("SELECT Starts(?, ?)", {text, prefix})->integer(), result) << prefix;
}

TEST_F(Cursor, DeletingKeepsRecIdsDenseAndStepsBack) {
    // Row 3 is D, so the cursor steps back to B. Deleting A, the first row, leaves nothing before
    // it, and the cursor lands on the new first row. G's RECID drops from 5 to 3 as 4 and 3 are
    // vacated.
    table.gotoRecord(3);
    ASSERT_TRUE(table.deleteRecord());
    EXPECT_EQ(code(), "B");
    table.firstRecord();
    ASSERT_TRUE(table.deleteRecord());
    EXPECT_EQ(code(), "B");
    EXPECT_THAT(otherProgram("SELECT RECID, Itemcode FROM SECUR2 ORDER BY 1"),
                ElementsAre("1|E", "2|B", "3|G"));
}

TEST_F(Cursor, FollowsItsRowWhenOthersShiftTheTable) {
    ASSERT_TRUE(table.find({{Itemcode, "D"}}));
    EXPECT_EQ(table.rowPosition(), 3);
    RecTable other("SECUR2");
    other.open();
    other.deleteWhere({{Itemcode, "B"}});
    EXPECT_EQ(table.rowPosition(), 2);

    // Both codes sort before A, so the order becomes 1, 2, A, D, E, G and D stands at 4.
    otherProgram("INSERT INTO SECUR2 (Itemcode, ItemName) VALUES ('1','1'), ('2','2')");
    ASSERT_TRUE(table.update({{Market, 9}}));
    EXPECT_EQ(table.rowPosition(), 4);
    EXPECT_THAT(otherProgram("SELECT Itemcode FROM SECUR2 WHERE Market = 9"), ElementsAre("D"));

    other.deleteWhere({{Itemcode, "D"}});
    // With its row gone the cursor must not change a neighbour instead, yet it keeps its place:
    // the row after D is E.
    EXPECT_FALSE(table.update({{Market, 8}}));
    EXPECT_FALSE(table.deleteRecord());
    ASSERT_TRUE(table.nextRecord());
    EXPECT_EQ(code(), "E");
}

TEST_F(Cursor, AnInsertThatMeetsAUniqueIndexUpdatesTheCurrentRow) {
    table.find({{Itemcode, "B"}});
    // Code B clashes with the current row, which takes the new name. Code A belongs to another
    // row, so Alpha stays as it is.
    EXPECT_TRUE(table.insert({{Itemcode, "B"}, {ItemName, "Bravo"}}));
    EXPECT_FALSE(table.insert({{Itemcode, "A"}, {ItemName, "Wrong"}}));
    EXPECT_THAT(otherProgram("SELECT ItemName FROM SECUR2_0View"),
                ElementsAre("Alpha", "Bravo", "Delta", "Epsilon", "Gamma"));
}

TEST_F(Cursor, ANewRowInheritsNothing) {
    table.firstRecord();
    EXPECT_EQ(table.getShort(Type), 1);
    table.putText(Itemcode, "N");
    ASSERT_TRUE(table.insertRecord());
    EXPECT_THAT(otherProgram("SELECT ItemName, Type FROM SECUR2 WHERE RECID = 6"), ElementsAre("NULL|NULL"));
}

TEST_F(Cursor, ChecksItsArguments) {
    EXPECT_TRUE(table.putText(ItemName, std::string(511, 'x')));
    EXPECT_FALSE(table.putText(ItemName, std::string(512, 'x')));
    EXPECT_EQ(table.status(), RecTable::TextTooLong);
    EXPECT_FALSE(table.putText(Type, "x"));
    EXPECT_EQ(table.status(), RecTable::WrongFieldType);
    EXPECT_FALSE(table.putInt(8, 0));
    EXPECT_EQ(table.status(), RecTable::BadField);

    RecTable unknown("secur2");
    EXPECT_FALSE(unknown.open() || unknown.firstRecord() || unknown.insertRecord() || unknown.deleteRecord());
}

TEST_F(Cursor, EveryByteOfATextSurvives) {
    std::string bytes;
    for (int byte = 1; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    // The code is made of the two bytes of a UTF-16 byte order mark, which must come back as text.
    ASSERT_TRUE(table.insert({{Itemcode, "\xFF\xFE"}, {ItemName, bytes}}));
    table.refresh();
    EXPECT_EQ(table.getText(ItemName), bytes);
    EXPECT_EQ(code(), "\xFF\xFE");
}

TEST_F(Cursor, SelectsTypedCells) {
    RecTable funds("FOND");
    ASSERT_TRUE(funds.openOrCreate());
    otherProgram("INSERT INTO FOND VALUES (1, 'A', NULL, '2011-5-9'), (2, 'B', 'b', 'soon')");
    const auto rows = funds.select({db::fond::FondName, db::fond::StartDate});
    ASSERT_EQ(rows->rowCount(), 2);
    // A date is read without leading zeros, and text that is no date gives an empty Date.
    EXPECT_EQ(rows->row(0)[1].date(), (DB::Date{2011, 5, 9}));
    EXPECT_EQ(rows->row(1)[1].date(), DB::Date());
    EXPECT_THROW(rows->row(0)[0].integer(), DB::InvalidCellType);
}

}  // namespace
}  // namespace morvalen::test
