// Finding the next set flag of a signal vector, which the standard functions and the trade simulation share.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

namespace morvalen::builtins {

/// The first element from `from` to `to`, both included, whose flag is set, or one beyond `to`.
[[nodiscard]] inline std::ptrdiff_t findFlag(std::span<const std::uint8_t> flags, std::ptrdiff_t from,
                                             std::ptrdiff_t to) {
    // Most elements have no flag, so they are passed eight at a time.
    static_assert(std::endian::native == std::endian::little);
    constexpr std::ptrdiff_t stride = sizeof(std::uint64_t);
    for (; to - from >= stride - 1; from += stride) {
        std::uint64_t word = 0;
        std::memcpy(&word, flags.data() + from, stride);
        if (word != 0)
            return from + std::countr_zero(word) / 8;
    }
    while (from <= to && flags[from] == 0)
        ++from;
    return from;
}

}  // namespace morvalen::builtins
