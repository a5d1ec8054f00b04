// What slots point at: makes, resets and copies the vectors, strings and sets of one run.
#pragma once

#include "modellang/interpreter/Arena.h"
#include "modellang/interpreter/Slot.h"

namespace morvalen::modellang {

class Storage : public Arena {
public:
    /// Every vector of the run has this length.
    explicit Storage(std::size_t length);

    template <class T>
    [[nodiscard]] T* allocateVector() {
        return static_cast<T*>(allocate(length_ * sizeof(T)));
    }

    /// Room for a value, which is yet to be reset or copied to.
    [[nodiscard]] Slot create(const Part& part);

    /// Gives what the slot points at the value of a new variable.
    void reset(Type type, Slot target) const;

    /// The target has room for the source, and may overlap it.
    void copy(Type type, Slot target, Slot source) const;

    [[nodiscard]] Slot duplicate(const Part& part, Slot source);

    /// Whether writing through one slot can change what the other one shows.
    [[nodiscard]] bool mayOverlap(const Part& first, Slot firstSlot, const Part& second,
                                  Slot secondSlot) const;

private:
    [[nodiscard]] std::size_t byteSize(const Part& part) const;

    std::size_t length_ = 0;
};

}  // namespace morvalen::modellang
