// Where charts lie on printed pages: in a grid of columns and rows, or where they stand in the frame.
// Computed apart from the drawing, from the page size and the height of a letter.
#pragma once

#include "foundation/ui/draw/Geometry.h"

namespace morvalen {

struct ChartPage {
    int letter = 0;        ///< L, the height of "X"
    int half = 0;          ///< h
    int sideMargin = 0;    ///< hm
    int topMargin = 0;     ///< vm
    int usableWidth = 0;   ///< UW
    int usableHeight = 0;  ///< UH
    int chartTop = 0;      ///< top of the chart area, without the margin
    int footerTop = 0;     ///< fy

    [[nodiscard]] VRectangle header() const;
    [[nodiscard]] VRectangle footer() const;
};

[[nodiscard]] ChartPage chartPage(VSize page, int letter, bool margins);

struct ChartGrid {
    int columns = 1;
    int rows = 1;
    int cellWidth = 0;
    int cellHeight = 0;

    /// The rectangle of the chart at that place of its page.
    [[nodiscard]] VRectangle cell(const ChartPage& page, int place) const;
};

[[nodiscard]] ChartGrid chartGrid(const ChartPage& page, int columns, int rows);

/// Where a window of the frame's client lies on the page, scaled by the page's share of the frame.
[[nodiscard]] VRectangle screenPlace(const ChartPage& page, VSize frame, const VRectangle& window);

/// How much wider a bar is drawn: as on the screen with `wysiwyg`, else three times.
[[nodiscard]] double barFactor(bool wysiwyg, int printedWidth, int windowWidth);

}  // namespace morvalen
