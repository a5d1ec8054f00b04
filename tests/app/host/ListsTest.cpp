/*
 * Tests lists of instrument codes, both the Portfolio that holds one with its current item and the
 * operations that change list files. A set file has one code a line after a plus sign, read
 * loosely but written in one fixed form. The list operations read a target file, apply a command
 * given as text and write the file back, so the tests look at the result through a fresh
 * Portfolio. Words such as current take their meaning from the list and item open in the frame.
 */
#include <gmock/gmock.h>

#include "app/host/lists/ListOperations.h"
#include "database/session/QXDatabase.h"
#include "platform/Strings.h"
#include "support/app/TestApp.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// An empty text has to mean no codes, not one empty code.
std::vector<std::string> codes(std::string_view text) {
    const auto words = split(text, ' ');
    return text.empty() ? std::vector<std::string>() : std::vector<std::string>(words.begin(), words.end());
}

TEST(Portfolio, ReadsLenientlyAndWritesStrictly) {
    const test::World world(test::Defaults::None);
    const std::string file =
        world.write("a.qxs", "header\r\n+A name\r\n+\nx+b,1\n++C\n" + std::string(253, ' ') + "+LOST\n+A");
    Portfolio list(file);
    EXPECT_EQ(list.getCurrentCode(), "A");
    list.addItem(std::string(100, 'L'));
    ASSERT_TRUE(list.save(file));
    // A code is written with at most 78 characters, and the repeated A is kept.
    EXPECT_EQ(world.read(file), "+A\r\n+b\r\n++C\r\n+A\r\n+" + std::string(78, 'L') + "\r\n");

    EXPECT_FALSE(list.save(world.path("no/folder/b.qxs")));
    // A failed save does not give the list the new name.
    EXPECT_EQ(list.getName(), file);
    EXPECT_TRUE(list.load(list.getName()));
    EXPECT_FALSE(list.load("missing.qxs"));
    // A failed load does: the list is left empty under the name that was asked for.
    EXPECT_TRUE(list.isEmpty() && list.isNamed("MISSING.QXS"));
}

TEST(Portfolio, AWrittenListComesBackByteForByte) {
    const test::World world(test::Defaults::None);
    // Repeated codes, a letter from code page 1252, a code that begins with a plus and one of the
    // full 78 characters must all survive.
    const std::string written = "+TROLL\r\n+B\xc5T7B\r\n++C\r\n+TROLL\r\n+" + std::string(78, 'L') + "\r\n";
    const std::string file = world.write("a.qxs", written);
    for (int pass = 0; pass < 2; ++pass) {
        Portfolio list(file);
        ASSERT_TRUE(list.save(file));
        EXPECT_EQ(world.read(file), written) << "pass " << pass;
    }
}

TEST(Portfolio, TheCurrentItemFollowsStepsAndRemovals) {
    Portfolio list;
    list.setItems(codes("A B A C A"));
    // The first step goes to index 0, so there is nothing before it. Going back with true wraps
    // round to the last item, which has nothing after it.
    EXPECT_TRUE(list.next(false));
    EXPECT_FALSE(list.previous(false));
    EXPECT_TRUE(list.previous(true));
    EXPECT_FALSE(list.next(false));
    EXPECT_TRUE(list.selectItem("C"));
    // A copy takes the items but not the place in them.
    EXPECT_EQ(Portfolio(list).currentIndex(), -1);

    // All three A are removed, and the current item is still C although its index fell from 3 to
    // 1.
    EXPECT_TRUE(list.removeItem(list.items().front()));
    EXPECT_THAT(list.items(), ElementsAre("B", "C"));
    EXPECT_EQ(list.getCurrentCode(), "C");
    list.removeItem("C");
    EXPECT_EQ(list.getCurrentCode(), "");
    // A false answer does not mean that nothing is current: B is afterwards.
    EXPECT_FALSE(list.selectItem("b"));
    EXPECT_EQ(list.getCurrentCode(), "B");
}

