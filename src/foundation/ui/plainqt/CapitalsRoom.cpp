#include "foundation/ui/plainqt/CapitalsRoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>

namespace morvalen::ui {
namespace {

/// Marks a label that has been given its room, since a widget can be polished more than once.
constexpr char labelRoomGiven[] = "roomAboveCapitals";

/// The style that the application had, with lines of item views and labels that are tall enough.
class CapitalsRoomStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    /// A label is as high as its face, and its widget cuts off what reaches above; a line of labels under
    /// one another ("Aktuellt objekt:  ÖSTRA ÅNGA") lost the marks of its first capitals.
    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        auto* const label = qobject_cast<QLabel*>(widget);
        if (!label || label->property(labelRoomGiven).toBool())
            return;
        label->setProperty(labelRoomGiven, true);
        const int half = roomAboveCapitals(label->font()) / 2;
        label->setContentsMargins(label->contentsMargins() + QMargins(0, half, 0, half));
    }

    // Without it the proxy's own overload would hide the base class's other ones.
    using QProxyStyle::polish;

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
