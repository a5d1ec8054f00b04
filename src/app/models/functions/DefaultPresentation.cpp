/*
 * Turns a function's variables into a presentation with panes, graphs, legends, columns and form
 * rows. createDefaultPresentation binds the function first, since DefaultLayout reads the
 * variables and the main object that this gives. DefaultLayout then walks the variables once and
 * adds the prices and volume last. The free functions at the end build single parts and are used
 * by the layout too.
 */
#include "app/models/functions/DefaultPresentation.h"

#include "app/models/PresentationTexts.h"

namespace morvalen {
namespace {

// Red is in the low byte.
constexpr std::int32_t green = 0x00FF00;
constexpr std::int32_t black = 0;
constexpr std::int32_t blue = 0xFF0000;
constexpr std::int32_t cyan = 0xFFFF00;
constexpr std::int32_t red = 0x0000FF;
constexpr std::int32_t magenta = 0xFF00FF;
constexpr std::int32_t yellow = 0x00FFFF;

constexpr float volumePaneHeight = 30;
/// So many parameters, or series, get a group of their own in the form.
constexpr int fewestInGroup = 4;
/// So many series are drawn as one fan, without names or settings.
constexpr int fewestInFan = 40;

// The layout keeps a pointer to the returned list while it adds more lines to the form, so a line
// must stay at its address when others are added.
XPropertyLineList& addPlainGroup(XPresentation& presentation, const TextId& label) {
    XPropertyLine& group = presentation.propertyLines.add(PropertyKind::Group, nullptr, text(label));
    group.hasCheckBox = false;
    return group.rows;
}

/// Answers its legend line, which is empty.
XLegendLine& insertFirst(XPane& pane, XVariable* shown, std::int32_t colour) {
    // The graph goes in before its legend line, which is made from the graph at index 0.
    pane.graphs.insertAt(0, std::make_unique<XGraph>(shown));
    pane.graphs.at(0)->setColour(colour, true);
    pane.legendLines.insertAt(0, std::make_unique<XLegendLine>(pane.graphs.at(0)));
    return *pane.legendLines.at(0);
}

// Takes single values that the user sets; instruments get a graph with their own parameter row
// instead.
bool isFormParameter(const XVariable& variable) {
    return !variable.isVector() && variable.type() != FX_VARTYPE_INSTRUMENT && !variable.isFunctionOutput();
}

bool isOutputSeries(const XVariable& variable) {
    return variable.type() == FX_VARTYPE_REALVECTOR && variable.isFunctionOutput();
}

// Holds the state of one layout run: where rows go, whether the outputs form a fan, and the next
// colour. Creating it already adds the first pane, and build is meant to run once on it.
class DefaultLayout {
public:
    explicit DefaultLayout(XPresentation& presentation)
        : presentation_(presentation), form_(presentation.propertyLines), pane_(presentation.panes.add()) {}

    void build() {
        addAnalysisPeriodRows(presentation_);
        // Decided before the variables are walked, as the rows must know their list by then. Three
        // parameters go straight into the form, four get a group.
        if (count(isFormParameter) >= fewestInGroup)
            parameterRows_ = &addPlainGroup(presentation_, Text::GroupParameters);
        // With 3 output series the rows stay in the form, 4 to 39 share a group, and from 40 on
        // there is a fan and no group.
        isFan_ = count(isOutputSeries) >= fewestInFan;
        if (count(isOutputSeries) >= fewestInGroup && !isFan_)
            seriesRows_ = &addPlainGroup(presentation_, Text::GroupGraphs);

        for (XVariable& variable : presentation_.variables)
            addVariable(variable);
        // Outputs that are instruments are drawn by addOutput, so prices and volume are added only
        // when the main object is an input.
        if (!presentation_.mainObject()->isFunctionOutput())
            addMainObject();
        form_.add(PropertyKind::ScaleType, &pane_.firstAxis);
    }

private:
    int count(bool (*matches)(const XVariable&)) const {
        int found = 0;
        for (const XVariable& variable : presentation_.variables)
            found += matches(variable);
        return found;
    }

    // The order of the tests matters: outputs are taken first, whatever their type. A main object
    // that is an input matches no branch, because isFormParameter refuses instruments, and is left
    // to addMainObject. Vectors that are inputs get nothing.
    void addVariable(XVariable& variable) {
        const bool isInstrument = variable.type() == FX_VARTYPE_INSTRUMENT;
        if (isOutputSeries(variable) || (isInstrument && variable.isFunctionOutput()))
            addOutput(variable);
        else if (isInstrument && variable.memberIndex() != MemberIndex::MainObject)
            addInstrumentArgument(variable);  // also the first, which the call links to the main object
        else if (isFormParameter(variable))
            parameterRows_->add(PropertyKind::Parameter, &variable);
    }

    void addOutput(XVariable& variable) {
        // In a fan, instruments are treated like series: green, with no legend, row or column.
        // Otherwise an instrument gets a row in the form but no column, and a series gets both.
        if (isFan_) {
            pane_.graphs.add(&variable).setColour(green, true);
        } else if (variable.type() == FX_VARTYPE_INSTRUMENT) {
            graphPropertyRow(form_, addGraph(variable));
        } else {
            addSwitchedColumn(presentation_, graphPropertyRow(*seriesRows_, addGraph(variable)), &variable);
        }
    }

