/*
 * Gives the dialogs their text conversion, button rows, sizing and field checks. A field check is
 * an event filter that runs when an edit loses the focus, and it asks ManagerDialog whether the
 * dialog is closing before it bothers the user. The sizing functions measure the finished layout
 * and the caption, so they belong after both.
 */
#include "dbmanager/main/FormKit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "database/texts/ManagerTexts.h"
#include "tools/common/Forms.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

// Watches one edit and is its child, so it is deleted along with it. The dialog and the cancel
// button are only borrowed.
class LeaveCheck : public QObject {
public:
    LeaveCheck(QLineEdit& edit, QDialog& dialog, QAbstractButton& cancel, std::function<bool()> check)
        : QObject(&edit), edit_(&edit), dialog_(&dialog), cancel_(&cancel), check_(std::move(check)) {
        edit.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The check may open a message box, which moves the focus again; checking_ keeps that from
        // starting a second check.
        if (event->type() != QEvent::FocusOut || checking_)
            return false;
        // The focus that goes to another window, such as the box of a message, leaves no field: the check
        // runs when the user moves on within the dialog.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // Null for a plain QDialog, for which only visibility tells that it is going away.
        const auto* managed = dynamic_cast<ManagerDialog*>(dialog_);
        // By the time of this event the focus widget is already the one that gains the focus.
        if (QApplication::focusWidget() == cancel_ || !dialog_->isVisible() ||
            (managed && managed->closing()))
            return false;
        checking_ = true;
        const bool good = check_();
        checking_ = false;
        if (!good) {
            QLineEdit* edit = edit_;
            // The focus is still moving while this event is handled, so it is set back from the
            // event loop. With the edit as context, the call is dropped if the edit is deleted
            // first.
            QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
        }
        return false;
    }

private:
    QLineEdit* edit_;
    QDialog* dialog_;
    QAbstractButton* cancel_;
    std::function<bool()> check_;
    bool checking_ = false;
};

}  // namespace

QString caption(const TextId& id) {
    return tools::qtText(tools::GetDbText(id));
}

QString shown(std::string_view text) {
    return tools::qtText(text);
}

std::string typed(const QString& text) {
    return tools::narrowText(text);
}

QPushButton* button(const TextId& id, QWidget* parent) {
    return new QPushButton(caption(id), parent);
}

void addOkCancel(QDialog& dialog, QLayout& layout, QPushButton*& ok, QPushButton*& cancel,
                 const std::function<void()>& accept) {
    auto* buttons = new QDialogButtonBox;
    ok = button(Text::Ok);
    cancel = button(Text::Cancel);
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
}

QWidget* objectGroup(QRadioButton*& list, QRadioButton*& all) {
    auto* group = new QGroupBox(caption(Text::ObjectsGroup));
    auto* layout = new QVBoxLayout(group);
    list = new QRadioButton;
    all = new QRadioButton(caption(Text::AllObjects));
    layout->addWidget(list);
    layout->addWidget(all);
    return group;
}

// Unlike addOkCancel this connects nothing; the caller must connect both buttons.
QWidget* actionButtons(QPushButton* action, QPushButton* cancel) {
    auto* buttons = new QDialogButtonBox;
    // In a dialog, a focused auto-default button would take Enter from the default one.
    cancel->setAutoDefault(false);
    action->setDefault(true);
    buttons->addButton(action, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    return buttons;
}

void checkOnLeave(QLineEdit& edit, QDialog& dialog, QAbstractButton& cancel, std::function<bool()> check) {
    new LeaveCheck(edit, dialog, cancel, std::move(check));
}

// The caption does not count in a layout's width, so an invisible widget of zero height is added
// to hold the column open. Later calls find it by name and only change its width. Dialogs with
// another kind of layout are left alone.
void fitTitle(QDialog& dialog) {
    auto* column = qobject_cast<QBoxLayout*>(dialog.layout());
    if (!column || column->direction() != QBoxLayout::TopToBottom)
        return;
    static const char* const roomName = "titleRoom";
    auto* room = dialog.findChild<QWidget*>(QLatin1String(roomName), Qt::FindDirectChildrenOnly);
    if (!room) {
        room = new QWidget(&dialog);
        room->setObjectName(QLatin1String(roomName));
        room->setFixedHeight(0);
        column->addWidget(room);
    }
    // Measured in bold, the wider case, since a title bar may draw its caption so.
    QFont bold = dialog.font();
    bold.setBold(true);
    // Room for the caption and the window manager's buttons beside it.
    constexpr int buttonRoom = 110;
    room->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + buttonRoom);
}

void setFormSize(QDialog& dialog, QSize client) {
    fitTitle(dialog);
    if (QLayout* layout = dialog.layout()) {
        layout->activate();
        // Takes the larger value in each direction: 343 by 208 with a layout minimum of 360 by 190
        // becomes 360 by 208.
        client = client.expandedTo(layout->minimumSize());
    }
    tools::setClientSize(dialog, client);
}

void widenForTexts(QDialog& dialog) {
    QLayout* layout = dialog.layout();
    if (!layout)
        return;
    // Drops the cached sizes, so that texts set since the last layout are measured.
    layout->invalidate();
    layout->activate();
    const QSize needed = dialog.size().expandedTo(layout->totalMinimumSize());
    if (needed != dialog.size())
        dialog.setFixedSize(needed);
}

// Qt stacks override cursors, so these objects may be nested; each destructor removes one.
WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

ManagerDialog::ManagerDialog(QWidget* parent) : QDialog(parent, tools::dialogBorder) {}

int ManagerDialog::exec() {
    // Reset for a dialog that is shown again; otherwise its field checks would stay off after the
    // first close.
    closing_ = false;
    fitTitle(*this);
    return QDialog::exec();
}

void ManagerDialog::done(int result) {
    // Set before the base class hides the dialog, because hiding can take the focus from an edit
    // and start its check. Both accept and reject end here.
    closing_ = true;
    QDialog::done(result);
}

}  // namespace morvalen::kasdb
