#include "database/prices/Splits.h"

namespace morvalen {

void SplitFactors::include(const SplitRec& split) {
    if (!isDone(split))
        return;
    if (split.priceRatio > smallestSplitRatio)
        price *= split.priceRatio;
    if (split.quantityRatio > smallestSplitRatio)
        quantity *= split.quantityRatio;
}

SplitFactors splitsBefore(std::span<const SplitRec> splits, Time date) {
    return SplitWalk(splits).advanceSplits(date);
}

}  // namespace morvalen
