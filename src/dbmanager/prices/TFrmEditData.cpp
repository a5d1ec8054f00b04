/*
 * Edits one object's daily prices in a grid whose cells are changed through a separate field below
 * it. PriceEditor holds the rows and their rules, PriceModel shows them, and the form moves
 * between cells, commits typed text and checks a row before it is left. With browse_ set, Next and
 * Previous walk the object list; otherwise they walk the rows with errors. lastRow_, lastColumn_
 * and oldValue_ tell which cell the field belongs to, so a value must be committed and its row
 * checked before SelectCell() replaces them.
 */
#include "dbmanager/prices/TFrmEditData.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/core/checks/CheckData.h"
#include "dbmanager/core/prices/PricePrint.h"
#include "dbmanager/objects/TFrmEditObjList.h"
#include "dbmanager/prices/PrintForms.h"
#include "dbmanager/prices/TFrmNewData.h"
#include "dbmanager/splits/SplitForms.h"
#include "platform/Numbers.h"
#include "tools/common/Forms.h"
#include "tools/common/print/PageWriter.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

using tools::GetDbText;

// Sets the fixed height of the grid and the window within which ScrollToCurrent() places a row.
constexpr int visibleRows = 6;

}  // namespace

// Row 0 of the price rows holds the headings, so the model has one row fewer: 251 rows give 250,
// and model row 0 is grid row 1. The form counts in grid rows and converts at the model's edge. A
// valid parent gets 0, since a table's cells have no children.
int PriceModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_->rowCount() - 1;
}

int PriceModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : priceColumns;
}

QVariant PriceModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole)
        return shown(rows_->text(index.row() + 1, index.column()));
    // Columns after the date are aligned right; the date keeps the view's default.
    if (role == Qt::TextAlignmentRole && index.column() > DateColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant PriceModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return shown(rows_->text(0, section));
    return {};
}