TEST(Portfolio, ASetFileComesBackByteForByte) {
    const test::World world(test::Defaults::None);
    const std::string contents[] = {
        "",
        "+A\r\n",
        "+ALFA\r\n+BETA\r\n+ALFA\r\n++PLUS\r\n+\xC5\xC4\xD6-B\r\n+" + std::string(78, 'L') + "\r\n",
    };
    for (const std::string& content : contents) {
        const std::string file = world.write("list.qxs", content);
        for (int round = 0; round < 2; ++round) {
            Portfolio list(file);
            ASSERT_TRUE(list.save(file));
            EXPECT_EQ(world.read(file), content) << "round " << round;
        }
    }
}

TEST(Portfolio, AnEmptyOrUnknownListHasNoCurrentItem) {
    const test::World world(test::Defaults::None);
    Portfolio list(world.write("empty.qxs", ""));
    // Index 0 does not promise an item. In a list loaded empty it goes with an empty code.
    EXPECT_EQ(list.currentIndex(), 0);
    EXPECT_EQ(list.getCurrentCode(), "");
    EXPECT_FALSE(list.next(true));
    EXPECT_FALSE(list.previous(true));
    EXPECT_FALSE(list.selectItem("A"));
    EXPECT_EQ(list.currentIndex(), -1);

    list.setItems(codes("A B"));
    list.setCurrentIndex(-1);
    EXPECT_EQ(list.currentIndex(), -1);  // outside the list, so unchanged
    list.setCurrentIndex(2);
    EXPECT_EQ(list.currentIndex(), -1);
    // From -1 a step forward lands on the first item.
    EXPECT_TRUE(list.next(false));
    EXPECT_EQ(list.getCurrentCode(), "A");
    list.setCurrentIndex(0);
    EXPECT_TRUE(list.addIfAbsent("C"));
    EXPECT_FALSE(list.addIfAbsent("A"));
    // Stepping back from A wraps to C, which shows that C was added at the end and that adding it
    // left the current item alone.
    EXPECT_TRUE(list.previous(true));
    EXPECT_EQ(list.getCurrentCode(), "C");
}

TEST(ListOperations, EditTheTargetFile) {
    test::App app;
    app.addInstrument("A", "Örn"_1252);
    app.addInstrument("B", "bok");
    app.addInstrument("C", "Bok");
    app.addInstrument("D", "Ål"_1252);
    // A and B have prices, C and D only names, and X and Y in the cases below are unknown. The
    // open list and the current item are what current and CurrentInstr refer to.
    app.addCloses("A", {1});
    app.addCloses("B", {1}, Time::date(2020, 1, 2));
    app.frame.openObjectList(app.addList("other.qxs", codes("C B X C")));
    app.frame.setCurrentItem("D");

    const struct {
        const char* before;
        const char* arguments;
        const char* after;
    } cases[] = {
        {"A", "=,other", "C B X C"},
        {"A", ",=,,current", "C B X C"},
        {"A B", "+,other.txt", "A B C X"},
        {"A", "+,CurrentInstr", "A D"},
        {"", "+,B", "B"},
        {"X A B", "&,other", "X B"},
        {"D A", "&,other", "D"},
        {"B A C A", "-,other", "A A"},
        {"B C B", "-,other", "B"},
        {"b x A", "&,other", "b x"},  // case does not tell codes apart
        {"A b", "+,other", "A b C X"},
        {"c A", "-,other", "A"},
        {"A", "=,nosuch", "A"},
        {"A", "*,other", "A"},
        {"C A X B", "DeleteNoData", "A B"},
        {"X C", "DELETENODATA", "X"},
        {"X C", "DELETENONAME", "C"},
        {"B A C", "DELETE2020-01-02", "B A"},
        {"B A C", "delete200103", "A"},
        {"B A C", "DELETEALL", "B A C"},
        {"Y A C X D B", "sort", "C B D A X Y"},
    };
    for (const auto& [before, arguments, after] : cases) {
        // The target is written anew for each case, so no case depends on the one before.
        const std::string target = app.addList("target.qxs", codes(before));
        runListOperation(app.context, "TARGET.QXS", arguments);
        EXPECT_EQ(Portfolio(target).items(), codes(after)) << before << ": " << arguments;
    }
}

