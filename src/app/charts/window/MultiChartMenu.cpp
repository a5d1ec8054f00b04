// The price chart's context menu and its commands.
#include <utility>

#include "app/charts/dialogs/XParOptUsageDialog.h"
#include "app/charts/drawings/ChartText.h"
#include "app/charts/graphs/BarGraph.h"
#include "app/charts/graphs/LineGraph.h"
#include "app/charts/window/ChartSpec.h"
#include "app/charts/window/ChartWindowTexts.h"
#include "app/charts/window/MultiChart.h"
#include "app/host/AppContext.h"
#include "app/models/presentation/XGraph.h"
#include "foundation/ui/desktop/Choosers.h"
#include "foundation/ui/menu/VMenu.h"
#include "platform/File.h"

namespace morvalen {
namespace {

constexpr PriceStyle priceStyles[] = {PriceStyle::Line, PriceStyle::Bar, PriceStyle::Candlestick};

/// The user's default is kept as the number of the style's text.
constexpr int styleTextBase = 12460;

// In a chart of this kind the prices are the second graph of the first pane, at index 1.
constexpr int kindWithPricesSecond = 310;

// The stored number is compared with the text number of each style, and one that matches none
// gives bars.
PriceStyle defaultStyle() {
    const int stored = appContext().defaultsBlock().intOr("ALGraph");
    for (const PriceStyle style : priceStyles) {
        if (stored == styleTextBase + static_cast<int>(style))
            return style;
    }
    return PriceStyle::Bar;
}

// Any graph that is neither a line nor a candlestick counts as bars.
PriceStyle styleOf(const Graph& graph) {
    if (dynamic_cast<const LineGraph*>(&graph))
        return PriceStyle::Line;
    return dynamic_cast<const CandleGraph*>(&graph) ? PriceStyle::Candlestick : PriceStyle::Bar;
}

}  // namespace

bool MultiChart::rightButtonDown(int x, int y) {
    finishTool();
    // Set before the menu is built, since the entries read it for their state. A click outside the
    // panes leaves it null, which disables the entries that need a pane.
    currentPane_ = paneAt(x, y);
    VPopupMenu& menu = newContextMenu();
    addViewMenu(menu);
    menu.addItem(Text::ChartModelSettings, [this] { showModelSettings(); });
    if (optimised_.status != OptStatus::NotOptimisable)
        menu.addItem(Text::ChartOptimisation, [this] { chooseOptimisation(); });
    menu.addSeparator();
    addGraphTypeEntries(menu);
    addSettingsEntries(menu);
    addCommonMenuEntries(menu);
    // A command may replace the chart and delete this window, so no member is used after this.
    menu.track(clientToScreen({x, y}));
    return true;
}

void MultiChart::chooseOptimisation() {
    ParOptUsage usage{.chosen = optimised_.preferredType,
                      .inUse = optimised_.type,
                      .status = optimised_.status,
                      .start = optimised_.start,
                      .stop = optimised_.stop};
    // The window may be closed while the dialog is open, so it is tested before any member is
    // touched again.
    const WindowPointer alive(this);
    if (runParOptUsageDialog(this, usage) != 1 || !alive)
        return;
    // The choice goes with the replacement, so a chart that could not be replaced keeps the one in use.
    const int inUse = std::exchange(optimised_.preferredType, usage.chosen);
    // True means that this window is deleted, so the old choice is put back only after a failure,
    // and only if the window still exists. If the choice in use was 1 and the user took 2,
    // `rebuild` sees 2, and a failure restores 1.
    if (!rebuild(RebuildKind::Optimisation) && alive)
        optimised_.preferredType = inUse;
}

void MultiChart::addViewMenu(VMenu& menu) {
    menu.addSubMenu(Text::ChartViewMenu)
        .addEntries({{.label = Text::ChartModelTable,
                      .action = [this] { modelTable_->openTable(nullptr, false, false); },
                      .enabled = !panes_.empty() && modelTable_->getVectorCount() > 0,
                      .checked = modelTable_->tiedTable() != nullptr},
                     {.label = Text::ChartProfitReport,
                      .action = [this] { showProfitReport(); },
                      .enabled = !panes_.empty() && files::exists(profitReportPath())},
                     {.label = Text::SupportResistance,
                      .action = [this] { toggleSupportResistance(); },
                      .enabled = currentPane_ && currentPane_->volumeAtPriceAvailable(),
                      .checked = currentPane_ && currentPane_->showsVolumeAtPrice()},
                     {.label = Text::ChartAlarmLines,
                      .action = [this] { toggleShowGuards(); },
                      .enabled = !panes_.empty(),
                      .checked = showGuards_},
                     {.label = Text::UnbrokenLineGraph,
                      .action = [this] { toggleUnbrokenGraph(); },
                      .checked = xScale_->isUnbroken()}});
}

void MultiChart::addGraphTypeEntries(VMenu& menu) {
    const std::size_t priceGraph = chartKind() == kindWithPricesSecond ? 1 : 0;
    // Guards the index used below: a chart of the kind with prices second that has just one graph
    // gets no entries, as 1 <= 1.
    if (panes_.empty() || firstPane()->graphs().size() <= priceGraph)
        return;
    for (const PriceStyle style : priceStyles) {
        // The style in use is left out, so the menu offers the other two.
        if (style != styleOf(*firstPane()->graphs()[priceGraph]))
            menu.addItem(priceStyleName(style), [this, style] { changePriceStyle(style); });
    }
    menu.addSeparator();
}

void MultiChart::addSettingsEntries(VMenu& menu) {
    const auto axisEntry = [this](const TextId& label, std::size_t index) {
        // Index 0 is the right axis and index 1 the left. The action dereferences the pointer, so
        // the entry must stay disabled when the pane has no such axis.
        const bool exists = currentPane_ && index < currentPane_->valueAxes().size();
        YScale* axis = exists ? currentPane_->valueAxes()[index].get() : nullptr;
        return VMenuEntry{
            .label = label, .action = [this, axis] { editValueAxis(*axis); }, .enabled = exists};
    };
    menu.addEntries({{.label = Text::ChartTimeAxis, .action = [this] { editTimeAxis(); }},
                     axisEntry(Text::ChartRightAxis, 0),
                     axisEntry(Text::ChartLeftAxis, 1),
                     {.label = Text::ChartSettings,
                      .action = [this] { editChartSettings(); },
                      .enabled = !panes_.empty()},
                     menuSeparator,
                     {.label = Text::ChartFont, .action = [this] { chooseFont(); }}});
}

int MultiChart::chartKind() {
    // Not the help context, which makes one kind of all the standard models.
    return spec().intOr("HelpCode");
}

bool MultiChart::setGraphType(std::optional<PriceStyle> chosen, bool remember) {
    const PriceStyle style = chosen.value_or(defaultStyle());
    // Only the specification changes here; the chart on the screen keeps its style until it is
    // rebuilt.
    setPriceStyle(spec(), style);
    // Stored as the number of the style's text, the form in which `defaultStyle` looks it up.
    if (remember)
        appContext().defaultsBlock().setInt("ALGraph", styleTextBase + static_cast<int>(style));
    return true;
}

void MultiChart::toggleSupportResistance() {
    if (!currentPane_)
        return;
    const bool on = !currentPane_->showsVolumeAtPrice();
    currentPane_->setVolumeAtPrice(on);
    // The switch affects the current pane alone, but the choice is also kept among the user's
    // defaults.
    appContext().defaultsBlock().setInt("ShowSM", on);
    repaintAll();
}

void MultiChart::toggleUnbrokenGraph() {
    // Set on the shared time axis, so it holds for the whole chart and needs no current pane.
    xScale_->setUnbroken(!xScale_->isUnbroken());
    appContext().defaultsBlock().setInt("UnbrokenGraph", xScale_->isUnbroken());
    repaintAll();
}

void MultiChart::chooseFont() {
    // Without a selected text in the current pane, the command sets the default font for texts
    // instead.
    ChartText* text = currentPane_ ? selected<ChartText>(*currentPane_) : nullptr;
    if (!text) {
        ChartText::chooseDefaultFont(this);
        return;
    }
    const WindowPointer alive(this);
    VFont font = text->styledFont();
    // The window, the current pane or the text may be gone when the dialog closes. `alive` is
    // tested before the members, and `holds` before the text pointer is used. The namespace is
    // needed because this method hides the free function of the same name.
    if (morvalen::chooseFont(font, this) && alive && currentPane_ && currentPane_->holds(text)) {
        text->useFont(font);
        repaintDrawings();
    }
}

bool MultiChart::canEdit(EditCommand command) const {
    // Deleting needs a selected drawing in the current pane; other commands are left to the base
    // class.
    if (command == EditCommand::Delete)
        return currentPane_ && currentPane_->selectedDrawing();
    return MultiChartGeneral::canEdit(command);
}

void MultiChart::edit(EditCommand command) {
    if (command != EditCommand::Delete)
        MultiChartGeneral::edit(command);
    else if (currentPane_ && currentPane_->deleteSelectedObject())
        repaintDrawings();
}

}  // namespace morvalen
