// The array of object pointers.
#include "foundation/core/collections/VObjArray.h"

#include <algorithm>
#include <utility>

namespace morvalen {
namespace {

// Stores object pointers in the slots of a `VContainer`, with null for a hole. The searches and
// `add` share one linear scan for the first slot that passes a test. Writes go through
// `setElement`, which grows the block when the index lies beyond it.
template <class Test>
int firstIndex(std::span<VObject* const> slots, Test test) {
    const auto found = std::ranges::find_if(slots, test);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

}  // namespace

VObject* VObjArray::add(VObject* object) {
    const int hole = firstIndex(slots(), [](const VObject* element) { return !element; });
    putAt(hole < 0 ? capacity() : hole, object);
    return object;
}

void VObjArray::putAt(int index, VObject* object) {
    if (index == capacity())
        growByHalf();
    // The address of the pointer is passed, because the pointer itself is the element.
    setElement(index, &object);
}

VObject** VObjArray::slotAddress(int index) {
    index = std::max(index, 0);
    VObject* const present = at(index);
    // Storing the slot's own value back changes nothing but makes the array grow: index 12 with
    // capacity 10 gives 13 slots. The address holds only until the array next grows or shrinks.
    return setElement(index, &present) ? slots().data() + index : nullptr;
}

int VObjArray::indexOfEqual(const VObject* probe) const {
    if (!probe)
        return -1;
    return firstIndex(slots(), [&](const VObject* element) { return element && probe->isEqual(*element); });
}

int VObjArray::indexOf(const VObject* object) const {
    return object ? firstIndex(slots(), [&](const VObject* element) { return element == object; }) : -1;
}

void VObjArray::deleteAll() {
    // By index, since a destructor may change the array.
    for (int index = 0; index < capacity(); ++index)
        delete std::exchange(*slotAddress(index), nullptr);
}

void VObjArray::reset() {
    std::ranges::fill(slots(), nullptr);
}

bool VObjArray::isEqual(const VObject& other) const {
    const auto* array = dynamic_cast<const VObjArray*>(&other);
    // Lengths must match, and a hole matches only a hole at the same index.
    return array && std::ranges::equal(slots(), array->slots(), [](const VObject* a, const VObject* b) {
               return a && b ? a->isEqual(*b) : a == b;
           });
}

int VObjArray::hash() const {
    std::size_t sum = 0;
    // A plain sum ignores order and holes.
    for (const VObject* element : slots())
        sum += element ? static_cast<std::size_t>(element->hash()) : 0;
    return asHash(sum);
}

}  // namespace morvalen
