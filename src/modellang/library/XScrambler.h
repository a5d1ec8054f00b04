// Makes source texts unreadable at a glance. It is obfuscation, not encryption.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace morvalen::modellang {

/// A keyed substitution of bytes, and a fixed reordering within each whole block of eight.
class XScrambler {
public:
    explicit XScrambler(std::string_view key);

    /// With the keys of the settings, which installations that exchange files must share.
    [[nodiscard]] static XScrambler forSourceFiles();
    [[nodiscard]] static XScrambler forPackages();

    [[nodiscard]] std::string scramble(std::string_view plain) const;
    [[nodiscard]] std::string unscramble(std::string_view scrambled) const;

private:
    static constexpr std::size_t byteValues = 256;

    std::array<char, byteValues> alphabet_{};
    std::array<char, byteValues> positions_{};  ///< of each byte in the alphabet
};

}  // namespace morvalen::modellang
