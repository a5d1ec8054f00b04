#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>

#include "support/ui/WidgetsApplication.h"
#include "tools/common/widgets/FormParts.h"

namespace morvalen::tools {
namespace {

/// The number of rows of a picture that hold ink.
int inkHeight(const QImage& picture) {
    int top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 224) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom - top + 1;
}

/// The line as the list of the tool programs draws it, below another.
QImage inTheList(const QString& line) {
    QListWidget list;
    useListFont(list);
    list.addItems({"KUGGE", line});
    list.resize(300, 120);
    return list.viewport()->grab(list.visualItemRect(list.item(1))).toImage();
}

/// The line drawn in the list's face with room all round.
QImage free(const QString& line) {
    QImage picture(300, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(listFont());
    painter.drawText(10, 50, line);
    return picture;
}

TEST(ListFont, ShowsTheMarksAboveCapitalsWhole) {
    test::widgetsApplication();
    for (const char16_t* capitals : {u"\u00C5", u"\u00C4", u"\u00D6", u"O"}) {
        const QString line = QString::fromUtf16(capitals);
        EXPECT_EQ(inkHeight(inTheList(line)), inkHeight(free(line))) << line.toStdString();
    }
}

}  // namespace
}  // namespace morvalen::tools
