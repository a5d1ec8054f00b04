/*
 * Checks a date interval, turns it into row indexes and draws those rows as a ruled table, page by
 * page, through a PageWriter. CheckPrintRange may rewrite its two date texts, rowsToPrint turns
 * such texts into a range, and printPriceData works on that range without looking at dates again.
 * The range is right only for rows in ascending date order. Cancelling is polled while pages are
 * drawn, and the writer's finish decides the result.
 */
#include "dbmanager/core/prices/PricePrint.h"

#include <cmath>

#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/core/splits/SplitFactors.h"
#include "platform/Numbers.h"
#include "tools/common/dates/TUpdDate.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

using tools::GetDbText;

int dayOf(const std::string& text) {
    return tools::TUpdDate(text).AsNumber();
}

constexpr int thickPen = 7;
constexpr int thinPen = 3;

}  // namespace

// Handles one problem per call and returns at once, so an interval that is too wide at both ends
// takes two corrections before Good. A stop before the first day passes the first test if the
// start is earlier still; the start is then moved past the stop, and the next call answers
// StartAfterStop.
RangeCheck CheckPrintRange(std::string& start, std::string& stop, const std::string& first,
                           const std::string& last) {
    const std::string caption = GetDbText(Text::IntervalCaption);
    if (dayOf(start) > dayOf(stop)) {
        ShowMsg(GetDbText(Text::BadInterval), caption, WarningOk);
        return RangeCheck::StartAfterStop;
    }
    if (dayOf(start) < dayOf(first)) {
        ShowMsg(formatText(GetDbText(Text::StartMoved), first), caption, WarningOk);
        start = first;
        return RangeCheck::StartMoved;
    }
    if (dayOf(stop) > dayOf(last)) {
        ShowMsg(formatText(GetDbText(Text::StopMoved), last), caption, WarningOk);
        stop = last;
        return RangeCheck::StopMoved;
    }
    return RangeCheck::Good;
}

PrintRows rowsToPrint(const PriceRows& rows, bool allDays, const std::string& start,
                      const std::string& stop) {
    if (allDays)
        return {1, rows.lastRow()};
    // Starts empty, with first above last, and stays so when no row is dated up to the stop. With
    // rows dated the 3rd to the 6th, a start on the 4th and a stop on the 5th, the loop ends with
    // first 2 and last 3.
    PrintRows range{1, 0};
    const int from = dayOf(start);
    const int to = dayOf(stop);
    for (int index = 1; index <= rows.lastRow(); ++index) {
        const int day = dayOf(rows.dateText(index));
        if (day < from)
            range.first = index + 1;
        if (day <= to)
            range.last = index;
    }
    return range;
}

bool printPriceData(tools::PageWriter& writer, int copies, const std::string& title, const PriceRows& rows,
                    PrintRows range, const std::vector<SplitEntry>& splits,
                    const std::function<void(int)>& onPage) {
    writer.setFont("Times New Roman", 9);
    const int width = writer.width();
    const int height = writer.height();
    const int margin = width / 10;
    // Whole-number division may leave the last vertical short of the horizontal rules: a width of
    // 2000 gives a margin of 200 and columns of 228, so it stands at 1796 and not at 1800.
    const int column = (width - 2 * margin) / 7;
    const int step = static_cast<int>(std::lround(1.3 * writer.textHeight()));
    const int top = height / 25;
    const auto pageBegins = [&] {
        if (onPage)
            onPage(writer.page());
    };
    const auto header = [&] {
        writer.centred(0, title);
        writer.pageNumber(height - step);
    };
    for (int copy = 0; copy < copies && !writer.cancelled(); ++copy) {
        writer.startCopy();
        pageBegins();
        int next = range.first;
        int y = top + step;
        do {
            header();
            const int remaining = std::max(range.last - next + 1, 0);
            const int room = height - 2 * top - step;
            // The index of the bottom rule, counting from 0 above the headings. With a step of 20,
            // a room of 410 and 30 rows left, it is 21, which encloses the headings and the 20
            // rows that the loop below fits on the page.
            const int lines = remaining * step < room ? remaining + 1 : room / step + 1;
            for (int line = 0; line <= lines; ++line) {
                writer.setPenWidth(line <= 1 || line == lines ? thickPen : thinPen);
                const int lineY = top - step / 6 + line * step;
                writer.line(margin, lineY, width - margin, lineY);
            }
            const int bottom = top - step / 6 + lines * step;
            for (int m = 0; m <= 7; ++m) {
                writer.setPenWidth(m <= 1 || m == 7 ? thickPen : thinPen);
                writer.line(margin + m * column, top - step / 5, margin + m * column, bottom);
            }
            for (int index = 0; index < priceColumns; ++index) {
                const std::string heading = rows.text(0, index);
                writer.text(margin + index * column + (column - writer.textWidth(heading)) / 2, top, heading);
            }
            for (y = top + step; y < height - step - top && next <= range.last; y += step) {
                writer.text(margin + column / 6, y, rows.text(next, DateColumn));
                for (int index = HighColumn; index <= EVolumeColumn; ++index)
                    writer.text(margin + column + column / 5 + (index - 1) * column, y,
                                rows.text(next, index));
                ++next;
                if (writer.cancelled())
                    break;
            }
            // The page is changed only when rows remain, so a table that exactly fills its page is
            // not followed by an empty one.
            if (next <= range.last && !writer.cancelled()) {
                writer.newPage();
                pageBegins();
            }
        } while (next <= range.last && !writer.cancelled());
        if (writer.cancelled())
            break;
        for (const SplitEntry& split : splits) {
            // After the last row y already stands on the next free line, so this step leaves a
            // blank line between the table and the splits.
            y += step;
            if (y >= height - step - top) {
                writer.newPage();
                pageBegins();
                header();
                y = top + step;
            }
            writer.text(margin, y, SplitLine(split));
        }
    }
    if (writer.finish())
        return true;
    ShowMsg(GetDbText(Text::PricePrintCancelled), GetDbText(Text::Printing), InformationOk);
    return false;
}

}  // namespace morvalen::kasdb
