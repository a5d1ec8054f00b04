#include "dbmanager/main/FormKit.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "dbmanager/common/Forms.h"
#include "dbmanager/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

class LeaveCheck : public QObject {
public:
    LeaveCheck(QLineEdit& edit, QDialog& dialog, QAbstractButton& cancel, std::function<bool()> check)
        : QObject(&edit), edit_(&edit), dialog_(&dialog), cancel_(&cancel), check_(std::move(check)) {
        edit.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusOut || checking_)
            return false;
        const auto* managed = dynamic_cast<ManagerDialog*>(dialog_);
        if (QApplication::focusWidget() == cancel_ || !dialog_->isVisible() ||
            (managed && managed->closing()))
            return false;
        checking_ = true;
        const bool good = check_();
        checking_ = false;
        if (!good) {
            QLineEdit* edit = edit_;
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

void checkOnLeave(QLineEdit& edit, QDialog& dialog, QAbstractButton& cancel, std::function<bool()> check) {
    new LeaveCheck(edit, dialog, cancel, std::move(check));
}

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

ManagerDialog::ManagerDialog(QWidget* parent) : QDialog(parent, tools::dialogBorder) {}

int ManagerDialog::exec() {
    closing_ = false;
    return QDialog::exec();
}

void ManagerDialog::done(int result) {
    closing_ = true;
    QDialog::done(result);
}

}  // namespace morvalen::kasdb
