/*
 * Checks how key lists are created, read, edited by name and turned into settings, with a
 * ParameterBlock as the only store. Most tests start from freshLists and then damage or edit
 * single entries, so the expected ids follow from the defaults plus the edits shown. A list lives
 * in a sub-block KEYLISTn, with SIZE and numbered KEYVALUE entries, while years are kept in the
 * outer block. Missing lists are reported through an empty optional instead of an empty list.
 */
#include "app/matrices/keyfigures/KeyLists.h"

#include <gmock/gmock.h>

#include "foundation/core/ParameterBlock.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

// A list that cannot be loaded comes back as the single id -1, so a failure cannot be mistaken for
// a list without entries.
std::vector<int> ids(const ParameterBlock& lists, int list, bool skipYearAndType = false) {
    return loadKeyIds(lists, list, skipYearAndType).value_or(std::vector<int>{-1});
}

ParameterBlock freshLists() {
    ParameterBlock lists;
    // Set before the defaults are written, to show that creating them empties the block first.
    lists.setInt("Leftover", 1);
    createDefaultKeyLists(lists);
    return lists;
}

TEST(KeyLists, AFreshBlockHoldsTheTwelveLists) {
    const ParameterBlock lists = freshLists();
    EXPECT_FALSE(lists.contains("Leftover"));
    EXPECT_EQ(lists.intOr("Version"), 4);
    EXPECT_EQ(lists.intOr("SEARCHYEARS"), 50);
    EXPECT_EQ(lists.intOr("CurrSHOWYEARS"), 50);
    for (int list = 0; list < keyListCount; ++list) {
        const ParameterBlock* block = lists.block("KEYLIST" + std::to_string(list));
        ASSERT_NE(block, nullptr) << list;
        EXPECT_EQ(block->intOr("REPORTTYPE"), 4);
    }
    // The lists are numbered 0 to 11, so 12 is the first number without a block.
    EXPECT_FALSE(lists.contains("KEYLIST12"));

    EXPECT_THAT(ids(lists, 0), ElementsAre(0, 1, 2, 3, 4, 45, 32));
    EXPECT_EQ(ids(lists, userKeyList), ids(lists, 0));
    std::vector<int> standard = ids(lists, currentObjectList);
    EXPECT_EQ(standard.size(), 18u);
    // List 10 is the list of the current object with the year as one more entry at the end.
    standard.push_back(yearKeyId);
    EXPECT_EQ(ids(lists, 10), standard);
    EXPECT_THAT(ids(lists, keyFigureMenuList), ElementsAre(15, 44, 26, 21, 25, 41, 42, 43));
    EXPECT_EQ(lists.block("KEYLIST9")->intOr("SECREPORTTYPE"), 0);
    EXPECT_EQ(lists.block("KEYLIST4")->intOr("LASTPRICE"), 1);
    EXPECT_EQ(lists.block("KEYLIST11")->intOr("SIZE"), 52);
}

