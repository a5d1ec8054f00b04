/*
 * Shows a long list one page at a time: the QListWidget holds just the visible rows, and the owner
 * supplies texts through callbacks. Items are numbered from 1; top_ is the item in the first row,
 * so the current item is top_ plus the current row. Keys, wheel, scroll bar and searches change
 * top_, then call OnGoto, reloadPage and selectRow, in that order. Marks are kept by item number
 * in marks_, so they survive paging and are painted again when their rows come back. The edit
 * field holds the focus, and its events and the list's mouse events arrive through eventFilter.
 */
#include "tools/common/widgets/TSmartListBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

#include "tools/common/Forms.h"

namespace morvalen::tools {
namespace {

/// A found item's text is compared as the owner's buffers hold it.
constexpr std::size_t foundTextRoom = 80;

/// Set on the rows of marked items.
constexpr int markedRole = Qt::UserRole + 1;

/// A marked row keeps its mark colour when it is the current one too, framed by a dotted line, so that
/// the current item shows whether it is marked.
class MarkedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Unmarked rows, and marked ones that are not current, are painted the usual way; the mark
        // colour comes from the item's background.
        if (!index.data(markedRole).toBool() || !(option.state & QStyle::State_Selected)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem plain(option);
        // Without these flags the style paints no highlight over the mark colour.
        plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(painter, plain, index);
        painter->save();
        QPen pen(option.palette.color(QPalette::HighlightedText));
        pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        // Exclusive-or makes the dots contrast with whatever colour lies below them.
        painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

}  // namespace

TSmartListBox::TSmartListBox(QWidget* parent)
    : QWidget(parent),
      list_(new QListWidget(this)),
      scrollBar_(new QScrollBar(Qt::Vertical, this)),
      edit_(new QLineEdit(this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(list_, 0, 0);
    layout->addWidget(scrollBar_, 0, 1);
    layout->addWidget(edit_, 1, 0, 1, 2);
    // The list must not take the focus, because the keys are handled in the edit field's event
    // filter.
    list_->setFocusPolicy(Qt::NoFocus);
    // The list's own bar would span the loaded page alone; scrollBar_ spans all the items.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setItemDelegate(new MarkedRowDelegate(list_));
    // Mouse and wheel events of a scroll area go to its viewport, not to the list itself.
    list_->viewport()->installEventFilter(this);
    scrollBar_->setFocusPolicy(Qt::NoFocus);
    scrollBar_->setRange(1, 1);
    scrollBar_->setPageStep(1);
    edit_->installEventFilter(this);
    setFocusProxy(edit_);
    setVisibleRows(rows_);

    connect(scrollBar_, &QScrollBar::actionTriggered, this, [this](int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: scroll(Move::LineUp, -1, false); break;
        case QAbstractSlider::SliderSingleStepAdd: scroll(Move::LineDown, -1, false); break;
        case QAbstractSlider::SliderPageStepSub: scroll(Move::PageUp, -1, false); break;
        case QAbstractSlider::SliderPageStepAdd: scroll(Move::PageDown, -1, false); break;
        case QAbstractSlider::SliderToMinimum: scroll(Move::Home, -1, false); break;
        case QAbstractSlider::SliderToMaximum: scroll(Move::End, -1, false); break;
        // Dragging the slider ends up here and does nothing yet; the page is loaded when the
        // slider is released.
        default: return;
        }
        // The bar would step on by itself after this; it shows the current item instead.
        scrollBar_->setSliderPosition(CurrentIndex());
    });
    connect(scrollBar_, &QScrollBar::sliderReleased, this,
            [this] { scroll(Move::Position, scrollBar_->sliderPosition(), false); });
    // textEdited reports the user's typing and not setText, so the correction below does not call
    // this handler again.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (charCase_ == CharCase::Normal)
            return;
        const QString changed = charCase_ == CharCase::Upper ? text.toUpper() : text.toLower();
        if (changed != text) {
            // setText puts the cursor at the end, which would disturb typing in the middle of a
            // word.
            const int cursor = edit_->cursorPosition();
            edit_->setText(changed);
            edit_->setCursorPosition(cursor);
        }
    });
}

TSmartListBox::~TSmartListBox() = default;

// Has effect until the box is first shown; after that the height is fixed. With a font height of
// 16, a frame width of 1 and 10 rows, a row is 20 high and the list 202.
void TSmartListBox::setVisibleRows(int rows) {
    if (!firstPaint_ || rows < 1)
        return;
    rows_ = rows;
    rowHeight_ = list_->fontMetrics().height() + 4;
    const int frame = 2 * list_->frameWidth();
    list_->setFixedHeight(rows_ * rowHeight_ + frame);
    scrollBar_->setFixedHeight(list_->height());
}

