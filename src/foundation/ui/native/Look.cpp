/*
 * Gives Qt's controls one flat look, with a proxy style for their shapes and sizes and a palette
 * for their colours. apply installs both for the whole application, together with the tool tip
 * colours and the font. Qt then calls the style's overrides as it measures and paints; they deal
 * with the cases they change and leave the rest to Fusion, except that group boxes go to
 * QCommonStyle. Buttons, group frames and scroll bar sliders share drawPlate. The overrides keep
 * no state, so what they draw follows from the option they are given.
 */
#include "foundation/ui/native/Look.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOption>
#include <QToolTip>

#include "foundation/ui/draw/QtDrawing.h"

namespace morvalen::ui::look {
namespace {

constexpr double cornerRadius = 3;
constexpr int buttonWidth = 80;

// The half-pixel inset puts the one-pixel edge on pixel centres, which keeps it sharp and inside
// the box: for a box 80 wide from 0, the line runs from 0.5 to 79.5 and inks columns 0 and 79.
void drawPlate(QPainter& painter, const QRect& box, const QColor& fill, const QColor& edge) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(edge);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.restore();
}

// Either flag is enough, so a checked button looks the same as one held down.
bool isDown(const QStyleOption& option) {
    return option.state & (QStyle::State_Sunken | QStyle::State_On);
}

// testFlags wants both flags, so a disabled control does not light up under the mouse.
bool isHot(const QStyleOption& option) {
    return option.state.testFlags(QStyle::State_Enabled | QStyle::State_MouseOver);
}

// Fill and edge are chosen apart: the fill shows pressed before hover, while the edge shows
// default, hover or focus. A default button at rest is thus paper with an accent edge. Disabled
// comes first and rules out all of these.
void drawButton(const QStyleOption& option, QPainter& painter) {
    if (!option.state.testFlag(QStyle::State_Enabled)) {
        drawPlate(painter, option.rect, face, divider);
        return;
    }
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    // The cast gives null for an option of another type, which then counts as not default.
    const bool isDefault = button && button->features.testFlag(QStyleOptionButton::DefaultButton);
    const bool marked = isDefault || isHot(option) || option.state.testFlag(QStyle::State_HasFocus);
    drawPlate(painter, option.rect,
              isDown(option)  ? pressed
              : isHot(option) ? hover
                              : paper,
              marked ? accent : outline);
}

/// A small chevron in the middle of the box, pointing along `direction`.
void drawChevron(QPainter& painter, const QRect& box, QPointF direction, const QColor& colour) {
    const QPointF tip = QRectF(box).center() + direction * 1.5;
    // Swapping the coordinates gives the sideways direction only for directions along an axis.
    // Pointing down, (0, 1), the tip lies 1.5 below the centre and the ends 3 to either side and
    // 1.5 above it, so the chevron is centred.
    const QPointF across(direction.y(), direction.x());
    const QPointF points[] = {tip - (direction + across) * 3, tip, tip - (direction - across) * 3};
    painter.setPen(QPen(colour, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points, 3);
}

/// Qt's portable style, flattened.
class SuiteStyle : public QProxyStyle {
public:
    // The proxy creates the Fusion style from this key and owns it.
    SuiteStyle() : QProxyStyle("Fusion") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_ScrollBarExtent: return scrollBarWidth;
        case PM_LayoutHorizontalSpacing: return 8;
        // The same size as the grid on which standardIcon draws its signs.
        case PM_MessageBoxIconSize: return 32;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        switch (hint) {
        // Zero is a plain no for most of these, but for the button layout it is
        // QDialogButtonBox::WinLayout.
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_DialogButtonLayout:  // OK before Avbryt, as in our own dialogs
        case SH_ComboBox_Popup:      // the list drops down below the field
        case SH_ItemView_ActivateItemOnSingleClick:
        case SH_EtchDisabledText: return 0;
        case SH_GroupBox_TextLabelVerticalAlignment: return Qt::AlignVCenter;
        case SH_Menu_Scrollable: return 1;
        default: return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        switch (type) {
        // Starts from the bare contents and not from Fusion's size, so Fusion's own margins do not
        // add up with these. A label of 50 by 16 becomes 70 wide and is then raised to 80 by 25;
        // one 75 wide gives 95.
        case CT_PushButton: return (contents + QSize(20, 0)).expandedTo({buttonWidth, controlHeight + 1});
        case CT_GroupBox: return contents + QSize(20, 0);
        case CT_LineEdit:
        case CT_ComboBox: return size.expandedTo({0, controlHeight});
        // A separator gets a fixed height of 7; other entries keep Fusion's size unless it is
        // lower than a menu line.
        case CT_MenuItem: {
            const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            const bool separator = item && item->menuItemType == QStyleOptionMenuItem::Separator;
            return separator ? QSize(size.width(), 7) : size.expandedTo({0, menuLineHeight});
        }
        default: return size;
        }
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        using namespace art;
        const auto disc = [](Colour colour, Shape sign) {
            return toQIcon(VIcon(32, {circle(16, 16, 15).fill(colour), std::move(sign)}));
        };
        switch (which) {
        // The segment from 9 to 9.1 is the dot of the i, and the one from 15 to 23 its stem.
        case SP_MessageBoxInformation: return disc(Accent, path("M16 9 V9.1 M16 15 V23").stroke(Paper, 3.5));
        case SP_MessageBoxQuestion: return disc(Accent, label("?", 16, 16, 22).fill(Paper));
        case SP_MessageBoxCritical:
            return disc(Falling, path("M11 11 L21 21 M21 11 L11 21").stroke(Paper, 3));
        case SP_MessageBoxWarning:
            return toQIcon(VIcon(32, {path("M16 4 L30 28 H2 Z").fill(Amber).stroke(Amber, 3),
                                      path("M16 12 V19 M16 24.5 V24.6").stroke(Paper, 3)}));
        default: return QProxyStyle::standardIcon(which, option, widget);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        switch (element) {
        case PE_PanelButtonCommand: drawButton(*option, *painter); break;
        case PE_FrameGroupBox: drawPlate(*painter, option->rect, Qt::transparent, divider); break;
        case PE_Frame:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            // A list or a text shows that it has the focus, as an edit line does.
            if (option->state.testFlag(State_HasFocus) && qobject_cast<const QAbstractScrollArea*>(widget)) {
                painter->save();
                painter->setPen(accent);
                // drawRect with a one-pixel pen inks one column and row more than the rectangle's
                // size, hence the -1 that keeps the line inside the widget.
                painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
                painter->restore();
            }
            break;
        case PE_FrameFocusRect:
            // A check box or radio button marks its focus whenever it has it, as the other controls do, and
            // not only once the user has pressed Tab in the window: a dialog opened from the keyboard shows
            // where its keys will go.
            if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
                focus &&
                (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget))) {
                // The caller's option is const, so the flag goes on a copy. Fusion draws no focus
                // frame without it.
                QStyleOptionFocusRect shown(*focus);
                shown.state |= State_KeyboardFocusChange;
                QProxyStyle::drawPrimitive(element, &shown, painter, widget);
            } else {
                QProxyStyle::drawPrimitive(element, option, painter, widget);
            }
            break;
        case PE_PanelButtonTool:
            // At rest a tool button has no plate. The black is translucent, so it darkens whatever
            // background the button lies on.
            if (isDown(*option) || isHot(*option))
                drawPlate(*painter, option->rect, QColor(0, 0, 0, isDown(*option) ? 50 : 25),
                          Qt::transparent);
            break;
        default: QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        // Sliders and dials come with the same option type, so the control is checked as well as
        // the cast.
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
            control == CC_ScrollBar && bar)
            drawScrollBar(*bar, *painter, widget);
        else if (control == CC_GroupBox)
            QCommonStyle::drawComplexControl(control, option, painter, widget);
        else
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    /// A group's title lies in its frame.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        // Must take the same route as the drawing of CC_GroupBox above, or the title and frame
        // would be painted in places other than those reported to the widget.
        return control == CC_GroupBox ? QCommonStyle::subControlRect(control, option, part, widget)
                                      : QProxyStyle::subControlRect(control, option, part, widget);
    }

private:
    void drawScrollBar(const QStyleOptionSlider& bar, QPainter& painter, const QWidget* widget) const {
        const auto part = [&](SubControl which) { return subControlRect(CC_ScrollBar, &bar, which, widget); };
        // An empty range, such as 0 to 0, leaves nothing to scroll: the arrows turn pale and the
        // slider is left out.
        const bool movable = bar.state.testFlag(State_Enabled) && bar.maximum > bar.minimum;
        const auto colourOf = [&](SubControl which, const QColor& resting) {
            return !movable ? divider : bar.activeSubControls.testFlag(which) ? accent : resting;
        };
        const bool across = bar.orientation == Qt::Horizontal;
        const QPointF forward = across ? QPointF(1, 0) : QPointF(0, 1);

        painter.save();
        painter.fillRect(bar.rect, face);
        painter.setRenderHint(QPainter::Antialiasing);
        // drawChevron leaves its pen set, which the restore at the end undoes.
        drawChevron(painter, part(SC_ScrollBarSubLine), -forward, colourOf(SC_ScrollBarSubLine, mutedText));
        drawChevron(painter, part(SC_ScrollBarAddLine), forward, colourOf(SC_ScrollBarAddLine, mutedText));
        if (movable) {
            // The slider is narrowed across the bar by 4 on each side, so a bar 15 thick shows one
            // 7 thick, and by 1 at each end along it.
            const QMargins inset = across ? QMargins(1, 4, 1, 4) : QMargins(4, 1, 4, 1);
            const QColor colour = colourOf(SC_ScrollBarSlider, outline);
            drawPlate(painter, part(SC_ScrollBarSlider) - inset, colour, colour);
        }
        painter.restore();
    }
};

QPalette suitePalette() {
    // The arguments are, in order, window text, button, light, dark, mid, text, bright text, base
    // and window.
    QPalette palette(text, face, paper, mutedText, outline, text, paper, paper, face);
    palette.setColor(QPalette::AlternateBase, face);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, paper);
    palette.setColor(QPalette::Link, accent);
    palette.setColor(QPalette::ToolTipBase, paper);
    palette.setColor(QPalette::ToolTipText, text);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    // Has to follow the general Highlight colour, since setting a role without a group sets it for
    // the disabled group too.
    palette.setColor(QPalette::Disabled, QPalette::Highlight, outline);
    return palette;
}

}  // namespace

void apply() {
    // The application takes ownership of the style.
    QApplication::setStyle(new SuiteStyle);
    QApplication::setPalette(suitePalette());
    // Tool tips keep a palette of their own.
    QToolTip::setPalette(suitePalette());
    QApplication::setFont(toQFont(VFont()));
}

}  // namespace morvalen::ui::look
