// The shape of the mouse pointer: one of the desktop's, or a picture of our own. It is a value.
#pragma once

#include "foundation/ui/draw/VIcon.h"

namespace morvalen {

enum class CursorKind {
    Arrow = 0,
    Cross = 1,
    SizeAll = 2,
    Text = 3,
    UpArrow = 4,
    Wait = 5,
    SizeFalling = 6,  ///< north-west to south-east
    SizeRising = 7,   ///< north-east to south-west
    SizeVertical = 8,
    SizeHorizontal = 9,
    Help = 100,
    Hidden = 101,
};

class VMouseCursor {
public:
    /// An unknown kind shows as the arrow.
    VMouseCursor(CursorKind kind = CursorKind::Arrow) : kind_(kind) {}
    /// The picture gets a light rim, so that it shows on any background.
    VMouseCursor(VIcon picture, VLocation hotSpot) : picture_(std::move(picture)), hotSpot_(hotSpot) {}

    [[nodiscard]] CursorKind kind() const { return kind_; }
    /// Empty for the desktop's cursors.
    [[nodiscard]] const VIcon& picture() const { return picture_; }
    [[nodiscard]] VLocation hotSpot() const { return hotSpot_; }

private:
    CursorKind kind_ = CursorKind::Arrow;
    VIcon picture_;
    VLocation hotSpot_;
};

}  // namespace morvalen
