// Sums and extremes of a moving window, at a cost per element that does not depend on the window's length.
//
// Each kernel writes output[i] for every i from length - 1 on, from the defined values among
// input[i - length + 1 .. i]; a window without any gives the undefined value. Earlier elements of the output
// are left alone, and so are all of them when `length` is below 1. The output is at least as long as the
// input, and may be the input itself.
#pragma once

#include <span>

namespace morvalen::builtins {

/// Sums are formed in double precision, and no rounding error outlives the window in which it arose.
void windowSum(std::span<const float> input, int length, std::span<float> output);
void windowMean(std::span<const float> input, int length, std::span<float> output);

void windowMax(std::span<const float> input, int length, std::span<float> output);
void windowMin(std::span<const float> input, int length, std::span<float> output);

}  // namespace morvalen::builtins