Qt::ItemFlags PriceModel::flags(const QModelIndex& index) const {
    // The date column stands fixed, as the headings do.
    return index.column() == DateColumn ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// Announces a change of the rows that has already been made. A reset also clears the view's
// current cell, so callers go on to select one or to show the empty state.
void PriceModel::reset() {
    beginResetModel();
    endResetModel();
}

// Takes a grid row, counted from 1, and has the view redraw all its columns.
void PriceModel::rowChanged(int gridRow) {
    Q_EMIT dataChanged(index(gridRow - 1, 0), index(gridRow - 1, priceColumns - 1));
}

TFrmEditData::TFrmEditData(QWidget* parent, tools::TRawData& raw, Settings& settings)
    : ManagerDialog(parent), raw_(&raw), settings_(&settings), editor_(raw, settings) {
    model_ = std::make_unique<PriceModel>(editor_.rows());
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* object = new QHBoxLayout;
    object->addWidget(new QLabel(caption(Text::CurrentObject)));
    ObjNameLabel = new QLabel;
    ObjNameLabel->setTextFormat(Qt::PlainText);
    object->addWidget(ObjNameLabel, 1);
    left->addLayout(object);

    StringGrid = new QTableView;
    StringGrid->setModel(model_.get());
    StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid->verticalHeader()->hide();
    StringGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid->horizontalHeader()->setHighlightSections(false);
    const QFontMetrics metrics = StringGrid->fontMetrics();
    const int rowHeight = tools::gridRowHeight(StringGrid->font(), 20);
    StringGrid->verticalHeader()->setDefaultSectionSize(rowHeight);
    StringGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int dateWidth = metrics.horizontalAdvance(QStringLiteral("0000-00-00")) + 14;
    // A value column fits thirteen dashes or the split text, whichever is wider in the present
    // font.
    const int valueWidth = std::max(metrics.horizontalAdvance(QStringLiteral("-------------")),
                                    metrics.horizontalAdvance(caption(Text::SplitType1))) +
                           14;
    StringGrid->setColumnWidth(0, dateWidth);
    for (int column = 1; column < priceColumns; ++column)
        StringGrid->setColumnWidth(column, valueWidth);
    // The horizontal scroll bar is off, so the width must hold the date, six value columns and the
    // vertical bar.
    StringGrid->setFixedWidth(dateWidth + 6 * valueWidth +
                              StringGrid->verticalScrollBar()->sizeHint().width() + 4);
    StringGrid->setFixedHeight(StringGrid->horizontalHeader()->sizeHint().height() + visibleRows * rowHeight +
                               4);
    left->addWidget(StringGrid);

    auto* valueRow = new QHBoxLayout;
    EditDataBox = new QLineEdit;
    EditDataBox->setMaxLength(14);
    EditDataBox->setFixedWidth(metrics.horizontalAdvance(QString(15, QLatin1Char('0'))));
    DayInfoLabel = new QLabel;
    DayInfoLabel->setTextFormat(Qt::PlainText);
    ColRowLabel = new QLabel;
    ColRowLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ColRowLabel->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("(0,00000)")));
    valueRow->addWidget(EditDataBox);
    valueRow->addWidget(DayInfoLabel, 1);
    valueRow->addWidget(ColRowLabel);
    left->addLayout(valueRow);
    auto* boxes = new QHBoxLayout;
    ClosedDayBox = new QCheckBox(caption(Text::ClosedDayBox));
    ZeroToStarBox = new QCheckBox;
    AdjustDataBox = new QCheckBox(caption(Text::IssueAdjusted));
    boxes->addWidget(ClosedDayBox);
    boxes->addWidget(ZeroToStarBox);
    boxes->addStretch();
    boxes->addWidget(AdjustDataBox);
    left->addLayout(boxes);
    layout->addLayout(left);

    auto* buttons = new QVBoxLayout;
    BtnNext = button(Text::Next);
    BtnPrev = button(Text::Previous);
    BtnSave = button(Text::Save);
    BtnNew = button(Text::New);
    BtnDel = button(Text::Delete);
    BtnSplit = button(Text::SplitsButton);
    BtnPrint = button(Text::Print);
    BtnClose = button(Text::Close);
    // In a QDialog, Enter presses an auto-default button. Switched off, Enter in the grid does not
    // set off one of these actions.
    for (QPushButton* each : {BtnNext, BtnPrev, BtnSave, BtnNew, BtnDel, BtnSplit, BtnPrint}) {
        buttons->addWidget(each);
        each->setAutoDefault(false);
    }
    buttons->addStretch();
    buttons->addWidget(BtnClose);
    BtnClose->setAutoDefault(false);
    layout->addLayout(buttons);
    setFormSize(*this, {483, 280});

    FrmNewData = new TFrmNewData(this, settings.DecimalSeparator);
    FrmShowSplits = new TFrmShowSplits(this, settings);
    FrmLoad = new TFrmLoad(this);
    FrmDataPrint = new TFrmDataPrint(this);
    FrmPrint = new TFrmPrint(this);

    // The selection model comes into being with setModel(), so this connection must follow it.
    // Moves made by the form itself set moving_ and do not reach cellChanged().
    connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!moving_ && current.isValid())
                    cellChanged(current.row() + 1, current.column());
            });
    // When the grid is scrolled, the current cell goes to the top visible row, in the same column
    // but not in the date column. While the value field has the focus, scrolling leaves the
    // current cell alone, so a value being typed is not disturbed.
    connect(StringGrid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
        if (moving_ || loading_ || EditDataBox->hasFocus() || empty_)
            return;
        const QModelIndex topIndex = model_->index(top, std::max(currentColumn(), 1));
        if (topIndex.isValid() && topIndex.row() + 1 != currentRow())
            StringGrid->selectionModel()->setCurrentIndex(topIndex, QItemSelectionModel::ClearAndSelect);
    });
    EditDataBox->installEventFilter(this);
    StringGrid->viewport()->installEventFilter(this);
    // The boxes use clicked rather than toggled, because clicked is not emitted by setChecked();
    // the code can set a box without starting its handler.
    connect(ClosedDayBox, &QCheckBox::clicked, this, [this] { closedDayClicked(); });
    connect(ZeroToStarBox, &QCheckBox::clicked, this, [this](bool on) {
        editor_.setZeroToStar(on);
        EditDataBox->setFocus();
    });
    connect(AdjustDataBox, &QCheckBox::clicked, this, [this] { adjustToggled(); });
    connect(BtnDel, &QPushButton::clicked, this, [this] { deleteDay(); });
    connect(BtnNew, &QPushButton::clicked, this, [this] { newDay(); });
    connect(BtnNext, &QPushButton::clicked, this, [this] { step(true); });
    connect(BtnPrev, &QPushButton::clicked, this, [this] { step(false); });
    connect(BtnSplit, &QPushButton::clicked, this, [this] { splits(); });
    connect(BtnPrint, &QPushButton::clicked, this, [this] { print(); });
    connect(BtnClose, &QPushButton::clicked, this, [this] { closeForm(); });
    connect(BtnSave, &QPushButton::clicked, this, [this] {
        // A value still in the field goes into the rows first; if it is refused, nothing is saved.
        if (EditDataBox->isEnabled() && !EditDataBox->text().isEmpty() && !CommitValue())
            return;
        SaveChanges(Text::SavePermanently, YesNo);
    });
    // Its form, unlike the manager's other dialogs, stands in the middle of the screen.
    tools::centreOnTheScreenWhenShown(*this);
}

