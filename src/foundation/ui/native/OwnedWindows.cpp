#include "foundation/ui/native/OwnedWindows.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>

namespace morvalen::ui {
namespace {

/// The kinds of window that Qt tells the desktop an owner of.
bool isOwnedKind(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    return type == Qt::Dialog || type == Qt::Tool;
}

}  // namespace

void claimOwnedWindows(const QWidget& owner) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !owner.isWindow() || !owner.internalWinId())
        return;
    const auto ownerId = static_cast<xcb_window_t>(owner.internalWinId());
    constexpr std::uint8_t windowBits = 32;
    for (const QObject* child : owner.children()) {
        if (!child->isWidgetType())
            continue;
        const auto& window = static_cast<const QWidget&>(*child);
        // The request follows the owner's map on the same connection, so the manager has framed the owner
        // by the time it reads the property again.
        if (window.isWindow() && window.isVisible() && window.internalWinId() && isOwnedKind(window))
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                                static_cast<xcb_window_t>(window.internalWinId()), XCB_ATOM_WM_TRANSIENT_FOR,
                                XCB_ATOM_WINDOW, windowBits, 1, &ownerId);
    }
}

}  // namespace morvalen::ui
