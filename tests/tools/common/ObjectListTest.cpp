/*
 * Checks the object lists of the tool programs against a small imported database: TFileObject adds
 * loading and saving to the list, TMemObject is edited in memory, and TAllObject walks the
 * database's own filter. The fixture imports the objects first and then opens the database that
 * each list is built on. Sorting needs that database, since a list holds codes and the order comes
 * from their names.
 */
#include "tools/common/lists/ObjectList.h"

#include <gtest/gtest.h>

#include "platform/File.h"
#include "support/market/MarketWorld.h"

namespace morvalen::tools {
namespace {

struct Lists : ::testing::Test {
    // Declared before db, so that the database is closed while the world it was opened in still
    // exists.
    test::MarketWorld world;
    std::unique_ptr<TKessaDB> db;

    void SetUp() override {
        // The names differ in case and one starts with an underscore, which the sorting tests rely
        // on.
        ASSERT_EQ(world.import("+ABC,beta\n+ABD,Alfa\n+ABE,_under\n+ABF,alfa\n"), 0);
        db = std::make_unique<TKessaDB>();
    }

    std::vector<std::string> itemsOf(const std::string& bytes) {
        TFileObject list(*db, true);
        // A function that returns a value can't use ASSERT_TRUE, so a failed load is noted and the
        // items are still returned.
        EXPECT_TRUE(list.LoadFromFile(world.write("set.qxs", bytes)));
        return list.Items();
    }
};

TEST_F(Lists, ReadsSetFilesLineByLine) {
    using Items = std::vector<std::string>;
    EXPECT_EQ(itemsOf("+A\r\n+B\r\n"), Items({"A", "B"}));
    // The first character of a line is dropped whatever it is, and the last line needs no line
    // break.
    EXPECT_EQ(itemsOf("xABC"), Items({"ABC"}));
    EXPECT_EQ(itemsOf("+A\n\r\n+B"), Items({"A", "", "B"}));
    EXPECT_EQ(itemsOf(""), Items());
}

TEST_F(Lists, SavesByteForByteAndEveryLine) {
    TFileObject list(*db, true);
    ASSERT_TRUE(list.LoadFromFile(world.write("in.qxs", "+A\r\n+B\r\n")));
    ASSERT_TRUE(list.SaveToFile(world.path("out.qxs")));
    EXPECT_EQ(world.read("out.qxs"), "+A\r\n+B\r\n");
    EXPECT_EQ(list.GetFileName(), world.path("out.qxs"));

    std::string many;
    for (int index = 0; index < 1200; ++index)
        many += "+C" + std::to_string(index) + "\r\n";
    TFileObject big(*db, true);
    ASSERT_TRUE(big.LoadFromFile(world.write("big.qxs", many)));
    EXPECT_EQ(big.Count(), 1200);  // loading has no limit
    // Add refuses here because the list is already past ListLimit, though loading went beyond it
    // and saving writes all 1200 lines.
    EXPECT_FALSE(big.Add("MORE"));
    ASSERT_TRUE(big.SaveToFile(world.path("big2.qxs")));
    EXPECT_EQ(world.read("big2.qxs"), many);
}

TEST_F(Lists, AFailedSaveIsReportedAndKeepsTheFile) {
    TFileObject list(*db, true);
    ASSERT_TRUE(list.Add("A"));
    world.write("locked.qxs", "+OLD\r\n");
    ASSERT_TRUE(files::setReadOnly(world.path("locked.qxs"), true));
    EXPECT_FALSE(list.SaveToFile(world.path("locked.qxs")));
    EXPECT_EQ(world.read("locked.qxs"), "+OLD\r\n");
    // The failed save leaves the list in memory as it was, so it can be saved elsewhere.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.LoadFromFile(world.path("missing.qxs")));
}

TEST_F(Lists, LoadingTwiceDoublesTheItems) {
    TFileObject list(*db, true);
    const std::string path = world.write("set.qxs", "+A\r\n");
    ASSERT_TRUE(list.LoadFromFile(path));
    // Loading appends to what the list holds and doesn't clear it first.
    ASSERT_TRUE(list.LoadFromFile(path));
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(Lists, MovesItsCursor) {
    TMemObject list(*db, true);
    ASSERT_TRUE(list.Last());
    // On an empty list Last succeeds, yet the cursor stays at -1 and IsLast is false.
    EXPECT_EQ(list.Cursor(), -1);
    EXPECT_FALSE(list.IsLast());
    list.Add("A");
    list.Add("B");
    list.First();
    EXPECT_TRUE(list.Next());
    EXPECT_TRUE(list.IsLast());
    // At the end Next fails and leaves the cursor on the last item.
    EXPECT_FALSE(list.Next());
    EXPECT_EQ(list.Cursor(), 1);
    std::string code, name;
    list.Prev();
    EXPECT_TRUE(list.GetCode(code));
    EXPECT_EQ(code, "A");
}

TEST_F(Lists, EditsItsItems) {
    TMemObject list(*db, true);
    for (const char* code : {"ABC", "ABD", "ABC"})
        list.Add(code);
    // Case is ignored, and only the first match goes: the ABC at the end stays.
    EXPECT_TRUE(list.Remove("abc"));
    EXPECT_EQ(list.Items(), std::vector<std::string>({"ABD", "ABC"}));
    EXPECT_FALSE(list.Remove("XYZ"));
    EXPECT_TRUE(list.Insert("ABE", 0));
    EXPECT_TRUE(list.Exchange(0, 2));
    // With three items the valid positions are 0 to 2.
    EXPECT_FALSE(list.Exchange(0, 3));
    EXPECT_EQ(list.Items(), std::vector<std::string>({"ABC", "ABD", "ABE"}));

    TMemObject full(*db, true);
    for (int index = 0; index < TObjectList::ListLimit; ++index)
        ASSERT_TRUE(full.Add("X"));
    EXPECT_FALSE(full.Add("Y"));
    EXPECT_FALSE(full.Insert("Y", 0));
    // The second constructor argument turns the limit on. With false, one item more than ListLimit
    // is accepted.
    TMemObject open(*db, false);
    for (int index = 0; index <= TObjectList::ListLimit; ++index)
        ASSERT_TRUE(open.Add("X"));
}

TEST_F(Lists, SortsByNameFoldingOnlyAToZ) {
    TMemObject list(*db, true);
    // "_under" sorts after the letters, as '_' comes after 'Z'; equal names keep their order.
    for (const char* code : {"ABE", "ABC", "ABF", "ABD"})
        list.Add(code);
    list.SortByName();
    EXPECT_EQ(list.Items(), std::vector<std::string>({"ABF", "ABD", "ABC", "ABE"}));
}

TEST_F(Lists, AnUnknownNameSplitsTheSort) {
    TMemObject list(*db, true);
    for (const char* code : {"ABC", "ABD", "NONE", "ABE", "ABF"})
        list.Add(code);
    // NONE isn't in the database, so it has no name to compare and stays where it is. The items on
    // each side are sorted apart: alfa (ABF) stays behind beta (ABC), although it would come first
    // in one sort.
    list.SortByName();
    EXPECT_EQ(list.Items(), std::vector<std::string>({"ABD", "ABC", "NONE", "ABF", "ABE"}));
}

TEST_F(Lists, AllObjectsWalkTheFilter) {
    TAllObject all(*db);
    EXPECT_EQ(all.Count(), 4);
    ASSERT_TRUE(all.First());
    std::string name;
    all.GetName(name);
    // The name comes back in capitals, though the import wrote it as Alfa and alfa.
    EXPECT_EQ(name, "ALFA");
    EXPECT_FALSE(all.Add("X"));
}

}  // namespace
}  // namespace morvalen::tools