TEST(KeyLists, LoadingDropsWhatATableCannotShow) {
    const ParameterBlock lists = freshLists();
    const std::vector<int> analyst = ids(lists, 11);
    EXPECT_EQ(analyst.size(), 50u);  // 50 and 51 have no name; the eight blank rows stay
    EXPECT_EQ(std::ranges::count(analyst, blankKeyId), 8);
    // List 0 has seven entries, and the 32 at its end is the one that goes when year and type are
    // skipped.
    EXPECT_EQ(ids(lists, 0, true).size(), 6u);
    EXPECT_FALSE(loadKeyIds(lists, 12, false));

    ParameterBlock odd = freshLists();
    // What each edit does to 0, 1, 2, 3, 4, 45, 32: the text "1" is no number and is dropped, 2.7
    // is cut to 2, the removed entry is passed over and 59 is out of range. Raising SIZE to 8 lets
    // the added KEYVALUE7 be read, which leaves 0, 2, 45, 32, 22.
    ParameterBlock& list = *odd.block("KEYLIST0");
    list.remove("KEYVALUE3");
    list.setText("KEYVALUE1", "1");
    list.setFloat("KEYVALUE2", 2.7f);
    list.setInt("KEYVALUE4", 59);
    list.setInt("SIZE", 8);
    list.setInt("KEYVALUE7", 22);
    EXPECT_THAT(ids(odd, 0), ElementsAre(0, 2, 45, 32, 22));

    // A size edited far beyond the entries reads the entries there are, in the order of their numbers;
    // of two entries of one name the first counts, and a name written otherwise is none.
    ParameterBlock huge;
    ParameterBlock& entries = huge.addBlock("KEYLIST0");
    entries.setInt("SIZE", 2'000'000'000);
    entries.setInt("KEYVALUE1999999999", 22);
    entries.setInt("KEYVALUE2", 1);
    entries.setText("KEYVALUE1", "3");
    // An entry inside a nested block does not belong to the list, so its 4 must not turn up.
    entries.addBlock("X").setInt("KEYVALUE3", 4);
    // Case does not matter in an entry name, but the number must be written plainly: "01" and "-1"
    // are not accepted.
    entries.setInt("keyvalue0", 39);
    entries.setInt("KEYVALUE01", 2);
    entries.setInt("KEYVALUE-1", 2);
    // The node is appended because setting the name again would replace the first entry. The text
    // "3" comes first and is unusable, and the later 20 does not step in for it.
    ParameterBlock::Node second{.name = "KEYVALUE1", .value = 20};
    entries.appendNode(second);
    EXPECT_THAT(ids(huge, 0), ElementsAre(39, 1, 22));
}

TEST(KeyLists, NamesRoundTripThroughTheChooser) {
    ParameterBlock lists = freshLists();
    EXPECT_THAT(collectListNames(lists, 0, true),
                ElementsAre("Börsvärde"_1252, "Omsättning"_1252, "Anställda"_1252, "Balansomsl.", "JEK",
                            "Ant. aktier"));
    const std::vector<std::string> all = collectAllKeyNames(true);
    // The position in this vector is the key id, so a skipped or nameless key leaves an empty
    // string instead of closing the gap.
    ASSERT_EQ(all.size(), 59u);
    EXPECT_EQ(all[22], "P/E");
    EXPECT_EQ(all[yearKeyId], "");
    EXPECT_EQ(all[52], "");
    EXPECT_EQ(collectAllKeyNames(false)[yearKeyId], "År"_1252);

    lists.block("KEYLIST6")->setInt("LASTPRICE", 1);
    // An unknown name keeps its place: SIZE counts all four names, and KEYVALUE2 is left out so
    // that "P/E" stays at KEYVALUE3. Reading the list back then skips the hole. LASTPRICE, set
    // just before, must survive the rewrite.
    writeKeyList(lists, {"Pris", "<Tom rad>", "Nonsense", "P/E"}, userKeyList);
    const ParameterBlock& written = *lists.block("KEYLIST6");
    EXPECT_EQ(written.intOr("SIZE"), 4);
    EXPECT_EQ(written.intOr("KEYVALUE0"), 39);
    EXPECT_EQ(written.intOr("KEYVALUE1"), 47);
    EXPECT_FALSE(written.contains("KEYVALUE2"));
    EXPECT_EQ(written.intOr("KEYVALUE3"), 22);
    EXPECT_EQ(written.intOr("LASTPRICE"), 1);
    EXPECT_EQ(written.intOr("SECREPORTTYPE"), 3);
    EXPECT_THAT(collectListNames(lists, userKeyList, false), ElementsAre("Pris", "<Tom rad>", "P/E"));

    writeKeyList(lists, {"Pris", "<Tom rad>", "P/E"}, 3);
    EXPECT_EQ(lists.block("KEYLIST3")->intOr("SIZE"), 3);

    // Writing to a list that does not exist creates its block together with default report types.
    ParameterBlock empty;
    writeKeyList(empty, {"JEK"}, 2);
    EXPECT_EQ(empty.block("KEYLIST2")->intOr("SECREPORTTYPE"), 2);
    EXPECT_EQ(empty.block("KEYLIST2")->intOr("REPORTTYPE"), 4);
}

TEST(KeyLists, SettingsOfObjectListsAndOfTheCurrentObject) {
    ParameterBlock lists = freshLists();
    lists.setInt("YEAR", 2004);
    const std::optional<KeyListSettings> list = readKeyListSettings(lists, 4, 2026);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->year, 2004);
    EXPECT_EQ(list->searchYears, 50);
    EXPECT_EQ(list->showYears, 0);
    EXPECT_TRUE(list->lastPrice);
    EXPECT_EQ(list->secondaryReportTypes, 3);

    // The current object does not follow the shared YEAR of 2004. It falls back on the year passed
    // in, and it alone of the two lists gets a number of years to show.
    const std::optional<KeyListSettings> current = readKeyListSettings(lists, currentObjectList, 2026);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->year, 2026);
    EXPECT_EQ(current->showYears, 50);
    EXPECT_FALSE(current->lastPrice);

    // Without a stored LASTPRICE the setting reads as true.
    lists.block("KEYLIST1")->remove("LASTPRICE");
    EXPECT_TRUE(readKeyListSettings(lists, 1, 2026)->lastPrice);
    EXPECT_FALSE(readKeyListSettings(lists, 12, 2026));

    ASSERT_TRUE(writeCurrentListSettings(lists, {2026, 3, 2, 2, 1, true}, 2026));
    // The present year is stored as 0, so the setting moves along when the year changes; 2019
    // below is stored as it is. The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(lists.intOr("CurrYEAR", -1), 0);
    EXPECT_EQ(lists.intOr("CurrSEARCHYEARS"), 3);
    EXPECT_EQ(lists.block("KEYLIST7")->intOr("REPORTTYPE"), 2);
    ASSERT_TRUE(writeCurrentListSettings(lists, {2019, 3, 2, 2, 1, true}, 2026));
    EXPECT_EQ(lists.intOr("CurrYEAR"), 2019);
    EXPECT_EQ(readKeyListSettings(lists, currentObjectList, 2026)->year, 2019);

    ParameterBlock none;
    // With no list block to write into, the call fails before it touches anything, so no stray
    // Curr entries remain.
    EXPECT_FALSE(writeCurrentListSettings(none, {}, 2026));
    EXPECT_TRUE(none.isEmpty());
}

}  // namespace
}  // namespace morvalen
