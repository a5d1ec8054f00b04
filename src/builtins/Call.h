// One call of a standard function, and the types in which a body sees its arguments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "builtins/Kalfun.h"
#include "foundation/core/Time.h"
#include "foundation/core/Undefined.h"

namespace morvalen::builtins {

/// Wide enough that no sum of an index and a few periods overflows.
using Index = std::ptrdiff_t;

// A body sees only the window of each vector: its element 0 is the caller's element `start`.
using Reals = std::span<const float>;
using Flags = std::span<const std::uint8_t>;
using Integers = std::span<const int>;
using Times = std::span<const Time>;
using RealsOut = std::span<float>;
using FlagsOut = std::span<std::uint8_t>;
using IntegersOut = std::span<int>;
using TextOut = std::span<char, MODF_STRING_RESULT_SIZE>;

class Call {
public:
    Call(int& start, int end, void* const* args, void* result)
        : start_(start), first_(start), size_(Index{end} - start + 1), args_(args), result_(result) {}

    [[nodiscard]] void* argument(std::size_t position) const { return args_[position]; }
    [[nodiscard]] void* result() const { return result_; }

    /// The caller's index of the window's first element.
    [[nodiscard]] Index first() const { return first_; }
    [[nodiscard]] Index size() const { return size_; }

    /// A window together with the caller's elements before it.
    template <class Element>
    [[nodiscard]] std::span<Element> whole(std::span<Element> window) const {
        return {window.data() - first_, window.data() + size_};
    }

    /// Tells the caller that the result begins at this position of the window.
    void startAt(Index position) { start_ = static_cast<int>(first_ + position); }

    /// The same for a function that needs `lookBack` elements before its first result. If the window is too
    /// short, the result is one undefined element at its end, and false is returned.
    bool consume(Index lookBack, RealsOut out) {
        if (lookBack < size_) {
            startAt(lookBack);
            return true;
        }
        startAt(size_ - 1);
        out.back() = undefinedFloat;
        return false;
    }

private:
    int& start_;
    Index first_ = 0;
    Index size_ = 0;
    void* const* args_ = nullptr;
    void* result_ = nullptr;
};

}  // namespace morvalen::builtins
