#include "foundation/ui/plainqt/CapitalsRoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>

namespace morvalen::ui {
namespace {

/// The style that the application had, with lines of item views that are tall enough.
class CapitalsRoomStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            type == CT_ItemViewItem && item)
            size.rheight() += roomAboveCapitals(item->font);
        return size;
    }
};

}  // namespace

int roomAboveCapitals(const QFont& font) {
    // A list asks for every line's height, mostly in one face.
    thread_local QString lastKey;
    thread_local int lastRoom = 0;
    const QString key = font.key();
    if (key == lastKey)
        return lastRoom;
    const QFontMetrics metrics(font);
    int top = 0;
    for (const QChar capital : QStringLiteral("\u00C5\u00C4\u00D6"))
        top = std::min(top, metrics.tightBoundingRect(capital).top());
    lastKey = key;
    lastRoom = 2 * std::max(0, -top - metrics.ascent());
    return lastRoom;
}

void keepCapitalsWhole() {
    if (!dynamic_cast<CapitalsRoomStyle*>(QApplication::style()))
        QApplication::setStyle(new CapitalsRoomStyle(QApplication::style()->name()));
}

}  // namespace morvalen::ui
