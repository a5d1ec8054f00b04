// The trade dialog: the currency of a trade, which the currency instrument's divisor goes with whatever
// factor was typed, and the standard courtage that replaces a courtage typed by hand.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/IniFile.h"
#include "portfolio/program/core/DbPrices.h"
#include "portfolio/program/ui/DialogFields.h"
#include "portfolio/program/ui/Forms.h"
#include "portfolio/program/ui/TradeDialog.h"
#include "support/market/MarketWorld.h"
#include "support/ui/WidgetsApplication.h"
#include "tools/common/QXPathsDLL.h"
#include "tools/common/session/TKessaDB.h"

namespace morvalen::morport {
namespace {

class TradeDialogTest : public testing::Test {
protected:
    TradeDialogTest() {
        SetLanguage(1);
        world.importCloses("ALFA", {10});
        world.importCloses("DKKSEK", {150});
        db = std::make_unique<tools::TKessaDB>();
        prices = std::make_unique<TDbPrices>(*db);
        picker.SetDatabase(*db);
        dialog = std::make_unique<TradeDialog>(nullptr, Session{*db, *prices, ini}, picker);
    }

    /// A purchase of 10 at 10 on the start date, after every price, in the currency typed.
    std::optional<TTradeInput> buy(const char* factor, const std::string& code = "ALFA") {
        dialog->SetBuy(true);
        dialog->SetDates("2030-01-02", "2030-01-02");
        dialog->SetObjectCode(code);
        dialog->SetNumber(0);
        dialog->SetEditing(false);
        QTimer::singleShot(300, dialog.get(), [this, factor] {
            field(*dialog, "&Datum:").setText("2030-01-02");
            field(*dialog, "&Antal:").setText("10");
            field(*dialog, "&Kurs:").setText("10");
            field(*dialog, "&Courtage (kr):").setText("0");
            field(*dialog, "&Valutakurs:").setText(factor);
            field(*dialog, "Valuta&objekt:").setText("DKKSEK");
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->isDefault())
                    button->click();
            if (dialog->isVisible())
                dialog->reject();
        });
        return dialog->Run();
    }

    /// Types into a field as a user does: with the focus in it, over its whole text.
    static void type(QLineEdit& edit, const char* text) {
        QFocusEvent in(QEvent::FocusIn, ::Qt::OtherFocusReason);
        QCoreApplication::sendEvent(&edit, &in);
        edit.selectAll();
        QTest::keyClicks(&edit, QString::fromLatin1(text));
        QFocusEvent out(QEvent::FocusOut, ::Qt::OtherFocusReason);
        QCoreApplication::sendEvent(&edit, &out);
    }

    QApplication& application = test::widgetsApplication();  // before any widget
    test::MarketWorld world;
    std::unique_ptr<tools::TKessaDB> db;
    std::unique_ptr<TDbPrices> prices;
    IniFile ini{tools::GetDirPath(DirectoryKind::Settings) + "MORPORT.INI"};
    ObjectPicker picker{nullptr};
    std::unique_ptr<TradeDialog> dialog;
};

TEST_F(TradeDialogTest, ACurrencyInstrumentBringsItsDivisorWithATypedFactorAsWithALookedUpOne) {
    const std::optional<TTradeInput> typed = buy("0,95");
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->Code, "ALFA");
    EXPECT_EQ(typed->Trade.CurrencyObject, "DKKSEK");
    EXPECT_EQ(typed->Trade.CurrencyDivisor, "100");
    EXPECT_FLOAT_EQ(typed->Trade.CurrencyFactor, 0.95f);
    EXPECT_FLOAT_EQ(typed->Trade.Amount, 95);

    // A factor of exactly 1 is looked up: the close of 150 for 100 crowns.
    const std::optional<TTradeInput> looked = buy("1");
    ASSERT_TRUE(looked);
    EXPECT_EQ(looked->Trade.CurrencyDivisor, "100");
    EXPECT_FLOAT_EQ(looked->Trade.CurrencyFactor, 1.5f);
    EXPECT_FLOAT_EQ(looked->Trade.Amount, 150);
}

TEST_F(TradeDialogTest, ATradeOfAnInstrumentThatTheDatabaseNoLongerNamesKeepsItsCode) {
    EXPECT_EQ(buy("1", "ALFA")->Code, "ALFA");
    const std::optional<TTradeInput> kept = buy("1", "GONE");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Code, "GONE");
}

TEST_F(TradeDialogTest, ALaterChangeReplacesATypedCourtageByTheStandardOrTheStoredOne) {
    // 1.5 % of at least 99 crowns; a trade being changed was stored with a courtage of 120.
    const struct {
        bool editing;
        float courtage;  // once the number went from 100 to 200 at 50
        float amount;
    } cases[] = {
        {false, 150, 10150},
        {true, 120, 10120},
    };
    for (const auto& [editing, expected, amount] : cases) {
        dialog->SetBuy(true);
        dialog->SetDates("2030-01-02", "2030-01-02");
        dialog->SetUseStandardCourtage(true);
        dialog->SetStandardCourtage(0.015f, 99);
        dialog->SetObjectCode("ALFA");
        dialog->SetNumber(editing ? 100 : 0);
        dialog->SetEditing(editing);
        TTransRec stored;
        stored.Price = 50;
        stored.Courtage = 120;
        dialog->SetTrade(stored);
        QString shown;
        QTimer::singleShot(300, dialog.get(), [&, editing = editing] {
            QLineEdit& number = field(*dialog, "&Antal:");
            if (!editing) {
                type(field(*dialog, "&Datum:"), "2030-01-02");
                type(number, "100");
                type(field(*dialog, "&Kurs:"), "50");
            }
            type(field(*dialog, "&Courtage (kr):"), "30");
            type(number, "200");
            shown = field(*dialog, "&Courtage (kr):").text();
            // The focus that the dialog gives a changed trade rests on Avbryt, which is then the default.
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == QString::fromUtf8("Köp"))
                    button->click();
            if (dialog->isVisible())
                dialog->reject();
        });
        const std::optional<TTradeInput> trade = dialog->Run();
        ASSERT_TRUE(trade) << editing;
        EXPECT_EQ(shown, QFixed(expected, 2)) << editing;
        EXPECT_FLOAT_EQ(trade->Trade.Courtage, expected) << editing;
        EXPECT_FLOAT_EQ(trade->Trade.Amount, amount) << editing;
    }
}

}  // namespace
}  // namespace morvalen::morport
