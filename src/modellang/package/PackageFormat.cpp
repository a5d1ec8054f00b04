#include "modellang/package/PackageFormat.h"

#include "modellang/library/FunctionFiles.h"
#include "platform/Bytes.h"

namespace morvalen::modellang {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view recordMagic = "\244FXFun&jag\244\0"sv;
constexpr std::int32_t stateWritable = 4;
constexpr std::int32_t stateReadOnly = 5;

struct Limits {
    std::int64_t shortest;
    std::int64_t longest;

    [[nodiscard]] bool admit(std::int64_t length) const { return length >= shortest && length <= longest; }
    [[nodiscard]] bool admit(const std::string& text) const { return admit(std::ssize(text)); }
};

constexpr Limits libraryNameLimits{1, 39};
constexpr Limits functionNameLimits{1, 59};
constexpr Limits fileNameLimits{1, 8};
constexpr Limits sourceLimits{1, 49'999};
constexpr Limits helpLimits{0, 49'999};

void writeText(ByteWriter& writer, std::string_view text) {
    writer.write<std::int32_t>(static_cast<std::int32_t>(text.size()));
    writer.bytes(text);
}

std::string_view readText(ByteReader& reader, Limits limits) {
    const auto length = reader.read<std::int32_t>();
    if (!limits.admit(length))
        reader.fail();
    return reader.bytes(static_cast<std::size_t>(length));
}

PackageRecord readRecord(ByteReader& reader, const XScrambler& scrambler) {
    PackageRecord record;
    reader.skip(recordMagic.size());
    record.name.library = upToZero(readText(reader, libraryNameLimits));
    record.folder = readText(reader, fileNameLimits);
    record.name.function = upToZero(readText(reader, functionNameLimits));
    record.fileName = readText(reader, fileNameLimits);
    record.readOnly = reader.read<std::int32_t>() == stateReadOnly;
    reader.skip(sizeof functionFileVersion);
    record.secret = reader.read<std::int32_t>() != 0;
    record.source = upToZero(scrambler.unscramble(readText(reader, sourceLimits)));
    record.help = upToZero(readText(reader, helpLimits));
    return record;
}

/// After a whole record, a file that is cut inside the magic counts too. A file that does not begin with the
/// whole magic is no package at all.
bool beginsRecord(std::string_view bytes, bool isFirst) {
    if (isFirst)
        return bytes.starts_with(recordMagic);
    return !bytes.empty() && recordMagic.starts_with(bytes.substr(0, recordMagic.size()));
}

}  // namespace

Package parsePackage(std::string_view bytes, const XScrambler& scrambler) {
    ByteReader reader(bytes);
    Package package;
    while (beginsRecord(bytes.substr(package.length), package.records.empty())) {
        PackageRecord record = readRecord(reader, scrambler);
        package.broken = !reader.ok() || package.records.size() == maxPackageRecords;
        if (package.broken)
            break;
        package.records.push_back(std::move(record));
        package.length = bytes.size() - reader.remaining();
    }
    return package;
}

std::optional<RecordPart> findUnfitPart(const PackageRecord& record) {
    if (!libraryNameLimits.admit(record.name.library) || !fileNameLimits.admit(record.folder))
        return RecordPart::Library;
    if (!functionNameLimits.admit(record.name.function) || !fileNameLimits.admit(record.fileName))
        return RecordPart::Function;
    if (!sourceLimits.admit(record.source) || !helpLimits.admit(record.help))
        return RecordPart::Texts;
    return std::nullopt;
}

std::string encodeRecord(const PackageRecord& record, const XScrambler& scrambler) {
    ByteWriter writer;
    writer.bytes(recordMagic);
    writeText(writer, record.name.library);
    writeText(writer, record.folder);
    writeText(writer, record.name.function);
    writeText(writer, record.fileName);
    writer.write<std::int32_t>(record.readOnly ? stateReadOnly : stateWritable);
    writer.write<std::int32_t>(functionFileVersion);
    writer.write<std::int32_t>(record.secret ? 1 : 0);
    writeText(writer, scrambler.scramble(record.source));
    writeText(writer, record.help);
    return writer.take();
}

}  // namespace morvalen::modellang
