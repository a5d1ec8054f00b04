/*
 * Decides whether an index outside the vector is passed over, by returning, or ends the run
 * through checkIndex.
 */
#include "modellang/interpreter/Operands.h"

namespace morvalen::modellang {

void IndexFault::onRead(Frame& frame, std::int32_t index) const {
    // Computed only here, off the fast path; an undefined excuse pardons even a defined index.
    const bool isExcused = excuse_ && (*excuse_)(frame) == undefinedInt;
    if (index != undefinedInt && !isExcused)
        frame.checkIndex(index, frame.length(), position_);
}

void IndexFault::onWrite(Frame& frame, std::int32_t index) const {
    if (index != undefinedInt || !skipsWhenUndefined_)
        frame.checkIndex(index, frame.length(), position_);
}

}  // namespace morvalen::modellang
