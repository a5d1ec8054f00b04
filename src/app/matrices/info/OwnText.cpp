/*
 * Derives a note's file name from an object's code, and reads and writes that file; line ends are
 * changed on reading only.
 */
#include "app/matrices/info/OwnText.h"

#include <algorithm>

#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen {

std::optional<std::string> ownTextFileName(std::string_view code) {
    constexpr std::size_t stemLength = 8;
    std::string name(code);
    std::ranges::replace_if(name, path::isSeparator, '_');
    // Catches an empty code as well as one of dots alone, such as "..", which would name a folder.
    if (name.find_first_not_of('.') == std::string::npos)
        return std::nullopt;
    if (name.size() > stemLength)
        name.insert(stemLength, ".");
    return name;
}

std::string readOwnText(std::string_view path) {
    const std::optional<std::string> bytes = files::isFile(path) ? files::read(path) : std::nullopt;
    if (!bytes)
        return {};
    std::string text;
    text.reserve(bytes->size());
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        const char character = (*bytes)[i];
        // A line feed that already follows a carriage return passes unchanged, so "a\nb\r\n"
        // becomes "a\r\nb\r\n".
        if (character == '\n' && (i == 0 || (*bytes)[i - 1] != '\r'))
            text += '\r';
        text += character;
    }
    return text;
}

bool writeOwnText(std::string_view path, std::string_view text) {
    return files::save(path, text);
}

}  // namespace morvalen
