// The realised gains and losses of a portfolio's sales between two dates, by the average cost of all its
// trades from the first on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "portfolio/program/core/Records.h"

namespace morvalen::morport {

struct TGainLine {
    std::string Date;
    std::string Name;  ///< the instrument's name, or its code when it has none
    float Number = 0;
    float Proceeds = 0;
    float Cost = 0;  ///< of the shares sold
    float Result = 0;
};

struct TGainReport {
    std::vector<TGainLine> Lines;
    float Gain = 0;
    float Loss = 0;  ///< 0 or negative
};

/// The sales dated from `from` to `to`, both included; with `onlyName`, only those of the instrument of that
/// name, upper-cased as the database holds names. `nameOf` answers empty for a code without a name.
[[nodiscard]] TGainReport RealisedGains(const std::vector<TTransRec>& trades, std::string_view from,
                                        std::string_view to,
                                        const std::function<std::string(const std::string&)>& nameOf,
                                        const std::optional<std::string>& onlyName);

/// The report's line in the list: date, name, number, proceeds, cost, and the result in the gain column or,
/// eight blanks further, in the loss column.
[[nodiscard]] std::string GainLineText(const TGainLine& line, char separator);

/// The heading over the list and the printout: the seven `headings` (date, name, number, proceeds, cost,
/// gain, loss), each beginning where its column of `GainLineText` does, the loss over the loss column.
[[nodiscard]] std::string GainHeadingText(const std::vector<std::string>& headings);

/// The report as a text file's lines, the headings first and the totals last.
[[nodiscard]] std::vector<std::string> GainTextFile(const TGainReport& report,
                                                    const std::vector<std::string>& headings, char separator);

}  // namespace morvalen::morport
