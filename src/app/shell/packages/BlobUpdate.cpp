#include "app/shell/packages/BlobUpdate.h"

#include <algorithm>

#include "database/session/QXDatabase.h"
#include "database/sql/Transaction.h"
#include "platform/Bytes.h"
#include "platform/File.h"

namespace morvalen {
namespace {

constexpr std::u16string_view magic = u"#vbindatablobupd";
constexpr std::u16string_view languageTags[] = {u"#swe", u"#eng", u"#den", u"#nor", u"#non"};
constexpr std::size_t nameUnits = 30;
constexpr std::size_t entrySize = 74;
constexpr std::size_t reservedWord = 4;

/// The text of a field ends at its first zero, if it has one.
std::u16string readWideText(ByteReader& in, std::size_t units) {
    std::u16string text(units, u'\0');
    for (char16_t& unit : text)
        unit = in.read<char16_t>();
    return text.substr(0, text.find(u'\0'));
}

/// Empty for a name with a control character, or with one outside Latin-1.
std::string readName(ByteReader& in) {
    const std::u16string wide = readWideText(in, nameUnits);
    const bool isLatin1 =
        std::ranges::all_of(wide, [](char16_t unit) { return unit >= ' ' && unit <= 0xFF; });
    return isLatin1 ? std::string(wide.begin(), wide.end()) : std::string();
}

std::optional<std::string_view> stretchOf(std::string_view bytes, std::uint64_t offset,
                                          std::uint64_t length) {
    if (offset + length > bytes.size())
        return std::nullopt;
    return bytes.substr(offset, length);
}

}  // namespace

BlobResult readBlobUpdate(std::string_view bytes, std::vector<BlobEntry>& entries) {
    ByteReader header(bytes);
    if (readWideText(header, magic.size() + 1) != magic || !header.ok())
        return BlobResult::NoMagic;
    if (std::ranges::count(languageTags, readWideText(header, languageTags[0].size() + 1)) == 0)
        return BlobResult::UnknownLanguage;
    const std::uint64_t tableOffset = header.read<std::uint32_t>();
    const std::uint64_t dataBase = header.read<std::uint32_t>();
    const std::uint64_t count = header.read<std::uint32_t>();
    header.skip(2 * reservedWord);
    const auto table = count == 0 ? std::string_view() : stretchOf(bytes, tableOffset, count * entrySize);
    if (!header.ok() || !table)
        return BlobResult::BadTable;

    std::vector<BlobEntry> found;
    for (ByteReader in(*table); !in.atEnd();) {
        in.skip(reservedWord);
        const int kind = in.read<std::int16_t>();
        std::string name = readName(in);
        const std::uint64_t offset = in.read<std::uint32_t>();
        const auto data = stretchOf(bytes, dataBase + offset, in.read<std::uint32_t>());
        if (name.empty())
            return BlobResult::BadTable;
        if (!data)
            return BlobResult::BadData;
        found.push_back({kind, std::move(name), *data});
    }
    entries = std::move(found);
    return BlobResult::Ok;
}

BlobResult importBlobUpdate(std::string_view path, QXDatabase& database) {
    const auto bytes = files::read(path);
    if (!bytes)
        return BlobResult::CannotOpen;
    std::vector<BlobEntry> entries;
    if (const BlobResult result = readBlobUpdate(*bytes, entries); result != BlobResult::Ok)
        return result;

    db::Transaction transaction(database.database());
    for (const auto& [kind, name, data] : entries) {
        if (!database.putModel(kind, name, data))
            return BlobResult::NotStored;
    }
    return transaction.commit() ? BlobResult::Ok : BlobResult::NotStored;
}

}  // namespace morvalen
