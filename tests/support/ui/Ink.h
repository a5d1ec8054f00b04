// Where text leaves ink in a picture, for telling whether a widget cut a line's marks or descenders off.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>

namespace morvalen::test {

/// The number of rows of a picture that hold ink: anything darker than a light grey.
inline int inkHeight(const QImage& picture) {
    int top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 224) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom - top + 1;
}

/// The line drawn in the face on white, with room all round.
inline QImage freeLine(const QFont& font, const QString& line) {
    QImage picture(300, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.drawText(10, 50, line);
    return picture;
}

}  // namespace morvalen::test
