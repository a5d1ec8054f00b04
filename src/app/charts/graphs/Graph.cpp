/*
 * Reads the style that the graphs share from a parameter block and writes later changes back. The
 * constructor attaches the signal vector, then takes line type and colour and keeps the tags of
 * their nodes. The setters change the base object first and then store the new value under those
 * tags through the pane's owner. Shading looks signals up by bar index, so it relies on their
 * alignment with the time axis.
 */
#include "app/charts/graphs/Graph.h"

#include <algorithm>
#include <array>

#include "app/charts/axes/XScale.h"
#include "app/charts/axes/YScale.h"
#include "app/charts/panes/ChartGeneral.h"
#include "app/dialogs/styles/LineType.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

/// No line type is both wide and patterned; the width goes first.
int lineTypeOf(const VPen& pen) {
    // A pen wider than 1 is matched by width alone, whatever its style. A pen that matches nothing
    // counts as type 0.
    const auto found = std::ranges::find_if(lineTypes, [&pen](const LineType& type) {
        return pen.width() > 1 ? type.width == pen.width() : type.style == pen.style();
    });
    return found == lineTypes.end() ? 0 : static_cast<int>(found - lineTypes.begin());
}

const ParameterBlock::Node* findTextNode(const ParameterBlock& spec, const char* key) {
    const ParameterBlock::Node* node = spec.findNode(key);
    return node && node->asText() ? node : nullptr;
}

}  // namespace

Colour signalColour(Signal signal) {
    constexpr std::array bySignal{colours::Black, colours::Blue, colours::Red, colours::Green};
    return bySignal.at(static_cast<std::size_t>(signal));
}

Graph::Graph(ChartGeneral& pane, XScale& timeAxis, YScale& valueAxis, ParameterBlock& spec)
    : DrawObject(pane),
      timeAxis_(timeAxis),
      valueAxis_(valueAxis),
      signals_(pane.owner().operatorBag(), spec.block("colVecSpec"), timeAxis.dates()) {
    readLineType(spec);
    readColour(spec);
}

void Graph::readLineType(const ParameterBlock& spec) {
    const ParameterBlock::Node* node = findTextNode(spec, "LineType");
    if (!node)
        return;
    // The tag is kept even when the number is outside the table: the pen then stays as it was, but
    // a later change is still stored here.
    lineTypeTag_ = node->tag;
    // The cast turns a negative number into a huge one, so one comparison rejects both -1 and a
    // number past the end.
    if (const auto number = static_cast<std::size_t>(leadingInt(*node->asText())); number < lineTypes.size())
        setPen({lineTypes[number].width, lineTypes[number].style, colour()});
}

void Graph::readColour(ParameterBlock& spec) {
    if (const auto* number = findTextNode(spec, "ColNum")) {
        colourNode_ = {number->tag, false};
        setColourValue(static_cast<Colour>(leadingInt(*number->asText())));
    } else if (const auto* name = findTextNode(spec, "colour")) {
        colourNode_ = {name->tag, true};
        setColourValue(readColourName(spec));
    }
}

AttachedVector<FloatVec> Graph::attachVector(const ParameterBlock& spec, const char* key) const {
    return {pane().owner().operatorBag(), spec.block(key), timeAxis_.dates()};
}

std::string_view Graph::itemName() const {
    return mainOperator() ? mainOperator()->itemName() : std::string_view();
}

// Only the positions of a model's two signals, "Buy*Sell", follow new bars; the colours of any other output
// stay as they were first aligned.
void Graph::refresh() {
    if (signals_.name().find('*') != std::string::npos)
        signals_.refresh(timeAxis_.dates());
}

bool Graph::showsSignals() const {
    return hasColourVector() && pane().owner().signalDisplay().show;
}

// A stored 7 or -1 becomes Neutral, which keeps `signalColour` within its table.
Signal Graph::signalAt(int index) const {
    const auto signal = static_cast<Signal>(signals_.values().at(index));
    return signal >= Signal::None && signal <= Signal::Buy ? signal : Signal::Neutral;
}

void Graph::drawSignalShading(VPort& port) {
    if (!showsSignals() || !pane().owner().signalDisplay().sellShadow || !valueAxis_.hasHeight())
        return;
    const int last = timeAxis_.lastVisible();
    for (int bar = timeAxis_.firstVisible(); bar <= last; ++bar) {
        if (signalAt(bar) != Signal::Sell)
            continue;
        // A run of sell bars becomes one rectangle that starts at the bar before it: sells at 4, 5
        // and 6 fill from the position of 3 to that of 6.
        const int left = std::max(timeAxis_.positionOf(bar - 1), bounds().left);
        while (bar < last && signalAt(bar + 1) == Signal::Sell)
            ++bar;
        port.fill({left, valueAxis_.topRow(), timeAxis_.positionOf(bar), valueAxis_.bottomRow()},
                  colours::LightGrey);
    }
}

bool Graph::load(const ParameterBlock& block) {
    // With a line type from the presentation, the saved state is not read at all and the load
    // counts as done.
    return lineTypeTag_ || DrawObject::load(block);
}

void Graph::setColour(int index) {
    DrawObject::setColour(index);
    // Nothing is stored when the base did not take the index over. Otherwise the value goes back
    // in the form it was read in, name or number.
    if (!colourNode_ || index != colourIndex())
        return;
    pane().owner().storeParameter(colourNode_->tag,
                                  colourNode_->byName ? paletteColourName(index) : std::to_string(colour()));
    pane().rebuildLegends();
}

void Graph::setWidth(int index) {
    DrawObject::setWidth(index);
    storeLineType();
}

void Graph::setPattern(int index) {
    DrawObject::setPattern(index);
    storeLineType();
}

// Writes a position in `lineTypes`, as `readLineType` expects. It reads the pen, so the setters
// call it after the base has changed that.
void Graph::storeLineType() const {
    if (lineTypeTag_)
        pane().owner().storeParameter(*lineTypeTag_, std::to_string(lineTypeOf(pen())));
}

}  // namespace morvalen
