// An array of object pointers in which null slots are holes.
#pragma once

#include "foundation/core/collections/VContainer.h"

namespace morvalen {

/// Does not own its elements. Range-for visits every slot, holes too.
class VObjArray : public VContainer {
public:
    V_COPYABLE_CLASS(VObjArray, VContainer);

    explicit VObjArray(int capacity = 10) : VContainer(capacity, sizeof(VObject*)) {}

    [[nodiscard]] std::span<VObject*> slots() { return elements<VObject*>(); }
    [[nodiscard]] std::span<VObject* const> slots() const { return elements<VObject*>(); }
    [[nodiscard]] auto begin() const { return slots().begin(); }
    [[nodiscard]] auto end() const { return slots().end(); }

    /// Fills the first hole, growing when there is none.
    VObject* add(VObject* object);
    void putAt(int index, VObject* object);
    /// Null outside the array.
    [[nodiscard]] VObject* at(int index) const {
        return index >= 0 && index < capacity() ? slots()[static_cast<std::size_t>(index)] : nullptr;
    }
    /// Grows to hold `index`; null when it cannot.
    [[nodiscard]] VObject** slotAddress(int index);

    /// An index is -1 when there is no such element.
    [[nodiscard]] int indexOfEqual(const VObject* probe) const;
    [[nodiscard]] int indexOf(const VObject* object) const;
    [[nodiscard]] VObject* findEqual(const VObject* probe) const { return at(indexOfEqual(probe)); }
    [[nodiscard]] VObject* findSame(const VObject* object) const { return at(indexOf(object)); }

    void deleteAll();

    /// Makes every slot a hole.
    void reset() override;
    [[nodiscard]] bool isEqual(const VObject& other) const override;
    [[nodiscard]] int hash() const override;
};

}  // namespace morvalen
