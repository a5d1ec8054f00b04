// The tools of the chart palette.
#pragma once

namespace morvalen {

/// The four line tools have the numbers of the types of trend line that they draw.
enum class ToolId {
    Select = 0,
    Text = 1,
    Segment = 2,
    BackwardRay = 3,
    ForwardRay = 4,
    WholeLine = 5,
    Parallel = 6,
    Delete = 7,
    Hide = 8,
    CrossHair = 9,
    Alarm = 10,
    Pitchfork = 11,
    /// Only in a point-and-figure chart: a click makes the boxes larger, and with Shift smaller.
    BoxSize = 12,
    None = 13,
};

}  // namespace morvalen
