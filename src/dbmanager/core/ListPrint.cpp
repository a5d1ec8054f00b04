/*
 * Lays out a two-column list through a page writer, copy by copy and page by page, drawing title,
 * headings and page number anew on each page. Cancelling is looked for between rows, pages and
 * copies, and every way out ends in the writer's finish.
 */
#include "dbmanager/core/ListPrint.h"

#include "database/texts/ManagerTexts.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {

bool printObjectList(tools::PageWriter& writer, int copies, const std::string& title,
                     const std::vector<ListLine>& lines, const std::function<void(int)>& onPage) {
    writer.setFont("Times New Roman", 12);
    writer.setPenWidth(4);
    const int width = writer.width();
    const int height = writer.height();
    const int step = writer.lineStep();
    const int top = height / 25;
    const int nameColumn = width / 10;
    const int codeColumn = width / 2 + nameColumn;
    const std::string nameHeading = tools::GetDbText(Text::ObjectHeading);
    const std::string codeHeading = tools::GetDbText(Text::ObjectCode);
    for (int copy = 0; copy < copies && !writer.cancelled(); ++copy) {
        writer.startCopy();
        if (onPage)
            onPage(writer.page());
        // Each copy starts over at the first line. The body runs before its condition, so an empty
        // list still prints one page with title and headings.
        std::size_t next = 0;
        do {
            writer.centred(0, title);
            writer.underlined(nameColumn, top, nameHeading, top + step);
            writer.underlined(codeColumn, top, codeHeading, top + step);
            writer.pageNumber(height - step);
            // With height 2500 and step 50, top is 100 and the rows run from 200 to 2300, 43 a
            // page, which keeps the foot free for the page number.
            for (int y = top + 2 * step; y < height - step - top && next < lines.size(); y += step) {
                const ListLine& line = lines[next++];
                writer.text(nameColumn, y, line.name.empty() ? "-----" : line.name);
                writer.text(codeColumn, y, line.code);
                if (writer.cancelled())
                    break;
            }
            if (next < lines.size() && !writer.cancelled()) {
                writer.newPage();
                if (onPage)
                    onPage(writer.page());
            }
        } while (next < lines.size() && !writer.cancelled());
    }
    return writer.finish();
}

}  // namespace morvalen::kasdb