TFrmEditData::~TFrmEditData() {
    // model_ is destroyed with the members, before the QWidget destructor deletes the child view,
    // so the view lets go of the model first.
    StringGrid->setModel(nullptr);
}

// Gives the grid row, counted from 1. Without a current cell, as right after a model reset, it
// falls back to 1.
int TFrmEditData::currentRow() const {
    const QModelIndex index = StringGrid->currentIndex();
    return index.isValid() ? index.row() + 1 : 1;
}

int TFrmEditData::currentColumn() const {
    const QModelIndex index = StringGrid->currentIndex();
    return index.isValid() ? index.column() : 1;
}

int TFrmEditData::exec() {
    if (list_)
        list_->First();
    editor_.setZeroToStar(false);
    ZeroToStarBox->setChecked(false);
    ZeroToStarBox->setVisible(!browse_);
    if (browse_) {
        BtnNext->setEnabled(list_ && list_->Count() > 1);
    } else {
        setWindowTitle(caption(Text::CorrectPrices));
        ZeroToStarBox->setText(
            shown(formatText(GetDbText(Text::ZeroToStar), std::string(1, settings_->DecimalSeparator))));
    }
    // The list has just been put at its first object, so there is nothing before it.
    BtnPrev->setEnabled(false);
    // Prices start unadjusted only when browsing with the RawData setting. In error mode they are
    // adjusted, and the box cannot be changed.
    AdjustDataBox->setChecked(!(browse_ && settings_->RawData));
    AdjustDataBox->setEnabled(browse_);
    pressed_ = false;
    // A zero timer fires once the event loop of ManagerDialog::exec() runs, so the load does not
    // hold up the start of the dialog.
    QTimer::singleShot(0, this, [this] {
        if (!printing_)
            LoadGrid();
    });
    return ManagerDialog::exec();
}

// Moves to a cell without commit or check, as moving_ keeps cellChanged() out, and then loads the
// field from that cell. Text not yet committed is lost here. Out-of-range targets are clamped:
// with 250 rows, row 255 becomes 250, and column 0 becomes 1.
void TFrmEditData::SelectCell(int row, int column) {
    // The inner max keeps the upper bound at 1 or more when there are no rows, since std::clamp is
    // undefined if the upper bound lies below the lower.
    row = std::clamp(row, 1, std::max(editor_.rows().lastRow(), 1));
    column = std::clamp(column, 1, priceColumns - 1);
    moving_ = true;
    StringGrid->selectionModel()->setCurrentIndex(model_->index(row - 1, column),
                                                  QItemSelectionModel::ClearAndSelect);
    StringGrid->scrollTo(model_->index(row - 1, column));
    moving_ = false;
    ShowCurrentCell();
    updateErrorButtons();
}

void TFrmEditData::ScrollToCurrent() {
    const int top = editor_.ScrollTop(currentRow(), visibleRows);
    moving_ = true;
    StringGrid->scrollTo(model_->index(top - 1, 0), QAbstractItemView::PositionAtTop);
    moving_ = false;
}

void TFrmEditData::EnableEditing(bool on) {
    for (QWidget* each :
         std::initializer_list<QWidget*>{StringGrid, EditDataBox, ClosedDayBox, BtnSave, BtnDel, BtnPrint})
        each->setEnabled(on);
    AdjustDataBox->setEnabled(on && browse_);
    // These three stay usable without prices, so that a first day can be entered, the splits
    // opened or the form closed.
    BtnNew->setEnabled(true);
    BtnSplit->setEnabled(true);
    BtnClose->setEnabled(true);
}

