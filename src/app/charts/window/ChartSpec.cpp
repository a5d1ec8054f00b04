/*
 * Reads and changes the settings inside a chart's specification: item, period, price style and
 * model parameters. Some of them are stored twice, as a tagged node and as a named field or a row
 * of the parameter form, and the setters here write both so that they agree. No state is kept
 * between calls.
 */
#include "app/charts/window/ChartSpec.h"

#include <algorithm>
#include <array>

#include "app/dialogs/form/PBlockForm.h"
#include "app/host/AppContext.h"
#include "app/indicators/operators/Specification.h"
#include "app/models/presentation/XGraph.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

/// In the order of `ChartPeriod`.
constexpr std::array<std::string_view, 4> periodWords{"Day", "Week", "Month", "INTRADAY"};

/// The kinds of chart, by "HelpCode", whose price graph takes its style from a tagged node.
constexpr struct {
    int kind;
    int tag;
} styleTags[] = {{301, 7}, {309, 502}, {310, 502}, {1728, 2036}, {1750, 2043}, {1754, 2041}};

}  // namespace

// Null if either level is missing. The result points into `spec` and is good only as long as that
// block is.
ParameterBlock* chartBlockOf(ParameterBlock& spec) {
    ParameterBlock* chart = spec.block("multiChartSpec");
    return chart ? chart->block("multiChartPB") : nullptr;
}

void setChartItem(ParameterBlock& spec, std::string_view code) {
    spec.setTextByTag(specTag::itemCode, code);
    spec.setText("mainItem", code);
}

bool applyChartPeriod(ParameterBlock& spec, ChartPeriod period) {
    const bool intraday = period == ChartPeriod::Intraday;
    // Only specifications with this mark can switch to intraday. The others are refused before
    // anything is changed, so false leaves the specification as it was.
    if (spec.intOr("NewModLang") != 0) {
        spec.setTextByTag(specTag::priceOperator, intraday ? "INTRA" : "RAW");
        spec.setIntByTag(specTag::intraday, intraday);
    } else if (intraday) {
        return false;
    }
    spec.setTextByTag(specTag::dateType, periodWords.at(static_cast<std::size_t>(period)));
    return true;
}

void applyForcedPeriod(ParameterBlock& spec) {
    const ChartPeriodOverride& forced = appContext().chartPeriodOverride();
    // A forced day or intraday period is ignored; the chart then keeps its own.
    if (forced.active && (forced.period == ChartPeriod::Week || forced.period == ChartPeriod::Month))
        applyChartPeriod(spec, forced.period);
}

ChartPeriod chartPeriodOf(const ParameterBlock& spec) {
    std::string word;
    spec.getStringByTag(specTag::dateType, word);
    for (std::size_t i = 0; i < periodWords.size(); ++i) {
        // The first letter alone decides, in upper or lower case: "W" and "weekly" both give Week.
        // An empty or unknown word counts as Day.
        if (startsWithNoCase(word, periodWords[i].substr(0, 1)))
            return static_cast<ChartPeriod>(i);
    }
    return ChartPeriod::Day;
}

int chartHelpContext(const ParameterBlock& spec) {
    // Only a form must ask for the model's own help in a new window.
    constexpr int modelsOwnHelp = -1;
    return spec.intOr("HelpCode") == modelsOwnHelp ? modelsOwnHelp : formHelpContext(spec);
}

std::optional<PresentationName> getPresentationName(const ParameterBlock& spec) {
    PresentationName found;
    // getText returns 0 on success. A name without its category is no use, so both must be there.
    if (spec.getText("PresName", found.name) != 0 || spec.getText("PresCat", found.category) != 0)
        return std::nullopt;
    return found;
}

// Searches depth first and stops at the first match: the rows nested in a row come before the
// row's own number. False means that no row has it.
bool setFormValueByNumber(ParameterBlock& form, int number, std::string_view value) {
    for (auto& node : form) {
        ParameterBlock* row = node.asBlock();
        if (!row)
            continue;
        if (ParameterBlock* nested = row->block("Sub Block");
            nested && setFormValueByNumber(*nested, number, value))
            return true;
        if (int rowNumber = 0; row->getInt("FPNum", rowNumber) == 0 && rowNumber == number) {
            row->setText("Value", value);
            return true;
        }
    }
    return false;
}

void storeModelParameter(ParameterBlock& spec, int tag, std::string_view value) {
    if (tag > 0)  // 0 would reach every text that has no tag
        spec.setTextByTag(tag, value);
    if (ParameterBlock* form = spec.block("pblockForm"))
        setFormValueByNumber(*form, tag, value);
}

std::string priceStyleName(PriceStyle style) {
    // The styles count from one more than the names: style 1 has the name with index 0.
    return graphOrScaleTypeName(static_cast<int>(style) - 1);
}

void setPriceStyle(ParameterBlock& spec, PriceStyle style) {
    const std::string name = priceStyleName(style);
    const int kind = spec.intOr("HelpCode");
    const auto tagged = std::ranges::find(styleTags, kind, [](const auto& row) { return row.kind; });
    // The table alone is not enough, because the node may be absent. Kind 309 looks for tag 502
    // and, without such a text, falls back to the graph's own field.
    if (tagged != std::end(styleTags) && spec.findByTag(tagged->tag, ParameterBlock::Type::String)) {
        storeModelParameter(spec, tagged->tag, name);
    } else if (ParameterBlock* graph = spec.findGraphSpec()) {
        graph->setText("GraphType", name);
        // Else the parameter form would bring the old style back.
        if (const int tag = graph->findNode("GraphType")->tag; tag > 0)
            storeModelParameter(spec, tag, name);
    }
}

}  // namespace morvalen
