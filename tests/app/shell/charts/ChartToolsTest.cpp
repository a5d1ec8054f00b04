/*
 * Takes the chart tool palette through its menu command, a saved and restored workspace layout and
 * a restart, checking after each that its visibility, and for the layout its position, follow.
 */
#include "app/charts/tools/ChartTools.h"

#include <gtest/gtest.h>

#include "app/shell/frame/WorkspaceLayout.h"
#include "support/shell/RunningShell.h"

namespace morvalen {
namespace {

TEST(ChartPalette, FollowsItsCommandTheWorkspaceAndTheLastRun) {
    test::Shell shell;
    shell.ini().setInt("Quexal", "ConfirmExit", 0);
    KelmarView& frame = shell.start();
    ASSERT_TRUE(frame.chartTools().isShown());
    frame.chartTools().setPosition(120, 60);
    ParameterBlock layout;
    saveWorkspaceLayout(frame, layout);

    shell.user.chooseMenu("Visa/Diagramverktyg");
    EXPECT_FALSE(frame.chartTools().isShown());
    // Differs from the saved (120, 60), so the restore has to move the palette as well as show it.
    frame.chartTools().setPosition(10, 10);
    restoreWorkspaceLayout(frame, layout, false);
    EXPECT_TRUE(frame.chartTools().isShown());
    EXPECT_EQ(frame.chartTools().getBounds(), VRectangle(VLocation{120, 60}, ChartTools::size));

    shell.user.chooseMenu("Visa/Diagramverktyg");
    ASSERT_FALSE(frame.refuseClose());
    EXPECT_FALSE(shell.start().chartTools().isShown());
}

}  // namespace
}  // namespace morvalen