QListWidgetItem* TSmartListBox::makeRow(const std::string& text) const {
    // Every row as high as the page counts it, so that the page fills the list exactly.
    auto* item = new QListWidgetItem(qtText(text));
    item->setSizeHint(QSize(0, rowHeight_));
    return item;
}

void TSmartListBox::setDefaultItem(const std::string& text) {
    if (text.empty())
        return;
    defaultItem_ = text;
    // Before the first showing the text is just stored, and firstPaint() searches for it.
    if (!firstPaint_)
        Search(defaultItem_);
}

void TSmartListBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (firstPaint_)
        firstPaint();
}

void TSmartListBox::firstPaint() {
    firstPaint_ = false;
    top_ = 1;
    anchor_ = 0;
    markCount_ = 0;
    if (!defaultItem_.empty()) {
        Search(defaultItem_);
    } else {
        reloadPage();
        selectRow(0);
    }
    edit_->setFocus();
}

bool TSmartListBox::canMove() const {
    return OnGoto && OnGetItem && OnSearch;
}

bool TSmartListBox::canReload() const {
    return canMove() && OnGetNames;
}

int TSmartListBox::currentRow() const {
    // Qt gives -1 when no row is current; counting that as row 0 makes CurrentIndex() equal top_.
    return std::max(list_->currentRow(), 0);
}

int TSmartListBox::CurrentIndex() const {
    return currentRow() + top_;
}

std::string TSmartListBox::CurrentText() const {
    const QListWidgetItem* item = list_->currentItem();
    return item ? narrowText(item->text()) : std::string();
}

std::vector<std::string> TSmartListBox::PageTexts() const {
    std::vector<std::string> texts;
    for (int row = 0; row < list_->count(); ++row)
        texts.push_back(narrowText(list_->item(row)->text()));
    return texts;
}

void TSmartListBox::SetCount(int count) {
    if (count <= 0 || count == itemCount_)
        return;
    // marks_ is indexed by item number, so no number above MaxItems may come into use.
    itemCount_ = std::min(count, MaxItems);
    scrollBar_->setRange(1, itemCount_);
}

void TSmartListBox::SetRedraw(bool on) {
    redraw_ = on;
    list_->setUpdatesEnabled(on);
}

// The names come from where the owner stands, so a caller that changes top_ must call OnGoto
// first. Clearing the list also drops the current row, so selectRow has to follow.
void TSmartListBox::reloadPage() {
    if (!canReload())
        return;
    std::vector<std::string> names;
    OnGetNames(names, rows_);
    const QSignalBlocker blocker(list_);
    list_->clear();
    for (std::size_t index = 0; index < names.size() && static_cast<int>(index) < rows_; ++index) {
        const int item = top_ + static_cast<int>(index);
        // The owner may return more names than there are items left: with top_ at 96 and 100
        // items, five rows are kept.
        if (item > itemCount_)
            break;
        list_->addItem(makeRow(names[index]));
        applyMark(item);
    }
}

void TSmartListBox::applyMark(int index) {
    const int row = index - top_;
    // An item outside the page needs no painting; its mark stays in marks_ and is applied when its
    // row is loaded.
    if (row < 0 || row >= list_->count())
        return;
    QListWidgetItem* item = list_->item(row);
    item->setBackground(IsMarked(index) ? QBrush(selectColor_) : QBrush());
    item->setData(markedRole, IsMarked(index));
}

void TSmartListBox::selectRow(int row, bool notify) {
    if (row < 0 || row >= list_->count())
        return;
    {
        // The list's own signals are held back; the owner hears of the change through OnChange,
        // and just when the text differs from the last one reported.
        const QSignalBlocker blocker(list_);
        list_->setCurrentRow(row);
    }
    if (notify && OnChange && CurrentText() != lastText_) {
        lastText_ = CurrentText();
        OnChange();
    }
    updateScrollBar();
}

void TSmartListBox::updateScrollBar() {
    const QSignalBlocker blocker(scrollBar_);
    scrollBar_->setValue(CurrentIndex());
}

void TSmartListBox::markRange(int first, int last) {
    // Limiting the range here lets callers ask for a whole page beyond the last item.
    for (int index = std::max(first, 1); index <= std::min(last, itemCount_); ++index)
        SetMark(index, true);
}

