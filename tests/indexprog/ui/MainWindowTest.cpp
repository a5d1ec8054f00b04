// The index program's main window as its user sees it.
#include <gmock/gmock.h>

#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "indexprog/core/IndexProgram.h"
#include "indexprog/ui/MainWindow.h"
#include "platform/CodePage.h"
#include "support/portfolio/PortfolioWorld.h"
#include "support/ui/WidgetsApplication.h"

namespace morvalen::indexprog {
namespace {

TEST(MainWindow, TheListShowsTheMarksAboveCapitalsWhole) {
    // Qt needs its application object before the first widget is made.
    test::widgetsApplication();
    test::PortfolioWorld world;
    world.open();
    world.addFond("ORN", "ÖRN"_1252, Time::date(2024, 6, 3));
    const std::unique_ptr<IndexProgram> program = IndexProgram::start();
    ASSERT_TRUE(program);
    MainWindow window(*program);
    // The list has to be laid out before its line rectangles mean anything.
    window.show();
    const QListWidget& list = *window.findChild<QListWidget*>();
    ASSERT_EQ(list.count(), 1);
    const QFontMetrics metrics(list.font());
    const QRect line = list.visualItemRect(list.item(0));
    // The text stands centred in its line; the dots of the Ö must not reach above the line.
    const int baseline = line.top() + (line.height() - metrics.height()) / 2 + metrics.ascent();
    // The top of the bounding rectangle counts from the baseline and is negative above it. In a
    // line of 15 at 0, a face 17 high with an ascent of 14 has its baseline at -1 + 14 = 13; an Ö
    // reaching 14 up would then end at -1 and be cut.
    EXPECT_GE(baseline + metrics.tightBoundingRect(QStringLiteral("\u00D6")).top(), line.top());
}

TEST(MainWindow, CtrlWithAClickKeepsTheIndexChosenThatTheButtonsActOn) {
    test::widgetsApplication();
    test::PortfolioWorld world;
    world.open();
    world.addFond("ORN", "ÖRN"_1252, Time::date(2024, 6, 3));
    const std::unique_ptr<IndexProgram> program = IndexProgram::start();
    ASSERT_TRUE(program);
    MainWindow window(*program);
    window.show();
    QListWidget& list = *window.findChild<QListWidget*>();
    ASSERT_EQ(list.count(), 1);
    const QPoint line = list.visualItemRect(list.item(0)).center();
    // The plain click comes first and chooses the line. In Qt, Ctrl with a click on a chosen line
    // can take the choice away, which would leave the buttons with no index to act on.
    for (const Qt::KeyboardModifiers keys :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, keys, line);
        EXPECT_TRUE(list.item(0)->isSelected()) << keys;
    }
    // Checked after both clicks, so the Ctrl click must not have switched a button off.
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
}

}  // namespace
}  // namespace morvalen::indexprog
