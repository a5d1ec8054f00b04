// The class library's heap for buffers that grow and shrink, and the owner of one such buffer.
#pragma once

#include <cstddef>
#include <utility>

#include "foundation/core/VObject.h"

namespace morvalen {

/// Thread-safe; blocks are aligned to 16 bytes. Small ones are cut from shared segments, and a large one
/// comes straight from the system. A refused request gives null and leaves the old block as it was.
class VMemory : public VGlobal {
public:
    V_CLASS(VMemory, VGlobal);

    VMemory() = delete;

    /// Allocates for a null `block`, releases for 0 `bytes`, and otherwise resizes.
    static void* reallocate(void* block, std::size_t bytes);

    [[nodiscard]] static void* allocate(std::size_t bytes);
    [[nodiscard]] static void* resize(void* block, std::size_t bytes);
    static void release(void* block);
};

/// Owns a block of `VMemory` that grows geometrically, however small the steps that are asked for.
class VBuffer {
public:
    VBuffer() = default;
    VBuffer(VBuffer&& other) noexcept { swap(other); }
    VBuffer& operator=(VBuffer&& other) noexcept {
        VBuffer(std::move(other)).swap(*this);
        return *this;
    }
    ~VBuffer() {
        if (data_)
            VMemory::release(data_);
    }

    [[nodiscard]] char* data() const { return data_; }
    [[nodiscard]] std::size_t room() const { return room_; }

    /// Makes room for `bytes`, keeping the contents.
    [[nodiscard]] bool reserve(std::size_t bytes) { return bytes <= room_ || grow(bytes); }
    /// The same for a caller about to copy from `source`, which follows the block if it points into it.
    [[nodiscard]] bool reserve(std::size_t bytes, const char*& source) {
        return bytes <= room_ || grow(bytes, source);
    }

private:
    bool grow(std::size_t bytes);
    bool grow(std::size_t bytes, const char*& source);
    void swap(VBuffer& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(room_, other.room_);
    }

    char* data_ = nullptr;
    std::size_t room_ = 0;
};

}  // namespace morvalen
