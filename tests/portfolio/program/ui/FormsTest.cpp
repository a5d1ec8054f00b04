// What the portfolio program's forms share: the toolkit's own texts.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

#include "FormsApplication.h"
#include "portfolio/program/ui/Forms.h"

namespace morvalen::morport {
namespace {

QString yesButton() {
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}

TEST(Forms, MessageBoxButtonsSpeakSwedishWhenTheTextsDo) {
    formsApplication();
    SetLanguage(2);
    TranslateToolkit();
    EXPECT_EQ(yesButton(), "&Yes");
    SetLanguage(1);
    TranslateToolkit();
    EXPECT_EQ(yesButton(), "&Ja");
}

}  // namespace
}  // namespace morvalen::morport
