/*
 * Builds the parameter blocks of a chart and draws the result without a window. The blocks nest
 * from the inside out: input series go into a graph, graphs into a pane, and panes into BareChart,
 * which makes a Chart from each. draw() measures the labels, shares out the space and paints, in
 * that order, because the bounds depend on the label widths. Positions on the axes follow from
 * those bounds, so draw before asking for them.
 */
#include "support/charts/BareChart.h"

#include "platform/Numbers.h"

namespace morvalen::test {

ParameterBlock timeAxisSpec(const ParameterBlock& input, int barWidth) {
    ParameterBlock block = makeBlock({{"height", 10}, {"deltaX", barWidth}});
    // `input` must have an "OprSpec" block, which is copied so that the axis takes its dates from
    // the same source.
    block.setBlock("OprSpec", *input.block("OprSpec"));
    return block;
}

ParameterBlock graphSpec(std::string_view type, const std::vector<ParameterBlock>& series,
                         const Settings& style, int axis) {
    // Position alone decides what a series means, and there are four keys, so at most four series
    // may be passed. A line graph fills just the first.
    constexpr const char* keys[] = {"vecSpec Last", "vecSpec High", "vecSpec First", "vecSpec Low"};
    ParameterBlock own = makeBlock(style);
    for (std::size_t i = 0; i < series.size(); ++i)
        own.setBlock(keys[i], series[i]);
    ParameterBlock block = makeBlock({{"graphType", std::string(type)}, {"connectYScale", axis}});
    block.setBlock("graphPB", std::move(own));
    return block;
}

ParameterBlock lineSpec(const ParameterBlock& series, const Settings& style, int axis) {
    return graphSpec("Linje", {series}, style, axis);
}

std::vector<ParameterBlock> priceSeries(std::string_view code, const Settings& period) {
    Settings settings = period;
    settings.push_back({"ItemCode", std::string(code)});
    std::vector<ParameterBlock> series;
    // The order has to match the keys in graphSpec: close as last, open as first.
    for (const char* column : {"close", "high", "open", "low"})
        series.push_back(makeInputSpec(spec("RAW", {}, settings), column));
    return series;
}

ParameterBlock paneSpec(const std::vector<ParameterBlock>& graphs, float height) {
    ParameterBlock block =
        makeBlock({{"height", height}, {"numYScales", 2}, {"numGraphs", static_cast<int>(graphs.size())}});
    block.addBlock("yScalePB #1").setFloat("x0", 1);
    for (int number = 0; const ParameterBlock& graph : graphs)
        block.setBlock(formatText("graphSpec #%i", ++number), graph);
    return block;
}

ParameterBlock& addLegend(ParameterBlock& pane, std::string_view colour, std::string_view text,
                          const Settings& parameters) {
    ParameterBlock& legends = pane.ensureBlock("Legends");
    // The count is raised first and then read back as the new legend's number, so the first legend
    // of a pane becomes "Legend #1". The returned reference points into the pane's own block.
    legends.setInt("NumLegends", legends.intOr("NumLegends") + 1);
    ParameterBlock& legend = legends.addBlock(formatText("Legend #%i", legends.intOr("NumLegends")));
    legend.setText("colour", colour);
    legend.setText("Text", text);
    legend.setBlock("Text parameters", makeBlock(parameters));
    return legend;
}

// The item and the bag are declared before timeAxis, which receives *this and may ask for them at
// once. The charts get the copies in paneSpecs_, not the caller's blocks; these are the ones that
// storeParameter changes, and they outlive the charts.
BareChart::BareChart(OperatorBag& bag, const ParameterBlock& timeSpec,
                     const std::vector<ParameterBlock>& paneSpecs, std::string item)
    : bag_(bag),
      item_(std::move(item)),
      paneSpecs_(paneSpecs.begin(), paneSpecs.end()),
      timeAxis(*this, timeSpec, true) {
    for (int number = 0; ParameterBlock & block : paneSpecs_)
        panes.push_back(std::make_unique<Chart>(*this, timeAxis, block, ++number));
}

void BareChart::draw(VDisplay& display) {
    VPort port;
    port.attach(display);
    // Set before any measuring, because drawingSize() answers it to the parts of the chart.
    size_ = display.getSize();
    port.fill(VRectangle(size_), colours::White);

    timeAxis.measure(port);
    int left = 0;
    int right = size_.width;
    float weights = 0;
    // All panes share the left and right edges of the widest labels, so bars stand under each
    // other. In a width of 400, right labels of 40 and 55 put the edge at 345.
    for (const auto& pane : panes) {
        pane->measureLabelWidths(port);
        left = std::max(left, pane->labelWidthSum(AxisSide::Left));
        right = std::min(right, size_.width - pane->labelWidthSum(AxisSide::Right));
        weights += pane->heightShare();
    }

    // The axis gives its height as a negative share: -25 means a strip of 25 pixels, taken off
    // before the panes divide the rest.
    const int axisHeight = truncateToInt(-timeAxis.heightShare());
    const int axisTop = timeAxis.isTop() ? 0 : size_.height - axisHeight;
    timeAxis.setBounds({left, axisTop, right, axisTop + axisHeight});
    timeAxis.paint(port);
    int top = timeAxis.isTop() ? axisHeight : 0;
    bool hasNotice = false;
    for (const auto& pane : panes) {
        // With 280 pixels left, panes of weight 300 and 100 get 210 and 70. Each height is rounded
        // on its own, so the sum can miss the space by a little.
        const int height =
            roundToInt(static_cast<float>(size_.height - axisHeight) * pane->heightShare() / weights);
        pane->setBounds({left, top, right, top + height});
        pane->paint(port);
        // Once a pane's drawNotice answers true, the later panes are not asked.
        hasNotice = hasNotice || pane->drawNotice(port);
        top += height;
    }
}

VBitMap BareChart::draw(int width, int height) {
    VBitMap picture(width, height);
    draw(picture);
    return picture;
}

// A tag does not say which pane it belongs to, so the value is offered to every pane's block.
void BareChart::storeParameter(int tag, std::string_view value) {
    for (ParameterBlock& block : paneSpecs_)
        block.setTextByTag(tag, value);
}

// The result lives in volume_, which the next successful call overwrites. Null means that the
// operator is not usable or gives no volume for the dates of the axis.
const FloatVec* BareChart::otherItemVolume(std::string_view code) {
    const OperatorUse item(bag_, prices(code).block("OprSpec"));
    return item && item->alignFloatOutput("vol", timeAxis.dates(), volume_) ? &volume_ : nullptr;
}

}  // namespace morvalen::test
