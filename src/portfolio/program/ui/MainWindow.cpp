/*
 * Shows one portfolio valued at one date and writes it back to its files on closing. The
 * constructor builds the widgets and notes whether a stored portfolio is present; Start must
 * follow it to set the texts, load the portfolio and draw. RecalcAt turns the portfolio, the
 * prices and a date into a view, and FillGrid spreads that view over the grid, labels, pie and
 * marks and copies it into the sheet. Closing goes through SaveFiles, which can keep the window
 * open when a write fails.
 */
#include "portfolio/program/ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTime>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "portfolio/program/core/Global.h"
#include "portfolio/program/ui/Forms.h"
#include "portfolio/program/ui/MainParts.h"
#include "tools/common/Forms.h"
#include "tools/common/QXPathsDLL.h"

namespace morvalen::morport {

// Members are built in the order of their declaration in the class, and later ones are made from
// earlier ones: session_ from prices_, marks_ from the grid, the dialogs from session_, picker_ or
// setsFolder_. A declaration moved above one that it needs would use an unbuilt member. The
// database and the settings are held by reference and must outlive the window.
MainWindow::MainWindow(tools::TKessaDB& db, IniFile& settings)
    : db_(db),
      ini_(settings),
      prices_(db),
      session_{db, prices_, settings},
      places_{tools::GetDirPath(DirectoryKind::Data) + "morport/"},
      setsFolder_(db.GetPath(5).empty() ? tools::GetDirPath(DirectoryKind::Sets) : db.GetPath(5) + "/"),
      settings_(ReadSettings(settings, Separator())),
      grid_(new QTableWidget(0, CellCount)),
      marks_(new WatchMarks(*grid_)),
      pie_(new PieChart),
      picker_(this),
      trade_(this, session_, picker_),
      settingsDialog_(this, session_, picker_),
      tradesReport_(this, session_, picker_, ReportDialog::Kind::Trades),
      gainsReport_(this, session_, picker_, ReportDialog::Kind::Gains),
      dateDialog_(this),
      portfolioDialog_(this, setsFolder_),
      cashDialog_(this),
      cashList_(this),
      export_(this, session_, settings),
      openPort_(this, places_.Root),
      delTrans_(this, session_),
      currency_(this, session_, picker_),
      goalStop_(this, session_),
      buySell_(this),
      split_(this, session_, picker_) {
    // CustomizeWindowHint switches off the default title bar controls, so only those named here
    // appear. There is no maximise button, as the contents stand at fixed places.
    setWindowFlags(::Qt::Window | ::Qt::CustomizeWindowHint | ::Qt::WindowTitleHint |
                   ::Qt::WindowSystemMenuHint | ::Qt::WindowMinimizeButtonHint | ::Qt::WindowCloseButtonHint);
    picker_.SetDatabase(db);
    files::createFolders(places_.Root);
    buildWindow();
    buildMenus();
    port_.Folder = settings_.CurrPort;
    // So far only the folder's name is known. Until Start has loaded the portfolio, open_ means no
    // more than that both of its files exist.
    open_ = !port_.Folder.empty() && files::isFile(places_.TransFile(port_.Folder)) &&
            files::isFile(places_.CashFile(port_.Folder));
    EnableMenus(open_);
    UpdateClock();
    // The clock shows whole minutes, so a tick every ten seconds keeps it no more than about ten
    // seconds behind.
    timer_.setInterval(10000);
    connect(&timer_, &QTimer::timeout, this, [this] {
        UpdateClock();
        // A recalculation under an open dialog would change the lists that the dialog holds.
        if (grid_->hasFocus() && !dialogOpen())
            RecalcAt(date_);
    });
    timer_.start();
}

MainWindow::~MainWindow() = default;

// The application is asked instead of each dialog, so a modal window that is not a member here
// holds back the recalculation too.
bool MainWindow::dialogOpen() const {
    return QApplication::activeModalWidget() != nullptr;
}

namespace {

/// The window's inside and its grid, in the form's pixels.
constexpr QSize clientSize(788, 356);
constexpr QSize gridSize(743, 193);
constexpr int gridTop = 40;
constexpr int rowHeight = 18;
/// The form's face and the grid's, by their heights in pixels.
constexpr int formPixels = 13, gridPixels = 11;

}  // namespace

void MainWindow::buildWindow() {
    setFont(tools::formFont(formPixels));
    auto* central = new QWidget;
    // Every block stands at its place in the form, counted from the inside's top left below the menu bar.
    auto* form = new tools::FormPlaces({0, 0});
    central->setLayout(form);
    const auto label = [] { return new QLabel; };
    name_ = label(), startStr_ = label(), start_ = label(), dateStr_ = label(), date_label_ = label();
    procStr_ = label(), proc_ = label(), yearProc_ = label();
    const std::pair<QLabel*, int> topLine[] = {{name_, 8},      {startStr_, 228},   {start_, 299},
                                               {dateStr_, 376}, {date_label_, 466}, {procStr_, 543},
                                               {proc_, 616},    {yearProc_, 680}};
    for (const auto& [shown, x] : topLine)
        form->place(shown, {x, 10});

    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setHorizontalScrollBarPolicy(::Qt::ScrollBarAsNeeded);
    grid_->verticalHeader()->hide();
    // The headings are in the grid's face too, which the platform would give them a face of their own; one
    // too long for its column is cut with an ellipsis.
    grid_->setFont(tools::formFont(gridPixels));
    grid_->horizontalHeader()->setFont(grid_->font());
    grid_->horizontalHeader()->setTextElideMode(::Qt::ElideRight);
    const int rows = tools::gridRowHeight(grid_->font(), rowHeight);
    // The header's own minimum could be taller than these small rows, so it is set to the same
    // height.
    grid_->verticalHeader()->setMinimumSectionSize(rows);
    grid_->verticalHeader()->setDefaultSectionSize(rows);
    grid_->horizontalHeader()->setSectionsMovable(true);
    // The columns are as wide as their plain headings; a selected row must not turn them bold and cut them.
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->setFixedSize(gridSize);
    form->place(grid_, {GridLeft, gridTop});
    // The marks stand close beside the grid, as high as it, so that their dots fall at the form's places.
    marks_->setFixedHeight(gridSize.height());
    form->place(marks_, {GridLeft + gridSize.width(), gridTop});
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { QuickTrade(row); });
    // The marks look up the grid's scroll position only while painting. Without this repaint their
    // dots would stay beside the wrong rows after scrolling.
    connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, marks_, qOverload<>(&QWidget::update));

    portValStr_ = label(), portVal_ = label(), cashStr_ = label(), cash_ = label(), totalStr_ = label();
    total_ = label(), prcTot_ = label(), prcCash_ = label(), index_ = label(), indexStartStr_ = label();
    indexStart_ = label(), indexYearStr_ = label(), indexYear_ = label(), partStr_ = label(), part_ = label();
    valPerPartStr_ = label(), valPerPart_ = label();
    // The grid ends at 40 + 193 = 233, and the summary starts below it, with the pie highest at
    // 244. A legend dot stands 3 pixels lower than the percentage beside it, 251 against 248, to
    // sit level with the text.
    const struct {
        QWidget* shown;
        int x, y;
    } summary[] = {{portValStr_, 8, 248},
                   {portVal_, 120, 248},
                   {cashStr_, 8, 272},
                   {cash_, 120, 272},
                   {totalStr_, 8, 296},
                   {total_, 120, 296},
                   {new LegendDot(PieChart::Invested), 185, 251},
                   {prcTot_, 206, 248},
                   {new LegendDot(PieChart::Cash), 185, 275},
                   {prcCash_, 206, 272},
                   {pie_, 258, 244},
                   {index_, 396, 248},
                   {indexStartStr_, 396, 272},
                   {indexStart_, 476, 272},
                   {indexYearStr_, 396, 296},
                   {indexYear_, 476, 296},
                   {partStr_, 584, 248},
                   {part_, 672, 248},
                   {valPerPartStr_, 584, 272},
                   {valPerPart_, 672, 272}};
    for (const auto& [shown, x, y] : summary)
        form->place(shown, {x, y});
    setCentralWidget(central);

    panel2_ = label(), panel4_ = label(), panel3_ = label();
    // The outer panels have the form's widths, and the middle one takes the rest.
    panel2_->setFixedWidth(395);
    panel3_->setFixedWidth(194);
    statusBar()->addWidget(panel2_);
    statusBar()->addWidget(panel4_, 1);
    statusBar()->addPermanentWidget(panel3_);
    statusBar()->setSizeGripEnabled(false);
}

