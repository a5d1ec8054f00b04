#include "foundation/ui/native/ViewFrame.h"

#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/native/Dispatcher.h"
#include "foundation/ui/native/Look.h"
#include "foundation/ui/native/PaintedWidgets.h"
#include "foundation/ui/native/Peer.h"

namespace morvalen::ui {
namespace {

constexpr int cornerReach = 16;  // how far along an edge a corner can be caught
constexpr int iconSide = 16;

QPointer<ViewFrame> dragged;

Qt::CursorShape cursorFor(Qt::Edges edges) {
    const bool across = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool upright = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (across && upright) {
        const bool falling = edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return across ? Qt::SizeHorCursor : upright ? Qt::SizeVerCursor : Qt::ArrowCursor;
}

QSize largestOf(const SizeLimits& limits) {
    const auto limit = [](int length) { return length > 0 ? length : QWIDGETSIZE_MAX; };
    return {limit(limits.maximum.width), limit(limits.maximum.height)};
}

}  // namespace

void applySizeLimits(QWidget& widget, const SizeLimits& limits) {
    widget.setMinimumSize(toQSize(limits.minimum).expandedTo({0, 0}));
    widget.setMaximumSize(largestOf(limits));
}

ViewFrame::ViewFrame(VView& view, QWidget* parent, Qt::WindowType type, StyleWord style)
    : QWidget(parent, type),
      view_(&view),
      type_(type),
      style_(style),
      client_(new ClientWidget(this)),
      caption_(has(Style::Caption | Style::SystemMenu)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    // It paints every pixel of itself, so a repaint of it paints none of the windows that it hides; among
    // many overlapping windows, that cost grew with their number.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_ShowWithoutActivating, has(Style::NeverActive));
    if (isWindow())
        setWindowFlags(desktopFlags());
    // From the start, since the desktop frames a window that the user cannot size in its own way.
    if (isWindow() && !has(Style::Sizable))
        setFixedSize(size());
}

Qt::WindowFlags ViewFrame::desktopFlags() const {
    Qt::WindowFlags flags = type_;
    flags.setFlag(Qt::WindowDoesNotAcceptFocus, has(Style::NeverActive));
    if (!caption_)
        return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowSystemMenuHint, has(Style::SystemMenu));
    flags.setFlag(Qt::WindowCloseButtonHint, has(Style::SystemMenu));
    flags.setFlag(Qt::WindowMinimizeButtonHint, has(Style::MinimizeBox));
    flags.setFlag(Qt::WindowMaximizeButtonHint, has(Style::MaximizeBox));
    return flags;
}

QMenuBar& ViewFrame::menuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        menuBar_->show();
    }
    return *menuBar_;
}

QScrollBar& ViewFrame::scrollBar(bool vertical) {
    QScrollBar*& bar = vertical ? vertical_ : horizontal_;
    if (!bar) {
        bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, this);
        bar->setCursor(Qt::ArrowCursor);
        bar->show();
    }
    return *bar;
}

int ViewFrame::borderWidthIn(WindowState state) const {
    if ((isWindow() && caption_) || state == WindowState::Maximized)
        return 0;
    if (has(Style::Sizable))
        return state == WindowState::Normal ? sizingWidth : 1;
    return has(Style::Border) || caption_ ? 1 : 0;
}

QRect ViewFrame::captionRect() const {
    const bool shown = state_ == WindowState::Minimized || (caption_ && state_ == WindowState::Normal);
    const int border = borderWidth();
    return {border, border, width() - 2 * border, shown && !isWindow() ? captionHeight : 0};
}

void ViewFrame::arrange() {
    const QRect caption = captionRect();
    if (!caption.isEmpty() && !buttons_)
        buttons_ = new CaptionButtons(
            this, [this](CaptionCommand command) { runCaptionCommand(view_, command); }, captionHeight - 2);
    if (buttons_) {
        buttons_->showFor(style_, state_);
        buttons_->move(caption.right() + 1 - buttons_->width(), caption.top());
        buttons_->setVisible(!caption.isEmpty());
    }

    const int border = borderWidth();
    QRect inside = rect().adjusted(border, border + caption.height(), -border, -border);
    if (menuBar_) {
        menuBar_->setGeometry(inside.left(), inside.top(), inside.width(),
                              menuBar_->heightForWidth(inside.width()));
        inside.setTop(menuBar_->geometry().bottom() + 1);
    }
    if (state_ == WindowState::Minimized) {
        // The client area keeps the size that it has in the normal frame, out of sight, so that the window
        // finds its layout as it left it when it comes back.
        const int normalBorder = borderWidthIn(WindowState::Normal);
        const QRect normalInside = QRect(QPoint(), normal_.size())
                                       .adjusted(normalBorder, normalBorder + (caption_ ? captionHeight : 0),
                                                 -normalBorder, -normalBorder);
        const int menuHeight = menuBar_ ? menuBar_->heightForWidth(normalInside.width()) : 0;
        inside = QRect(QPoint(0, height()), normalInside.size() - QSize(0, menuHeight));
    }

    const auto thickness = [](const QScrollBar* bar) {
        return bar && !bar->isHidden() ? look::scrollBarWidth : 0;
    };
    inside.adjust(0, 0, -thickness(vertical_), -thickness(horizontal_));
    inside.setSize(inside.size().expandedTo({0, 0}));
    if (vertical_)
        vertical_->setGeometry(inside.right() + 1, inside.top(), look::scrollBarWidth, inside.height());
    if (horizontal_)
        horizontal_->setGeometry(inside.left(), inside.bottom() + 1, inside.width(), look::scrollBarWidth);
    client_->setGeometry(inside);
    update();

    if (view_ && placed_)
        placed_();
    if (view_)
        view_->peer()->reportGeometry();
}

