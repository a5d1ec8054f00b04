#include <gtest/gtest.h>

#include "OptimiseWorld.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/optimise/settings/XParOpt.h"
#include "app/optimise/tables/XParOptMTM.h"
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

}  // namespace
}  // namespace morvalen
