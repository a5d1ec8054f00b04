// The usual order of an indicator's price inputs.
#pragma once

#include "app/indicators/kernels/Series.h"
#include "app/indicators/operators/Indicator.h"

namespace morvalen::indicators {

[[nodiscard]] inline Bars lowHighClose(const Computation& c) {
    return {c.input(0), c.input(1), c.input(2)};
}

}  // namespace morvalen::indicators
