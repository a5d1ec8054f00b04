// A portfolio valued at a date: the holdings that its trades add up to, their market value, the cash, the
// parts and the value per part, and the texts of the holdings grid and its labels.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "portfolio/program/core/PortfolioFiles.h"

namespace morvalen {
class IniFile;
}

namespace morvalen::morport {

class TLanguage;

/// What the valuation reads of the market database.
class TPriceSource {
public:
    virtual ~TPriceSource() = default;
    /// The close of the latest price record at or before the date; `raw` leaves splits out.
    [[nodiscard]] virtual std::optional<float> CloseAt(std::string_view code, std::string_view date,
                                                       bool raw) = 0;
    /// The highest high of the daily records between the dates, splits applied; nothing without a record.
    [[nodiscard]] virtual std::optional<float> HighestHigh(std::string_view code, std::string_view from,
                                                           std::string_view to) = 0;
    /// Empty when the instrument has none.
    [[nodiscard]] virtual std::string NameOf(std::string_view code) = 0;
};

/// The home-currency value of one unit: the fixed factor without a currency instrument, else its close at or
/// before the date over the divisor, and 1 when it has no price.
[[nodiscard]] float CurrencyFactorAt(TPriceSource& prices, const IniFile& settings, std::string_view object,
                                     std::string_view divisor, float fixed, std::string_view date);

/// One recalculation. It reads each name once, so it is made anew for each.
class TValuation {
public:
    TValuation(const TPortfolio& portfolio, TPriceSource& prices, const IniFile& settings)
        : portfolio_(portfolio), prices_(prices), settings_(settings) {}

    /// The holdings at the date, sorted by their names.
    [[nodiscard]] std::vector<TPortRec> BuildHoldings(std::string_view date);
    [[nodiscard]] float MarketValueAt(const std::vector<TPortRec>& holdings, std::string_view date);
    [[nodiscard]] float CashAt(std::string_view date) const;
    [[nodiscard]] float PartsAt(std::string_view date) const;
    /// The last day of the year before, or the day before the start when the portfolio started later.
    [[nodiscard]] std::string YearBaseDate(std::string_view date) const;
    /// Market value and cash per part at the date; 0 without parts.
    [[nodiscard]] float ValuePerPartAt(std::string_view date);
    [[nodiscard]] float YearBaseValuePerPart(std::string_view date) {
        return ValuePerPartAt(YearBaseDate(date));
    }

    /// `morport::CurrencyFactorAt` with the valuation's prices and settings.
    [[nodiscard]] float CurrencyFactorAt(std::string_view object, std::string_view divisor, float fixed,
                                         std::string_view date);
    [[nodiscard]] float StopLevel(const TPortRec& holding, std::string_view date);
    /// The display name: the instrument's name, or its code when it has none.
    [[nodiscard]] const std::string& NameOf(const std::string& code);

    /// The parts that a deposit or withdrawal of the amount on the date moves; 0 when there are no parts.
    [[nodiscard]] float PartsMovedBy(std::string_view date, float amount);

private:
    [[nodiscard]] float factorOf(const TPortRec& holding, std::string_view date) {
        return CurrencyFactorAt(holding.CurrencyObject, holding.CurrencyDivisor, holding.CurrencyFactor,
                                date);
    }

    const TPortfolio& portfolio_;
    TPriceSource& prices_;
    const IniFile& settings_;
    std::map<std::string, std::string, std::less<>> names_;
};

/// Adds a cash entry in date order; a deposit or withdrawal also moves parts at the value per part of its
/// date.
void AddCash(TPortfolio& portfolio, TValuation& valuation, bool moneyIn, std::string_view date,
             bool movesParts, float amount);

/// Cell ids of the holdings grid.
enum GridCell {
    CellName,
    CellNumber,
    CellLast,
    CellMarketValue,
    CellAvgPrice,
    CellCost,
    CellReturn,
    CellReturnPercent,
    CellShare,
    CellGoal,
    CellStop,
    CellCount
};

using TGridRow = std::array<std::string, CellCount>;

/// The texts that the main window shows for a portfolio at a date.
struct TGridView {
    std::vector<TPortRec> Holdings;
    std::vector<TGridRow> Rows;  ///< one per holding, in the order of `Holdings`
    TGridRow Totals;
    double MarketValue = 0;  ///< the sum of the rows' market-value cells
    float Cash = 0;
    std::string PortValue, CashText, TotalText, PartsText, ValuePerPartText;
    std::string PercentHoldings, PercentCash;
    std::string SinceStart, ThisYear;
    /// The comparison instrument: shown only when it has a name and a price at the date.
    bool ShowIndex = false;
    std::string IndexName, IndexSinceStart, IndexThisYear, IndexThisYearLabel;
};

/// The recalculation that nearly every command ends with: the year base first, then the holdings at the date.
[[nodiscard]] TGridView RecalcAt(const TPortfolio& portfolio, TPriceSource& prices, const IniFile& settings,
                                 std::string_view date, std::string_view indexCode, char separator,
                                 const TLanguage& language);

}  // namespace morvalen::morport
