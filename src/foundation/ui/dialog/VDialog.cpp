/*
 * Runs dialogs of two sorts: those built from a template, whose items may be bare Qt widgets
 * reached by id, and those made from a frame, which hold child windows. Pressing OK, cancelling
 * and closing meet in `end`, which records the outcome that `runModal` returns once its event loop
 * is over. Checking entries, showing and running can all call program code that destroys the
 * dialog, so these methods hold a `WindowPointer` and test it before they touch the object again.
 */
#include "foundation/ui/dialog/VDialog.h"

#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/native/ControlWidgets.h"
#include "foundation/ui/native/Dispatcher.h"
#include "foundation/ui/native/OwnedDialog.h"
#include "foundation/ui/native/PaintedWidgets.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/native/TemplateBuilder.h"
#include "foundation/ui/native/ViewFrame.h"
#include "foundation/ui/window/QtText.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {
namespace {

// Hidden at first, so that a dialog can be filled in before `show` places it and brings it up.
constexpr StyleWord dialogStyle = Style::Hidden | Style::Caption | Style::SystemMenu;

/// A dialog's caption offers to close it and nothing else, also when the dialog can be resized.
constexpr Qt::WindowFlags templateFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Null when the dialog has no widgets, as after a refused template. The callers take null to mean
// that there is no such item, and do nothing.
QWidget* itemOf(const VDialog& dialog, ControlId id) {
    return dialog.peer() ? ui::findControl(*dialog.peer()->outer(), id) : nullptr;
}

/// Of a set of radio buttons only the checked one is a stop.
bool isTabStop(const QWidget& widget, const QWidget& dialog) {
    const auto* radio = qobject_cast<const QRadioButton*>(&widget);
    // `isVisibleTo` also holds before the dialog itself is on the screen. A widget with a focus
    // proxy is passed over, as the focus would land elsewhere, and so is a radio set with no
    // button checked.
    return widget.window() == &dialog && (widget.focusPolicy() & Qt::TabFocus) && widget.isEnabled() &&
           widget.isVisibleTo(&dialog) && !widget.focusProxy() && (!radio || radio->isChecked());
}

bool focusFirstItem(QWidget& dialog) {
    // Qt's focus chain is a ring, so the walk ends when it comes back to the dialog.
    for (QWidget* widget = dialog.nextInFocusChain(); widget != &dialog;
         widget = widget->nextInFocusChain()) {
        if (isTabStop(*widget, dialog)) {
            // With the text selected, typing replaces it.
            if (auto* line = qobject_cast<QLineEdit*>(widget))
                line->selectAll();
            ui::giveFocus(*widget);
            return true;
        }
    }
    return false;
}

/// The arrow keys move round a set of radio buttons that no group looks after, as they do round a group's:
/// past either end to the other, over the buttons that cannot be chosen. Qt would stop at the ends.
bool moveInRadioSet(QWidget* focus, KeyCode key) {
    auto* radio = qobject_cast<QRadioButton*>(focus);
    // The range test relies on the codes of all four arrow keys lying from `Left` to `Down`.
    if (!radio || !radio->autoExclusive() || !radio->parentWidget() || plainKey(key) < Key::Left ||
        plainKey(key) > Key::Down)
        return false;
    QList<QRadioButton*> set;
    for (QRadioButton* other : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other == radio ||
            (other->autoExclusive() && other->isEnabled() && other->isVisibleTo(radio->window())))
            set.append(other);
    const auto count = set.size();
    const bool forward = plainKey(key) == Key::Right || plainKey(key) == Key::Down;
    // Going back adds `count - 1` instead of subtracting 1, which keeps the index from going
    // negative. Of three buttons, back from the first gives (0 + 2) % 3 = 2, and forward from the
    // last gives (2 + 1) % 3 = 0. The focused button is put in the set unconditionally, so
    // `indexOf` finds it.
    QRadioButton* next = set[(set.indexOf(radio) + (forward ? 1 : count - 1)) % count];
    if (next != radio) {
        ui::giveFocus(*next);
        next->click();
    }
    // The key counts as handled even when the set has no other button to go to.
    return true;
}

bool followTabOrder(ui::ClientWidget& dialog, bool forward) {
    dialog.moveFocus(forward);
    ui::noteFocus(dialog.focusWidget());
    return true;
}

}  // namespace

VDialog::VDialog(const DialogTemplate& layout, VWindow* parent) {
    // The object then stays without a peer, which is why the methods below test for one.
    if (layout.content.kind == dlg::Item::Kind::Nothing) {
        reportError("dialog resource %s not found\n", layout.title.str().c_str());
        return;
    }
    ui::Peer& peer = beginCreation(parent, dialogStyle);
    auto* widget = new ui::ClientWidget(peer.container(), templateFlags);
    peer.setWidgets(widget);
    // The controls exist only after this call, so the standard buttons can be connected no
    // earlier.
    ui::buildTemplate(layout, *widget);
    frame() = getBounds();
    setTitle(layout.title.str());
    connectStandardButtons();
    finishCreation();
}

