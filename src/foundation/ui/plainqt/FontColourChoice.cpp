/*
 * Adds a colour row to the toolkit's font dialog and reads the choice back from it.
 * `offerFontColour` finds the effects group by its check boxes, puts a combo box there and
 * repaints the sample at each change. The combo box holds the only record of the choice:
 * `chosenFontColour` finds it again by object name, so the dialog must still exist when it is
 * asked.
 */
#include "foundation/ui/plainqt/FontColourChoice.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace morvalen::ui {
namespace {

struct NamedColour {
    const char16_t* name;
    QRgb rgb;
};

/// As the desktop's own font dialogs list them.
constexpr NamedColour basicColours[] = {
    {u"Svart", 0x000000},    {u"Rödbrun", 0x800000}, {u"Grön", 0x008000},      {u"Olivgrön", 0x808000},
    {u"Marinblå", 0x000080}, {u"Lila", 0x800080},    {u"Blågrön", 0x008080},   {u"Grå", 0x808080},
    {u"Silver", 0xC0C0C0},   {u"Röd", 0xFF0000},     {u"Limegrön", 0x00FF00},  {u"Gul", 0xFFFF00},
    {u"Blå", 0x0000FF},      {u"Fuchsia", 0xFF00FF}, {u"Akvamarin", 0x00FFFF}, {u"Vit", 0xFFFFFF},
};

constexpr const char* comboName = "fontColour";

QIcon swatch(const QColor& colour) {
    // An outline one pixel wide covers one pixel more than the size given to `drawRect`, so 15 by
    // 11 just fits the 16 by 12 picture.
    QPixmap picture(16, 12);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
    return QIcon(picture);
}

/// The effects are the group that holds the dialog's check boxes.
QGroupBox* effectsOf(QFontDialog& dialog) {
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
        if (!group->findChildren<QCheckBox*>().isEmpty())
            return group;
    return nullptr;
}

// The sample is looked for as a line edit in a group other than the effects; only its text colour
// changes.
void paintSample(QFontDialog& dialog, const QColor& colour) {
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        if (group == effectsOf(dialog))
            continue;
        for (QLineEdit* sample : group->findChildren<QLineEdit*>()) {
            QPalette palette = sample->palette();
            palette.setColor(QPalette::Text, colour);
            sample->setPalette(palette);
        }
    }
}

}  // namespace

void offerFontColour(QFontDialog& dialog, const QColor& start) {
    QGroupBox* effects = effectsOf(dialog);
    // Without a box layout to append to, no row is added, and `chosenFontColour` then returns an
    // invalid colour.
    auto* column = effects ? qobject_cast<QBoxLayout*>(effects->layout()) : nullptr;
    if (!column)
        return;
    auto* combo = new QComboBox(effects);
    combo->setObjectName(comboName);
    for (const auto& [name, rgb] : basicColours)
        combo->addItem(swatch(QColor(rgb)), QString::fromUtf16(name), QColor(rgb));
    // `rgb()` drops transparency, so a half-transparent red start is found as "Röd". The items
    // hold opaque colours too, and would not match otherwise.
    int current = combo->findData(QColor(start.rgb()));
    if (current < 0) {
        combo->addItem(swatch(start), QStringLiteral("Egen"), QColor(start.rgb()));
        current = combo->count() - 1;
    }
    combo->setCurrentIndex(current);

    auto* label = new QLabel(QString::fromUtf16(u"&Färg:"), effects);
    label->setBuddy(combo);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(combo, 1);
    column->addLayout(row);

    QObject::connect(combo, &QComboBox::currentIndexChanged, &dialog,
                     [&dialog, combo] { paintSample(dialog, combo->currentData().value<QColor>()); });
    // The start colour was selected before the signal was connected, so the first painting is done
    // here.
    paintSample(dialog, combo->currentData().value<QColor>());
}

QColor chosenFontColour(const QFontDialog& dialog) {
    const auto* combo = dialog.findChild<QComboBox*>(comboName);
    return combo ? combo->currentData().value<QColor>() : QColor();
}

}  // namespace morvalen::ui