void TFrmEditData::LoadGrid() {
    // The buttons are off during the load, because processEvents() would deliver clicks on them.
    // Their states are kept and restored, so a caller that wants other states must set them before
    // calling.
    const bool next = BtnNext->isEnabled();
    const bool previous = BtnPrev->isEnabled();
    BtnNext->setEnabled(false);
    BtnPrev->setEnabled(false);
    EditDataBox->setEnabled(false);
    // While this is set, the scroll bar handler does nothing and LeaveRow() does not check the old
    // row against rows that are being replaced.
    loading_ = true;
    const WaitCursor wait;
    FrmLoad->show();
    QApplication::processEvents();
    const bool adjusted = !(browse_ && !AdjustDataBox->isChecked());
    std::string code;
    std::string name;
    if (list_ && list_->GetCode(code))
        list_->GetName(name);
    // An object without a name is shown by its prefixed code.
    ObjNameLabel->setText(shown(name.empty() && !code.empty() ? codePrefix() + code : name));
    // The error list is passed on only in error mode; when browsing, the rows are loaded without
    // it.
    const bool loaded = !code.empty() && editor_.load(code, adjusted, browse_ ? nullptr : errors_);
    if (!loaded)
        editor_.clear(code);
    model_->reset();
    BtnNext->setEnabled(next);
    BtnPrev->setEnabled(previous);
    FrmLoad->hide();
    loading_ = false;
    if (!loaded) {
        emptyState();
        return;
    }
    empty_ = false;
    EnableEditing(true);
    StringGrid->setFocus();
    // Browsing starts at the latest row. Error mode starts at the first faulty cell, and
    // SelectCell() then sets Next and Previous by the errors before and after it.
    if (browse_ || !editor_.hasErrors()) {
        SelectCell(editor_.rows().lastRow(), HighColumn);
    } else {
        const int row = editor_.FirstErrorRow();
        SelectCell(row, editor_.ErrorColumn(row));
        ScrollToCurrent();
    }
    editor_.setSaved(true);
}

void TFrmEditData::emptyState() {
    // Set before anything else, so that updateErrorButtons() and the scroll handler leave the
    // empty grid alone.
    empty_ = true;
    EnableEditing(false);
    DayInfoLabel->clear();
    ColRowLabel->clear();
    ClosedDayBox->setChecked(false);
    EditDataBox->clear();
    editor_.setSaved(true);
    BtnNew->setFocus();
}

void TFrmEditData::ShowCurrentCell() {
    const int row = currentRow();
    const int column = currentColumn();
    const PriceRows& rows = editor_.rows();
    ColRowLabel->setText(QStringLiteral("(%1,%2)").arg(column).arg(row));
    // Kept as the base for comparison: cellChanged() and editDay() commit only when the field
    // differs from it.
    oldValue_ = rows.text(row, column);
    EditDataBox->setText(shown(oldValue_));
    // Needs the grid enabled and empty_ cleared, so both must be put right before a cell is
    // selected. A row that is not editable shows its text, but field, closed-day box and Delete
    // are off.
    const bool editable = StringGrid->isEnabled() && !empty_ && rows.row(row).editable();
    EditDataBox->setEnabled(editable);
    ClosedDayBox->setEnabled(editable);
    BtnDel->setEnabled(editable);
    ClosedDayBox->setChecked(rows.status(row).starts_with("C"));
    DayInfoLabel->setText(editable ? shown(rows.text(0, column) + ": (" + rows.dateText(row) + ")")
                                   : QString());
    if (editable) {
        EditDataBox->setFocus();
        EditDataBox->selectAll();
    }
    // From here on the field belongs to this cell. CommitValue() writes to it even if the grid's
    // current cell has moved on.
    lastRow_ = row;
    lastColumn_ = column;
}

// Writes the field into the cell it was loaded from and returns false if the editor refuses the
// text. Callers must then stop, since the user is back at that cell.
bool TFrmEditData::CommitValue() {
    const std::string text = StripLeadingBlanks(typed(EditDataBox->text()));
    if (editor_.CommitValue(lastRow_, lastColumn_, text, oldValue_) == PriceEditor::Commit::Invalid) {
        SelectCell(lastRow_, lastColumn_);
        // SelectCell() has just filled the field with the stored value, so the refused text is put
        // back for correction.
        EditDataBox->setText(shown(text));
        EditDataBox->setFocus();
        EditDataBox->selectAll();
        return false;
    }
    model_->rowChanged(lastRow_);
    // Read back from the rows, so that the comparison uses the text as it was stored.
    oldValue_ = editor_.rows().text(lastRow_, lastColumn_);
    return true;
}

