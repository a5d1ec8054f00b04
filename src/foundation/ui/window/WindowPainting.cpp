// A window's state, look and picture.
#include <QApplication>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/draw/Surface.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/native/OwnedWindows.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/native/ViewFrame.h"
#include "foundation/ui/window/VWindow.h"

namespace morvalen {
namespace {

/// Only the roles named are set, so that the rest, and the look when disabled, follow the application's.
void recolour(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, Colour colour) {
    QPalette palette = widget.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : roles)
            palette.setColor(group, role, ui::toQColor(colour));
    widget.setPalette(palette);
}

void paintTree(VWindow& window) {
    const WindowPointer alive(&window);
    window.peer()->invalidate();
    window.peer()->paintNow();
    if (!alive)
        return;
    const std::vector<WindowPointer<>> children(window.children().begin(), window.children().end());
    for (VWindow* child : children)
        if (child && child->isShown())
            child->repaintAll();
}

}  // namespace

void VWindow::show(bool visible) {
    if (!peer_)
        return;
    if (ui::ViewFrame* frame = peer_->frame(); frame && visible)
        frame->applySizeLimits();
    if (!peer_)
        return;
    const WindowPointer alive(this);
    if (visible)
        peer_->refitFrame();
    if (!alive || !peer_)
        return;
    // Qt would pass the focus of a hidden child on to the next widget of the frame, which may lie in
    // another document and so bring that one to the front.
    if (!visible && !peer_->outer()->isWindow())
        peer_->dropFocus();
    peer_->outer()->setVisible(visible);
    if (alive && peer_ && visible && peer_->outer()->isWindow())
        ui::claimOwnedWindows(*peer_->outer());
}

bool VWindow::isHidden() const {
    return !peer_ || !peer_->outer()->isVisible();
}

bool VWindow::isShown() const {
    return peer_ && !peer_->outer()->isHidden();
}

void VWindow::enable(bool enabled) {
    if (peer_)
        peer_->outer()->setEnabled(enabled);
}

bool VWindow::isEnabled() const {
    return peer_ && peer_->outer()->isEnabled();
}

void VWindow::setCursor(const VMouseCursor& cursor, bool all) {
    if (peer_)
        peer_->client()->setCursor(ui::toQCursor(cursor));
    if (all)
        for (VWindow* child : children_)
            child->setCursor(cursor, true);
}

void VWindow::setTextColor(Colour colour, bool all) {
    if (peer_ && !peer_->isPainted()) {
        QWidget& widget = *peer_->client();
        const std::initializer_list<QPalette::ColorRole> roles{QPalette::WindowText, QPalette::Text,
                                                               QPalette::ButtonText};
        recolour(widget, roles, colour);
        // A colour that marks the text (a value out of range in red) still marks it while the control is
        // disabled; the plain text colour greys as the application's does.
        QPalette palette = widget.palette();
        const QPalette standard = QApplication::palette(&widget);
        const bool plain = colour == colours::Black || colour == systemColour(SystemColour::WindowText);
        for (const auto role : roles)
            palette.setColor(QPalette::Disabled, role,
                             plain ? standard.color(QPalette::Disabled, role) : ui::toQColor(colour));
        widget.setPalette(palette);
    }
    if (all)
        for (VWindow* child : children_)
            child->setTextColor(colour, true);
}

void VWindow::setBackground(const VBrush& brush, bool all) {
    background_ = brush;
    if (peer_ && !peer_->isPainted()) {
        recolour(*peer_->client(), {QPalette::Window, QPalette::Base}, backgroundColour());
        peer_->client()->setAutoFillBackground(true);
    }
    invalidate();
    if (all)
        for (VWindow* child : children_)
            child->setBackground(brush, true);
}

Colour VWindow::backgroundColour() const {
    if (!background_)
        return defaultBackground();
    return background_->isHatched() ? background_->paper() : background_->ink();
}

Colour VWindow::defaultBackground() const {
    return parent_ ? parent_->backgroundColour() : systemColour(SystemColour::Window);
}

void VWindow::invalidate(std::optional<VRectangle> area, bool update) {
    if (!peer_)
        return;
    peer_->invalidate(ui::toQRect(area.value_or(getClientRect())));
    if (!update)
        return;
    const WindowPointer alive(this);
    peer_->paintNow();
    if (alive)
        peer_->flush();
}

void VWindow::repaintAll() {
    if (!peer_)
        return;
    // The screen is brought up to date once, when the whole tree has been painted.
    static int depth = 0;
    const WindowPointer alive(this);
    ++depth;
    paintTree(*this);
    if (--depth == 0 && alive)
        peer_->flush();
}

bool VWindow::eraseBackground() {
    VPort port;
    if (!background_ || !port.attach(*this))
        return false;
    port.useBrush(*background_);
    port.fillRegion(getClientRect());
    return true;
}

void VWindow::eraseNow() {
    const WindowPointer alive(this);
    VPort port;
    if (!eraseBackground() && alive && port.attach(*this))
        port.fill(getClientRect(), backgroundColour());
}

void VWindow::scroll(int dx, int dy) {
    if (peer_)
        peer_->scroll(dx, dy);
}

std::optional<VRectangle> VWindow::paintRectangle() const {
    return peer_ ? peer_->surface()->paintArea() : std::nullopt;
}

std::shared_ptr<ui::Canvas> VWindow::canvas() {
    return peer_ ? peer_->surface() : nullptr;
}

void VWindow::showCaret(VLocation top, int height) {
    if (peer_)
        peer_->showCaret({top.x, top.y, 1, height});
}

void VWindow::hideCaret() {
    if (peer_)
        peer_->hideCaret();
}

std::optional<VRectangle> VWindow::caret() const {
    const std::optional<QRect> place = peer_ ? peer_->caretPlace() : std::nullopt;
    return place ? std::optional(ui::fromQRect(*place)) : std::nullopt;
}

bool VTransparentWindow::eraseBackground() {
    VPort port;
    if (parent() && port.attach(*this))
        port.blit(*parent(), getBounds(), 0, 0);
    return true;
}

}  // namespace morvalen
