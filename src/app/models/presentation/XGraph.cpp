/*
 * Holds what one graph draws, either a variable or the profit test, turns it into the chart's
 * parameter blocks, and stores it in files. The entries of those blocks carry identifiers that are
 * zero until renumber() hands them out, so that step comes before makeSpec(). Variables are stored
 * as positions in the presentation's list, which must therefore be filled before a graph is read.
 * Removing an element runs from the graph list through forget(), and each graph deleted on the way
 * is reported to the presentation in turn.
 */
#include "app/models/presentation/XGraph.h"

#include "app/models/PresentationTexts.h"
#include "app/models/presentation/PresentationStream.h"
#include "app/models/presentation/XPresentation.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

// Positions in `channel_`: ensureChannel() adds the unit before the width, and the lookups and
// stored channels rely on that order.
constexpr int channelUnit = 0;
constexpr int channelWidth = 1;

/// A line needs the first of these, bars two, and candlesticks all four.
constexpr std::pair<std::string_view, MemberIndex> graphVectors[] = {
    {"vecSpec Last", MemberIndex::Close},
    {"vecSpec High", MemberIndex::High},
    {"vecSpec First", MemberIndex::Open},
    {"vecSpec Low", MemberIndex::Low},
};

int vectorCount(GraphType highest) {
    return highest == GraphType::Candlestick ? 4 : highest == GraphType::Bar ? 2 : 1;
}

/// The oldest files know eight colours.
std::int32_t colourOfCode(std::size_t code) {
    // Red is in the low byte, so code 2 gives 0xFF0000, which is blue, and code 4 gives red. Codes
    // above 7 become black.
    constexpr std::int32_t colours[] = {0x00FF00, 0,        0xFF0000, 0xFFFF00,
                                        0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return code < std::size(colours) ? colours[code] : 0;
}

}  // namespace

std::string graphOrScaleTypeName(int index) {
    static const TextId names[] = {Text::GraphLine,   Text::GraphBar,         Text::GraphCandlestick,
                                   Text::ScaleLinear, Text::ScaleLogarithmic, Text::UnitPercent,
                                   Text::UnitAbsolute};
    // An index outside the table is moved to its nearest end: 9 gives the same name as 6, and -1
    // the same as 0.
    return text(names[std::clamp(index, 0, absoluteChannelName)]);
}

// XGraphOrColumn

bool XGraphOrColumn::shows(const XElement& element) const {
    return variable == &element || profitTest == &element;
}

void XGraphOrColumn::ensureIdentifier(IdentifierCounter& counter, const XPresentation& owner) {
    // A number already held is kept, so repeated calls take nothing from the counter.
    if (identifier != 0)
        return;
    identifier = counter.take();
    if (const XPropertyLine* line = owner.propertyLines.findLineFor(*this))
        line->shareIdentifier(identifier);
}

void XGraphOrColumn::addActive(ParameterBlock& spec, const XPresentation& owner) const {
    if (const XPropertyLine* line = owner.propertyLines.findLineFor(*this))
        spec.setInt("active", line->checked, identifier);
}

void XGraphOrColumn::addVector(ParameterBlock& spec, MemberIndex series) const {
    // The variable wins if both are set. The profit test ignores `series`, and with neither the
    // block is left as it is.
    if (variable) {
        variable->addVectorSpec(spec, series);
    } else if (profitTest) {
        profitTest->addOprSpec(spec);
        spec.setText("vecName", "R");
    }
}

void XGraphOrColumn::readSubject(PresentationReader& in, const XPresentation& owner) {
    const int position = in.byte();
    variable = owner.variables.at(position);
    // The profit test has no position among the variables, so `noPosition` marks a graph that
    // shows it. The presentation must have its profit test by now, or the pointer stays null.
    profitTest = position == noPosition ? owner.profitTest() : nullptr;
}

// XGraph