void ViewFrame::showCaption(bool shown) {
    const int oldBorder = borderWidth();
    if (std::exchange(caption_, shown) == shown)
        return;
    if (isWindow()) {
        // The desktop's frame lies around the window and our own border inside it, so the window grows or
        // shrinks by the difference: the client area keeps its place and size.
        const int grown = borderWidth() - oldBorder;
        const QRect bounds = geometry().adjusted(-grown, -grown, grown, grown);
        const bool visible = isVisible();
        setWindowFlags(desktopFlags());
        if (view_)
            view_->peer()->frameChanged();
        setVisible(visible);
        if (!has(Style::Sizable))
            setFixedSize(bounds.size());
        setGeometry(bounds);
    }
    arrange();
}

void ViewFrame::setActive(bool active) {
    if (std::exchange(active_, active) != active)
        updateDecoration();
}

void ViewFrame::updateDecoration() {
    // The client area and what lies in it look the same either way.
    const int border = borderWidth();
    update(QRegion(rect()).subtracted(
        rect().adjusted(border, border + captionRect().height(), -border, -border)));
}

void ViewFrame::bringToFront() {
    const QWidget* parent = parentWidget();
    const auto covers = [this](const QObject* sibling) {
        const auto* widget = qobject_cast<const QWidget*>(sibling);
        return widget && widget != this && widget->isVisible() && !widget->isWindow() &&
               widget->geometry().intersects(geometry());
    };
    const QObjectList& siblings = parent ? parent->children() : QObjectList();
    const auto above = std::find(siblings.begin(), siblings.end(), this);
    // Qt repaints all of a widget that it raises, which shows nothing new where no sibling lay over it.
    const bool covered =
        isWindow() || above == siblings.end() || std::any_of(above + 1, siblings.end(), covers);
    const bool quiet = !covered && !testAttribute(Qt::WA_UpdatesDisabled);
    if (quiet)
        setAttribute(Qt::WA_UpdatesDisabled);
    raise();
    if (quiet)
        setAttribute(Qt::WA_UpdatesDisabled, false);
}

void ViewFrame::stackBelow(QWidget& sibling) {
    QWidget* parent = parentWidget();
    const bool quiet = isHidden() && parent && !parent->testAttribute(Qt::WA_UpdatesDisabled);
    if (quiet)
        parent->setAttribute(Qt::WA_UpdatesDisabled);
    stackUnder(&sibling);
    if (quiet)
        parent->setAttribute(Qt::WA_UpdatesDisabled, false);
}

WindowState ViewFrame::state() const {
    if (!isWindow())
        return state_;
    return isMinimized()   ? WindowState::Minimized
           : isMaximized() ? WindowState::Maximized
                           : WindowState::Normal;
}

void ViewFrame::setState(WindowState state, const QRect& bounds) {
    normal_ = normalBounds();
    if (!isWindow()) {
        state_ = state;
        moveTo(state == WindowState::Normal ? normal_ : bounds);
    } else if (state == WindowState::Minimized) {
        setWindowState(windowState() | Qt::WindowMinimized);
    } else {
        setWindowState(state == WindowState::Maximized ? Qt::WindowMaximized : Qt::WindowNoState);
    }
}

QRect ViewFrame::normalBounds() const {
    if (state() == WindowState::Normal)
        return geometry();
    return isWindow() && normalGeometry().isValid() ? normalGeometry() : normal_;
}

void ViewFrame::setNormalBounds(const QRect& bounds) {
    normal_ = bounds;
    if (state_ != WindowState::Normal)
        return;
    if (isWindow() && !has(Style::Sizable))
        setFixedSize(bounds.size());
    moveTo(bounds);
}

void ViewFrame::moveTo(const QRect& bounds) {
    setGeometry(bounds);
    arrange();
}

void ViewFrame::applySizeLimits() {
    if (view_ && isWindow() && has(Style::Sizable))
        ui::applySizeLimits(*this, view_->minMaxInfo());
}

