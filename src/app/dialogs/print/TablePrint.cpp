/*
 * Prints a table over as many pages as its rows and columns need. printTable picks the rows, may
 * ask for settings, opens the job and gives its port to a TableJob, which measures the texts, has
 * layoutTable turn the measures into pages and column groups, and then draws page by page.
 * layoutTable works on plain numbers and touches no printer. In the layout, column 0 holds the row
 * names and table column c is column c + 1. The port's current font is shared state: text is
 * measured and drawn in whichever font was set last.
 */
#include "app/dialogs/print/TablePrint.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/dialogs/print/PageTexts.h"
#include "app/dialogs/print/PrintTexts.h"
#include "app/dialogs/print/VPrintAbort.h"
#include "app/dialogs/print/WinPrinter.h"
#include "app/host/AppContext.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

// Counted in std::string elements, that is bytes; cell() applies it.
constexpr std::size_t longestCell = 255;

// Rounds up for amounts from 0 and a positive step: 39 rows at 31 to a page give 69 / 31 = 2
// pages.
int ceilDivide(int amount, int step) {
    return (amount + step - 1) / step;
}

/// What the columns can give up down to their minimums.
int slackOf(const std::vector<int>& widths, const std::vector<ColumnExtent>& columns) {
    // `widths` must have an entry for each column. A column at or below its minimum adds nothing,
    // so it cannot offset the slack of others.
    int slack = 0;
    for (std::size_t i = 0; i < columns.size(); ++i)
        slack += std::max(0, widths[i] - columns[i].minimum);
    return slack;
}

void squeeze(std::vector<int>& widths, const std::vector<ColumnExtent>& columns, int excess) {
    const int slack = slackOf(widths, columns);
    if (slack <= 0)
        return;
    // Each column gives up the same share of its spare width. With spares of 10 and 5 and an
    // excess of 7 the share is 7/15, and rounding up takes 5 and 3. The sum is thus never below
    // the excess, and the cap of 1 keeps each column at its minimum or above.
    const double share = std::min(1.0, 1.0 * excess / slack);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (const int spare = widths[i] - columns[i].minimum; spare > 0)
            widths[i] -= static_cast<int>(std::ceil(spare * share));
}

// Fills pages from left to right, counting column 0 on each of them. Widths 20, 50, 50, 60 on an
// area of 130 reach 120 after column 2; column 3 would make 180, so the groups are 1 to 2 and 3 to
// 3.
std::vector<ColumnGroup> splitColumns(const std::vector<int>& widths, int areaWidth) {
    std::vector<ColumnGroup> groups;
    const int last = static_cast<int>(widths.size()) - 1;
    ColumnGroup group{1, 0};
    int reached = widths.empty() ? 0 : widths[0];
    for (int column = 1; column <= last; ++column) {
        const int width = widths[static_cast<std::size_t>(column)];
        // The first test gives a column wider than the page a group of its own instead of leaving
        // an empty group before it.
        if (column > group.first && reached + width > areaWidth) {
            group.last = column - 1;
            groups.push_back(group);
            group.first = column;
            // The new page starts with the row names again, so their width is used up before the
            // column is added.
            reached = widths[0];
        }
        reached += width;
    }
    // Closes the group still open. With no columns besides the row names, `last` is below `first`,
    // and loops over the group do nothing.
    group.last = last;
    groups.push_back(group);
    return groups;
}

}  // namespace

int TablePages::firstRowOf(int rowPage) const {
    // With 10 rows on the first page and 12 on later ones, row page 2 (counted from 0) starts at
    // row 10 + 12 = 22.
    return rowPage == 0 ? 0 : rowsOnFirstPage + (rowPage - 1) * rowsOnLaterPages;
}

int TablePages::rowsOn(int rowPage, int rowCount) const {
    const int room = rowPage == 0 ? rowsOnFirstPage : rowsOnLaterPages;
    // The last page gets what is left, and a page past the end gets 0 rather than a negative
    // count.
    return std::clamp(rowCount - firstRowOf(rowPage), 0, room);
}

