// A portfolio published as an instrument of the market database: a record for each weekday whose prices
// are the value per part as an index from 100, and a description of its holdings.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "portfolio/program/core/Settings.h"
#include "portfolio/program/core/Valuation.h"

namespace morvalen::morport {

/// The unadjusted closes of an instrument, oldest first, with their dates as "yyyy-mm-dd".
class TSeriesSource {
public:
    virtual ~TSeriesSource() = default;
    [[nodiscard]] virtual std::vector<std::pair<std::string, float>> RawCloses(std::string_view code,
                                                                               std::string_view from,
                                                                               std::string_view to) = 0;
};

struct TExportDay {
    std::string Date;
    float Index = 0;  ///< high, low, open and close
    float Total = 0;  ///< cash and holdings, the volume column
    float Flow = 0;   ///< money in less money out since the last record, the second quantity
};

/// Answers false when the record could not be written, which ends the export.
using TExportWriter = std::function<bool(const TExportDay&)>;

struct TExportOutcome {
    bool Written = true;
    std::string FailedDate;  ///< the day whose record could not be written
};

/// Replays the cash and trades day by day from `first` to `last`. Entries dated on or before a day count
/// on it, so one out of order holds nothing back. Each series is loaded once. A day without parts gets no
/// record; `progress` hears of every day.
TExportOutcome ExportDays(const TPortfolio& portfolio, TSeriesSource& series, const IniFile& settings,
                          std::string_view first, std::string_view last, const TExportWriter& write,
                          const std::function<void(const std::string&)>& progress = {});

/// The code for a first export: the folder upper-cased, else "MPEXP" with a counter, while `taken` says so.
[[nodiscard]] std::string ChooseExportCode(std::string_view folder,
                                           const std::function<bool(const std::string&)>& taken);

struct TDescription {
    std::string PortName, FirstDate, LastDate, Clock;  ///< the clock as "hh:mm"
    std::string SinceStart, ThisYear;
    std::string MarketValue, Cash, Total;
    std::vector<TGridRow> Rows;  ///< the heading row first, then the grid's rows
    TColumnOrder Order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
};

/// The text of the instrument's description, lines ended by CR LF, in Windows-1252.
[[nodiscard]] std::string DescriptionText(const TDescription& description, const TLanguage& language);

}  // namespace morvalen::morport
