/*
 * Opens a session on a test world's database, fills it by running texts through the importer, and
 * reads prices back as columns. A text is written to a file before it is imported, and generated
 * closes become such a text. Apart from the session, it builds LHA archives in memory and zip
 * archives on disk.
 */
#include "support/market/MarketWorld.h"

#include <minizip/zip.h>

#include <algorithm>
#include <stdexcept>

#include "database/api/SessionTable.h"
#include "platform/Environment.h"
#include "platform/Numbers.h"
#include "platform/Path.h"

namespace morvalen::test {

std::string sample::path() {
    return programFolder() + "sample/test-market.txt";
}

const std::string_view alfaUpdate = R"(+ALFA,Alfa Industri
#20240102
ALFA,204,198,200,1000,*,199
#20240103
ALFA,208,200,206,1500,*,201
#20240104
ALFA,105,102,104,4000,*,103
&SALFA,20240103,0.5,0,2,1
%Z1Demo,1
ALFA
)";

// The World base is complete before the logon, and still exists at the logoff in the destructor.
MarketWorld::MarketWorld(Defaults defaults)
    : World(defaults), session_(KessaDBLogon(nullptr, nullptr, 0, nullptr)) {
    if (session_ == 0)
        throw std::runtime_error("cannot open the test's database");
}

MarketWorld::~MarketWorld() {
    KessaDBLogoff(session_);
}

QXDatabase& MarketWorld::database() const {
    return *db::sessionOf(session_);
}

int MarketWorld::import(std::string_view ztText, bool noPrices) {
    return importFile(write("import.txt", ztText), noPrices);
}

int MarketWorld::importFile(const std::string& path, bool noPrices) {
    if (!ZTConvStartFromFile(session_, path.c_str(), noPrices))
        throw std::runtime_error("cannot read " + path);
    // The import runs until ZTConvRun returns 0; only then is it ended, which gives the result.
    while (ZTConvRun(session_)) {
    }
    return ZTConvEnd(session_);
}

int MarketWorld::importCloses(std::string_view code, const std::vector<float>& closes) {
    std::string text = formatText("+%s,%s\n", code, code);
    Time day = sample::lastDay;
    // Goes backwards from the last day, so the last close falls on it and the newest day stands
    // first in the text.
    for (auto close = closes.rbegin(); close != closes.rend(); ++close) {
        text += formatText("#%d\n%s,0,0,%s,1000\n", day.toYyyymmdd(), code, formatShortest(*close));
        // Weekday 0 is a Monday, from which 3 days lead back to Friday.
        day = day.subtract(TimeUnit::Days, day.weekday() == 0 ? 3 : 1);
    }
    return import(text);
}

Series MarketWorld::load(const char* code, QXDayKind period, bool raw) const {
    constexpr int capacity = 40000;
    Series series;
    const auto resize = [&](int count, int events) {
        for (auto* column :
             {&series.high, &series.low, &series.open, &series.close, &series.volume, &series.quantity2})
            column->resize(count);
        series.dates.resize(count);
        series.events.resize(events);
    };
    // The loader writes through plain pointers, so the columns need their full length beforehand;
    // afterwards they are cut to the counts it reports.
    resize(capacity, capacity / 3);
    Time first = Time::date(1900, 1, 1);
    Time last = Time::date(2099, 12, 31);
    int events = 0;
    const int count = (raw ? KessaDBLoadPriceDataRaw : KessaDBLoadPriceData)(
        session_, period, code, series.high.data(), series.low.data(), series.open.data(),
        series.close.data(), series.volume.data(), series.quantity2.data(), series.events.data(), &events,
        series.dates.data(), &first, &last, capacity);
    resize(count, events);
    return series;
}

std::string MarketWorld::priceFile(std::string_view code) const {
    return hashDirPath(database().getPDBAPath(), code);
}

std::string MarketWorld::writeZip(std::string_view name,
                                  const std::vector<std::pair<std::string, std::string>>& entries,
                                  bool utf8Names) const {
    return writeZipFile(write(name, ""), entries, utf8Names);
}

