/*
 * Feeds literal update texts to parseLatestUpdate and checks the sections, codes and values that
 * come back, then hands the parsed sections to a StockListMTM to check what a table displays. The
 * two parsing tests create no application object; the table tests first set up a test::App. The
 * last test puts the model in a window, invokes an item of its context menu and follows the effect
 * back into the rows of the shared model.
 */
#include "app/matrices/lists/LatestUpdate.h"

#include <gmock/gmock.h>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/matrices/lists/ListTables.h"
#include "app/matrices/lists/StockListMTM.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/menu/VMenuItem.h"
#include "platform/CodePage.h"
#include "support/app/TestApp.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

std::vector<std::string> keysOf(const std::vector<UpdateSection>& sections) {
    std::vector<std::string> keys;
    for (const UpdateSection& section : sections)
        keys.push_back(section.key);
    return keys;
}

TEST(LatestUpdate, ShowsTheNewestSectionFirstWithTheValuesOfEachLine) {
    // The newer date is written last, so the expected order cannot be the order of the text. DEF
    // has a ';' where the other lines have a ',': its code is still read, but its 101.5 does not
    // become a value.
    const auto sections = parseLatestUpdate(
        "#240130\r\nABC,,99.0\r\n#240131\r\nABC,101.5,99.0,100.5,12345\r\n"
        "DEF;101.5\r\nGHI,1\r\n");
    ASSERT_THAT(keysOf(sections), ElementsAre("24-01-31", "24-01-30"));
    ASSERT_EQ(sections[0].lines.size(), 3U);
    EXPECT_THAT(sections[0].lines[0].values, ElementsAre(101.5F, 99, 100.5F, 12345));
    EXPECT_EQ(sections[0].lines[1].code, "DEF");
    EXPECT_TRUE(std::ranges::none_of(sections[0].lines[1].values, [](float v) { return isDefined(v); }))
        << "no value after a ';'";
    ASSERT_EQ(sections[1].lines.size(), 1U);
    // The empty field between the two commas keeps its place: index 0 is undefined and 99.0 stays
    // at index 1 instead of moving forward.
    EXPECT_FALSE(isDefined(sections[1].lines[0].values[0]));
    EXPECT_EQ(sections[1].lines[0].values[1], 99);
    EXPECT_FALSE(isDefined(sections[1].lines[0].values[2]));
}

TEST(LatestUpdate, JoinsEqualHeadersAndSkipsNewsCommentsAndEmptySections) {
    // The blocks with A and C share #240130 and become one section of two lines. #240229 stands
    // between the news markers and #240201 holds just a comment, so neither gives a section.
    const auto sections = parseLatestUpdate(
        "ABC,1\n#240130\nA,1\n#NEWSSTART\n#240229\nnews\n#NEWSSTOP\n#240131\n%comment\nB,2\n#240130\nC,3\n"
        "#240201\n%only a comment\n#LONGER LINE\nD,4\n");
    ASSERT_THAT(keysOf(sections), ElementsAre("24-01-31", "24-01-30"));
    EXPECT_EQ(sections[1].lines.size(), 2U);
    EXPECT_EQ(sections[1].lines[1].code, "C");
}

TEST(LatestUpdate, ATableShowsOneSectionAndChoosesAnother) {
    const test::App app;
    StockListMTM table(parseLatestUpdate("#240130\nABC,,99.0\n#240131\nABC,101.5,99.0,100.5,12345\n"));
    EXPECT_EQ(table.title(), "24-01-31");
    EXPECT_EQ(table.getCellText(0, 0), "101.50");
    table.selectSection(1);
    EXPECT_EQ(table.title(), "24-01-30");
    EXPECT_EQ(table.getCellText(0, 0), "");
    EXPECT_EQ(table.getCellText(0, 1), "99");

    const StockListMTM empty(parseLatestUpdate("no sections\n"));
    EXPECT_EQ(empty.rowCount(), 0);
    EXPECT_EQ(empty.title(), "");
}

TEST(LatestUpdate, ItsWindowOffersEverySumAndAverageLine) {
    const test::App app;
    DocumentFrame frame;
    registerListTableKinds();
    // The test keeps its own share of the model, so the rows can be read after the menu item has
    // changed them.
    const auto model =
        std::make_shared<StockListMTM>(parseLatestUpdate("#240131\nABC,1,2,3,4\nDEF,10,20,30,40\n"));
    const WindowPointer<MatrixMdiView> window(
        new MatrixMdiView(frame, TextListTable, model, "Senaste uppdatering"));
    VPopupMenu menu;
    window->view()->buildContextMenu(menu);
    const VPopupMenu* lines = nullptr;
    for (const auto& entry : menu.entries())
        if (entry->getText() == "&Visa")
            lines = dynamic_cast<const VPopupMenu*>(entry.get());
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->count(), 4);
    for (const auto& entry : lines->entries())
        EXPECT_TRUE(entry->isEnabled()) << entry->getText();

    auto* columnSum = dynamic_cast<VMenuItem*>(lines->entries()[1].get());
    ASSERT_NE(columnSum, nullptr);
    EXPECT_EQ(columnSum->getText(), "Kolumnsumma");
    EXPECT_TRUE(columnSum->invoke());
    ASSERT_EQ(model->rowCount(), 3);
    // The sum line is appended as row 2, and its last column holds 4 + 40 = 44.
    EXPECT_EQ(model->getCellText(2, 3), "44");
    VView::closeView(window.get());
}

}  // namespace
}  // namespace morvalen
