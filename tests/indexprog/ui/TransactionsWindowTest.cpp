// The transactions window of an index, and the dialog of one purchase or sale.
#include <gmock/gmock.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "indexprog/ui/TransactionsWindow.h"
#include "platform/CodePage.h"
#include "support/portfolio/PortfolioWorld.h"
#include "support/ui/WidgetsApplication.h"

namespace morvalen::indexprog {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Looks through the labels first and takes the buddy of the one that matches, then tries the
// widgets' own texts. Labels without a buddy are passed over, so a plain caption with the same
// text does not end the search.
template <class Widget>
Widget& labelled(const QWidget& dialog, const char* label) {
    for (const QLabel* each : dialog.findChildren<QLabel*>())
        if (each->text() == qt(label) && each->buddy())
            return *static_cast<Widget*>(each->buddy());
    for (Widget* each : dialog.findChildren<Widget*>())
        if (each->text() == qt(label))
            return *each;
    throw std::runtime_error(label);
}

/// An index ÖRN that bought ALFA on its first day and BETA on the next, ALFA at 10 and BETA at 20.
void twoPurchases(test::PortfolioWorld& world) {
    // Prices exist for 3 June only, so the purchase of BETA on 4 June has to use the price of the
    // day before. The index must be made and set as current before the trades, which go to the
    // current index.
    world.open();
    for (const char* code : {"ALFA", "BETA"}) {
        world.addInstrument(code, code);
        world.price(code, Time::date(2024, 6, 3), code[0] == 'A' ? 10 : 20);
    }
    world.addFond("ORN", "ÖRN"_1252, Time::date(2024, 6, 3));
    QXPortSetFond(world.handle, "ORN");
    ASSERT_EQ(world.trade("ALFA", Time::date(2024, 6, 3), 10), 1);
    ASSERT_EQ(world.trade("BETA", Time::date(2024, 6, 4), 5), 1);
}

TEST(TransactionsWindow, ADeleteLeavesNoLineChosenAndTheDeleteButtonOff) {
    test::widgetsApplication();
    test::PortfolioWorld world;
    twoPurchases(world);
    TransactionsWindow window(nullptr, world.handle);
    // Both start at values the checks refuse, so the test fails if the steps in the timer never
    // get to set them.
    int left = -1;
    bool deleteOn = true;
    // run() returns only when the window closes. The steps are therefore queued beforehand and
    // carried out by the window's own event loop.
    QTimer::singleShot(0, &window, [&] {
        auto& lines = *window.findChild<QListWidget*>();
        lines.setCurrentRow(0);
        QPushButton& remove = labelled<QPushButton>(window, "&Ta bort");
        ASSERT_TRUE(remove.isEnabled());
        // The answer must be waiting before the click, because the delete asks its question within
        // it.
        world.answer(Answer::Yes);
        remove.click();
        left = lines.count();
        // Read while the window is still open. Either sign of a remaining choice counts: a button
        // left on or a line left selected.
        deleteOn = remove.isEnabled() || !lines.selectedItems().isEmpty();
        // Closes the window, which lets run() return to the test.
        window.reject();
    });
    window.run("ÖRN"_1252);
    // One of the two purchases is left.
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(deleteOn);
}

TEST(TradeDialog, LeavingAWrongDateSaysSoUnlessTheFocusGoesToCancel) {
    test::widgetsApplication();
    test::PortfolioWorld world;
    twoPurchases(world);

    TradeDialog dialog(nullptr, world.handle);
    dialog.setup("ÖRN"_1252);
    dialog.show();
    dialog.activateWindow();
    // The date is checked when its field loses the focus, and that takes an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit& date = labelled<QLineEdit>(dialog, "&Datum:");
    QRadioButton& sell = labelled<QRadioButton>(dialog, "&Sälj"_1252);
    QPushButton& cancel = labelled<QPushButton>(dialog, "Avbryt");
    world.takeMessages();

    date.setFocus(Qt::MouseFocusReason);
    // Month 13 and day 45 do not exist, so the date is wrong in two of its parts.
    date.setText(qt("2024-13-45"));
    sell.setFocus(Qt::TabFocusReason);
    // Exactly one message, though the focus moves twice: away from the field and back to it.
    EXPECT_THAT(world.takeMessages(), ElementsAre("Felaktigt datum!"));
    EXPECT_TRUE(date.hasFocus());

    // The wrong date is still in the field. Leaving it for Avbryt must stay silent, or the user
    // could not give up the entry without a complaint.
    cancel.setFocus(Qt::MouseFocusReason);
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

}  // namespace
}  // namespace morvalen::indexprog
