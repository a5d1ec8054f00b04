#include "foundation/ui/window/VMdiAppView.h"

#include <QApplication>
#include <QMenuBar>
#include <ranges>

#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/native/ViewFrame.h"
#include "foundation/ui/window/QtText.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {
namespace {

constexpr QRgb menuBarGrey = qRgb(0x70, 0x70, 0x70);

/// A maximised document has no caption, so its buttons move to the end of the menu bar. They fit its height,
/// and leave it when the document is restored, since the bar keeps the height of what it has held.
void showDocumentButtons(QMenuBar& bar, VMdiAppView& frame, bool shown) {
    auto* buttons = dynamic_cast<ui::CaptionButtons*>(bar.cornerWidget());
    if (buttons && !shown) {
        bar.setCornerWidget(nullptr);
        buttons->hide();
        buttons->deleteLater();  // its own click may have restored the document
    } else if (!buttons && shown) {
        buttons = new ui::CaptionButtons(
            &bar,
            [window = WindowPointer(&frame)](ui::CaptionCommand command) {
                if (window)
                    ui::runCaptionCommand(window->activeChild(), command);
            },
            bar.sizeHint().height() - 2);
        buttons->showFor(Style::SystemMenu | Style::MinimizeBox, WindowState::Maximized);
        // They stand on the face colour, as buttons do, and not on the bar's grey, where they could not be
        // seen.
        buttons->setPalette(QApplication::palette());
        buttons->setAutoFillBackground(true);
        bar.setCornerWidget(buttons);
        buttons->show();
    }
}

}  // namespace

VMdiAppView::VMdiAppView()
    : VMdiAppView(
          {VFrame::fraction(500), VFrame::fraction(500), VFrame::fraction(8500), VFrame::fraction(8500)}) {}

VMdiAppView::VMdiAppView(const VFrame& frame) : VAppView(frame) {
    client_.create(VFrame::whole(), this, Style::HScroll | Style::VScroll);
}

VMdiAppView::~VMdiAppView() {
    teardown();
}

void VMdiAppView::titleChanged() {
    const VMdiView* child = activeChild();
    const bool merged = child && child->isZoomed();
    ui::ViewFrame& frame = *peer()->frame();
    frame.setWindowTitle(ui::toQString(merged ? getTitle() + " - [" + child->getTitle() + "]" : getTitle()));
    if (menuBar().count() > 0)
        showDocumentButtons(frame.menuBar(), *this, merged);
}

void VMdiAppView::menuBarFilled() {
    QMenuBar& bar = peer()->frame()->menuBar();
    QPalette palette = bar.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(menuBarGrey));
    bar.setPalette(palette);
}

void VMdiAppView::closeAllChildren() {
    const std::vector<VMdiView*> views = client_.views();
    const std::vector<WindowPointer<VMdiView>> open(views.begin(), views.end());
    for (VMdiView* view : open | std::views::reverse)
        closeView(view);
}

void VMdiAppView::show(bool visible) {
    if (!visible)
        for (VWindow* child : children())
            if (child->isPopup() && child->isShown())
                hiddenPopups_.emplace_back(child);
    const std::vector<WindowPointer<>> popups = visible ? std::exchange(hiddenPopups_, {}) : hiddenPopups_;
    VAppView::show(visible);
    for (VWindow* popup : popups)
        if (popup)
            popup->show(visible);
}

bool VMdiAppView::takeFocus() {
    return client_.takeFocus() || VAppView::takeFocus();
}

bool VMdiAppView::closeRequested() {
    if (refuseClose())
        return true;
    closing_ = true;
    const BusyScope busy;
    hide();
    client_.destroyChildren();
    VNotifier::instance().quit();
    return true;
}

}  // namespace morvalen
