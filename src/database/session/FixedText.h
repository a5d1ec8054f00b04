// Texts in the fixed-size fields and buffers of C callers.
#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

namespace morvalen::db {

/// A caller's text; null counts as empty.
inline std::string_view textOf(const char* text) {
    return text ? text : "";
}

/// Copies as much as fits with a terminator, and answers the buffer, which may be null.
inline char* copyOut(std::string_view text, char* buffer, int size) {
    if (buffer && size > 0)
        buffer[text.copy(buffer, static_cast<std::size_t>(size - 1))] = '\0';
    return buffer;
}

/// The field need not be terminated.
template <std::size_t size>
std::string_view fieldText(const char (&field)[size]) {
    return {field, strnlen(field, size)};
}

template <std::size_t size>
void setField(char (&field)[size], std::string_view text) {
    copyOut(text, field, static_cast<int>(size));
}

}  // namespace morvalen::db
