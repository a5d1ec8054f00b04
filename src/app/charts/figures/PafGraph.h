// Draws a point-and-figure chart: columns of X and O, with a price scale to their right.
#pragma once

#include <algorithm>

#include "app/charts/figures/PafColumns.h"
#include "app/charts/graphs/OperatorUse.h"
#include "app/charts/panes/DrawObject.h"

namespace morvalen {

/// What the user chooses in the axis dialog, apart from the font.
struct PafSettings {
    static constexpr int largestBox = 20;
    static constexpr int mostDecimals = 10;

    int boxSize = 10;  ///< in pixels
    int decimals = 2;
    bool levelNumbers = false;  ///< the scale counts boxes instead of showing prices
    bool grid = false;
};

/// The corner of the chart that is in the upper right of the pane.
struct PafView {
    int lastColumn = 0;
    int highestLevel = 0;

    bool operator==(const PafView&) const = default;
};

/// Its columns are counted from 1, and the first is an empty one that leads in.
class PafGraph : public DrawObject {
public:
    /// `spec` is the "graphPB" block.
    PafGraph(ChartGeneral& pane, ParameterBlock& spec);

    [[nodiscard]] const PafColumns& figure() const { return figure_; }
    [[nodiscard]] int columnCount() const;

    [[nodiscard]] const PafSettings& settings() const { return settings_; }
    /// Brings them within their limits.
    void setSettings(const PafSettings& settings);
    /// For a page, which may need larger boxes than a screen.
    void setDrawnBoxSize(int pixels) { settings_.boxSize = std::max(pixels, 1); }

    /// Within the bounds; a column at the left edge and a row at the bottom may be cut.
    [[nodiscard]] int visibleColumns() const;
    [[nodiscard]] int visibleRows() const;
    /// What was asked for, as far as it fills the bounds. A page always gets `newestView`.
    [[nodiscard]] PafView view() const;
    void setView(PafView view) { view_ = view; }
    [[nodiscard]] PafView newestView() const { return {columnCount(), figure_.highestLevel}; }

    /// The room for the scale to the right of the bounds, on that device: seven digits, whatever the prices.
    void measureLabels(VPort& port);
    [[nodiscard]] int labelWidth() const { return labelWidth_; }
    [[nodiscard]] std::string levelLabel(int level) const;

    /// Tells the dates of the column.
    [[nodiscard]] std::string statusText(int x) const override;
    void paint(VPort& port) override;

private:
    [[nodiscard]] const PafColumn* columnNumbered(int number) const;
    void paintScale(VPort& port, int highestLevel) const;
    void paintColumn(VPort& port, const PafColumn& column, int x, int highestLevel) const;
    [[nodiscard]] Colour colourOf(const PafColumn& column) const;

    OperatorUse operator_;
    PafColumns figure_;
    PafSettings settings_;
    PafView view_;
    bool useColour_;
    int labelWidth_ = 0;
};

}  // namespace morvalen
