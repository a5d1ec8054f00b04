// The "Diagram" page of the presentation editor: panes, their graphs and legend lines, the y-scales and their
// level lines. The chosen list shows the chart as a tree; the available list what can be added to it.
#include "app/dialogs/styles/XSpecMenu.h"
#include "app/optimise/dialogs/XProfitTestDialog.h"
#include "app/workspace/presedit/PresEditTexts.h"
#include "app/workspace/presedit/XLegendDialog.h"
#include "app/workspace/presedit/XLevelLineDialog.h"
#include "app/workspace/presedit/XPresEditDialog.h"
#include "foundation/ui/desktop/Desktop.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

/// The one-byte counts of the stored chart.
constexpr int storedCountLimit = 255;

// The profit test wins over a variable, and a graph with neither has an empty name.
std::string graphName(const XGraph& graph) {
    return graph.profitTest ? profitTestLabel() : graph.variable ? graph.variable->name() : std::string();
}

// The placeholder keeps the row of a line without text from being blank in the tree.
std::string legendText(const XLegendLine& line) {
    const std::string shown = line.displayText();
    return shown.empty() ? text(Text::PeEmptyItem) : shown;
}

}  // namespace

// The tree

XPresEditDialog::ChartRow XPresEditDialog::chartObjectAt(int row) const {
    // Returns a copy, so callers can keep it while chartRows_ is rebuilt. A negative or too large
    // row gives an empty ChartRow whose pane is null, which callers test as "nothing selected".
    return row >= 0 && row < static_cast<int>(chartRows_.size()) ? chartRows_[row] : ChartRow{};
}

// Finds the row by the address of its pane, legend line or graph. Header rows also carry a pane
// pointer but never match, so looking up a pane gives its own row and not one of its headers. Null
// and unknown objects give -1.
int XPresEditDialog::chartRowOf(const void* object) const {
    for (int row = 0; row < static_cast<int>(chartRows_.size()); ++row) {
        const ChartRow& at = chartRows_[row];
        const void* shown = at.kind == RowKind::Pane     ? static_cast<const void*>(at.pane)
                            : at.kind == RowKind::Legend ? static_cast<const void*>(at.legend)
                            : at.kind == RowKind::Graph  ? static_cast<const void*>(at.graph)
                                                         : nullptr;
        if (shown && shown == object)
            return row;
    }
    return -1;
}

// Rebuilds the list and chartRows_ from the presentation; it has to run after each change to
// panes, legend lines or graphs, because the rows hold raw pointers to them. Row -1 keeps the
// current selection, another negative row such as -2 selects nothing, and a non-null select
// overrides row with the row of that object.
void XPresEditDialog::fillChartTree(int row, const void* select) {
    if (row == -1)
        row = chosen_.selectedIndex();
    // Read before setItems replaces the contents, so that the scroll position can be put back
    // afterwards.
    const int top = chosen_.topIndex();
    chartRows_.clear();
    std::vector<std::string> texts;
    int number = 0;
    for (XPane& pane : presentation_->panes) {
        // Leading tabs give the depth in the tree: none for a pane, one for the two headers, two
        // for legend lines and graphs. Panes are numbered from 1 by their place, so moving one
        // renumbers them.
        texts.push_back(text(Text::PePane) + formatText("#%d", ++number));
        // Each text pushed is paired with one entry in chartRows_. The two must grow in step,
        // since an index in chosen_ is used directly as an index into chartRows_.
        chartRows_.push_back({RowKind::Pane, &pane});
        texts.push_back("\t" + text(Text::PeLegendLines));
        chartRows_.push_back({RowKind::LegendHeader, &pane});
        for (XLegendLine& line : pane.legendLines) {
            texts.push_back("\t\t" + legendText(line));
            chartRows_.push_back({RowKind::Legend, &pane, &line});
        }
        texts.push_back("\t" + text(Text::PeGraphs));
        chartRows_.push_back({RowKind::GraphHeader, &pane});
        for (XGraph& graph : pane.graphs) {
            texts.push_back("\t\t" + graphName(graph));
            chartRows_.push_back({RowKind::Graph, &pane, nullptr, &graph});
        }
    }
    chosen_.setItems(texts);
    if (top >= 0 && top < chosen_.count())
        chosen_.setTopIndex(top);
    // If the object is no longer in the chart this gives -1, and no row is selected below.
    if (select)
        row = chartRowOf(select);
    // The clamp serves a tree that has shrunk: row 7 in a tree of 5 rows selects row 4.
    if (!texts.empty() && row >= 0)
        chosen_.selectIndex(std::min(row, chosen_.count() - 1));
}

