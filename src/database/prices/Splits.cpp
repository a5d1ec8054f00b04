/*
 * Decides which splits may be stored or may rewrite prices, and turns them into factors. Done
 * splits multiply into running factors, which a SplitWalk collects from the newest split back.
 */
#include "database/prices/Splits.h"

#include <cmath>

namespace morvalen {

bool isStorable(const SplitRec& split) {
    const auto isRatio = [](float ratio) { return std::isfinite(ratio) && ratio >= smallestSplitRatio; };
    return split.date.isValid() && isRatio(split.priceRatio) && isRatio(split.quantityRatio);
}

bool isRewritable(const SplitRec& split) {
    return isStorable(split) && split.priceRatio > smallestSplitRatio &&
           split.quantityRatio > smallestSplitRatio;
}

void SplitFactors::include(const SplitRec& split) {
    if (!isDone(split))
        return;
    // A ratio equal to the smallest is storable yet changes nothing, so the factor is left alone.
    if (split.priceRatio > smallestSplitRatio)
        price *= split.priceRatio;
    if (split.quantityRatio > smallestSplitRatio)
        quantity *= split.quantityRatio;
}

SplitFactors rewriteFactors(const SplitRec& split) {
    // Other types derive the quantity from the price: a price ratio of 0.5 gives a quantity factor
    // of 2.
    const bool ownQuantityRatio = splitType(split) == QXSplitNewIssue || splitType(split) == QXSplitDividend;
    return {split.priceRatio, ownQuantityRatio ? split.quantityRatio : 1 / split.priceRatio};
}

SplitFactors splitsBefore(std::span<const SplitRec> splits, Time date) {
    return SplitWalk(splits).advanceSplits(date);
}

}  // namespace morvalen