Qt::Edges ViewFrame::edgesAt(QPoint point) const {
    const QRect inside = rect().adjusted(sizingWidth, sizingWidth, -sizingWidth, -sizingWidth);
    if (borderWidth() != sizingWidth || inside.contains(point))
        return {};
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, point.x() < cornerReach);
    edges.setFlag(Qt::RightEdge, point.x() >= width() - cornerReach);
    edges.setFlag(Qt::TopEdge, point.y() < cornerReach);
    edges.setFlag(Qt::BottomEdge, point.y() >= height() - cornerReach);
    return edges;
}

void ViewFrame::beginDrag(Qt::Edges edges) {
    if (state() == WindowState::Maximized)
        return;
    dragged = this;
    dragEdges_ = edges;
    dragOrigin_ = inputState().pointer;
    dragStart_ = geometry();
}

bool ViewFrame::continueDrag(const QMouseEvent& event) {
    if (!dragged)
        return false;
    if (event.type() == QEvent::MouseMove && event.buttons().testFlag(Qt::LeftButton)) {
        dragged->dragBy(event.globalPosition().toPoint() - dragged->dragOrigin_);
        return true;
    }
    dragged = nullptr;
    return event.type() == QEvent::MouseButtonRelease;
}

void ViewFrame::dragBy(QPoint distance) {
    if (!view_)
        return;
    if (!dragEdges_) {
        QRect bounds = dragStart_.translated(distance);
        if (!isWindow())  // the caption stays within reach
            bounds.moveTop(std::max(bounds.top(), std::min(0, dragStart_.top())));
        moveTo(bounds);
        return;
    }
    const auto towards = [this](Qt::Edge far, Qt::Edge near) {
        return dragEdges_.testFlag(far) ? 1 : dragEdges_.testFlag(near) ? -1 : 0;
    };
    const QSize growth(distance.x() * towards(Qt::RightEdge, Qt::LeftEdge),
                       distance.y() * towards(Qt::BottomEdge, Qt::TopEdge));
    const SizeLimits limits = view_->minMaxInfo();
    QRect bounds = dragStart_;
    bounds.setSize((bounds.size() + growth).boundedTo(largestOf(limits)).expandedTo(toQSize(limits.minimum)));
    if (dragEdges_.testFlag(Qt::LeftEdge))
        bounds.moveRight(dragStart_.right());
    if (dragEdges_.testFlag(Qt::TopEdge))
        bounds.moveBottom(dragStart_.bottom());
    moveTo(bounds);
}

bool ViewFrame::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::LayoutRequest:
    case QEvent::WindowStateChange:
        arrange();
        if (event->spontaneous())  // Qt is about to put the window on the screen
            Peer::paintPending();
        break;
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange: update(captionRect()); break;
    default: break;
    }
    return QWidget::event(event);
}

void ViewFrame::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The client area paints itself. The rest is filled part by part, each clipped to itself: filled under a
    // clip of many parts, the sides of a tall window would be blended line by line on threads.
    const auto fill = [&](const QRegion& region, const QColor& colour) {
        for (const QRect& part : region & event->region()) {
            painter.setClipRect(part);
            painter.fillRect(part, colour);
        }
        painter.setClipping(false);
    };
    const int border = borderWidth();
    const QRect inside = rect().adjusted(border, border + captionRect().height(), -border, -border);
    const QRect client = client_->isVisible() ? client_->geometry() : QRect();
    fill(QRegion(inside).subtracted(client), look::face);
    if (border == 0)
        return;
    const QRect ring = rect().adjusted(1, 1, -1, -1);
    fill(QRegion(ring).subtracted(inside), active_ ? look::activeCaption : look::inactiveCaption);
    fill(QRegion(rect()).subtracted(ring), active_ ? look::accent : look::outline);
    if (!captionRect().isEmpty())
        paintCaption(painter);
}

void ViewFrame::paintCaption(QPainter& painter) const {
    QRect place = captionRect().adjusted(4, 0, -buttons_->width() - 4, -2);
    if (testAttribute(Qt::WA_SetWindowIcon)) {
        windowIcon().paint(&painter, QRect(place.left(), place.top(), iconSide, place.height()));
        place.setLeft(place.left() + iconSide + 6);
    }
    painter.setPen(active_ ? look::text : look::mutedText);
    painter.drawText(place, Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(windowTitle(), Qt::ElideRight, place.width()));
}

void ViewFrame::mousePressEvent(QMouseEvent* event) {
    const Qt::Edges edges = edgesAt(event->pos());
    if (event->button() == Qt::LeftButton && (edges || captionRect().contains(event->pos())))
        beginDrag(edges);
}

void ViewFrame::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !captionRect().contains(event->pos()))
        return;
    if (state_ == WindowState::Minimized)
        runCaptionCommand(view_, CaptionCommand::Restore);
    else if (has(Style::MaximizeBox))
        runCaptionCommand(view_, CaptionCommand::Maximize);
}

void ViewFrame::mouseMoveEvent(QMouseEvent* event) {
    setCursor(cursorFor(edgesAt(event->pos())));
}

}  // namespace morvalen::ui
