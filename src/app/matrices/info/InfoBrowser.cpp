/*
 * Shows a text pane over the upper half of a window and a table over the lower half. In list form
 * an InfoBrowserMTM fills the table from the information database; in report form model_ stays
 * null and table_ holds the trades split out of a report file. The table view reaches the window
 * through callbacks registered per view kind, which find the browser as the view's owner. Reading,
 * editing and storing an item work on the current record of one database session, so a row must be
 * located before its text is read or changed.
 */
#include "app/matrices/info/InfoBrowser.h"

#include <algorithm>

#include "app/dialogs/documents/HelpContexts.h"
#include "app/dialogs/documents/InfoEditDlg.h"
#include "app/dialogs/documents/InfoProperties.h"
#include "app/dialogs/print/ProgramPrinter.h"
#include "app/dialogs/print/TextPrint.h"
#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "app/host/settings/ProgramIni.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/info/InfoFont.h"
#include "app/matrices/info/InfoRecords.h"
#include "app/matrices/info/InfoTexts.h"
#include "app/matrices/info/InfoViewer.h"
#include "app/matrices/info/ProfitTestMTM.h"
#include "app/matrices/view/TableKind.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/matrices/window/TableHost.h"
#include "database/api/InfoCalls.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/File.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

constexpr int listHelpContext = contextNumber(HelpContext::InformationList);
constexpr int reportHelpContext = contextNumber(HelpContext::Report);

// Null when the view belongs to some other kind of owner, so the callbacks below test the result
// before use.
InfoBrowser* browserOf(MatrixTableView& view) {
    return dynamic_cast<InfoBrowser*>(view.owner());
}

// Compares by content the three fields that together identify an item; author, service and body
// text do not count.
bool sameKey(const InfoDataRec& a, const InfoDataRec& b) {
    return std::string_view(a.objectCode) == b.objectCode && std::string_view(a.date) == b.date &&
           std::string_view(a.title) == b.title;
}

}  // namespace

// Each kind is tested on its own before it is entered, so the constructors can call this for every
// new window.
void InfoBrowser::registerViewKind() {
    if (!isRegisteredTableKind(ReportView))
        registerTableKind({.number = ReportView,
                           .cornerTitle = text(Text::TimeCorner),
                           .specialLines = SumRow | AverageRow | SumColumn | AverageColumn,
                           .followsSelection = false,
                           .viewCreated = [](MatrixTableView& view) {
                               // The latest trade on top.
                               view.tableModel().sortByColumn(nameColumn, true);
                           }});
    if (isRegisteredTableKind(ListView))
        return;
    registerTableKind({
        .number = ListView,
        .cornerTitle = text(Text::Object),
        .rowItems = false,
        .followsSelection = false,
        .addMenuItems =
            [](MatrixTableView& view, VPopupMenu& menu) {
                InfoBrowser* browser = browserOf(view);
                if (!browser)
                    return;
                VMenuItem& show = menu.addItem(Text::ShowDocument, [browser] { browser->showDocument(); });
                // The document command needs a current row; the settings command does not.
                show.enable(view.currentRow() >= 0);
                menu.addItem(Text::BrowserSettings, [browser] { browser->editSettings(); });
            },
        .activateRow =
            [](MatrixTableView& view, int row) {
                if (InfoBrowser* browser = browserOf(view))
                    browser->openObject(row);
            },
        .activateCell =
            [](MatrixTableView& view, int row, int /*column*/) {
                if (InfoBrowser* browser = browserOf(view))
                    browser->editRow(row);
                // The activation is reported as handled even when the user cancels the edit or
                // nothing was stored.
                return true;
            },
        .currentRowChanged =
            [](MatrixTableView& view, int row) {
                if (InfoBrowser* browser = browserOf(view))
                    browser->showItemText(row);
            },
        .keyDown =
            [](MatrixTableView& view, KeyCode key, char /*character*/) {
                // Only the Delete key is taken; for other keys false tells the view that the key
                // was not used here.
                InfoBrowser* browser = browserOf(view);
                if (!browser || key != Key::Delete)
                    return false;
                browser->deleteMarkedItems();
                return true;
            },
    });
}