void MainWindow::setTexts() {
    setWindowTitle(Tr(Txt(Text::ProgramTitle) + " " + std::string(Version)));
    panel2_->setText(Tr(" " + Txt(Text::MakerNotice)));
    // The headings follow the column ids, not the display order, because the table assigns labels
    // by id wherever a column has been dragged. A new column needs its heading at the matching
    // place here.
    const TextId* headers[CellCount] = {&Text::ColObject,      &Text::ColNumber,        &Text::ColLast,
                                        &Text::ColMarketValue, &Text::ColBuyPrice,      &Text::ColCost,
                                        &Text::ColReturn,      &Text::ColReturnPercent, &Text::ColShare,
                                        &Text::ColGoal,        &Text::ColStop};
    QStringList names;
    for (const TextId* header : headers)
        names << Tr(*header);
    grid_->setHorizontalHeaderLabels(names);
    marks_->SetLetters(Txt(Text::ColGoal).substr(0, 1), Txt(Text::ColStop).substr(0, 1));
    // Entries that are not a QAction are passed over.
    for (const auto& [object, id] : captions_)
        if (auto* action = qobject_cast<QAction*>(object))
            action->setText(Tr(*id));
    const std::pair<QLabel*, const TextId*> labels[] = {
        {startStr_, &Text::LabelStart},      {dateStr_, &Text::LabelPortDate},
        {procStr_, &Text::LabelReturn},      {portValStr_, &Text::LabelMarketValue},
        {cashStr_, &Text::LabelCash},        {totalStr_, &Text::Total},
        {indexStartStr_, &Text::SinceStart}, {indexYearStr_, &Text::ThisYearLabel},
        {partStr_, &Text::LabelParts},       {valPerPartStr_, &Text::LabelPartValue}};
    for (const auto& [shown, id] : labels)
        shown->setText(Colon(*id));
    // The widths are measured from the headings, so this must follow setHorizontalHeaderLabels.
    // Before that a column has no header item and would be sized for an empty text.
    SetColumnWidths(*grid_, settings_.ColIdx);
    ShowPartLabels(settings_.UsePart);
}

