// The ways to reach a scalar. Operators and assignments are instantiated for each of them, so that the common
// ones, a variable, a constant and v[i - 1], cost no call.
#pragma once

#include "modellang/interpreter/Code.h"
#include "modellang/language/Tree.h"

#include <variant>

namespace morvalen::modellang {

/// A constant, or a variable that is no VAR parameter.
template <class T>
struct InSlot {
    std::ptrdiff_t slot = 0;

    T operator()(Frame& frame) const { return frame[slot].template scalar<T>(); }
    T* address(Frame& frame) const { return &frame[slot].template scalar<T>(); }
};

/// Deals with an index that selects no element: returns if it is to be passed over, else ends the run.
class IndexFault {
public:
    IndexFault(const IndexRule& rule, std::optional<Code<std::int32_t>> excuse)
        : position_(rule.position),
          skipsWhenUndefined_(rule.skipsWhenUndefined),
          excuse_(std::move(excuse)) {}

    [[gnu::cold]] void onRead(Frame& frame, std::int32_t index) const;
    [[gnu::cold]] void onWrite(Frame& frame, std::int32_t index) const;

private:
    XPosition position_;
    bool skipsWhenUndefined_ = false;
    std::optional<Code<std::int32_t>> excuse_;
};

/// An index of the form i, i + 1 or i - 1, with i in a slot.
struct OffsetIndex {
    /// With a larger offset the sum could wrap round into the vector.
    static constexpr std::int32_t maxOffset = 1 << 16;

    std::ptrdiff_t slot = 0;
    std::int64_t offset = 0;

    /// Far below zero when i is undefined, so the test of the range is the only one needed.
    std::int64_t operator()(Frame& frame) const { return frame[slot].integer + offset; }

    /// The index as the language computes it.
    std::int32_t narrow(std::int64_t index) const {
        return index - offset == undefinedInt ? undefinedInt : static_cast<std::int32_t>(index);
    }
};

struct ComputedIndex {
    Code<std::int32_t> code;

    std::int64_t operator()(Frame& frame) const { return code(frame); }
    static std::int32_t narrow(std::int64_t index) { return static_cast<std::int32_t>(index); }
};

template <class T, class Index = OffsetIndex>
struct InVector {
    std::ptrdiff_t vectorSlot = 0;
    Index index;
    std::unique_ptr<const IndexFault> fault;

    T operator()(Frame& frame) const {
        const std::int64_t i = index(frame);
        if (isWithin(frame, i)) [[likely]]
            return frame[vectorSlot].template pointer<T>()[i];
        fault->onRead(frame, index.narrow(i));
        return undefined<T>;
    }

    /// Null when the assignment is to be skipped.
    T* address(Frame& frame) const {
        const std::int64_t i = index(frame);
        if (isWithin(frame, i)) [[likely]]
            return frame[vectorSlot].template pointer<T>() + i;
        fault->onWrite(frame, index.narrow(i));
        return nullptr;
    }

    static bool isWithin(const Frame& frame, std::int64_t i) {
        return static_cast<std::uint64_t>(i) < static_cast<std::uint64_t>(frame.length());
    }
};

/// A VAR parameter or the result.
template <class T>
struct ByReference {
    std::ptrdiff_t slot = 0;

    T operator()(Frame& frame) const { return *address(frame); }
    T* address(Frame& frame) const { return frame[slot].template pointer<T>(); }
};

/// A scalar that is read.
template <class T>
using Operand = std::variant<InSlot<T>, InVector<T>, Code<T>>;

/// A scalar that can be written.
template <class T>
using Place = std::variant<InSlot<T>, InVector<T>, InVector<T, ComputedIndex>, ByReference<T>>;

template <class T>
[[nodiscard]] Code<T> toCode(Operand<T> operand) {
    return std::visit([](auto reader) { return Code<T>(std::move(reader)); }, std::move(operand));
}

}  // namespace morvalen::modellang
