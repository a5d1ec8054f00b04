// How the time axis and the panes of a chart share its height.
#pragma once

#include <span>
#include <vector>

namespace morvalen {

/// The rows at which strips that lie one below the other begin, and last the row below them all. A share of 0
/// or less is that many pixels; the positive ones are weights, which divide what is left of `height`.
[[nodiscard]] std::vector<int> stripBorders(std::span<const float> shares, int height);

}  // namespace morvalen
