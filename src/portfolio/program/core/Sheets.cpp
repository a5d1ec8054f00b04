/*
 * Lays out the portfolio's data for paper, for text files and for on-screen lists, and works out a
 * few figures that go with them. The text builders return finished lines, TAB-separated for files
 * and padded for lists, while PrintHoldings and PrintList drive a PageWriter through copies and
 * pages. Both printers set the font before they measure anything, ask for cancellation before each
 * row and end through finish(), whose result they return. Column ids, not positions, index a grid
 * row, and a TColumnOrder turns ids into display order. The rest lists stored portfolios, picks
 * the first day of an export and computes the pie's cash sector.
 */
#include "portfolio/program/core/Sheets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/File.h"
#include "platform/Numbers.h"
#include "portfolio/program/core/Global.h"
#include "portfolio/program/core/Language.h"
#include "portfolio/program/core/PortfolioFiles.h"
#include "tools/common/dates/TUpdDate.h"

namespace morvalen::morport {
namespace {

// An empty field still gets its TAB, so later cells keep their column; nothing follows the last
// field.
std::string joined(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i == 0 ? "" : "\t") + fields[i];
    return line;
}

// The order lists ids from left to right, so each id must be a valid index into the row;
// ParseColumnOrder gives only such ids.
std::vector<std::string> inDisplayOrder(const TGridRow& row, const TColumnOrder& order) {
    std::vector<std::string> cells;
    for (const int id : order)
        cells.push_back(row[static_cast<std::size_t>(id)]);
    return cells;
}

// The printout's share of the width and the characters of each column, by id: names are cut to their room,
// numbers stand whole.
constexpr double columnShare[CellCount] = {0.16, 0.09, 0.08, 0.09, 0.08, 0.08, 0.09, 0.10, 0.09, 0.07, 0.07};
constexpr std::size_t headingWidth[CellCount] = {18, 7, 8, 9, 8, 8, 10, 14, 9, 8, 8};
// Differs from the heading widths only at id 5, where a row's cell gets 10 characters and the
// heading 8.
constexpr std::size_t rowWidth[CellCount] = {18, 7, 8, 9, 8, 10, 10, 14, 9, 8, 8};

// Headings are treated as text even over number columns; in the rows only the name is, and the
// rest goes through PadNumber.
std::string padded(int id, const std::string& cell, bool heading) {
    const auto at = static_cast<std::size_t>(id);
    const std::size_t width = heading ? headingWidth[at] : rowWidth[at];
    return id == CellName || heading ? PadText(cell, width) : PadNumber(cell, width);
}

// Headings and rows take their places from the same shares, which is what keeps them in line under
// each other. The shares add up to 1, so the eleven columns fill the space between the margins,
// give or take the rounding.
void printCells(tools::PageWriter& writer, int margin, int y, const TGridRow& row, const TColumnOrder& order,
                bool heading) {
    const int printable = writer.width() - 2 * margin;
    // A cell keeps to its share of the width, one blank before the next column: a text that is wider at
    // its cut width is narrowed, so that neither it nor its neighbour loses a character.
    const int gap = writer.textWidth(" ");
    int offset = 0;
    for (const int id : order) {
        // A share belongs to the column's id, so a column that the user moves takes its width
        // along. With 2,000 units between the margins, the name gets 320 wherever it stands.
        const int share =
            static_cast<int>(std::lround(printable * columnShare[static_cast<std::size_t>(id)]));
        writer.textWithin(margin + offset, y, padded(id, row[static_cast<std::size_t>(id)], heading),
                          share - gap);
        offset += share;
    }
}

// A row without any text stands for a rule: PrintHoldings draws a line in its place. A holding's
// row does not match, as its name cell falls back to the code.
bool isSeparatorRow(const TGridRow& row) {
    for (const std::string& cell : row)
        if (!cell.empty())
            return false;
    return true;
}

}  // namespace

