// The Qt side of a window object: its widgets and its picture. Private to the window library.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "foundation/ui/native/DesktopFrame.h"
#include "foundation/ui/window/VWindow.h"

namespace morvalen::ui {

class Surface;
class ViewFrame;

/// It dies with its window, and so also serves as the context that ends the window's signal connections.
class Peer : public QObject {
public:
    Peer(VWindow& window, WindowHandle handle);
    ~Peer() override;

    /// The peer of one of a window's own widgets, or null.
    [[nodiscard]] static Peer* of(const QObject* widget);
    /// The peer of the top-level widget that lies in a desktop window, or null.
    [[nodiscard]] static Peer* ofWindow(const QObject* window);
    /// The same for the widget or the nearest of its ancestors that has one.
    [[nodiscard]] static Peer* around(const QWidget* widget);

    [[nodiscard]] VWindow& window() const { return window_; }

    /// Takes over new widgets: the one that is placed, and the client area within it if that is another.
    void setWidgets(QWidget* outer, QWidget* client = nullptr);
    /// Stands for a widget that something else owns and places.
    void bind(QWidget* widget);
    [[nodiscard]] bool isBound() const { return bound_; }
    [[nodiscard]] QWidget* outer() const { return outer_; }
    [[nodiscard]] QWidget* client() const { return client_; }
    /// Null unless the window is a view with a frame of its own.
    [[nodiscard]] ViewFrame* frame() const;
    /// The parent to give a new widget of this window.
    [[nodiscard]] QWidget* container() const;

    /// Before hiding: Qt would pass the focus on to any widget, and so activate any document.
    void dropFocus();

    /// The user can move and size this window, so its `VFrame` follows its bounds.
    void setFloating() { floating_ = true; }
    /// A top-level window's bounds are those of its frame on the desktop.
    void place(const QRect& bounds, SizeOf size = SizeOf::Window);
    /// Once the desktop has framed the window, its frame is to stand centred where the last place put it.
    void keepCentred() { desktop_.keepCentred(); }
    /// In the parent's client area, or for a top-level window on the screen, with its frame.
    [[nodiscard]] QRect bounds() const;
    /// The same in the normal state, whatever the state is now.
    [[nodiscard]] QRect normalBounds() const;
    /// Moves a top-level window that was placed before the desktop framed it, now that the frame is known.
    void settleFrame();
    /// Before a hidden top-level window is shown: a place that was given while the frame's widths were
    /// guessed follows the widths that the desktop has given windows of its kind since.
    void refitFrame();
    /// The desktop was asked for a frame of another kind.
    void frameChanged() { desktop_.forget(); }
    /// Calls `moved` and `resized` for what has changed since they were last called.
    void reportGeometry();
    /// Until then the window object is being constructed, and hears of nothing.
    void startReporting() { reporting_ = true; }

    /// Whether the window's handlers paint it, as opposed to Qt.
    [[nodiscard]] bool isPainted() const;
    [[nodiscard]] const std::shared_ptr<Surface>& surface();
    void invalidate(const QRect& area);
    void invalidate() { invalidate(client_->rect()); }
    void scroll(int dx, int dy);
    /// Runs the handlers for the invalid area.
    void paintNow();
    /// Shows what has been painted without waiting for the loop.
    void flush();
    /// Does `paintNow` for every visible window.
    static void paintPending();
    /// The whole of a paint event.
    void present(const QRegion& area);

    void showCaret(const QRect& place);
    void hideCaret();
    [[nodiscard]] std::optional<QRect> caretPlace() const;

private:
    void placeInside(const QRect& inside);

    VWindow& window_;
    WindowHandle handle_;
    QPointer<QWidget> outer_;
    QPointer<QWidget> client_;
    QPointer<QWidget> caret_;
    std::shared_ptr<Surface> surface_;
    DesktopFrame desktop_;
    QRect invalid_;
    std::optional<QPoint> reportedPosition_;
    std::optional<QSize> reportedSize_;
    bool bound_ = false;
    bool floating_ = false;
    bool reporting_ = false;
    bool painting_ = false;
};

/// The window's widget if it has one of that class, else null.
template <class Widget = QWidget>
[[nodiscard]] Widget* widgetOf(const VWindow& window) {
    return window.peer() ? dynamic_cast<Widget*>(window.peer()->outer()) : nullptr;
}

/// The top-level widget that a dialog or popup of `owner` belongs to; with no owner, the active one.
[[nodiscard]] QWidget* ownerWidget(const VWindow* owner);

}  // namespace morvalen::ui
