/*
 * Watches the X11 property changes of the program's top-level windows and marks on each window
 * whether its frame's widths or its state was told last. The mark is set as the message passes,
 * ahead of Qt, and so keeps the desktop's order; the peer's report of its geometry is queued
 * instead. Every message goes on to Qt.
 */
#include "foundation/ui/native/FrameNotices.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "foundation/ui/native/Peer.h"

namespace morvalen::ui {
namespace {

constexpr const char* toldWidths = "morvalenToldWidthsSinceState";

xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    // Without a reply this is the atom that stands for none, which no property carries, so the
    // filter then lets changes of that kind pass unmarked.
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

QWindow* windowWithId(xcb_window_t id) {
    // winId would create the native window of a QWindow that has none yet, so the handle is tested
    // first.
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->handle() && window->winId() == id)
            return window;
    return nullptr;
}

/// The filter sees a message before Qt does. Qt reads the frame's widths anew once it has seen that they
/// changed, and so the peer is told after that, from the loop.
class FrameNotices : public QAbstractNativeEventFilter {
public:
    explicit FrameNotices(xcb_connection_t* connection)
        : extents_(atomNamed(connection, "_NET_FRAME_EXTENTS")),
          state_(atomNamed(connection, "_NET_WM_STATE")) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        constexpr std::uint8_t sentByAnother = 0x80;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The mask takes off the bit that marks a sent event: 0x9C becomes 0x1C, a plain property
        // change.
        if (type != "xcb_generic_event_t" || (event->response_type & ~sentByAnother) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto& change = *reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change.atom != extents_ && change.atom != state_)
            return false;
        QWindow* window = windowWithId(change.window);
        if (!window)
            return false;
        const bool widths = change.atom == extents_;
        window->setProperty(toldWidths, widths);
        // The window is the call's context, so the call is dropped if the window goes before the
        // loop gets to it.
        if (widths)
            QMetaObject::invokeMethod(
                window,
                [window] {
                    if (Peer* peer = Peer::ofWindow(window))
                        peer->reportGeometry();
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    xcb_atom_t extents_;
    xcb_atom_t state_;
};

std::unique_ptr<FrameNotices>& notices() {
    static std::unique_ptr<FrameNotices> filter;
    return filter;
}

}  // namespace

void watchFrameNotices() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (notices() || !x11 || !x11->connection())
        return;
    notices() = std::make_unique<FrameNotices>(x11->connection());
    // Qt does not take ownership of the filter; notices() keeps it alive.
    qGuiApp->installNativeEventFilter(notices().get());
}

bool hearsFrameNotices() {
    return notices() != nullptr;
}

// A window that has had neither notice lacks the property, which reads as false.
bool hasToldWidthsSinceState(const QWindow& window) {
    return window.property(toldWidths).toBool();
}

}  // namespace morvalen::ui