// The totals need no line of their own here, since they come as the last of the sheet's rows,
// after the empty one.
std::vector<std::string> HoldingsTextLines(const THoldingsSheet& sheet) {
    std::vector<std::string> lines;
    lines.push_back(joined({sheet.Name, sheet.StartStr, sheet.Start, sheet.DateStr, sheet.Date, sheet.ProcStr,
                            sheet.Proc, sheet.YearProc}));
    lines.emplace_back();
    lines.push_back(joined(inDisplayOrder(sheet.Headings, sheet.Order)));
    for (const TGridRow& row : sheet.Rows)
        lines.push_back(joined(inDisplayOrder(row, sheet.Order)));
    lines.emplace_back();
    lines.push_back(joined({sheet.PortValStr, sheet.PortVal, sheet.PrcTot}));
    lines.push_back(joined({sheet.CashStr, sheet.Cash, sheet.PrcCash}));
    lines.push_back(joined({sheet.TotalStr, sheet.Total}));
    return lines;
}

bool PrintHoldings(tools::PageWriter& writer, int copies, const std::string& title,
                   const THoldingsSheet& sheet, const TLanguage& language) {
    writer.setFont("Courier New", 10);
    writer.setPenWidth(4);
    const int height = writer.height();
    const int width = writer.width();
    // The side margins are a twentieth of the page width, and the top margin is a twenty-fifth of
    // its height.
    const int margin = width / 20;
    const int top = height / 25;
    const int step = writer.lineStep();
    // Every copy is laid out anew, so the row counter and the height must start over inside this
    // loop.
    for (int copy = 0; copy < copies; ++copy) {
        writer.startCopy();
        int y = top;
        writer.text(margin, y + 2 * step, language.GetText(46) + ": " + sheet.Start);
        writer.text(width / 2, y + 2 * step,
                    language.GetText(48) + ": " + sheet.Proc + "  " + sheet.YearProc);
        y += 4 * step;
        std::size_t row = 0;
        // The second condition lets a sheet without rows in once, so that it still gets its title,
        // headings and page number; the break below then ends the loop.
        while (row < sheet.Rows.size() || row == 0) {
            writer.centred(0, title);
            printCells(writer, margin, y, sheet.Headings, sheet.Order, true);
            writer.line(margin, y + step, width - margin, y + step);
            writer.pageNumber(height - step);
            y += 2 * step;
            // Rows stop a line and a top margin short of the bottom, which keeps them clear of the
            // page number at `height - step`. On a page 3,000 high with lines of 50, the top
            // margin is 120 and a row must start above 2,830.
            for (; row < sheet.Rows.size() && y < height - step - top; ++row, y += step) {
                if (writer.cancelled())
                    return writer.finish();
                if (isSeparatorRow(sheet.Rows[row]))
                    writer.line(margin, y, width - margin, y);
                else
                    printCells(writer, margin, y, sheet.Rows[row], sheet.Order, false);
            }
            // Leaving before the page change keeps `y` just below the last row, where the summary
            // goes.
            if (row >= sheet.Rows.size())
                break;
            writer.newPage();
            // Later pages begin at the top margin, as the start and return lines stand on the
            // first page only.
            y = top;
        }
        y += step;
        writer.text(margin, y, language.GetText(51) + ": " + sheet.PortVal);
        writer.text(margin, y + step, language.GetText(52) + ":    " + sheet.Cash);
        writer.text(margin, y + 2 * step, language.GetText(50) + ":        " + sheet.Total);
    }
    return writer.finish();
}

// Works as PrintHoldings does, but with ready-made lines. The body runs at least once, so an empty
// list still prints its title, heading and closing rule.
bool PrintList(tools::PageWriter& writer, int copies, const std::string& title, const std::string& heading,
               const std::vector<std::string>& lines,
               const std::function<void(tools::PageWriter&, int x, int y)>& after) {
    writer.setFont("Courier New", 10);
    writer.setPenWidth(4);
    const int height = writer.height();
    const int left = writer.width() / 20;
    const int top = height / 25;
    const int step = writer.lineStep();
    // The closing rule is as long as the heading is wide, measured in the font set above; trailing
    // blanks in the heading count too.
    const int rule = left + writer.textWidth(heading);
    for (int copy = 0; copy < copies; ++copy) {
        writer.startCopy();
        std::size_t item = 0;
        int y = top + 2 * step;
        do {
            writer.centred(0, title);
            writer.underlined(left, top, heading, top + step);
            writer.pageNumber(height - step);
            y = top + 2 * step;
            for (; item < lines.size() && y < height - step - top; ++item, y += step) {
                if (writer.cancelled())
                    return writer.finish();
                writer.text(left, y, lines[item]);
            }
            // A new page is started only while lines remain, so `y` still marks the end of the
            // list when the rule is drawn.
            if (item < lines.size())
                writer.newPage();
        } while (item < lines.size());
        writer.line(left, y, rule, y);
        y += step;
        // The callback is optional, and calling an empty std::function would throw.
        if (after)
            after(writer, left, y);
    }
    return writer.finish();
}

