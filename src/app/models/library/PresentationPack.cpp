// Export packs: any number of presentation files with their help texts (docs/formats/presentations.md).
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/models/PresentationTexts.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/presentation/PresentationFormat.h"
#include "platform/Bytes.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

constexpr std::string_view magic = "!?LGPRES";
constexpr std::uint8_t currentVersion = 1;
// Two 32-bit sizes, of the presentation and of its help text.
constexpr std::size_t recordHeaderSize = 8;
constexpr std::size_t shortestPresentation = 81;

enum class PackFault { None, CannotOpen, WrongFormat, WrongVersion };

// Both members are views into the bytes given to parsePack(), which must outlive the record.
struct PackRecord {
    std::string_view presentation;
    std::string_view help;
};

struct Pack {
    std::vector<PackRecord> records;  ///< those before the fault
    PackFault fault = PackFault::None;
    std::size_t strayBytes = 0;  ///< at the end, too few to begin a record
};

// A pack is the magic, one version byte and then the records, each with its two sizes, the
// presentation and the help text. The header takes 9 bytes, so one record with 100 bytes of
// presentation and 20 of help makes a pack of 9 + 8 + 100 + 20 = 137 bytes. A header alone is a
// valid pack without records.
Pack parsePack(const std::optional<std::string>& bytes) {
    if (!bytes)
        return {{}, PackFault::CannotOpen};
    ByteReader in(*bytes);
    if (in.bytes(magic.size()) != magic || in.atEnd())
        return {{}, PackFault::WrongFormat};
    if (in.read<std::uint8_t>() > currentVersion)
        return {{}, PackFault::WrongVersion};

    std::vector<PackRecord> records;
    // Fewer than eight bytes at the end are no fault. With 5 more bytes, the pack of 137 still has
    // its one record, and strayBytes is 5.
    while (in.remaining() >= recordHeaderSize) {
        const auto fileSize = in.read<std::uint32_t>();
        const auto helpSize = in.read<std::uint32_t>();
        const PackRecord record{in.bytes(fileSize), in.bytes(helpSize)};
        // The sizes come from the file, so the record counts only if the reader could supply both
        // blocks. The records before it are returned along with the fault, and importPack() still
        // takes them.
        if (!in.ok() || fileSize < shortestPresentation)
            return {records, PackFault::WrongFormat};
        records.push_back(record);
    }
    return {records, PackFault::None, in.remaining()};
}

std::string faultMessage(PackFault fault, std::string_view path) {
    if (fault == PackFault::WrongVersion)
        return std::string(path) + text(Text::HasWrongVersion);
    return text(fault == PackFault::CannotOpen ? Text::CouldNotOpenFile : Text::WrongFileFormat).append(path);
}

/// Writes what an export begins with: the pack that is there, or a header.
PackFault beginPack(ByteWriter& out, std::string_view path) {
    const auto info = files::info(path);
    // A file that exists must be writable, and for a new one the folder must exist. The path is
    // made absolute first so that a bare file name has a folder to check.
    if (info ? info->readOnly : !files::isFolder(path::folderOf(path::absolute(path))))
        return PackFault::CannotOpen;
    // An empty file is treated like a missing one and gets a header.
    if (!info || info->size == 0) {
        out.bytes(magic);
        out.write<std::uint8_t>(currentVersion);
        return PackFault::None;
    }
    // The views in pack point into existing. A failed read comes back as CannotOpen, so existing
    // is dereferenced only when it holds bytes.
    const auto existing = files::read(path);
    const Pack pack = parsePack(existing);
    if (pack.fault == PackFault::None)
        out.bytes(std::string_view(*existing).substr(0, existing->size() - pack.strayBytes));
    return pack.fault;
}

}  // namespace

// Adds to the pack that is there. All of it is built in memory and saved once at the end, so a
// fault in the old pack is reported without writing to it.
bool XPresentationFile::exportPack(std::string_view category, std::span<const std::string> names,
                                   std::string_view packPath) const {
    ByteWriter out;
    if (const PackFault fault = beginPack(out, packPath); fault != PackFault::None)
        return refuse(Feedback::Messages, faultMessage(fault, packPath));

    for (const std::string& name : names) {
        const PresentationEntry* entry = findEntry(category, name);
        const auto stored = entry ? files::read(pathOf(entry->file)) : std::nullopt;
        // Names that are not listed and files that hold no presentation are skipped, and the
        // export still succeeds.
        if (!stored || !XPresentation::fromBytes(*stored))
            continue;
        // The file still has the names that it was last saved under.
        const std::string presentation =
            withPresentationNames(*stored, entry->name, findCategory(category)->name);
        // A presentation without help gets a size of 0 and no help bytes.
        const std::string help = loadHelpText(category, name).text;
        out.write<std::uint32_t>(static_cast<std::uint32_t>(presentation.size()));
        out.write<std::uint32_t>(static_cast<std::uint32_t>(help.size()));
        out.bytes(presentation);
        out.bytes(help);
    }
    return files::save(packPath, out.data()) ||
           refuse(Feedback::Messages, formatText(text(Text::CouldNotSaveNamed), packPath));
}

// Stores the records one by one under the names they carry, replacing presentations that have the
// same names. Those stored before a fault stay in the library and in imported, even though the
// answer is then false.
bool XPresentationFile::importPack(std::string_view packPath, std::vector<std::string>& imported) {
    if (!isOpen_)
        return false;
    const auto importRecord = [&](const PackRecord& record) {
        const auto read = XPresentation::fromBytes(record.presentation);
        // An empty help text is not saved, so help that is already there for a replaced
        // presentation is kept.
        if (!read || !savePresentation(record.presentation, read->category, read->name) ||
            (!record.help.empty() && !saveHelpText(read->category, read->name, record.help)))
            return false;
        imported.push_back(read->title());
        if (const AppContext* context = AppContext::running())
            context->frame().presentationListChanged(read->category, false);
        return true;
    };

    const auto bytes = files::read(packPath);
    const Pack pack = parsePack(bytes);
    // all_of stops at the first record that cannot be stored, and that counts as a wrong format
    // whatever parsePack() found.
    const PackFault fault =
        std::ranges::all_of(pack.records, importRecord) ? pack.fault : PackFault::WrongFormat;
    if (fault != PackFault::None)
        showMessageText(faultMessage(fault, packPath), text(Text::ImportOfPresentations));
    // A pack without records gives false, but no message.
    return fault == PackFault::None && !pack.records.empty();
}

// A file that cannot be read is not called damaged, and neither is a pack of a newer version, for
// which parsePack() returns no records.
bool XPresentationFile::isDamagedPack(std::string_view packPath) {
    const auto bytes = files::read(packPath);
    if (!bytes)
        return false;
    // A record of the right length can still hold no presentation.
    const Pack pack = parsePack(bytes);
    return pack.fault == PackFault::WrongFormat ||
           !std::ranges::all_of(pack.records, [](const PackRecord& record) {
               return XPresentation::fromBytes(record.presentation) != nullptr;
           });
}

}  // namespace morvalen
