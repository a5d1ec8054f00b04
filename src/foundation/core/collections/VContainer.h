// A growable block of elements of one size, the base of arrays and vectors.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "foundation/core/VMemory.h"
#include "foundation/core/VObject.h"

namespace morvalen {

/// The capacity is exactly what was asked for, and added elements are zero. Growing by small steps is
/// cheap all the same. There is a buffer exactly when the capacity is above 0.
class VContainer : public VObject {
public:
    V_COPYABLE_CLASS(VContainer, VObject);

    VContainer() = default;
    /// One element.
    explicit VContainer(int elementSize) : VContainer(1, elementSize) {}
    VContainer(int capacity, int elementSize);
    VContainer(const VContainer& other);
    VContainer(VContainer&& other) noexcept;
    VContainer& operator=(const VContainer& other);
    VContainer& operator=(VContainer&& other) noexcept;

    [[nodiscard]] int capacity() const { return capacity_; }
    [[nodiscard]] int elementSize() const { return elementSize_; }
    [[nodiscard]] void* buffer() { return buffer_.data(); }
    [[nodiscard]] const void* buffer() const { return buffer_.data(); }

    /// All `capacity()` elements; `Element` must have the element size.
    template <class Element>
    [[nodiscard]] std::span<Element> elements() {
        return {static_cast<Element*>(buffer()), static_cast<std::size_t>(capacity_)};
    }
    template <class Element>
    [[nodiscard]] std::span<const Element> elements() const {
        return {static_cast<const Element*>(buffer()), static_cast<std::size_t>(capacity_)};
    }

    /// Keeps the contents; 0 frees the buffer. False, and no change, for a negative or refused request.
    virtual bool setCapacity(int capacity);
    bool grow(int count);
    /// By half the capacity, or by 10 when that is 0.
    bool growByHalf();
    void releaseBuffer();

    /// These return the number of elements copied, which is cut to what the source has.
    int getElements(int index, void* destination, int count) const;
    int copyOut(int index, VContainer& target, int count) const;
    int copyIn(int index, const VContainer& source, int count);

    bool getElement(int index, void* destination) const { return getElements(index, destination, 1) == 1; }
    /// Grows to hold `index`.
    bool setElement(int index, const void* source);
    /// The same, but quicker, since the element's size is known when compiling.
    template <class Element>
    bool setElement(int index, const Element* source) {
        const std::size_t offset = static_cast<std::size_t>(index) * sizeof(Element);
        const bool isAtHand =
            index >= 0 && index <= capacity_ && index < INT_MAX && offset + sizeof(Element) <= buffer_.room();
        if (!isAtHand || elementSize_ != sizeof(Element))
            return setElement(index, static_cast<const void*>(source));
        if (index == capacity_)
            ++capacity_;
        std::memmove(buffer_.data() + offset, source, sizeof(Element));
        return true;
    }

    void reset() override;
    bool assign(const VObject& source) override;
    [[nodiscard]] bool isEqual(const VObject& other) const override;
    [[nodiscard]] int hash() const override;

protected:
    /// Copies `count` elements, which may be this container's own, after growing to `capacity` if needed.
    bool store(int index, const void* source, int count, std::int64_t capacity);

private:
    [[nodiscard]] std::size_t bytesOf(int count) const {
        return static_cast<std::size_t>(count) * static_cast<std::size_t>(elementSize_);
    }

    VBuffer buffer_;
    int capacity_ = 0;
    int elementSize_ = 1;
};

}  // namespace morvalen
