// The dialog of one purchase or sale of an index.
#include <gmock/gmock.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "indexprog/ui/TransactionsWindow.h"
#include "platform/CodePage.h"
#include "support/portfolio/PortfolioWorld.h"
#include "support/ui/WidgetsApplication.h"

namespace morvalen::indexprog {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Finds a widget by the text its user sees. An edit field has no caption of its own and is found
// through the label whose buddy it is; a button is found by its own text. The text must include
// the & of the shortcut key, and `Widget` must be the buddy's real type, as the cast does not
// check it.
template <class Widget>
Widget& labelled(const QWidget& dialog, const char* label) {
    for (const QLabel* each : dialog.findChildren<QLabel*>())
        if (each->text() == qt(label) && each->buddy())
            return *static_cast<Widget*>(each->buddy());
    for (Widget* each : dialog.findChildren<Widget*>())
        if (each->text() == qt(label))
            return *each;
    // Ends the test with the label's text, as a reference cannot stand for "not found".
    throw std::runtime_error(label);
}

TEST(TradeDialog, LeavingAWrongDateSaysSoUnlessTheFocusGoesToCancel) {
    test::widgetsApplication();
    test::PortfolioWorld world;
    world.open();
    world.addInstrument("ALFA", "ALFA");
    world.price("ALFA", Time::date(2024, 6, 3), 10);
    world.addFond("ORN", "ÖRN"_1252, Time::date(2024, 6, 3));
    QXPortSetFond(world.handle, "ORN");
    ASSERT_EQ(world.trade("ALFA", Time::date(2024, 6, 3), 10), 1);

    TradeDialog dialog(nullptr, world.handle);
    dialog.setup("ÖRN"_1252);
    dialog.show();
    dialog.activateWindow();
    // Focus events reach only an active window, so the steps below would prove nothing without
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit& date = labelled<QLineEdit>(dialog, "&Datum:");
    QRadioButton& sell = labelled<QRadioButton>(dialog, "&Sälj"_1252);
    QPushButton& cancel = labelled<QPushButton>(dialog, "Avbryt");
    // Drops what came up so far, so that the checks below see only the messages of their own step.
    world.takeMessages();

    date.setFocus(Qt::MouseFocusReason);
    date.setText(qt("2024-13-45"));
    sell.setFocus(Qt::TabFocusReason);
    EXPECT_THAT(world.takeMessages(), ElementsAre("Felaktigt datum!"));
    // The focus is back in the date field, which lets the next step leave it again with the same
    // wrong date.
    EXPECT_TRUE(date.hasFocus());

    cancel.setFocus(Qt::MouseFocusReason);
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

}  // namespace
}  // namespace morvalen::indexprog
