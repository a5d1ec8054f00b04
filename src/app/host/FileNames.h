// File names for the user's eyes, and for new documents. `applyDefaultDirectory`, `relativePath` and
// `isFullPath` are in "foundation/core/VPathString.h".
#pragma once

#include <string>
#include <string_view>

namespace morvalen {

/// "Sets/ALL-AB.QXS" reads "All-ab".
[[nodiscard]] std::string fileNameForDisplay(std::string_view path);

/// A free path in the folder: the title's first six ASCII letters or digits and a number from 00 to 99. When
/// there is none, the fallback name. The extension may be given with or without its dot.
[[nodiscard]] std::string makeFileNameFromTitle(std::string_view title, std::string_view folder,
                                                std::string_view extension, std::string_view fallbackName);

}  // namespace morvalen
