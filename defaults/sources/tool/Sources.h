// The three kinds of source that the starting content is made from. A fault throws std::runtime_error.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace morvalen::content {

constexpr std::int32_t rgb(int red, int green, int blue) {
    return red | green << 8 | blue << 16;
}

template <class T>
using Vocabulary = std::map<std::string, T, std::less<>>;

/// All shipped charts share these. Price bars always have their own blue, and so their legends have it too.
inline const Vocabulary<std::int32_t> palette = {
    {"price", rgb(0, 0, 255)},     {"blue", rgb(36, 116, 200)},  {"orange", rgb(230, 126, 20)},
    {"purple", rgb(136, 72, 176)}, {"teal", rgb(0, 138, 138)},   {"green", rgb(30, 140, 70)},
    {"red", rgb(204, 48, 48)},     {"grey", rgb(140, 154, 174)},
};

/// A UTF-8 file as narrow text.
[[nodiscard]] std::string readSource(const std::string& path);
[[nodiscard]] std::string withCrLf(std::string_view text);

/// Throws unless the condition holds.
void require(bool condition, std::string_view where, std::string_view complaint);

/// Into the libraries that the model language is logged in to.
void makeFunctions(const std::string& sourceFolder);
void makePresentations(const std::string& sourceFolder, const std::string& libraryFolder);
void makeStoredModels(const std::string& sourceFolder, const std::string& targetFile);

}  // namespace morvalen::content
