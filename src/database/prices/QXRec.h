// The arithmetic of price records. An undefined value never takes part in it.
#pragma once

#include "database/prices/Splits.h"
#include "foundation/core/Undefined.h"

#include <array>
#include <cmath>

namespace morvalen {

/// Records dated outside these years are neither stored nor loaded.
inline constexpr int firstPriceYear = 1930;
inline constexpr int lastPriceYear = 2031;

inline constexpr std::array recordValues{&QXRec::high,   &QXRec::low,       &QXRec::close,
                                         &QXRec::volume, &QXRec::quantity2, &QXRec::open};

[[nodiscard]] constexpr bool isPriceDate(Time date) {
    return date.getYear() >= firstPriceYear && date.getYear() <= lastPriceYear && date.isValid();
}

/// Defined and finite.
[[nodiscard]] inline bool isUsable(float value) {
    return isDefined(value) && std::isfinite(value);
}

/// Whether readers take the record as a day with prices.
[[nodiscard]] inline bool isTradingDay(const QXRec& record) {
    return record.date.getTag() == QXKindDay && isUsable(record.close) && isPriceDate(record.date);
}

/// A record whose values are all undefined.
[[nodiscard]] constexpr QXRec undefinedRecord(Time date = Time()) {
    return {date,           undefinedFloat, undefinedFloat, undefinedFloat,
            undefinedFloat, undefinedFloat, undefinedFloat};
}

/// A copy in which infinities and NaNs have become undefined.
[[nodiscard]] QXRec assignDefined(QXRec record);

/// Swaps values until low <= close <= high.
void orderPrices(QXRec& record);

/// Takes every undefined value from `previous`, then orders the prices.
void fillUndefined(QXRec& record, const QXRec& previous);

/// Extends the summary of a week or a month by an older record of that period.
void merge(QXRec& summary, const QXRec& older);

/// Leaves undefined values undefined, and makes a NaN so.
inline void applySplitFactors(QXRec& record, SplitFactors factors) {
    // This one comparison fails for both.
    const auto scale = [](float& value, float factor) {
        value = std::islessgreater(value, undefinedFloat) ? value * factor : undefinedFloat;
    };
    scale(record.high, factors.price);
    scale(record.low, factors.price);
    scale(record.close, factors.price);
    scale(record.open, factors.price);
    scale(record.volume, factors.quantity);
    scale(record.quantity2, factors.quantity);
}

}  // namespace morvalen
