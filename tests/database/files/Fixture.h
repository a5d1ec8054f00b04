// What the tests of price files, reports and the import share.
#pragma once

#include <gmock/gmock.h>

#include "database/prices/QXRec.h"
#include "database/session/QXDatabase.h"
#include "platform/File.h"
#include "support/market/MarketWorld.h"

namespace morvalen::test {

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr float none = undefinedFloat;

constexpr Time day(int yyyymmdd) {
    return Time::fromYyyymmdd(yyyymmdd);
}

/// High, low, close, volume, second quantity and open.
inline std::vector<float> valuesOf(const QXRec& record) {
    return {record.high, record.low, record.close, record.volume, record.quantity2, record.open};
}

class MarketTest : public testing::Test {
protected:
    PriceData& prices() { return world.database().getPDBA(); }
    std::vector<float> closes(const char* code = "A") { return world.load(code).close; }
    std::vector<float> lastValues(const char* code = "A") {
        QXRec record;
        return KessaDBGetLastRec(session, code, &record) ? valuesOf(record) : std::vector<float>();
    }

    MarketWorld world;
    int session = world.session();
};

}  // namespace morvalen::test
