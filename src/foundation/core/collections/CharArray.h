// A byte array with a used length: compiled formula code, and the record form of a stored model.
#pragma once

#include <algorithm>
#include <string_view>

#include "foundation/core/TextArg.h"
#include "foundation/core/collections/VContainer.h"

namespace morvalen {

/// Grows to one and a half times what it needs. Without memory an operation does nothing.
class CharArray : public VContainer {
public:
    V_COPYABLE_CLASS(CharArray, VContainer);

    explicit CharArray(int capacity = 10) : VContainer(capacity, 1) {}

    /// The capacity can be cut, or moved away, under the used length.
    [[nodiscard]] int length() const { return std::min(length_, capacity()); }
    /// The used bytes.
    [[nodiscard]] std::string_view view() const {
        return {elements<char>().data(), static_cast<std::size_t>(length())};
    }
    [[nodiscard]] auto begin() const { return view().begin(); }
    [[nodiscard]] auto end() const { return view().end(); }

    void appendText(TextArg text);
    void appendArray(const CharArray& other) { appendText(other.view()); }
    void appendByte(char byte) {
        if (length_ < capacity())
            static_cast<char*>(buffer())[length_++] = byte;
        else
            appendText(std::string_view(&byte, 1));
    }
    /// Leaves the used length as it is. Returns `count`, or 0 on failure.
    int writeAt(int position, const void* bytes, int count);

    void reset() override;
    bool assign(const VObject& source) override;

private:
    int length_ = 0;
};

}  // namespace morvalen
