/*
 * Clips and measures lines through one parametric form: a point is the first end plus `along`
 * times the step to the second, so 0 and 1 are the two ends. Clipping narrows a stretch of that
 * number by columns and then by rows, and only the surviving ends are rounded to pixels.
 */
#include "app/charts/drawings/Segment.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/core/Undefined.h"

namespace morvalen {
namespace {

/// A stretch of a line, on which 0 is the segment's first end and 1 its second.
struct Stretch {
    double first = 0;
    double last = 1;

    /// Keeps the part where one coordinate, which starts at `origin`, lies from `low` to `high`.
    bool confine(double origin, double step, double low, double high) {
        // A line parallel to the edge has no crossing to divide by: it lies between the bounds
        // entirely or not at all.
        if (step == 0)
            return origin >= low && origin <= high;
        const double atLow = (low - origin) / step;
        const double atHigh = (high - origin) / step;
        // A negative step reaches `high` before `low`, so the crossings are sorted first. From 0
        // with step 10 and bounds 0 to 5, the stretch becomes 0 to 0.5.
        first = std::max(first, std::min(atLow, atHigh));
        last = std::min(last, std::max(atLow, atHigh));
        return first <= last;
    }
};

}  // namespace

std::optional<Segment> clipLine(const Segment& line, OpenEnds open, const VRectangle& area) {
    if (line.from == line.to && (open.from || open.to))
        return std::nullopt;
    constexpr double endless = std::numeric_limits<double>::infinity();
    const double dx = static_cast<double>(line.to.x) - line.from.x;
    const double dy = static_cast<double>(line.to.y) - line.from.y;
    Stretch kept{open.from ? -endless : 0, open.to ? endless : 1};
    if (!kept.confine(line.from.x, dx, area.left, area.right) ||
        !kept.confine(line.from.y, dy, area.top, area.bottom))
        return std::nullopt;
    const auto pointAt = [&](double along) {
        return VLocation{roundToInt(line.from.x + along * dx), roundToInt(line.from.y + along * dy)};
    };
    return Segment{pointAt(kept.first), pointAt(kept.last)};
}

double distanceTo(const Segment& line, VLocation point) {
    const double dx = line.to.x - line.from.x;
    const double dy = line.to.y - line.from.y;
    const double x = point.x - line.from.x;
    const double y = point.y - line.from.y;
    // Clamping makes an end the nearest point beyond it: for (0,0) to (10,0) and the point (13,4),
    // 1.3 becomes 1 and the distance 5. Equal ends would divide zero by zero.
    const double along =
        line.from == line.to ? 0 : std::clamp((x * dx + y * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - along * dx, y - along * dy);
}

}  // namespace morvalen
