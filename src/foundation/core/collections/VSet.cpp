// The hash set.
#include "foundation/core/collections/VSet.h"

#include <algorithm>
#include <utility>

namespace morvalen {

// Stores elements in an open hash table: each goes into the first free slot from its home on.
// `find` walks the same way and gives up at an empty slot, so no gap may lie between an element
// and its home. `remove` closes such gaps, and `insert` enlarges the table before it gets crowded.
// An element's hash and equality must not change while it is in the set.
VObject* VSet::add(VObject* element) {
    if (!element || find(element))
        return nullptr;
    insert(element);
    return element;
}

void VSet::insert(VObject* element) {
    if (capacity() == 0)
        rehash(defaultSize);
    else if (capacity() < 2 * count_)
        rehash(2 * capacity());
    int slot = homeOf(*element);
    while (array_.at(slot))
        slot = slotAfter(slot);
    array_.putAt(slot, element);
    ++count_;
}

VObject* VSet::find(const VObject* probe) const {
    if (!probe || capacity() == 0)
        return nullptr;
    int slot = homeOf(*probe);
    // The count of tries ends the search in a full table, which a very small one can be.
    for (int tried = 0; tried < capacity() && array_.at(slot); ++tried, slot = slotAfter(slot)) {
        if (array_.at(slot)->isEqual(*probe))
            return array_.at(slot);
    }
    return nullptr;
}

VObject* VSet::remove(const VObject* element) {
    // This goes by identity, so an equal but different object is not removed.
    int hole = array_.indexOf(element);
    VObject* const removed = array_.at(hole);
    if (!removed)
        return nullptr;
    --count_;
    array_.putAt(hole, nullptr);
    // An element whose way from its home slot passes the hole moves into it, or it would be lost.
    for (int slot = slotAfter(hole); VObject* const later = array_.at(slot); slot = slotAfter(slot)) {
        const int home = homeOf(*later);
        // With the hole at 3, an element at 5 moves if its home is 2 but stays if it is 4. The
        // second case is for a walk that has wrapped round: with the hole at 9 and the slot at 1,
        // home 8 moves and home 0 stays.
        const bool passesHole = hole < slot ? home <= hole || home > slot : home <= hole && home > slot;
        if (passesHole) {
            array_.putAt(hole, later);
            array_.putAt(slot, nullptr);
            // The slot just vacated is the new gap, and the walk goes on until an empty slot.
            hole = slot;
        }
    }
    return removed;
}

VObject* VSet::replace(const VObject* old, VObject* replacement) {
    // Removing first lets the replacement equal the old element. If it is null or equals another
    // element, it is not added, yet the old one is gone.
    VObject* const removed = remove(old);
    if (removed)
        add(replacement);
    return removed;
}

void VSet::rehash(int size) {
    const VObjArray old = std::exchange(array_, VObjArray(size));
    // `insert` counts the elements again from 0.
    count_ = 0;
    for (VObject* element : old) {
        if (element)
            insert(element);
    }
}

bool VSet::isEqual(const VObject& other) const {
    const auto* set = dynamic_cast<const VSet*>(&other);
    // With equal counts and no duplicates, finding each element in the other set is enough; order
    // and capacity do not matter.
    return set && set->count_ == count_ && std::ranges::all_of(array_, [&](const VObject* element) {
               return !element || set->find(element);
           });
}

}  // namespace morvalen
