/*
 * Draws single capitals once in a list and once free of any list, and compares the heights of
 * their ink: a mark cut off by the row's edge would make the first one lower. The plain O has no
 * mark and serves as the control.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>

#include "support/ui/Ink.h"
#include "support/ui/WidgetsApplication.h"
#include "tools/common/widgets/FormParts.h"

namespace morvalen::tools {
namespace {

using test::inkHeight;

/// The line as the list of the tool programs draws it, below another.
QImage inTheList(const QString& line) {
    QListWidget list;
    useListFont(list);
    list.addItems({"KUGGE", line});
    list.resize(300, 120);
    // The grab renders the viewport without the list being shown, cut to the row of the second
    // item.
    return list.viewport()->grab(list.visualItemRect(list.item(1))).toImage();
}

TEST(ListFont, ShowsTheMarksAboveCapitalsWhole) {
    test::widgetsApplication();
    for (const char16_t* capitals : {u"\u00C5", u"\u00C4", u"\u00D6", u"O"}) {
        const QString line = QString::fromUtf16(capitals);
        EXPECT_EQ(inkHeight(inTheList(line)), inkHeight(test::freeLine(listFont(), line)))
            << line.toStdString();
    }
}

}  // namespace
}  // namespace morvalen::tools
