// The stream over a buffer.
#include "foundation/core/streams/VStream.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace morvalen {

// Implements the stream over the string buffer it inherits. Blocks go in through putBytes, which
// grows the buffer if allowed, and come out through getBytes; reading and writing add the movement
// of the position. The position stays within the end mark, and the end mark within size_, which
// leaves out the byte for the closing zero. Calls qualified with the class name bypass overrides
// in derived streams.
VStream& VStream::operator=(const VStream& other) {
    if (this != &other) {
        VStream::reset();
        VStream::reserve(other.size_);
        store(0, other.view());
        position_ = std::min(other.position_, length_);
        growable_ = other.growable_;
    }
    return *this;
}

bool VStream::assign(const VObject& source) {
    if (assignFrom(*this, source))
        return true;
    const auto* text = dynamic_cast<const VString*>(&source);
    if (text) {
        reset();
        writeString(*text);
    }
    return text != nullptr;
}

void VStream::reset() {
    position_ = 0;
    endAt(0);
}

void VStream::reserve(int size) {
    if (size <= size_ || !makeRoom(static_cast<std::size_t>(size)))
        return;
    // getBytes can reach past the end mark, so new room is cleared, closing zero included: growing
    // from 10 to 50 clears 41 bytes.
    std::memset(buffer_.data() + size_, 0, static_cast<std::size_t>(size - size_) + 1);
    size_ = size;
}

bool VStream::growByHalf() {
    // Half of 0 or 1 is 0, so growth starts at 50 and goes on to 75; the inner minimum stops the
    // sum from overflowing.
    if (growable_)
        VStream::reserve(size_ <= 1 ? 50 : size_ + std::min(size_ / 2, INT_MAX - size_));
    return position_ < size_;
}

int VStream::putBytes(int offset, const void* source, int count) {
    if (!source || offset < 0 || count <= 0)
        return 0;
    const char* bytes = static_cast<const char*>(source);
    // Comparing differences avoids overflow in offset + count.
    if (growable_ && count > size_ - offset && count < INT_MAX - offset) {
        if (!buffer_.reserve(static_cast<std::size_t>(offset + count) + 1, bytes))
            return 0;
        // Must run before size_ changes, since reserve clears from the old size: size 10 and
        // offset 20 zero the gap.
        if (offset > size_)
            VStream::reserve(offset);
        size_ = offset + count;
    }
    count = std::min(count, size_ - offset);
    if (count <= 0)
        return 0;
    // The source may overlap this buffer, which memcpy does not allow.
    std::memmove(buffer_.data() + offset, bytes, static_cast<std::size_t>(count));
    if (offset + count > length_)
        endAt(offset + count);
    return count;
}

int VStream::getBytes(int offset, void* destination, int count) const {
    if (!destination || offset < 0 || offset >= size_ || count <= 0)
        return 0;
    count = std::min(count, size_ - offset);
    std::memcpy(destination, buffer_.data() + offset, static_cast<std::size_t>(count));
    return count;
}

int VStream::read(void* destination, int count) {
    count = getBytes(position_, destination, std::min(count, length_ - position_));
    position_ += count;
    return count;
}

int VStream::write(const void* source, int count) {
    count = putBytes(position_, source, count);
    position_ += count;
    return count;
}

int VStream::getText(char* buffer, int maximum) {
    // An overriding read may return -1. The buffer needs maximum + 1 bytes.
    const int count = std::max(read(buffer, maximum), 0);
    buffer[count] = '\0';
    return count;
}

int VStream::getChar() {
    return position_ < length_ ? static_cast<unsigned char>(buffer_.data()[position_++]) : endOfStream;
}

int VStream::peekChar() {
    const int character = getChar();
    if (character != endOfStream)
        ungetChar(static_cast<char>(character));
    return character;
}

void VStream::ungetChar(char character) {
    if (position_ > 0)
        buffer_.data()[--position_] = character;
}

int VStream::seekTarget(int target) const {
    // With length 10, 15 leads to 10, -3 to 7 and -12 to 0.
    return target >= 0 ? std::min(target, length()) : std::max(length() + target, 0);
}

int VStream::seek(int target) {
    return position_ = seekTarget(target);
}

std::unique_ptr<VStream> VStream::split(int index) {
    std::unique_ptr<VStream> tail(static_cast<VStream*>(classInfo().newInstance().release()));
    if (!tail)
        return nullptr;
    index = std::clamp(index, 0, length_);
    tail->write(chars() + index, length_ - index);
    tail->seek(std::max(position_ - index, 0));
    // Set after the write, because a new stream that could not grow would take nothing.
    tail->growable_ = growable_;
    setLength(index);
    return tail;
}

bool VStream::setLength(int length) {
    VStream::reserve(length);
    if (length < 0 || length > size_)
        return false;
    // Bytes behind the end mark may be left from earlier, longer contents.
    if (length > length_)
        std::memset(buffer_.data() + length_, 0, static_cast<std::size_t>(length - length_));
    endAt(length);
    position_ = std::min(position_, length);
    return true;
}

bool VStream::isEqual(const VObject& other) const {
    const auto* stream = dynamic_cast<const VStream*>(&other);
    return stream && view() == stream->view();
}

int VStream::hash() const {
    std::size_t sum = 0;
    for (const char byte : view())
        sum += static_cast<std::size_t>(byte & 0x7F);
    return asHash(sum);
}

}  // namespace morvalen
