// The hash set of object pointers.
#pragma once

#include "foundation/core/collections/VCollection.h"

namespace morvalen {

/// Open addressing with linear probing. A walk goes in slot order, which users see in results, so the
/// table's sizes and the probing are fixed.
class VSet : public VCollection {
public:
    V_COPYABLE_CLASS(VSet, VCollection);

    static constexpr int defaultSize = 15;

    explicit VSet(int size = defaultSize) : VCollection(size) {}

    /// Null when an equal element is there already.
    VObject* add(VObject* element) override;
    VObject* remove(const VObject* element) override;
    VObject* replace(const VObject* old, VObject* replacement) override;
    [[nodiscard]] VObject* find(const VObject* probe) const override;

    void rehash(int size);

    [[nodiscard]] bool isEqual(const VObject& other) const override;

protected:
    [[nodiscard]] int usedSlots() const override { return capacity(); }

    /// Adds an element that is known not to be there.
    void insert(VObject* element);

private:
    [[nodiscard]] int homeOf(const VObject& element) const { return element.hash() % capacity(); }
    [[nodiscard]] int slotAfter(int slot) const { return slot + 1 == capacity() ? 0 : slot + 1; }
};

}  // namespace morvalen
