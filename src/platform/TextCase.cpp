#include "platform/TextCase.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/CodePage.h"

namespace morvalen {
namespace {

using Weights = std::array<std::uint16_t, 256>;

constexpr unsigned char byteOf(char c) {
    return static_cast<unsigned char>(c);
}

constexpr Weights foldedWeights = [] {
    Weights weights{};
    for (int byte = 0; byte < 256; ++byte)
        weights[byte] = byteOf(toLower(static_cast<char>(byte)));
    return weights;
}();

/// Punctuation first, then digits, then the alphabet, where the letters of one word weigh the same.
constexpr Weights swedishWeights = [] {
    constexpr std::string_view alphabet =
        "0 1 2 3 4 5 6 7 8 9 aàáâã b cç dð eèéêë f g h iìíîï j k l m nñ oòóôõœ p q r sšß t uùúû v w x yýÿü "
        "zž "
        "þ å äæ öø"_1252;
    Weights weights = foldedWeights;
    std::uint16_t weight = 256;
    for (const char c : alphabet) {
        if (c == ' ')
            ++weight;
        else
            weights[byteOf(c)] = weights[byteOf(toUpper(c))] = weight;
    }
    return weights;
}();

int compareBy(const Weights& weights, std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (const int difference = weights[byteOf(a[i])] - weights[byteOf(b[i])])
            return difference < 0 ? -1 : 1;
    return (a.size() > common) - (b.size() > common);
}

/// Word order passes over these at first, so that "co-op" stands beside "coop".
constexpr bool isIgnoredInWords(char c) {
    return c == '-' || c == '\'';
}

int compareWords(std::string_view a, std::string_view b) {
    const auto counts = [](char c) { return !isIgnoredInWords(c); };
    auto i = a.begin();
    auto j = b.begin();
    for (;; ++i, ++j) {
        i = std::find_if(i, a.end(), counts);
        j = std::find_if(j, b.end(), counts);
        if (i == a.end() || j == b.end())
            return (i != a.end()) - (j != b.end());
        if (const int difference = swedishWeights[byteOf(*i)] - swedishWeights[byteOf(*j)])
            return difference < 0 ? -1 : 1;
    }
}

/// Writes one level of a collation key at `out`: each counted byte's weight plus one, in two bytes with the
/// high one first, then a zero unit, so that a text that ends first sorts first as `compareBy` has it.
template <class Counts>
char* writeLevel(char* out, const Weights& weights, std::string_view text, Counts counts) {
    for (const char c : text)
        if (counts(c)) {
            const unsigned unit = weights[byteOf(c)] + 1U;
            *out++ = static_cast<char>(unit >> 8);
            *out++ = static_cast<char>(unit & 0xFF);
        }
    *out++ = '\0';
    *out++ = '\0';
    return out;
}

}  // namespace

std::string toUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = toUpper(c);
    return result;
}

std::string toLower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = toLower(c);
    return result;
}

int compareNoCase(std::string_view a, std::string_view b) {
    return compareBy(foldedWeights, a, b);
}

bool equalNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && compareNoCase(a, b) == 0;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return equalNoCase(text.substr(0, prefix.size()), prefix);
}

bool endsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && equalNoCase(text.substr(text.size() - suffix.size()), suffix);
}

std::size_t findNoCase(std::string_view text, std::string_view part) {
    return toLower(text).find(toLower(part));
}

int collate(std::string_view a, std::string_view b) {
    // Texts alike but for hyphens and apostrophes are then ordered with them, so only equal texts tie.
    if (const int order = compareWords(a, b))
        return order;
    const int order = compareBy(swedishWeights, a, b);
    return order != 0 ? order : compareNoCase(a, b);
}

std::string collationKey(std::string_view text) {
    // The three levels of `collate`, one after the other.
    const auto counts = [](char c) { return !isIgnoredInWords(c); };
    const auto words = static_cast<std::size_t>(std::ranges::count_if(text, counts));
    std::string key(2 * (words + 2 * text.size()) + 6, '\0');
    const auto all = [](char) { return true; };
    char* out = writeLevel(key.data(), swedishWeights, text, counts);
    out = writeLevel(out, swedishWeights, text, all);
    writeLevel(out, foldedWeights, text, all);
    return key;
}

}  // namespace morvalen
