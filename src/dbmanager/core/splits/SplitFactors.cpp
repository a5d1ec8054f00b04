/*
 * Turns the terms of a split, issue or dividend into a price factor and a volume factor, and
 * converts between stored splits and the texts a dialog shows. factorsOf checks and parses those
 * texts and hands the numbers to ComputeFactors, which itself checks no divisor. textsOf goes the
 * other way, from stored numbers to text through FactorText.
 */
#include "dbmanager/core/splits/SplitFactors.h"

#include <algorithm>

#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"
#include "tools/common/dates/TUpdDate.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {

// With 2 new for 1 old, type 0 gives price 0.5 and volume 2; with 1 new for 4 old, type 1 gives
// 0.8 and 1.25. Type 2 with 1 for 4, amount 80 and old price 100 gives 480 / 500 = 0.96 and volume
// 1.25.
Factors ComputeFactors(int type, int newTerm, int oldTerm, float oldPrice, float amount) {
    const auto n = static_cast<float>(newTerm);
    const auto o = static_cast<float>(oldTerm);
    Factors factors;
    switch (type) {
    case 0: factors.price = o / n; break;
    case 1: factors.price = o / (o + n); break;
    case 2:
        factors.price = (n * amount + o * oldPrice) / ((n + o) * oldPrice);
        factors.volume = (n + o) / o;
        return factors;
    default:
        factors.price = 1 - amount / oldPrice;
        factors.volume = 1;
        return factors;
    }
    // Only types 0 and 1 get here; their volume is the inverse of the price, or 0 when the price
    // is not positive.
    factors.volume = factors.price > 0 ? 1 / factors.price : 0;
    return factors;
}

std::string FactorText(float value, char separator) {
    const int decimals = value < 1 ? 7 : value < 10 ? 6 : value < 100 ? 5 : value < 1000 ? 4 : 3;
    return formatFixed(value, decimals, separator);
}

std::string SplitLine(const SplitEntry& split) {
    return SplitTypeText(split.type) + " : " + tools::TUpdDate(split.year, split.month, split.day).AsText() +
           ", " + tools::GetDbText(split.done != 0 ? Text::On : Text::Off);
}

bool IsRatioTerm(std::string_view text) {
    if (text.empty())
        return true;
    if (!std::ranges::all_of(text, [](char c) { return isDigit(c); }))
        return false;
    // Nine digits always fit in 32 bits, so longer texts are refused before parsing, even with
    // leading zeros.
    const std::optional<std::int32_t> value = text.size() <= 9 ? parseInt(text) : std::nullopt;
    return value && *value > 0;
}

bool IsFactorText(std::string_view text, char separator) {
    if (text.empty())
        return true;
    if (IsBadNumber(text, separator) || text == "*")
        return false;
    const std::optional<double> value = parseDouble(text, separator);
    return value && *value != 0;
}

SplitTexts textsOf(const SplitEntry& split, char separator) {
    SplitTexts texts;
    texts.date = tools::TUpdDate(split.year, split.month, split.day).AsText();
    texts.on = split.done != 0;
    texts.type = split.type;
    texts.priceFactor = FactorText(split.priceRatio, separator);
    texts.volumeFactor = FactorText(split.quantityRatio, separator);
    // An amount below 0.00005 counts as none and leaves the field empty.
    texts.amount = split.extraValue < 0.00005F ? std::string() : FactorText(split.extraValue, separator);
    texts.oldTerm = split.extraA > 0 ? std::to_string(split.extraA) : std::string();
    texts.newTerm = split.extraB > 0 ? std::to_string(split.extraB) : std::string();
    return texts;
}

std::optional<Factors> factorsOf(const SplitTexts& texts, char separator) {
    const bool dividend = texts.type == 3;
    const bool priced = texts.type == 2 || dividend;
    if (!dividend && (texts.newTerm.empty() || texts.oldTerm.empty()))
        return std::nullopt;
    if (priced && (texts.oldPrice.empty() || texts.amount.empty()))
        return std::nullopt;
    const int newTerm = dividend ? 0 : leadingInt(texts.newTerm);
    const int oldTerm = dividend ? 0 : leadingInt(texts.oldTerm);
    if (!dividend && (newTerm <= 0 || oldTerm <= 0))
        return std::nullopt;
    float oldPrice = 0;
    float amount = 0;
    if (priced) {
        const std::optional<double> price = parseDouble(texts.oldPrice, separator);
        const std::optional<double> value = parseDouble(texts.amount, separator);
        // Both formulas that use the old price divide by it, so zero gives no factors.
        if (!price || !value || *price == 0)
            return std::nullopt;
        oldPrice = static_cast<float>(*price);
        amount = static_cast<float>(*value);
    }
    return ComputeFactors(texts.type, newTerm, oldTerm, oldPrice, amount);
}

}  // namespace morvalen::kasdb
