/*
 * Turns a path into a readable name, and a title into a numbered file name that the folder does
 * not hold yet.
 */
#include "app/host/FileNames.h"

#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::size_t stemLength = 6;
constexpr int numberCount = 100;

std::string stemFromTitle(std::string_view title) {
    std::string stem;
    for (const char c : title) {
        // The cast matters where `char` is signed: a byte from 0x80 up would be negative there and
        // pass the comparison.
        const bool ascii = static_cast<unsigned char>(c) < 0x80;
        if (ascii && (isLetter(c) || isDigit(c)) && stem.size() < stemLength)
            stem += c;
    }
    return stem;
}

}  // namespace

std::string fileNameForDisplay(std::string_view path) {
    // Without a separator `find_last_of` gives `npos`, and adding 1 wraps to 0, so the whole path
    // is taken.
    const std::string_view file = path.substr(path.find_last_of("/\\:") + 1);
    std::string name = toLower(file.substr(0, file.find('.')));
    if (!name.empty())
        name.front() = toUpper(name.front());
    return name;
}

std::string makeFileNameFromTitle(std::string_view title, std::string_view folder, std::string_view extension,
                                  std::string_view fallbackName) {
    const std::string suffix = (extension.starts_with('.') ? "" : ".") + std::string(extension);
    const std::string stem = stemFromTitle(title);
    for (int number = 0; !stem.empty() && number < numberCount; ++number) {
        // The title "Ab-12 Growth" gives the stem "Ab12Gr", and the first candidate ends in
        // "Ab12Gr00" and the extension.
        std::string candidate = path::join(folder, formatText("%s%02d%s", stem, number, suffix));
        if (!files::exists(candidate))
            return candidate;
    }
    // Reached with an empty stem or when all hundred numbers are taken. This path is not tested
    // for existence.
    return path::withExtension(path::join(folder, fallbackName), suffix);
}

}  // namespace morvalen