VDialog::VDialog(const VFrame& frame, VWindow* parent, StyleWord style) {
    create(frame, parent, style | dialogStyle);
}

void VDialog::makeWidgets(ui::Peer& peer) {
    auto* frame = new ui::ViewFrame(*this, peer.container(), Qt::Dialog, style());
    peer.setWidgets(frame, frame->client());
}

Colour VDialog::defaultBackground() const {
    return systemColour(SystemColour::ButtonFace);
}

void VDialog::connectStandardButtons() {
    const std::pair<ControlId, void (VDialog::*)()> buttons[] = {
        {okId, &VDialog::endModal}, {cancelId, &VDialog::cancelModal}, {helpId, &VDialog::help}};
    for (const auto& [id, operation] : buttons) {
        auto* button = qobject_cast<QPushButton*>(itemOf(*this, id));
        if (!button)
            continue;
        // With the peer as context, Qt drops the connection when the peer is destroyed, so the
        // captured `this` is not used after that.
        QObject::connect(button, &QPushButton::clicked, peer(), [this, button, run = operation] {
            const ui::Peer* bound = ui::Peer::of(button);
            const auto* object = bound ? dynamic_cast<const VButton*>(&bound->window()) : nullptr;
            // The callback is looked up at each click, so a button object attached after
            // construction still takes over. Only `endModal` waits for the entries to be accepted;
            // cancelling and help go ahead with unfinished ones.
            if ((!object || !object->hasCallback()) && (run != &VDialog::endModal || entriesAccepted()))
                (this->*run)();
        });
    }
}

bool VDialog::runModal() {
    // Reset on each run, or a dialog that is run again could report the outcome of the time
    // before.
    accepted_ = false;
    const WindowPointer alive(this);
    VNotifier::instance().runModal(*this);
    // A dialog destroyed while it ran counts as cancelled, and its `accepted_` is not read.
    return alive && accepted_;
}

bool VDialog::entriesAccepted() {
    const WindowPointer alive(this);
    const std::function<bool(const VWindow&)> accepted = [&](const VWindow& window) {
        // Walks a copy, because `acceptEntry` may run program code that changes the list of
        // children.
        for (VWindow* child : std::vector<VWindow*>(window.children())) {
            const QWidget* widget = child->peer() ? child->peer()->outer() : nullptr;
            // A hidden or disabled window is skipped together with everything inside it, so the
            // user is not held up by an entry out of reach.
            if (!widget || !widget->isVisibleTo(peer()->outer()) || !widget->isEnabled())
                continue;
            auto* control = dynamic_cast<VControl*>(child);
            // The order matters: the control is asked first, then the dialog is checked to be
            // still there, and only then are the control's own children visited. The first refusal
            // ends the walk.
            if ((control && !control->acceptEntry()) || !alive || !accepted(*child))
                return false;
        }
        return true;
    };
    return peer() && accepted(*this) && alive;
}

bool VDialog::entriesAcceptedFor(const VWindow& button) {
    const QWidget* ok = itemOf(*this, okId);
    // Any button other than the one with `okId` passes without a check.
    return !ok || !button.peer() || button.peer()->outer() != ok || entriesAccepted();
}

void VDialog::end(bool accept) {
    // Set before the modal run is ended, since `runModal` reads it afterwards. A dialog that is
    // not running modally is just hidden.
    accepted_ = accept;
    if (!VNotifier::instance().endModal(*this))
        hide();
}

void VDialog::endModal() {
    end(true);
}

void VDialog::cancelModal() {
    end(false);
}

bool VDialog::closeRequested() {
    // Closing counts as cancelling, so no entry is checked.
    end(false);
    return true;
}

void VDialog::help() {
    VNotifier::instance().requestHelp(helpContext());
}

// Null takes the present default away; `defaultAction` then finds no button and accepts the dialog
// itself.
void VDialog::setDefaultButton(VPushButton* button) {
    if (button)
        button->setDefault(true);
    else if (QPushButton* present = peer() ? ui::defaultButtonOf(*peer()->outer()) : nullptr)
        ui::chooseDefaultButton(*present, false);
}

void VDialog::enableItem(ControlId id, bool enabled) {
    if (QWidget* item = itemOf(*this, id))
        item->setEnabled(enabled);
}

void VDialog::showItem(ControlId id, bool visible) {
    if (QWidget* item = itemOf(*this, id))
        item->setVisible(visible);
}

void VDialog::hideItemKeepingCorner(ControlId id) {
    if (!peer())
        return;
    // Centred while the item still takes up its room. `adjustSize` then shrinks the dialog without
    // moving its top left corner.
    centreOverParent();
    showItem(id, false);
    QWidget& widget = *peer()->outer();
    if (QLayout* layout = widget.layout())
        layout->activate();
    widget.adjustSize();
}

