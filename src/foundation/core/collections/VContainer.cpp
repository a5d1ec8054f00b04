// The growable block of elements.
#include "foundation/core/collections/VContainer.h"

#include <algorithm>
#include <utility>

namespace morvalen {

// Manages a zero-filled block whose size is counted in elements, and copies elements in and out of
// it. Changes of size end in `setCapacity`, which keeps the buffer and `capacity_` in step. Writes
// that may need room go through `store`, which grows the block first and then copies. Refused
// memory shows as false or 0, or as an empty container after construction or copying.
VContainer::VContainer(int capacity, int elementSize) : elementSize_(std::max(elementSize, 1)) {
    VContainer::setCapacity(capacity);
}

VContainer::VContainer(const VContainer& other) : VObject(other) {
    *this = other;
}

VContainer::VContainer(VContainer&& other) noexcept {
    *this = std::move(other);
}

VContainer& VContainer::operator=(const VContainer& other) {
    if (this != &other) {
        // The old block goes before the element size changes, because `capacity_` counts elements
        // of the old size.
        releaseBuffer();
        elementSize_ = other.elementSize_;
        if (other.capacity_ > 0 && VContainer::setCapacity(other.capacity_))
            std::memcpy(buffer(), other.buffer(), bytesOf(capacity_));
    }
    return *this;
}

VContainer& VContainer::operator=(VContainer&& other) noexcept {
    buffer_ = std::move(other.buffer_);
    // The source must drop to capacity 0 along with its buffer, or it would claim elements it no
    // longer has.
    capacity_ = std::exchange(other.capacity_, 0);
    elementSize_ = other.elementSize_;
    return *this;
}

bool VContainer::setCapacity(int capacity) {
    if (capacity < 0 || !buffer_.reserve(bytesOf(capacity)))
        return false;
    if (capacity == 0)
        releaseBuffer();
    else if (capacity > capacity_)
        std::memset(buffer_.data() + bytesOf(capacity_), 0, bytesOf(capacity - capacity_));
    capacity_ = capacity;
    return true;
}

bool VContainer::grow(int count) {
    // Subtracting keeps the test itself from overflowing. A negative count shrinks the block.
    return count <= INT_MAX - capacity_ && setCapacity(capacity_ + count);
}

bool VContainer::growByHalf() {
    // Half of 1 is 0 and would not grow at all, hence the fixed step below 2. From 10 the capacity
    // goes to 15, 22 and 33.
    return grow(capacity_ < 2 ? 10 : capacity_ / 2);
}

void VContainer::releaseBuffer() {
    buffer_ = {};
    capacity_ = 0;
}

int VContainer::getElements(int index, void* destination, int count) const {
    if (index < 0 || index >= capacity_ || count <= 0)
        return 0;
    // With capacity 10, asking for 5 elements from index 8 gives 2.
    count = std::min(count, capacity_ - index);
    std::memmove(destination, buffer_.data() + bytesOf(index), bytesOf(count));
    return count;
}

int VContainer::copyOut(int index, VContainer& target, int count) const {
    if (index < 0 || target.elementSize_ != elementSize_)
        return 0;
    count = std::min(count, capacity_ - index);
    // The target grows only when too small and never shrinks. An index past the end makes `count`
    // negative, and `getElements` then returns 0.
    if (target.capacity_ < count && !target.setCapacity(count))
        return 0;
    return getElements(index, target.buffer(), count);
}

int VContainer::copyIn(int index, const VContainer& source, int count) {
    count = std::min(count, source.capacity_);
    if (source.elementSize_ != elementSize_ || count <= 0)
        return 0;
    // Room is made for the whole source even if less is copied: 3 elements from a source of 10,
    // put at index 4, need capacity 14.
    return store(index, source.buffer(), count, std::int64_t{index} + source.capacity_) ? count : 0;
}

bool VContainer::setElement(int index, const void* source) {
    return store(index, source, 1, std::int64_t{index} + 1);
}

bool VContainer::store(int index, const void* source, int count, std::int64_t capacity) {
    if (index < 0 || count < 0)
        return false;
    const char* bytes = static_cast<const char*>(source);
    if (capacity > capacity_) {
        // The limit is tested in 64 bits before narrowing. `reserve` is given `bytes` as well,
        // since the source may lie in the block being enlarged.
        if (capacity > INT_MAX || !buffer_.reserve(bytesOf(static_cast<int>(capacity)), bytes))
            return false;
        // The room is already there, so this clears the added elements and records the capacity,
        // without calling a subclass's override.
        VContainer::setCapacity(static_cast<int>(capacity));
    }
    if (count > 0)
        std::memmove(buffer_.data() + bytesOf(index), bytes, bytesOf(count));
    return true;
}

void VContainer::reset() {
    releaseBuffer();
}

bool VContainer::assign(const VObject& source) {
    return assignFrom(*this, source);
}

bool VContainer::isEqual(const VObject& other) const {
    const auto* container = dynamic_cast<const VContainer*>(&other);
    if (!container || container->capacity_ != capacity_ || container->elementSize_ != elementSize_)
        return false;
    return capacity_ == 0 || std::memcmp(buffer(), container->buffer(), bytesOf(capacity_)) == 0;
}

int VContainer::hash() const {
    const std::size_t size = bytesOf(capacity_);
    std::size_t sum = size;
    for (std::size_t i = 0; i < std::min<std::size_t>(size, 8); ++i)
        sum += static_cast<std::size_t>(static_cast<signed char>(buffer_.data()[i]));
    return asHash(sum);
}

}  // namespace morvalen