// Checks the row that the field belongs to, and returns false after selecting the faulty column.
// Unforced, it serves a move already made: within the same row it just shows the new cell. Forced,
// it checks even if the current row is still the same, and leaves showing a cell to the caller.
bool TFrmEditData::LeaveRow(bool forced) {
    if (!forced && currentRow() == lastRow_) {
        ShowCurrentCell();
        return true;
    }
    // The remembered row may lie beyond a newly loaded, shorter set: 250 is not checked when the
    // grid now ends at 120.
    if (!loading_ && lastRow_ <= editor_.rows().lastRow()) {
        if (const std::optional<int> column = editor_.checkRow(lastRow_)) {
            SelectCell(lastRow_, *column);
            EditDataBox->setFocus();
            EditDataBox->selectAll();
            return false;
        }
    }
    if (!forced)
        ShowCurrentCell();
    return true;
}

void TFrmEditData::cellChanged(int row, int column) {
    // The date cell cannot be edited, so the move ends in the same row at the column last used.
    if (column == DateColumn) {
        SelectCell(row, std::max(lastColumn_, 1));
        return;
    }
    const int fromRow = lastRow_;
    const int fromColumn = lastColumn_;
    if (!skipCommit_ && EditDataBox->isEnabled() && !EditDataBox->text().isEmpty() &&
        typed(EditDataBox->text()) != oldValue_) {
        // The grid has already moved. It is set back to the old cell for the commit, so a refused
        // value leaves the user there, and then forward again, because LeaveRow() compares the
        // current row with the old one.
        moving_ = true;
        StringGrid->selectionModel()->setCurrentIndex(model_->index(fromRow - 1, fromColumn),
                                                      QItemSelectionModel::ClearAndSelect);
        moving_ = false;
        if (!CommitValue())
            return;
        moving_ = true;
        StringGrid->selectionModel()->setCurrentIndex(model_->index(row - 1, column),
                                                      QItemSelectionModel::ClearAndSelect);
        moving_ = false;
    }
    // The skip holds for one move: after a day is closed or deleted, the text left in the field
    // must not be written.
    skipCommit_ = false;
    if (!LeaveRow(false))
        return;
    updateErrorButtons();
}

void TFrmEditData::updateErrorButtons() {
    // When browsing, Next and Previous concern the object list, and step() sets them instead.
    if (browse_ || empty_)
        return;
    BtnNext->setEnabled(!editor_.AtLastError(currentRow()));
    BtnPrev->setEnabled(!editor_.AtFirstError(currentRow()));
}

void TFrmEditData::valueKey(int key) {
    const PriceRows& rows = editor_.rows();
    const int row = currentRow();
    const int column = currentColumn();
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // Enter, or an arrow in an empty field, restores the stored text and stays in the cell.
    if (key == Qt::Key_Return || key == Qt::Key_Enter ||
        (arrow && (!EditDataBox->isEnabled() || EditDataBox->text().isEmpty()))) {
        EditDataBox->setText(shown(rows.text(row, column)));
        EditDataBox->selectAll();
        return;
    }
    // Every key that moves commits what was typed, as a click into the grid does.
    if (EditDataBox->isEnabled() && !EditDataBox->text().isEmpty()) {
        EditDataBox->setText(shown(StripLeadingBlanks(typed(EditDataBox->text()))));
        if (!CommitValue())
            return;
    }
    int toRow = row;
    int toColumn = column;
    // Right from the EVolume column of row 10 looks for an editable row from 11 onwards and lands
    // in its High column; Left does the reverse. Up, Down and the page keys keep the column. Home
    // and End go to the first and last row as they are, editable or not.
    switch (key) {
    case Qt::Key_Right:
        if (column < EVolumeColumn) {
            ++toColumn;
        } else if (row < rows.lastRow()) {
            toRow = rows.NearestEditableRow(row + 1, 1);
            toColumn = HighColumn;
        }
        break;
    case Qt::Key_Left:
        if (column > HighColumn) {
            --toColumn;
        } else if (row > 1) {
            toRow = rows.NearestEditableRow(row - 1, -1);
            toColumn = EVolumeColumn;
        }
        break;
    case Qt::Key_Down: toRow = rows.NearestEditableRow(row + 1, 1); break;
    case Qt::Key_Up: toRow = rows.NearestEditableRow(row - 1, -1); break;
    // With six rows visible, a step of five keeps one row in common: from row 10 the target is 15.
    case Qt::Key_PageDown: toRow = rows.NearestEditableRow(row + 5, 1); break;
    case Qt::Key_PageUp: toRow = rows.NearestEditableRow(row - 5, -1); break;
    case Qt::Key_Home: toRow = 1; break;
    case Qt::Key_End: toRow = rows.lastRow(); break;
    default: return;
    }
    // The check comes before SelectCell(), which replaces lastRow_. A move within the row needs no
    // check.
    if (toRow == row || LeaveRow(true))
        SelectCell(toRow, toColumn);
}

