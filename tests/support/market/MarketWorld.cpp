#include "support/market/MarketWorld.h"

#include <minizip/zip.h>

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
    while (ZTConvRun(session_)) {
    }
    return ZTConvEnd(session_);
}

int MarketWorld::importCloses(std::string_view code, const std::vector<float>& closes) {
    std::string text = formatText("+%s,%s\n", code, code);
    Time day = sample::lastDay;
    for (auto close = closes.rbegin(); close != closes.rend(); ++close) {
        text += formatText("#%d\n%s,0,0,%s,1000\n", day.toYyyymmdd(), code, formatShortest(*close));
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

std::string writeZipFile(const std::string& file,
                         const std::vector<std::pair<std::string, std::string>>& entries, bool utf8Names) {
    constexpr unsigned long utf8NameFlag = 1 << 11;
    const zipFile archive = zipOpen(path::toNative(file).c_str(), APPEND_STATUS_CREATE);
    for (const auto& [entryName, text] : entries) {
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
