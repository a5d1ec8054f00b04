// The values that a session takes and gives.
#pragma once

#include "database/session/Records.h"

#include <string>

namespace morvalen {

/// The "other" value of each attribute that has one.
inline constexpr int otherSector = 27;
inline constexpr int otherCountry = 27;
inline constexpr int otherMarket = 67;
inline constexpr int otherItemType = 20;
inline constexpr int optionItemType = 8;

/// How an instrument is classed. In a filter, 0 lets every value pass.
struct ItemAttributes {
    std::int16_t type = 0;
    std::int16_t sector = 0;
    std::int16_t country = 0;
    std::int16_t market = 0;

    /// Only the low 16 bits of each number count.
    static ItemAttributes of(int type, int sector, int country, int market) {
        return {static_cast<std::int16_t>(type), static_cast<std::int16_t>(sector),
                static_cast<std::int16_t>(country), static_cast<std::int16_t>(market)};
    }

    bool operator==(const ItemAttributes&) const = default;
};

struct OptionTerms {
    std::string underlying;
    Time expiry;
    float strike = 0;
    int type = 0;
};

struct StoredOption {
    OptionTerms terms;
    QXOptionPrices prices{};
};

/// An information item as an update file gives it.
struct InfoRecord {
    std::string objectCode;
    Time date;
    std::string title;
    int tag = QXTagUnknown;
    std::string author;
    std::string clock;
};

/// One line of the information-service list.
struct InfoService {
    std::string name;
    int tag = 0;
};

/// Which value of which reports `QXDatabase::getFundVec` collects.
struct FundQuery {
    enum PeriodKind { Monthly = 1, Quarterly = 2, OnePeriod = 4 };

    int accountType = 0;
    int branch = 0;
    /// The value's name; when it is empty, `columnIndex` is its number.
    std::string shortName;
    int columnIndex = 0;
    int periodKind = OnePeriod;
    int periodCode = 0;
    int firstYear = 0;
    int lastYear = 0;
};

}  // namespace morvalen
