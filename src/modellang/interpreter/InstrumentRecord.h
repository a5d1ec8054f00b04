// How the host's record of an instrument maps to the members of an instrument variable.
#pragma once

#include "modellang/language/Types.h"

namespace morvalen::modellang {

/// The record's columns, by member number.
inline constexpr float* FXInstrument::*instrumentColumns[columnCount] = {
    &FXInstrument::_lpfOpen, &FXInstrument::_lpfClose, &FXInstrument::_lpfHigh,
    &FXInstrument::_lpfLow,  &FXInstrument::_lpfVol,   &FXInstrument::_lpfEvol,
};

}  // namespace morvalen::modellang
