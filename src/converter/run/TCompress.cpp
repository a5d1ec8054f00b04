/*
 * Unpacks zip and LHA archives into a folder and reports progress to the view after each block.
 * Unpack expands the pattern, picks the reader by extension and brackets each archive with
 * beginUnpacking and endUnpacking. Both readers first check every entry's name and the declared
 * total, and only then create anything, so an archive refused by these checks writes nothing. A
 * later failure or a cancel can leave files behind, whose removal is up to the caller.
 */
#include "converter/run/TCompress.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "converter/run/Job.h"
#include "converter/run/LhaEntries.h"
#include "database/files/TUnzip.h"
#include "database/texts/TextCalls.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen::converter {
namespace {

constexpr std::size_t blockSize = 256 << 10;

/// Archives name their entries in code page 850 unless they mark a name as UTF-8, with either separator.
std::string nameOf(const TUnzip::Entry& entry) {
    // extract builds its target with this same function, so the name that was checked is also the
    // name that is written.
    const std::string name = entry.isUtf8 ? path::fromNative(entry.name) : fromCodePage850(entry.name);
    return replaceAll(name, "\\", "/");
}

/// Whether an entry of that name lands inside the destination.
bool staysInside(std::string_view name) {
    // A name such as "C:a.txt" has a drive without being a full path, so it needs a test of its
    // own.
    const bool hasDrive = name.size() >= 2 && name[1] == ':';
    const auto isHarmless = [](std::string_view part) {
        // Empty parts and "." lead nowhere else, so "a//b" and "./a" may pass.
        return part.empty() || part == "." || path::isPlainName(part);
    };
    return !path::isAbsolute(name) && !hasDrive && std::ranges::all_of(split(name, '/'), isHarmless);
}

/// The capitals of the update disks' own tool: of the plain letters and of å, ä, é and ö only.
std::string upperCaseSwedish(std::string_view text) {
    std::string result(text);
    constexpr std::string_view swedish = "\xE4\xE5\xE9\xF6";
    for (char& c : result)
        if ((c >= 'a' && c <= 'z') || swedish.find(c) != std::string_view::npos)
            c = toUpper(c);
    return result;
}

/// How much of an entry is written, in percent; an empty one is whole.
int percentOf(std::uint64_t done, std::uint64_t size) {
    // The division rounds down: 999 of 1000 bytes give 99, and 100 appears only when everything is
    // written. The case for 0 avoids a division by zero.
    return size == 0 ? 100 : static_cast<int>(100 * done / size);
}

// Stops at the largest value instead of wrapping round. A wrapped total would look small and pass
// hasRoomFor.
std::uint64_t addUpTo(std::uint64_t sum, std::uint64_t size) {
    return size > UINT64_MAX - sum ? UINT64_MAX : sum + size;
}

/// Whether the disk of the destination has room for what the entries declare, so that an archive that only
/// claims to be small cannot fill it.
bool hasRoomFor(std::uint64_t declared, const std::string& destination) {
    std::string folder = path::absolute(destination);
    // The destination may not exist yet, so the climb goes up to the nearest folder that does, and
    // at the latest stops at the root, whose path is one character long.
    while (!files::isFolder(folder) && folder.size() > 1)
        folder = std::string(path::folderOf(path::withoutSeparator(folder)));
    std::error_code error;
    const auto space = std::filesystem::space(path::toNative(folder), error);
    // When the free space cannot be found out, the archive is let through; a full disk then shows
    // up as a failed write.
    return error || declared <= space.available;
}

/// Writes the entry that `archive` has just reached, reading it through `block`.
UnpackResult extractLha(RunView& view, LhaEntries& archive, const LHAFileHeader& header,
                        const std::string& destination, std::span<char> block) {
    const std::string name = lhaEntryName(header);
    const std::string target = path::join(destination, name);
    // A folder entry has no data to read, so creating the folder completes it.
    if (isLhaFolder(header)) {
        files::createFolders(target);
        return UnpackResult::Done;
    }
    files::createFolders(path::folderOf(target));
    File file(target, File::Mode::Create);
    if (!file)
        return UnpackResult::CannotWrite;
    std::uint64_t done = 0;
    std::uint16_t sum = 0;
    // The 1 only gets the loop started. The final pass reads 0 bytes and still reports progress,
    // which is how an empty entry comes to show 100 percent.
    for (std::size_t got = 1; got > 0;) {
        if (view.isCancelled())
            return UnpackResult::Cancelled;
        got = archive.read(block);
        // Tested before the write, so an entry never puts more on the disk than the length that
        // was counted for the free space.
        if (done + got > header.length)
            return UnpackResult::BadEntry;
        if (!file.write({block.data(), got}))
            return UnpackResult::CannotWrite;
        sum = lhaChecksum(sum, {block.data(), got});
        done += got;
        view.showEntry(name, percentOf(done, header.length));
    }
    // A damaged or unknown compression ends early, or with bytes other than those stored.
    if (done != header.length || sum != header.crc)
        return UnpackResult::BadEntry;
    // Closing can still fail when buffered data is written out, so its result decides whether the
    // entry is done.
    return file.close() ? UnpackResult::Done : UnpackResult::CannotWrite;
}

}  // namespace

UnpackCaptions unpackCaptions(int language, std::string_view archive) {
    // Whatever does not end in .lzh is marked as a zip archive.
    const std::string mark = isLhaName(archive) ? " (LZH)" : " (ZIP)";
    if (language == QXSwedish)
        return {"Dekomprimerar...", "Arkiv:", "Destination:", "Fil:" + mark, "Avbryt"};
    if (language == QXFinnish)
        return {"Purkaa...", "Tiedosto:", "Hakemistoon:", "Tiedostossa:" + mark, "Peruuta"};
    return {"Decompressing...", "Archive:", "Destination Path:", "File:" + mark, "Cancel"};
}