TablePages layoutTable(VSize page, const TableMeasures& measures, const std::vector<ColumnExtent>& columns,
                       int rowCount, bool marginsOn, bool repeatHeaders) {
    TablePages pages;
    // The header line is centred in the top margin and the footer in the bottom one, so even
    // without margins each keeps room for two footer lines.
    const int footers = 2 * measures.footerLine;
    pages.side = marginsOn ? page.height / 25 : 0;
    pages.top = marginsOn ? std::max(page.width / 25, footers) : footers;
    pages.areaWidth = page.width - 2 * pages.side;
    pages.areaHeight = page.height - 2 * pages.top;
    pages.headerRow = measures.headerHeight + measures.lineHeight / 2;
    // A row is one and a half lines high, 30 for a line of 20. The minimum of 1 keeps the
    // divisions below from dividing by zero.
    pages.rowHeight = std::max(1, measures.lineHeight + measures.lineHeight / 2);
    // However large the fonts, a page holds a row.
    pages.rowsOnFirstPage = std::max(1, (pages.areaHeight - pages.headerRow) / pages.rowHeight);
    // Without repeated headers, later pages also use the header's room: an area of 1000 with a
    // header of 70 and rows of 30 holds 31 rows first, then 33.
    pages.rowsOnLaterPages =
        repeatHeaders ? pages.rowsOnFirstPage : std::max(1, pages.areaHeight / pages.rowHeight);
    // An empty table still gets one page, which carries the headers.
    pages.rowPages = rowCount <= pages.rowsOnFirstPage
                         ? 1
                         : 1 + ceilDivide(rowCount - pages.rowsOnFirstPage, pages.rowsOnLaterPages);

    for (const ColumnExtent& column : columns)
        pages.widths.push_back(column.width);
    const int total = std::accumulate(pages.widths.begin(), pages.widths.end(), 0);
    // A table that would not fit even squeezed goes on further pages as with margins, so that no column is
    // lost, and keeps its widths, so that no title is cut.
    const int excess = total - pages.areaWidth;
    // Squeezing is done only if it is sure to succeed: margins off, and the slack covers the whole
    // excess.
    if (excess > 0 && !marginsOn && excess <= slackOf(pages.widths, columns))
        squeeze(pages.widths, columns, excess);
    else if (excess > 0)
        pages.groups = splitColumns(pages.widths, pages.areaWidth);
    // No groups yet means that the table fits, as it was or squeezed, so one group takes all
    // columns.
    if (pages.groups.empty())
        pages.groups = {{1, static_cast<int>(columns.size()) - 1}};
    pages.pageCount = pages.rowPages * static_cast<int>(pages.groups.size());
    return pages;
}

// `page` counts from 1. With one group, page 4 of 6 reads "4(6)"; with 3 row pages of 2 groups it
// is row page 2, group 2, and reads "2:2(3:2)" after two spaces.
std::string tablePageNumber(const TablePages& pages, int page) {
    const int groups = static_cast<int>(pages.groups.size());
    if (groups == 1)
        return formatText("%d(%d)", page, pages.pageCount);
    return formatText("  %d:%d(%d:%d)", (page - 1) / groups + 1, (page - 1) % groups + 1, pages.rowPages,
                      groups);
}

std::vector<int> rowsToPrint(const PrintableTable& table, bool printAll) {
    std::vector<int> rows = printAll ? std::vector<int>() : table.markedRows();
    // No marked rows means the whole table, just as with `printAll`, so the result is empty only
    // for a table without rows.
    if (rows.empty()) {
        rows.resize(static_cast<std::size_t>(std::max(0, table.rowCount())));
        std::iota(rows.begin(), rows.end(), 0);
    }
    return rows;
}

namespace {

/// The fonts and texts of one job, and the drawing of its pages.
class TableJob {
public:
    TableJob(WinPrinter& printer, VPort& port, const PrintableTable& table, std::vector<int> rows)
        : printer_(printer),
          port_(port),
          table_(table),
          settings_(printer.tableSettings()),
          rows_(std::move(rows)),
          header_(printedByLine(appContext().ini())),
          notice_(text(Text::ChartNotice)) {}

