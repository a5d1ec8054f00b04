// What the panes of price charts and of point-and-figure charts have in common.
#pragma once

#include <optional>

#include "app/charts/panes/CLegendList.h"
#include "app/charts/panes/DrawWin.h"

namespace morvalen {

class ChartGeneral : public DrawWin {
public:
    /// `spec` is the pane's own block of the presentation, and `number` counts those blocks from 1.
    ChartGeneral(ChartOwner& owner, int number, ParameterBlock& spec);

    [[nodiscard]] int number() const { return number_; }
    [[nodiscard]] ParameterBlock& spec() const { return spec_; }

    /// The user's changes to the pane, as workspaces and chart files keep them.
    virtual void load(const ParameterBlock& block);
    virtual void save(ParameterBlock& block);

    /// Whether the user has drawn any trend line or text here.
    [[nodiscard]] virtual bool hasUserDrawings() const { return false; }

    [[nodiscard]] CLegendList& legends() { return legends_; }
    [[nodiscard]] const CLegendList& legends() const { return legends_; }
    /// Reads the legends from the presentation again, and keeps the way in which they are shown.
    void rebuildLegends();
    /// Makes the way in which the legends are shown the default of new charts.
    void saveLegendsAsDefault() const;

    /// Draws the application's notice in the lower left corner. False when there is no room for it.
    bool drawNotice(VPort& port) const;

protected:
    void drawLegends(VPort& port, std::optional<GraphColour> signalColour = {});

private:
    int number_;
    ParameterBlock& spec_;
    CLegendList legends_;
};

}  // namespace morvalen