void TSmartListBox::lineUp(bool extend) {
    const int current = CurrentIndex();
    if (current < 2)
        return;
    if (extend)
        SetMark(current, true);
    const int row = currentRow();
    if (row > 0) {
        selectRow(row - 1);
        return;
    }
    // A full page gives up its last row to make room at the top, while a short page simply grows.
    // takeItem hands over ownership, hence the delete.
    if (list_->count() >= rows_)
        delete list_->takeItem(list_->count() - 1);
    // top_ changes before applyMark, which works out the row from it.
    --top_;
    OnGoto(top_);
    std::string text;
    OnGetItem(text);
    {
        const QSignalBlocker blocker(list_);
        list_->insertItem(0, makeRow(text));
    }
    applyMark(top_);
    selectRow(0);
}

void TSmartListBox::lineDown(bool extend) {
    const int current = CurrentIndex();
    if (current >= itemCount_)
        return;
    if (extend)
        SetMark(current, true);
    const int row = currentRow();
    // Within the page the highlight moves and the owner is not called.
    if (row < rows_ - 1) {
        selectRow(row + 1);
        return;
    }
    ++top_;
    // Uses the number read before top_ moved, since CurrentIndex() would now be one higher. With
    // 10 rows, top_ at 1 and item 10 current, top_ becomes 2 and item 11 is fetched into the last
    // row.
    OnGoto(current + 1);
    std::string text;
    OnGetItem(text);
    {
        const QSignalBlocker blocker(list_);
        delete list_->takeItem(0);
        list_->addItem(makeRow(text));
    }
    applyMark(current + 1);
    selectRow(list_->count() - 1);
}

void TSmartListBox::scroll(Move move, int position, bool extend) {
    if (!canReload() || itemCount_ <= 0)
        return;
    const int current = CurrentIndex();
    const int row = currentRow();
    switch (move) {
    case Move::LineUp: lineUp(extend); break;
    case Move::LineDown: lineDown(extend); break;
    case Move::PageUp:
        // A full step must not go above item 1. With 10 rows, top_ at 11 goes Home, while 12 moves
        // to 3, so item 12 stays in view as the last row.
        if (top_ < rows_ + 2)
            return scroll(Move::Home, position, extend);
        if (extend)
            markRange(current, current + rows_ - 1);
        top_ -= rows_ - 1;
        OnGoto(top_);
        reloadPage();
        selectRow(row);
        break;
    case Move::PageDown:
        if (top_ + rows_ >= itemCount_)
            return scroll(Move::End, position, extend);
        if (extend)
            markRange(current, current + rows_ - 1);
        top_ += rows_ - 1;
        OnGoto(top_);
        reloadPage();
        // The new page can be short: with 100 items and 10 rows, top_ at 89 moves to 98 and shows
        // three rows.
        selectRow(std::min(row, list_->count() - 1));
        break;
    case Move::Home:
        if (extend)
            markRange(1, current);
        OnGoto(1);
        top_ = 1;
        reloadPage();
        selectRow(0);
        break;
    case Move::End:
        if (extend)
            markRange(current, itemCount_);
        // The last page is kept full: 100 items in 10 rows start at 91, while four items start at
        // 1.
        top_ = std::max(itemCount_ - rows_ + 1, 1);
        OnGoto(top_);
        reloadPage();
        selectRow(list_->count() - 1);
        break;
    case Move::Position:
        top_ = std::max(std::min(position, itemCount_ - rows_ + 1), 1);
        OnGoto(top_);
        reloadPage();
        selectRow(0);
        break;
    }
    updateScrollBar();
}

bool TSmartListBox::Search(const std::string& text) {
    // Every key release in the edit field leads here, so a repeated text must not search again, or
    // letting go of Shift would pull the list back to the match.
    if (!canReload() || text.empty() || text == lastSearch_)
        return false;
    lastSearch_ = text;
    int found = top_;
    TSmartListBoxStatus status = TSmartListBoxStatus::slbError;
    OnSearch(text, found, status);
    if (status != TSmartListBoxStatus::slbOk)
        return false;
    std::string foundText;
    // Read before OnGoto below, while the owner still stands on the item found.
    OnGetItem(foundText);
    foundText.resize(std::min(foundText.size(), foundTextRoom));
    // Puts the item near the middle without running past either end. With 10 rows and 100 items,
    // item 50 gives top_ 45, item 98 gives 91 instead of 93, and item 3 gives 1.
    const int centred = found - rows_ / 2;
    const int lastTop = itemCount_ - rows_ + 1;
    top_ = centred < 1 || lastTop < 1 ? 1 : std::min(centred, lastTop);
    OnGoto(top_);
    reloadPage();
    // The found item by its number, for names are not unique; else the row that shows its text.
    int row = found - top_;
    // Reached when the page came back shorter than the item's row; of several rows with the same
    // text, the last one is taken.
    if (row < 0 || row >= list_->count()) {
        row = 0;
        const std::vector<std::string> texts = PageTexts();
        for (int index = 0; index < static_cast<int>(texts.size()); ++index)
            if (texts[static_cast<std::size_t>(index)].substr(0, foundTextRoom) == foundText)
                row = index;
    }
    selectRow(row);
    updateScrollBar();
    return true;
}

