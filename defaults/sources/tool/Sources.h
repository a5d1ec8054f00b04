// The three kinds of source that the starting content is made from. A fault throws std::runtime_error.
#pragma once

#include <string>
#include <string_view>

namespace morvalen::content {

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