bool isLhaName(std::string_view path) {
    return path::hasExtension(path, ".lzh");
}

bool isArchiveName(std::string_view path) {
    return path::hasExtension(path, ".zip") || isLhaName(path);
}

UnpackResult TCompress::Unpack(std::string_view pattern, const std::string& destination) {
    const std::vector<std::string> archives = matchingFiles(pattern);
    if (archives.empty())
        return UnpackResult::NoMatch;
    // The pattern's own extension decides, not those of the files found: "*.zip" is accepted,
    // while "update.*" is refused even if it matches a zip archive. One call therefore handles one
    // kind of archive.
    if (!isArchiveName(pattern))
        return UnpackResult::NoArchive;
    const bool lha = isLhaName(pattern);

    UnpackResult firstFailure = UnpackResult::Done;
    for (const std::string& archive : archives) {
        // The window names the archive in capitals, as the update disks list them.
        view_.beginUnpacking(std::string(path::folderOf(archive)) + upperCaseSwedish(path::fileName(archive)),
                             destination);
        const UnpackResult result = lha ? unpackLha(archive, destination) : unpackZip(archive, destination);
        view_.endUnpacking();
        // A cancel overrides the result, even that of an archive which has just been completed.
        if (view_.isCancelled())
            return UnpackResult::Cancelled;
        // Later archives are still unpacked after a failure, but the first one is reported: Done,
        // BadEntry, NoRoom gives BadEntry.
        if (firstFailure == UnpackResult::Done)
            firstFailure = result;
    }
    return firstFailure;
}

UnpackResult TCompress::unpackZip(const std::string& path, const std::string& destination) {
    TUnzip archive;
    if (!archive.open(path))
        return UnpackResult::BadArchive;
    // One name that leads outside refuses the whole archive, before its first file is written.
    if (!std::ranges::all_of(archive.entries(),
                             [](const TUnzip::Entry& entry) { return staysInside(nameOf(entry)); }))
        return UnpackResult::UnsafePath;
    std::uint64_t declared = 0;
    for (const TUnzip::Entry& entry : archive.entries())
        declared = addUpTo(declared, entry.size);
    if (!hasRoomFor(declared, destination))
        return UnpackResult::NoRoom;
    UnpackResult result = UnpackResult::Done;
    for (std::size_t index = 0; index < archive.entries().size() && result == UnpackResult::Done; ++index) {
        // Folder entries are skipped because extract creates the folders that its files need. A
        // folder without files is therefore not created.
        if (!archive.entries()[index].isFolder())
            result = extract(archive, index, destination);
    }
    return result;
}

// The name is not checked again here, so unpackZip must have passed all entries first.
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
    // The read tells three cases apart: no value is an error, 0 is the end of the entry, and
    // anything else is the number of bytes to write. The loop's own condition fails only on a
    // cancel, so the line after it returns Cancelled.
    for (std::uint64_t done = 0; !view_.isCancelled();) {
        const std::optional<std::size_t> count = archive.read(block);
        if (!count)
            return UnpackResult::BadEntry;
        if (*count == 0)
            return file.close() ? UnpackResult::Done : UnpackResult::CannotWrite;
        if (!file.write({block.data(), *count}))
            return UnpackResult::CannotWrite;
        done += *count;
        view_.showEntry(name, percentOf(done, entry.size));
    }
    return UnpackResult::Cancelled;
}

UnpackResult TCompress::unpackLha(const std::string& path, const std::string& destination) {
    // The entries are read twice: every name and size is checked before anything is written.
    std::size_t count = 0;
    std::uint64_t declared = 0;
    {
        // The inner scope closes this reader before the second pass opens the file anew; a reader
        // only moves forward.
        LhaEntries archive(path);
        for (LHAFileHeader* header = archive.next(); header != nullptr; header = archive.next(), ++count) {
            const auto storedInside = [](const std::string& name) { return staysInside(lhaPathName(name)); };
            // Links are refused because a later entry could be written through one to a place
            // outside the destination. The library's cleaned path and the names as stored must
            // both stay inside.
            if (header->symlink_target != nullptr || !staysInside(lhaEntryName(*header)) ||
                !std::ranges::all_of(lhaStoredNames(*header), storedInside))
                return UnpackResult::UnsafePath;
            declared = addUpTo(declared, header->length);
        }
    }
    // LhaEntries reports no error on opening. A file that cannot be opened or holds no LHA entry
    // shows itself by yielding none.
    if (count == 0)
        return UnpackResult::BadArchive;
    if (!hasRoomFor(declared, destination))
        return UnpackResult::NoRoom;

    // The second pass does the writing. It is bound to the number of entries checked above, so an
    // entry beyond that count is not written, and coming up short makes the archive bad.
    LhaEntries archive(path);
    std::vector<char> block(blockSize);
    for (std::size_t index = 0; index < count; ++index) {
        const LHAFileHeader* header = archive.next();
        if (header == nullptr)
            return UnpackResult::BadArchive;
        // Reading takes its data from the entry that next() reached last, so each entry must be
        // extracted before the following call. One block serves them all.
        const UnpackResult result = extractLha(view_, archive, *header, destination, block);
        if (result != UnpackResult::Done)
            return result;
    }
    return UnpackResult::Done;
}

}  // namespace morvalen::converter
