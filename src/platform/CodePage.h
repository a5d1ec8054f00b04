// Windows-1252, the suite's narrow text, and its conversions to and from Unicode and code page 850.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace morvalen {

namespace codepage {

/// The characters 0x80 to 0x9F. The five unassigned ones stand for themselves, so every byte survives.
inline constexpr std::u16string_view specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

constexpr char16_t toUnicode(char narrow) {
    const auto byte = static_cast<unsigned char>(narrow);
    return byte >= 0x80 && byte < 0xA0 ? specials[byte - 0x80] : byte;
}

constexpr std::optional<char> fromUnicode(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t i = 0; i < specials.size(); ++i)
        if (specials[i] == code)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

inline constexpr char32_t replacement = 0xFFFD;

/// Removes one character from the front of non-empty UTF-8; a malformed one costs a single byte.
constexpr char32_t takeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < following)
        return replacement;
    char32_t code = lead & (0x3F >> following);
    for (std::size_t i = 0; i < following; ++i) {
        if ((text[i] & 0xC0) != 0x80)
            return replacement;
        code = code << 6 | (text[i] & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < smallest[following])
        return replacement;
    text.remove_prefix(following);
    return code;
}

/// A source literal converted while compiling; a character outside the code page does not compile.
template <std::size_t Size>
struct Literal {
    consteval Literal(const char (&utf8)[Size]) {
        std::string_view rest(utf8, Size - 1);
        for (std::size_t i = 0; !rest.empty(); ++i)
            bytes[i] = fromUnicode(takeUtf8(rest)).value();
    }
    char bytes[Size] = {};
};

}  // namespace codepage

inline namespace literals {

/// "Köp"_1252 is the three bytes that the suite's files and interfaces hold.
template <codepage::Literal literal>
constexpr const char* operator""_1252() {
    return literal.bytes;
}

}  // namespace literals

// Towards narrow text, a character that the code page lacks becomes '?'.
[[nodiscard]] std::u16string toWide(std::string_view narrow);
[[nodiscard]] std::string toNarrow(std::u16string_view wide);
[[nodiscard]] std::string toUtf8(std::string_view narrow);
/// Every character of the Unicode text; a surrogate without its other half becomes U+FFFD.
[[nodiscard]] std::string toUtf8(std::u16string_view wide);
[[nodiscard]] std::string fromUtf8(std::string_view utf8);
[[nodiscard]] std::string toCodePage850(std::string_view narrow);
[[nodiscard]] std::string fromCodePage850(std::string_view text);

}  // namespace morvalen
