/*
 * Opens windows over an object list through RealTimeInterface, then closes, saves and restores
 * them. The fixture registers the table kind, whose opener builds a window with one quote row for
 * each code in the list. The tests call user.settle() after closing a window, before they look at
 * what is left.
 */
#include <gmock/gmock.h>

#include "QuoteTable.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/matrices/window/RealTimeInterface.h"
#include "support/app/TestApp.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

/// A stand-in for the real-time tables: the quotes of the list's items.
class RealTime : public testing::Test {
protected:
    RealTime() {
        registerTableKind({.number = RealTimeTable,
                           .cornerTitle = "Objekt",
                           .openOverList = [this](const Portfolio& list, const ParameterBlock* saved,
                                                  std::string_view title) {
                               std::vector<Quote> quotes;
                               for (const std::string& code : list.items())
                                   quotes.push_back({code.c_str(), 1, today, 1});
                               auto* window = new MatrixMdiView(frame, RealTimeTable,
                                                                std::make_shared<QuoteTable>(quotes), title);
                               window->setPortfolioFile(list.getName());
                               if (saved)
                                   window->load(*saved);
                               return window;
                           }});
        list.load(app.addList("RT.qxs", {"A", "B"}));
    }
    // The opener captures this fixture, so the kind is registered again without one before the
    // fixture goes away.
    ~RealTime() override { registerTableKind({.number = RealTimeTable}); }

    test::App app;
    test::User user;
    DocumentFrame frame;
    // Declared before tables, which refers to it: clearing the list later changes what
    // openMatrix() does.
    Portfolio list;
    RealTimeInterface tables{list};
};

TEST_F(RealTime, SavesTheOpenTablesNumberedFromOneAndFillsEmptySlots) {
    MatrixMdiView* first = tables.openMatrix(nullptr);
    MatrixMdiView* second = tables.openMatrix(nullptr);
    MatrixMdiView* third = tables.openMatrix(nullptr);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->getTitle(), "Intradaytabell Objektlista: RT.qxs");
    first->setTitleBase("first");
    third->setTitleBase("third");
    VView::closeView(second);
    user.settle();
    EXPECT_EQ(tables.windows().count(), 2);

    ParameterBlock layout;
    tables.save(layout);
    // The closed window leaves no hole in the saved numbers: the first and third windows become 1
    // and 2.
    ASSERT_EQ(layout.count(), 2);
    EXPECT_TRUE(layout.block("RealTimeMatrix1") && layout.block("RealTimeMatrix2"));
    EXPECT_EQ(layout.block("RealTimeMatrix2")->intOr("TYPE"), RealTimeTable);

    MatrixMdiView* fourth = tables.openMatrix(nullptr);
    // Slots count from 0, and the new window takes slot 1, which the second one left.
    EXPECT_EQ(tables.windows().slotOf(*fourth), 1);

    // A gap in the numbers ends the reading.
    RealTimeInterface restored(list);
    layout.setName("RealTimeMatrix");
    ParameterBlock gap;
    gap.setBlock("RealTimeMatrix1", *layout.block("RealTimeMatrix1"));
    gap.setBlock("RealTimeMatrix3", *layout.block("RealTimeMatrix2"));
    restored.load(gap);
    // Block 3 is a copy of a good one, yet it is not reached, because number 2 is absent.
    EXPECT_EQ(restored.windows().count(), 1);
    EXPECT_EQ(restored.lastOpened()->model()->rowCount(), 2);
}

TEST_F(RealTime, TellsOfEachTableThatClosesOnceItHasLeftTheFrame) {
    std::vector<std::size_t> openWhenTold;
    auto administered = std::make_unique<RealTimeInterface>(
        list, [&] { openWhenTold.push_back(frame.client().views().size()); });
    MatrixMdiView* first = administered->openMatrix(nullptr);
    ASSERT_TRUE(first && administered->openMatrix(nullptr));
    VView::closeView(first);
    user.settle();
    // One entry says that the callback ran once, and its value 1 that the closed window was gone
    // by then; told too early, it would have seen 2.
    EXPECT_THAT(openWhenTold, testing::ElementsAre(1u));
    // Closing the tables with their administrator tells nothing.
    administered.reset();
    user.settle();
    EXPECT_THAT(openWhenTold, testing::ElementsAre(1u));
}

TEST_F(RealTime, KeepsItsListByItsNameInTheSetsFolderSoThatAMovedHomeStillOpensIt) {
    MatrixMdiView* table = tables.openMatrix(nullptr);
    ASSERT_TRUE(table && table->isLocked());
    table->setPortfolio(list);
    ParameterBlock saved;
    table->save(saved);
    // The name is stored without a folder, and opening from this block and saving again gives the
    // same name.
    EXPECT_EQ(saved.textOr("sItemSet"), "RT.qxs");
    ParameterBlock again;
    tables.openMatrix(&saved)->save(again);
    EXPECT_EQ(again.textOr("sItemSet"), "RT.qxs");
}

TEST_F(RealTime, NeedsAListWithItems) {
    ParameterBlock noList;
    // A block without a list name is refused, while a null block falls back to the interface's own
    // list, which fails below once that list is empty.
    EXPECT_EQ(tables.openMatrix(&noList), nullptr);
    noList.setText("PORTFOLIO", "missing.qxs");
    EXPECT_EQ(tables.openMatrix(&noList), nullptr);
    list.clear();
    EXPECT_EQ(tables.openMatrix(nullptr), nullptr);
}

}  // namespace
}  // namespace morvalen
