// The class library's string.
#include "foundation/core/VString.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

int copyTerminated(std::string_view text, char* buffer, int maximum) {
    // `maximum` leaves out the terminator. The 1 is added in the wider type, so that the largest
    // `int` does not overflow.
    return static_cast<int>(copyText(text, buffer, std::ptrdiff_t{maximum} + 1));
}

bool isBlankOrControl(char character) {
    return static_cast<unsigned char>(character) <= ' ' || character == '\x7F';
}

}  // namespace

VString::VString(VString&& other) noexcept {
    *this = std::move(other);
}

VString& VString::operator=(const VString& other) {
    assignString(other);
    return *this;
}

VString& VString::operator=(VString&& other) noexcept {
    // A subclass may know things about its buffer, as a stream does, and must keep it.
    if (typeid(*this) != typeid(VString) || typeid(other) != typeid(VString))
        return *this = other;
    buffer_ = std::move(other.buffer_);
    // The length must go to 0 along with the buffer, or `view` would read past the empty text that
    // `chars` then gives.
    length_ = std::exchange(other.length_, 0);
    return *this;
}

// `text` may be part of this string: `reserve` moves `source` along with the block, and `memmove`
// allows for overlap. Assigning characters 2 to 5 of "abcdef" gives "cdef". On failure the old
// text stays. An empty text needs no memory and just cuts the string at `offset`.
bool VString::store(int offset, std::string_view text) {
    const std::size_t end = static_cast<std::size_t>(offset) + text.size();
    const char* source = text.data();
    if (!text.empty()) {
        if (end > maxLength || !buffer_.reserve(end + 1, source))
            return false;
        std::memmove(buffer_.data() + offset, source, text.size());
    }
    endAt(static_cast<int>(end));
    return true;
}

char VString::charAt(int index) const {
    return index >= 0 && index <= length_ ? chars()[index] : '\xFF';
}

char* VString::copyChars(char* destination) const {
    copyTerminated(view(), destination, length_);
    return destination;
}

int VString::getText(char* buffer, int maximum) {
    return copyTerminated(view(), buffer, maximum);
}

int VString::copyUntil(char* buffer, int size, char stop) const {
    // Without a `stop` the whole text is taken. Unlike the `maximum` of `getText`, `size` counts
    // the terminator.
    return static_cast<int>(copyText(view().substr(0, view().find(stop)), buffer, size));
}

int VString::assign(TextArg text) {
    return store(0, text) ? length_ : 0;
}

int VString::append(TextArg text) {
    // This is the number of characters added, not the new length; 0 means either no memory or an
    // empty text.
    return store(length_, text) ? static_cast<int>(text.size()) : 0;
}

int VString::loadResource(int id) {
    const char* const loaded = findText(id);
    return loaded ? assign(loaded) : 0;
}

void VString::reserve(int characters) {
    if (characters >= 0 && makeRoom(static_cast<std::size_t>(characters)))
        endAt(length_);
}

VString VString::concat(TextArg other) const {
    VString joined(*this);
    joined.append(other);
    return joined;
}

void VString::toUpper() {
    // An empty string may have no buffer, but with a length of 0 nothing is read or written.
    std::transform(chars(), chars() + length_, buffer_.data(), [](char c) { return morvalen::toUpper(c); });
}

void VString::toLower() {
    std::transform(chars(), chars() + length_, buffer_.data(), [](char c) { return morvalen::toLower(c); });
}

void VString::trim() {
    std::string_view kept = view();
    while (!kept.empty() && isBlankOrControl(kept.front()))
        kept.remove_prefix(1);
    while (!kept.empty() && isBlankOrControl(kept.back()))
        kept.remove_suffix(1);
    if (kept.size() == view().size())
        return;
    // `kept` points into the buffer that `reset` gives back, so the middle has to be copied first.
    const std::string middle(kept);
    reset();
    assign(middle);
}

int VString::compareText(TextArg text) const {
    const int order = collate(view(), text);
    // Of two texts that differ only in case, the one with the small letter, the higher byte, comes first.
    return order != 0 ? order : text.compare(view());
}

void VString::reset() {
    buffer_ = {};
    length_ = 0;
}

bool VString::assign(const VObject& source) {
    return assignFrom(*this, source);
}

bool VString::isEqual(const VObject& other) const {
    const auto* text = dynamic_cast<const VString*>(&other);
    return text && equalNoCase(view(), text->view());
}

int VString::compare(const VObject& other) const {
    const auto* text = dynamic_cast<const VString*>(&other);
    // An object that is not a string sorts before every string.
    return text ? collate(view(), text->view()) : 1;
}

int VString::hash() const {
    // From both ends inwards, in pairs; an odd length pairs its first character with the terminator.
    const auto* bytes = reinterpret_cast<const unsigned char*>(chars());
    const int pairs = length_ / 2 + length_ % 2;
    std::uint32_t front = 0;
    std::uint32_t back = 0;
    // The shift runs 0, 5, 10, 15, 4 and so on, so that the same characters in another order
    // usually hash differently. For "abc" there are two pairs, 'a' with the terminator and 'b'
    // with 'c': `front` is 0x61 ^ 0xC40 = 0xC21, and `back` is 0xC60.
    for (int i = 0, shift = 0; i < pairs; ++i, shift = (shift + 5) % 16) {
        front ^= std::uint32_t{bytes[i]} << shift;
        back ^= std::uint32_t{bytes[2 * pairs - 1 - i]} << shift;
    }
    // The low 16 bits of each half are kept, so "abc" gives 0x0C210C60.
    return asHash(front << 16 | (back & 0xFFFF));
}

bool containsChar(char character, TextArg text) {
    return text.find(character) != std::string_view::npos;
}

}  // namespace morvalen
