// Small helpers for paths and bytes.
#include "foundation/core/PathName.h"

#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen {

PathName PathName::parentDirectory() const {
    const std::string_view folder = path::folderOf(text_);
    // An empty folder makes `size() - 1` wrap to the largest value, and substr then returns the
    // empty view; otherwise the last character is dropped.
    return PathName(folder.substr(0, folder.size() - 1));
}

bool createDirectoriesA(TextArg folder) {
    return files::createFolders(folder);
}

bool createDirectoriesW(std::u16string_view folder) {
    return createDirectoriesA(toNarrow(folder));
}

std::u16string binaryToHexString(std::string_view bytes) {
    constexpr std::u16string_view digits = u"0123456789abcdef";
    std::u16string text;
    // The mask removes sign bits that shifting a negative char brings in: byte 0xA7 gives "a7".
    for (const char byte : bytes)
        text += {digits[byte >> 4 & 0xF], digits[byte & 0xF]};
    return text;
}

int writeAndCloseStream(TextArg text, std::FILE* stream) {
    const bool written = text.empty() || std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    // Closing comes first, so a failed write cannot skip it; its own failure counts because it
    // flushes buffered text.
    return std::fclose(stream) == 0 && written ? 0 : EOF;
}

}  // namespace morvalen