void TSmartListBox::GotoItem(int index) {
    if (index > MaxItems || index < 1)
        return;
    edit_->clear();
    // While redrawing is off just the position is noted; RefreshPage() loads the page once it is
    // on again.
    if (!redraw_) {
        top_ = index;
        selectRow(0);
        return;
    }
    const int half = rows_ / 2;
    int row = half;
    // The first items cannot be centred. With 10 rows, item 6 gives top_ 1 and row 5, and item 7
    // gives top_ 2 and again row 5.
    if (index <= half + 1) {
        top_ = 1;
        row = index - 1;
    } else {
        top_ = index - half;
    }
    if (OnGoto)
        OnGoto(top_);
    reloadPage();
    selectRow(std::min(row, list_->count() - 1));
}

void TSmartListBox::RefreshPage() {
    if (!redraw_)
        return;
    if (itemCount_ <= 0) {
        list_->clear();
    } else {
        const int row = currentRow();
        // After the count has shrunk, the page is moved back until it is full: at 95 items and 10
        // rows, top_ 91 becomes 86.
        while (top_ > itemCount_ - rows_ + 1 && top_ > 1)
            --top_;
        if (OnGoto)
            OnGoto(top_);
        reloadPage();
        selectRow(std::min(row, list_->count() - 1));
        updateScrollBar();
    }
    edit_->update();
}

bool TSmartListBox::IsMarked(int index) const {
    return index >= 0 && index <= MaxItems && marks_[static_cast<std::size_t>(index)] != 0;
}

void TSmartListBox::SetMark(int index, bool on) {
    // A mark that already has the wanted state is left alone, which keeps markCount_ right and
    // spares the owner a call.
    if (!multiSelect_ || index < 1 || index > MaxItems || IsMarked(index) == on)
        return;
    if (on) {
        // The item marked last becomes the anchor from which a Shift selection extends.
        anchor_ = index;
        ++markCount_;
    } else if (markCount_ > 0) {
        --markCount_;
    }
    if (OnSelect)
        OnSelect(on, index, markCount_);
    marks_[static_cast<std::size_t>(index)] = on ? 1 : 0;
    applyMark(index);
}

// Sets a first mark without calling OnSelect or moving anchor_, which toggleMark still has to
// compare with. The count is set to 1, so no other mark may exist.
void TSmartListBox::markDirectly(int index) {
    if (index < 1 || index > MaxItems)
        return;
    marks_[static_cast<std::size_t>(index)] = 1;
    markCount_ = 1;
    applyMark(index);
}

void TSmartListBox::ClearMarks() {
    for (int index = 1; index <= itemCount_; ++index)
        if (IsMarked(index))
            SetMark(index, false);
    anchor_ = 0;
    markCount_ = 0;
}

void TSmartListBox::toggleMark(bool extend, bool advance) {
    if (!multiSelect_)
        return;
    const int current = CurrentIndex();
    if (extend && anchor_ > 0 && current > anchor_) {
        // Looks back for the nearest marked item and fills the gap. With item 3 marked and item 7
        // current, 3 to 6 are marked here and 7 below.
        int marked = current - 1;
        while (marked >= 1 && !IsMarked(marked))
            --marked;
        if (marked >= 1)
            markRange(marked, current - 1);
    } else if (extend && anchor_ > 0 && current < anchor_) {
        // The same in the other direction: with item 7 marked and item 3 current, 4 to 7 are
        // marked.
        int marked = current + 1;
        while (marked <= itemCount_ && !IsMarked(marked))
            ++marked;
        if (marked <= itemCount_)
            markRange(current + 1, marked);
    }
    SetMark(current, !IsMarked(current));
    if (advance)
        scroll(current >= itemCount_ ? Move::LineUp : Move::LineDown, -1, extend);
}

