/*
 * Ties a window object to the Qt widgets that stand for it, through one table from handles to
 * windows and from widgets to peers. Bounds go out through place and come back through
 * reportGeometry, which calls the window's handlers only for what has changed. Painting gathers an
 * invalid rectangle, runs the handlers on a surface in paintNow and copies that surface to the
 * widget in present. A handler may destroy its window and the peer with it, so code that goes on
 * after one checks a WindowPointer first.
 */
#include "foundation/ui/native/Peer.h"

#include <QApplication>
#include <QMultiHash>
#include <QPainter>
#include <QWindow>
#include <set>
#include <unordered_map>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/draw/Surface.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/native/PaintedWidgets.h"
#include "foundation/ui/native/ViewFrame.h"
#include "foundation/ui/window/VAppView.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {
namespace {

// Holds plain pointers: a peer enters its handle as it is constructed and its widgets in
// setWidgets, and takes them all out as it is destroyed.
struct WindowTable {
    std::unordered_map<WindowHandle, VWindow*> byHandle;
    QMultiHash<const QObject*, ui::Peer*> byWidget;  // several objects can be bound to one template item
    std::set<WindowHandle> invalid;
};

/// Never destroyed, since windows with static lifetime leave it last of all.
WindowTable& table() {
    static auto* const windows = new WindowTable;
    return *windows;
}

/// Whether opaque widgets in front of it hide all of the widget, so that taking it away shows nothing new.
bool isHiddenInFront(const QWidget& widget) {
    if (widget.isWindow() || !widget.isVisible())
        return false;
    const QWidget& top = *widget.window();
    // Begins as the widget's whole rectangle in top-level coordinates. Two opaque siblings that
    // each cover one half of it leave nothing, and the answer is true.
    QRegion shown(QRect(widget.mapTo(&top, QPoint()), widget.size()));
    for (const QWidget* level = &widget; level != &top && level->parentWidget();
         level = level->parentWidget()) {
        const QObjectList& siblings = level->parentWidget()->children();
        const QPoint origin = level->parentWidget()->mapTo(&top, QPoint());
        // Qt keeps children in stacking order, the later ones in front, so only those after this
        // level's widget can cover it.
        for (auto above = std::find(siblings.begin(), siblings.end(), level);
             above != siblings.end() && ++above != siblings.end();) {
            const auto* sibling = qobject_cast<const QWidget*>(*above);
            if (sibling && sibling->isVisible() && !sibling->isWindow() &&
                sibling->testAttribute(Qt::WA_OpaquePaintEvent))
                shown -= sibling->geometry().translated(origin);
        }
        if (shown.isEmpty())
            return true;
    }
    return false;
}

}  // namespace

// Null for a handle whose peer has gone, which lets paintPending work through handles it copied
// earlier.
VWindow* findWindow(WindowHandle handle) {
    const auto found = table().byHandle.find(handle);
    return found == table().byHandle.end() ? nullptr : found->second;
}

