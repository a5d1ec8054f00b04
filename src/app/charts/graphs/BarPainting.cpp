// How bars and candles are drawn.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "app/charts/axes/XScale.h"
#include "app/charts/axes/YScale.h"
#include "app/charts/graphs/BarGraph.h"
#include "app/charts/panes/ChartGeneral.h"
#include "app/host/AppContext.h"

namespace morvalen {
namespace {

constexpr int printedPenWidth = 3;

/// Pure green and magenta are too glaring for filled shapes.
Colour softened(Colour colour) {
    if (colour == colours::Green)
        return 0x3B9939;
    return colour == colours::Magenta ? 0xC000C0 : colour;
}

/// How far left of a bar's x its body begins and ends.
std::pair<int, int> bodyInsets(int barWidth) {
    // The difference of the two is the body's width, and the rest of the slot stays free for ticks
    // and a gap. A slot of 2 gives 2 and 1, a body of one pixel; 7 gives 6 and 2, a body of four;
    // 12 gives 9 and 3, a body of six.
    if (barWidth <= 2)
        return {barWidth, barWidth - 1};
    if (barWidth <= 7)
        return {barWidth - 1, barWidth <= 5 ? 1 : 2};
    return {3 * barWidth / 4, barWidth / 4};
}

// Both ends must be off the same side. A bar with one end on the scale is still drawn.
bool isOffScale(int top, int bottom) {
    return top == bottom && std::abs(top) == ValueMapping::offScale;
}

/// The bars of one signal state.
struct Batch {
    // Rectangles are kept until the whole range has been walked, since shadows, bodies and ticks
    // have to be filled in an order that spans all bars.
    Argb bodyColour;
    Argb openColour;
    Argb closeColour;
    std::vector<VRectangle> bodies{};
    std::vector<VRectangle> opens{};
    std::vector<VRectangle> closes{};
};

}  // namespace

struct BarGraph::Batches {
    // The indices must match the order of `states` below. A signal that is neither buy nor sell
    // uses the third entry.
    Batch& of(Signal signal) { return states[signal == Signal::Buy ? 0 : signal == Signal::Sell ? 1 : 2]; }

    void fill(VPort& port) const {
        // State by state, each shadow before its own bodies, so that at narrow spacings the shadow of a
        // later state falls on the neighbouring body of an earlier one. Ticks come last, above everything.
        constexpr int shadowDistance = 3;
        for (const Batch& batch : states) {
            // A copy is moved, because the bodies themselves are filled right after at their own
            // place.
            std::vector<VRectangle> shadows = batch.bodies;
            for (VRectangle& shadow : shadows)
                shadow.offset(shadowDistance, shadowDistance);
            port.fill(shadows, Argb(0x32808080));
            port.fill(batch.bodies, batch.bodyColour);
        }
        for (const Batch& batch : states) {
            port.fill(batch.opens, batch.openColour);
            port.fill(batch.closes, batch.closeColour);
        }
    }

