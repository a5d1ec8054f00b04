// The dialogs that change a holding from a date on: where the stop level's group stands, and a refused
// currency factor that is reported once, the price of a percentage stop, and room for whole names in the list
// and the currency object.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>

#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "portfolio/program/core/DbPrices.h"
#include "portfolio/program/ui/DialogFields.h"
#include "portfolio/program/ui/Forms.h"
#include "portfolio/program/ui/HoldingDialogs.h"
#include "support/market/MarketWorld.h"
#include "support/ui/WidgetsApplication.h"
#include "tools/common/QXPathsDLL.h"
#include "tools/common/session/TKessaDB.h"

namespace morvalen::morport {
namespace {

/// A database with one instrument, and one holding of it.
class HoldingDialogTest : public testing::Test {
protected:
    HoldingDialogTest() {
        SetLanguage(1);
        world.importCloses("ALFA", {10});
        db = std::make_unique<tools::TKessaDB>();
        prices = std::make_unique<TDbPrices>(*db);
        holdings.back().Code = "ALFA";
    }

    [[nodiscard]] Session session() { return Session{*db, *prices, ini}; }
    [[nodiscard]] THoldingsAccess access() { return THoldingsAccess{&trans, &holdings, "2030-01-02"}; }

    QApplication& application = test::widgetsApplication();  // before any widget
    test::MarketWorld world;
    std::unique_ptr<tools::TKessaDB> db;
    std::unique_ptr<TDbPrices> prices;
    IniFile ini{tools::GetDirPath(DirectoryKind::Settings) + "MORPORT.INI"};
    std::vector<TTransRec> trans;
    std::vector<TPortRec> holdings = std::vector<TPortRec>(1);
};

/// A click on the first entry of the dialog's list of holdings.
void clickFirstHolding(QDialog& dialog) {
    QListWidget& list = *dialog.findChild<QListWidget*>();
    const QPointF at = list.visualItemRect(list.item(0)).center();
    const QPointF global = list.viewport()->mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &event);
    }
}

class GoalStopDialogTest : public HoldingDialogTest {
protected:
    GoalStopDialogTest() { dialog = std::make_unique<GoalStopDialog>(nullptr, session()); }

    /// Where the one group that the mode shows stands in the open dialog.
    QRect shownGroup(bool goalMode) {
        QRect place;
        QTimer::singleShot(300, dialog.get(), [this, &place] {
            for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
                if (group->isVisible())
                    place = group->geometry();
            dialog->accept();
        });
        dialog->Run(goalMode, access(), "2030-01-02", false);
        return place;
    }

    std::unique_ptr<GoalStopDialog> dialog;
};

TEST_F(GoalStopDialogTest, TheStopGroupTakesThePlaceOfTheTargetGroup) {
    const QRect goal = shownGroup(true);
    const QRect stop = shownGroup(false);
    ASSERT_TRUE(goal.isValid());
    ASSERT_TRUE(stop.isValid());
    EXPECT_EQ(stop.top(), goal.top());
    EXPECT_EQ(stop.left(), goal.left());
}

TEST_F(GoalStopDialogTest, TheListShowsTheMarksAboveCapitalsWhole) {
    ASSERT_TRUE(db->SetObjData("ALFA", "ÖRN"_1252, 0, 0, 0, 0));
    int reach = -1;
    QTimer::singleShot(300, dialog.get(), [this, &reach] {
        const QListWidget& list = *dialog->findChild<QListWidget*>();
        const QFontMetrics metrics(list.font());
        const QRect line = list.visualItemRect(list.item(0));
        // The text stands centred in its line; the dots of the Ö must not reach above the line.
        const int baseline = line.top() + (line.height() - metrics.height()) / 2 + metrics.ascent();
        reach = baseline + metrics.tightBoundingRect(QStringLiteral("\u00D6")).top() - line.top();
        dialog->accept();
    });
    dialog->Run(true, access(), "2030-01-02", false);
    EXPECT_GE(reach, 0);
}

TEST_F(GoalStopDialogTest, AClickOnTheChosenHoldingShowsItsTargetAgain) {
    holdings.back().UseGoal = true;
    holdings.back().Goal = 200;
    holdings.back().GoalDate = "2030-01-02";
    QString shown;
    QTimer::singleShot(300, dialog.get(), [this, &shown] {
        QLineEdit& goal = field(*dialog, "&M\xe5lkurs (kr):");
        goal.setText("300");
        clickFirstHolding(*dialog);
        shown = goal.text();
        dialog->accept();
    });
    dialog->Run(true, access(), "2030-01-02", false);
    EXPECT_EQ(shown, "200.00");
}