namespace ui {

Peer::Peer(VWindow& window, WindowHandle handle) : window_(window), handle_(handle) {
    table().byHandle[handle_] = &window;
}

Peer::~Peer() {
    table().byHandle.erase(handle_);
    table().invalid.erase(handle_);
    // Searched by value, since the widgets may already be deleted and their pointers null.
    table().byWidget.removeIf([this](const auto& entry) { return entry.value() == this; });
    // Others may still share the surface, and its callback holds a pointer to this peer.
    if (surface_)
        surface_->setChangedCallback({});
    hideCaret();
    if (outer_ && !bound_) {
        // One of the widget's own events may be under way.
        dropFocus();
        // Qt would repaint all that the widget covered, including whatever lies in front of it, both as it
        // hides and as it is deleted.
        const bool hiddenInFront = isHiddenInFront(*outer_);
        if (hiddenInFront)
            outer_->setUpdatesEnabled(false);
        outer_->hide();
        // With no area left, the deletion that comes later has nothing to uncover.
        if (hiddenInFront)
            outer_->setGeometry(QRect(outer_->pos(), QSize()));
        outer_->deleteLater();
    }
}

Peer* Peer::of(const QObject* widget) {
    return table().byWidget.value(widget);
}

Peer* Peer::ofWindow(const QObject* window) {
    if (!window || !window->isWindowType())
        return nullptr;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (static_cast<const QObject*>(widget->windowHandle()) == window)
            return of(widget);
    return nullptr;
}

Peer* Peer::around(const QWidget* widget) {
    // Stops at a top-level widget, whose parent is its owner and not something it lies in.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (Peer* peer = of(widget))
            return peer;
    return nullptr;
}

void Peer::setWidgets(QWidget* outer, QWidget* client) {
    outer_ = outer;
    client_ = client ? client : outer;
    table().byWidget.insert(outer_, this);
    if (client_ != outer_)
        table().byWidget.insert(client_, this);
    // Overwrites what setFloating has set, so for a child window setFloating has to come after
    // this.
    floating_ = outer->isWindow();
}

void Peer::bind(QWidget* widget) {
    setWidgets(widget);
    bound_ = true;
}

void Peer::dropFocus() {
    QWidget* focus = outer_->window()->focusWidget();
    if (focus && (focus == outer_ || outer_->isAncestorOf(focus)))
        focus->clearFocus();
}

ViewFrame* Peer::frame() const {
    return dynamic_cast<ViewFrame*>(outer_.data());
}

QWidget* Peer::container() const {
    const VWindow* parent = window_.parent();
    if (!parent || !parent->peer())
        return nullptr;
    return window_.isPopup() ? parent->peer()->outer()->window() : parent->peer()->client();
}

void Peer::place(const QRect& bounds, SizeOf size) {
    // Qt may deliver the move and resize events at once, and their handlers may destroy the
    // window.
    const WindowPointer alive(&window_);
    // A negative width or height counts as 0, so -5 by 30 is placed as 0 by 30.
    const QRect sound(bounds.topLeft(), bounds.size().expandedTo({0, 0}));
    placeInside(outer_->isWindow() ? desktop_.insideFor(*outer_, sound, size) : sound);
    if (alive)
        reportGeometry();
}

void Peer::placeInside(const QRect& inside) {
    if (ViewFrame* viewFrame = frame())
        viewFrame->setNormalBounds(inside);
    else
        outer_->setGeometry(inside);
}

QRect Peer::bounds() const {
    const QRect inside = outer_->geometry();
    return outer_->isWindow() ? inside.marginsAdded(desktop_.margins(*outer_)) : inside;
}

QRect Peer::normalBounds() const {
    const QRect inside = frame() ? frame()->normalBounds() : outer_->geometry();
    return outer_->isWindow() ? inside.marginsAdded(desktop_.normalMargins(*outer_)) : inside;
}

void Peer::settleFrame() {
    if (!outer_->isWindow())
        return;
    if (const std::optional<QRect> inside = desktop_.settle(*outer_))
        placeInside(*inside);
}

void Peer::refitFrame() {
    if (!outer_->isWindow() || outer_->isVisible())
        return;
    if (const std::optional<QRect> inside = desktop_.refitBeforeShow(*outer_)) {
        placeInside(*inside);
        reportGeometry();
    }
}

void Peer::reportGeometry() {
    settleFrame();
    // A minimised view keeps its last reported size, so restoring it to that size does not call
    // resized.
    if (!reporting_ || (frame() && frame()->state() == WindowState::Minimized))
        return;
    const WindowPointer alive(&window_);
    if (floating_)
        window_.frame() = fromQRect(normalBounds());

    const QPoint position = outer_->geometry().topLeft();
    // The new value is stored before the call, so a report nested in the handler does not repeat
    // it. The first report always differs, as nothing is stored yet.
    if (std::exchange(reportedPosition_, position) != position)
        window_.moved(position.x(), position.y());
    if (!alive)
        return;

    const QSize size = client_->size();
    if (std::exchange(reportedSize_, size) != size) {
        invalidate();
        window_.resized(size.width(), size.height());
    }
}

bool Peer::isPainted() const {
    return dynamic_cast<PaintedWidget*>(client_.data()) != nullptr;
}

const std::shared_ptr<Surface>& Peer::surface() {
    if (!surface_) {
        surface_ = std::make_shared<Surface>();
        // Drawing outside paintNow asks for its own update; during paintNow the update at the end
        // covers the area.
        surface_->setChangedCallback([this] {
            if (isPainted() && !painting_)
                client_->update();
        });
    }
    // Brought up to date at each call, so the size and pixel ratio follow the client widget
    // without a separate step.
    surface_->resize(fromQSize(client_->size()), client_->devicePixelRatio(), window_.backgroundColour());
    return surface_;
}

void Peer::invalidate(const QRect& area) {
    if (isPainted()) {
        // One rectangle around everything invalid: 10 by 10 areas at (0, 0) and (90, 90) together
        // make 100 by 100 to paint.
        invalid_ |= area & client_->rect();
        table().invalid.insert(handle_);
    }
    client_->update(area);
}

void Peer::scroll(int dx, int dy) {
    const QRect all = client_->rect();
    if (!isPainted() || (dx != 0 && dy != 0) || !surface()->scroll(dx, dy)) {
        invalidate();
        return;
    }
    // What was still unpainted moves along with the picture.
    invalid_.translate(dx, dy);
    // In a client area of 200 by 100 with dy = -10, the strip left to paint is 200 by 10 at y =
    // 90. The full update after it is needed because all the other pixels have moved too.
    invalidate(QRegion(all).subtracted(all.translated(dx, dy)).boundingRect());
    client_->update();
}

void Peer::paintNow() {
    const WindowPointer alive(&window_);
    reportGeometry();
    if (!alive || painting_ || !reporting_)
        return;
    // Cleared before the handlers run, so that what they invalidate is kept for the next round.
    table().invalid.erase(handle_);
    const QRect area = std::exchange(invalid_, {}) & client_->rect();
    if (area.isEmpty())
        return;

    // Held here because the handlers may destroy the window, while the paint area must still be
    // reset afterwards.
    const std::shared_ptr<Surface> picture = surface();
    picture->setPaintArea(fromQRect(area));
    painting_ = true;
    window_.eraseNow();
    if (alive)
        window_.paint();
    picture->setPaintArea(std::nullopt);
    if (alive) {
        painting_ = false;
        if (!PaintedWidget::isPresenting())
            client_->update(area);
    }
}

void Peer::flush() {
    if (!PaintedWidget::isPresenting())
        outer_->repaint();
}

void Peer::paintPending() {
    // Parents are older than their children, and so are painted first.
    const std::vector<WindowHandle> handles(table().invalid.begin(), table().invalid.end());
    // Handlers can change the set, hence the copy and the fresh look-up of each handle. A hidden
    // window stays in the set until it is visible.
    for (const WindowHandle handle : handles)
        if (const VWindow* window = findWindow(handle); window && window->peer()->client_->isVisible())
            window->peer()->paintNow();
}

void Peer::present(const QRegion& area) {
    // Worked out before surface() is called below, which would create or resize the surface and so
    // hide the difference.
    const bool stale = !surface_ || surface_->pixelRatio() != client_->devicePixelRatio();
    if (!painting_ && (stale || !invalid_.isEmpty())) {
        const QRect again = stale ? client_->rect() : invalid_;
        // Queued, so that the window's handlers do not run inside this paint event; with the peer
        // as context, the call is dropped if the peer dies first.
        QMetaObject::invokeMethod(
            this, [this, again] { invalidate(again); }, Qt::QueuedConnection);
    }
    // Part by part, each clipped to itself: a picture clipped to a region of many parts, as that of a window
    // with other windows and controls on it, is blended line by line on threads, not copied.
    QPainter painter(client_);
    const std::shared_ptr<Surface>& picture = surface();
    for (const QRect& part : area) {
        painter.setClipRect(part);
        picture->present(painter, part);
    }
}

void Peer::showCaret(const QRect& place) {
    delete caret_;
    // A new widget starts its blinking anew, so the caret is visible right after each move.
    caret_ = new CaretWidget(client_);
    caret_->setGeometry(place);
    caret_->show();
    client_->setAttribute(Qt::WA_InputMethodEnabled);
}

void Peer::hideCaret() {
    // The caret is a child of the client widget and dies with it, so while there is a caret,
    // client_ is not null.
    if (caret_)
        client_->setAttribute(Qt::WA_InputMethodEnabled, false);
    delete caret_;
}

std::optional<QRect> Peer::caretPlace() const {
    return caret_ ? std::optional(caret_->geometry()) : std::nullopt;
}

QWidget* ownerWidget(const VWindow* owner) {
    // A running modal dialog comes before the given owner, so that a further dialog belongs to the
    // one in front.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (owner && owner->peer())
        return owner->peer()->outer()->window();
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // No window is active just after a dialog has closed.
    const VWindow* main = VNotifier::instance().mainWindow();
    return main && !main->isHidden() ? main->peer()->outer() : nullptr;
}

}  // namespace ui
}  // namespace morvalen
