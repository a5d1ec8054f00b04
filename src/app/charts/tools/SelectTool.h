// The arrow: selects graphs and drawings, and drags drawings and the borders between panes.
#pragma once

#include <optional>

#include "app/charts/tools/ChartTool.h"
#include "app/charts/tools/DrawingDrag.h"

namespace morvalen {

class SelectTool : public ChartTool {
public:
    using ChartTool::ChartTool;

    void press(Chart& pane, VLocation point) override;
    bool move(Chart& pane, VLocation point) override;
    void finish() override { border_.reset(); }
    [[nodiscard]] bool showsPointerText() const override { return !border_; }

private:
    struct Border {
        Chart* upper;
        Chart* lower;
    };

    [[nodiscard]] std::optional<Border> borderAt(Chart& pane, Chart::Edge edge) const;
    void dragBorder(VLocation point);

    DrawingDrag drag_;
    std::optional<Border> border_;
};

}  // namespace morvalen
