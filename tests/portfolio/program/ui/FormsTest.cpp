// What the portfolio program's forms share: the toolkit's own texts, and the lists of fixed-width lines.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "portfolio/program/ui/Forms.h"
#include "support/ui/WidgetsApplication.h"

namespace morvalen::morport {
namespace {

QString yesButton() {
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}

TEST(Forms, MessageBoxButtonsSpeakSwedishWhenTheTextsDo) {
    test::widgetsApplication();
    SetLanguage(2);
    TranslateToolkit();
    EXPECT_EQ(yesButton(), "&Yes");
    SetLanguage(1);
    TranslateToolkit();
    EXPECT_EQ(yesButton(), "&Ja");
}

TEST(Forms, ALineOfTheListsIsTallEnoughForTheRingAboveA) {
    test::widgetsApplication();
    const std::unique_ptr<QListWidget> list(LineList(20, 4));
    list->addItem(QString::fromUtf8("ÅÄÖ"));
    const QFontMetrics metrics(list->font());
    const QRect ring = metrics.tightBoundingRect(QString::fromUtf8("Å"));
    // The line's text is centred in it, and the ring reaches above the face's ascent.
    const int roomAboveText = (list->sizeHintForRow(0) - metrics.height()) / 2;
    EXPECT_GE(roomAboveText, -ring.top() - metrics.ascent());
}

}  // namespace
}  // namespace morvalen::morport