bool TFrmEditData::eventFilter(QObject* object, QEvent* event) {
    if (object == EditDataBox && event->type() == QEvent::KeyPress) {
        // A mnemonic of a button that is disabled must not type its letter.
        if (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier)
            return true;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true keeps these keys from the line edit, so the arrows move between cells and
        // not within the text.
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Return:
        case Qt::Key_Enter: valueKey(key); return true;
        default: return false;
        }
    }
    if (object == EditDataBox &&
        (event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease)) {
        const int key = event->type() == QEvent::KeyRelease ? static_cast<QKeyEvent*>(event)->key() : 0;
        // Key 0 stands for a mouse release, and in Qt's key codes the range from Home to PageDown
        // holds the arrows too. Selecting the whole text lets the next typed character replace the
        // value.
        if (key == 0 || (key >= Qt::Key_Home && key <= Qt::Key_PageDown) || key == Qt::Key_Return)
            EditDataBox->selectAll();
        return false;
    }
    if (object == StringGrid->viewport() && event->type() == QEvent::MouseButtonPress) {
        pressed_ = true;
        const QModelIndex index = StringGrid->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // A press on a date is consumed here, so it does not make the date cell current. It opens
        // the day for editing if the status starts with O.
        if (index.isValid() && index.column() == DateColumn) {
            if (editor_.rows().status(index.row() + 1).starts_with("O"))
                editDay(index.row() + 1);
            return true;
        }
    }
    return ManagerDialog::eventFilter(object, event);
}

void TFrmEditData::closedDayClicked() {
    const int row = currentRow();
    // The box already shows its new state when the click arrives. Checked means that the day is to
    // be closed. Unchecked means that it is to be opened again, which needs prices and so goes
    // through the new-data dialog; if that is cancelled, the box is checked again.
    if (ClosedDayBox->isChecked()) {
        EditDataBox->setEnabled(false);
        if (editor_.closeDay(row)) {
            model_->rowChanged(row);
            skipCommit_ = true;
            const PriceRows& rows = editor_.rows();
            if (row < rows.lastRow())
                SelectCell(rows.NearestEditableRow(row + 1, 1), HighColumn);
            else
                SelectCell(row > 1 ? row - 1 : row, HighColumn);
        } else {
            ClosedDayBox->setChecked(false);
        }
        // Sets the field by the row now current, which also turns it on again after a refused
        // closing.
        EditDataBox->setEnabled(editor_.rows().row(currentRow()).editable());
    } else {
        FrmNewData->SetGrid(&editor_.rows(), !empty_);
        FrmNewData->SetValues(editor_.rows().dateText(row), {}, false);
        if (FrmNewData->exec() == QDialog::Accepted)
            afterDialog(FrmNewData->writtenRow());
        else
            ClosedDayBox->setChecked(true);
    }
    EditDataBox->setFocus();
    EditDataBox->selectAll();
}

void TFrmEditData::deleteDay() {
    const int row = currentRow();
    skipCommit_ = true;
    if (!editor_.deleteDay(row)) {
        EditDataBox->setFocus();
        EditDataBox->selectAll();
        return;
    }
    // The row is redrawn, not taken out of the model, so the row numbers after it still hold.
    model_->rowChanged(row);
    const PriceRows& rows = editor_.rows();
    SelectCell(row < rows.lastRow() ? rows.NearestEditableRow(row + 1, 1) : row, HighColumn);
}

