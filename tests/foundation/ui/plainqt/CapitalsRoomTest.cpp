// Every list and label of an application that keeps the capitals whole shows the marks above Å, Ä and Ö, in
// any face, without a call for the list or label itself.
#include "foundation/ui/plainqt/CapitalsRoom.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include "support/ui/Ink.h"
#include "support/ui/WidgetsApplication.h"

namespace morvalen {
namespace {

using test::inkHeight;

/// The line drawn in the face with room all round.
int freeInk(const QFont& font, const QString& line) {
    return inkHeight(test::freeLine(font, line));
}

QFont face(const char* family, bool bold) {
    QFont font = family ? QFont(family) : QApplication::font();
    font.setBold(bold);
    return font;
}

TEST(CapitalsRoom, EveryListAndLabelShowsTheMarksAboveCapitalsWhole) {
    test::widgetsApplication();
    const struct {
        const char* family;  // the application's own face where null
        bool bold;
    } faces[] = {
        {nullptr, false}, {"Liberation Mono", false}, {"Liberation Mono", true}, {"Liberation Sans", false}};
    for (const auto& [family, bold] : faces)
        for (const char16_t* capitals : {u"\u00C5", u"\u00C4", u"\u00D6", u"\u00C5NGA"}) {
            const QString line = QString::fromUtf16(capitals);
            const QFont font = face(family, bold);
            const std::string what =
                (family ? family : "own") + std::string(bold ? " bold " : " ") + line.toStdString();
            QListWidget list;
            list.setFont(font);
            list.addItems({"KUGGE", line});
            list.resize(300, 120);
            EXPECT_EQ(inkHeight(list.viewport()->grab(list.visualItemRect(list.item(1))).toImage()),
                      freeInk(font, line))
                << "list, " << what;
            // A grid whose rows follow their contents.
            QTableWidget grid(1, 1);
            grid.setFont(font);
            grid.setItem(0, 0, new QTableWidgetItem(line));
            grid.resizeRowsToContents();
            grid.resize(300, 120);
            const QRect cell = grid.visualItemRect(grid.item(0, 0));
            EXPECT_EQ(inkHeight(grid.viewport()->grab(cell).toImage()), freeInk(font, line))
                << "grid, " << what;
            // A label only as high as it asks to be, as in a row of labels. Its text may fall on another
            // fraction of a pixel and smear a row more; a cut shows as less.
            QLabel label(line);
            label.setFont(font);
            label.ensurePolished();
            label.adjustSize();
            EXPECT_GE(inkHeight(label.grab().toImage()), freeInk(font, line)) << "label, " << what;
        }
}

}  // namespace
}  // namespace morvalen