// The stop price follows a percentage as soon as the date is valid, also when Enter put the date in the
// field.
TEST_F(GoalStopDialogTest, TheDefaultDateOfEnterPricesTheStopPercentage) {
    holdings.back().Number = 100;
    holdings.back().Cost = 5000;
    QString price;
    QTimer::singleShot(300, dialog.get(), [this, &price] {
        QGroupBox& group = *dialog->findChildren<QGroupBox*>().back();
        const QList<QLineEdit*> edits = group.findChildren<QLineEdit*>();
        group.findChild<QCheckBox*>()->click();
        QTest::keyClicks(edits[0], "10");
        QTest::keyClick(&field(*dialog, "&G\xe4ller fr\xe5n och med:"), Qt::Key_Return);
        price = edits[1]->text();
        dialog->accept();
    });
    dialog->Run(false, access(), "2030-01-02", false);
    EXPECT_EQ(price, "45.00");
}

TEST_F(GoalStopDialogTest, APercentageStopShowsItsPriceWhenItsHoldingIsShown) {
    holdings.back().Number = 100;
    holdings.back().Cost = 7500;
    holdings.back().StopKind = PercentStop;
    holdings.back().Stop = 10;
    holdings.back().StopDate = "2030-01-02";
    QString shown;
    QTimer::singleShot(300, dialog.get(), [this, &shown] {
        QGroupBox& group = *dialog->findChildren<QGroupBox*>().back();
        shown = group.findChildren<QLineEdit*>()[1]->text();
        dialog->accept();
    });
    dialog->Run(false, access(), "2030-01-03", false);
    EXPECT_EQ(shown, "67.50");  // (1 - 10 / 100) x 7500 / 100
}

class CurrencyDialogTest : public HoldingDialogTest {
protected:
    CurrencyDialogTest() {
        picker.SetDatabase(*db);
        holdings.back().FactorDate = "2030-01-02";
        dialog = std::make_unique<CurrencyDialog>(nullptr, session(), picker);
    }

    ObjectPicker picker{nullptr};
    std::unique_ptr<CurrencyDialog> dialog;
};

TEST_F(CurrencyDialogTest, ARefusedFactorIsReportedOnceWhenTheFocusGoesBackToIt) {
    holdings.back().CurrencyFactor = 1;
    QTimer::singleShot(300, dialog.get(), [this] {
        dialog->activateWindow();
        QLineEdit& factor = field(*dialog, "&Valutakurs:");
        factor.setFocus();
        factor.setText("0");
        // Leaving the field for the next one reports the factor, and the report puts the focus back.
        field(*dialog, "Valuta&objekt:").setFocus();
        QCoreApplication::processEvents();
        dialog->accept();
    });
    dialog->Run(access());
    EXPECT_THAT(world.takeMessages(), testing::ElementsAre("Felaktig valutakurs !"));
    EXPECT_TRUE(trans.empty());
}

TEST_F(CurrencyDialogTest, AClickOnTheChosenHoldingShowsItsFactorAgain) {
    holdings.back().CurrencyFactor = 1;
    QString shown;
    QTimer::singleShot(300, dialog.get(), [this, &shown] {
        QLineEdit& factor = field(*dialog, "&Valutakurs:");
        factor.setText("2");
        clickFirstHolding(*dialog);
        shown = factor.text();
        dialog->accept();
    });
    dialog->Run(access());
    EXPECT_EQ(shown, "1.0000");
}

TEST_F(CurrencyDialogTest, ACurrencyObjectShowsItsWholeName) {
    const QString name = "DRAKSKATTEN BANK VALUTAKORG 30";  // as long as a name in the database can be
    int hidden = -1;
    QTimer::singleShot(300, dialog.get(), [&] {
        QLineEdit& object = field(*dialog, "Valuta&objekt:");
        QStyleOptionFrame frame;
        frame.initFrom(&object);
        frame.lineWidth = object.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &object);
        // The line keeps a margin of two pixels on either side of its text.
        const int room =
            object.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &object).width() - 4;
        hidden = std::max(0, object.fontMetrics().horizontalAdvance(name) - room);
        dialog->accept();
    });
    dialog->Run(access());
    EXPECT_EQ(hidden, 0);
}

}  // namespace
}  // namespace morvalen::morport
