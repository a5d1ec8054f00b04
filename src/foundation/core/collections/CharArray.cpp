// The byte array.
#include "foundation/core/collections/CharArray.h"

namespace morvalen {

// Appends and overwrites bytes in the block that `VContainer` manages; a failed write returns 0,
// so the used length stays put.
void CharArray::appendText(TextArg text) {
    const int used = length();
    length_ = used + writeAt(used, text.data(), static_cast<int>(text.size()));
}

int CharArray::writeAt(int position, const void* bytes, int count) {
    const std::int64_t end = std::int64_t{position} + count;
    // Writing 4 bytes at 8 with capacity 10 ends at 12, so the request is for 18.
    return store(position, bytes, count, end > capacity() ? end + end / 2 : end) ? count : 0;
}

void CharArray::reset() {
    VContainer::reset();
    length_ = 0;
}

bool CharArray::assign(const VObject& source) {
    return assignFrom(*this, source);
}

}  // namespace morvalen
