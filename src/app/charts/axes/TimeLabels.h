// The ticks and labels of the time axis.
#pragma once

#include <string>
#include <vector>

#include "app/indicators/vectors/TimeVec.h"
#include "foundation/ui/draw/VPort.h"

namespace morvalen {

class XScale;

/// What the minor ticks mark. The major ones mark years, or days between hours.
enum class TickUnit { Month, Quarter, Hour };
enum class Change { None, Minor, Major };
enum class LabelKind { Minor, ShortMajor, LongMajor };

[[nodiscard]] TickUnit tickUnitOf(const XScale& axis);

/// What begins with a bar. The first bar is a major change.
[[nodiscard]] Change changeLevel(const TimeVec& dates, int index, TickUnit unit);

/// The fullest label for that many pixels, in a font whose "M" is `em` wide. Empty when none fits.
[[nodiscard]] std::string formatLabel(Time date, TickUnit unit, LabelKind kind, int room, int em);

/// A label as drawn: its text, and the rectangle that its text covers.
struct PlacedLabel {
    std::string text;
    VRectangle ink;
};

/// With the port's pen and font. Of two labels that would run into each other, one is left out: the month
/// where a year meets one, else the one further left. Answers the
/// labels drawn, from right to left.
std::vector<PlacedLabel> drawTimeLabels(VPort& port, const XScale& axis);

}  // namespace morvalen
