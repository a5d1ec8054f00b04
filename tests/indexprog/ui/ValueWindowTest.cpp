// The value table of an index as its user sees it.
#include <gmock/gmock.h>

#include <QFontMetrics>
#include <QTableWidget>
#include <QTimer>

#include "indexprog/core/IndexEditor.h"
#include "indexprog/core/IndexProgram.h"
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
    const int cell = rowHeight - 1;
    const int baseline = (cell - metrics.height()) / 2 + metrics.ascent();
    return baseline + metrics.tightBoundingRect(QStringLiteral("\u00C5\u00C4\u00D6")).top() >= 0 &&
           baseline + metrics.tightBoundingRect(QStringLiteral("gjy")).bottom() < cell;
}

TEST(ValueWindow, RowsAreTheFormsHeightUnlessTheFaceNeedsMore) {
    test::widgetsApplication();
    test::PortfolioWorld world;
    world.open();
    world.addInstrument("ALFA", "\xC5gren Industri");
    const TIndexDate start{2024, 6, 3, 0};
    world.price("ALFA", ToTime(start), 50);
    const std::unique_ptr<IndexProgram> program = IndexProgram::start();
    ASSERT_TRUE(program);
    IndexEditor editor(program->handle(), FondRec(), program->nextCodeIdx());
    editor.setName("Tech Index");
    editor.setDateText(DateToText(start));
    ASSERT_TRUE(editor.checkBeforeAdding().ok);
    ASSERT_TRUE(editor.addHolding({"ALFA", "\xC5gren Industri", 0, 100, {}}));
    ASSERT_TRUE(editor.save().ok);
    ASSERT_TRUE(program->addNew(editor.GetResult(), nullptr));
    program->makeCurrent(0);

    ValueWindow window(nullptr, program->handle());
    QTimer::singleShot(0, &window, [&] {
        const QTableWidget& grid = *window.findChild<QTableWidget*>();
        ASSERT_EQ(grid.rowCount(), 2);
        const int height = grid.rowHeight(1);
        EXPECT_TRUE(holdsALine(grid.font(), height)) << height;
        // The form's 15, or not one pixel more than the face needs.
        if (height > 15) {
            EXPECT_FALSE(holdsALine(grid.font(), height - 1)) << height;
        }
        window.reject();
    });
    window.run("Tech Index");
}

}  // namespace
}  // namespace morvalen::indexprog