// The entries are plain texts, and addChartItem recognises them by comparing with the same texts,
// so both must change together. The first two are present even for an empty presentation.
std::vector<std::string> XPresEditDialog::availableChartItems() const {
    std::vector<std::string> items{text(Text::PeNewPane), text(Text::PeNewLegendLine)};
    // The profit test is offered only while no pane shows it; addChartItem and removeChartRow keep
    // the list in line with this rule without refilling it.
    if (presentation_->profitTest() && !presentation_->panes.findProfitTestGraph())
        items.push_back(profitTestLabel());
    // Only real vectors and instruments are offered, and of these not the ones that are linkable
    // inputs.
    for (const XVariable& variable : presentation_->variables)
        if ((variable.type() == FX_VARTYPE_REALVECTOR || variable.type() == FX_VARTYPE_INSTRUMENT) &&
            !variable.isLinkableInput())
            items.push_back(variable.name());
    return items;
}

void XPresEditDialog::fillAvailableChart() {
    // The selection is kept by position, not by text, and is clamped to the last entry when the
    // list has become shorter.
    const int selected = available_.selectedIndex();
    available_.setItems(availableChartItems());
    if (selected >= 0 && available_.count() > 0)
        available_.selectIndex(std::min(selected, available_.count() - 1));
}

void XPresEditDialog::fillChartPage() {
    available_.setItems(availableChartItems());
    fillChartTree(-1);
    // The tree gets the selection if it has rows. With no panes it is empty, and the available
    // list becomes the active one, so that a pane can be added at once.
    if (chosen_.count() > 0) {
        chosen_.selectIndex(0);
        setActiveList(false);
    } else if (available_.count() > 0) {
        available_.selectIndex(0);
        setActiveList(true);
    }
    updateControls();
}

// Adding, removing and moving

void XPresEditDialog::addChartItem(const std::string& item) {
    // The selected row decides where the new item goes. Without a selection at.pane is null, and
    // then only a new pane can be added.
    const ChartRow at = chartObjectAt(chosen_.selectedIndex());
    XPaneList& panes = presentation_->panes;
    if (item == text(Text::PeNewPane)) {
        // The count is stored in one byte, so the 256th pane is refused with a beep before
        // anything is created.
        if (panes.count() >= storedCountLimit) {
            beep();
            return;
        }
        auto pane = std::make_unique<XPane>(*presentation_);
        // The address is taken before the pane is moved into the list, as the unique_ptr is empty
        // afterwards; fillChartTree needs it to select the new row.
        const XPane* added = pane.get();
        panes.insertPane(at.pane ? panes.indexOf(at.pane) : -1, std::move(pane));
        fillChartTree(-2, added);
        return;
    }
    if (!at.pane)
        return;
    XLegendLineList& legends = at.pane->legendLines;
    // A new legend line takes the place of the selected one. On any other row the place is -1,
    // which appends it.
    const int legendPlace = at.legend ? legends.indexOf(at.legend) : -1;
    if (item == text(Text::PeNewLegendLine)) {
        if (legends.count() >= storedCountLimit) {
            beep();
            return;
        }
        auto line = std::make_unique<XLegendLine>();
        const XLegendLine* added = line.get();
        legends.insertAt(legendPlace, std::move(line));
        fillChartTree(-2, added);
        return;
    }
    // The profit test's label is tried before the variables. Without a profit test in the
    // presentation, the text is looked up as a variable name instead, and an unknown name adds
    // nothing.
    XProfitTest* test = equalNoCase(item, profitTestLabel()) ? presentation_->profitTest() : nullptr;
    XVariable* variable = test ? nullptr : presentation_->variables.findByName(item);
    if (!test && !variable)
        return;
    // A graph brings a legend line with it, so both lists need room. Testing them together
    // beforehand avoids a graph being added whose legend line no longer fits.
    if (at.pane->graphs.count() >= storedCountLimit || legends.count() >= storedCountLimit) {
        beep();
        return;
    }
    auto graph = std::make_unique<XGraph>(variable, test);
    XGraph* added = graph.get();
    at.pane->graphs.insertAt(at.graph ? at.pane->graphs.indexOf(at.graph) : -1, std::move(graph));
    // The legend line points to the graph through added, which stays valid because the pane's list
    // now owns that same object. For a variable the line starts with that variable; the profit
    // test builds its own line and may return none.
    std::unique_ptr<XLegendLine> legend;
    if (test) {
        legend = test->createLegendLine(added);
    } else {
        legend = std::make_unique<XLegendLine>(added);
        legend->insertVariable(-1, *variable);
    }
    if (legend)
        legends.insertAt(legendPlace, std::move(legend));
    // The new graph may be the first on its axis, so the pane's axis use is worked out again
    // before the controls are updated from it.
    at.pane->updateAxisUse();
    if (test) {
        const int label = available_.findExact(profitTestLabel());
        if (label >= 0)
            available_.deleteItem(label);
    }
    fillChartTree(-2, added);
}

