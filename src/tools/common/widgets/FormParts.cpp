/*
 * Implements the shared dialog pieces on top of Qt's own widgets, mostly by adjusting what Qt does
 * by default. FilterPaging is the part with state: connect() hangs callbacks on the list box, and
 * these drive the session's filter while last_ remembers the row it stands on. connect() has to
 * come before currentCode(), which reads through the session pointer stored there.
 */
#include "tools/common/widgets/FormParts.h"

#include <QApplication>
#include <QGridLayout>
#include <QLayout>
#include <QShortcutEvent>
#include <QVariant>

#include "foundation/ui/plainqt/CaptionRoom.h"
#include "platform/Path.h"
#include "tools/common/Forms.h"
#include "tools/common/session/TKessaDB.h"
#include "tools/common/widgets/TSmartListBox.h"

namespace morvalen::tools {

DateEdit::DateEdit() {
    setInputMask("9999-99-99;_");
    setMaxLength(10);
    setMinimumWidth(fontMetrics().horizontalAdvance("0000-00-000"));
}

std::string DateEdit::value() const {
    return path::fromNative(text().toStdString());
}

void DateEdit::setValue(std::string_view date) {
    setText(tools::displayText(date));
}

bool DateEdit::isBlank() const {
    const std::string shown = value();
    // Qt leaves unfilled mask positions out of text(): an untouched field reads "--", and one
    // missing digit leaves nine characters.
    return shown.size() < 10 || shown.find(' ') != std::string::npos;
}

void DateEdit::caretToStartWhenEmpty() {
    if (value().find_first_not_of(" -") == std::string::npos)
        setCursorPosition(0);
}

void DateEdit::focusInEvent(QFocusEvent* event) {
    // The base class goes first because it may place the caret itself, which would undo ours.
    QLineEdit::focusInEvent(event);
    caretToStartWhenEmpty();
}

void DateEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    caretToStartWhenEmpty();
}

QFont listFont() {
    QFont font("Liberation Mono");
    font.setStyleHint(QFont::Monospace);
    font.setBold(true);
    return font;
}

void useListFont(QAbstractItemView& list) {
    list.setFont(listFont());
}

namespace {

class ClickAtOnce : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* const button = qobject_cast<QAbstractButton*>(watched);
        if (event->type() != QEvent::Shortcut || !button || !button->isEnabled() ||
            static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        // The focus is set before the click, since the click may move it on to another field.
        if (button->focusPolicy() != Qt::NoFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        // Returning true keeps Qt from handling the shortcut too and clicking a second time.
        return true;
    }
};

}  // namespace

void clickAtOnce(QAbstractButton& button) {
    button.installEventFilter(new ClickAtOnce(&button));
}

void setCaption(QWidget& window, std::string_view caption) {
    window.setWindowTitle(qtText(caption));
    QLayout* layout = window.layout();
    if (!layout)
        return;
    const int width = ui::captionRoom(window.windowTitle());
    // The spacer's address is kept as a number in a window property, so a later caption resizes
    // the same spacer instead of adding another. The layout owns the spacer; an unset property
    // reads as 0.
    auto* room = reinterpret_cast<QSpacerItem*>(window.property("captionRoom").value<quintptr>());
    if (!room) {
        room = new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        if (auto* grid = qobject_cast<QGridLayout*>(layout))
            grid->addItem(room, grid->rowCount(), 0, 1, -1);
        else
            layout->addItem(room);
        window.setProperty("captionRoom", QVariant::fromValue(reinterpret_cast<quintptr>(room)));
    }
    room->changeSize(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Resizing a spacer does not tell its layout, which would keep using the old width.
    layout->invalidate();
}

BusyCursor::BusyCursor() {
    // Qt stacks override cursors, so nested objects work as long as each one restores once.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

void FilterPaging::connect(TSmartListBox& box, TKessaDB*& session) {
    // Keeps the address of the caller's pointer, so a session opened, replaced or closed later is
    // noticed. That pointer and this object must outlive the box's callbacks.
    session_ = &session;
    box.OnGoto = [this](int row) { gotoRow(row); };
    box.OnGetItem = [this](std::string& name) {
        if (*session_)
            (*session_)->FilterGetName(name);
    };
    box.OnGetNames = [this](std::vector<std::string>& names, int count) {
        if (*session_)
            (*session_)->FilterGetNames(names, count);
    };
    box.OnSearch = [this](const std::string& prefix, int& row, TSmartListBoxStatus& status) {
        const bool found = *session_ && (*session_)->FilterSearch(prefix);
        // A search moves the filter, so last_ has to follow or the next step would start from the
        // wrong row.
        if (found)
            row = last_ = (*session_)->FilterCurrent();
        status = found ? TSmartListBoxStatus::slbOk : TSmartListBoxStatus::slbNotFound;
    };
}

void FilterPaging::gotoRow(int row) {
    TKessaDB* const session = *session_;
    if (!session)
        return;
    // Zero means the position is unknown. From row 5, row 6 takes FilterNext and row 4 FilterPrev;
    // row 9 takes FilterGoto.
    if (last_ == 0 && row == 1)
        session->FilterFirst();
    else if (last_ != 0 && row == last_ + 1)
        session->FilterNext();
    else if (last_ != 0 && row == last_ - 1)
        session->FilterPrev();
    else
        session->FilterGoto(row);
    last_ = row;
}

std::string FilterPaging::currentCode(TSmartListBox& box) {
    std::string code;
    if (!*session_ || box.ItemCount() == 0)
        return code;
    // The list can move its highlight within a page without telling the filter, so the filter is
    // brought to the row first.
    gotoRow(box.CurrentIndex());
    (*session_)->FilterGetCode(code);
    return code;
}

}  // namespace morvalen::tools
