// Prints a table in pages, with the fonts, margins and grid of the printer's table settings. A table that is
// too wide is squeezed without margins, and split into groups of columns with them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/ui/draw/Geometry.h"

namespace morvalen {

class WinPrinter;

/// What a table gives to be printed. Columns are the visible ones, in the order shown.
class PrintableTable {
public:
    virtual ~PrintableTable() = default;

    /// The caption of the table's window, which names the job.
    [[nodiscard]] virtual std::string windowTitle() const = 0;
    /// Over the row names.
    [[nodiscard]] virtual std::string cornerTitle() const = 0;
    [[nodiscard]] virtual int rowCount() const = 0;
    [[nodiscard]] virtual int columnCount() const = 0;
    /// Its lines are broken by line ends.
    [[nodiscard]] virtual std::string columnTitle(int column) const = 0;
    /// Printed in the other weight.
    [[nodiscard]] virtual bool isEmphasised(int column) const = 0;
    /// An empty name has the code printed instead, in the other weight.
    [[nodiscard]] virtual std::string rowName(int row) const = 0;
    [[nodiscard]] virtual std::string rowCode(int row) const = 0;
    [[nodiscard]] virtual std::string cellText(int row, int column) const = 0;
    /// In table order.
    [[nodiscard]] virtual std::vector<int> markedRows() const = 0;
};

/// What the fonts measure on the printer.
struct TableMeasures {
    int headerHeight = 20;  ///< H: the tallest column title, at least 20
    int footerLine = 0;     ///< F
    int footerPadding = 0;  ///< P2
    int lineHeight = 0;     ///< L
    int cellPadding = 0;    ///< P
};

/// The room that a column's texts ask, padding included; the row names are column 0.
struct ColumnExtent {
    int width = 0;
    int minimum = 0;
};

/// A group of columns that fits the page's width, after the row names, which every group repeats.
struct ColumnGroup {
    int first = 1;
    int last = 0;  ///< included
};

struct TablePages {
    int side = 0;  ///< S
    int top = 0;   ///< T
    int areaWidth = 0;
    int areaHeight = 0;
    int headerRow = 0;
    int rowHeight = 0;  ///< R
    int rowsOnFirstPage = 1;
    int rowsOnLaterPages = 1;
    int rowPages = 1;
    std::vector<int> widths;  ///< of each column, after any squeeze
    std::vector<ColumnGroup> groups;
    int pageCount = 1;

    /// The first row of a row page, and how many it holds.
    [[nodiscard]] int firstRowOf(int rowPage) const;
    [[nodiscard]] int rowsOn(int rowPage, int rowCount) const;
};

/// Each page holds at least one row, however large the fonts.
[[nodiscard]] TablePages layoutTable(VSize page, const TableMeasures& measures,
                                     const std::vector<ColumnExtent>& columns, int rowCount, bool marginsOn,
                                     bool repeatHeaders);

/// "2(3)", or with groups of columns "  1:2(1:2)".
[[nodiscard]] std::string tablePageNumber(const TablePages& pages, int page);

/// The marked rows, or all of them when none is marked or all are asked for.
[[nodiscard]] std::vector<int> rowsToPrint(const PrintableTable& table, bool printAll);

/// With `askSettings` the table print dialog comes first, and cancelling it prints nothing.
void printTable(WinPrinter& printer, const PrintableTable& table, bool askSettings, bool printAll);

}  // namespace morvalen
