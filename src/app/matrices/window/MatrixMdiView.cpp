/*
 * Holds a table model in a document window, puts a view over it and passes the window's commands
 * on to one or the other. A new item or list goes to the model first; then refreshIfNeeded asks
 * the model whether the view still fits, and createTableView replaces it if not. The flags decide
 * whether the window follows the frame's current item and object list, and which of its own items
 * end the context menu. Charts are opened through a TableHost, which must be set beforehand.
 */
#include "app/matrices/window/MatrixMdiView.h"

#include "app/dialogs/print/VPrintAbort.h"
#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/host/feed/IntradayFeed.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/window/TableHost.h"
#include "foundation/core/VPathString.h"
#include "foundation/ui/desktop/Clipboard.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {

namespace {

TableHost* runningHost = nullptr;

}  // namespace

/// A grid under a coloured header row.
const VIcon& tableIcon() {
    using namespace art;
    static const VIcon icon{
        16,
        {box(1.5, 1.5, 13, 13, 1).fill(Paper).stroke(Outline),
         art::path("M2 5.5 H14 M2 9.5 H14 M6.5 2 V14").stroke(Outline), box(2, 2, 12, 3.5).fill(Accent)}};
    return icon;
}

TableHost* tableHost() {
    return runningHost;
}

void setTableHost(TableHost* host) {
    runningHost = host;
}

MatrixMdiView::MatrixMdiView(VMdiAppView& frame, int kind, std::shared_ptr<MatrixTableModel> model,
                             std::string_view title, StyleWord style)
    : kind_(kind), model_(std::move(model)), baseTitle_(title) {
    // The window must exist before the view, which is sized from it and made its child; the
    // caption comes last because it includes the model's title.
    createIn({}, frame, style, title);
    setIcon(tableIcon());
    createTableView();
    updateTitle();
}

MatrixMdiView::~MatrixMdiView() {
    teardown();
    // The callback is taken out of the member before it runs, so it cannot be told twice.
    if (const std::function<void()> told = std::exchange(onDestroyed, {}))
        told();
}

void MatrixMdiView::print() {
    if (view_)
        model_->print(*view_, getTitle(), true, false);
}

bool MatrixMdiView::refuseClose() {
    // Tested first, so the user is not asked to confirm a close that a running print job refuses
    // anyway.
    if (printingActive())
        return true;
    if (const auto& confirm = kindInfo().confirmClose; confirm && !confirm())
        return true;
    return DocumentWindow::refuseClose();
}

// Starts at the window itself and climbs through its parents, so a table window, its view and a
// control inside the view all lead to the same answer.
MatrixMdiView* tableWindowOf(VWindow* window) {
    for (; window; window = window->parent())
        if (auto* table = dynamic_cast<MatrixMdiView*>(window))
            return table;
    return nullptr;
}

void openChartOfRow(MatrixTableView& view, int row) {
    if (MatrixMdiView* window = tableWindowOf(&view))
        window->openChart(view.tableModel().getRowCode(row));
}

// The view

void MatrixMdiView::createTableView() {
    // One replaced view is kept at a time: after view A, making B retires A, and making C deletes
    // A and retires B. A handler of the view must therefore not cause two rebuilds.
    retired_ = std::move(view_);
    if (retired_)
        retired_->show(false);
    if (!model_)
        return;
    view_ = std::make_unique<MatrixTableView>(model_, VRectangle(getSize()), this, kind_, this);
    placeView();
    // A table rebuilt behind another window, as when the current item changes, stays behind it; its new
    // view gets the focus when the window is next activated.
    if (isActive())
        view_->takeFocus();
    else
        setFocusChild(*view_);
}

void MatrixMdiView::placeView() {
    if (view_)
        view_->setFrame(VRectangle(getSize()));
}

bool MatrixMdiView::resized(int width, int height) {
    DocumentWindow::resized(width, height);
    placeView();
    return true;
}

bool MatrixMdiView::takeFocus() {
    return view_ ? view_->takeFocus() : DocumentWindow::takeFocus();
}

void MatrixMdiView::rebuildView() {
    createTableView();
}