    void addInstrumentArgument(XVariable& variable) {
        // The row that chooses the instrument sits inside the group for its graph's looks.
        graphPropertyRow(form_, addGraph(variable)).rows.add(PropertyKind::Parameter, &variable);
    }

    XGraph& addGraph(XVariable& variable) {
        XGraph& graph = pane_.graphs.add(&variable);
        graph.setColour(nextColour(), true);
        XLegendLine& legend = pane_.legendLines.add(&graph);
        // A vector is shown in the legend by its name as plain text, other variables as an
        // inserted variable.
        if (variable.isVector())
            legend.insertText(-1, variable.name());
        else
            legend.insertVariable(-1, variable);
        return graph;
    }

    /// The first round leaves blue to the prices.
    std::int32_t nextColour() {
        constexpr std::int32_t cycle[] = {green, black, blue, cyan, red, magenta, yellow};
        const std::int32_t colour = cycle[colourCounter_ % std::size(cycle)];
        // The counter starts at 1, so the first graph is black. It then jumps to 3, past blue, and
        // gives cyan, red, magenta, yellow, green, black and at 9 blue.
        colourCounter_ += colourCounter_ == 1 ? 2 : 1;
        return colour;
    }

    // Runs after the variables, yet addPriceGraph puts the prices in front of their graphs in the
    // shared pane. The volume gets a pane of its own.
    void addMainObject() {
        XGraph& prices = addPriceGraph(presentation_, pane_);
        if (const auto signals = presentation_.call.findSignals()) {
            prices.buySignal = signals->buy;
            prices.sellSignal = signals->sell;
        }
        XPane& volumePane = presentation_.panes.add();
        volumePane.setHeight(volumePaneHeight);
        addVolumeGraph(presentation_, volumePane);
    }

    XPresentation& presentation_;
    XPropertyLineList& form_;
    XPane& pane_;
    // Both row lists are the form itself until build makes a group. form_ must stay declared
    // before them, since members are initialised in that order.
    XPropertyLineList* parameterRows_ = &form_;
    XPropertyLineList* seriesRows_ = &form_;
    bool isFan_ = false;
    std::size_t colourCounter_ = 1;
};

}  // namespace

std::unique_ptr<XPresentation> createDefaultPresentation(std::string_view function, std::string_view library,
                                                         Feedback feedback) {
    auto presentation = std::make_unique<XPresentation>();
    // On failure the half-made presentation is destroyed here and no layout is tried.
    if (presentation->setFunction(function, library, feedback) != BindResult::Ok)
        return nullptr;
    DefaultLayout(*presentation).build();
    return presentation;
}

void addAnalysisPeriodRows(XPresentation& presentation) {
    using enum PropertyKind;
    XPropertyLineList& rows = addPlainGroup(presentation, Text::GroupAnalysisPeriod);
    for (const PropertyKind kind : {StartDate, StopDate, IntervalLength, Forward})
        rows.add(kind);
}

XPropertyLine& graphPropertyRow(XPropertyLineList& rows, XGraph& graph, XYAxis* axis) {
    // The label is read through graph.variable, so the graph must have a variable.
    XPropertyLine& group = rows.add(PropertyKind::Group, nullptr, graph.variable->label());
    group.controlled.push_back(&graph);
    // A graph that can be more than a line gets a choice of graph type, any other a choice of line
    // type.
    const bool hasTypes = graph.highestGraphType > GraphType::Line;
    group.rows.add(hasTypes ? PropertyKind::GraphType : PropertyKind::LineType, &graph);
    group.rows.add(PropertyKind::Colour, &graph);
    if (axis)
        group.rows.add(PropertyKind::ScaleType, axis);
    return group;
}

XColumn& addSwitchedColumn(XPresentation& presentation, XPropertyLine& row, XVariable* variable) {
    XColumn& column = presentation.columns.add(variable);
    // Joins the graph already in this list, so one check box rules both.
    row.controlled.push_back(&column);
    return column;
}

XGraph& addPriceGraph(XPresentation& presentation, XPane& pane) {
    XVariable& prices = *presentation.mainObject();
    XLegendLine& legend = insertFirst(pane, &prices, blue);
    legend.insertVariable(-1, prices);
    XPropertyLine& row = graphPropertyRow(presentation.propertyLines, *legend.graph);
    // All four columns hang on the one price row, whose check box thus controls five things: the
    // graph and the columns.
    for (const auto series : {MemberIndex::High, MemberIndex::Low, MemberIndex::Open, MemberIndex::Close})
        addSwitchedColumn(presentation, row, prices.findMember(series));
    return *legend.graph;
}

XGraph& addVolumeGraph(XPresentation& presentation, XPane& pane) {
    XVariable* volume = presentation.mainObject()->findMember(MemberIndex::Volume);
    XLegendLine& legend = insertFirst(pane, volume, magenta);
    legend.insertText(-1, text(Text::VolumeLegend));
    XGraph& graph = *legend.graph;
    graph.setGraphType(GraphType::Bar, true);
    // Passing the axis adds a scale row here. The price row has none, and build adds the scale of
    // the first pane at the end of the form.
    addSwitchedColumn(presentation, graphPropertyRow(presentation.propertyLines, graph, &pane.firstAxis),
                      volume);
    return graph;
}

}  // namespace morvalen
