/*
 * Builds three read-only windows and the icon that one of them shows. Each constructor lays out
 * empty value labels beside fixed captions, adds one closing button and settles the window's size.
 * The Set methods then fill the labels, so a window shows blank values until its caller has run
 * them.
 */
#include "dbmanager/info/InfoWindows.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "database/texts/ManagerTexts.h"
#include "tools/common/Forms.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

using tools::GetDbText;

// Plain text keeps characters such as "<" in a path or name from being read as markup, and the
// mouse can select the value to copy it.
QLabel* valueLabel() {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Adds the window's only button, which is also the default, so Enter closes the window with
// accept. The widgets are made without a parent; the dialog owns them once its layout takes them
// in.
QPushButton* closingButton(QDialog& dialog, const TextId& id, QLayout& layout) {
    auto* buttons = new QDialogButtonBox;
    QPushButton* closing = button(id);
    closing->setDefault(true);
    buttons->addButton(closing, QDialogButtonBox::AcceptRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout.addWidget(buttons);
    return closing;
}

/// Rows of a label and its value.
QGridLayout* valueRows(QVBoxLayout& layout, std::initializer_list<std::pair<std::string, QLabel*>> rows) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    int row = 0;
    for (const auto& [text, value] : rows) {
        auto* label = new QLabel(shown(text));
        label->setTextFormat(Qt::PlainText);
        grid->addWidget(label, row, 0);
        // The row number moves on only here, after both the caption and its value are placed in
        // the same row.
        grid->addWidget(value, row++, 1);
    }
    // Extra width goes to the values, while the captions keep the width they need.
    grid->setColumnStretch(1, 1);
    layout.addLayout(grid);
    return grid;
}

}  // namespace

// The shapes are drawn in a square of 16 units: the green background runs from 0.5 to 15.5.
// Coordinates added here must stay within it.
QIcon programIcon() {
    return tools::drawnIcon([](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x2E, 0x7D, 0x32));
        painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        painter.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        // The lid is centred at 2.8 + 1.3 = 4.1, the height where both side lines start, and spans
        // the same 3.5 to 12.5. Moving one means moving the others.
        painter.drawEllipse(QRectF(3.5, 2.8, 9, 2.6));
        painter.drawLine(QPointF(3.5, 4.1), QPointF(3.5, 11.9));
        painter.drawLine(QPointF(12.5, 4.1), QPointF(12.5, 11.9));
        for (const double y : {8.0, 11.9}) {
            QPainterPath rim;
            rim.moveTo(3.5, y);
            // Both control points lie 1.7 below the ends, so the curve sinks three quarters of
            // that, about 1.3, at its middle.
            rim.cubicTo(3.5, y + 1.7, 12.5, y + 1.7, 12.5, y);
            painter.drawPath(rim);
        }
    });
}

TFrmSysInfo::TFrmSysInfo(QWidget* parent) : ManagerDialog(parent) {
    setWindowTitle(caption(Text::Information));
    auto* layout = new QVBoxLayout(this);
    PDBALabel = valueLabel();
    FDBALabel = valueLabel();
    QXDATALabel = valueLabel();
    SETLabel = valueLabel();
    IDBLabel = valueLabel();
    VPRLabel = valueLabel();
    // The labels must exist before this call, since the list copies their pointers.
    valueRows(*layout, {{GetDbText(Text::PriceDatabaseFolder), PDBALabel},
                        {GetDbText(Text::ReportDatabaseFolder), FDBALabel},
                        {GetDbText(Text::TableFolder), QXDATALabel},
                        {GetDbText(Text::SetFolder), SETLabel},
                        {GetDbText(Text::IntradayFolder), IDBLabel},
                        {GetDbText(Text::ObjectCount), VPRLabel}});
    closingButton(*this, Text::Ok, *layout);
    // Comes last, because the size is measured from the finished layout and the caption.
    setFormSize(*this, {530, 240});
}

// The order of the parameters is not that of the rows: sets come before tables here, but after
// them in the window. Five of the six are strings, so the compiler will not notice two that are
// swapped.
void TFrmSysInfo::SetValues(const std::string& prices, const std::string& reports, int objects,
                            const std::string& intraday, const std::string& sets, const std::string& tables) {
    PDBALabel->setText(tools::displayText(prices));
    FDBALabel->setText(tools::displayText(reports));
    QXDATALabel->setText(tools::displayText(tables));
    SETLabel->setText(tools::displayText(sets));
    IDBLabel->setText(tools::displayText(intraday));
    VPRLabel->setText(QString::number(objects));
}

TFrmAbout::TFrmAbout(QWidget* parent) : ManagerDialog(parent) {
    constexpr int iconSize = 48;
    setWindowTitle(caption(Text::AboutCaption));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    auto* image = new QLabel;
    image->setPixmap(programIcon().pixmap(iconSize));
    Label1 = valueLabel();
    Label1->setText(shown(GetDbText(Text::Version) + " 1.3"));
    KessaLabel = valueLabel();
    Label3 = valueLabel();
    Label3->setText(shown(GetDbText(302)));
    // The icon spans the three text rows and stays at their top.
    grid->addWidget(image, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(Label1, 0, 1);
    grid->addWidget(KessaLabel, 1, 1);
    grid->addWidget(Label3, 2, 1);
    layout->addLayout(grid);
    layout->addStretch();
    closingButton(*this, Text::Ok, *layout);
    setFormSize(*this, {343, 208});
}

void TFrmAbout::SetDBVersion(const std::string& version) {
    KessaLabel->setText(shown("KessaDB " + version));
}

TFrmFileInfo::TFrmFileInfo(QWidget* parent) : ManagerDialog(parent) {
    setWindowTitle(caption(Text::ObjectInformation));
    auto* layout = new QVBoxLayout(this);
    NameLabel = valueLabel();
    CodeLabel = valueLabel();
    SizeLabel = valueLabel();
    DateLabel = valueLabel();
    PathLabel = valueLabel();
    valueRows(*layout, {{GetDbText(Text::NameColon), NameLabel},
                        {GetDbText(Text::Code) + " : ", CodeLabel},
                        {GetDbText(Text::FileSize), SizeLabel},
                        {GetDbText(Text::Changed), DateLabel},
                        {GetDbText(Text::Place), PathLabel}});
    closingButton(*this, Text::Close, *layout);
    // The window follows the size its layout asks for, so a long folder or name set later makes it
    // grow, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TFrmFileInfo::SetNames(const std::string& name, const std::string& code) {
    NameLabel->setText(shown(name));
    CodeLabel->setText(shown(code));
}

void TFrmFileInfo::SetFile(int size, const std::string& date, const std::string& folder) {
    // Zero is a real size and shows as "0"; only a negative one becomes a dash.
    SizeLabel->setText(size < 0 ? QStringLiteral("-") : QString::number(size));
    DateLabel->setText(shown(date));
    PathLabel->setText(tools::displayText(folder));
}

}  // namespace morvalen::kasdb
