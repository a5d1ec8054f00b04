// What all collections do alike.
#include "foundation/core/collections/VCollection.h"

namespace morvalen {

// Walks, empties and copies collections by way of the slots in `array_`. An iterator passes its
// calls to its collection, where `step` hands out the cached element and `moveTo` looks for the
// next filled slot. Copying uses the same walk and the virtual `add`, so the target places the
// elements by its own rules.
VIterator::VIterator(const VCollection& collection) {
    collection.start(*this);
}

VObject* VIterator::next() {
    return collection_ ? collection_->next(*this) : nullptr;
}

VObject* VIterator::previous() {
    return collection_ ? collection_->previous(*this) : nullptr;
}

bool VIterator::assign(const VObject& source) {
    return assignFrom(*this, source);
}

void VCollection::moveTo(VIterator& iterator, int index, int direction) const {
    const int end = usedSlots();
    while (index >= 0 && index < end && !array_.at(index))
        index += direction;
    iterator.collection_ = this;
    iterator.index_ = index;
    // Outside the array `at` gives null, which marks the walk as over.
    iterator.current_ = array_.at(index);
}

VObject* VCollection::step(VIterator& iterator, int direction) const {
    VObject* const element = iterator.current_;
    // A finished walk stays where it is, so further calls in either direction return null.
    if (element)
        moveTo(iterator, iterator.index_ + direction, direction);
    return element;
}

void VCollection::deleteAll() {
    // Each element leaves before it dies, since its destructor may look at the collection.
    for (int index = usedSlots() - 1; index >= 0; --index) {
        if (VObject* const element = array_.at(index)) {
            array_.putAt(index, nullptr);
            --count_;
            delete element;
        }
    }
    // A list may contain nulls, which it counts but the loop passes over.
    count_ = 0;
}

void VCollection::deleteAllAndSelf() {
    deleteAll();
    delete this;
}

void VCollection::reset() {
    array_.reset();
    count_ = 0;
}

bool VCollection::assign(const VObject& source) {
    const auto* other = dynamic_cast<const VCollection*>(&source);
    // Without the second test a self-assignment would empty the collection before reading it.
    if (other && other != this) {
        reset();
        for (VObject* element : *other)
            add(element);
    }
    return other != nullptr;
}

}  // namespace morvalen
