/*
 * Builds a presentation by direct calls to the model, and turns parameter blocks into short text
 * that tests can compare. samplePresentation() binds the parameters first, since the later steps
 * find variables by name, then adds the columns, the chart and last the form, which refers to the
 * others by position. For blocks, blockAt() walks down to one by path, and outline() writes it out
 * recursively with valueText() for the plain values.
 */
#include "support/presentations/SamplePresentation.h"

#include <stdexcept>

#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace morvalen::test {
namespace {

// The order of adding matters: addForm() expects the bars and the band as graphs 0 and 1 of pane
// 0, and the profit pane as pane 1.
void addChart(XPresentation& p) {
    const auto variable = [&](std::string_view name) { return p.variables.findByName(name); };
    XPane& prices = p.panes.add();
    XGraph& bars = prices.graphs.add(p.mainObject());
    bars.buySignal = variable("Kop");
    bars.sellSignal = variable("Salj");
    XGraph& band = prices.graphs.add(variable("Band"));
    band.setColour(0x0000FF, true);
    prices.legendLines.add(&bars).insertVariable(-1, *p.mainObject());
    XLegendLine& legend = prices.legendLines.add(&band);
    legend.insertText(-1, "50% av ");
    legend.insertVariable(-1, *variable("Period"));

    XPane& profit = p.panes.add();
    profit.setHeight(250);
    profit.legendLines.insertAt(
        -1, p.profitTest()->createLegendLine(&profit.graphs.add(nullptr, p.profitTest())));
    profit.firstAxis.levelLines.add(30.0f);
    profit.firstAxis.levelLines.add(*variable("Period"));
}

// Needs both panes and the first column in place, so it runs after addChart() and after the
// columns are added.
void addForm(XPresentation& p) {
    using enum PropertyKind;
    XPane& prices = *p.panes.at(0);
    XGraph* band = prices.graphs.at(1);
    XVariable* show = p.variables.findByName("Visa");
    show->setValueText("1", true);

    p.propertyLines.add(Parameter, p.variables.findByName("Period"), "Antal dagar");
    p.propertyLines.add(Parameter, p.variables.findByName("Bredd"));
    // Column 0 is that of "Band", which samplePresentation() adds before the others.
    p.propertyLines.add(Parameter, show).controlled = {show, band, p.columns.at(0)};
    // A reference to the group's own list, so the rows added to `looks` land inside the group and
    // not at the top level of the form.
    XPropertyLineList& looks = p.propertyLines.add(Group, nullptr, "Utseende").rows;
    looks.add(Colour, band);
    looks.add(LineType, band);
    looks.add(GraphType, prices.graphs.at(0));
    looks.add(ScaleType, &prices.firstAxis);
    looks.add(LevelLine, p.panes.at(1)->firstAxis.levelLines.at(0));
    for (const PropertyKind kind : {StartDate, StopDate, Forward, IntervalLength})
        p.propertyLines.add(kind);
    p.propertyLines.add(Channel, band);
    p.propertyLines.add(ProfitTest);
}

// Suffixes keep the types apart: the integer 2 reads 2, the float 2.5 reads 2.5f, 14 June 2024
// reads 20240614t, and text stands in quotes. Blocks must not come here, as the default case takes
// the node for text; outline() handles them itself.
std::string valueText(const ParameterBlock::Node& node) {
    switch (node.type()) {
    case ParameterBlock::Type::Int: return std::to_string(*node.asInt());
    case ParameterBlock::Type::Float: return formatShortest(*node.asFloat()) + "f";
    case ParameterBlock::Type::Time: return std::to_string(node.asTime()->toYyyymmdd()) + "t";
    default: return formatText("'%s'", *node.asText());
    }
}

}  // namespace

std::unique_ptr<XPresentation> samplePresentation() {
    const FunctionParameter parameters[] = {
        {FX_VARTYPE_REALVECTOR, FX_PAR_RESULT, ""},     {FX_VARTYPE_REALVECTOR, FX_PAR_INPUT, "Kurs"},
        {FX_VARTYPE_INTEGER, FX_PAR_INPUT, "Period"},   {FX_VARTYPE_REAL, FX_PAR_INPUT, "Bredd"},
        {FX_VARTYPE_BOOLEAN, FX_PAR_INPUT, "Visa"},     {FX_VARTYPE_BOOLEANVECTOR, FX_PAR_VAR, "Kop"},
        {FX_VARTYPE_BOOLEANVECTOR, FX_PAR_VAR, "Salj"},
    };
    auto p = std::make_unique<XPresentation>();
    p->name = "Alpha";
    p->category = "Lib";
    p->call.functionName = "Band";
    p->call.libraryName = "Test";
    p->bindParameters(parameters);
    p->columns.add(p->variables.findByName("Band"));
    p->columns.add(p->mainObject()->findMember(MemberIndex::Volume));
    p->columns.add(p->variables.findByName("Kop"));
    addChart(*p);
    addForm(*p);
    return p;
}

// Takes one step for each part between slashes, and the exception names the part that failed. The
// answer refers into `root`, so it lives no longer than that.
ParameterBlock& blockAt(ParameterBlock& root, std::string_view path) {
    ParameterBlock* block = &root;
    for (const std::string_view name : split(path, '/'))
        if (block = block->block(name); !block)
            throw std::out_of_range("no block " + std::string(name));
    return *block;
}

// An integer a=1 with tag 2, followed by a block b holding the float x=2.5, gives "a=1#2
// b{x=2.5f}". The folded names are passed down, so they apply at every depth. A tag of 0 is not
// written.
std::string outline(const ParameterBlock& block, std::initializer_list<std::string_view> folded) {
    std::string line;
    for (const ParameterBlock::Node& node : block) {
        line += (line.empty() ? "" : " ") + node.name;
        if (const ParameterBlock* inner = node.asBlock())
            line += std::ranges::count(folded, node.name) ? "{..}" : "{" + outline(*inner, folded) + "}";
        else
            line += "=" + valueText(node);
        if (node.tag != 0)
            line += "#" + std::to_string(node.tag);
    }
    return line;
}

}  // namespace morvalen::test
