/*
 * Lets the user move a splitter bar by dragging a highlighted line, while the bar itself stays put
 * until the drop. Mouse and keyboard share the same steps: `beginDrag` works out the limits and
 * creates the line, `moveLine` shifts it within them, and `drop` moves the sash there and has the
 * parent lay out its children again. The existence of `trackLine_` is the dragging state, so
 * destroying it without a drop cancels the drag.
 */
#include "foundation/ui/controls/VSash.h"

#include <algorithm>

#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/draw/VPort.h"

namespace morvalen {
namespace {

constexpr int LongKeyStep = 5;

}  // namespace

VSash::VSash(const VFrame& frame, VWindow* parent, Orientation orientation) : orientation_(orientation) {
    create(frame, parent);
    setBackground(VBrush(shade_.face));
    setLocked(false);
}

void VSash::setLook(Look look) {
    look_ = look;
    invalidate();
}

void VSash::setLocked(bool locked) {
    locked_ = locked;
    const CursorKind sizing = isHorizontal() ? CursorKind::SizeVertical : CursorKind::SizeHorizontal;
    setCursor(locked ? CursorKind::Arrow : sizing);
}

// The swap is its own inverse, so the same call converts a rectangle back, as `moveLine` does with
// the line.
VRectangle VSash::asHorizontal(const VRectangle& box) const {
    return isHorizontal() ? box : VRectangle(box.top, box.left, box.bottom, box.right);
}

void VSash::findLimits() {
    const VRectangle own = asHorizontal(getBounds());
    minLimit_ = 1;
    // Both limits apply to the top edge, so the sash's own height is taken off: a client bottom of
    // 300 and a height of 4 give 295.
    maxLimit_ = asHorizontal(parent()->getClientRect()).bottom - own.height() - 1;
    for (const VWindow* sibling : parent()->children()) {
        const auto* sash = dynamic_cast<const VSash*>(sibling);
        if (!limitBySiblings_ || !sash || sash->orientation_ != orientation_)
            continue;
        const VRectangle other = asHorizontal(sash->getBounds());
        // A sash that lies wholly to one side, with no overlap along its length, is not in the
        // way.
        if (other.right < own.left || other.left > own.right)
            continue;
        // This sash is among the children too, but its top equals its own, so neither branch takes
        // it.
        if (other.top < own.top)
            minLimit_ = std::max(minLimit_, other.bottom + 1);
        else if (other.top > own.top)
            maxLimit_ = std::min(maxLimit_, other.top - own.height() - 1);
    }
    // Without room to move, the limits could cross, and `std::clamp` needs them in order.
    maxLimit_ = std::max(minLimit_, maxLimit_);
}

// The line is a window of its own, since it must show above the panes.
bool VSash::beginDrag() {
    if (locked_ || isDragging() || !parent())
        return false;
    findLimits();
    trackLine_ = std::make_unique<VWindow>(getBounds(), parent());
    trackLine_->setBackground(VBrush(systemColour(SystemColour::Highlight)));
    trackLine_->bringToTop();
    return true;
}

void VSash::moveLine(int distance) {
    VRectangle line = asHorizontal(trackLine_->getBounds());
    // What is left of the distance after the limits: from 290 with a maximum of 295, a distance of
    // 20 moves the line by 5.
    const int moved = std::clamp(line.top + distance, minLimit_, maxLimit_) - line.top;
    line.offset(0, moved);
    trackLine_->setRectangle(asHorizontal(line));
    // Advances by the line's move and not the mouse's. After overshooting a limit, the pointer
    // must come back to the line before the line follows again.
    lastMouse_ += moved;
}

void VSash::drop() {
    // Must be read before the reset destroys the line.
    const VLocation corner = trackLine_->getBounds().topLeft();
    trackLine_.reset();
    (isHorizontal() ? frame().y : frame().x) = across(corner.x, corner.y);
    applyFrame();
    parent()->layoutChildren();
    parent()->repaintAll();
}

bool VSash::leftButtonDown(int x, int y) {
    if (!beginDrag())
        return false;
    lastMouse_ = across(x, y);
    return true;
}

bool VSash::mouseMove(int x, int y, bool buttonDown) {
    if (isDragging() && buttonDown)
        moveLine(across(x, y) - lastMouse_);
    return isDragging();
}

bool VSash::leftButtonUp(int x, int y) {
    // Handled as a last move with the button down, so the line reaches the point of release before
    // the drop. False means that no drag was going on.
    if (!mouseMove(x, y, true))
        return false;
    drop();
    return true;
}

bool VSash::keyDown(KeyCode key, char character) {
    if (locked_)
        return true;
    if (!isDragging()) {
        // The control gets the key first. One that it leaves unused only starts the drag and does
        // not move the line yet.
        if (VControl::keyDown(key, character))
            return true;
        if (!beginDrag())
            return false;
        takeFocus();
        return true;
    }

    const KeyCode plain = plainKey(key);
    const int step = (key & (Key::Shift | Key::Ctrl)) != 0 ? LongKeyStep : 1;
    if (plain == (isHorizontal() ? Key::Up : Key::Left))
        moveLine(-step);
    else if (plain == (isHorizontal() ? Key::Down : Key::Right))
        moveLine(step);
    else if (plain == Key::Enter)
        drop();
    else if (plain == Key::Escape)
        trackLine_.reset();
    // During a drag, keys without a meaning here are swallowed as well.
    return true;
}

bool VSash::lostFocus() {
    // Abandons a drag; the sash has not moved, so there is nothing to restore.
    trackLine_.reset();
    return true;
}

bool VSash::paint() {
    VPort port;
    if (!port.attach(*this))
        return false;
    const auto [width, height] = getSize();
    using Line = VShade::Line;
    if (look_ == Look::TwoLines) {
        if (isHorizontal()) {
            port.line(0, 0, width, 0);
            port.line(0, height - 1, width, height - 1);
        } else {
            port.line(0, 0, 0, height);
            port.line(width - 1, 0, width - 1, height);
        }
    } else if (isHorizontal()) {
        shade_.drawLine(look_ == Look::Etched ? Line::EtchedHorizontal : Line::RaisedHorizontal, 0,
                        height / 2, width, port);
    } else {
        shade_.drawLine(look_ == Look::Etched ? Line::EtchedVertical : Line::RaisedVertical, width / 2, 0,
                        height, port);
    }
    return true;
}

}  // namespace morvalen
