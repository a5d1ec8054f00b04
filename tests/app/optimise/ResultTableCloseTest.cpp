/*
 * Opens result tables in a document frame and checks what they have in common: the question before
 * closing, activating a row with and without Ctrl, and the lines offered in the context menu. The
 * fixture registers the optimisation kind and opens one such table; the tests that go through
 * every kind register the others first. A small model with a single row stands in for real results
 * there and records its activations.
 */
#include <gtest/gtest.h>

#include "OptimiseWorld.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/optimise/settings/XParOpt.h"
#include "app/optimise/tables/XBestCollMTM.h"
#include "app/optimise/tables/XBestMTM.h"
#include "app/optimise/tables/XMSigMTM.h"
#include "app/optimise/tables/XParOptDBMTM.h"
#include "app/optimise/tables/XParOptMTM.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/Keys.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

class ResultTableClose : public testing::Test {
protected:
    ResultTableClose() {
        // The kind is registered before a table of it is opened below.
        registerOptimisationTableKind();
        frame.setSize(800, 600);
        frame.show();
        window = openOptimisationTable(frame, std::make_unique<XParOpt>(world.app.context, world));
        user.settle();
    }

    test::OptimiseWorld world;
    test::User user;
    DocumentFrame frame;
    // Turns false once the window is gone, which is how the tests see whether closing went
    // through.
    WindowPointer<MatrixMdiView> window;
};

TEST_F(ResultTableClose, AsksFirstWhenTheProgramSaysSoAndNoKeepsIt) {
    world.app.context.ini().setInt("Opt", "ConfirmClose", 1);
    // The answer has to be set before the close, as the question is asked during that call.
    world.app.world.answer(Answer::No);
    user.close(*window);
    ASSERT_TRUE(window);
    EXPECT_EQ(world.app.world.messages().size(), 1U);

    // The same window is closed a second time, now with Yes, which shows that No left it in
    // working order.
    world.app.world.answer(Answer::Yes);
    user.close(*window);
    EXPECT_FALSE(window);
}

TEST_F(ResultTableClose, ClosesWithoutAQuestionByDefault) {
    user.close(*window);
    EXPECT_FALSE(window);
    EXPECT_TRUE(world.app.world.messages().empty());
}

/// One row of an object, which notes its activations.
class OneRow : public MatrixTableModel {
public:
    // One column and one row are enough here, since the tests look at the row's code and the menu,
    // not at any values.
    OneRow() { createMatrix(1, 1); }
    void setupColumns() override { matrix()->setColumnTitle(0, "Värde"_1252, NumberColumn); }
    void fill() override { matrix()->appendRow("Beta", "BBB"); }
    // Records the row and opens nothing, so an empty list proves that the activation never reached
    // the model.
    void rowActivated(int row) override { activated.push_back(row); }
    std::vector<int> activated;
};

TEST_F(ResultTableClose, EveryResultKindMakesTheRowsObjectCurrentWithCtrlAndDoesNothingElse) {
    registerOptimalParameterTableKind(world);
    registerSignalTableKind();
    registerBestModelTableKind(world);
    registerBestCollectionTableKind(world);
    for (const int kind : {OptimisationTable, OptimalParameterTable, SignalScanTable, BestParameterTable,
                           BestCollectionTable}) {
        // Set back to another object for each kind, otherwise BBB would still be current from the
        // round before and the check would prove nothing.
        world.app.frame.setCurrentItem("AAA");
        const auto model = std::make_shared<OneRow>();
        WindowPointer<MatrixMdiView> table(new MatrixMdiView(frame, kind, model, "Resultat"));
        user.holdKey(Key::CtrlKey);
        table->view()->activateRow(0);
        // Released before the second activation, which has to count as a plain one and reach the
        // model.
        user.holdKey(Key::CtrlKey, false);
        EXPECT_EQ(world.app.frame.getCurrentItem(), "BBB") << kind;
        EXPECT_TRUE(model->activated.empty()) << kind;

        table->view()->activateRow(0);
        EXPECT_EQ(model->activated, std::vector<int>{0}) << kind;
        // Closes the table within the round, so that the next kind starts without it in the frame.
        VView::closeView(table);
    }
}

TEST_F(ResultTableClose, EveryResultKindOffersTheSumAndAverageRowsButNoColumns) {
    registerOptimalParameterTableKind(world);
    registerSignalTableKind();
    registerBestModelTableKind(world);
    registerBestCollectionTableKind(world);
    const struct {
        int kind;
        bool objectLists;
    } cases[] = {{OptimisationTable, false},
                 {OptimalParameterTable, false},
                 {SignalScanTable, false},
                 {BestParameterTable, false},
                 {BestCollectionTable, true}};
    // The kinds differ in one thing here: the table of best collections can also make an object
    // list of its rows.
    for (const auto& [kind, objectLists] : cases) {
        WindowPointer<MatrixMdiView> table(
            new MatrixMdiView(frame, kind, std::make_shared<OneRow>(), "Resultat"));
        VPopupMenu menu;
        table->view()->buildContextMenu(menu);
        // Stays null if no entry has the title or if that entry is not a sub-menu; the assertion
        // below stops the test before it is used.
        const VPopupMenu* lines = nullptr;
        bool createsList = false;
        for (const auto& entry : menu.entries()) {
            if (entry->getText() == "&Visa")
                lines = dynamic_cast<const VPopupMenu*>(entry.get());
            createsList = createsList || entry->getText() == "Skapa objektlista...";
        }
        ASSERT_NE(lines, nullptr) << kind;
        std::vector<std::pair<std::string, bool>> offered;
        for (const auto& entry : lines->entries())
            offered.emplace_back(entry->getText(), entry->isEnabled());
        // Compares texts, order and state together. The row sum and row average are listed but
        // disabled, and their column counterparts can be chosen.
        EXPECT_EQ(offered, (std::vector<std::pair<std::string, bool>>{{"Radsumma", false},
                                                                      {"Kolumnsumma", true},
                                                                      {"Radmedelvärde"_1252, false},
                                                                      {"Kolumnmedelvärde"_1252, true}}))
            << kind;
        EXPECT_EQ(createsList, objectLists) << kind;
        VView::closeView(table);
    }
}

}  // namespace
}  // namespace morvalen
