// The typed vectors in which every series is kept.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <variant>
#include <vector>

#include "foundation/core/Undefined.h"

namespace morvalen {

/// Both ends are undefined when there was no value.
template <class Element>
struct MinMax {
    Element minimum{};
    Element maximum{};
};

/// A series in which `Self::undefined` stands for a missing element. It converts to a `std::span`.
template <class Self, class Element>
class Vector {
public:
    using value_type = Element;
    using const_iterator = typename std::vector<Element>::const_iterator;

    Vector() = default;
    /// That many undefined elements.
    explicit Vector(int length) { resize(length); }
    Vector(std::initializer_list<Element> elements) : elements_(elements) {}
    explicit Vector(std::span<const Element> elements) { copyFrom(elements); }

    [[nodiscard]] int length() const { return static_cast<int>(elements_.size()); }
    [[nodiscard]] int lastIndex() const { return length() - 1; }
    [[nodiscard]] bool isEmpty() const { return elements_.empty(); }
    [[nodiscard]] bool holds(int index) const { return index >= 0 && index < length(); }

    /// Undefined outside the vector.
    [[nodiscard]] Element at(int index) const { return holds(index) ? (*this)[index] : Self::undefined; }
    /// For an index that the vector holds.
    [[nodiscard]] Element operator[](int index) const { return data()[index]; }
    [[nodiscard]] Element& operator[](int index) { return data()[index]; }

    /// Lengthens the vector as far as needed; a negative index is ignored.
    void setAt(int index, Element value) {
        if (index >= length())
            elements_.resize(static_cast<std::size_t>(index) + 1, Self::undefined);
        if (index >= 0)
            (*this)[index] = value;
    }
    void append(Element value) { elements_.push_back(value); }
    /// Sets the length; added elements are undefined.
    void resize(int length) { elements_.resize(asSize(length), Self::undefined); }
    /// Sets the length and makes every element undefined.
    void reset(int length = 0) { elements_.assign(asSize(length), Self::undefined); }
    void reserve(int length) { elements_.reserve(asSize(length)); }
    void shrinkToFit() { elements_.shrink_to_fit(); }
    void copyFrom(std::span<const Element> source) { elements_.assign(source.begin(), source.end()); }

    /// The extremes of the defined elements from `first` to `last`, which may reach outside the vector.
    [[nodiscard]] MinMax<Element> getMinMax(int first, int last) const {
        MinMax<Element> range{Self::undefined, Self::undefined};
        for (int i = std::max(first, 0); i <= std::min(last, lastIndex()); ++i) {
            const Element value = (*this)[i];
            if (value == Self::undefined || value != value)
                continue;
            if (range.minimum == Self::undefined)
                range = {value, value};
            else
                range = {std::min(range.minimum, value), std::max(range.maximum, value)};
        }
        return range;
    }

    [[nodiscard]] std::size_t size() const { return elements_.size(); }
    [[nodiscard]] Element* data() { return elements_.data(); }
    [[nodiscard]] const Element* data() const { return elements_.data(); }
    [[nodiscard]] auto begin() { return elements_.begin(); }
    [[nodiscard]] auto end() { return elements_.end(); }
    [[nodiscard]] auto begin() const { return elements_.begin(); }
    [[nodiscard]] auto end() const { return elements_.end(); }

    friend bool operator==(const Vector&, const Vector&) = default;

private:
    static std::size_t asSize(int length) { return static_cast<std::size_t>(std::max(length, 0)); }

    std::vector<Element> elements_;
};

class FloatVec : public Vector<FloatVec, float> {
public:
    static constexpr float undefined = undefinedFloat;
    using Vector::Vector;
};

/// Signals: each element is 0 or 1.
class BoolVec : public Vector<BoolVec, std::uint8_t> {
public:
    static constexpr std::uint8_t undefined = 0;
    using Vector::Vector;
};

/// The integer series of a model function.
class LongVec : public Vector<LongVec, std::int32_t> {
public:
    static constexpr std::int32_t undefined = undefinedLong;
    using Vector::Vector;
};

/// Colour numbers, box levels, and indices into another vector.
class IndexVec : public Vector<IndexVec, std::int32_t> {
public:
    static constexpr std::int32_t undefined = undefinedLong;
    using Vector::Vector;
};

using AnyVector = std::variant<FloatVec, BoolVec, IndexVec, LongVec>;

}  // namespace morvalen
