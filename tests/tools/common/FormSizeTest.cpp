#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <vector>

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

TEST(FormPlaces, WidgetsStandAtTheirPlacesAndMoveOnlyToKeepApartAndInside) {
    test::widgetsApplication();
    // One line per case in a block 200 wide: each widget's place and width, and where it stands.
    const struct {
        std::vector<std::pair<int, int>> placesAndWidths;
        std::vector<int> lefts;
    } cases[] = {
        {{{10, 30}, {50, 30}}, {10, 50}},
        {{{10, 60}, {50, 30}}, {10, 73}},                  // pushed past the wider one before it
        {{{100, 60}, {150, 60}}, {77, 140}},               // pushed past the edge, so both move back inside
        {{{0, 20}, {130, 40}, {170, 40}}, {0, 117, 160}},  // back only as far as it must
    };
    for (const auto& [placesAndWidths, lefts] : cases) {
        QWidget block;
        auto* places = new FormPlaces({0, 0});
        std::vector<QWidget*> shown;
        for (const auto& [x, width] : placesAndWidths) {
            shown.push_back(new QWidget);
            shown.back()->setFixedSize(width, 10);
            places->place(shown.back(), {x, 0});
        }
        // A line below does not move those above.
        auto* below = new QWidget;
        below->setFixedSize(150, 10);
        places->place(below, {20, 20});
        block.setLayout(places);
        block.setFixedSize(200, 40);
        block.show();
        places->activate();
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i]->x(), lefts[i]) << placesAndWidths[i].first;
        EXPECT_EQ(below->pos(), QPoint(20, 20));
    }
}

TEST(DialogPlace, IsTheMiddleOfTheOwnerWithTheWholeFrameOnTheScreen) {
    const QRect screen(0, 0, 1600, 1000);
    const QMargins frame(1, 20, 1, 1);  // a caption 20 high above the inside
    const struct {
        QSize size;
        QRect owner;
        QPoint at;
    } cases[] = {
        {{400, 200}, {486, 500, 632, 79}, {602, 440}},  // in the middle of its owner
        {{935, 412}, {101, 120, 632, 79}, {1, 20}},     // would reach above and left of the screen
        {{400, 200}, {1400, 900, 200, 100}, {1199, 799}},
        {{1700, 1100}, {0, 0, 800, 600}, {1, 20}},  // too large for the screen: the caption shows
    };
    for (const auto& [size, owner, at] : cases)
        EXPECT_EQ(dialogPlace(size, owner, frame, screen), QRect(at, size)) << owner.x() << "," << owner.y();
}

}  // namespace
}  // namespace morvalen::tools