// The caption has two forms. Without a label, base "B" and extra "e" give "B e"; with label "L"
// and an item shown as "X" it is "L: X", and `extra` is ignored. The model's title is appended to
// either.
void MatrixMdiView::updateTitle(std::string_view extra) {
    std::string caption;
    if (label_.empty()) {
        caption = baseTitle_;
        if (!extra.empty())
            caption.append(" ").append(extra);
    } else {
        caption = label_;
        std::string what;
        if ((flags_ & UsesList) != 0) {
            if (model_ && model_->portfolio())
                what = std::string(relativePath(model_->portfolio()->getName(), appContext().folders().sets));
        } else if (model_ && !model_->name().empty()) {
            what = getObjectNameOrCode(model_->name());
        }
        if (!what.empty())
            caption.append(": ").append(what);
    }
    if (model_)
        caption += model_->title();
    setTitle(caption);
}

// Answers true after a rebuild and also for a window that has no view; false means that the
// present view stayed.
bool MatrixMdiView::refreshIfNeeded() {
    bool rebuilt = true;
    if (view_ && model_ && model_->needsRefresh())
        createTableView();
    else
        rebuilt = !view_;
    // A caption with a label names the item or list, which may have changed without a rebuild.
    if (!label_.empty())
        updateTitle();
    return rebuilt;
}

// Commands

void MatrixMdiView::copy() {
    if (!view_)
        return;
    const BusyScope busy;
    model_->copyToClipboard(view_->cornerTitle());
}

void MatrixMdiView::cut() {
    // Copied first, since the rows are gone after the deletion.
    copy();
    deleteMarkedRows();
}

void MatrixMdiView::paste() {
    if (!view_)
        return;
    const BusyScope busy;
    // Marked rows give way to the pasted ones. They are deleted in the model directly, because the
    // view is replaced below in any case.
    if (view_->hasDataRowSelected(false))
        model_->deleteRows({&view_->markedRows(), RowCriterion::Marked, nameColumn, -1});
    model_->paste();
    createTableView();
}

void MatrixMdiView::deleteMarkedRows() {
    if (view_)
        view_->deleteMarkedRows();
}

void MatrixMdiView::toggleLocked() {
    const BusyScope busy;
    flags_ ^= Locked;
    // An unlocked window catches up at once with the frame's list or item, according to UsesList;
    // a newly locked one keeps what it has. The model is told before refreshIfNeeded asks it
    // whether a rebuild is needed.
    if (!isLocked()) {
        FrameHost& frame = appContext().frame();
        if ((flags_ & UsesList) != 0)
            setPortfolio(frame.objectList());
        else
            setName(frame.getCurrentItem());
        refreshIfNeeded();
    }
    updateTitle();
}

void MatrixMdiView::setName(std::string_view code) {
    if (!model_)
        return;
    const BusyScope busy;
    model_->setName(code);
}

void MatrixMdiView::setPortfolio(const Portfolio& list) {
    if (!model_)
        return;
    const BusyScope busy;
    model_->setPortfolio(list);
    itemSet_ = list.getName();
}

bool MatrixMdiView::saveTable(std::string_view path, bool quiet) {
    if (!view_)
        return false;
    const BusyScope busy;
    return model_->saveToFile(path, view_->cornerTitle(),
                              {&view_->markedRows(), RowCriterion::Marked, nameColumn, -1}, quiet);
}

void MatrixMdiView::openChart(std::string_view code) {
    if (isKeyDown(Key::CtrlKey)) {
        appContext().frame().setCurrentItem(code);
        return;
    }
    if (TableHost* host = tableHost())
        host->openChart(code, isKeyDown(Key::ShiftKey) || isZoomed());
}

void MatrixMdiView::openChartForItem(std::string_view code, std::string_view linkedItem) {
    if (isKeyDown(Key::CtrlKey)) {
        appContext().frame().setCurrentItem(code);
        return;
    }
    // An option without a quote in the feed has nothing to show intraday.
    bool intraday = true;
    if (kind_ == OptionTable) {
        LatestQuote quote;
        FeedToken token = 0;
        // The status alone counts here; the quote and the token are dropped.
        intraday = appContext().feed().getLatestQuote(code, quote, token) == FeedStatus::Ok;
    }
    if (TableHost* host = tableHost())
        host->openChartForItem(code, linkedItem, intraday, isKeyDown(Key::ShiftKey) || isZoomed());
}