    std::array<Batch, 3> states{{
        {Argb(0xFF39993B), Argb(0xFF0F420F), Argb(0xFF2A7728)},
        {Argb(0xFFCC3333), Argb(0xFF5B010C), Argb(0xFFA8241D)},
        {Argb(0xFF0000FF), Argb(0xFF0000FF), Argb(0xFF0000FF)},
    }};
};

// Walks the visible bars once. Flat, narrow, printed and own-coloured bodies are drawn at once,
// while the others are collected and filled after the loop, above what was drawn directly. Without
// signals, each bar counts as neutral and keeps the pen and brush chosen before the loop.
void BarGraph::paint(VPort& port) {
    if (!valueAxis().hasHeight() || !selectPenAndBrush(port))
        return;
    if (pane().isPrinting())
        port.pen().setWidth(printedPenWidth);
    port.useBrush(VBrush(softened(colour())));

    const bool coloured = showsSignals();
    Batches batches;
    for (int bar = timeAxis().firstVisible(); bar <= timeAxis().lastVisible(); ++bar) {
        const Signal signal = coloured ? signalAt(bar) : Signal::Neutral;
        if (coloured) {
            port.pen().setColour(softened(signalColour(signal)));
            port.useBrush(VBrush(port.pen().colour()));
            // Comes before the visibility test, so the signs remain when the graph itself is
            // invisible.
            drawSign(port, bar);
        }
        if (!isInvisible())
            drawBar(port, bar, signal, batches);
    }
    batches.fill(port);
}

void BarGraph::drawSign(VPort& port, int index) const {
    // A sign marks a direct change between buy and sell from one bar to the next; a neutral bar
    // between them suppresses it. The first visible bar gets none, even if the signal changes
    // there.
    const bool buys = signalAt(index) == Signal::Buy && signalAt(index - 1) == Signal::Sell;
    const bool sells = signalAt(index) == Signal::Sell && signalAt(index - 1) == Signal::Buy;
    if ((!buys && !sells) || index == timeAxis().firstVisible())
        return;
    const SignalDisplay display = pane().owner().signalDisplay();
    const int height = port.textExtent("S").height;
    const int x = timeAxis().positionOf(index);
    const int slot = timeAxis().barWidth();
    port.textOut(buys ? display.buySign : display.sellSign, x - slot / 2,
                 timeAxis().isTop() ? bounds().bottom - height : bounds().top + height / 4);
    if (display.lines && !display.sellShadow)
        port.line(x - slot, valueAxis().bottomRow(), x - slot, valueAxis().topRow());
}

void BarGraph::drawBar(VPort& port, int index, Signal signal, Batches& batches) const {
    const float first = firstAt(index);
    const float last = lastAt(index);
    float high = highAt(index);
    float low = lowAt(index);
    // A column, or a bar of closes alone, is a single value in the graph's own colour.
    const bool single = isUndefined(low);
    // Bars of closes alone span from open to close, or lie flat at the close if there is no open.
    // `single` was taken before this and still tells that the bar had no low of its own. If the
    // close is missing too, high stays undefined and nothing is drawn.
    if (isUndefined(high) && isUndefined(low)) {
        high = last;
        low = isDefined(first) ? first : last;
    }
    const auto rows = rowsOfRange(high, low);
    if (!rows || isOffScale(rows->top, rows->bottom))
        return;

    const int x = timeAxis().positionOf(index);
    const auto [leftInset, rightInset] = bodyInsets(timeAxis().barWidth());
    // The rows include both ends, but the rectangle's bottom edge lies just past its last row,
    // hence the added one.
    const VRectangle body(x - leftInset, rows->top, x - rightInset, rows->bottom + 1);
    Batch& batch = batches.of(signal);
    // A buy or sell signal overrides the graph's own colour, and such a column may go into that
    // signal's batch.
    const bool ownColour = single && signal != Signal::Buy && signal != Signal::Sell;
    if (!drawPlainBody(port, body, ownColour))
        batch.bodies.push_back(body);
    // A column has no ticks. Bars of closes alone were given a low above and get past this.
    if (isUndefined(low))
        return;

    // A tick is two rows high, and stays within the rows of its bar.
    const auto tick = [&](float price, int left, int right) {
        // At the lowest row the tick grows upwards instead of down: in a bar from row 100 to 120,
        // a close at 120 covers 119 and 120, an open at 110 covers 110 and 111. A bar of one row
        // has ticks of one row.
        const int row = valueAxis().valueToY(price);
        const int height = std::min(body.height(), 2);
        const int top = row == rows->bottom ? row + 1 - height : row;
        return VRectangle(left, top, right, top + height);
    };
    if (isDefined(first))
        batch.opens.push_back(tick(first, x - timeAxis().barWidth(), body.left));
    if (isDefined(last))
        batch.closes.push_back(tick(last, body.right, x));
}

// The order of the tests decides. A thin printed line comes before the flat and narrow cases, and
// these before the filled region. What is left for the batches is on screen, more than three rows
// high and in a slot wider than two.
bool BarGraph::drawPlainBody(VPort& port, const VRectangle& body, bool ownColour) const {
    constexpr int tallestFlatBar = 3;
    const bool printing = pane().isPrinting();
    if (printing && pane().owner().chartContext().options().thinLine)
        port.line(body.centre().x, body.top, body.centre().x, body.bottom);
    else if (body.height() <= tallestFlatBar)
        port.fill(body, port.pen().ink());
    else if (timeAxis().barWidth() <= 2)
        port.line(body.left, body.top, body.left, body.bottom);
    else if (printing || ownColour)
        port.fillRegion(body, printing);
    else
        return false;
    return true;
}

// Draws straight to the port with the pen and brush that paint has set, so the batches stay empty.
// With a slot of 8 at x = 100, the body runs from 93 up to 100 and the wick is at 96.
void CandleGraph::drawBar(VPort& port, int index, Signal /*signal*/, Batches& /*batches*/) const {
    const auto rowOr = [this](float price, int fallback) {
        return isDefined(price) ? valueAxis().valueToY(price) : fallback;
    };
    const float high = highAt(index);
    const float low = lowAt(index);
    const float last = lastAt(index);
    const int slot = timeAxis().barWidth();
    const int left = timeAxis().positionOf(index) - slot + 1;
    const int middle = left + (slot - 1) / 2;
    // Without a close there is no body, and just the line from high to low remains if both are
    // known.
    if (isUndefined(last)) {
        if (isDefined(high) && isDefined(low))
            port.line(middle, valueAxis().valueToY(high), middle, valueAxis().valueToY(low) + 1);
        return;
    }

    const int closeRow = valueAxis().valueToY(last);
    // A missing open is replaced by the close of the bar before, and if that is missing too by
    // this bar's own close, which gives a flat body.
    const int firstRow = rowOr(firstAt(index), rowOr(lastAt(index - 1), closeRow));
    const int highRow = rowOr(high, std::min(closeRow, firstRow));
    const int lowRow = rowOr(low, std::max(closeRow, firstRow));
    if (isOffScale(highRow, lowRow))
        return;
    // The previous close may lie outside this bar's range after a gap. With high at row 40 and low
    // at 60, an open at row 75 is moved to 60.
    const int openRow = std::min(std::max(firstRow, highRow), lowRow);
    const VRectangle body(left, std::min(openRow, closeRow), left + std::max(slot - 1, 1),
                          std::max(openRow, closeRow) + 1);

    // The minimum and maximum keep the wicks from turning back into the body when the close lies
    // outside high and low; the wick then has no length.
    port.line(middle, std::min(highRow, body.top), middle, body.top);
    port.line(middle, body.bottom, middle, std::max(lowRow + 1, body.bottom));
    // A larger row is a lower price, so this is a fall. An unchanged price is drawn hollow, like a
    // rise.
    if (closeRow > openRow)
        port.fillRegion(body, pane().isPrinting());
    else
        port.frameRegion(body);
}

}  // namespace morvalen
