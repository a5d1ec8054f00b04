/*
 * Builds a pane's legend lines from its numbered blocks and draws them below one another. Settings
 * come from the defaults block before any line is added. Drawing works out one look for all the
 * lines and moves `blockBottom_` down line by line, so that it ends below the block. Hits are
 * passed to the lines, which know where their boxes were last drawn.
 */
#include "app/charts/panes/CLegendList.h"

#include <algorithm>

#include "app/charts/panes/DrawObject.h"
#include "app/charts/panes/LegendText.h"
#include "app/charts/panes/PaneTexts.h"
#include "app/host/AppContext.h"
#include "app/indicators/operators/Specification.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

/// A switch that is on is stored as a number of its own.
constexpr struct {
    const char* key;
    bool LegendSettings::*on;
    // Written when the switch is on. Loading only asks whether the number is zero, so a stored 1
    // turns any of them on.
    int stored;
} switches[] = {
    {"LE_VISA", &LegendSettings::visible, 1},
    {"LE_VISA_FYRKANT", &LegendSettings::boxes, 2},
    {"LE_VISA_INTE_FYRKANT_OM_ENSAM", &LegendSettings::noBoxWhenAlone, 4},
    {"LE_FAERGAD_TEXT", &LegendSettings::colouredText, 8},
    {"LE_VISA_TIME_INTERVAL", &LegendSettings::timeInterval, 16},
};

std::optional<std::string> expandKey(const ParameterBlock& legendSpec, const char* key,
                                     const AppContext& context) {
    const ParameterBlock* parameters = legendSpec.block("Text parameters");
    std::string pattern;
    // A result other than 0 means that the key gave no text. `addLegend` gives up without a
    // "Text", but can do without a "Time Interval".
    if (!parameters || legendSpec.getText(key, pattern) != 0)
        return std::nullopt;
    // The pattern holds a backslash and an n as two characters; they become a space because a
    // legend has a single line.
    return expandLegendText(replaceAll(pattern, "\\n", " "), *parameters, context);
}

}  // namespace

CLegendList::CLegendList(const ParameterBlock& paneSpec, AppContext& context) {
    if (const ParameterBlock* defaults = context.defaultsBlock().block("Legends"))
        loadSettings(*defaults);
    const ParameterBlock* list = paneSpec.block("Legends");
    const int count = list ? list->intOr("NumLegends") : 0;
    for (int number = 1; number <= count; ++number) {
        const ParameterBlock* legend = list->block(formatText("Legend #%i", number));
        // An inactive legend is skipped, but a missing block or an active legend that cannot be
        // built ends the list. With #2 inactive and #3 missing, #1 is kept and #4 is never looked
        // at.
        if (!legend || (legend->intOr("Active", 1) != 0 && !addLegend(*legend, paneSpec, context)))
            break;
    }
}

bool CLegendList::addLegend(const ParameterBlock& legendSpec, const ParameterBlock& paneSpec,
                            const AppContext& context) {
    const ParameterBlock::Node* colour = legendSpec.findNode("Colour");
    auto line = expandKey(legendSpec, "Text", context);
    if (!colour || !colour->asText() || !line)
        return false;
    if (equalNoCase(*line, text(Text::LegendVolume)))
        *line += "/" + text(Text::LegendPortfolioValue);
    // A negative tag becomes 0, the same answer that `hitTest` gives for no hit.
    legends_.emplace_back(*colour->asText(), *line, std::max<int>(colour->tag, 0));

    if (auto period = expandKey(legendSpec, "Time Interval", context)) {
        int minutes = 0;
        // The word alone does not tell the bar length, so the pane's minutes replace it, for
        // instance "15". If the pane has none, the word stays.
        if (equalNoCase(*period, "Intraday") && paneSpec.getIntByTag(specTag::intervalLength, minutes) == 0)
            period = std::to_string(minutes);
        intervalText_ = *line + " (" + describeBarPeriod(*period) + ")";
    }
    return true;
}

const std::string& CLegendList::textAt(int index) const {
    // The longer text is prepared when the list is built, and the setting is consulted at each
    // call. Only the first line can show it.
    if (index == 0 && intervalText_ && settings_.timeInterval)
        return *intervalText_;
    return legends_.at(static_cast<std::size_t>(index)).text();
}

void CLegendList::loadSettings(const ParameterBlock& block) {
    block.getText("fontname", settings_.face);
    // The present value serves as the default for each number, so a key missing from the block
    // leaves its setting alone, apart from the check on the font size.
    settings_.fontSize = soundFontSize(block.intOr("FontSize", settings_.fontSize));
    settings_.bold = block.intOr("fontbold", settings_.bold) != 0;
    settings_.italic = block.intOr("fontitalic", settings_.italic) != 0;
    block.getText("fontstylestring", settings_.styleName);
    for (const auto& entry : switches)
        settings_.*entry.on = block.intOr(entry.key, settings_.*entry.on) != 0;
}

void CLegendList::saveSettings(ParameterBlock& block) const {
    block.setText("fontname", settings_.face);
    block.setInt("FontSize", settings_.fontSize);
    block.setInt("fontbold", settings_.bold);
    block.setInt("fontitalic", settings_.italic);
    block.setText("fontstylestring", settings_.styleName);
    for (const auto& entry : switches)
        block.setInt(entry.key, settings_.*entry.on ? entry.stored : 0);
}

bool CLegendList::showsBoxes() const {
    return settings_.visible && settings_.boxes && !(settings_.noBoxWhenAlone && count() == 1);
}

void CLegendList::draw(VPort& port, const VRectangle& area, bool printing,
                       std::optional<GraphColour> signalColour) {
    // Set before the early return, so that a hidden legend takes up no height.
    blockBottom_ = area.top;
    if (!settings_.visible)
        return;
    const VPort::Saved saved(port);
    port.useFont(VFont(settings_.face, settings_.fontSize, settings_.bold, settings_.italic));
    port.setDrawMode(DrawMode::Copy);
    port.setOpaque(false);

    // Measured after the font is chosen, since the line height must be that of the legend's own
    // font.
    const TextMetrics metrics = port.textMetrics();
    const CLegend::Look look{metrics.height + metrics.leading, showsBoxes(), settings_.colouredText, printing,
                             signalColour};
    for (int index = 0; CLegend & legend : legends_) {
        legend.draw(port, textAt(index++), {area.left, blockBottom_, area.right, area.bottom}, look);
        // Moves on even when the line did not fit. With lines of 16 in an area of 40, the third
        // has 8 left and draws nothing, yet the block ends at 48.
        blockBottom_ += look.lineHeight;
    }
}

int CLegendList::hitTest(int x, int y) const {
    // A hidden legend returns early from `draw`, so its lines still remember their old boxes. This
    // test keeps those from being hit.
    if (!showsBoxes())
        return 0;
    for (const CLegend& legend : legends_) {
        if (const auto tag = legend.hitTest(x, y))
            return *tag;
    }
    return 0;
}

}  // namespace morvalen
