/*
 * Turns an index's transactions or value table into a Report and prints it page by page. The two
 * report functions settle headings, column places and cell texts, so PrintReport needs to know
 * nothing of indices and lays out whatever columns it is given. Column places are shares of the
 * page width, which lets the same report fit differing pages.
 */
#include "indexprog/core/IndexPrinting.h"

#include "indexprog/core/TextRoutines.h"
#include "platform/CodePage.h"

#include <cmath>

namespace morvalen::indexprog {
namespace {

/// Characters `first` to `last` of a line, counted from 1, without the blanks after them.
std::string field(std::string_view line, std::size_t first, std::size_t last) {
    // substr throws when it starts beyond the end, so a line too short for the field gives an
    // empty text. Characters 12 to 41 are 30 characters from offset 11.
    return first > line.size() ? std::string() : TrimRight(line.substr(first - 1, last - first + 1));
}

}  // namespace

Report TransactionsReport(std::string_view indexName, const SortedLines& lines) {
    Report report{
        std::string(indexName),
        {{"Datum", 1.0 / 10}, {"Objekt", 1.0 / 4}, {"Antal", 0.5 * 1.3}, {"Värde"_1252, 0.5 * 1.63}},
        {},
        std::nullopt};
    // The fields follow the columns that TransactionLine lays out; characters 11, 42 and 54
    // between them are left out.
    for (const ListLine& line : lines.lines())
        report.rows.push_back({field(line.text, 1, 10), field(line.text, 12, 41), field(line.text, 43, 53),
                               field(line.text, 55, 65)});
    return report;
}

Report ValueTableReport(std::string_view indexName, const ValueTable& table) {
    Report report{std::string(indexName),
                  {{"Objekt", 1.0 / 12},
                   {"Antal", 0.5 * 0.85},
                   {"Kurs", 0.5 * 1.1},
                   {"Valuta", 0.5 * 1.29},
                   {"Värde"_1252, 0.5 * 1.65}},
                  {},
                  std::nullopt};
    for (const auto& cells : table.rows)
        report.rows.emplace_back(cells.begin(), cells.end());
    const std::string& line = table.dateLine;
    // The date line loses its closing " :", and an empty one stays empty.
    report.footer = {line.size() >= 2 ? line.substr(0, line.size() - 2) : std::string(), table.total};
    return report;
}

bool PrintReport(tools::PageSurface& surface, int copies, const Report& report,
                 std::function<bool()> cancelled, const std::function<void(int)>& showPage) {
    tools::PageWriter writer(surface, std::move(cancelled));
    writer.setFont("Times New Roman", 12);
    writer.setPenWidth(4);
    const int width = writer.width();
    const int height = writer.height();
    // The distance between lines is 1.2 text heights, positive whatever the sign of the height: 40
    // gives 48.
    const int step = static_cast<int>(std::lround(1.2 * std::abs(surface.textHeight())));
    const int top = height / 25;
    std::vector<int> xs;
    for (const ReportColumn& column : report.columns)
        xs.push_back(static_cast<int>(std::lround(width * column.x)));

    // Draws the title, headings and page number, and answers where the first row goes. With a
    // height of 2500 and a step of 48, top is 100 and rows start at 196.
    const auto startPage = [&] {
        if (showPage)
            showPage(writer.page());
        writer.centred(0, report.title);
        for (std::size_t column = 0; column < xs.size(); ++column)
            writer.underlined(xs[column], top, report.columns[column].heading, top + step);
        writer.pageNumber(height - step);
        return top + 2 * step;
    };
    // A count of 0 or less still prints one copy.
    for (int copy = 0; copy < std::max(1, copies) && !writer.cancelled(); ++copy) {
        writer.startCopy();
        int y = startPage();
        for (const std::vector<std::string>& row : report.rows) {
            if (writer.cancelled())
                break;
            // Tested before the row is drawn, so that a page is started only when a row is left
            // for it.
            if (y >= height - step - top) {
                writer.newPage();
                y = startPage();
            }
            for (std::size_t column = 0; column < xs.size() && column < row.size(); ++column)
                writer.text(xs[column], y, row[column]);
            y += step;
        }
        // One line is left blank above the footer. front and back need a report with at least one
        // column.
        if (report.footer && !writer.cancelled()) {
            y += step;
            writer.text(xs.front(), y, report.footer->first);
            writer.text(xs.back(), y, report.footer->second);
        }
    }
    return writer.finish();
}

}  // namespace morvalen::indexprog
