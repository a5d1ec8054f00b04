/*
 * Takes a profit report apart and shows its trades as a table. splitProfitReport parts the trade
 * lines from the text, and a ProfitTestMTM made from those lines and the time axis parses them in
 * fill, by way of parseTradeLine and valueFields. The type column stores the id of a text as a
 * float, which getCellText turns back into the word; the other columns hold plain numbers and
 * leave their text to the base class.
 */
#include "app/matrices/info/ProfitTestMTM.h"

#include <array>
#include <optional>

#include "app/matrices/info/ProfitTestTexts.h"
#include "app/matrices/store/Cells.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

constexpr std::size_t longestName = 40;
constexpr TextId tradeWords[] = {Text::TradeSell, Text::TradeBuy, Text::TradeShort, Text::TradeCover,
                                 Text::TradeStart};

// A carriage return counts as a blank, so that one left at the end of a line does not spoil the
// last number.
bool isBlank(char c) {
    return c == ' ' || c == '\r';
}

/// The fields after the type word: an empty one where two tabs meet, else each number. The report pads its
/// numbers with blanks, which may stand where a tab would part two of them.
std::optional<std::vector<std::optional<double>>> valueFields(std::string_view rest) {
    // "12.5", two tabs and "300" give 12.5, an empty field and 300; "10 20", a tab and "30" give
    // three numbers. A tab at the very start adds no field.
    std::vector<std::optional<double>> fields;
    std::size_t start = 0;
    while (start <= rest.size()) {
        const std::size_t tab = rest.find('\t', start);
        const std::string_view piece = rest.substr(start, tab == std::string_view::npos ? tab : tab - start);
        bool anyNumber = false;
        std::size_t at = 0;
        while (at < piece.size()) {
            while (at < piece.size() && isBlank(piece[at]))
                ++at;
            std::size_t end = at;
            while (end < piece.size() && !isBlank(piece[end]))
                ++end;
            if (end > at) {
                const std::optional<double> number = parseDouble(piece.substr(at, end - at));
                // One piece that is no number rejects the whole line, not just its field.
                if (!number)
                    return std::nullopt;
                fields.push_back(number);
                anyNumber = true;
            }
            at = end;
        }
        // Only a tab that a tab follows marks an empty field; the last piece of a line may be empty.
        if (!anyNumber && tab != std::string_view::npos && start > 0)
            fields.push_back(std::nullopt);
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    return fields;
}

struct TradeRow {
    int index = 0;
    std::array<Cell, ProfitTestMTM::Total + 1> cells{};
};

/// Nothing for a line that does not have the form of a trade.
std::optional<TradeRow> parseTradeLine(std::string_view line, std::size_t axisSize) {
    // The form is the bar's index, one or more blanks, a type word, a tab and the values; blanks
    // in front are skipped.
    std::size_t at = line.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::size_t space = line.find(' ', at);
    if (space == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::int32_t> index = parseInt(line.substr(at, space - at));
    // The index comes from a file: it must name a bar of the axis.
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= axisSize)
        return std::nullopt;
    at = line.find_first_not_of(' ', space);
    const std::size_t tab = at == std::string_view::npos ? at : line.find('\t', at);
    if (tab == std::string_view::npos)
        return std::nullopt;
    // The word runs up to the tab and must match exactly: a blank before the tab makes the line no
    // trade.
    const std::string_view word = line.substr(at, tab - at);
    const TextId* type = nullptr;
    for (const TextId& candidate : tradeWords) {
        if (word == candidate.text)
            type = &candidate;
    }
    if (!type)
        return std::nullopt;
    const auto fields = valueFields(line.substr(tab + 1));
    if (!fields)
        return std::nullopt;

    TradeRow row{.index = *index};
    // Columns that the line does not supply stay undefined, such as the cash, holding and cost of
    // a bond.
    row.cells.fill(undefinedCell);
    row.cells[ProfitTestMTM::Type] = floatCell(static_cast<float>(type->id));
    const auto put = [&](int column, const std::optional<double>& value) {
        if (value)
            row.cells[static_cast<std::size_t>(column)] = floatCell(static_cast<float>(*value));
    };
    using C = ProfitTestMTM::Column;
    // A start line has a price and perhaps cash. It returns before the check at the end, so its
    // price may be an empty field.
    if (type->id == Text::TradeStart.id) {
        if (fields->empty() || fields->size() > 2)
            return std::nullopt;
        put(C::Price, (*fields)[0]);
        if (fields->size() == 2)
            put(C::Cash, (*fields)[1]);
        return row;
    }
    // Shares: price, result, cash, holding, cost and total. Bonds have no cash, holding or cost.
    if (fields->size() == 6) {
        // Field 0 goes to Price and field 5 to Total, so the enum's order has to stay that of the
        // report.
        for (int column = C::Price; column <= C::Total; ++column)
            put(column, (*fields)[static_cast<std::size_t>(column - C::Price)]);
    } else if (fields->size() == 3) {
        put(C::Price, (*fields)[0]);
        put(C::Result, (*fields)[1]);
        put(C::Total, (*fields)[2]);
    } else {
        return std::nullopt;
    }
    // The first field is the price and the last the total; both must be numbers, while those
    // between them may be empty.
    if (!(*fields)[0] || !fields->back())
        return std::nullopt;
    return row;
}

}  // namespace

