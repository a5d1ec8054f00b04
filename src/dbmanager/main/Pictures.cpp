/*
 * Draws each tool bar icon as vector shapes, with no image files. picture() hands tools::drawnIcon
 * a painting callback, which runs draw(); that picks the shapes for one Picture and builds them
 * from sheet() and lines(). Painter state carries over between these helpers, so a filled shape is
 * drawn first and the strokes that must show on top of it come after.
 */
#include "dbmanager/main/Pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "tools/common/Forms.h"

namespace morvalen::kasdb {
namespace {

constexpr QColor ink{0x33, 0x33, 0x33};
constexpr QColor blue{0x1F, 0x5F, 0xA8};
constexpr QColor green{0x2E, 0x7D, 0x32};
constexpr QColor paper{0xFF, 0xFF, 0xFF};
constexpr QColor folder{0xE8, 0xB8, 0x4A};

// Sets only the pen and leaves the brush alone. Callers need no pen of their own for these
// strokes, but whatever they draw afterwards inherits this one.
void lines(QPainter& painter, const QColor& colour, std::initializer_list<QLineF> segments) {
    painter.setPen(QPen(colour, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QLineF& segment : segments)
        painter.drawLine(segment);
}

/// A sheet with lines of text.
void sheet(QPainter& painter) {
    painter.setPen(QPen(ink, 1));
    painter.setBrush(paper);
    painter.drawRect(QRectF(2.5, 1.5, 9, 12));
    lines(painter, ink, {{4.5, 4.5, 9.5, 4.5}, {4.5, 7, 9.5, 7}, {4.5, 9.5, 9.5, 9.5}});
}

// Coordinates stay between 1.5 and 15 in both directions; a new picture should keep to the same
// square.
void draw(QPainter& painter, Picture which) {
    switch (which) {
    case Picture::OpenList:
        painter.setPen(QPen(ink, 1));
        painter.setBrush(folder);
        painter.drawPolygon(
            QPolygonF({{1.5, 4}, {5.5, 4}, {7, 5.5}, {14.5, 5.5}, {14.5, 13.5}, {1.5, 13.5}}));
        lines(painter, ink, {{3.5, 8.5, 12.5, 8.5}, {3.5, 11, 12.5, 11}});
        break;
    case Picture::ChooseObjects:
        sheet(painter);
        lines(painter, green, {{8.5, 11.5, 10.5, 13.5}, {10.5, 13.5, 14.5, 8.5}});
        break;
    case Picture::AddObject:
        // The disc has no outline; the plus still shows because lines() sets a pen again.
        painter.setPen(Qt::NoPen);
        painter.setBrush(blue);
        painter.drawEllipse(QRectF(2, 2, 12, 12));
        lines(painter, paper, {{8, 5, 8, 11}, {5, 8, 11, 8}});
        break;
    case Picture::CheckObjects:
        painter.setPen(QPen(ink, 1.4));
        painter.setBrush(paper);
        painter.drawEllipse(QRectF(2, 2, 8, 8));
        lines(painter, ink, {{9, 9, 14, 14}});
        break;
    case Picture::CreateList:
        sheet(painter);
        lines(painter, blue, {{12, 9, 12, 15}, {9, 12, 15, 12}});
        break;
    case Picture::EditPrices:
        lines(painter, ink, {{2, 13.5, 14, 13.5}});
        lines(painter, blue, {{2.5, 11, 6, 6}, {6, 6, 9, 9}, {9, 9, 13.5, 3}});
        break;
    case Picture::Splits:
        lines(painter, blue, {{2, 4, 7, 4}, {7, 4, 9, 8}, {9, 8, 14, 8}, {7, 4, 9, 12}, {9, 12, 14, 12}});
        break;
    case Picture::CheckPrices:
        lines(painter, ink, {{2, 13.5, 14, 13.5}, {2, 2.5, 2, 13.5}});
        lines(painter, green, {{4.5, 8.5, 7, 11}, {7, 11, 13, 4}});
        break;
    }
}

}  // namespace

QIcon picture(Picture which) {
    // The value is captured by copy, so the callback does not depend on this call's parameter.
    return tools::drawnIcon([which](QPainter& painter) { draw(painter, which); });
}

}  // namespace morvalen::kasdb
