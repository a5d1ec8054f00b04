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
#include "foundation/ui/window/Keys.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

class ResultTableClose : public testing::Test {
protected:
    ResultTableClose() {
        registerOptimisationTableKind();
        frame.setSize(800, 600);
        frame.show();
        window = openOptimisationTable(frame, std::make_unique<XParOpt>(world.app.context, world));
        user.settle();
    }

    test::OptimiseWorld world;
    test::User user;
    DocumentFrame frame;
    WindowPointer<MatrixMdiView> window;
};

TEST_F(ResultTableClose, AsksFirstWhenTheProgramSaysSoAndNoKeepsIt) {
    world.app.context.ini().setInt("Opt", "ConfirmClose", 1);
    world.app.world.answer(Answer::No);
    user.close(*window);
    ASSERT_TRUE(window);
    EXPECT_EQ(world.app.world.messages().size(), 1U);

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
    OneRow() { createMatrix(1, 1); }
    void setupColumns() override { matrix()->setColumnTitle(0, "Värde"_1252, NumberColumn); }
    void fill() override { matrix()->appendRow("Beta", "BBB"); }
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
        world.app.frame.setCurrentItem("AAA");
        const auto model = std::make_shared<OneRow>();
        WindowPointer<MatrixMdiView> table(new MatrixMdiView(frame, kind, model, "Resultat"));
        user.holdKey(Key::CtrlKey);
        table->view()->activateRow(0);
        user.holdKey(Key::CtrlKey, false);
        EXPECT_EQ(world.app.frame.getCurrentItem(), "BBB") << kind;
        EXPECT_TRUE(model->activated.empty()) << kind;

        table->view()->activateRow(0);
        EXPECT_EQ(model->activated, std::vector<int>{0}) << kind;
        VView::closeView(table);
    }
}

}  // namespace
}  // namespace morvalen
