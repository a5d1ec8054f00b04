// The fixture of the chart windows' tests.
#pragma once

#include <gmock/gmock.h>

#include "app/charts/window/ChartSpec.h"
#include "foundation/ui/controls/VScrollBar.h"
#include "support/chartwindows/ChartDesk.h"
#include "support/ui/User.h"

namespace morvalen {

/// Stands for a trend line of the user's.
class Scribble : public Drawing {
public:
    explicit Scribble(Chart& pane) : Drawing(pane, Kind::TrendLine) {}
    void paint(VPort& /*port*/) override {}
};

class ChartWindowTest : public testing::Test {
protected:
    explicit ChartWindowTest(const test::AppSetup& setup = {}) : desk(setup) {
        // With 600 bars the newest has index 599, a number many tests rely on. BETA is longer and
        // lies at another level, so prices taken from the wrong item stand out.
        desk.addWave("ALFA", 600);
        desk.addWave("BETA", 700, 300);
        desk.frame.setCurrentItem("ALFA");
    }

    MultiChart& open() { return desk.open(test::priceChartSpec("ALFA")); }
    [[nodiscard]] std::size_t windowCount() { return desk.window.client().views().size(); }

    static void scribbleIn(MultiChart& chart) {
        // The pane takes over ownership of the drawing.
        chart.firstPane()->addDrawing(std::make_unique<Scribble>(*chart.firstPane()));
    }

    [[nodiscard]] static ParameterBlock stateOf(MultiChart& chart) {
        ParameterBlock state;
        chart.save(state);
        return state;
    }

    /// What the window shows, as the bytes of a bitmap.
    [[nodiscard]] static std::string pictureOf(MultiChart& chart) {
        // Copies the pixels the window has now and does not ask for a repaint, so leftovers of
        // earlier drawing are in the picture. Two pictures can be equal only if the window has
        // kept its size.
        VBitMap copy(chart.getSize().width, chart.getSize().height);
        VPort port;
        port.attach(copy);
        port.blit(chart, 0, 0);
        port.close();
        return copy.toDIB();
    }

    test::ChartDesk desk;
    test::User user;
};

}  // namespace morvalen