void XPresEditDialog::removeChartRow(int row) {
    const ChartRow at = chartObjectAt(row);
    if (!at.pane)
        return;
    // Asked before the removal, because deleting a pane, a graph or all graphs of a pane can take
    // the profit test graph away. Only a change from present to absent puts its label back into
    // the available list.
    const bool hadProfitTest = presentation_->panes.findProfitTestGraph() != nullptr;
    const int rowsBefore = static_cast<int>(chartRows_.size());
    switch (at.kind) {
    case RowKind::Pane: presentation_->panes.deletePane(presentation_->panes.indexOf(at.pane)); break;
    case RowKind::LegendHeader:
        // Emptied from the end, so no remaining line changes its index.
        while (!at.pane->legendLines.isEmpty())
            at.pane->legendLines.removeAt(at.pane->legendLines.count() - 1);
        break;
    case RowKind::Legend: at.pane->legendLines.removeAt(at.pane->legendLines.indexOf(at.legend)); break;
    case RowKind::GraphHeader:
        while (!at.pane->graphs.isEmpty())
            at.pane->graphs.removeAt(at.pane->graphs.count() - 1);
        break;
    // Only graph rows get here, since the other kinds with a pane are handled above.
    default: at.pane->graphs.removeAt(at.pane->graphs.indexOf(at.graph)); break;
    }
    // After a pane is deleted at.pane points to nothing, so it must not be touched; from here on
    // only at.kind is used for that case.
    if (at.kind != RowKind::Pane)
        at.pane->updateAxisUse();
    if (hadProfitTest && !presentation_->panes.findProfitTestGraph())
        available_.addText(profitTestLabel());
    // The -2 leaves the tree without a selection; the row to select is worked out below from the
    // new row count.
    fillChartTree(-2);
    const int rows = chosen_.count();
    if (rows == 0)
        return;
    // A drop of two rows means that a legend line went with the graph. Legend rows stand above the
    // graph rows, so what followed has moved up one more. With rows pane, header, legend, header,
    // graph A, graph B, removing A at row 4 leaves B at row 3, and row becomes 3.
    if (at.kind == RowKind::Graph && rowsBefore - rows == 2)
        --row;
    // The last row was removed, so the selection goes to the new last one.
    if (row == rows)
        row = rows - 1;
    if (row >= 0 && row < rows)
        chosen_.selectIndex(row);
}

