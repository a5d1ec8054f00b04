// The value table of an index as its user sees it.
#include <gmock/gmock.h>

#include <QFontMetrics>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "indexprog/core/IndexEditor.h"
#include "indexprog/core/IndexProgram.h"
#include "indexprog/core/IndexTransactions.h"
#include "indexprog/ui/ValueWindow.h"
#include "platform/CodePage.h"
#include "support/portfolio/PortfolioWorld.h"
#include "support/ui/WidgetsApplication.h"

namespace morvalen::indexprog {
namespace {

/// Whether a cell of a row this high shows a line of the face whole: the marks above its capitals and the
/// tails below, with the text centred as the grid draws it above the grid line.
bool holdsALine(const QFont& font, int rowHeight) {
    const QFontMetrics metrics(font);
    // The lowest pixel row belongs to the grid line, so the text has one less than the row's
    // height.
    const int cell = rowHeight - 1;
    const int baseline = (cell - metrics.height()) / 2 + metrics.ascent();
    // Tops are negative above the baseline, and a bottom is the last pixel used, hence >= 0 but <
    // cell. For a row of 15 the cell is 14; with a face 14 high and an ascent of 11 the baseline
    // is 11, capitals may reach 11 up and tails 2 down (11 + 2 = 13).
    return baseline + metrics.tightBoundingRect(QStringLiteral("\u00C5\u00C4\u00D6")).top() >= 0 &&
           baseline + metrics.tightBoundingRect(QStringLiteral("gjy")).bottom() < cell;
}

/// An index of one holding, whose value table is open while `look` runs.
class ValueWindowTest : public testing::Test {
protected:
    // Makes the index through the editor, as a user would: name and date first, then the check,
    // the holding and the saving. The price has to exist for the start day. The checks are EXPECT
    // because gtest's ASSERT returns from its function and cannot be used in a constructor.
    ValueWindowTest() {
        test::widgetsApplication();
        world.open();
        world.addInstrument("ALFA", "\xC5gren Industri");
        const TIndexDate start{2024, 6, 3, 0};
        world.price("ALFA", ToTime(start), 50);
        program = IndexProgram::start();
        IndexEditor editor(program->handle(), FondRec(), program->nextCodeIdx());
        editor.setName("Tech Index");
        editor.setDateText(DateToText(start));
        EXPECT_TRUE(editor.checkBeforeAdding().ok);
        EXPECT_TRUE(editor.addHolding({"ALFA", "\xC5gren Industri", 0, 100, {}}));
        EXPECT_TRUE(editor.save().ok);
        EXPECT_TRUE(program->addNew(editor.GetResult(), nullptr));
        // The value window is given only the handle, so the index must be the current one before
        // it opens.
        program->makeCurrent(0);
    }

    // Opens the value window, runs `check` inside its event loop and closes it again. run() blocks
    // until then, which is why the check is queued with a timer first.
    void look(const std::function<void(ValueWindow&, QTableWidget&)>& check) {
        ValueWindow window(nullptr, program->handle());
        QTimer::singleShot(0, &window, [&] {
            check(window, *window.findChild<QTableWidget*>());
            window.reject();
        });
        window.run("Tech Index");
    }

    // Outlives `program`, which is declared after it and therefore destroyed first.
    test::PortfolioWorld world;
    std::unique_ptr<IndexProgram> program;
};

TEST_F(ValueWindowTest, RowsAreTheFormsHeightUnlessTheFaceNeedsMore) {
    look([](ValueWindow&, QTableWidget& grid) {
        // Row 0 holds the headings and row 1 the single holding.
        ASSERT_EQ(grid.rowCount(), 2);
        const int height = grid.rowHeight(1);
        EXPECT_TRUE(holdsALine(grid.font(), height)) << height;
        // The form's 15, or not one pixel more than the face needs.
        if (height > 15) {
            // One pixel less must cut the text, which proves that the row grew no more than it had
            // to.
            EXPECT_FALSE(holdsALine(grid.font(), height - 1)) << height;
        }
    });
}

TEST_F(ValueWindowTest, TheHeadingsCannotBecomeTheCurrentCell) {
    look([](ValueWindow& window, QTableWidget& grid) {
        // The table opens with a cell of the first holding current, not a heading.
        ASSERT_EQ(grid.currentRow(), 1);
        QTest::keyClick(&grid, Qt::Key_Up);
        // Lets queued events run, so that a move back out of the headings counts even if it
        // happens after the key event.
        QCoreApplication::processEvents();
        EXPECT_EQ(grid.currentRow(), 1);
        EXPECT_EQ(grid.currentColumn(), 1);
        EXPECT_TRUE(grid.item(1, 1)->isSelected());
        // A click on a heading keeps its column but lands in the first row below: from (0, 2) to
        // (1, 2).
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(0, 2)).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(grid.currentRow(), 1);
        EXPECT_EQ(grid.currentColumn(), 2);
        EXPECT_TRUE(grid.item(1, 2)->isSelected());
        QStringList texts;
        for (const QLabel* label : window.findChildren<QLabel*>())
            texts << label->text();
        // The label follows the current cell and names the holding along with its column.
        EXPECT_TRUE(texts.contains(QStringLiteral("\u00C5gren Industri (Kurs) :")))
            << texts.join('|').toStdString();
    });
}

TEST_F(ValueWindowTest, AnIndexThatHoldsNothingShowsNoRowsAndOffersNoPrint) {
    IndexTransactions transactions(program->handle(), "Tech Index", false);
    // The same 100 that the index was made with go out a day later, so nothing is held any more.
    ASSERT_TRUE(transactions.add({"ALFA", {2024, 6, 4, 0}, 100, true}));
    look([](ValueWindow& window, QTableWidget& grid) {
        QStringList texts;
        for (const QLabel* label : window.findChildren<QLabel*>())
            texts << label->text();
        // With no holding there is no value date, and the zero date shows its year without
        // padding.
        EXPECT_TRUE(texts.contains(QStringLiteral("Indexv\u00E4rde, 0-00-00 :")))
            << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("0,00'"))) << texts.join('|').toStdString();
        EXPECT_FALSE(grid.isEnabled());
        // The grid keeps a second row, but without items, so code that reads row 1 has to expect
        // null.
        ASSERT_EQ(grid.rowCount(), 2);
        EXPECT_EQ(grid.item(1, 0), nullptr);
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            // The two buttons that close the window stay on; the rest, printing among them, are
            // off.
            const bool closes = button->text() == QStringLiteral("&St\u00E4ng") || button->text() == "Avbryt";
            EXPECT_EQ(button->isEnabled(), closes) << button->text().toStdString();
        }
    });
}

}  // namespace
}  // namespace morvalen::indexprog