VSize VDialog::fittingSize() const {
    QWidget* widget = peer() ? peer()->outer() : nullptr;
    QLayout* layout = widget ? widget->layout() : nullptr;
    // The layout gives the size of the whole dialog only where one widget is both outer and
    // client, as with a template; otherwise the present size is returned.
    if (!layout || widget != peer()->client())
        return getSize();
    layout->activate();
    // The larger of the two counts in each direction: a hint of 200 by 80 and a minimum of 180 by
    // 100 give 200 by 100.
    return ui::fromQSize(widget->sizeHint().expandedTo(layout->minimumSize()));
}

void VDialog::setItemText(ControlId id, const Label& text) {
    if (QWidget* item = itemOf(*this, id))
        ui::setTextOf(*item, ui::toQLines(text.str()));
}

void VDialog::setSizeLimits(const SizeLimits& limits) {
    limits_ = limits;
    if (peer())
        ui::applySizeLimits(*peer()->outer(), limits);
}

void VDialog::show(bool visible) {
    const WindowPointer alive(this);
    // `everShown_` is tested last, so a call that hides the dialog does not use up its first
    // showing.
    if (alive && visible && !std::exchange(everShown_, true))
        centreOverParent();
    VPopupWindow::show(visible);
    // Asked again after showing, which may have destroyed the dialog. A focus that the program has
    // already set is left alone.
    if (alive && visible && !peer()->outer()->focusWidget())
        takeFocus();
}

void VDialog::centreOverParent() {
    QWidget& widget = *peer()->outer();
    if (QLayout* layout = widget.layout())
        layout->activate();
    // Not yet given a place: a template's inside still lies at (0, 0), a frame's frame does.
    if (widget.geometry().topLeft() != QPoint(0, 0) && peer()->bounds().topLeft() != QPoint(0, 0))
        return;
    const QRect screen = ui::toQRect(workArea());
    const QWidget* owner = widget.parentWidget();
    // The frame, caption included, stays on the screen. No dialog is larger than the screen; one that is
    // built from a template scrolls what does not fit.
    const QRect present = peer()->bounds();
    // Each direction is cut to the screen by itself: 1200 by 700 on a screen of 1024 by 768
    // becomes 1024 by 700.
    const QRect place = ui::centredFrame(present.size().boundedTo(screen.size()), owner, screen);
    peer()->place(place, place.size() == present.size() ? ui::SizeOf::Unchanged : ui::SizeOf::Window);
    if (peer())
        peer()->keepCentred();
}

bool VDialog::keyDown(KeyCode key, char character) {
    if (plainKey(key) == Key::Escape) {
        closeRequested();
        return true;
    }
    // Items that have no object of their own send their keys straight here, and Qt moves their focus.
    QWidget* focus = peer() ? peer()->outer()->focusWidget() : nullptr;
    if (moveInRadioSet(focus, key))
        return true;
    // Of the remaining keys only Enter goes on to the base class, and not from a multi-line edit
    // box, where it starts a new line.
    if (plainKey(key) != Key::Enter || !hasFocus() || (focus && focus->inherits("QPlainTextEdit")))
        return false;
    return VPopupWindow::keyDown(key, character);
}

bool VDialog::defaultAction() {
    // Clicking runs whatever the button is connected to, including its own check of the entries;
    // without a default button the check is made here. Qt ignores the click on a disabled button.
    if (QPushButton* button = peer() ? ui::defaultButtonOf(*peer()->outer()) : nullptr)
        button->click();
    else if (entriesAccepted())
        endModal();
    return true;
}

bool VDialog::takeFocus() {
    if (isHidden() || !isEnabled())
        return false;
    QWidget& widget = *peer()->outer();
    // Coming back to the dialog returns to the item last used, unless that is now hidden or is
    // only the dialog's own client area.
    if (QWidget* last = widget.focusWidget(); last && last != peer()->client() && last->isVisible()) {
        ui::giveFocus(*last);
        return true;
    }
    // A template's items may have no window objects, so Qt's focus chain is searched for them;
    // otherwise the search goes on from the last child, to come round to the first.
    const bool found = isFromTemplate() ? focusFirstItem(widget)
                                        : !children().empty() && VWindow::focusChildAfter(*children().back());
    return found || VPopupWindow::takeFocus();
}

bool VDialog::isFromTemplate() const {
    return ui::widgetOf<ui::ClientWidget>(*this) != nullptr;
}

bool VDialog::focusChildAfter(VWindow& child) {
    auto* widget = ui::widgetOf<ui::ClientWidget>(*this);
    // For a template `child` plays no part: Qt moves on from the widget that has the focus, so
    // items without an object get their turn too.
    return widget ? followTabOrder(*widget, true) : VWindow::focusChildAfter(child);
}

bool VDialog::focusChildBefore(VWindow& child) {
    auto* widget = ui::widgetOf<ui::ClientWidget>(*this);
    return widget ? followTabOrder(*widget, false) : VWindow::focusChildBefore(child);
}

}  // namespace morvalen