// Moves the row by one place, with step -1 for up and 1 for down. A legend line or graph at the
// edge of its pane crosses into the neighbouring pane; if there is none, it stays. Objects change
// lists but are not copied, so the pointer in moved still finds the row after the rebuild.
void XPresEditDialog::moveChartRow(int row, int step) {
    const ChartRow at = chartObjectAt(row);
    XPaneList& panes = presentation_->panes;
    const int paneAt = panes.indexOf(at.pane);
    const void* moved = nullptr;
    if (at.kind == RowKind::Pane) {
        panes.move(paneAt, paneAt + step);
        moved = at.pane;
    } else if (at.kind == RowKind::Legend) {
        XLegendLineList& lines = at.pane->legendLines;
        const int place = lines.indexOf(at.legend);
        const int to = place + step;
        if (to >= 0 && to < lines.count()) {
            lines.move(place, to);
        } else if (XPane* next = panes.at(paneAt + step); next && paneAt + step >= 0) {
            std::unique_ptr<XLegendLine> line = lines.release(place);
            // Going up, the line arrives at the end of the pane above; going down, at the front of
            // the pane below. It thus lands next to the pane it came from.
            next->legendLines.insertAt(step < 0 ? -1 : 0, std::move(line));
        }
        moved = at.legend;
    } else if (at.kind == RowKind::Graph) {
        XGraphList& graphs = at.pane->graphs;
        const int place = graphs.indexOf(at.graph);
        const int to = place + step;
        if (to >= 0 && to < graphs.count()) {
            graphs.move(place, to);
        } else if (XPane* next = panes.at(paneAt + step); next && paneAt + step >= 0) {
            next->graphs.insertAt(step < 0 ? -1 : 0, graphs.release(place));
            // Up: the graph's lines keep their order at the end. Down: scanned from the last, they arrive at
            // the front in turn, and so in reverse order.
            XLegendLineList& lines = at.pane->legendLines;
            int front = 0;
            std::vector<std::unique_ptr<XLegendLine>> taken;
            // Scanning backwards keeps the indexes still to be visited valid while lines are
            // released. For graph A, the lines A1, B, A2 give taken as A2, A1. Moving up appends
            // A1, A2; moving down puts A2, A1 at the front.
            for (int line = lines.count() - 1; line >= 0; --line)
                if (lines.at(line)->graph == at.graph)
                    taken.push_back(lines.release(line));
            if (step < 0) {
                for (auto line = taken.rbegin(); line != taken.rend(); ++line)
                    next->legendLines.insertAt(-1, std::move(*line));
            } else {
                for (auto& line : taken)
                    next->legendLines.insertAt(front++, std::move(line));
            }
            // The graph takes its axis number along, so the use of the axes can change in both
            // panes.
            next->updateAxisUse();
            at.pane->updateAxisUse();
        }
        moved = at.graph;
    }
    fillChartTree(-2, moved);
}

// The controls of the selected row

void XPresEditDialog::enableAxisControls(const XPane& pane) {
    // The level line buttons and scale boxes of an axis work only while the pane uses that axis,
    // so updateAxisUse has to run before this when a graph or its axis has changed.
    firstLevels_.enable(pane.firstAxis.used);
    firstScale_.enable(pane.firstAxis.used);
    secondLevels_.enable(pane.secondAxis.used);
    secondScale_.enable(pane.secondAxis.used);
}

