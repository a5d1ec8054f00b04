// The one pane of a point-and-figure chart.
#pragma once

#include <optional>

#include "app/charts/figures/PafGraph.h"
#include "app/charts/panes/ChartGeneral.h"

namespace morvalen {

class ChartPF : public ChartGeneral {
public:
    /// The status of a pane whose block gives no height or no point-and-figure graph.
    static constexpr int noGraph = 1;

    ChartPF(ChartOwner& owner, ParameterBlock& spec);

    /// These are only for a pane with the status 0.
    [[nodiscard]] PafGraph& graph() { return *graph_; }
    [[nodiscard]] const PafGraph& graph() const { return *graph_; }
    /// Leaves room for the scale as it was last measured, and centres the levels when they all fit.
    void layout(VSize window);
    [[nodiscard]] bool showsAllLevels() const;
    void paint(VPort& port) override;

private:
    std::optional<PafGraph> graph_;
};

}  // namespace morvalen
