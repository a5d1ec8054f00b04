/*
 * Sizes, creates, resets, copies and compares the values that slots point at, on top of an arena
 * whose block size follows from the vector length. Strings take their maximum length plus a
 * terminator, scalars one element and vectors length_ elements. Sets are objects and not raw
 * bytes, so each operation handles them before it would ask for a byte size. A created value has
 * no defined content until reset or copy has run on it.
 */
#include "modellang/interpreter/Storage.h"

#include <algorithm>
#include <cstring>

namespace morvalen::modellang {
namespace {

/// One block serves the usual model, unless its vectors are so long that they are better off alone.
std::size_t blockSizeFor(std::size_t length) {
    // A length of 1000 gives 32 * 1000 * 4 = 128000 bytes. A length of 100 would give 12800 and is
    // raised to 32768.
    constexpr std::size_t vectorsPerBlock = 32;
    constexpr std::size_t smallest = 32 << 10;
    constexpr std::size_t largest = 4 << 20;
    return std::clamp(vectorsPerBlock * length * sizeof(float), smallest, largest);
}

}  // namespace

Storage::Storage(std::size_t length) : Arena(blockSizeFor(length)), length_(length) {}

std::size_t Storage::byteSize(const Part& part) const {
    if (part.type == Type::String)
        return static_cast<std::size_t>(part.maxLength) + 1;
    const std::size_t elementSize = withScalarType(part.type, [](auto element) { return sizeof element; });
    return isScalar(part.type) ? elementSize : elementSize * length_;
}

Slot Storage::create(const Part& part) {
    return {{part.type == Type::Set ? &emptySet() : allocate(byteSize(part))}, part.maxLength};
}

void Storage::reset(Type type, Slot target) const {
    if (type == Type::String) {
        *target.pointer<char>() = '\0';
    } else if (type == Type::Set) {
        target.pointer<CodeSet>()->clear();
    } else {
        const std::size_t count = isScalar(type) ? 1 : length_;
        withScalarType(type, [&]<class T>(T) { std::fill_n(target.pointer<T>(), count, undefined<T>); });
    }
}

void Storage::copy(Type type, Slot target, Slot source) const {
    if (type == Type::String)
        std::memmove(target.address, source.address, std::strlen(source.pointer<char>()) + 1);
    else if (type == Type::Set)
        target.pointer<CodeSet>()->assign(*source.pointer<CodeSet>());
    else
        std::memmove(target.address, source.address, byteSize({.type = type}));
}

Slot Storage::duplicate(const Part& part, Slot source) {
    const Slot duplicate = create(part);
    copy(part.type, duplicate, source);
    return duplicate;
}

bool Storage::mayOverlap(const Part& first, Slot firstSlot, const Part& second, Slot secondSlot) const {
    if (first.type == Type::Set || second.type == Type::Set) {
        // Any string may be one of the set's codes.
        return first.type == Type::String || second.type == Type::String ||
               firstSlot.address == secondSlot.address;
    }
    // The ranges exclude their ends: 40 bytes at 100 and 40 bytes at 140 touch but do not overlap.
    const auto firstStart = reinterpret_cast<std::uintptr_t>(firstSlot.address);
    const auto secondStart = reinterpret_cast<std::uintptr_t>(secondSlot.address);
    return firstStart < secondStart + byteSize(second) && secondStart < firstStart + byteSize(first);
}

}  // namespace morvalen::modellang
