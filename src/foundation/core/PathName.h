// Small helpers for paths and bytes. `toWide` and `toNarrow` are in platform/CodePage.h.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "foundation/core/TextArg.h"

namespace morvalen {

/// A path that can name the folder above it.
class PathName {
public:
    PathName() = default;
    explicit PathName(TextArg path) : text_(path) {}

    void assign(TextArg path) { text_ = path; }
    [[nodiscard]] const std::string& text() const { return text_; }

    /// The text before the last separator; empty for a bare name.
    [[nodiscard]] PathName parentDirectory() const;

private:
    std::string text_;
};

/// These create the folder and its missing parents, and are true when it exists afterwards.
bool createDirectoriesA(TextArg folder);
bool createDirectoriesW(std::u16string_view folder);

/// Two lower-case hexadecimal digits for each byte.
[[nodiscard]] std::u16string binaryToHexString(std::string_view bytes);

/// Closes the stream in any case; 0 when both the write and the close succeeded.
int writeAndCloseStream(TextArg text, std::FILE* stream);

}  // namespace morvalen
