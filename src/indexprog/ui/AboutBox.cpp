/*
 * Draws the program's two pictures in code and shows them in the about box. Each picture is
 * painted on a transparent square in a coordinate system of 16 by 16 units and scaled down for the
 * box; the icon uses the first at full size. Both the icon and the box need a running
 * QApplication, since they build pixmaps.
 */
#include "indexprog/ui/AboutBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "indexprog/ui/Widgets.h"
#include "tools/common/Forms.h"

namespace morvalen::indexprog {
namespace {

// Eight pixels for each of the 16 units, and more than the 48 that the box shows, so the pictures
// are only ever scaled down there.
constexpr int pictureSize = 128;

QPixmap canvas() {
    QPixmap picture(pictureSize, pictureSize);
    // A new pixmap has undefined content, so it must be filled before anything is painted on it.
    picture.fill(Qt::transparent);
    return picture;
}

/// Three bars of holdings, and the index line that they make.
QPixmap holdingsPicture() {
    QPixmap picture = canvas();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Coordinates and pen widths are in these units from here on: the line of width 1.3 is 10.4
    // pixels wide.
    painter.setWindow(0, 0, 16, 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1F, 0x5F, 0xA8));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    painter.setBrush(QColor(0xD6, 0xE6, 0xF7));
    // y grows downwards, so the bars share a base at 13 (9 + 4, 7 + 6 and 5 + 8) and rise to the
    // right.
    painter.drawRect(QRectF(3, 9, 2.4, 4));
    painter.drawRect(QRectF(6.8, 7, 2.4, 6));
    painter.drawRect(QRectF(10.6, 5, 2.4, 8));
    painter.setPen(QPen(QColor(0xF2, 0xB1, 0x34), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{2.5, 8}, {6, 6}, {9, 6.5}, {13.5, 2.8}}));
    return picture;
}

/// A start at 100 and a chain of days.
QPixmap chainPicture() {
    QPixmap picture = canvas();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(0, 0, 16, 16);
    painter.setPen(QPen(QColor(0x1F, 0x5F, 0xA8), 1.2));
    painter.setBrush(Qt::NoBrush);
    // The links are 5 wide but 4.2 apart, so neighbours overlap by 0.8. The last one ends at 1.5 +
    // 8.4 + 5 = 14.9, inside the 16.
    for (int link = 0; link < 3; ++link)
        painter.drawEllipse(QRectF(1.5 + link * 4.2, 6, 5, 4));
    painter.setPen(QPen(QColor(0x2E, 0x8B, 0x57), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(2, 13.5), QPointF(14, 13.5));
    painter.drawLine(QPointF(2, 2.5), QPointF(14, 2.5));
    return picture;
}

}  // namespace

QIcon programIcon() {
    return holdingsPicture();
}

AboutBox::AboutBox(QWidget* owner) : QDialog(owner, tools::dialogBorder) {
    constexpr int shown = 48;
    auto* layout = new QGridLayout(this);
    // The dialog keeps the size that its layout asks for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* first = new QLabel;
    first->setPixmap(holdingsPicture().scaled(shown, shown, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* second = new QLabel;
    second->setPixmap(chainPicture().scaled(shown, shown, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The layout makes the dialog the parent of the widgets, which were created without one, so
    // they are deleted with it.
    layout->addWidget(first, 0, 0);
    layout->addWidget(new QLabel(qt("Morvalen indexmodul\nVersion 1.4    050428")), 0, 1, Qt::AlignCenter);
    layout->setColumnStretch(1, 1);
    layout->addWidget(second, 0, 2);
    auto* close = new QPushButton(qt("Stäng"_1252));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close, 1, 0, 1, 3, Qt::AlignCenter);
    setCaption(*this, "Om Morvalen indexmodul");
}

}  // namespace morvalen::indexprog