InfoBrowser::InfoBrowser(VMdiAppView& frame, bool notes, const ParameterBlock* saved, StyleWord style)
    : notes_(notes),
      model_(std::make_shared<InfoBrowserMTM>(notes, &appContext().defaultsBlock())),
      table_(model_),
      font_(settingsInfoFont()) {
    // The kinds must be known before createTableView makes a view of one of them.
    registerViewKind();
    // With a saved block the window is created hidden and shown only after restore, so the user
    // does not see it move from its default place.
    createIn({}, frame, saved ? style | Style::Hidden : style,
             text(notes ? Text::NotesBrowserTitle : Text::InfoBrowserTitle));
    setIcon(tableIcon());
    setHelpId(listHelpContext);
    createTextPane();
    // The model calls this when it refills or deletes an item, so the pane does not keep the text
    // of a row that is gone.
    model_->setTextCleared([this] { text_.setText(""); });
    {
        const BusyScope busy;
        model_->createMatrix(0, 3);
    }
    createTableView();
    if (saved) {
        restore(*saved);
        if (isIconic())
            invalidate();
        else
            show();
    }
    // Restoring rebuilds the view, so the text is fetched last, for the row that is current in the
    // end.
    if (view_)
        showItemText(view_->currentRow());
}

// Leaves model_ null, which is what isReportBrowser tests; whatever needs the list model must ask
// that first.
InfoBrowser::InfoBrowser(VMdiAppView& frame, std::string_view reportPath, std::string_view title,
                         std::span<const Time> axis, StyleWord style)
    : font_(settingsInfoFont()) {
    registerViewKind();
    createIn({}, frame, style, title);
    setIcon(tableIcon());
    setHelpId(reportHelpContext);
    createTextPane();
    const std::string report = files::read(reportPath).value_or("");
    const ProfitReport split = splitProfitReport(report);
    text_.setText(split.text);
    // The trades are a table model of their own kind, so the view and printing go through table_
    // and not model_.
    table_ = std::make_shared<ProfitTestMTM>(split.trades, axis);
    createTableView();
}

InfoBrowser::~InfoBrowser() {
    teardown();
}

void InfoBrowser::createTextPane() {
    text_.create({}, this, Style::Border | Style::VScroll);
    text_.setReadOnly(true);
    text_.setFont(font_);
}

void InfoBrowser::createTableView() {
    // The old view is kept in retired_ until the next rebuild replaces it, so a caller still
    // inside one of its methods returns to a live object.
    retired_ = std::move(view_);
    // A table rebuilt under the keys, as after the question about deleting, keeps them; else they would pass
    // to the text. While the question is still closing, the browser only remembers where they were.
    const VWindow* focus = VNotifier::instance().focusWindow();
    // The focus counts as the table's either when the focus window lies inside the old view or
    // when the old view is the focus child of this window.
    const bool hadFocus =
        retired_ && ((focus && retired_->contains(*focus)) || focusChild() == retired_.get());
    if (retired_)
        retired_->show(false);
    // The report and the list differ only in the registered kind passed here.
    view_ = std::make_unique<MatrixTableView>(table_, VRectangle(getSize()), this,
                                              isReportBrowser() ? ReportView : ListView, this);
    placeChildren();
    if (hadFocus)
        view_->takeFocus();
}

void InfoBrowser::rebuildView() {
    createTableView();
}

// The table gets what the halving leaves over: at a height of 401 the text takes 200 and the table
// 201.
void InfoBrowser::placeChildren() {
    const VSize size = getSize();
    const int upper = size.height / 2;
    text_.setGeometry(0, 0, size.width, upper);
    // During construction the window can be laid out before there is a view, so only the text is
    // placed then.
    if (view_)
        view_->setFrame(VRectangle({0, upper}, VSize{size.width, size.height - upper}));
}

bool InfoBrowser::resized(int width, int height) {
    DocumentWindow::resized(width, height);
    placeChildren();
    return true;
}

bool InfoBrowser::takeFocus() {
    return view_ ? view_->takeFocus() : DocumentWindow::takeFocus();
}

// Rows

void InfoBrowser::showItemText(int row) {
    // The pane is emptied first, so a row of -1 or an item that can no longer be located leaves it
    // blank.
    text_.setText("");
    // Locating the row makes its item the session's current record, and currentInfoText then reads
    // from that.
    if (row >= 0 && model_->locateRow(row))
        text_.setText(currentInfoText(appContext().infoSession()));
}

