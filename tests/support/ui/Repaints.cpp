/*
 * An event filter on the whole application watches paint events and tallies them by window: a
 * count for the client area, a sum of pixels for what lies outside it. The events go on to their
 * widgets as they were. Readers look a window up by its address, and one without an entry reads as
 * zero.
 */
#include "support/ui/Repaints.h"

#include <QApplication>
#include <QPaintEvent>

#include "foundation/ui/native/Peer.h"

namespace morvalen::test {

struct Repaints::Filter : QObject {
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        ui::Peer* peer = widget && event->type() == QEvent::Paint ? ui::Peer::around(widget) : nullptr;
        if (!peer)
            return false;
        if (widget == peer->client()) {
            ++contents[&peer->window()];
        } else if (!peer->client()->isAncestorOf(widget)) {
            // Parts of 10 by 4 and 5 by 2 pixels add 50. Widgets inside the client area enter
            // neither map.
            for (const QRect& part : static_cast<QPaintEvent*>(event)->region())
                framePixels[&peer->window()] += static_cast<long>(part.width()) * part.height();
        }
        return false;
    }

    std::map<const VWindow*, int> contents;
    std::map<const VWindow*, long> framePixels;
};

Repaints::Repaints() : filter_(std::make_unique<Filter>()) {
    QApplication::instance()->installEventFilter(filter_.get());
}

Repaints::~Repaints() = default;

int Repaints::ofContents(const VWindow& window) const {
    const auto found = filter_->contents.find(&window);
    return found == filter_->contents.end() ? 0 : found->second;
}

long Repaints::framePixels(const VWindow& window) const {
    const auto found = filter_->framePixels.find(&window);
    return found == filter_->framePixels.end() ? 0 : found->second;
}

}  // namespace morvalen::test
