/*
 * Connects the button classes to Qt widgets. Each class creates its widget in makeWidgets, and
 * later calls find it again by type and test for null. A click by the user or from code arrives
 * through Qt's clicked signal, may be stopped by the parent dialog, and ends in the callback.
 * Drawn buttons take their look from the pressed, hot, enabled and focus states at the moment of
 * painting.
 */
#include "foundation/ui/controls/VButton.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/ui/dialog/VDialog.h"
#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/native/ControlWidgets.h"
#include "foundation/ui/native/Look.h"
#include "foundation/ui/native/PaintedWidgets.h"
#include "foundation/ui/native/Peer.h"

namespace morvalen {
namespace {

constexpr int pictureMargin = 3;

QAbstractButton* buttonOf(const VWindow& window) {
    return ui::widgetOf<QAbstractButton>(window);
}

}  // namespace

VButton::VButton(ControlId id, VWindow* parent, VCallback<VButton&> callback)
    : clicked_(std::move(callback)) {
    bindDialogItem(id, parent);
}

void VButton::makeWidgets(ui::Peer& peer) {
    peer.setWidgets(new ui::DrawnButtonWidget(peer.container()));
}

void VButton::finishCreation() {
    if (QAbstractButton* button = buttonOf(*this)) {
        // Mouse events that the button leaves unhandled do not travel on to the parent widget.
        button->setAttribute(Qt::WA_NoMousePropagation);
        // With the peer as context object, Qt drops the connection when the peer is destroyed, so
        // the lambda is not called after that.
        QObject::connect(button, &QAbstractButton::clicked, peer(), [this] { clicked(); });
    }
    VControl::finishCreation();
}

// With a callback set, a parent dialog must accept its entries first; if it does not, the callback
// is not run. A parent of another kind, or none, lets the click through.
void VButton::clicked() {
    // Without a callback the dialog's own OK handling checks the fields.
    if (auto* dialog = dynamic_cast<VDialog*>(parent());
        hasCallback() && dialog && !dialog->entriesAcceptedFor(*this))
        return;
    clicked_.call(*this);
}

void VButton::click() {
    // Goes through Qt, so the click takes the same path as one by the user, and a disabled button
    // ignores it.
    if (QAbstractButton* button = buttonOf(*this))
        button->click();
}

bool VButton::isPressed() const {
    return keptDown_ || (buttonOf(*this) && buttonOf(*this)->isDown());
}

void VButton::setPressed(bool pressed) {
    // Kept apart from the widget's own state, so the button stays pressed without the mouse.
    // Widgets other than QPushButton show it when isPressed is asked during repainting.
    keptDown_ = pressed;
    if (auto* button = ui::widgetOf<QPushButton>(*this))
        button->setDown(pressed);
    invalidate();
}

bool VButton::isHot() const {
    return isEnabled() && peer()->outer()->underMouse();
}

bool VButton::eraseBackground() {
    VPort port;
    // The port is attached only when there is a state to show; otherwise the inherited background
    // is used. Pressed goes before hot in both colours.
    if (!(isPressed() || isHot()) || !port.attach(*this))
        return VControl::eraseBackground();
    port.usePen(VPen(ui::fromQColor(isPressed() ? ui::look::accent : ui::look::pressed)));
    port.useBrush(VBrush(ui::fromQColor(isPressed() ? ui::look::pressed : ui::look::hover)));
    port.rectangle(getClientRect());
    return true;
}

VSize VButton::minimumSize() const {
    // Multiplied before dividing, as 7 / 4 alone would be 1: a character width of 8 gives a height
    // of 14 and a width of 28.
    const int height = getCharSize().width * 7 / 4;
    return {2 * height, height};
}

VPushButton::VPushButton(const VFrame& frame, VWindow* parent, StyleWord style, const Label& label) {
    create(frame, parent, style);
    setText(label);
}

void VPushButton::makeWidgets(ui::Peer& peer) {
    peer.setWidgets(ui::makePushButton(peer.container(), style()));
}

void VPushButton::setDefault(bool isDefault) {
    if (auto* button = ui::widgetOf<QPushButton>(*this))
        ui::chooseDefaultButton(*button, isDefault);
}

bool VPushButton::isDefault() const {
    const auto* button = ui::widgetOf<QPushButton>(*this);
    return button && button->isDefault();
}

bool VPushButton::defaultAction() {
    // A button with this style that is not the default at present leaves the action to the base
    // class; otherwise it clicks itself and reports the action as done.
    if (style() & Style::KeepDefaultLook && !isDefault())
        return VButton::defaultAction();
    click();
    return true;
}

VSize VPushButton::textSize(int columns, int rows) const {
    const VSize character = getCharSize();
    // The margin is three and a half characters across and half a line down: 10 columns and 1 row
    // of 8 by 16 characters give 108 by 24.
    return {columns * character.width + character.width * 14 / 4,
            rows * character.height + character.height / 2};
}

void VPicButton::makeWidgets(ui::Peer& peer) {
    VButton::makeWidgets(peer);
    // The outer widget exists only after the call above. Without a focus policy, a click leaves
    // the focus where it was.
    peer.outer()->setFocusPolicy(Qt::NoFocus);
}

void VPicButton::setPictures(Pictures pictures) {
    pictures_ = std::move(pictures);
    // A size already given is kept. An empty button takes the picture's size plus the margin on
    // both sides, so 16 by 16 becomes 22 by 22.
    if (const VSize size = pictures_.normal.size(); peer() && getClientRect().isEmpty())
        setSize(size.width + 2 * pictureMargin, size.height + 2 * pictureMargin);
    invalidate();
}

const VIcon& VPicButton::currentPicture() const {
    // Disabled goes before pressed, and pressed before focused; a state without a picture of its
    // own falls back to the normal one.
    const VIcon& special = !isEnabled()  ? pictures_.disabled
                           : isPressed() ? pictures_.pressed
                           : hasFocus()  ? pictures_.focused
                                         : pictures_.normal;
    return special.isEmpty() ? pictures_.normal : special;
}

bool VPicButton::paint() {
    const VIcon& picture = currentPicture();
    VPort port;
    if (picture.isEmpty() || !port.attach(*this))
        return false;
    const auto [width, height] = getSize();
    // A large picture is limited to the button, and a small one is centred at its own size: 16 in
    // a width of 40 starts at 12.
    const VSize size{std::min(width, picture.size().width), std::min(height, picture.size().height)};
    // Only the normal picture standing in for a disabled one is greyed.
    const bool greyed = !isEnabled() && pictures_.disabled.isEmpty();
    port.drawIcon(picture, {VLocation{(width - size.width) / 2, (height - size.height) / 2}, size},
                  greyed ? IconLook::Greyed : IconLook::Normal);
    return true;
}

VCheckBox::VCheckBox(const VFrame& frame, VWindow* parent, const Label& label) {
    create(frame, parent);
    setText(label);
}

void VCheckBox::makeWidgets(ui::Peer& peer) {
    peer.setWidgets(ui::makeCheckBox(peer.container(), style()));
}

void VCheckBox::setChecked(bool checked) {
    QAbstractButton* button = buttonOf(*this);
    if (!button)
        return;
    // Qt would refuse to leave a set of radio buttons with none checked.
    const bool exclusive = button->autoExclusive();
    // Exclusiveness is lifted only for unchecking; while checking it stays on, so that Qt unchecks
    // the other buttons of the set.
    button->setAutoExclusive(exclusive && checked);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
}

bool VCheckBox::isChecked() const {
    return buttonOf(*this) && buttonOf(*this)->isChecked();
}

VSize VCheckBox::textSize(int columns, int rows) const {
    const VSize character = getCharSize();
    // Ten columns of width 8 add 88 to the scroll bar width, and one row of height 16 needs 20.
    return {ui::look::scrollBarWidth + (columns + 1) * character.width,
            rows * character.height + character.height / 4};
}

VRadioButton::VRadioButton(const VFrame& frame, VWindow* parent, const Label& label) {
    create(frame, parent);
    setText(label);
}

void VRadioButton::makeWidgets(ui::Peer& peer) {
    // Qt makes radio buttons exclusive by default, so checking one unchecks the others under the
    // same parent widget.
    peer.setWidgets(new QRadioButton(peer.container()));
}

}  // namespace morvalen