bool InfoBrowser::editRow(int row) {
    const std::optional<InfoDataRec> key = model_->rowRecord(row);
    const int session = appContext().infoSession();
    InfoDataRec stored{};
    // The record is read afresh from the database; the one built from the table cells serves only
    // to show that the row exists.
    if (!key || !model_->locateRow(row) || !infoGet(session, &stored))
        return false;
    std::string body = currentInfoText(session);
    const ServiceFlags flags = model_->serviceFlags(stored.tag);
    InfoDataRec edited = stored;
    // The browser may be destroyed while the modal dialog runs. The pointer is tested after the
    // dialog, before a member is touched again.
    const WindowPointer alive(this);
    if (!InfoEditDlg::edit(this, edited, getObjectNameOrCode(stored.objectCode), body,
                           {flags.name, flags.ownTitles, flags.editable}) ||
        !alive)
        return false;
    if (!storeEdited(stored, edited, body)) {
        showErrorText(text(Text::CannotUpdateDatabase), text(Text::ErrorCaption));
        return false;
    }
    reload();
    appContext().frame().broadcastChange(ChangeKind::Rebuild);
    return true;
}

/// The database keys an item by code, date and title, so an item whose key changed is stored anew and the
/// old one deleted after.
bool InfoBrowser::storeEdited(const InfoDataRec& old, const InfoDataRec& edited, const std::string& text) {
    const int session = appContext().infoSession();
    // With the key unchanged the update goes to the record that editRow located, so nothing may
    // move the session between the two.
    if (sameKey(old, edited))
        return infoUpdate(session, &edited) && infoUpdateMemo(session, text.c_str());
    if (infoQuickLocate(session, edited.objectCode, edited.date, edited.title))
        return false;  // another item has that key
    // The new item is added before the old one is removed, so a failed add leaves the old one in
    // place. Changing the title from A to B looks for B, adds B, then locates A and deletes it.
    if (!infoAdd(session, &edited, text.c_str()))
        return false;
    // The old item must be located again, because the search for the new key and the add came in
    // between and infoDelete works on the current record.
    return infoQuickLocate(session, old.objectCode, old.date, old.title) && infoDelete(session);
}

void InfoBrowser::deleteMarkedItems() {
    if (!view_)
        return;
    const int rows = table_->rowCount();
    view_->deleteMarkedRows();
    // The other windows rebuild only for a deletion, not for a "Nej".
    if (table_->rowCount() != rows)
        appContext().frame().broadcastChange(ChangeKind::Rebuild);
}

// Ctrl is tested first and wins over Shift. Without Ctrl, Shift or a zoomed browser window sets
// the second argument of openChart.
void InfoBrowser::openObject(int row) {
    const std::string code = model_->getRowCode(row);
    if (code.empty())
        return;
    if ((heldModifiers() & Key::Ctrl) != 0)
        appContext().frame().setCurrentItem(code);
    else if (TableHost* host = tableHost())
        host->openChart(code, (heldModifiers() & Key::Shift) != 0 || isZoomed());
}

void InfoBrowser::showDocument() {
    if (!view_)
        return;
    const int row = view_->currentRow();
    const std::string code = model_->getRowCode(row);
    if (!code.empty())
        appContext().frame().showNews(code, model_->rowItem(row));
}

void InfoBrowser::editSettings() {
    // The settings dialog is modal too, so the window is checked before it is refilled.
    const WindowPointer alive(this);
    if (InfoProperties::run(this) && alive)
        reload();
}

// The order matters: the model refills and empties the pane, the view is rebuilt on the new rows,
// and only then is the text of the current row fetched.
void InfoBrowser::reload() {
    const BusyScope busy;
    model_->reload();
    if (view_) {
        view_->rebuild();
        showItemText(view_->currentRow());
    }
}

// Commands

bool InfoBrowser::change(ChangeKind kind, std::intptr_t /*argument*/) {
    // A report comes from a file and has no model to ask, so database and selection changes pass
    // it by.
    if (isReportBrowser())
        return false;
    // A new current item costs a refill only when the model finds that its list depends on it.
    if (kind == ChangeKind::Rebuild || (kind == ChangeKind::CurrentItem && model_->isOutOfDate()))
        reload();
    return false;
}

bool InfoBrowser::canEdit(EditCommand command) const {
    switch (command) {
    case EditCommand::Copy: return view_ != nullptr || text_.selection().start != text_.selection().end;
    // Rows can be deleted only from a list, never from the trades of a report.
    case EditCommand::Delete: return !isReportBrowser() && view_ && view_->hasDataRowSelected(true);
    default: return false;
    }
}

