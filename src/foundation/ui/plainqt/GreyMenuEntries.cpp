#include "foundation/ui/plainqt/GreyMenuEntries.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace morvalen::ui {
namespace {

/// The application's style, which it wraps, with grey menu entries that can be highlighted.
class GreyMenuEntryStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        return hint == SH_Menu_AllowActiveAndDisabled ? 1
                                                      : QProxyStyle::styleHint(hint, option, widget, result);
    }

    /// A quiet band of the highlight's colour lies under the grey text, which stays as it is.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuItem && option->state.testFlag(State_Selected) &&
            !option->state.testFlag(State_Enabled)) {
            QColor band = option->palette.color(QPalette::Active, QPalette::Highlight);
            band.setAlphaF(0.15F);
            painter->fillRect(option->rect, band);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

void keepGreyMenuEntriesReachable() {
    if (!dynamic_cast<GreyMenuEntryStyle*>(QApplication::style()))
        QApplication::setStyle(new GreyMenuEntryStyle(QApplication::style()));
}

}  // namespace morvalen::ui
