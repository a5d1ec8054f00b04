/*
 * Keeps each instrument's delivered records in memory and changes them in place when a split
 * comes, so that a second split works on prices the first has already adjusted.
 */
#include "database/import/DeliveredPrices.h"

#include "database/prices/QXRec.h"

namespace morvalen::db {

void DeliveredPrices::add(std::string_view code, const QXRec& record) {
    instruments_[std::string(code)].records.push_back(record);
}

void DeliveredPrices::remove(std::string_view code, Time date) {
    std::erase_if(instruments_[std::string(code)].records,
                  [date](const QXRec& record) { return record.date == date; });
}

// This forgets the splits as well, so the same split adjusts records that are added afterwards.
void DeliveredPrices::remove(std::string_view code) {
    instruments_.erase(std::string(code));
}

std::vector<QXRec> DeliveredPrices::adjust(std::string_view code, const SplitRec& split) {
    Instrument& instrument = instruments_[std::string(code)];
    std::vector<QXRec> adjusted;
    if (!instrument.splits.emplace(split.date.dayKey(), splitType(split)).second)
        return adjusted;
    for (QXRec& record : instrument.records) {
        // A record of the split's own date is adjusted too.
        if (record.date <= split.date) {
            applySplitFactors(record, rewriteFactors(split));
            adjusted.push_back(record);
        }
    }
    return adjusted;
}

}  // namespace morvalen::db