void MainWindow::Start() {
    // The texts come first, because they create the header items that FillGrid reads and the
    // starting widths that it only ever enlarges.
    setTexts();
    // A failed load leaves port_ as it was, with its folder. Unless another portfolio is opened,
    // closing stores that folder again and the next start tries it once more.
    if (open_ && !Load(port_.Folder)) {
        open_ = false;
        EnableMenus(false);
    }
    ShowObjListName();
    RecalcAt(TodayStr());
    // The list is written from holdings_, which RecalcAt fills, so these two calls cannot change
    // places.
    SaveObjList();
    started_ = true;
    tools::setClientSize(*this, clientSize);
    // Centred on the screen, but with its caption and menus on it when the window is the larger.
    const QRect screen = this->screen()->availableGeometry();
    // On a screen from 0 to 1919 a window 800 wide goes to 959 - 400 = 559. On one only 640 wide
    // the result would be 319 - 400 = -81, and the maximum makes it 0.
    move(std::max(screen.left(), screen.center().x() - width() / 2),
         std::max(screen.top(), screen.center().y() - height() / 2));
    // The timer recalculates only while the grid has the focus, so the updates start at once.
    grid_->setFocus();
}

void MainWindow::EnableMenus(bool on) {
    for (QAction* action : portfolioActions_)
        action->setEnabled(on);
}

void MainWindow::ShowPartLabels(bool on) {
    for (QLabel* label : {partStr_, part_, valPerPartStr_, valPerPart_})
        label->setVisible(on);
}

void MainWindow::ShowObjListName() {
    // The name is cut at its first dot: "tech.dat" shows as "tech". Without a dot find returns
    // npos, and substr then keeps the whole name.
    const std::string list = port_.ObjList.substr(0, port_.ObjList.find('.'));
    panel4_->setText(
        Tr(" " + Txt(Text::LabelObjList) + ": " + (open_ && !list.empty() ? list : std::string("-"))));
}

void MainWindow::UpdateClock() {
    const QTime now = QTime::currentTime();
    panel3_->setText(ShortDateToday() + "  " + QString::asprintf("%02d:%02d", now.hour(), now.minute()));
}

void MainWindow::RecalcAt(const std::string& date) {
    date_ = date;
    // With no portfolio open an empty one is valued instead. The display then takes the same path
    // as usual, and nothing left in port_ shows up in it.
    static const TPortfolio none;
    // The namespace is required: inside the class the bare name would find this member function
    // and not the free one.
    view_ = morport::RecalcAt(open_ ? port_ : none, prices_, ini_, date, settings_.CurrObjCode, Separator(),
                              Lang());
    // The assignment replaces the elements of the vector that access() lends out by pointer, so a
    // reference to a single holding must not be kept across a recalculation.
    holdings_ = view_.Holdings;
    FillGrid();
}