    // The order matters: the layout needs the measures, and drawPage needs the layout and the
    // three sizes stored here.
    void print() {
        const TableMeasures measures = measure();
        pages_ = layoutTable(printer_.pageSize(), measures, columnExtents(measures.cellPadding),
                             static_cast<int>(rows_.size()), settings_.marginsOn, settings_.repeatHeaders);
        padding_ = measures.cellPadding;
        footerPadding_ = measures.footerPadding;
        footerLine_ = measures.footerLine;
        for (int page = 1; page <= pages_.pageCount; ++page) {
            printer_.setStatusText(formatText(text(Text::PrintingPage), page, pages_.pageCount));
            // A new page is asked for only between pages; the first is drawn on the port as the
            // job opened it.
            if (page > 1)
                printer_.newPage();
            drawPage(page);
        }
    }

private:
    // `otherWeight` reverses the bold setting instead of adding to it, so emphasised text still
    // stands out in a font that is bold already.
    [[nodiscard]] VFont font(TablePrintFont part, bool otherWeight = false) const {
        const TableFontSetting& setting = settings_.fontFor(part);
        const bool bold = (setting.flags & TableFontSetting::boldBit) != 0;
        return VFont(setting.face, setting.size, bold != otherWeight,
                     (setting.flags & TableFontSetting::italicBit) != 0);
    }

    // Leaves the measured font selected in the port, so drawing code must select its own
    // afterwards.
    [[nodiscard]] VSize extent(const VFont& font, std::string_view text) {
        port_.useFont(font);
        return port_.textExtent(text);
    }

    [[nodiscard]] int widestLine(const VFont& font, std::string_view text) {
        int widest = 0;
        for (const std::string_view line : splitLines(text))
            widest = std::max(widest, extent(font, line).width);
        return widest;
    }

    [[nodiscard]] TableMeasures measure() {
        TableMeasures measures;
        const VFont titles = font(TablePrintFont::ColumnHeaders);
        const int titleLine = extent(titles, "X").height;
        // The tallest title, counted in lines, sets the height for all of them.
        int tallest = 0;
        for (int column = 0; column < table_.columnCount(); ++column)
            tallest = std::max(tallest, static_cast<int>(splitLines(table_.columnTitle(column)).size()));
        measures.headerHeight = std::max(20, tallest * titleLine);
        const VSize pageLetter = extent(font(TablePrintFont::PageHeader), "X");
        measures.footerLine = pageLetter.height * 3 / 2;
        measures.footerPadding = pageLetter.width / 2;
        const VSize cellLetter = extent(font(TablePrintFont::Cells), "X");
        // Names and cells share a row, so the taller of their two fonts decides its height.
        measures.lineHeight =
            std::max(extent(font(TablePrintFont::RowHeaders), "X").height, cellLetter.height);
        measures.cellPadding = cellLetter.width / 2;
        return measures;
    }

    // A row without a name shows its code, in the opposite weight so that the two can be told
    // apart.
    [[nodiscard]] std::pair<std::string, VFont> rowHeader(int row) const {
        if (std::string name = table_.rowName(row); !name.empty())
            return {std::move(name), font(TablePrintFont::RowHeaders)};
        return {table_.rowCode(row), font(TablePrintFont::RowHeaders, true)};
    }

    // Both measuring and drawing go through here, so a column is sized for the same shortened text
    // that is printed.
    [[nodiscard]] std::string cell(int row, int column) const {
        std::string shown = table_.cellText(row, column);
        shown.resize(std::min(shown.size(), longestCell));
        return shown;
    }

    [[nodiscard]] std::vector<ColumnExtent> columnExtents(int padding) {
        const int columns = table_.columnCount();
        std::vector<ColumnExtent> extents(static_cast<std::size_t>(columns) + 1);
        const VFont titles = font(TablePrintFont::ColumnHeaders);
        for (int column = 0; column <= columns; ++column) {
            ColumnExtent& extent = extents[static_cast<std::size_t>(column)];
            const int header =
                widestLine(titles, column == 0 ? table_.cornerTitle() : table_.columnTitle(column - 1));
            // The second maximum leaves out the first printed row. A title of 40 and cells of 60,
            // 30 and 25 with a padding of 4 give a width of 72 but a minimum of 42.
            int widestCell = 0, widestLater = 0;
            for (std::size_t i = 0; i < rows_.size(); ++i) {
                int width = 0;
                if (column == 0) {
                    const auto [text, rowFont] = rowHeader(rows_[i]);
                    // `this->` is needed because the local reference `extent` hides the method.
                    width = this->extent(rowFont, text).width;
                } else {
                    width = this->extent(font(TablePrintFont::Cells, table_.isEmphasised(column - 1)),
                                         cell(rows_[i], column - 1))
                                .width;
                }
                widestCell = std::max(widestCell, width);
                if (i > 0)
                    widestLater = std::max(widestLater, width);
            }
            // Drawing starts one padding inside the left edge, which leaves two at the right.
            extent.width = std::max(header, widestCell) + 3 * padding;
            extent.minimum = widestLater + 3 * padding;
        }
        return extents;
    }

