// Straight lines in pixels: extending one across a pane, cutting it to the pane, and aiming at it.
#pragma once

#include <optional>

#include "foundation/ui/draw/Geometry.h"

namespace morvalen {

struct Segment {
    VLocation from;
    VLocation to;

    bool operator==(const Segment&) const = default;
};

/// At which ends a segment goes on without limit.
struct OpenEnds {
    bool from = false;
    bool to = false;
};

/// The part of the line that lies in the area, all four edges included. Nothing when there is none, and for
/// an open line without a direction.
[[nodiscard]] std::optional<Segment> clipLine(const Segment& line, OpenEnds open, const VRectangle& area);

/// From the point to the nearest one of the segment.
[[nodiscard]] double distanceTo(const Segment& line, VLocation point);

}  // namespace morvalen