TEST(ListOperations, WithoutACurrentListOrItemTheirWordsNameFiles) {
    test::App app;
    app.addList("CURRENT.qxs", {"A"});
    app.addList("CURRENTINSTR.qxs", {"B"});
    const std::string target = app.addList("target.qxs", {"C"});
    // No list is open and no item is current here, so the words are looked up as file names
    // instead.
    runListOperation(app.context, "target.qxs", "+,current");
    runListOperation(app.context, "target.qxs", "+,currentinstr");
    EXPECT_EQ(Portfolio(target).items(), codes("C A B"));
}

TEST(ListOperations, CreateAMissingTargetAndLeaveAnUnreadableOne) {
    test::App app;
    std::vector<std::string> many;
    for (int number = 0; number < 20005; ++number)
        many.push_back(std::to_string(number));
    app.addList("many.qxs", many);
    const std::string target = app.context.folders().sets + "target.qxs";

    EXPECT_EQ(runListOperation(app.context, target, "+,many"), ListResult::Done);
    // A list holds at most 20000 codes, so the last five are dropped.
    EXPECT_EQ(Portfolio(target).count(), 20000);
    files::setReadOnly(target, true);
    EXPECT_EQ(runListOperation(app.context, target, "SORT"), ListResult::CannotWrite);
    files::setReadOnly(target, false);
    EXPECT_EQ(runListOperation(app.context, target, "delete"), ListResult::Done);
    EXPECT_FALSE(files::exists(target));

    // A folder now stands where the file should be. The target exists but cannot be read, so the
    // operation stops instead of treating it as a new list.
    files::createFolders(target);
    EXPECT_EQ(runListOperation(app.context, target, "+,many"), ListResult::CannotRead);
}

TEST(ListOperations, CollectTheOptionsOnAnInstrument) {
    test::App app;
    app.addCloses("A", {100});
    app.addInstrument("B", "Without prices");
    const Time today = Time::today();
    // Terms are the underlying instrument, the last day, the strike and a number for the kind. An
    // option whose last day is today still counts, but OLD ended yesterday.
    const std::pair<const char*, OptionTerms> options[] = {
        {"P90", {"A", today, 90, 0}},   {"C110", {"A", today, 110, 1}},
        {"C111", {"A", today, 111, 1}}, {"OLD", {"A", today.subtract(TimeUnit::Days, 1), 100, 1}},
        {"FUTURE", {"A", today, 0, 2}}, {"ONB", {"B", today, 0, 1}}};
    for (const auto& [code, terms] : options)
        ASSERT_TRUE(app.context.database().addOption(code, code, terms, {}));

    // No instrument is named and none is current yet, so there is nothing to collect for.
    EXPECT_EQ(createOptionSet(app.context, "set,,1,1,1,1"), ListResult::NothingToDo);
    app.frame.setCurrentItem("A");
    // The first switch adds the instrument itself and the next three take kinds 0, 1 and 2. A
    // limit of 10 percent round the close of 100 lets 90 and 110 in but not 111, and does not shut
    // out FUTURE with its strike of 0. Switches left out count as off, and no limit means any
    // strike. B has no close, and its option is left out.
    for (const auto& [arguments, expected] : {std::pair{"set,A,0,1,1,1,10", "P90 C110 FUTURE"},
                                              {"set,,1,0,1", "A C110 C111"},
                                              {"set,B,1,1,1,1,1000", "B"}}) {
        EXPECT_EQ(createOptionSet(app.context, arguments), ListResult::Done);
        EXPECT_THAT(Portfolio(app.context.folders().sets + "set.qxs").items(),
                    UnorderedElementsAreArray(codes(expected)));
    }
}

}  // namespace
}  // namespace morvalen
