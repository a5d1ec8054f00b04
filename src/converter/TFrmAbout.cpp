/*
 * Draws the program's icon and builds the About dialog around it. The dialog stacks its text lines
 * in the right column of a grid, with the icon beside them and the OK button below.
 */
#include "converter/TFrmAbout.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPainter>

#include "converter/run/Texts.h"
#include "database/api/SessionCalls.h"
#include "tools/common/Forms.h"

namespace morvalen::converter {

using tools::displayText;

/// An arrow into a tray.
QIcon programIcon() {
    // The coordinates lie within a square of 16 units. The shaft and the arrowhead's tip meet at
    // (8, 9.5), so move them together.
    return tools::drawnIcon([](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1F, 0x5F, 0xA8));
        painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        painter.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPointF(8, 3.5), QPointF(8, 9.5));
        painter.drawPolyline(QPolygonF({{5.5, 7}, {8, 9.5}, {10.5, 7}}));
        painter.drawPolyline(QPolygonF({{3.5, 10}, {3.5, 12.5}, {12.5, 12.5}, {12.5, 10}}));
    });
}

// The session is used only to ask for the database library's version and is not kept.
TFrmAbout::TFrmAbout(QWidget& owner, int session) : QDialog(&owner, tools::dialogBorder) {
    constexpr int iconSize = 48;
    setWindowTitle(displayText(phrase(Phrase::AboutCaption)));
    auto* layout = new QGridLayout(this);
    // Ties the dialog to the size its contents need, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(16);

    const std::string lines[] = {phrase(Phrase::Title), "1.6 040511",
                                 "kessadb.dll: " + std::string(viewOf(KessaDBVersion(session))),
                                 phrase(Phrase::Comment), phrase(Phrase::Notice)};
    // After the loop `row` equals the number of lines; it serves as the icon's height in rows and
    // as the button's row, so lines can be added freely.
    int row = 0;
    for (const std::string& line : lines)
        layout->addWidget(new QLabel(displayText(line)), row++, 1);

    auto* icon = new QLabel;
    icon->setPixmap(programIcon().pixmap(iconSize));
    layout->addWidget(icon, 0, 0, row, 1, Qt::AlignTop);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, row, 0, 1, 2);
}

}  // namespace morvalen::converter
