#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "support/ui/WidgetsApplication.h"
#include "tools/common/Forms.h"

namespace morvalen::tools {
namespace {

TEST(ClientSize, IsTheInsideBelowTheMenuBarWithTheStatusBar) {
    test::widgetsApplication();
    QMainWindow window;
    window.menuBar()->addMenu("&Arkiv");
    window.statusBar()->showMessage("klar");
    window.setCentralWidget(new QLabel("Status:"));
    setClientSize(window, {479, 85});
    EXPECT_EQ(window.width(), 479);
    EXPECT_EQ(window.height() - window.menuBar()->sizeHint().height(), 85);
}

TEST(ClientSize, OverridesALayoutThatFixesTheSizeAndKeepsItsWidthWhenNoneIsGiven) {
    test::widgetsApplication();
    const struct {
        QSize given;
        int height;
    } cases[] = {
        {{301, 170}, 170},
        {{0, insideOfWindowHeight(212)}, 187},
    };
    for (const auto& [given, height] : cases) {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel("Kontrollera kursdata"));
        layout->setSizeConstraint(QLayout::SetFixedSize);
        const int wanted = dialog.sizeHint().width();
        setClientSize(dialog, given);
        dialog.show();
        layout->activate();
        EXPECT_EQ(dialog.size(), QSize(given.width() > 0 ? given.width() : wanted, height)) << height;
    }
}

}  // namespace
}  // namespace morvalen::tools