// Loads the controls from the selected object, then enables or disables them to suit its kind.
// Header rows and rows of graphs and legend lines also show the height and scales of their pane.
void XPresEditDialog::updateChartControls() {
    const int row = chosen_.selectedIndex();
    const ChartRow at = chartObjectAt(row);
    constexpr ControlId graphControls[] = {
        Id::ColourLabel,  Id::Colour,    Id::LineTypeLabel, Id::LineType,  Id::GraphTypeLabel, Id::GraphType,
        Id::HighestLabel, Id::Highest,   Id::BuyLabel,      Id::Buy,       Id::SellLabel,      Id::Sell,
        Id::ProfitTest,   Id::AxisLabel, Id::FirstAxis,     Id::SecondAxis};
    constexpr ControlId typeControls[] = {Id::GraphTypeLabel, Id::GraphType, Id::HighestLabel, Id::Highest,
                                          Id::BuyLabel,       Id::Buy,       Id::SellLabel,    Id::Sell};
    const bool isGraph = at.kind == RowKind::Graph;
    if (isGraph) {
        const XGraph& graph = *at.graph;
        lineType_.setValue(graph.lineType.value);
        colour_.setValue(graph.colour.value);
        // Any axis number other than 1 counts as the second axis; yScaleChosen stores only 1 or 2.
        firstAxis_.setChecked(graph.axis == 1);
        secondAxis_.setChecked(graph.axis != 1);
        const bool isTest = graph.profitTest != nullptr;
        // The profit test button and the graph type and signal controls exclude each other: a
        // profit test graph shows the one, a variable's graph the others.
        for (ControlId id : typeControls)
            showItem(id, !isTest);
        showItem(Id::ProfitTest, isTest);
        if (!isTest) {
            // The enum value serves as the list index here and back in applyChartProperties, so
            // the entries of both boxes must keep the order of GraphType.
            graphType_.selectIndex(static_cast<int>(graph.graphType.value));
            highest_.selectIndex(static_cast<int>(graph.highestGraphType));
            // The entry " " stands for no signal, and applyChartProperties turns it back into
            // null.
            buy_.selectIndex(buy_.findExact(graph.buySignal ? graph.buySignal->name() : " "));
            sell_.selectIndex(sell_.findExact(graph.sellSignal ? graph.sellSignal->name() : " "));
        }
    }
    if (at.pane) {
        quietHeader_ = true;
        height_.setValue(at.pane->height);
        quietHeader_ = false;
        height_.enable(true);
        firstScale_.selectIndex(static_cast<int>(at.pane->firstAxis.scaleType.value));
        secondScale_.selectIndex(static_cast<int>(at.pane->secondAxis.scaleType.value));
        enableAxisControls(*at.pane);
    }

    // Headers have fixed places in the tree, so both move buttons are off for them.
    if (at.pane && at.kind != RowKind::LegendHeader && at.kind != RowKind::GraphHeader) {
        const XPaneList& panes = presentation_->panes;
        const int paneAt = panes.indexOf(at.pane);
        const bool firstPane = paneAt == 0;
        const bool lastPane = paneAt == panes.count() - 1;
        bool up = false;
        bool down = false;
        if (at.kind == RowKind::Pane) {
            up = !firstPane;
            down = !lastPane;
        } else if (at.kind == RowKind::Legend) {
            const int place = at.pane->legendLines.indexOf(at.legend);
            const bool last = place == at.pane->legendLines.count() - 1;
            // A line that belongs to a graph may be moved only within its pane, while a free line
            // may also cross into the next one. At place 0 of the second pane, a free line can go
            // up but a graph's line cannot.
            up = place != 0 || (!firstPane && !at.legend->graph);
            // The condition groups as (lastPane or graph): in those cases the last line of the
            // pane cannot go down, and otherwise down is possible from any place.
            down = lastPane || at.legend->graph ? !last : true;
        } else {
            const int place = at.pane->graphs.indexOf(at.graph);
            up = place != 0 || !firstPane;
            // A graph may cross panes, so only the last graph of the last pane cannot go down.
            down = !(lastPane && place == at.pane->graphs.count() - 1);
        }
        upButton_.enable(up);
        downButton_.enable(down);
    } else {
        upButton_.enable(false);
        downButton_.enable(false);
    }

    for (ControlId id : graphControls)
        enableItem(id, isGraph);
    // With fewer than two entries there is no real choice of signal. This must follow the loop
    // above, which has just enabled these controls for the graph.
    if (isGraph && !at.graph->profitTest && buy_.count() < 2)
        for (ControlId id : {Id::Buy, Id::Sell, Id::BuyLabel, Id::SellLabel})
            enableItem(id, false);
    if (!at.pane)
        for (ControlId id : {Id::Height, Id::FirstScale, Id::SecondScale, Id::FirstLevels, Id::SecondLevels})
            enableItem(id, false);
    legendButton_.enable(at.kind == RowKind::Legend);
}