// The test is on the rounded text, not on the number: 12.004 becomes "12.00" and so shows as "12",
// while 12.5 stays "12.50".
std::string ShortNumber(float number, char separator) {
    std::string text = FormatNumber(number, 2, separator);
    if (text.find(std::string{separator} + "00") != std::string::npos)
        text = FormatNumber(number, 0, separator);
    return text;
}

// Whatever is neither a purchase nor a sale is taken for a split or issue, whose kind lies in the
// courtage field. Pass only trades that IsListedTrade accepts, or a real courtage would be read as
// a kind.
std::string TradeKindText(const TTransRec& trade, const TLanguage& language) {
    if (trade.TransType == Purchase)
        return language.GetText(81);
    if (trade.TransType == Sale)
        return language.GetText(82);
    return IssueKindAbbrev(trade.Courtage, language);
}

namespace {

std::string courtageText(const TTransRec& trade, char separator) {
    // A split's courtage holds its kind; the lists show a fixed zero for it.
    return trade.TransType == SplitOrIssue ? std::string("0.00") : FormatNumber(trade.Courtage, 2, separator);
}

}  // namespace

std::string TradeLine(const TTransRec& trade, const std::string& name, bool shortNumber, char separator,
                      const TLanguage& language) {
    const std::string number =
        shortNumber ? ShortNumber(trade.Number, separator) : FormatNumber(trade.Number, 2, separator);
    return PadText(trade.Date, 10) + " " + PadText(name, 27) + " " +
           PadText(TradeKindText(trade, language), 4) + " " + PadNumber(number, 9) + " " +
           PadNumber(FormatNumber(trade.Price, 2, separator), 7) + " " +
           PadNumber(courtageText(trade, separator), 7) + " " +
           PadNumber(FormatNumber(trade.Amount, 2, separator), 10);
}

std::string TradeListHeading(const TLanguage& language) {
    // Each heading stands over its column of the list, which is its padded width and a blank wide; a longer
    // heading pushes the next one on only by what it has beyond that.
    const auto over = [](std::string text, std::size_t width) {
        // Taking the larger size stops resize from cutting a long heading: at width 4, a text of 3
        // characters grows to 5 and one of 7 stays at 7.
        text.resize(std::max(text.size(), width + 1), ' ');
        return text;
    };
    return over(language.GetText(93), 10) + " " + over(language.GetText(3), 27) + " " +
           over(language.GetText(110), 4) + " " + over(language.GetText(4), 9) + " " +
           over(language.GetText(111), 7) + " " + over(language.GetText(112), 7) + " " +
           language.GetText(113);
}

// The gaps are fixed, so the words shift with the length of the language's texts. PrintList
// measures its rule from the heading it is given, so a changed gap also changes the rule.
std::string TradePrintHeading(const TLanguage& language) {
    const auto gap = [](std::size_t blanks) { return std::string(blanks, ' '); };
    return language.GetText(93) + gap(7) + language.GetText(3) + gap(23) + language.GetText(110) + gap(3) +
           language.GetText(4) + gap(6) + language.GetText(111) + gap(5) + language.GetText(112) + gap(1) +
           language.GetText(113) + gap(2);
}

std::string TradeTextLine(const TTransRec& trade, const std::string& name, char separator,
                          const TLanguage& language) {
    return joined({trade.Date, name, TradeKindText(trade, language), FormatNumber(trade.Number, 2, separator),
                   FormatNumber(trade.Price, 2, separator), courtageText(trade, separator),
                   FormatNumber(trade.Amount, 2, separator)});
}

std::string CashKindText(const TCashRec& cash, const TLanguage& language) {
    // Money that moves no parts is a dividend when it comes in and a fee when it goes out; with
    // parts it is a deposit or a withdrawal.
    const bool extra = !(cash.Parts > 0);
    if (cash.Direction == 1)
        return language.GetText(extra ? 149 : 84);
    return language.GetText(extra ? 150 : 86);
}

