// The alarm table's window: the manager opens and closes it, keeps its rows in step with the levels, and
// gives it its commands.
#include "app/charts/alarms/AlarmTexts.h"
#include "app/charts/alarms/GuardMTM.h"
#include "app/charts/alarms/GuardWindow.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/AppContext.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "foundation/ui/menu/VMenu.h"

namespace morvalen {

namespace {

constexpr int alarmTableHelp = contextNumber(HelpContext::AlarmTable);

// The cast gives null when the view's table has another model, so the handlers below test the
// result before they use it.
GuardMTM* alarmModel(MatrixTableView& view) {
    return dynamic_cast<GuardMTM*>(&view.tableModel());
}

}  // namespace

void GuardWindow::openTable() {
    if (table_)
        return;
    // The model keeps a reference to guard_, so the table must be closed before this window's
    // members are destroyed; the destructor sees to that first.
    auto model = std::make_shared<GuardMTM>(guard_, &appContext().defaultsBlock());
    const DocumentWindow* active = frame_.activeDocument();
    auto* window = new MatrixMdiView(frame_, AlarmTable, model, text(Text::AlarmTableTitle),
                                     active && active->isZoomed() ? Style::Maximized : 0);
    window->setHelpId(alarmTableHelp);
    // The model keeps this callback and is itself shared with the window, so the callback holds a
    // WindowPointer and tests it instead of relying on a bare address.
    model->viewChanged = [table = WindowPointer<MatrixMdiView>(window)] {
        if (table)
            table->rebuildView();
    };
    table_ = window;
}

void GuardWindow::closeTable() {
    if (MatrixMdiView* window = table_)
        VView::closeView(window);
    table_ = nullptr;
}

void GuardWindow::toggleTable() {
    if (table_)
        closeTable();
    else
        openTable();
}

void GuardWindow::saveTableState(ParameterBlock& block) const {
    if (MatrixMdiView* window = table_)
        window->save(block);
    else
        block.setInt("Hidden", 1);
}

// A table that is already open stays open and takes its state from the block, because openTable()
// then returns at once.
void GuardWindow::restoreTable(const ParameterBlock& block) {
    if (block.intOr("Hidden") != 0) {
        closeTable();
        return;
    }
    openTable();
    if (MatrixMdiView* window = table_)
        window->load(block);
}

// A changed level needs only its own row painted again, while an added, removed or replaced one
// alters the set of rows and so needs the view rebuilt. Without an open table there is nothing to
// keep in step.
void GuardWindow::showChange(const Guard::Change& change) {
    MatrixMdiView* window = table_;
    auto* model = window ? dynamic_cast<GuardMTM*>(window->model()) : nullptr;
    if (!model)
        return;
    bool rebuild = false;
    switch (change.kind) {
    case Guard::Change::Changed:
        // A level that the filter keeps out has no row and answers -2, which the test for row >= 0
        // passes over.
        if (const int row = model->refreshLevelRow(guard_.levelIndexOfId(change.id)); row >= 0)
            if (MatrixTableView* view = window->view())
                for (VTableSubView* pane : {view->cellPane(), view->rowHeaderPane()})
                    if (pane)
                        pane->invalidateRows(row, row);
        break;
    case Guard::Change::Added: rebuild = model->appendLevelRow(guard_.levelIndexOfId(change.id)); break;
    // The row is sought by id, since a removed level no longer has an index in the list.
    case Guard::Change::Removed: rebuild = model->removeLevelRow(change.id); break;
    case Guard::Change::Replaced:
        model->rebuildRows();
        rebuild = true;
        break;
    }
    if (rebuild)
        window->rebuildView();
}

// The destructor does not withdraw this registration, so the handlers hold a WindowPointer to this
// window and test it before they touch a member.
void GuardWindow::registerTableKind() {
    const WindowPointer<GuardWindow> self(this);
    // The qualified name is needed: inside the class, the plain one would find this method instead
    // of the free function.
    morvalen::registerTableKind({
        .number = AlarmTable,
        .cornerTitle = text(Text::Object),
        .objectListItems = true,
        .addMenuItems =
            [self](MatrixTableView& view, VPopupMenu& menu) {
                const bool chosen = view.hasDataRowSelected(true);
                menu.addItem(Text::RearmItem,
                             [self, &view] {
                                 GuardMTM* model = alarmModel(view);
                                 if (!model || !self)
                                     return;
                                 for (const std::string& item : model->rearmMarkedLevels())
                                     self->refreshChartsOfItem(item);
                                 view.refreshTable();
                             })
                    .enable(chosen);
                menu.addItem(
                        Text::AlarmSettingsItem,
                        [self, &view] {
                            GuardMTM* model = alarmModel(view);
                            // The level is looked up when the item is chosen, not when the menu is
                            // built, so it is that of the row current at that moment.
                            if (const std::optional<int> level = model ? model->currentLevel() : std::nullopt;
                                level && self)
                                self->editLevel(*level);
                        })
                    .enable(chosen);
            },
        .activateRow =
            [self](MatrixTableView& view, int row) {
                MatrixMdiView* window = tableWindowOf(&view);
                if (!window || !self)
                    return;
                const std::string code(view.tableModel().getRowCode(row));
                window->openChart(code);
                if (appContext().ini().getInt("Guardian", "ShowInCharts", 0) != 0)
                    return;
                // Showing levels is switched on only if the active document is a chart of this
                // very item; another document that happens to be in front is left alone.
                auto* chart = dynamic_cast<MultiChart*>(self->frame_.activeDocument());
                if (chart && chart->mainItemCode() == code) {
                    chart->setShowGuards(true);
                    chart->refreshGuards();
                }
            },
        .activateCell =
            [self](MatrixTableView& view, int /*row*/, int /*column*/) {
                // The row and column passed in are not used: the model's current row decides which
                // level is edited.
                GuardMTM* model = alarmModel(view);
                if (const std::optional<int> level = model ? model->currentLevel() : std::nullopt;
                    level && self)
                    self->editLevel(*level);
                return true;
            },
    });
}

}  // namespace morvalen
