// What the result tables do alike around their matrices: showing one that was built anew, telling the status
// line how far a fill has come, and opening the window of one that could be built.
#pragma once

#include <memory>
#include <string>

#include "app/dialogs/documents/HelpContexts.h"
#include "app/host/FrameHost.h"
#include "app/matrices/view/TableKind.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {

/// After a new matrix: the special lines that the old matrix showed, the sizes, and a new view in the window.
void finishRebuild(MatrixTableModel& table, MatrixMdiView* window, int specials);

/// Moves the status line's progress every so many steps of a fill, and ends it with the fill.
class FillProgress {
public:
    FillProgress(int total, int every);
    FillProgress(const FillProgress&) = delete;
    FillProgress& operator=(const FillProgress&) = delete;
    ~FillProgress();

    void step();

private:
    StatusHost& status_;
    float total_ = 1;
    int every_ = 1;
    int done_ = 0;
};

/// Whether the cell is one of a text column, whose text the table gives; the framework formats the others.
[[nodiscard]] bool isTextCell(const MatrixTableModel& table, int row, int position);

/// A kind of result table, whose rows name objects and open their charts on a double click.
[[nodiscard]] TableKind resultTableKind(int number);

/// A table whose construction reads the store or computes, under the wait cursor.
template <class Table, class... Arguments>
std::shared_ptr<Table> makeBusy(Arguments&&... arguments) {
    const BusyScope busy;
    return std::make_shared<Table>(std::forward<Arguments>(arguments)...);
}

/// The window of a table that `succeeded()`, with the placement and settings of a saved block; else null.
template <class Table>
MatrixMdiView* openTableWindow(VMdiAppView& frame, int kind, HelpContext help,
                               const std::shared_ptr<Table>& table, const std::string& caption,
                               const ParameterBlock* saved, bool maximized) {
    if (!table->succeeded())
        return nullptr;
    auto* window = new MatrixMdiView(frame, kind, table, caption, maximized ? Style::Maximized : 0);
    window->setHelpId(contextNumber(help));
    table->setWindow(window);
    if (saved)
        window->load(*saved);
    return window;
}

}  // namespace morvalen