std::string CashLine(const TCashRec& cash, bool withParts, char separator, const TLanguage& language) {
    std::string line = PadText(cash.Date, 12) + " " + PadText(CashKindText(cash, language), 12) + " " +
                       PadNumber(FormatNumber(cash.Amount, 2, separator), 12);
    if (withParts)
        line += " " + PadNumber(FormatNumber(cash.Parts, 4, separator), 12);
    return line;
}

std::string CashTextLine(const TCashRec& cash, bool withParts, char separator, const TLanguage& language) {
    std::vector<std::string> fields{cash.Date, CashKindText(cash, language),
                                    FormatNumber(cash.Amount, 2, separator)};
    if (withParts)
        fields.push_back(FormatNumber(cash.Parts, 4, separator));
    return joined(fields);
}

// The root must end in a path separator, as the folder's name is added to it directly.
std::vector<TPortfolioEntry> ListPortfolios(const std::string& root, const std::function<void()>& emptyCash) {
    std::vector<TPortfolioEntry> entries;
    for (const std::string& folder : files::listFolders(root)) {
        const std::string cashFile = root + folder + "/cash.txt";
        if (!files::isFile(cashFile))
            continue;
        const std::optional<std::string> bytes = files::read(cashFile);
        // A file that cannot be read counts as one without lines, so `emptyCash` hears of it too
        // and the folder is left out.
        const std::vector<std::string_view> lines =
            bytes ? SplitLines(*bytes) : std::vector<std::string_view>{};
        if (lines.empty() || (lines.size() == 1 && lines.front().empty())) {
            if (emptyCash)
                emptyCash();
            continue;
        }
        std::string first(lines.front());
        // The first line holds the name, a TAB and the start date. CutField takes the name off the
        // front, which leaves the date in `first` for the entry below.
        const std::string name = CutField(first, '\t');
        entries.push_back({folder, ShownPortfolioName(name) + ", " + ShownPortfolioName(first)});
    }
    return entries;
}

std::string FirstExportDate(const TPortfolio& portfolio) {
    if (portfolio.Cash.empty() || portfolio.Trans.empty() ||
        portfolio.Cash.front().Date != portfolio.Trans.front().Date)
        return portfolio.StartDate;
    tools::TUpdDate day(portfolio.StartDate);
    // Steps back at least one day, then on past the weekend, whose days are numbered 5 and 6: a
    // Monday start passes Sunday and Saturday and gives Friday.
    do
        day.PrevDay();
    while (day.DayOfWeek() >= 5);
    return day.AsText();
}

TPieSector CashSector(double c, int size) {
    if (c <= 0.1)
        return {};
    const double side = size;
    // The edge point walks the top edge, the right, the bottom and the left, 3 pixels a point.
    double x = 0;
    // For a share of 30 in a box of 75 pixels, the walk has used up the top edge's 25 points and
    // stands 5 points down the right edge, at (75, 15).
    double y = 0;
    if (c <= 25.49)
        x = std::nearbyint(3 * c), y = 0;
    else if (c <= 50.49)
        x = side, y = std::nearbyint(3 * (c - 25));
    else if (c <= 75.49)
        x = std::nearbyint(3 * (75 - c)), y = side;
    else
        x = 0, y = std::nearbyint(3 * (100 - c));
    const double centre = side / 2;
    // Pixel rows count downwards, so the height is subtracted from the centre to get the usual
    // counter-clockwise angle. The top-left corner lies at 135 degrees.
    const auto angle = [centre](double px, double py) {
        return std::atan2(centre - py, px - centre) * 180 / std::numbers::pi;
    };
    const double start = angle(0, 0);
    double span = angle(x, y) - start;
    // The sector runs clockwise, so a positive difference goes round the other way: a share of 90
    // ends at (0, 30) in a box of 75, and its 33.7 degrees become -326.3. A share so small that
    // its point rounds to the corner keeps a span of 0.
    while (span > 0)
        span -= 360;
    // Past three quarters, an edge point that rounds back onto the starting corner closes the disc, and so
    // does one above it, where cash owed beyond the holdings' value puts the share over 100.
    if (span <= -360 || (c > 75.49 && (span == 0 || y < 0)))
        span = -360;
    return {true, start, span};
}

}  // namespace morvalen::morport