    void drawPage(int page) {
        const int groupCount = static_cast<int>(pages_.groups.size());
        // Pages run across the groups before they go down the rows: with 2 groups, page 3 is the
        // first group of the second row page.
        const ColumnGroup& group = pages_.groups[static_cast<std::size_t>((page - 1) % groupCount)];
        const int rowPage = (page - 1) / groupCount;
        const VSize paper = printer_.pageSize();
        const int left = pages_.side, right = pages_.side + pages_.areaWidth;

        // The columns of this page: the row names, then the group.
        std::vector<int> shown{0};
        for (int column = group.first; column <= group.last; ++column)
            shown.push_back(column);
        // One entry more than `shown`: column i lies between edges i and i + 1. Widths 20, 50, 50
        // from 10 give 10, 30, 80, 130.
        std::vector<int> edges{left};
        for (const int column : shown)
            edges.push_back(edges.back() + pages_.widths[static_cast<std::size_t>(column)]);

        port_.useFont(font(TablePrintFont::PageHeader));
        constexpr TextFormat oneLine = TextFormat::SingleLine | TextFormat::VCentre;
        port_.drawText(
            header_, VRectangle(left, (pages_.top - footerLine_) / 2, right, (pages_.top + footerLine_) / 2),
            oneLine);

        int y = pages_.top;
        const bool headed = rowPage == 0 || settings_.repeatHeaders;
        if (headed) {
            port_.useFont(font(TablePrintFont::ColumnHeaders));
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const int column = shown[i];
                const std::string title = column == 0 ? table_.cornerTitle() : table_.columnTitle(column - 1);
                port_.drawText(title, VRectangle(edges[i] + padding_, y, edges[i + 1], y + pages_.headerRow));
            }
            y += pages_.headerRow;
        }
        const int firstRowTop = y;
        const int first = pages_.firstRowOf(rowPage);
        const int count = pages_.rowsOn(rowPage, static_cast<int>(rows_.size()));
        for (int i = 0; i < count; ++i, y += pages_.rowHeight) {
            const int row = rows_[static_cast<std::size_t>(first + i)];
            constexpr TextFormat atBottom = TextFormat::SingleLine | TextFormat::Bottom;
            const auto [name, nameFont] = rowHeader(row);
            port_.useFont(nameFont);
            port_.drawText(name, VRectangle(edges[0] + padding_, y, edges[1], y + pages_.rowHeight),
                           atBottom);
            for (std::size_t c = 1; c < shown.size(); ++c) {
                // Back from layout columns to the table's own, which have no column for the row
                // names.
                const int column = shown[c] - 1;
                port_.useFont(font(TablePrintFont::Cells, table_.isEmphasised(column)));
                port_.drawText(cell(row, column),
                               VRectangle(edges[c] + padding_, y, edges[c + 1], y + pages_.rowHeight),
                               atBottom);
            }
        }
        // `y` now stands below the last drawn row, so the grid ends there and not at the foot of
        // the page. -1 tells drawGrid that there is no header row.
        if (settings_.gridOn)
            drawGrid(edges, pages_.top, headed ? firstRowTop : -1, y);
        // Centres the footer in the bottom margin: for a height of 2970, a margin of 84 and a line
        // of 30 it starts at 2886 + 27 = 2913.
        drawFooter(page, left, right, paper.height - pages_.top + (pages_.top - footerLine_) / 2);
    }

