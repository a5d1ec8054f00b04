// What the portfolio program prints and writes to text files: the holdings with their summary, and the
// fixed-width lines of its lists of trades and cash entries.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "portfolio/program/core/Records.h"
#include "portfolio/program/core/Settings.h"
#include "portfolio/program/core/Valuation.h"
#include "tools/common/print/PageWriter.h"

namespace morvalen::morport {

class TLanguage;

/// The main window as it stands: its labels, and the grid's rows by column id.
struct THoldingsSheet {
    std::string Name, StartStr, Start, DateStr, Date, ProcStr, Proc, YearProc;
    TGridRow Headings;
    std::vector<TGridRow> Rows;  ///< the holdings, the empty row and the totals
    TColumnOrder Order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::string PortValStr, PortVal, PrcTot, CashStr, Cash, PrcCash, TotalStr, Total;
};

/// The text file of the holdings: the labels, the grid in display order and the summary, TAB between cells.
[[nodiscard]] std::vector<std::string> HoldingsTextLines(const THoldingsSheet& sheet);

/// The holdings printout: the grid over as many pages as it needs, every copy from page 1. False when it
/// was cancelled.
bool PrintHoldings(tools::PageWriter& writer, int copies, const std::string& title,
                   const THoldingsSheet& sheet, const TLanguage& language);

/// A list of lines under a heading with a rule, page by page; `after` prints beneath the last rule, from the
/// given height. False when it was cancelled.
bool PrintList(tools::PageWriter& writer, int copies, const std::string& title, const std::string& heading,
               const std::vector<std::string>& lines,
               const std::function<void(tools::PageWriter&, int x, int y)>& after = {});

/// A number as the lists show it: "%.2f", or "%.0f" when its decimals are "00".
[[nodiscard]] std::string ShortNumber(float number, char separator);

/// The type of a trade in the lists: purchase, sale, or the short kind of a split or issue.
[[nodiscard]] std::string TradeKindText(const TTransRec& trade, const TLanguage& language);

/// The trades that the lists show: purchases, sales, splits and issues.
[[nodiscard]] inline bool IsListedTrade(const TTransRec& trade) {
    return trade.TransType == Sale || trade.TransType == Purchase || trade.TransType == SplitOrIssue;
}

/// A line of the transaction list. Names are cut to their column, numbers never. `shortNumber` shows
/// whole numbers without decimals, as the list of trades does and the change-or-remove list does not.
[[nodiscard]] std::string TradeLine(const TTransRec& trade, const std::string& name, bool shortNumber,
                                    char separator, const TLanguage& language);
/// The heading over those lines, each word at its column unless the one before is longer.
[[nodiscard]] std::string TradeListHeading(const TLanguage& language);
/// The heading of the printed list of trades: its texts with the fixed gaps between them and two blanks
/// after the last, so that the rule under it reaches past "Belopp".
[[nodiscard]] std::string TradePrintHeading(const TLanguage& language);
/// The same trade for the text file: every field whole, TAB between.
[[nodiscard]] std::string TradeTextLine(const TTransRec& trade, const std::string& name, char separator,
                                        const TLanguage& language);

/// Deposit, withdrawal, dividend or fee, as the cash list names it.
[[nodiscard]] std::string CashKindText(const TCashRec& cash, const TLanguage& language);
[[nodiscard]] std::string CashLine(const TCashRec& cash, bool withParts, char separator,
                                   const TLanguage& language);
[[nodiscard]] std::string CashTextLine(const TCashRec& cash, bool withParts, char separator,
                                       const TLanguage& language);

/// A stored portfolio, as the list of portfolios offers it.
struct TPortfolioEntry {
    std::string Folder;
    std::string Shown;  ///< its name and start date
};
/// Every folder under the portfolios' folder with a cash.txt; `emptyCash` hears of one without a line.
[[nodiscard]] std::vector<TPortfolioEntry> ListPortfolios(const std::string& root,
                                                          const std::function<void()>& emptyCash);

/// The first day of an export: the start, or the weekday before it when the opening deposit and the first
/// trade share their date, so that the index starts at 100 before any trade.
[[nodiscard]] std::string FirstExportDate(const TPortfolio& portfolio);

/// The cash share's sector of the pie, in a square box of `size` pixels: from the top-left corner clockwise
/// to the point of the edge that walks 3 pixels per percentage point round the square. Nothing up to 0.1 %.
struct TPieSector {
    bool shown = false;
    double startDegrees = 0;  ///< counter-clockwise from three o'clock
    double spanDegrees = 0;   ///< negative: clockwise
};
[[nodiscard]] TPieSector CashSector(double cashShare, int size);

}  // namespace morvalen::morport
