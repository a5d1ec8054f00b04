// The database manager's options for the whole run, as KASDB.INI keeps them from one run to the next.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/IniFile.h"
#include "tools/common/dates/TUpdDate.h"

namespace morvalen::kasdb {

struct Settings {
    static constexpr int MaxVectorLength = 16000;

    bool DateRange = false;
    std::string StartText = "1900-01-01";
    std::string StopText = "2100-12-31";
    /// The range that price data are loaded in: the texts' when DateRange, else all days.
    tools::TQXDate StartDate{1900, 1, 1, 0};
    tools::TQXDate StopDate{2100, 12, 31, 0};
    int MaxVecLen = 4000;
    /// Prices shown without adjustment for splits.
    bool RawData = false;
    bool EditFactors = false;
    /// Confirmable questions are asked.
    bool CheckMsg = true;
    char DecimalSeparator = ',';

    /// Missing keys keep their defaults.
    void read(const IniFile& ini);
    /// False when the file could not be written.
    bool write(const IniFile& ini) const;
    /// Sets the two dates from the texts, or to all days.
    void applyRange();

    /// The vector length of a typed text: digits only, at most nine of them, 1 to 16000.
    [[nodiscard]] static std::optional<int> vectorLength(std::string_view text);
};

}  // namespace morvalen::kasdb
