/*
 * Checks the Swedish names of font styles, first as a plain translation and then in Qt's font
 * dialog. In the dialog only the shown text changes: the model keeps the English names, while the
 * list's delegate and the style line give the Swedish. A style is therefore looked up by its
 * English name, picked, and followed through to the font that the dialog returns.
 */
#include "foundation/ui/plainqt/FontStyleNames.h"

#include <gmock/gmock.h>

#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QStyledItemDelegate>

#include "support/ui/WidgetsApplication.h"

namespace morvalen {
namespace {

TEST(FontStyleNames, AreSwedishWordByWord) {
    test::widgetsApplication();
    // Only the first word left gets a capital: "Condensed Bold Oblique" becomes "Smal fet
    // lutande". In "Book Oblique" the first word drops out, so "Lutande" takes the capital
    // instead.
    const struct {
        const char* english;
        const char* swedish;
    } cases[] = {
        {"Regular", "Normal"},
        {"Bold Italic", "Fet kursiv"},
        {"Book Oblique", "Lutande"},  // the normal weight goes without saying beside another word
        {"Condensed Bold Oblique", "Smal fet lutande"},
        {"Extra Light", "Extra tunn"},  // two words that are one
        {"SemiBold", "Halvfet"},
        {"Demi Italic", "Halvfet kursiv"},
        {"Bold SC", "Fet SC"},  // what is not known stays
        {"", ""},
    };
    for (const auto& [english, swedish] : cases)
        EXPECT_EQ(ui::swedishFontStyle(QString::fromUtf8(english)).toStdString(), swedish) << english;
}

// The list and the line show the Swedish name, and the dialog still chooses the style that was picked.
TEST(FontStyleNames, TheFontDialogShowsThemAndStillChoosesByThem) {
    test::widgetsApplication();
    const QString family = "Liberation Sans";
    // QFont would quietly put another family in place of a missing one, and the styles expected
    // below would then be wrong.
    if (!QFontDatabase::families().contains(family))
        GTEST_SKIP() << "no " << family.toStdString();
    QFontDialog dialog;
    dialog.setCurrentFont(QFont(family, 12));
    // Called after the font is set, so the line already holds "Regular" and must change at once,
    // not at the next pick.
    ui::showFontStylesInSwedish(dialog);

    const QList<QListView*> lists = dialog.findChildren<QListView*>();
    const QList<QLineEdit*> lines = dialog.findChildren<QLineEdit*>();
    ASSERT_GE(lists.size(), 2);
    ASSERT_GE(lines.size(), 2);
    // The dialog gives no access to its parts, so the test relies on their order: family first,
    // then style, in both the lists and the lines.
    QListView& styles = *lists[1];
    const QLineEdit& styleLine = *lines[1];
    EXPECT_EQ(styleLine.text().toStdString(), "Normal");

    const auto* delegate = qobject_cast<const QStyledItemDelegate*>(styles.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    QStringList shown;
    int boldItalic = -1;
    for (int row = 0; row < styles.model()->rowCount(); ++row) {
        const QModelIndex index = styles.model()->index(row, 0);
        // The delegate is asked for the text as the view would ask it, while index.data() is still
        // the English name compared below.
        shown << delegate->displayText(index.data(), styles.locale());
        if (index.data().toString() == "Bold Italic")
            boldItalic = row;
    }
    // Sorted because the order of the styles is up to the font database.
    shown.sort();
    EXPECT_EQ(shown.join(", ").toStdString(), "Fet, Fet kursiv, Kursiv, Normal");

    ASSERT_GE(boldItalic, 0);
    styles.setCurrentIndex(styles.model()->index(boldItalic, 0));
    EXPECT_EQ(styleLine.text().toStdString(), "Fet kursiv");
    // Bold and italic together show that the pick reached the font under a name that the font
    // database knows.
    EXPECT_TRUE(dialog.currentFont().bold());
    EXPECT_TRUE(dialog.currentFont().italic());
}

}  // namespace
}  // namespace morvalen