void MatrixMdiView::addWindowItems(VPopupMenu& menu) {
    // Without either item no separator is added, so the menu does not end in a bare line.
    if ((flags_ & (LockItem | SaveItem)) == 0)
        return;
    menu.addSeparator();
    if ((flags_ & LockItem) != 0)
        menu.addEntry({.label = isLocked() ? Text::UnlockItem : Text::LockItem,
                       .help = isLocked() ? Text::UnlockHelp : Text::LockHelp,
                       .action = [this] { toggleLocked(); }});
    if ((flags_ & SaveItem) != 0)
        menu.addEntry(
            {.label = Text::SaveTableItem, .help = Text::SaveTableHelp, .action = [this] { saveToMenu(); }});
}

// DocumentWindow

/// A newly compiled function is the only change that a table has no use for; changed notes or information
/// may have changed what it shows of the current item.
bool MatrixMdiView::change(ChangeKind kind, std::intptr_t /*argument*/) {
    if (kind == ChangeKind::Function || isLocked() || !kindInfo().followsSelection || !model_)
        return false;
    FrameHost& frame = appContext().frame();
    // Item and list are both handed over whatever UsesList says, unlike in toggleLocked; the
    // model's needsRefresh then decides whether the view is rebuilt.
    setName(frame.getCurrentItem());
    setPortfolio(frame.objectList());
    refreshIfNeeded();
    return false;
}

DocumentWindow* MatrixMdiView::sourceChart() const {
    const auto& chartOf = kindInfo().sourceChart;
    // Null when the kind has no such function, when there is no view, or when the function finds
    // no chart; changePeriod and changePriceStyle then do nothing.
    return chartOf && view_ ? chartOf(*view_) : nullptr;
}

void MatrixMdiView::changePeriod(ChartPeriod period) {
    if (DocumentWindow* chart = sourceChart())
        chart->changePeriod(period);
}

void MatrixMdiView::changePriceStyle(PriceStyle style) {
    if (DocumentWindow* chart = sourceChart())
        chart->changePriceStyle(style);
}

bool MatrixMdiView::canEdit(EditCommand command) const {
    // createTableView makes a view only over a model, so the cases below use model_ without
    // testing it.
    if (!view_)
        return false;
    switch (command) {
    case EditCommand::Copy: return model_->rowCount() > 0;
    case EditCommand::Cut:
    case EditCommand::Delete: return view_->hasDataRowSelected(true);
    // Only an option table takes the names or codes of the clipboard's lines.
    case EditCommand::Paste: return kind() == OptionTable && !clipboard::text().empty();
    }
    return false;
}

void MatrixMdiView::edit(EditCommand command) {
    switch (command) {
    case EditCommand::Copy: copy(); break;
    case EditCommand::Cut: cut(); break;
    case EditCommand::Paste: paste(); break;
    case EditCommand::Delete: deleteMarkedRows(); break;
    }
}

int MatrixMdiView::unhandledMessage(int message, std::intptr_t first, std::intptr_t second) {
    if (message != feedNotification)
        return DocumentWindow::unhandledMessage(message, first, second);
    // The message counts as handled even when there is no view to update.
    if (view_)
        view_->onFeedUpdate(static_cast<int>(second));
    return 1;
}

bool MatrixMdiView::keyDown(KeyCode key, char character) {
    // The window takes its own keys before it offers the rest to the view, and takes F5 and Delete
    // even without one. On the number pad, * hides the caption and / shows it. What the view
    // declines goes to the base class.
    switch (plainKey(key)) {
    case Key::Delete: deleteMarkedRows(); return true;
    case Key::PadMultiply:
    case Key::PadDivide: showCaption(plainKey(key) == Key::PadDivide); return true;
    case Key::F5:
        if (view_)
            view_->refreshTable();
        return true;
    default: break;
    }
    if (view_ && view_->keyDown(key, character))
        return true;
    return DocumentWindow::keyDown(key, character);
}

}  // namespace morvalen
