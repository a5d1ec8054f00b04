// Any bytes may be read and changed as a price file, and what is loaded from them is valid.
#include <algorithm>
#include <cstdlib>

#include "database/prices/PriceData.h"
#include "database/prices/QXRec.h"
#include "support/World.h"

using namespace morvalen;

namespace {

// Stores the input as the price file of "A", reads it by every route below, makes one change
// picked by the input's length, and reads the result again. Both passes load stored, weekly and
// monthly periods and abort on a date that is not valid. The single record, the last difference
// and the yearly range are only required to return.
void readEverything(PriceData& prices) {
    constexpr int capacity = 12;
    for (const PeriodKind kind : {PeriodKind::Stored, PeriodKind::Weekly, PeriodKind::Monthly}) {
        std::vector<float> closes(capacity);
        std::vector<Time> dates(capacity);
        std::vector<Time> events(capacity / 3);
        PriceLoad load("A", Time::date(1950, 1, 1), Time::date(2030, 6, 1), capacity, kind);
        load.vectors = {.close = closes.data(), .dates = dates.data(), .events = events.data()};
        // The load returns how many entries it filled. Cutting the vector to that count keeps
        // unfilled dates out of the check.
        dates.resize(prices.load(load));
        if (!std::ranges::all_of(dates, &Time::isValid))
            std::abort();
    }
    QXRec record;
    float lastClose = 0;
    prices.getRecord("A", Time::date(2024, 1, 3), record);
    prices.lastDiff("A", record);
    std::ignore = prices.yearlyRange("A", 2020, 2025, lastClose);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::World world(test::Defaults::None);
    world.write(hashDirPath("prices", "A"), {reinterpret_cast<const char*>(data), size});
    PriceData prices(world.path("prices"));
    readEverything(prices);

    // One change for each input, since a change waits for the disk.
    const Time date = Time::date(2024, 1, 3);
    const SplitRec split{date, splitFlags(QXSplitPlain, true), 0.5F, 2};
    // The length picks the change: an input of 9 bytes gives 9 % 7 = 2 and deletes the record.
    switch (size % 7) {
    case 0: prices.correctRecord("A", {date, 3, 1, 2, 4, 5, 2}, true); break;
    case 1: prices.addRecord("A", undefinedRecord(Time::date(2000, 1, 1, QXKindEvent))); break;
    case 2: prices.deleteRecord("A", date); break;
    case 3: prices.addSplit("A", split); break;
    case 4: prices.deleteSplit("A", date, QXSplitPlain); break;
    case 5: prices.applySplit("A", split); break;
    default: prices.setSplitsDone("A", false);
    }
    // The file as changed must still load with valid dates.
    readEverything(prices);
    return 0;
}