void InfoBrowser::edit(EditCommand command) {
    if (command == EditCommand::Delete)
        deleteMarkedItems();
    else if (command == EditCommand::Copy && view_)
        table_->copyToClipboard(view_->cornerTitle());
}

/// The current row's item is printed: in a news viewer, which is closed again after, unless the user had it
/// open before.
void InfoBrowser::print() {
    if (isReportBrowser()) {
        const IniFile& ini = appContext().ini();
        // Printing the text may outlast the window, so the table is printed only if the browser is
        // still there.
        const WindowPointer alive(this);
        printText(programPrinter(), text_, getTitle(),
                  ini.getString(lastStatusSection, "ModelTypeFace", "Courier New"),
                  ini.getInt(lastStatusSection, "ModelPointSize", 8), false, false);
        if (alive && view_)
            table_->print(*view_, getTitle(), true, false);
        return;
    }
    // Taken before the viewer is asked for: one already in this list was the user's own and stays
    // open, one that is not was opened for printing and is closed.
    const std::vector<WindowPointer<DocumentWindow>> before = documentFrame().documents();
    showDocument();
    // If no news viewer is the active document after the call, as when no row is current, there is
    // nothing to print.
    auto* viewer = dynamic_cast<InfoViewer*>(documentFrame().activeDocument());
    if (!viewer)
        return;
    const WindowPointer alive(viewer);
    viewer->print();
    const bool opened =
        std::ranges::none_of(before, [viewer](const auto& window) { return window.get() == viewer; });
    if (alive && opened)
        VView::closeView(viewer);
}

bool InfoBrowser::keyDown(KeyCode key, char character) {
    if (key == Key::Delete && !isReportBrowser()) {
        deleteMarkedItems();
        return true;
    }
    if (key == Key::PadMultiply || key == Key::PadDivide) {
        // The divide key of the number pad shows the caption and the multiply key hides it.
        showCaption(key == Key::PadDivide);
        return true;
    }
    return DocumentWindow::keyDown(key, character);
}

void InfoBrowser::chooseFont() {
    // A cancelled choice leaves both the font and the pane as they were.
    if (!chooseInfoFont(font_, this))
        return;
    text_.setFont(font_);
    text_.invalidate();
}

// Blocks

void InfoBrowser::save(ParameterBlock& block) const {
    const BusyScope busy;
    // The normal rectangle is stored and the state apart from it, so a maximized window keeps the
    // size it returns to.
    const WindowPlacement where = placement();
    block.setInt("x0", where.normal.left);
    block.setInt("y0", where.normal.top);
    block.setInt("width", where.normal.width());
    block.setInt("height", where.normal.height());
    block.setInt(text(Text::WindowStateKey), static_cast<int>(where.state));
    block.setInt(text(Text::DecorationsKey), hasCaption() ? 1 : 0);
    block.setText("InfoFont", font_.faceName());
    block.setInt("InfoPoint", font_.getPointSize());
    block.setInt("InfoBold", font_.isBold());
    block.setInt("InfoItalic", font_.isItalic());
    table_->saveSettings(block);
}

void InfoBrowser::restore(const ParameterBlock& block) {
    // The present place stands in for values that the block lacks, so a partial block moves only
    // what it names.
    const VRectangle now = placement().normal;
    setStoredBounds({block.intOr("x0", now.left), block.intOr("y0", now.top)},
                    {block.intOr("width", now.width()), block.intOr("height", now.height())});
    showCaption(block.intOr(text(Text::DecorationsKey), 1) != 0);
    // The font is taken only when all four parts are there; otherwise the font from the settings
    // stays.
    if (block.contains("InfoFont") && block.contains("InfoPoint") && block.contains("InfoBold") &&
        block.contains("InfoItalic")) {
        font_ = VFont(block.textOr("InfoFont"), block.intOr("InfoPoint", 8), block.intOr("InfoBold") != 0,
                      block.intOr("InfoItalic") != 0);
        text_.setFont(font_);
    }
    // The bounds are set before this, so minimizing or maximizing starts from the stored normal
    // rectangle. Other states change nothing.
    switch (static_cast<WindowState>(block.intOr(text(Text::WindowStateKey)))) {
    case WindowState::Minimized: minimize(); break;
    case WindowState::Maximized: maximize(); break;
    default: break;
    }
    // The table settings must be in the model before the view is rebuilt, or the view would still
    // show the old ones.
    table_->loadSettings(block);
    if (view_)
        view_->rebuild();
}

}  // namespace morvalen