// Writes the controls back into the selected graph and its pane. The argument names the box the
// user has just changed and settles conflicts between graph type and highest type; with null, the
// focus decides.
void XPresEditDialog::applyChartProperties(const VComboBox* changed) {
    const ChartRow at = chartObjectAt(chosen_.selectedIndex());
    if (at.kind == RowKind::Graph) {
        XGraph& graph = *at.graph;
        graph.setColour(colour_.value(), true);
        // A box without a selection gives -1, which becomes the first type.
        int type = std::max(0, graphType_.selectedIndex());
        int highest = std::max(0, highest_.selectedIndex());
        // The highest type may not rank below the graph type. With type 2 and highest 1, type
        // drops to 1 if the user changed the highest box; otherwise highest rises to 2.
        if (highest < type) {
            if (changed == &highest_ || (!changed && highest_.hasFocus()))
                type = highest;
            else
                highest = type;
        }
        graph.setLineType(lineType_.value(), true);
        if (!graph.profitTest) {
            // The pair may just have been adjusted, so the boxes are set again to show what is
            // stored.
            graphType_.selectIndex(type);
            highest_.selectIndex(highest);
            graph.graphType.set(static_cast<morvalen::GraphType>(type), true);
            graph.highestGraphType = static_cast<morvalen::GraphType>(highest);
            const auto signal = [this](const VComboBox& box) {
                const std::string name = box.getText();
                return name == " " || name.empty() ? nullptr : presentation_->variables.findByName(name);
            };
            graph.buySignal = signal(buy_);
            graph.sellSignal = signal(sell_);
        }
    }
    if (at.pane) {
        at.pane->setHeight(height_.value());
        // The axis use is brought up to date before it is read. An axis not in use keeps its
        // stored scale type, whatever its disabled box shows.
        at.pane->updateAxisUse();
        if (at.pane->firstAxis.used)
            at.pane->firstAxis.setScaleType(static_cast<AxisScale>(std::max(0, firstScale_.selectedIndex())),
                                            true);
        if (at.pane->secondAxis.used)
            at.pane->secondAxis.setScaleType(
                static_cast<AxisScale>(std::max(0, secondScale_.selectedIndex())), true);
    }
}

void XPresEditDialog::yScaleChosen() {
    const ChartRow at = chartObjectAt(chosen_.selectedIndex());
    if (at.kind != RowKind::Graph)
        return;
    // The axis is stored first, then the pane works out which axes are used, and only then can the
    // controls follow.
    at.graph->axis = firstAxis_.isChecked() ? 1 : 2;
    at.pane->updateAxisUse();
    enableAxisControls(*at.pane);
}

void XPresEditDialog::chooseLineType() {
    const VRectangle place = lineType_.clientRectOnScreen();
    // The menu opens at the lower left corner of the control. A choice goes into the control
    // first, because applyChartProperties reads its values from there; without a choice nothing
    // changes.
    if (const auto chosen = lineTypeMenu().popup(this, {place.left, place.bottom}, lineType_.value())) {
        lineType_.setValue(*chosen);
        applyChartProperties();
    }
}

void XPresEditDialog::chooseColour() {
    const VRectangle place = colour_.clientRectOnScreen();
    if (const auto chosen = chooseColourFromMenu(this, {place.left, place.bottom},
                                                 static_cast<morvalen::Colour>(colour_.value()))) {
        colour_.setValue(static_cast<int>(*chosen));
        applyChartProperties();
    }
}

void XPresEditDialog::levelLinesClicked(int axis) {
    const ChartRow at = chartObjectAt(chosen_.selectedIndex());
    // Every kind of row has a pane, so the level lines can be edited from headers and legend lines
    // too.
    if (at.pane)
        editLevelLines(this, *presentation_, at.pane->axis(axis).levelLines);
}

void XPresEditDialog::editProfitTest() {
    XProfitTest* test = presentation_->profitTest();
    // What the dialog changed may show in the tree, so the tree is written again.
    if (test && runProfitTestDialog(*test, this, *presentation_) == 1)
        fillChartTree(-1);
    updateControls();
}

void XPresEditDialog::legendLineClicked() {
    const ChartRow at = chartObjectAt(chosen_.selectedIndex());
    if (at.kind != RowKind::Legend)
        return;
    XLegendLine* line = at.legend;
    // A confirmed edit can change the text shown, so the tree is rebuilt and the line selected
    // again by its address.
    if (editLegendLine(this, *presentation_, *at.pane, line))
        fillChartTree(-2, line);
    updateControls();
}

}  // namespace morvalen
