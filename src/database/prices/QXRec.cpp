/*
 * Cleans, repairs and combines price records while keeping undefined values out of comparisons and
 * sums. A period's summary starts as its newest day, passed through assignDefined, and merge then
 * takes in the older days one by one.
 */
#include "database/prices/QXRec.h"

#include <utility>

namespace morvalen {

namespace {

void order(float& lower, float& higher) {
    if (isDefined(lower) && isDefined(higher) && higher < lower)
        std::swap(lower, higher);
}

void add(float& sum, float value) {
    if (isUsable(value))
        sum = isDefined(sum) ? sum + value : value;
}

}  // namespace

QXRec assignDefined(QXRec record) {
    for (const auto value : recordValues) {
        if (!isUsable(record.*value))
            record.*value = undefinedFloat;
    }
    return record;
}

void orderPrices(QXRec& record) {
    // Three swaps sort three values: low 5, close 3, high 4 becomes 3, 5, 4 and then 3, 4, 5.
    order(record.low, record.close);
    order(record.low, record.high);
    order(record.close, record.high);
}

void fillUndefined(QXRec& record, const QXRec& previous) {
    for (const auto value : recordValues) {
        if (isUndefined(record.*value))
            record.*value = previous.*value;
    }
    orderPrices(record);
}

void merge(QXRec& summary, const QXRec& older) {
    add(summary.volume, older.volume);
    add(summary.quantity2, older.quantity2);
    if (isUsable(older.low) && (isUndefined(summary.low) || older.low < summary.low))
        summary.low = older.low;
    if (isUsable(older.high) && (isUndefined(summary.high) || older.high > summary.high))
        summary.high = older.high;
    // Each older usable open replaces the last, so the period's first one remains, while the close
    // stays the newest defined.
    if (isUsable(older.open))
        summary.open = older.open;
    if (isUndefined(summary.close))
        summary.close = older.close;
}

}  // namespace morvalen
