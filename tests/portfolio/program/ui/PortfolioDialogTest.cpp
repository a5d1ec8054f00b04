// The new-portfolio dialog: the name of the object list, which must stay a name in the sets folder.
#include <gmock/gmock.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/CodePage.h"
#include "portfolio/program/ui/CashDialogs.h"
#include "portfolio/program/ui/DialogFields.h"
#include "portfolio/program/ui/Forms.h"
#include "support/World.h"
#include "support/ui/WidgetsApplication.h"

namespace morvalen::morport {
namespace {

// Run blocks while its dialog is open, so each test queues a zero-delay timer first; the timer
// fires inside the dialog's own event loop, fills the fields and closes it. Messages pile up in
// the world until takeMessages empties them.
class PortfolioDialogTest : public testing::Test {
protected:
    QApplication& application = test::widgetsApplication();  // before any widget
    test::World world{test::Defaults::None};
    // Declared after the world because its initializer asks the world for the sets folder; members
    // are built in declaration order.
    PortfolioDialog dialog{nullptr, world.path("sets/")};

    /// Fills the dialog for a portfolio of 50000 with that list, and presses OK; the messages it gave.
    std::pair<std::optional<TPortfolioInput>, std::vector<std::string>> make(const char* list,
                                                                             const char* cash = "50000") {
        SetLanguage(1);
        QTimer::singleShot(0, &dialog, [this, list, cash] {
            // Finds an edit through the label whose buddy it is, so a caption must match to the
            // letter, ampersand included.
            const auto field = [this](const QString& caption) -> QLineEdit& {
                for (QLabel* label : dialog.findChildren<QLabel*>())
                    if (label->text() == caption)
                        return *qobject_cast<QLineEdit*>(label->buddy());
                throw std::runtime_error("no field " + caption.toStdString());
            };
            field(QString::fromUtf8("&Portföljnamn:")).setText(QString::fromUtf8("Min portfölj 2"));
            field("&Startdatum:").setText("2003-02-03");
            field("&Likvida medel:").setText(cash);
            field(QString::fromUtf8("&Namn på objektlista där portföljen sparas:")).setText(list);
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                if (button->isDefault())
                    button->click();
            // A refused OK leaves the dialog open. Rejecting it ends Run with an empty result;
            // after an accepted OK the dialog is already hidden and this is skipped.
            if (dialog.isVisible())
                dialog.reject();
        });
        std::optional<TPortfolioInput> input = dialog.Run(false, std::nullopt);
        return {std::move(input), world.takeMessages()};
    }
};

TEST_F(PortfolioDialogTest, AListNameWithAPointOrASeparatorIsRefused) {
    for (const char* list : {"../Min", "a/b", "a\\b", "Min.qxs"}) {
        const auto [input, messages] = make(list);
        EXPECT_FALSE(input) << list;
        EXPECT_THAT(messages, testing::ElementsAre(testing::HasSubstr(
                                  "Namnet på objektlistan innehåller ett felaktigt tecken !"_1252)))
            << list;
    }
    // The counterpart: a bare name passes and gets its extension from the dialog, and a cash of
    // 50000 gives 500 parts, one per 100.
    const auto [input, messages] = make("Minport");
    ASSERT_TRUE(input);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(input->ObjectListFile, "Minport.qxs");
    EXPECT_FLOAT_EQ(input->Parts, 500);
    // The name was typed from UTF-8 but comes back in code page 1252, hence the converted literal.
    EXPECT_EQ(input->Name, "Min portfölj 2"_1252);
}

TEST_F(PortfolioDialogTest, AnOpeningCashThatIsNotFiniteOrBeyondTheBoundIsRefused) {
    // 3.4e38 still fits a float, so it is the bound that refuses it, not the check for finite
    // values. 1,1e12 shows that a decimal comma does not get round the bound.
    for (const char* cash : {"3.4e38", "inf", "nan", "-inf", "1e13", "1,1e12", "0", "-5"}) {
        const auto [input, messages] = make("Minport", cash);
        EXPECT_FALSE(input) << cash;
        EXPECT_THAT(messages,
                    testing::ElementsAre(testing::HasSubstr("Felaktigt värde för likvida medel !"_1252)))
            << cash;
    }
    const auto [input, messages] = make("Minport", "9999999999");
    ASSERT_TRUE(input);
    // Floats near 1e10 lie 1024 apart, so both sides round to 10000000000.
    EXPECT_FLOAT_EQ(input->Cash, 9999999999.0f);
}

/// Return pressed in that field, as the keyboard delivers it: to the field first, then to its dialog.
void pressReturn(QLineEdit& field) {
    QKeyEvent press(QEvent::KeyPress, ::Qt::Key_Return, ::Qt::NoModifier, "\r");
    // sendEvent returns only after the key is handled, so the caller can test at once whether the
    // dialog closed. It takes no ownership, so the event may live on the stack.
    QApplication::sendEvent(&field, &press);
}

TEST_F(PortfolioDialogTest, EnterInTheDateFieldPressesOkOnce) {
    SetLanguage(1);
    QTimer::singleShot(0, &dialog, [this] {
        field(dialog, "&Startdatum:").setText("2003-02-30");
        field(dialog, "&Likvida medel:").setText("50000");
        pressReturn(field(dialog, "&Startdatum:"));
        if (dialog.isVisible())
            dialog.reject();
    });
    EXPECT_FALSE(dialog.Run(false, std::nullopt));
    // Exactly one message proves one press: a second OK from the same key would report the
    // impossible 30 February twice.
    EXPECT_THAT(world.takeMessages(), testing::ElementsAre(testing::HasSubstr("Felaktigt datum !")));

    CashDialog cash{nullptr};
    QTimer::singleShot(0, &cash, [&cash] {
        field(cash, "&Likvida medel:").setText("100");
        // A real date this time, but earlier than the 2003-02-03 given to Run, and refused with
        // the same message.
        field(cash, "&Datum:").setText("2003-01-01");
        pressReturn(field(cash, "&Datum:"));
        if (cash.isVisible())
            cash.reject();
    });
    EXPECT_FALSE(cash.Run(true, false, "2003-02-03", "2003-02-03", true, std::nullopt));
    EXPECT_THAT(world.takeMessages(), testing::ElementsAre(testing::HasSubstr("Felaktigt datum !")));

    // The date is left untouched, so the entry must carry the one Run put in the field,
    // 2003-02-04. The same dialog is reused after its rejection.
    QTimer::singleShot(0, &cash, [&cash] {
        field(cash, "&Likvida medel:").setText("100");
        pressReturn(field(cash, "&Datum:"));
    });
    const auto entry = cash.Run(true, false, "2003-02-03", "2003-02-04", true, std::nullopt);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Date, "2003-02-04");
    EXPECT_TRUE(world.takeMessages().empty());
}

}  // namespace
}  // namespace morvalen::morport
