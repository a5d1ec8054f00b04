// What a split or an issue does to prices and volumes: its two factors from the ratio, the old price and
// the amount, and the texts the split dialogs show them in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "database/prices/PriceTypes.h"

namespace morvalen::kasdb {

struct Factors {
    float price = 0;
    float volume = 0;
};

/// The factors of a split (type 0), bonus issue (1), new issue (2) or dividend (3), in single precision:
/// `newTerm` new shares for `oldTerm` old ones, the old price and the amount of a new issue or dividend.
[[nodiscard]] Factors ComputeFactors(int type, int newTerm, int oldTerm, float oldPrice, float amount);

/// A factor with 7 decimals below 1, 6 below 10, 5 below 100, 4 below 1000, else 3.
[[nodiscard]] std::string FactorText(float value, char separator);
/// The line of the split list: "Split : 2024-06-05, På".
[[nodiscard]] std::string SplitLine(const SplitEntry& split);

/// A ratio term: empty, or digits with a value above 0.
[[nodiscard]] bool IsRatioTerm(std::string_view text);
/// An amount or factor: empty, or a number that is not zero.
[[nodiscard]] bool IsFactorText(std::string_view text, char separator);

/// The texts that the split dialog shows of a stored split.
struct SplitTexts {
    std::string date;
    bool on = true;
    int type = 0;
    std::string newTerm, oldTerm, oldPrice, amount, priceFactor, volumeFactor;
};
[[nodiscard]] SplitTexts textsOf(const SplitEntry& split, char separator);

/// The factors of the dialog's texts, as it fills them in; nothing leaves both boxes empty.
[[nodiscard]] std::optional<Factors> factorsOf(const SplitTexts& texts, char separator);

}  // namespace morvalen::kasdb
