#include "foundation/ui/plainqt/DefaultButtons.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>

namespace morvalen::ui {
namespace {

constexpr const char* toldProperty = "morvalenDefaultTold";

/// A dialog learns which button is its default only from `setDefault` on a button that is already inside
/// it. The first showing is early enough: until then the focus has been on no button, so the one marked is
/// the one the dialog's code chose.
class DefaultButtons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        auto* const dialog = qobject_cast<QDialog*>(object);
        if (!dialog || dialog->property(toldProperty).toBool())
            return false;
        dialog->setProperty(toldProperty, true);
        // The first marked button is the one that Enter would press.
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->window() == dialog && button->isDefault()) {
                button->setDefault(false);
                button->setDefault(true);
                break;
            }
        return false;
    }
};

}  // namespace

void keepDefaultButtons() {
    qApp->installEventFilter(new DefaultButtons(qApp));
}

}  // namespace morvalen::ui
