// The point-and-figure window's construction, layout, scrolling and saved state.
#include "app/charts/figures/MultiChartPF.h"

#include <algorithm>
#include <utility>

#include "app/charts/window/ChartSpec.h"
#include "foundation/ui/controls/VScrollBar.h"

namespace morvalen {

// `build` answers 0 or the status that explains why there is no pane.
MultiChartPF::MultiChartPF(ChartHost& host, ParameterBlock spec, const ChartOptions& options)
    : MultiChartGeneral(host, std::move(spec), {.user = options.user}, Style::VScroll) {
    if (const int failure = build(options.user); failure != 0)
        failConstruction(failure);
    else
        finishConstruction(options);
}

MultiChartPF::~MultiChartPF() {
    teardown();
}

// The order matters: the pane must exist before settings reach its graph, and the user's block is
// loaded after the specification so that its box size wins. The newest view is set after that,
// because loading changes the view.
int MultiChartPF::build(const ParameterBlock* user) {
    ParameterBlock* chartBlock = chartBlockOf(spec());
    ParameterBlock* paneBlock = chartBlock ? chartBlock->block("ChartPB #1") : nullptr;
    if (!paneBlock || paneBlock->intOr("active", 1) != 1)
        return ChartPF::noGraph;
    if (const int failure = pane_.emplace(*this, *paneBlock).status(); failure != 0) {
        // Dropping the failed pane lets every test of `pane_` also mean that the graph can be
        // used.
        pane_.reset();
        return failure;
    }
    graph().setSettings({.boxSize = chartBlock->intOr("deltaX", PafSettings().boxSize)});
    if (user)
        load(*user);
    graph().setView(graph().newestView());
    layoutForScreen();
    for (VScrollBar* bar : {hScrollBar(), vScrollBar()}) {
        // Connected only after the first layout, so the bars' first setting does not call
        // `scrolled`.
        bar->setCallback([this] { scrolled(); });
        bar->setNotifyOnSet(true);
    }
    toolModeChanged();
    return 0;
}

void MultiChartPF::load(const ParameterBlock& block) {
    MultiChartGeneral::load(block);
    graph().setFontSize(block.intOr("FS", graph().font().getPointSize()));
    graph().setFontName(block.textOr("FN"));
    pane_->load(block);
    const PafSettings& now = graph().settings();
    // A number missing from the block keeps its present value.
    applySettings({.boxSize = block.intOr("DX", now.boxSize),
                   .decimals = block.intOr("DEC", now.decimals),
                   .levelNumbers = block.intOr("LEV", now.levelNumbers) != 0,
                   .grid = block.intOr("GRID", now.grid) != 0});
}

void MultiChartPF::save(ParameterBlock& block, bool forBestModel) {
    MultiChartGeneral::save(block, forBestModel);
    const PafSettings& settings = graph().settings();
    block.setInt("DEC", settings.decimals);
    block.setInt("LEV", settings.levelNumbers);
    block.setInt("FS", graph().font().getPointSize());
    block.setText("FN", graph().font().faceName());
    block.setInt("GRID", settings.grid);
    block.setInt("DX", settings.boxSize);
    pane_->save(block);
}

// Another box size keeps the leftmost column in its place, so the user zooms into what he looks at; a column
// bar that the change brings starts at the oldest columns.
void MultiChartPF::applySettings(const PafSettings& settings) {
    // Taken before the settings change, because the box size decides how many columns are visible.
    // With last column 50 and 20 visible, the leftmost is 31; if larger boxes leave room for 10,
    // the last becomes 40.
    const PafView shown = graph().view();
    const int leftmost = hScrollBar()->isHidden() ? 1 : shown.lastColumn - graph().visibleColumns() + 1;
    graph().setSettings(settings);
    storeBarWidth(graph().settings().boxSize);
    // The base version is called by name to leave out the bar update, which would otherwise follow
    // the old view; it comes after the new view is set.
    MultiChartGeneral::layoutForScreen();
    graph().setView({leftmost + graph().visibleColumns() - 1, shown.highestLevel});
    updateScrollBars();
    invalidate();
}

void MultiChartPF::setBoxSize(int pixels) {
    PafSettings settings = graph().settings();
    settings.boxSize = pixels;
    applySettings(settings);
}

// Changes the drawn size only, not the setting that is saved.
void MultiChartPF::setDrawnBarWidth(int pixels) {
    if (pane_)
        graph().setDrawnBoxSize(pixels);
}

void MultiChartPF::prepareDraw(VPort& port) {
    // Measured first, because the pane's layout subtracts the label width.
    graph().measureLabels(port);
    pane_->layout(drawingSize());
}

void MultiChartPF::drawContents(VPort& port) {
    pane_->paint(port);
    pane_->drawNotice(port);
}

void MultiChartPF::layoutForScreen() {
    MultiChartGeneral::layoutForScreen();
    updateScrollBars();
}

bool MultiChartPF::resized(int width, int height) {
    layoutChildren(width, height);
    // A resize may find no pane, before `build` has made one or after it failed.
    if (pane_) {
        // What the bars show now, and not what they showed before every column or level fitted.
        graph().setView(graph().view());
        pane_->layout(getSize());
        updateScrollBars();
    }
    return true;
}

// The graph keeps its upper right corner through every change of size, and the bars follow it.
void MultiChartPF::updateScrollBars() {
    // Showing a bar can resize the contents and lead back here through `resized`; the flag ends
    // such a nested call and also keeps `scrolled` from reading half-set bars.
    if (std::exchange(settingScrollBars_, true))
        return;
    VScrollBar& columnBar = *hScrollBar();
    VScrollBar& levelBar = *vScrollBar();
    // One bar takes room, which may call for the other.
    for (int round = 0; round < 2; ++round) {
        levelBar.show(!pane_->showsAllLevels());
        columnBar.show(graph().visibleColumns() < graph().columnCount());
    }

    const PafColumns& figure = graph().figure();
    const int columns = std::min(graph().visibleColumns(), graph().columnCount());
    const int rows = std::min(graph().visibleRows(), figure.levelCount());
    // The position is the leftmost visible column: 50 columns with 20 visible give 1 to 31. The
    // last argument, 19 here, is one less than what is visible.
    columnBar.setRange(graph().columnCount() - columns + 1, 1, 1, std::max(columns - 1, 1));
    columnBar.setPosition(graph().view().lastColumn - columns + 1);
    levelBar.setRange(figure.highestLevel - rows + 1, figure.lowestLevel, 1, std::max(rows - 1, 1));
    // Levels count upwards but the bar downwards, so the position is mirrored. With levels 1 to 40
    // and 15 rows, a view topped by 40 gives position 1, and one topped by 15 gives 26.
    levelBar.setPosition(figure.lowestLevel + figure.highestLevel - graph().view().highestLevel);
    settingScrollBars_ = false;
}

// The inverse of `updateScrollBars`: each bar's distance from its newest or topmost position is
// taken off the newest view. With newest column 50 and maximum 31, position 21 shows up to column
// 40.
void MultiChartPF::scrolled() {
    if (settingScrollBars_)
        return;
    const PafView before = graph().view();
    const PafView newest = graph().newestView();
    const VScrollBar& columnBar = *hScrollBar();
    const VScrollBar& levelBar = *vScrollBar();
    graph().setView({newest.lastColumn - (columnBar.maximum() - columnBar.getPosition()),
                     newest.highestLevel - (levelBar.getPosition() - levelBar.minimum())});
    // Compared after setting, so a notification that leaves the view as it was costs no repaint.
    if (graph().view() != before)
        repaintAll();
}

}  // namespace morvalen