XGraph::XGraph(XVariable* shown, XProfitTest* test) : XGraphOrColumn(shown, test) {
    if (shown && shown->type() == FX_VARTYPE_INSTRUMENT) {
        // Starting the highest type at candlesticks makes an instrument's block hold all four
        // vectors even while it is drawn as bars.
        highestGraphType = GraphType::Candlestick;
        graphType.set(GraphType::Bar, true);
    }
}

void XGraph::setGraphType(GraphType type, bool alsoDefault) {
    graphType.set(type, alsoDefault);
    // Never lowered here: going from Line to Bar and back leaves the highest type at Bar, so
    // makeGraphBlock() still writes two vectors.
    highestGraphType = std::max(highestGraphType, type);
}

void XGraph::ensureChannel() {
    if (!channel_.isEmpty())
        return;
    channel_.add(text(Text::ChannelUnit), FX_VARTYPE_STRING).setValueText(text(Text::UnitPercent), true);
    channel_.add(text(Text::ChannelWidth), FX_VARTYPE_REAL).setValueText("10.0", true);
}

void XGraph::removeChannel() {
    // The rows were built on the channel's variables, so they go first.
    channelLines_.clear();
    channel_ = XVariableList();
}

XPropertyLineList& XGraph::channelLines() {
    ensureChannel();
    if (channelLines_.isEmpty()) {
        channelLines_.add(PropertyKind::Parameter, channel_.at(channelUnit)).alternatives = {
            text(Text::UnitPercent), text(Text::UnitAbsolute)};
        channelLines_.add(PropertyKind::Parameter, channel_.at(channelWidth));
    }
    return channelLines_;
}

bool XGraph::forget(const XElement& element) {
    clearPointersTo(element, variable, profitTest, buySignal, sellSignal);
    // Also true for a graph that showed nothing before the call, which is why
    // XGraphList::removeObject() asks shows() first.
    return !variable && !profitTest;
}

void XGraph::clearIdentifiers() {
    identifier = colourIdentifier = graphTypeIdentifier = lineTypeIdentifier = 0;
}

void XGraph::renumber(IdentifierCounter& counter, const XPresentation& owner) {
    ensureIdentifier(counter, owner);
    colourIdentifier = counter.take();
    graphTypeIdentifier = counter.take();
    lineTypeIdentifier = counter.take();
    if (!channel_.isEmpty()) {
        // channelIdentifier() is computed as the line type's identifier plus 1, so this number
        // must be taken right after that one. With 13 for the line type, the channel has 14, its
        // unit 15 and its width 16, the same numbers that makeGraphBlock() writes.
        counter.take();  // `channelIdentifier`
        channel_.at(channelUnit)->takeIdentifier(counter.take());
        channel_.at(channelWidth)->takeIdentifier(counter.take());
    }
}

ParameterBlock XGraph::makeSpec(XPresentation& owner, bool swapAxes) const {
    ParameterBlock spec;
    addActive(spec, owner);
    spec.setText("graphType", graphOrScaleTypeName(static_cast<int>(graphType.value)), graphTypeIdentifier);
    // When the pane writes its axes in swapped order the graph follows: axis 1 becomes 2, and
    // anything else becomes 1.
    spec.setInt("connectYScale", !swapAxes ? axis : axis == 1 ? 2 : 1);
    spec.setBlock("graphPB", makeGraphBlock(owner));
    return spec;
}

ParameterBlock XGraph::makeGraphBlock(XPresentation& owner) const {
    ParameterBlock block;
    // Both signals are needed because the vector name joins them: signals named B and S give
    // "B*S".
    if (hasSignals() && !profitTest) {
        ParameterBlock& signals = block.addBlock("colVecSpec");
        owner.addOprSpec(signals);
        signals.setText("vecName", buySignal->name() + "*" + sellSignal->name());
        signals.setText("VecType", "int");
    }
    block.setText("ColNum", std::to_string(colour.value), colourIdentifier);
    block.setText("LineType", std::to_string(lineType.value), lineTypeIdentifier);

    const XPropertyLine* channelRow = owner.propertyLines.findLine(PropertyKind::Channel, this);
    // The band needs both its form row and its variables. An unticked row still writes the band,
    // with "ChannelActive" as 0.
    if (channelRow && !channel_.isEmpty()) {
        const auto width = static_cast<float>(leadingDouble(channel_.at(channelWidth)->getValueString()));
        block.setInt("ChannelActive", channelRow->checked, channelIdentifier());
        block.setText("ChannelType", channel_.at(channelUnit)->getValueString(), channelIdentifier() + 1);
        block.setFloat("ChannelWidth", width, channelIdentifier() + 2);
    }

    for (const auto& [key, series] : std::span(graphVectors).first(vectorCount(highestGraphType)))
        addVector(block.addBlock(key), series);
    return block;
}