void TFrmEditData::afterDialog(int written) {
    editor_.dayWritten();
    // A full reset, since the dialog may have added a row, which rowChanged() could not announce.
    model_->reset();
    // This must precede SelectCell(), because ShowCurrentCell() opens the field only in an enabled
    // grid that is not empty.
    if (empty_) {
        empty_ = false;
        EnableEditing(true);
    }
    SelectCell(written, HighColumn);
}

void TFrmEditData::newDay() {
    // An empty grid has no row to check, and the first day is entered by this way too.
    if (!empty_ && !LeaveRow(true))
        return;
    FrmNewData->SetGrid(&editor_.rows(), !empty_);
    FrmNewData->SetValues({}, {}, false);
    if (FrmNewData->exec() == QDialog::Accepted)
        afterDialog(FrmNewData->writtenRow());
}

void TFrmEditData::editDay(int row) {
    // The press selects the row as a click on any cell does: what was typed goes into its cell first.
    const bool commit = !skipCommit_ && EditDataBox->isEnabled() && !EditDataBox->text().isEmpty() &&
                        typed(EditDataBox->text()) != oldValue_;
    skipCommit_ = false;
    if ((commit && !CommitValue()) || (row != lastRow_ && !LeaveRow(true)))
        return;
    SelectCell(row, lastColumn_);
    PriceRows& rows = editor_.rows();
    // Copies of the old values, kept to tell afterwards whether the dialog changed anything.
    std::array<std::string, 6> values;
    for (int column = HighColumn; column <= EVolumeColumn; ++column)
        values[column - 1] = rows.text(row, column);
    const bool wasSaved = editor_.saved();
    FrmNewData->SetGrid(&rows, !empty_);
    FrmNewData->SetValues(rows.dateText(row), values, true);
    if (FrmNewData->exec() != QDialog::Accepted)
        return;
    bool same = true;
    for (int column = HighColumn; column <= EVolumeColumn; ++column)
        same = same && rows.text(row, column) == values[column - 1];
    afterDialog(FrmNewData->writtenRow());
    // Confirming the dialog without a change keeps a saved grid saved. A grid with earlier unsaved
    // changes stays unsaved, whatever the comparison says.
    editor_.setSaved(wasSaved && same);
}

// Asks the question and tells the caller whether it may go on. Stay follows Cancel, a row that
// fails its check, or a failed write; No goes on without writing. The value field is not committed
// here, so step(), closeForm() and the Save button do that first.
TFrmEditData::SaveResult TFrmEditData::SaveChanges(const TextId& question, MessageKind kind) {
    const int answer = ShowMsg(GetDbText(question), GetDbText(Text::SavePrices), kind, kind == YesNo);
    SaveResult result = SaveResult::GoOn;
    if (answer == ResultCancel) {
        result = SaveResult::Stay;
    } else if (answer == ResultYes) {
        if (!empty_ && !LeaveRow(true)) {
            result = SaveResult::Stay;
        } else {
            const WaitCursor wait;
            if (!editor_.writeChanges())
                result = SaveResult::Stay;
        }
    }
    if (EditDataBox->isEnabled()) {
        EditDataBox->setFocus();
        EditDataBox->selectAll();
    }
    return result;
}

void TFrmEditData::step(bool forward) {
    if (EditDataBox->isEnabled() && !EditDataBox->text().isEmpty() && !CommitValue())
        return;
    if (!browse_) {
        // In error mode the step leads to another faulty row of the same object. If the row found
        // is the current one, its check is skipped and its faulty cell is selected again.
        const int row = forward ? editor_.NextErrorRow(currentRow()) : editor_.PrevErrorRow(currentRow());
        if (row != currentRow() && !LeaveRow(true))
            return;
        SelectCell(row, editor_.ErrorColumn(row));
        ScrollToCurrent();
        return;
    }
    if (!list_)
        return;
    if (!editor_.saved() && SaveChanges(Text::SavePermanently, YesNoCancel) == SaveResult::Stay)
        return;
    if (forward ? list_->Next() : list_->Prev()) {
        // Set before LoadGrid(), which saves and restores both states. After a step forward there
        // is surely a previous object, so only the end of the list needs testing, and the reverse
        // holds for a step back.
        BtnNext->setEnabled(!forward || !list_->IsLast());
        BtnPrev->setEnabled(forward || !list_->IsFirst());
        LoadGrid();
    }
}

