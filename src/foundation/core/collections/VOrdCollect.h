// The ordered list of object pointers, and the stack made of it.
#pragma once

#include <functional>

#include "foundation/core/collections/VCollection.h"

namespace morvalen {

class VOrdCollect : public VCollection {
public:
    V_COPYABLE_CLASS(VOrdCollect, VCollection);

    explicit VOrdCollect(int capacity = 10) : VCollection(capacity) {}
    explicit VOrdCollect(const VCollection& other) : VOrdCollect() { assign(other); }

    VObject* add(VObject* element) override {
        if (count_ == capacity() && !array_.growByHalf())
            return nullptr;
        return array_.slots()[static_cast<std::size_t>(count_++)] = element;
    }
    VObject* remove(const VObject* element) override { return removeAt(indexOf(element)); }
    VObject* replace(const VObject* old, VObject* replacement) override {
        return replaceAt(indexOf(old), replacement);
    }
    [[nodiscard]] VObject* find(const VObject* probe) const override { return at(indexOfEqual(probe)); }

    /// An index outside 0 to `count()` appends.
    virtual void insertAt(int index, VObject* element);
    /// These three return the element that was at `index`, or null outside the list.
    virtual VObject* removeAt(int index);
    virtual VObject* replaceAt(int index, VObject* element);
    template <class Element = VObject>
    [[nodiscard]] Element* at(int index) const {
        return static_cast<Element*>(array_.at(index));
    }
    /// -1 when there is no such element.
    [[nodiscard]] int indexOfEqual(const VObject* probe) const { return array_.indexOfEqual(probe); }
    [[nodiscard]] int indexOf(const VObject* element) const { return array_.indexOf(element); }
    /// Never goes below `count()`.
    void setCapacity(int capacity);

    /// Below, at or above 0, as `VObject::compare`, which serves when none is given.
    using Comparison = std::function<int(const VObject&, const VObject&)>;
    /// Equal elements end in the order that an exchange sort leaves them in, which users see in results.
    void sort(bool ascending, const Comparison& comparison = {});

    /// The capacities must agree too.
    [[nodiscard]] bool isEqual(const VObject& other) const override;

protected:
    [[nodiscard]] int usedSlots() const override { return count_; }
};

class VStack : public VOrdCollect {
public:
    V_COPYABLE_CLASS(VStack, VOrdCollect);

    void push(VObject* element) { add(element); }
    /// Null when empty.
    VObject* pop() { return removeAt(count() - 1); }
};

}  // namespace morvalen
