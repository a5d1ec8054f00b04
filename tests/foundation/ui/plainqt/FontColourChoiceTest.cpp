/*
 * Checks the colour choice added to Qt's font dialog, from the colour offered, through the box
 * that shows it, to the colour read back. The box is looked up among the dialog's children by its
 * contents. One test follows a pick as far as the sample text; the other covers a colour outside
 * the list and a dialog that was offered none.
 */
#include "foundation/ui/plainqt/FontColourChoice.h"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "support/ui/WidgetsApplication.h"

namespace morvalen {
namespace {

QComboBox* colourBox(const QFontDialog& dialog) {
    // The dialog may have other combo boxes, so this one is known by its first entry. Asking for
    // at least 16 entries still finds it if an extra one such as "Egen" is added.
    for (QComboBox* box : dialog.findChildren<QComboBox*>())
        if (box->count() >= 16 && box->itemText(0) == u"Svart")
            return box;
    return nullptr;
}

TEST(FontColourChoice, StandsAmongTheEffectsAndGivesBackTheChosenColour) {
    test::widgetsApplication();
    QFontDialog dialog;
    ui::offerFontColour(dialog, QColor(0xFF, 0, 0));
    QComboBox* box = colourBox(dialog);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(qobject_cast<QGroupBox*>(box->parentWidget()), nullptr);
    EXPECT_EQ(box->count(), 16);
    EXPECT_EQ(box->currentText().toStdString(), "Röd");
    const auto* label = qobject_cast<QLabel*>(box->parentWidget()->findChildren<QLabel*>().value(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), "&Färg:");
    EXPECT_EQ(label->buddy(), box);

    // Setting the index from code emits currentIndexChanged but not activated, so the sample has
    // to follow the former.
    box->setCurrentIndex(box->findText(QStringLiteral("Blå")));
    EXPECT_EQ(ui::chosenFontColour(dialog), QColor(0, 0, 0xFF));
    // The sample shows it.
    bool painted = false;
    // The sample is one of several line edits and has no accessor, so it is enough that one of
    // them has the colour.
    for (const QLineEdit* line : dialog.findChildren<QLineEdit*>())
        painted |= line->palette().color(QPalette::Text) == QColor(0, 0, 0xFF);
    EXPECT_TRUE(painted);
}

TEST(FontColourChoice, KeepsAColourThatIsNoneOfTheSixteen) {
    test::widgetsApplication();
    QFontDialog dialog;
    ui::offerFontColour(dialog, QColor(1, 2, 3));
    QComboBox* box = colourBox(dialog);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText().toStdString(), "Egen");
    EXPECT_EQ(ui::chosenFontColour(dialog), QColor(1, 2, 3));

    QFontDialog plain;
    // Without an offer the answer is an invalid colour, which a caller can tell from black.
    EXPECT_FALSE(ui::chosenFontColour(plain).isValid());
}

}  // namespace
}  // namespace morvalen