void TFrmEditData::adjustToggled() {
    // Reloading drops the grid's changes, so they are offered for saving first. The zero-to-star
    // option counts as a change even if no value was edited.
    if ((!editor_.saved() || editor_.zeroToStar()) &&
        SaveChanges(Text::ReloadSaveFirst, YesNo) == SaveResult::Stay) {
        // The click has already changed the box, so staying with the old prices means turning it
        // back.
        AdjustDataBox->setChecked(!AdjustDataBox->isChecked());
        return;
    }
    LoadGrid();
    if (EditDataBox->isEnabled())
        EditDataBox->setFocus();
}

void TFrmEditData::splits() {
    if (!empty_ && !LeaveRow(true))
        return;
    std::string code;
    if (!list_ || !list_->GetCode(code) || code.empty() || !db_)
        return;
    // The split dialog and the check both work on lists, so the current object is handed to them
    // as a list of one.
    tools::TMemObject one(*db_, true);
    one.Add(code);
    FrmShowSplits->SetDBObj(db_);
    FrmShowSplits->SetObjList(&one);
    FrmShowSplits->SetRawData(raw_);
    FrmShowSplits->exec();
    if (empty_ || !FrmShowSplits->SplitsChanged())
        return;
    // Changes that could not be saved stay in the grid; a save converts them by the splits they were
    // loaded with.
    if ((!editor_.saved() || editor_.zeroToStar()) &&
        SaveChanges(Text::ReloadSaveFirst, YesNo) == SaveResult::Stay)
        return;
    // The object is checked anew before LoadGrid(), which takes the faulty cells from errors_.
    if (!browse_ && check_ && errors_) {
        const WaitCursor wait;
        check_->SetObjList(&one);
        check_->SetPerObject(false);
        check_->SetErrList(errors_);
        check_->Run();
    }
    LoadGrid();
}

void TFrmEditData::print() {
    printing_ = true;
    const PriceRows& rows = editor_.rows();
    // The first and last rows bound the interval that the user may choose.
    FrmDataPrint->SetDateLimits(rows.dateText(1), rows.dateText(rows.lastRow()));
    const std::string title = typed(ObjNameLabel->text());
    if (FrmDataPrint->exec() == QDialog::Accepted) {
        if (std::optional<tools::PrintChoice> choice = tools::choosePrinter(this, title)) {
            const auto [start, stop] = FrmDataPrint->GetDateRange();
            const PrintRows range = rowsToPrint(rows, FrmDataPrint->AllDays(), start, stop);
            FrmPrint->SetTexts(GetDbText(Text::PrintingPrices),
                               formatText(GetDbText(Text::PrintingPricesFor), title));
            FrmPrint->SetPage(1);
            FrmPrint->start();
            // The callback lets pending events through, so that a click on Cancel in the progress
            // window is noticed during printing.
            tools::PageWriter writer(*choice->surface, [this] {
                QApplication::processEvents();
                return FrmPrint->cancelled();
            });
            // raw_ is shared with the split dialog, so this object's splits are loaded again just
            // before use.
            raw_->LoadSplits(editor_.code());
            printPriceData(writer, choice->copies, title, rows, range, raw_->Splits,
                           [this](int page) { FrmPrint->SetPage(page); });
            FrmPrint->hide();
        }
    }
    printing_ = false;
    if (EditDataBox->isEnabled()) {
        EditDataBox->setFocus();
        EditDataBox->selectAll();
    }
}

void TFrmEditData::closeForm() {
    if (EditDataBox->isEnabled() && !EditDataBox->text().isEmpty() && !CommitValue())
        return;
    if ((!editor_.saved() || editor_.zeroToStar()) &&
        SaveChanges(Text::SavePermanently, YesNoCancel) == SaveResult::Stay)
        return;
    // Ends the dialog through done(), because reject() is overridden to call this method and would
    // recurse.
    ManagerDialog::done(QDialog::Rejected);
}

// Escape and the window's close button reach QDialog::reject(), so they too commit the value and
// ask about saving.
void TFrmEditData::reject() {
    closeForm();
}

}  // namespace morvalen::kasdb
