// The page setup that "Utskriftsformat..." shows is the toolkit's own dialog: every text of it must be
// Swedish.
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>

#include "platform/SwedishTexts.h"
#include "support/ui/WidgetsApplication.h"

namespace morvalen {
namespace {

struct Shown {
    QString text;
    bool isPaperName = false;
};

/// The texts of the dialog's labels, frames, buttons and lists, in the order of its widgets.
std::vector<Shown> textsOfPageSetup() {
    QPrinter printer(QPrinter::HighResolution);
    QPageSetupDialog dialog(&printer);
    std::vector<Shown> texts;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.push_back({label->text()});
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            texts.push_back({frame->title()});
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.push_back({button->text()});
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            for (int item = 0; item < list->count(); ++item)
                texts.push_back({list->itemText(item), list->objectName() == "pageSizeCombo"});
    }
    return texts;
}

TEST(PageSetupTexts, NoTextIsLeftInEnglish) {
    test::widgetsApplication();
    const std::vector<Shown> english = textsOfPageSetup();
    translateToolkitToSwedish();
    const std::vector<Shown> swedish = textsOfPageSetup();
    ASSERT_EQ(english.size(), swedish.size());
    // Paper names and the typographic units are the same in both languages, and so are numbers.
    const QStringList alike = {"OK", "Pica", "Didot", "Cicero"};
    for (std::size_t i = 0; i < english.size(); ++i) {
        const QString& text = english[i].text;
        const bool neutral =
            text.isEmpty() || text.front().isDigit() || (english[i].isPaperName && text != "Custom") ||
            std::ranges::any_of(alike, [&](const QString& word) { return text.startsWith(word); });
        if (!neutral) {
            EXPECT_NE(swedish[i].text.toStdString(), text.toStdString());
        }
    }
}

}  // namespace
}  // namespace morvalen
