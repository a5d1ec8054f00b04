#include "database/files/HashDir.h"

#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

constexpr int outerFolders = 16;
constexpr int innerFolders = 2;
constexpr std::size_t shortNameLength = 8;

}  // namespace

bool isFileCode(std::string_view code) {
    return code.size() <= maxCodeLength && path::isPlainName(code);
}

DirectoryHash directoryHash(std::string_view code) {
    constexpr std::string_view padding = "ANSDJURGCJS";
    code = code.substr(0, maxCodeLength);
    const std::string padded = std::string(padding.substr(0, maxCodeLength - code.size())).append(code);
    const auto cyclic = [&](std::size_t index) -> int {
        return static_cast<unsigned char>(padded[index % maxCodeLength]);
    };

    int sum = 0;
    for (const char character : code)
        sum += static_cast<unsigned char>(character);
    int mixed = 0;
    for (std::size_t j = 0; j <= maxCodeLength; ++j)
        mixed += (3 * cyclic(19 - j) + 3) ^ cyclic(j);
    return {sum % outerFolders, mixed % innerFolders};
}

std::string shortFileName(std::string_view code) {
    std::string name(code);
    if (name.size() > shortNameLength)
        name.insert(shortNameLength, 1, '.');
    return name;
}

std::string hashDirPath(std::string_view folder, std::string_view code) {
    if (!isFileCode(code))
        return {};
    const auto [outer, inner] = directoryHash(code);
    return std::string(folder) + '/' + std::to_string(outer) + '/' + std::to_string(inner) + '/' +
           shortFileName(code);
}

HashDir::HashDir(std::string_view folder) : folder_(path::withoutSeparator(folder)) {}

bool HashDir::createTree() const {
    bool created = files::createFolders(cacheFolder());
    for (int outer = 0; outer < outerFolders; ++outer) {
        for (int inner = 0; inner < innerFolders; ++inner)
            created &=
                files::createFolders(folder_ + '/' + std::to_string(outer) + '/' + std::to_string(inner));
    }
    return created;
}

}  // namespace morvalen
