#include "converter/run/TCompress.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "converter/run/Job.h"
#include "database/files/TUnzip.h"
#include "database/texts/TextCalls.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "platform/Strings.h"

namespace morvalen::converter {
namespace {

constexpr std::size_t blockSize = 256 << 10;

/// Archives name their entries in code page 850 unless they mark a name as UTF-8, with either separator.
std::string nameOf(const TUnzip::Entry& entry) {
    const std::string name = entry.isUtf8 ? path::fromNative(entry.name) : fromCodePage850(entry.name);
    return replaceAll(name, "\\", "/");
}

bool staysInside(const TUnzip::Entry& entry) {
    const std::string name = nameOf(entry);
    const bool hasDrive = name.size() >= 2 && name[1] == ':';
    const auto isHarmless = [](std::string_view part) {
        return part.empty() || part == "." || path::isPlainName(part);
    };
    return !path::isAbsolute(name) && !hasDrive && std::ranges::all_of(split(name, '/'), isHarmless);
}

/// Whether the disk of the destination has room for what the entries declare, so that an archive that only
/// claims to be small cannot fill it.
bool hasRoomFor(const TUnzip& archive, const std::string& destination) {
    std::uint64_t declared = 0;
    for (const TUnzip::Entry& entry : archive.entries())
        declared = entry.size > UINT64_MAX - declared ? UINT64_MAX : declared + entry.size;
    std::string folder = path::absolute(destination);
    while (!files::isFolder(folder) && folder.size() > 1)
        folder = std::string(path::folderOf(path::withoutSeparator(folder)));
    std::error_code error;
    const auto space = std::filesystem::space(path::toNative(folder), error);
    return error || declared <= space.available;
}

}  // namespace

UnpackCaptions unpackCaptions(int language) {
    // Only zip archives are unpacked here.
    const std::string zipMark = " (ZIP)";
    if (language == QXSwedish)
        return {"Dekomprimerar...", "Arkiv:", "Destination:", "Fil:" + zipMark, "Avbryt"};
    if (language == QXFinnish)
        return {"Purkaa...", "Tiedosto:", "Hakemistoon:", "Tiedostossa:" + zipMark, "Peruuta"};
    return {"Decompressing...", "Archive:", "Destination Path:", "File:" + zipMark, "Cancel"};
}

bool isArchiveName(std::string_view path) {
    return path::hasExtension(path, ".zip") || path::hasExtension(path, ".lzh");
}

UnpackResult TCompress::Unpack(std::string_view pattern, const std::string& destination) {
    const std::vector<std::string> archives = matchingFiles(pattern);
    if (archives.empty())
        return UnpackResult::NoMatch;
    if (!isArchiveName(pattern))
        return UnpackResult::NoArchive;
    if (path::hasExtension(pattern, ".lzh"))
        return UnpackResult::NoLhaEngine;

    UnpackResult firstFailure = UnpackResult::Done;
    for (const std::string& archive : archives) {
        view_.beginUnpacking(archive, destination);
        const UnpackResult result = unpackZip(archive, destination);
        view_.endUnpacking();
        if (view_.isCancelled())
            return UnpackResult::Cancelled;
        if (firstFailure == UnpackResult::Done)
            firstFailure = result;
    }
    return firstFailure;
}

UnpackResult TCompress::unpackZip(const std::string& path, const std::string& destination) {
    TUnzip archive;
    if (!archive.open(path))
        return UnpackResult::BadArchive;
    if (!std::ranges::all_of(archive.entries(), staysInside))
        return UnpackResult::UnsafePath;
    if (!hasRoomFor(archive, destination))
        return UnpackResult::NoRoom;
    UnpackResult result = UnpackResult::Done;
    for (std::size_t index = 0; index < archive.entries().size() && result == UnpackResult::Done; ++index) {
        if (!archive.entries()[index].isFolder())
            result = extract(archive, index, destination);
    }
    return result;
}

UnpackResult TCompress::extract(TUnzip& archive, std::size_t index, const std::string& destination) {
    const TUnzip::Entry& entry = archive.entries()[index];
    if (!archive.openEntry(index))
        return UnpackResult::BadEntry;
    const std::string name = nameOf(entry);
    const std::string target = path::join(destination, name);
    files::createFolders(path::folderOf(target));
    File file(target, File::Mode::Create);
    if (!file)
        return UnpackResult::CannotWrite;

    std::vector<char> block(blockSize);
    for (std::uint64_t done = 0; !view_.isCancelled();) {
        const std::optional<std::size_t> count = archive.read(block);
        if (!count)
            return UnpackResult::BadEntry;
        if (*count == 0)
            return file.close() ? UnpackResult::Done : UnpackResult::CannotWrite;
        if (!file.write({block.data(), *count}))
            return UnpackResult::CannotWrite;
        done += *count;
        view_.showEntry(name, static_cast<int>(100 * done / entry.size));
    }
    return UnpackResult::Cancelled;
}

}  // namespace morvalen::converter
