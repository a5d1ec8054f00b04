// A chart saved to a file, opened and saved again, is the same file.
#include <gmock/gmock.h>

#include "app/charts/tools/ChartTools.h"
#include "app/charts/window/MultiChart.h"
#include "app/workspace/PresBag.h"
#include "platform/File.h"
#include "support/shell/RunningShell.h"

namespace morvalen {
namespace {

TEST(ChartFile, ComesBackTheSameThroughEachOpenAndSave) {
    test::Shell shell;
    KelmarView& frame = shell.start();
    frame.closeAllWindows(false);
    frame.setCurrentItem("ALFA");
    auto* chart = dynamic_cast<MultiChart*>(
        frame.windowBag().openModel({.name = "Kursdiagram", .category = "Modeller"}));
    ASSERT_NE(chart, nullptr);
    // What a user changes in a chart: a trend line, the volume at price and the graph type.
    const VRectangle pane = chart->firstPane()->bounds();
    const VLocation middle{pane.right - 80, pane.top + 50};
    frame.chartTools().selectTool(ToolId::Segment);
    shell.user.drag(*chart, {middle.x - 40, middle.y}, {middle.x + 40, middle.y});
    shell.user.click(*chart, middle);
    chart->toggleSupportResistance();
    chart->toggleUnbrokenGraph();

    // The file names itself, so each round saves over it.
    const std::string file = shell.world.path("Trend.QXC");
    ASSERT_TRUE(chart->saveAs(file));
    const auto first = files::read(file);
    ASSERT_TRUE(first);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        frame.closeAllWindows(false);
        chart = dynamic_cast<MultiChart*>(frame.windowBag().openChartFile(file));
        ASSERT_NE(chart, nullptr);
        EXPECT_TRUE(chart->firstPane()->hasUserDrawings());
        ASSERT_TRUE(chart->saveAs(file));
        EXPECT_EQ(files::read(file), first);
    }
}

}  // namespace
}  // namespace morvalen