bool TSmartListBox::DeleteCurrent() {
    if (!OnDeleteItem || itemCount_ <= 0)
        return false;
    const int current = CurrentIndex();
    // The owner deletes first and may refuse, in which case nothing here changes.
    if (!OnDeleteItem(current))
        return false;
    const bool wasMarked = IsMarked(current);
    // The items after the deleted one move down by one number, and their marks must move with
    // them: the mark of item 6 becomes that of item 5.
    for (int index = current; index < itemCount_; ++index)
        marks_[static_cast<std::size_t>(index)] = marks_[static_cast<std::size_t>(index) + 1];
    marks_[static_cast<std::size_t>(itemCount_)] = 0;
    int row = currentRow();
    if (current == itemCount_ && row > 0) {
        --row;
    } else if (current == itemCount_) {
        // The deleted item was the last and stood alone at the top of its page, so the page before
        // it is shown. With 10 rows and item 100 deleted, top_ becomes 90 and row 9 shows item 99.
        top_ = std::max(top_ - rows_, 1);
        row = std::max(current - 1 - top_, 0);
    }
    itemCount_ = std::max(itemCount_ - 1, 0);
    if (wasMarked && markCount_ > 0)
        --markCount_;
    scrollBar_->setRange(1, std::max(itemCount_, 1));
    if (OnSelect)
        OnSelect(false, current, markCount_);
    if (OnGoto)
        OnGoto(top_);
    reloadPage();
    // OnChange is not called here, even though another item is now current.
    selectRow(std::min(row, list_->count() - 1), false);
    return true;
}

void TSmartListBox::FocusSearch() {
    edit_->setFocus();
    edit_->selectAll();
}

bool TSmartListBox::keyPressed(int key, Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool control = modifiers & Qt::ControlModifier;
    const auto movement = [&]() -> std::optional<Move> {
        switch (key) {
        case Qt::Key_PageUp: return Move::PageUp;
        case Qt::Key_PageDown: return Move::PageDown;
        case Qt::Key_End: return Move::End;
        case Qt::Key_Home: return Move::Home;
        case Qt::Key_Up: return Move::LineUp;
        case Qt::Key_Down: return Move::LineDown;
        default: return std::nullopt;
        }
    }();
    if (movement) {
        // Clearing the text also keeps the key's release from searching, since Search() ignores an
        // empty text.
        edit_->clear();
        scroll(*movement, -1, shift);
        return true;
    }
    if (key == Qt::Key_Insert) {
        edit_->clear();
        toggleMark(shift, true);
        return true;
    }
    if (key == Qt::Key_Delete) {
        edit_->clear();
        if (control) {
            DeleteCurrent();
            return true;
        }
        ClearMarks();
        // Returning false lets the edit field handle the key as well.
        return false;
    }
    return false;
}

void TSmartListBox::released(Qt::KeyboardModifiers modifiers) {
    edit_->clear();
    if (OnChange && CurrentIndex() != lastCurrent_) {
        lastText_ = CurrentText();
        OnChange();
    }
    const int current = CurrentIndex();
    if (modifiers & Qt::ControlModifier) {
        toggleMark(false, false);
    } else if (modifiers & Qt::ShiftModifier) {
        // With no anchor yet, the selection starts from the item that was current before the
        // click.
        if (multiSelect_ && anchor_ == 0 && lastCurrent_ != current)
            anchor_ = lastCurrent_;
        if (multiSelect_ && anchor_ > 0 && current != anchor_) {
            if (markCount_ == 0)
                markDirectly(current > anchor_ ? lastCurrent_ : anchor_);
            toggleMark(true, false);
        }
    } else {
        ClearMarks();
    }
    updateScrollBar();
    edit_->setFocus();
}

bool TSmartListBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return keyPressed(key->key(), key->modifiers());
    }
    if (watched == edit_ && event->type() == QEvent::KeyRelease) {
        // Search waits for the release because the edit field has taken in the typed character by
        // then.
        Search(narrowText(edit_->text()));
        return false;
    }
    if (watched == list_->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The filter runs before the list handles the press, so this is still the item being
            // left; released() compares against it.
            lastCurrent_ = CurrentIndex();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            QWidget::eventFilter(watched, event);
            released(static_cast<QMouseEvent*>(event)->modifiers());
            return false;
        } else if (event->type() == QEvent::Wheel) {
            // An ordinary wheel notch reports 120, which gives three lines; a movement below 40
            // gives none.
            const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y() / 40;
            for (int step = 0; step < std::abs(steps); ++step)
                scroll(steps > 0 ? Move::LineUp : Move::LineDown, -1, false);
            // The event stops here, or the list would scroll its own rows as well.
            return true;
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace morvalen::tools
