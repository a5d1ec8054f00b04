// The fixture of the tools' tests: a price chart beside the palette.
#pragma once

#include "../window/ChartWindowTest.h"
#include "app/charts/drawings/ChartText.h"
#include "app/charts/drawings/TrendLine.h"
#include "app/charts/tools/ChartTools.h"
#include "platform/CodePage.h"

namespace morvalen {

// The accessors keep nothing and ask for the newest chart each time, so they stay right when a
// test opens another chart or a command replaces it. A reference taken from them does not follow.
class ToolTest : public ChartWindowTest {
protected:
    ToolTest() {
        palette.show();
        // Tests count on this place and size, both for fixed pixel points and for where a dragged
        // window ends up.
        open().setGeometry(100, 10, 900, 620);
        user.settle();
    }

    MultiChart& chart() { return desk.newest(); }
    Chart& pane() { return *chart().firstPane(); }
    XScale& bars() { return pane().timeAxis(); }
    YScale& values() { return *pane().lastValueAxis(); }

    /// The pixel of the bar that lies that far before the newest, at a value.
    VLocation at(int barsBack, float value) {
        // Counts from the last bar, not the last visible one, so in a chart that is scrolled back
        // the point may lie outside the window.
        return {bars().positionOf(bars().lastIndex() - barsBack), values().valueToY(value)};
    }
    Time dateOf(int barsBack) { return bars().timeAt(bars().lastIndex() - barsBack); }

    template <class Class>
    Class& drawing(std::size_t index) {
        // A drawing of another class throws std::bad_cast here.
        return dynamic_cast<Class&>(*pane().drawings().at(index));
    }
    Segment pixelsOf(std::size_t index) { return *drawing<TrendLine>(index).computePixels(); }

    void clickPalette(VLocation point) { user.click(palette, point); }
    void drawWith(ToolId tool, VLocation from, VLocation to, KeyCode modifiers = 0) {
        palette.selectTool(tool);
        user.drag(chart(), from, to, modifiers);
    }
    void write(VLocation where, std::string_view keys) {
        palette.selectTool(ToolId::Text);
        user.click(chart(), where);
        user.type(keys);
    }

    /// Whether the window shows what a repaint from its state would.
    bool isTrueToItsState() {
        const std::string shown = pictureOf(chart());
        chart().repaintAll();
        return shown == pictureOf(chart());
    }
    [[nodiscard]] const std::string& status() const { return desk.frame.statusTexts.back(); }

    static VLocation shifted(VLocation point, int dx, int dy) { return {point.x + dx, point.y + dy}; }
    static VLocation middleOf(const Segment& line) {
        return {(line.from.x + line.to.x) / 2, (line.from.y + line.to.y) / 2};
    }

    static constexpr VLocation segmentButton{20, 44};
    static constexpr VLocation redButton{60, 328};
    static constexpr VLocation dotButton{40, 452};
    static constexpr VLocation thickButton{40, 508};

    // Built after the desk of the base class and destroyed before it, as it lies in the desk's
    // window.
    ChartTools palette{desk.window, {0, 80}};
};

}  // namespace morvalen
