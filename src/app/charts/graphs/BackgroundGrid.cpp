/*
 * Fills alternate bands between value ticks and between time divisions, then draws thin lines over
 * them. Each time division gets a line, but only every tenth tick does, counted so that the tick
 * with the roundest label is among them. The rectangles are collected by colour first, so that
 * three fills do the drawing and the lines end up on top.
 */
#include "app/charts/graphs/BackgroundGrid.h"

#include <algorithm>
#include <vector>

namespace morvalen {
namespace {

constexpr Argb rowBandColour(0x32F2F2F2);
constexpr Argb columnBandColour(0x32DCDCDC);
constexpr Argb lineColour(0xFFCECECE);
constexpr std::size_t ticksPerLine = 10;

// The first of equally round labels wins. Without ticks the result is 0, which the caller's loop
// never uses as an index.
std::size_t roundestTick(const std::vector<YScale::Tick>& ticks, const YScale& axis) {
    std::vector<int> scores;
    for (const YScale::Tick& tick : ticks)
        scores.push_back(labelRoundness(axis.tickLabel(tick.value)));
    return static_cast<std::size_t>(std::ranges::max_element(scores) - scores.begin());
}

}  // namespace

int labelRoundness(std::string_view label) {
    int score = 0;
    // Reads from the right and passes over separators: "1,500.00" has four zeros and then a five,
    // which makes 9, while "12.5" gets 1.
    for (auto digit = label.rbegin(); digit != label.rend(); ++digit) {
        if (*digit == '0')
            score += 2;
        else if (*digit != '.' && *digit != ',')
            return *digit == '5' ? score + 1 : score;
    }
    return score;
}

void drawBackgroundGrid(VPort& port, const XScale& timeAxis, const YScale& valueAxis) {
    const VRectangle& pane = valueAxis.bounds();
    const std::vector<YScale::Tick> ticks = valueAxis.tickList();
    const std::vector<int> divisions = timeAxis.bandPositions();

    std::vector<VRectangle> rowBands;
    for (std::size_t i = 1; i < ticks.size(); i += 2)
        rowBands.emplace_back(pane.left, ticks[i - 1].row, pane.right,
                              std::min(ticks[i].row, valueAxis.bottomRow()));
    std::vector<VRectangle> columnBands;
    // Divisions run from right to left, so the later one is the left edge. Starting at 1 in steps
    // of 2 leaves each second gap unfilled.
    for (std::size_t i = 1; i < divisions.size(); i += 2)
        columnBands.emplace_back(divisions[i], pane.top, divisions[i - 1], pane.bottom);

    std::vector<VRectangle> lines;
    for (const int x : divisions)
        lines.emplace_back(x, pane.top, x + 1, pane.bottom);
    // If tick 23 is the roundest, the lines are at ticks 3, 13, 23 and so on.
    for (std::size_t i = roundestTick(ticks, valueAxis) % ticksPerLine; i < ticks.size(); i += ticksPerLine)
        lines.emplace_back(pane.left, ticks[i].row, pane.right, ticks[i].row + 1);

    port.fill(rowBands, rowBandColour);
    port.fill(columnBands, columnBandColour);
    port.fill(lines, lineColour);
}

}  // namespace morvalen
