/*
 * Works out where charts go on a printed page. chartPage divides the page into margins, header,
 * footer and chart area, and the other functions build on its result: a grid of equal cells, or
 * places that follow the windows on the screen. All of it is plain arithmetic in the units of the
 * page size, with no drawing.
 */
#include "app/workspace/ChartPrinting.h"

#include <algorithm>

namespace morvalen {

VRectangle ChartPage::header() const {
    return VRectangle::fromSize(sideMargin, chartTop, usableWidth, 2 * letter);
}

VRectangle ChartPage::footer() const {
    return VRectangle::fromSize(sideMargin, footerTop, usableWidth, 2 * letter);
}

ChartPage chartPage(VSize page, int letter, bool margins) {
    ChartPage geometry;
    geometry.letter = letter;
    geometry.half = letter / 2;
    geometry.sideMargin = margins ? page.width / 25 : 0;
    geometry.topMargin = margins ? page.height / 25 : 0;
    geometry.usableWidth = page.width - 2 * geometry.sideMargin;
    // With margins, a page height of 1000 and a letter of 20, half is 10 and topMargin 40, so 1000
    // - 60 - 80 - 40 leaves 820. The footer then starts at 40 + 40 + 10 + 820 = 910.
    geometry.usableHeight = page.height - 3 * letter - 2 * geometry.topMargin - 4 * geometry.half;
    geometry.chartTop = letter + 2 * geometry.half;
    geometry.footerTop = geometry.topMargin + geometry.chartTop + geometry.half + geometry.usableHeight;
    return geometry;
}

ChartGrid chartGrid(const ChartPage& page, int columns, int rows) {
    ChartGrid grid;
    // At least one column and row, since both are divisors here and columns is one again in
    // cell().
    grid.columns = std::max(columns, 1);
    grid.rows = std::max(rows, 1);
    // The gaps come off before the division: a width of 920 with three columns and a half of 10
    // gives (920 - 20) / 3 = 300.
    grid.cellWidth = (page.usableWidth - (grid.columns - 1) * page.half) / grid.columns;
    grid.cellHeight = (page.usableHeight - (grid.rows - 1) * (page.letter + 2 * page.half)) / grid.rows;
    if (grid.rows == 1)
        grid.cellHeight -= page.letter;
    return grid;
}

VRectangle ChartGrid::cell(const ChartPage& page, int place) const {
    // Places count from 0 along each row: with three columns, place 4 is the second cell of the
    // second row.
    const int left = page.sideMargin + place % columns * (cellWidth + page.half);
    const int top = page.topMargin + page.chartTop + place / columns * (cellHeight + page.half + page.letter);
    return VRectangle::fromSize(left, top, cellWidth, cellHeight);
}

// Each direction has its own scale, so proportions can change. The top moves down by a letter and
// a half letter and the height shrinks by as much, which keeps the bottom edge at its scaled
// position, apart from rounding.
VRectangle screenPlace(const ChartPage& page, VSize frame, const VRectangle& window) {
    const double sx = frame.width > 0 ? 1.0 * page.usableWidth / frame.width : 0;
    const double sy = frame.height > 0 ? 1.0 * page.usableHeight / frame.height : 0;
    return VRectangle::fromSize(static_cast<int>(window.left * sx + page.sideMargin),
                                static_cast<int>(window.top * sy + page.letter + page.half + page.topMargin),
                                static_cast<int>(window.width() * sx),
                                static_cast<int>(window.height() * sy - page.letter - page.half));
}

double barFactor(bool wysiwyg, int printedWidth, int windowWidth) {
    if (!wysiwyg)
        return 3;
    // A window 400 wide printed 1200 wide gives 3. Without a window width the factor is 1, which
    // avoids dividing by zero.
    return windowWidth > 0 ? 1.0 * printedWidth / windowWidth : 1;
}

}  // namespace morvalen
