// A dialog's default button, marked before it was placed in the dialog, stays the button that Enter presses
// however the focus has passed through the buttons.
#include "foundation/ui/plainqt/DefaultButtons.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "support/ui/WidgetsApplication.h"

namespace morvalen {
namespace {

/// A form built bottom up: a field, and a row of an action, the default, and two other buttons.
struct Form {
    QDialog dialog;
    // These widgets start without a parent. The layout in the constructor hands them to the
    // dialog, which deletes them along with itself.
    QLineEdit* field = new QLineEdit;
    QPushButton* action = new QPushButton(QStringLiteral("Action"));
    QPushButton* other = new QPushButton(QStringLiteral("Other"));
    QPushButton* cancel = new QPushButton(QStringLiteral("Cancel"));
    int pressed = 0;

    Form() {
        auto* buttons = new QDialogButtonBox;
        // At this point the button belongs to no dialog, so only the button itself holds the mark
        // and no dialog is told of it. Placing the button first would leave that case untested.
        action->setDefault(true);
        buttons->addButton(action, QDialogButtonBox::AcceptRole);
        buttons->addButton(other, QDialogButtonBox::ActionRole);
        buttons->addButton(cancel, QDialogButtonBox::RejectRole);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(field);
        layout->addWidget(buttons);
        QObject::connect(action, &QPushButton::clicked, [this] { ++pressed; });
    }
};

TEST(DefaultButtons, EnterPressesTheDefaultAfterTheFocusHasLeftAButton) {
    test::widgetsApplication();
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each works only
        // on the form it is given.
        void (*move)(Form&);
    } cases[] = {
        {"nothing", [](Form&) {}},
        {"Tab to the default and back",
         [](Form& form) {
             form.action->setFocus(Qt::TabFocusReason);
             form.field->setFocus(Qt::BacktabFocusReason);
         }},
        {"a box takes the window from the default",
         [](Form& form) {
             form.action->setFocus(Qt::TabFocusReason);
             // Only the event is sent, so the button hears that the window was lost while it is
             // still the focus widget. The field then takes the focus for real.
             QFocusEvent toTheBox(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
             QApplication::sendEvent(form.action, &toTheBox);
             form.field->setFocus(Qt::OtherFocusReason);
         }},
        {"Tab through another button",
         [](Form& form) {
             form.other->setFocus(Qt::TabFocusReason);
             form.field->setFocus(Qt::BacktabFocusReason);
         }},
    };
    for (const auto& [name, move] : cases) {
        SCOPED_TRACE(name);
        // A new form for each case, so that `pressed` counts from 0 and no focus is left over from
        // the case before.
        Form form;
        form.dialog.show();
        // In a window that is not active, setFocus only notes the widget and sends no focus
        // events, and the moves would then test nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form.dialog));
        form.field->setFocus();
        move(form);
        EXPECT_TRUE(form.action->isDefault());
        EXPECT_FALSE(form.other->isDefault());
        // The field lets Enter pass on to the dialog, which clicks the button that it holds as
        // default itself. The marks checked above are the buttons' own, so both sides have to
        // agree.
        QTest::keyClick(form.field, Qt::Key_Return);
        EXPECT_EQ(form.pressed, 1);
    }
}

}  // namespace
}  // namespace morvalen