void XGraph::write(PresentationWriter& out, const XPresentation& owner) const {
    // Order and widths must match read(), which takes the sell signal before the buy signal and
    // skips the zero byte and the reserved number.
    out.position(owner.variables.indexOf(variable));
    out.byte(static_cast<int>(graphType.value));
    out.byte(static_cast<int>(highestGraphType));
    out.byte(axis);
    out.position(owner.variables.indexOf(sellSignal));
    out.position(owner.variables.indexOf(buySignal));
    out.byte(lineType.value);
    out.byte(!channel_.isEmpty());
    if (!channel_.isEmpty())
        channel_.write(out);
    out.byte(static_cast<int>(graphType.standard));
    out.byte(lineType.standard);
    out.zeros(1);
    out.write<std::int32_t>(colour.value);
    out.write<std::int32_t>(colour.standard);
    out.reserved<std::int32_t>(1);
}

void XGraph::read(PresentationReader& in, const XPresentation& owner) {
    readSubject(in, owner);
    // Only files from before RGB colours have this one-byte code. Reading it from newer ones would
    // shift all that follows.
    if (!in.has(fileversion::rgbColours))
        colour.set(colourOfCode(in.byte()), true);
    graphType.set(static_cast<GraphType>(in.byte()), true);
    highestGraphType = static_cast<GraphType>(in.byte());
    axis = in.byte();
    sellSignal = owner.variables.at(in.byte());
    buySignal = owner.variables.at(in.byte());
    // Older files end the graph here, so its line type and channel stay as constructed.
    if (!in.has(fileversion::lineTypes))
        return;

    lineType.set(in.byte(), true);
    if (in.flag())
        channel_.read(in);
    // With one entry, 1 <= 1 drops the channel. renumber() and makeGraphBlock() use the width
    // without checking that it is there.
    if (channel_.count() <= channelWidth)
        removeChannel();

    const auto standardGraphType = static_cast<GraphType>(in.byte());
    const int standardLineType = in.byte();
    in.skip(1);
    // Colours and defaults are read whatever the version, to keep the stream in step, but used
    // only if the version has them. Otherwise the values set above with `true` serve as their own
    // defaults.
    const auto storedColour = in.read<std::int32_t>();
    const auto standardColour = in.read<std::int32_t>();
    in.skip(sizeof(std::int32_t));
    if (in.has(fileversion::rgbColours))
        colour.set(storedColour, true);
    if (in.has(fileversion::defaults)) {
        graphType.standard = standardGraphType;
        lineType.standard = standardLineType;
        colour.standard = standardColour;
    }
}

// XGraphList

bool XGraphList::removeAt(int position) {
    const auto removed = release(position);
    // The graph has left the list but lives until the return, so the presentation can still
    // compare its address while dropping references to it.
    if (removed)
        owner_.forget(*removed);
    return removed != nullptr;
}

void XGraphList::removeObject(const XElement& element) {
    // All let go of the element before any is deleted, since a deletion comes back here.
    std::vector<const XGraph*> emptied;
    for (XGraph& graph : *this) {
        // If A and B both showed the element, deleting A calls this again with A as the element.
        // B's forget() is then true as well, but B did not show A, so the inner call does not
        // delete it a second time.
        const bool showedIt = graph.shows(element);
        if (graph.forget(element) && showedIt)
            emptied.push_back(&graph);
    }
    for (const XGraph* graph : emptied)
        removeAt(indexOf(graph));
}

}  // namespace morvalen