void MainWindow::FillGrid() {
    const std::size_t count = view_.Rows.size();
    // The grid is emptied to one row before the holdings are filled in, and the totals add two, so without a
    // holding an empty row stands below the totals.
    grid_->setRowCount(static_cast<int>(std::max<std::size_t>(count, 1) + 2));
    const auto put = [this](int row, const TGridRow& cells) {
        for (int id = 0; id < CellCount; ++id) {
            auto* item = new QTableWidgetItem(Tr(cells[static_cast<std::size_t>(id)]));
            if (id != CellName)
                item->setTextAlignment(::Qt::AlignRight | ::Qt::AlignVCenter);
            // The grid owns the item from here on and deletes the one that the cell held before.
            grid_->setItem(row, id, item);
        }
    };
    for (std::size_t row = 0; row < count; ++row)
        put(static_cast<int>(row), view_.Rows[row]);
    // Three holdings fill rows 0 to 2, row 3 is blank and row 4 has the totals. With no holding
    // the grid has three rows: a blank one, the totals in row 1 and another blank one.
    put(static_cast<int>(count), TGridRow{});
    put(static_cast<int>(count + 1), view_.Totals);
    // This last row needs its items as well, since the width loop below reads the item of each
    // cell and relies on its being there.
    if (count == 0)
        put(static_cast<int>(count + 2), TGridRow{});
    // A column widens to show its longest cell whole; it never narrows while the window is open.
    const QFontMetrics metrics(grid_->font());
    int total = 0;
    for (int id = 0; id < CellCount; ++id) {
        // The search starts from the present width. A text of 80 pixels asks for 80 + 12 = 92, so
        // a column of 60 grows to 92 and one of 100 stays as it is.
        int widest = grid_->columnWidth(id);
        for (int row = 0; row < grid_->rowCount(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(grid_->item(row, id)->text()) + 12);
        grid_->setColumnWidth(id, widest);
        total += widest;
    }

    name_->setText(open_ ? Tr(ShownPortfolioName(port_.Name)) : QString());
    start_->setText(open_ ? Tr(port_.StartDate) : QString());
    date_label_->setText(Tr(date_));
    proc_->setText(Tr(view_.SinceStart));
    yearProc_->setText(Tr(view_.ThisYear));
    portVal_->setText(Tr(view_.PortValue));
    cash_->setText(Tr(view_.CashText));
    total_->setText(Tr(view_.TotalText));
    part_->setText(Tr(view_.PartsText));
    valPerPart_->setText(Tr(view_.ValuePerPartText));
    prcTot_->setText(Tr(view_.PercentHoldings));
    prcCash_->setText(Tr(view_.PercentCash));
    pie_->DrawPie(view_.MarketValue, view_.Cash);
    for (QLabel* label : {index_, indexStartStr_, indexStart_, indexYearStr_, indexYear_})
        label->setVisible(view_.ShowIndex);
    index_->setText(Tr(view_.IndexName));
    indexStart_->setText(Tr(view_.IndexSinceStart));
    indexYear_->setText(Tr(view_.IndexThisYear));
    indexYearStr_->setText(Tr(view_.IndexThisYearLabel));
    marks_->SetRows(view_.Rows, Separator());

    // The sheet takes several of its texts from the labels, so this part must stay below the code
    // that fills them, or it would carry the name and start date of the previous display.
    sheet_.Name = Narrow(name_->text());
    sheet_.StartStr = Narrow(startStr_->text());
    sheet_.Start = Narrow(start_->text());
    sheet_.DateStr = Narrow(dateStr_->text());
    sheet_.Date = date_;
    sheet_.ProcStr = Narrow(procStr_->text());
    sheet_.Proc = view_.SinceStart;
    sheet_.YearProc = view_.ThisYear;
    for (int id = 0; id < CellCount; ++id)
        sheet_.Headings[static_cast<std::size_t>(id)] = Narrow(grid_->horizontalHeaderItem(id)->text());
    sheet_.Rows = view_.Rows;
    // The sheet has one blank row between the holdings and the totals. Unlike the grid it gets no
    // further blank row when there are no holdings.
    sheet_.Rows.emplace_back();
    sheet_.Rows.push_back(view_.Totals);
    // The order is the one on display at this moment; dragging a column later does not change the
    // sheet by itself.
    sheet_.Order = ColumnOrder(*grid_);
    sheet_.PortValStr = Narrow(portValStr_->text());
    sheet_.PortVal = view_.PortValue;
    sheet_.PrcTot = view_.PercentHoldings;
    sheet_.CashStr = Narrow(cashStr_->text());
    sheet_.Cash = view_.CashText;
    sheet_.PrcCash = view_.PercentCash;
    sheet_.TotalStr = Narrow(totalStr_->text());
    sheet_.Total = view_.TotalText;
}

void MainWindow::SaveObjList() {
    if (!open_ || port_.ObjList.empty())
        return;
    std::vector<std::pair<std::string, std::string>> namesAndCodes;
    for (const TPortRec& holding : holdings_) {
        std::string name;
        // A holding whose code has no name in the database is left out of the list.
        if (db_.GetObjName(holding.Code, name) && !name.empty())
            namesAndCodes.emplace_back(name, holding.Code);
    }
    morport::SaveObjList(setsFolder_, port_.ObjList, namesAndCodes);
}

namespace {

/// Why a save failed, by the errno that it left.
std::string SaveFailureReason(int error) {
    // A used-up quota is reported as a full disk, and a read-only file system or a directory in
    // the file's place as missing write access. Other errors are given in the system's own words.
    switch (error) {
    case ENOSPC:
    case EDQUOT: return Txt(Text::DiskFull);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return Txt(Text::NoWriteAccess);
    default: return std::strerror(error);
    }
}

}  // namespace

bool MainWindow::SaveFiles(bool settings, bool closing) {
    const struct {
        bool wanted;
        std::string file;
        std::function<bool()> save;
    } saves[] = {
        {settings, ini_.path(), [this] { return WriteSettings(ini_, settings_, Separator()); }},
        {open_, places_.CashFile(port_.Folder), [this] { return SaveCash(places_, port_, Separator()); }},
        {open_, places_.TransFile(port_.Folder), [this] { return SaveTrans(places_, port_, Separator()); }},
    };
    // The files are written one after another: settings, cash, trades. Stopping at a later one
    // does not undo those already written.
    for (const auto& [wanted, file, save] : saves) {
        if (!wanted)
            continue;
        // A failure keeps everything in memory; the user tries again, stays, or goes on without the file.
        while (!save()) {
            // errno is read directly after the failed save, before the message is put together,
            // because other library calls may overwrite it. A save function must therefore return
            // false with errno still set by its own failure.
            const std::string reason = SaveFailureReason(errno);
            const Answer answer =
                MsgBox(formatText(Txt(closing ? Text::SaveFailedClosing : Text::SaveFailedGoingOn),
                                  path::nativeSpelling(file), reason),
                       Txt(Text::ProgramTitle), Box::YesNoCancel);
            // No gives up this file only and goes on to the next. Yes falls through both tests and
            // the loop tries again; another answer ends the whole saving.
            if (answer == Answer::No)
                break;
            if (answer != Answer::Yes)
                return false;
        }
    }
    // True means that the user did not stop, not that each file was written: one passed over with
    // No ends here too.
    return true;
}

bool MainWindow::Load(const std::string& folder) {
    TLoadResult loaded = LoadPortfolio(places_, folder, Separator(), ini_);
    if (!loaded.Portfolio) {
        // A line number above 0 means that the fault can be pinned to a place in a file; otherwise
        // only a general message is shown.
        if (loaded.Fault.Line > 0)
            MsgBox(formatText(Txt(Text::BadFileLine), loaded.Fault.Line,
                              path::nativeSpelling(loaded.Fault.File)),
                   Txt(Text::ProgramTitle), Box::Warning);
        else
            MsgBox("Error !", "", Box::Information);
        return false;
    }
    // The former portfolio is replaced only now, after the new one has been read whole. Neither
    // open_ nor the display changes here: holdings_ and view_ describe the former state until the
    // caller runs RecalcAt.
    port_ = std::move(*loaded.Portfolio);
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The folder and the column order must be in settings_ before SaveFiles runs, since it writes
    // settings_ as it stands. Start hands the stored order back to the grid through setTexts.
    settings_.CurrPort = port_.Folder;
    settings_.ColIdx = ColumnOrder(*grid_);
    // The files are written while the window is still open, so that a failed write can keep it open.
    if (!SaveFiles(true, true))
        return event->ignore();
    event->accept();
}

}  // namespace morvalen::morport
