// One value of the sheet interpreter: a number or a series.
#include "app/indicators/sheets/ExecData.h"

#include "builtins/Kalfun.h"

namespace morvalen::sheets {

// Holds one sheet value and translates it for the standard functions, which speak in type codes
// and raw pointers. makeResult starts a number as undefined and a series at the given length;
// address then yields the storage that a function reads or fills.
std::optional<ExecData> ExecData::makeResult(int type, int length) {
    switch (type) {
    case PT_INTEGER: return ExecData(undefinedInt);
    case PT_REAL: return ExecData(undefinedFloat);
    case PT_BOOLVEC: return ExecData(BoolVec(length));
    case PT_REALVEC: return ExecData(FloatVec(length));
    case PT_INTVEC: return ExecData(IndexVec(length));
    default: return std::nullopt;
    }
}

const AnyVector* ExecData::series() const {
    const Series* shared = std::get_if<Series>(&value_);
    return shared ? shared->get() : nullptr;
}

template <class Vec>
void* ExecData::elements() {
    const Series* shared = std::get_if<Series>(&value_);
    Vec* vector = shared ? std::get_if<Vec>(shared->get()) : nullptr;
    return vector ? vector->data() : nullptr;
}

// Nothing is converted: a value that holds the integer 3 gives null for PT_REAL, and callers take
// null as a type error.
void* ExecData::address(int type) {
    switch (type) {
    case PT_INTEGER: return std::get_if<std::int32_t>(&value_);
    case PT_REAL: return std::get_if<float>(&value_);
    case PT_BOOLVEC: return elements<BoolVec>();
    case PT_REALVEC: return elements<FloatVec>();
    case PT_INTVEC: return elements<IndexVec>();
    default: return nullptr;
    }
}

}  // namespace morvalen::sheets