    void drawGrid(const std::vector<int>& edges, int top, int headerBottom, int bottom) {
        const VPen solid;
        const VPen dotted(0, settings_.dottedInnerLines ? PenStyle::Dot : PenStyle::Solid, colours::Black);
        const int left = edges.front(), right = edges.back();
        const int rowsTop = headerBottom < 0 ? top : headerBottom;
        port_.usePen(solid);
        port_.rectangle(VRectangle(left, top, right + 1, bottom + 1), ShapeParts::Outline);
        if (headerBottom >= 0) {
            // The first and last edges are left out, as the outline has drawn them.
            for (std::size_t i = 1; i + 1 < edges.size(); ++i)
                port_.line(edges[i], top, edges[i], headerBottom);
            port_.line(left, headerBottom, right, headerBottom);
        }
        for (std::size_t i = 1; i + 1 < edges.size(); ++i) {
            // The line between the row names and the cells stays solid; those between cells follow
            // the setting.
            port_.usePen(i == 1 ? solid : dotted);
            port_.line(edges[i], rowsTop, edges[i], bottom);
        }
        // Starts below the first row and stops before `bottom`, where the outline already runs.
        for (int y = rowsTop + pages_.rowHeight; y < bottom; y += pages_.rowHeight) {
            port_.usePen(solid);
            port_.line(left, y, edges[1], y);
            port_.usePen(dotted);
            port_.line(edges[1], y, right, y);
        }
        port_.usePen(solid);
    }

    void drawFooter(int page, int left, int right, int top) {
        const VRectangle box(left, top, right, top + footerLine_);
        port_.useFont(font(TablePrintFont::PageHeader));
        port_.usePen(VPen());
        port_.rectangle(box, ShapeParts::Outline);
        constexpr TextFormat oneLine = TextFormat::SingleLine | TextFormat::VCentre;
        // The box is filled from the right: notice, page number, then the comment in what remains.
        // With right 2000, padding 5, a notice of 300 and a number of 60, the notice starts at
        // 1695, the number at 1615, and the comment ends at 1610.
        const int noticeWidth = port_.textExtent(notice_).width;
        const int noticeLeft = right - footerPadding_ - noticeWidth;
        port_.drawText(notice_, VRectangle(noticeLeft, box.top, right - footerPadding_, box.bottom), oneLine);
        const std::string number = tablePageNumber(pages_, page);
        const int numberRight = noticeLeft - 4 * footerPadding_;
        const int numberLeft = numberRight - port_.textExtent(number).width;
        port_.drawText(number, VRectangle(numberLeft, box.top, numberRight, box.bottom),
                       oneLine | TextFormat::Right);
        const int commentLeft = left + footerPadding_, commentRight = numberLeft - footerPadding_;
        port_.drawText(wholeCharactersWithin(settings_.comment, commentRight - commentLeft),
                       VRectangle(commentLeft, box.top, commentRight, box.bottom), oneLine);
    }

    /// The longest start of the text that the current font draws within the width.
    [[nodiscard]] std::string_view wholeCharactersWithin(std::string_view text, int width) const {
        // Halves the range between a length that fits and one that does not. If 3 of 4 bytes fit,
        // the pair goes from 0 and 5 to 2 and 5, 3 and 5, 3 and 4, and the result is 3. The caller
        // must have set the font; a negative width gives an empty text.
        std::size_t fits = 0, tooLong = text.size() + 1;
        if (port_.textExtent(text).width <= width)
            return text;
        while (tooLong - fits > 1) {
            const std::size_t middle = (fits + tooLong) / 2;
            (port_.textExtent(text.substr(0, middle)).width <= width ? fits : tooLong) = middle;
        }
        return text.substr(0, fits);
    }

    WinPrinter& printer_;
    VPort& port_;
    const PrintableTable& table_;
    // Held by value, so the whole job prints with the settings it started with.
    const TablePrintSettings settings_;
    const std::vector<int> rows_;
    const std::string header_;
    const std::string notice_;
    TablePages pages_;
    int padding_ = 0;
    int footerPadding_ = 0;
    int footerLine_ = 0;
};

}  // namespace

void printTable(WinPrinter& printer, const PrintableTable& table, bool askSettings, bool printAll) {
    // Events are handled while a job runs, and a second print command may come among them.
    if (printingActive())
        return;
    // The rows are fixed before the dialog opens, so a selection changed later does not affect
    // this job.
    std::vector<int> rows = rowsToPrint(table, printAll);
    const std::string title = table.windowTitle();
    if (askSettings && printer.showPrintMatrixDialog(title) == 0)
        return;
    VNotifier::instance().processPaintMessages();
    // Null means that no job was opened, so the return below skips endPrinting.
    VPort* port = printer.beginPrinting(title);
    if (!port)
        return;
    // Made only now, because its constructor reads the printer's table settings and so must follow
    // the dialog that may change them.
    TableJob(printer, *port, table, std::move(rows)).print();
    printer.setStatusText(text(Text::PleaseWait));
    printer.endPrinting();
}

}  // namespace morvalen