std::string lhaArchive(const std::vector<std::pair<std::string, std::string>>& entries, int level) {
    // Appends the low `count` bytes of the value, lowest first: 11 in 2 bytes is 0B 00.
    const auto little = [](std::string& bytes, std::size_t value, int count) {
        for (int byte = 0; byte < count; ++byte)
            bytes += static_cast<char>(value >> (8 * byte) & 0xFF);
    };
    std::string archive;
    for (const auto& [name, text] : entries) {
        // A CRC-16 over the unpacked text, with the reflected polynomial 0xA001 and a start of 0.
        std::uint16_t crc = 0;
        for (const char c : text) {
            crc ^= static_cast<std::uint8_t>(c);
            for (int bit = 0; bit < 8; ++bit)
                crc = static_cast<std::uint16_t>(crc & 1 ? (crc >> 1) ^ 0xA001 : crc >> 1);
        }
        const bool folder = name.ends_with('/');
        // Entries are stored unpacked, so the packed and the original size are the same. The bytes
        // in front of the method are added last, as they depend on the rest.
        std::string header = folder ? "-lhd-" : "-lh0-";
        little(header, text.size(), 4);
        little(header, text.size(), 4);
        if (level == 0) {
            little(header, 0x58210000, 4);  // 2024-01-01 00:00 as MS-DOS writes it
            header += folder ? '\x10' : '\x20';
            header += '\0';
            // One byte holds the name's length, and one the header's size, which is that length
            // plus 22; so at most 233 characters fit.
            header += static_cast<char>(name.size());
            header += name;
            little(header, crc, 2);
            // The sum, modulo 256, leaves out the first two bytes of the entry, which are the size
            // and the sum itself.
            std::uint8_t sum = 0;
            for (const char c : header)
                sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(c));
            archive += static_cast<char>(header.size());
            archive += static_cast<char>(sum);
            archive += header + text;
            continue;
        }
        little(header, 1704067200, 4);  // 2024-01-01 as Unix counts it
        header += '\x20';
        header += '\x02';
        little(header, crc, 2);
        header += 'U';
        // The search starts before a folder's closing slash: in "a/b/" it finds the one at index
        // 1, which splits off "a/".
        const std::size_t slash = name.rfind('/', name.size() - (folder ? 2 : 1));
        std::string folders = slash == std::string::npos ? "" : name.substr(0, slash + 1);
        // In this extension the byte FF separates the folders, not a slash.
        std::ranges::replace(folders, '/', '\xFF');
        const std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
        std::string extensions;
        for (const auto& [kind, data] : {std::pair('\x01', folder ? std::string() : file),
                                         std::pair('\x02', folder ? folders + file : folders)}) {
            // The size counts its own 2 bytes and the kind, so 8 characters of data give 11.
            little(extensions, 3 + data.size(), 2);
            extensions += kind;
            extensions += data;
        }
        // A size of 0 ends the chain of extensions.
        little(extensions, 0, 2);
        std::string whole;
        little(whole, 2 + header.size() + extensions.size(), 2);
        archive += whole + header + extensions + text;
    }
    // A zero byte where the next header would begin marks the end of the archive.
    return archive + '\0';
}

std::string writeZipFile(const std::string& file,
                         const std::vector<std::pair<std::string, std::string>>& entries, bool utf8Names) {
    // Bit 11 of an entry's flags declares its name to be UTF-8. The bytes of the name are passed
    // on unchanged either way.
    constexpr unsigned long utf8NameFlag = 1 << 11;
    const zipFile archive = zipOpen(path::toNative(file).c_str(), APPEND_STATUS_CREATE);
    for (const auto& [entryName, text] : entries) {
        // Negative window bits make a raw deflate stream without the zlib header, as zip entries
        // need it.
        zipOpenNewFileInZip4(archive, entryName.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                             Z_BEST_SPEED, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                             utf8Names ? utf8NameFlag : 0);
        zipWriteInFileInZip(archive, text.data(), static_cast<unsigned>(text.size()));
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
    return file;
}

}  // namespace morvalen::test
