#include "modellang/library/XScrambler.h"

#include "platform/IniFile.h"

#include <bitset>

namespace morvalen::modellang {
namespace {

// Stored files depend on these three: changing one makes every secret source or package unreadable.
constexpr std::array<std::size_t, 8> blockOrder{5, 2, 7, 0, 3, 6, 1, 4};
constexpr std::string_view defaultSourceKey =
    "Quiet harbours keep wise investors from jumping at every gale; "
    "buy 7, hold 40 & (re)view in 1985 + 26 = ZIGZAG.";
constexpr std::string_view defaultPackageKey = "Bulls & Bear";

static_assert(defaultSourceKey.size() == 111 && defaultPackageKey.size() == 12);

XScrambler configured(std::string_view setting, std::string_view fallback) {
    return XScrambler(IniFile("morvalen.ini").getString("ModLang", setting, fallback));
}

std::size_t byteValue(char byte) {
    return static_cast<unsigned char>(byte);
}

/// Where the byte at `index` of a scrambled text lies in the plain one.
std::size_t plainIndex(std::size_t index, std::size_t length) {
    const std::size_t offset = index % blockOrder.size();
    const std::size_t block = index - offset;
    return block + blockOrder.size() <= length ? block + blockOrder[offset] : index;
}

}  // namespace

XScrambler::XScrambler(std::string_view key) {
    std::bitset<byteValues> placed;
    const auto place = [&](std::size_t value) {
        if (placed[value])
            return;
        const std::size_t position = placed.count();
        alphabet_[position] = static_cast<char>(value);
        positions_[value] = static_cast<char>(position);
        placed.set(value);
    };
    for (const char byte : key)
        place(byteValue(byte));
    for (std::size_t value = 0; value < byteValues; ++value)
        place(value);
}

XScrambler XScrambler::forSourceFiles() {
    return configured("SourceKey", defaultSourceKey);
}

XScrambler XScrambler::forPackages() {
    return configured("PackageKey", defaultPackageKey);
}

std::string XScrambler::scramble(std::string_view plain) const {
    std::string scrambled(plain.size(), '\0');
    for (std::size_t i = 0; i < plain.size(); ++i)
        scrambled[i] = positions_[byteValue(plain[plainIndex(i, plain.size())])];
    return scrambled;
}

std::string XScrambler::unscramble(std::string_view scrambled) const {
    std::string plain(scrambled.size(), '\0');
    for (std::size_t i = 0; i < scrambled.size(); ++i)
        plain[plainIndex(i, plain.size())] = alphabet_[byteValue(scrambled[i])];
    return plain;
}

}  // namespace morvalen::modellang
