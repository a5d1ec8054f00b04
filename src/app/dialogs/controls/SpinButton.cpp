/*
 * Draws two arrow halves and turns presses on them into steps. leftButtonDown steps once and
 * starts the one-shot timer, and repeat starts it anew after each turn until held_ is None. held_
 * is the half that was pressed and underMouse_ the one below the pointer; steps repeat only while
 * they agree. A step runs a callback that may destroy the button, hence the WindowPointer checks
 * before members are used again.
 */
#include "app/dialogs/controls/SpinButton.h"

#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/draw/VPort.h"

namespace morvalen {
namespace {

// A press shorter than this makes a single step.
constexpr int MillisecondsBeforeRepeating = 400;
constexpr int MillisecondsBetweenSteps = 80;

const VIcon& arrowOf(SpinButton::Direction direction) {
    static const VIcon up{VSize{8, 6}, {art::path("M0.5 5 H7.5 L4 1 Z").fill(art::Outline)}};
    static const VIcon down{VSize{8, 6}, {art::path("M0.5 1 H7.5 L4 5 Z").fill(art::Outline)}};
    return direction == SpinButton::Up ? up : down;
}

}  // namespace

SpinButton::SpinButton(const VFrame& frame, VWindow* parent, VCallback<Direction> stepped)
    : VControl(frame, parent), stepped_(std::move(stepped)) {}

SpinButton::SpinButton(ControlId id, VWindow* parent, VCallback<Direction> stepped)
    : VControl(id, parent), stepped_(std::move(stepped)) {}

void SpinButton::enable(bool enabled) {
    VControl::enable(enabled);
    // With held_ cleared, a timer that is still running ends in repeat without another step.
    if (!enabled)
        held_ = underMouse_ = None;
    invalidate();
}

// The halves share one row, so that their borders coincide: at a height of 20 the upper one ends
// at 11 and the lower one begins at 10.
VRectangle SpinButton::halfOf(Direction direction) const {
    VRectangle half = getClientRect();
    if (direction == Up)
        half.bottom = half.bottom / 2 + 1;
    else
        half.top = half.bottom / 2;
    return half;
}

void SpinButton::pointAt(int x, int y) {
    // Down is tried first and so gets the shared row. The point (-1, -1) lies in neither half and
    // gives None.
    const Direction found = halfOf(Down).contains(x, y) ? Down : halfOf(Up).contains(x, y) ? Up : None;
    if (std::exchange(underMouse_, found) != found)
        invalidate();
}

bool SpinButton::leftButtonDown(int x, int y) {
    pointAt(x, y);
    held_ = underMouse_;
    if (held_ == None)
        return false;
    invalidate();
    // The wait begins after the step, so that a slow one is not taken twice for one click.
    const WindowPointer<SpinButton> self(this);
    step(held_);
    // The step may have destroyed the button, or disabled it and so cleared held_.
    if (self && held_ != None)
        repeater_.startOnce(MillisecondsBeforeRepeating);
    return true;
}

void SpinButton::repeat() {
    // A step may have opened a window that took the release.
    if (!isLeftButtonDown())
        leftButtonUp(-1, -1);
    if (held_ == None)
        return;
    const WindowPointer<SpinButton> self(this);
    // When the pointer has left the held half, the timer goes on without stepping, and the steps
    // resume when it returns.
    if (held_ == underMouse_)
        step(held_);
    if (self)
        repeater_.startOnce(MillisecondsBetweenSteps);
}

bool SpinButton::leftButtonUp(int x, int y) {
    repeater_.stop();
    held_ = None;
    pointAt(x, y);
    // Needed even if the pointer has not moved, because pointAt redraws only for a new half and
    // the pressed colour depends on held_.
    invalidate();
    return true;
}

bool SpinButton::mouseMove(int x, int y, bool /*buttonDown*/) {
    pointAt(x, y);
    return true;
}

bool SpinButton::mouseLeave(bool /*buttonDown*/) {
    pointAt(-1, -1);
    return true;
}

bool SpinButton::keyDown(KeyCode key, char character) {
    if (key != Key::Up && key != Key::Down)
        return VControl::keyDown(key, character);
    step(key == Key::Up ? Up : Down);
    return true;
}

bool SpinButton::paint() {
    VPort port;
    if (!port.attach(*this))
        return false;
    port.usePen(VPen(systemColour(SystemColour::ButtonShadow)));
    for (const Direction direction : {Up, Down}) {
        Colour face = systemColour(SystemColour::Window);
        // A held half that the pointer has left is drawn like an idle one.
        if (direction == underMouse_)
            face = direction == held_ ? art::Sky : art::Mist;
        const VRectangle half = halfOf(direction);
        port.useBrush(VBrush(face));
        port.rectangle(half);

        const VIcon& arrow = arrowOf(direction);
        const auto [x, y] = half.centre();
        port.drawIcon(arrow, {VRectangle::Mode::CentreAndSize, x, y, arrow.size().width, arrow.size().height},
                      isEnabled() ? IconLook::Normal : IconLook::Greyed);
    }
    return true;
}

}  // namespace morvalen
