// Case folding and Swedish collation of Windows-1252 text.
#pragma once

#include <string>
#include <string_view>

namespace morvalen {

constexpr char toUpper(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
        return static_cast<char>(byte - 0x20);
    if (byte == 0x9A || byte == 0x9C || byte == 0x9E)  // š œ ž
        return static_cast<char>(byte - 0x10);
    return byte == 0xFF ? '\x9F' : c;  // ÿ
}

constexpr char toLower(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
        return static_cast<char>(byte + 0x20);
    if (byte == 0x8A || byte == 0x8C || byte == 0x8E)
        return static_cast<char>(byte + 0x10);
    return byte == 0x9F ? '\xFF' : c;
}

constexpr bool isLetter(char c) {
    return toUpper(c) != toLower(c) || c == '\xDF';  // ß has no capital
}

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[nodiscard]] std::string toUpper(std::string_view text);
[[nodiscard]] std::string toLower(std::string_view text);

/// Orders by the lower-case bytes: negative, zero or positive. For keys; lists that users see use `collate`.
[[nodiscard]] int compareNoCase(std::string_view a, std::string_view b);
[[nodiscard]] bool equalNoCase(std::string_view a, std::string_view b);
[[nodiscard]] bool startsWithNoCase(std::string_view text, std::string_view prefix);
[[nodiscard]] bool endsWithNoCase(std::string_view text, std::string_view suffix);
/// The position of `part`, or `npos`.
[[nodiscard]] std::size_t findNoCase(std::string_view text, std::string_view part);

/// Swedish word order without regard to case: Z, Å, Ä, Ö, and É with E; hyphens and apostrophes count
/// only between texts alike without them. Zero only when `equalNoCase`.
[[nodiscard]] int collate(std::string_view a, std::string_view b);
/// A key whose byte order, as `std::string` compares, is that of `collate`, and which is equal to another
/// only when `collate` gives zero: for sorting many texts, where each one's key is made once.
[[nodiscard]] std::string collationKey(std::string_view text);

struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return compareNoCase(a, b) < 0; }
};

struct CollatesBefore {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return collate(a, b) < 0; }
};

}  // namespace morvalen
