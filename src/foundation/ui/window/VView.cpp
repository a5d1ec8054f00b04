/*
 * Gives a window a title, an icon, scroll bars and a maximized or minimized state, mostly by
 * passing requests on to a ui::ViewFrame widget. VWindow::create calls makeWidgets, which builds
 * that frame, and then finishCreation, which adds the scroll bars named in the style and any title
 * stored earlier. Requests to the frame are skipped when frameOf finds none.
 */
#include "foundation/ui/window/VView.h"

#include <QApplication>

#include "foundation/ui/controls/VScrollBar.h"
#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/native/ViewFrame.h"
#include "foundation/ui/plainqt/OnScreen.h"
#include "foundation/ui/window/QtText.h"
#include "foundation/ui/window/VAppView.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {
namespace {

ui::ViewFrame* frameOf(const VView& view) {
    return ui::widgetOf<ui::ViewFrame>(view);
}

}  // namespace

VView::VView() = default;

VView::VView(const VFrame& frame, VWindow* parent, StyleWord style) {
    create(frame, parent, style);
}

VView::~VView() {
    // Called here as well as in ~VWindow, where the bars are already gone and the virtual call no
    // longer reaches this class.
    teardown();
}

void VView::teardown() {
    VWindow::teardown();
    // The bars are no children, but their widgets go with the view's.
    for (VWindow* bar : {hScrollBar(), vScrollBar()})
        if (bar)
            bar->teardown();
}

void VView::makeWidgets(ui::Peer& peer) {
    const Qt::WindowType type = !parent() ? Qt::Window : isPopup() ? Qt::Tool : Qt::Widget;
    auto* frame = new ui::ViewFrame(*this, peer.container(), type, frameStyle());
    peer.setWidgets(frame, frame->client());
}

void VView::finishCreation() {
    if (style() & Style::HScroll)
        hScrollBar_ = std::make_unique<VScrollBar>(false, *this);
    if (style() & Style::VScroll)
        vScrollBar_ = std::make_unique<VScrollBar>(true, *this);
    // A title set before creation was only stored. The copy is needed because setTitle assigns to
    // title_ itself.
    if (!title_.empty())
        setTitle(std::string(title_));
    VWindow::finishCreation();
}

StyleWord VView::frameStyle() const {
    return style() & (Style::HScroll | Style::VScroll) ? style() | Style::Border : style();
}

Colour VView::defaultBackground() const {
    return systemColour(SystemColour::Window);
}

// A view without a window is deleted unasked. Otherwise the default closeRequested hides the view
// and returns true, so it stays and the result is false. If the handler destroyed the view, the
// result is true and no second delete follows.
bool VView::closeView(VView* view) {
    if (!view)
        return true;
    if (view->handle() != 0) {
        const WindowPointer alive(view);
        const bool stays = view->closeRequested();
        if (!alive || stays)
            return !alive;
    }
    delete view;
    return true;
}

bool VView::closeRequested() {
    hide();
    return true;
}

void VView::setTitle(std::string_view title) {
    title_ = title;
    if (!peer())
        return;
    titleChanged();
    // Later titles skip this, as the bit stays set; a caption taken away by showCaption stays
    // away.
    if (!(style() & Style::Caption)) {
        setStyleBits(Style::Caption, true);
        showCaption(true);
    }
}

void VView::titleChanged() {
    peer()->outer()->setWindowTitle(ui::toQString(title_));
}

void VView::setIcon(const VIcon& icon) {
    icon_ = icon;
    if (peer())
        peer()->outer()->setWindowIcon(ui::toQIcon(icon));
    if (this == VNotifier::instance().mainWindow())
        QApplication::setWindowIcon(ui::toQIcon(icon));  // for message boxes, which have no owner
}

void VView::showCaption(bool shown) {
    if (ui::ViewFrame* frame = frameOf(*this))
        frame->showCaption(shown);
}

bool VView::hasCaption() const {
    const ui::ViewFrame* frame = frameOf(*this);
    return frame ? frame->hasCaption() : peer() != nullptr;
}

void VView::beginCaptionDrag() {
    if (ui::ViewFrame* frame = frameOf(*this))
        frame->beginDrag({});
}

WindowPlacement VView::placement() const {
    if (const ui::ViewFrame* frame = frameOf(*this))
        return {ui::fromQRect(peer()->normalBounds()), frame->state()};
    return {getBounds(), WindowState::Normal};
}

void VView::setPlacement(const WindowPlacement& placement) {
    const WindowPointer alive(this);
    // The normal bounds go first, and handlers that run meanwhile may destroy the view.
    setRectangle(placement.normal);
    if (alive)
        setState(placement.state);
}

void VView::setState(WindowState state) {
    if (ui::ViewFrame* frame = frameOf(*this))
        frame->setState(state, ui::toQRect(VRectangle(parentExtent())));
}

void VView::waitUntilOnScreen() {
    ui::waitUntilExposed(isHidden() ? nullptr : peer()->outer()->windowHandle(),
                         [] { VNotifier::instance().processPaintMessages(); });
}

void VView::showAs(WindowState state) {
    const WindowPointer alive(this);
    // Null from the start if there is no window. The state is set before showing, so that the view
    // appears in it.
    if (alive)
        setState(state);
    if (alive && !isShown())
        show();
}

}  // namespace morvalen