ProfitReport splitProfitReport(std::string_view report) {
    constexpr int tradeSection = 3;
    ProfitReport split;
    int separators = 0;
    const std::vector<std::string_view> lines = splitLines(report);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].empty()) {
            // Steps onto the line after an empty one. If that has text, it is handled below and
            // the single empty line is gone: "a", "", "b" gives two lines of text.
            if (++index == lines.size())
                break;
            if (lines[index].empty()) {
                // Separators one to three only raise the count. The fourth raises it to 4 and adds
                // an empty line; later ones add theirs without counting on, so the count never
                // comes back to the trade section.
                if (separators > tradeSection || ++separators > tradeSection)
                    split.text.append("\r\n");
                continue;
            }
        }
        if (separators == tradeSection)
            split.trades.emplace_back(lines[index]);
        else
            split.text.append(lines[index]).append("\r\n");
    }
    return split;
}

ProfitTestMTM::ProfitTestMTM() = default;

ProfitTestMTM::ProfitTestMTM(std::span<const std::string> tradeLines, std::span<const Time> axis)
    : lines_(tradeLines.begin(), tradeLines.end()), axis_(axis.begin(), axis.end()) {
    // Starts with seven columns and no rows; fill appends the rows.
    createMatrix(0, Total + 1);
}

void ProfitTestMTM::setupColumns() {
    // Indexed by Column, so the titles must stay in the order of that enum.
    const TextId titles[] = {Text::TradeTypeTitle, Text::TradePriceTitle,   Text::TradeResultTitle,
                             Text::TradeCashTitle, Text::TradeHoldingTitle, Text::TradeCostTitle,
                             Text::TradeTotalTitle};
    // getCellText relies on the kind set here: only a text column has its numbers looked up as
    // words.
    for (int column = Type; column <= Total; ++column)
        matrix_->setColumnTitle(column, text(titles[column]), column == Type ? TextColumn : NumberColumn);
}

void ProfitTestMTM::measureColumns() {
    // Asked before the base class measures, which may itself set widths. The shrinking is thus
    // done only when there were none, and later widths are kept.
    const bool first = !hasColumnWidths();
    MatrixTableModel::measureColumns();
    if (first)
        shrinkColumns(TextColumn, 3, 20);
}

void ProfitTestMTM::fill() {
    // The first time of the axis decides for the whole table whether rows are named by date and
    // time or by date alone.
    const bool intraday = !axis_.empty() && axis_.front().hasTimeOfDay();
    for (const std::string& line : lines_) {
        const auto trade = parseTradeLine(line, axis_.size());
        // The first line that is no trade ends the table; lines after it are not looked at.
        if (!trade)
            break;
        const Time time = axis_[static_cast<std::size_t>(trade->index)];
        const std::string name = intraday ? time.format() : time.formatDate();
        const int row = matrix_->appendRow(name.substr(0, longestName));
        for (int column = Type; column <= Total; ++column)
            matrix_->setCell(row, column, trade->cells[static_cast<std::size_t>(column)]);
    }
}

std::string ProfitTestMTM::getCellText(int row, int position) const {
    // The order matters: the matrix, row and column are checked before the column's kind is asked
    // for.
    if (!matrix_ || !matrix_->isRow(row) || !matrix_->isColumn(position) ||
        matrix_->getColumnKind(position) != TextColumn)
        return MatrixTableModel::getCellText(row, position);
    const Cell cell = matrix_->getValue(row, position);
    if (cell == undefinedCell || specialLineFlag(row) != 0)
        return {};
    // The id went in as a float, which holds whole numbers exactly up to 16,777,216. An id without
    // a text gives an empty cell.
    const char* found = findText(static_cast<int>(cellFloat(cell)));
    return found ? found : "";
}

}  // namespace morvalen
