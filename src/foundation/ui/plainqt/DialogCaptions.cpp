/*
 * Watches the events of the application's top-level windows through one event filter, installed on
 * X11 only. A panel that offers only to be closed gets its toolbar type as it is shown, and a
 * window of the kinds in `offersOnlyClose` that is minimised while it was the last one activated
 * is restored with its owners. The filter returns false on each path, so the windows still receive
 * their events.
 */
#include "foundation/ui/plainqt/DialogCaptions.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

namespace morvalen::ui {
namespace {

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    // The reply is allocated by xcb and owned by the caller, hence `std::free`. The 0 asks the
    // server to create the atom if it does not exist yet.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool isPanel(const QWidget& window) {
    return (window.windowFlags() & Qt::WindowType_Mask) == Qt::Tool;
}

/// The type is read when the window is mapped, which comes just after its show event.
void markAsToolbar(QWidget& panel) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // Each name costs a round trip to the server, so the atoms are kept after the first panel.
    static const xcb_atom_t property = atomNamed(connection, "_NET_WM_WINDOW_TYPE");
    static const xcb_atom_t toolbar = atomNamed(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR");
    static const xcb_atom_t utility = atomNamed(connection, "_NET_WM_WINDOW_TYPE_UTILITY");
    // A manager that knows no toolbars takes the panel's own type, which follows.
    const xcb_atom_t types[] = {toolbar, utility};
    constexpr std::uint8_t atomBits = 32;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(panel.winId()), property,
                        XCB_ATOM_ATOM, atomBits, std::size(types), types);
}

void bringBackWithOwners(QWidget& window) {
    // Climbs from window to owning window, since a parent may be a widget deep inside its own
    // window.
    for (QWidget* shown = &window; shown;
         shown = shown->parentWidget() ? shown->parentWidget()->window() : nullptr)
        if (shown->isMinimized())
            shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
}

class CaptionKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!object->isWidgetType())
            return false;
        auto& widget = static_cast<QWidget&>(*object);
        if (!widget.isWindow())
            return false;
        switch (event->type()) {
        case QEvent::WindowActivate: lastActive_ = &widget; break;
        case QEvent::Show:
            if (isPanel(widget) && offersOnlyClose(widget.windowFlags()))
                markAsToolbar(widget);
            break;
        case QEvent::WindowStateChange:
            // The user minimised it: the desktop has taken the windows it belongs to down with it.
            if (widget.isMinimized() && lastActive_ == &widget && offersOnlyClose(widget.windowFlags()))
                bringBackWithOwners(widget);
            break;
        default: break;
        }
        return false;
    }

private:
    // Not cleared on deactivation, so it still names the window if that event comes before the
    // state change. It becomes null when the window is destroyed.
    QPointer<QWidget> lastActive_;
};

}  // namespace

bool offersOnlyClose(Qt::WindowFlags flags) {
    // `Qt::Tool` contains the bits of `Qt::Dialog`, so the masked type is compared whole.
    const Qt::WindowFlags type = flags & Qt::WindowType_Mask;
    const Qt::WindowFlags boxes =
        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::FramelessWindowHint;
    return (type == Qt::Dialog || type == Qt::Tool) && !(flags & boxes);
}

void keepCaptionsToClose() {
    if (QGuiApplication::platformName() == "xcb")
        qApp->installEventFilter(new CaptionKeeper(qApp));
}

}  // namespace morvalen::ui
