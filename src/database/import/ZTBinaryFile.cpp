// The record that delivers a whole file, uuencoded.
#include <algorithm>

#include "database/import/ZTRecords.h"
#include "database/session/Configuration.h"
#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen::db {
namespace {

constexpr std::size_t maxFileNameLength = 127;
constexpr std::size_t maxFileSize = 64 << 20;

struct KeyedFolder {
    std::string_view key;
    std::string_view subFolder = {};
};

/// By the record's folder index.
constexpr KeyedFolder keyedFolders[] = {
    {"BinDir"},     {"HomeDir", "QXDATA"}, {"Mor61Dir", "PDBA"}, {"SetDir"},   {"ModelDir"},
    {"NetworkDir"}, {"WorkspaceDir"},      {"ChartDir"},         {"TableDir"}, {"AutopilotDir"},
    {"MatrixDir"},  {"IDBPath"},           {"Mor61Dir"}};
// An index out of range also ends up here, and this folder refuses names without an extension.
constexpr int programFolderIndex = 0;

/// Update files come from outside, so they deliver nothing that runs or that steers the suite.
constexpr std::string_view refusedNames[] = {".*",        "*.exe",  "*.com",     "*.bat",       "*.cmd",
                                             "*.dll",     "*.so",   "*.so.*",    "*.sh",        "*.ini",
                                             "*.desktop", "*.conf", "allow.sys", "morvalen.db*"};
constexpr std::string_view programSignatures[] = {"\177ELF", "#!", "MZ"};

bool isAllowedName(std::string_view name, int folderIndex) {
    const bool namesProgram = folderIndex == programFolderIndex && path::extension(name).empty();
    return path::isPlainName(name) && !namesProgram &&
           std::ranges::none_of(refusedNames, [&](auto pattern) { return path::matches(name, pattern); });
}

// Looks at the first bytes of the content, so a program under another extension is refused as
// well.
bool isProgram(std::string_view bytes) {
    return std::ranges::any_of(programSignatures,
                               [&](auto signature) { return bytes.starts_with(signature); });
}

/// Nothing when the user has not set the folder. A relative one lies in the data folder.
std::optional<std::string> folderOf(int index) {
    const std::optional<std::string> folder = getFromAllowSys("Quexal", keyedFolders[index].key);
    if (!folder)
        return std::nullopt;
    return path::join(path::join(directoryPath(DirectoryKind::Data), *folder), keyedFolders[index].subFolder);
}

/// The first character counts the bytes; after it, four characters of six bits each give three.
void uudecodeLine(std::string_view line, std::string& bytes) {
    const auto sixBits = [&](std::size_t index) -> unsigned {
        // A missing character counts as 0, just as a blank does, so a line whose trailing blanks
        // were cut still decodes to its full count.
        return index < line.size() ? static_cast<unsigned>(line[index] - ' ') & 0x3F : 0;
    };
    // For "#0V%T", '#' gives 3 bytes and the rest the values 16, 54, 5 and 52. Byte 0 is (16 << 6
    // | 54) >> 4 = 67, or 'C'. Bytes 1 and 2 shift by 2 and 0, and the cast drops the bits above
    // eight, which gives 'a' and 't'.
    for (std::size_t byte = 0; byte < sixBits(0); ++byte) {
        const std::size_t first = 1 + byte / 3 * 4 + byte % 3;
        const unsigned twelveBits = sixBits(first) << 6 | sixBits(first + 1);
        bytes += static_cast<char>(twelveBits >> (4 - 2 * (byte % 3)));
    }
}

}  // namespace

void ZTRecords::writeBinaryFile(const ZTLine& line) {
    JTokenizer fields = fieldsBeforeContinuation(line);
    const std::string_view name = fields.nextCut(maxFileNameLength);
    int folderIndex = fields.nextInt();
    if (folderIndex < 0 || folderIndex >= std::ssize(keyedFolders))
        folderIndex = programFolderIndex;

    std::string bytes;
    std::string encoded;
    int missingLines = fields.nextInt();
    // The announced lines are read before the file is judged; otherwise those of a refused file
    // would be taken for records of their own.
    for (; missingLines > 0 && nextLine(encoded); --missingLines) {
        // Past the limit, lines are read but not decoded, so bytes exceeds it by at most the 63
        // that one line can hold.
        if (bytes.size() <= maxFileSize)
            uudecodeLine(encoded, bytes);
    }
    // A source that ends early leaves missingLines above 0, and nothing is written of the part
    // that came.
    if (missingLines > 0 || bytes.size() > maxFileSize || !isAllowedName(name, folderIndex) ||
        isProgram(bytes))
        return;
    const std::optional<std::string> folder = folderOf(folderIndex);
    // An unset or missing folder skips the file without counting as a failure; only a save that
    // goes wrong does.
    if (folder && files::isFolder(*folder) && !files::save(path::join(*folder, name), bytes))
        failed_ = true;
}

}  // namespace morvalen::db
