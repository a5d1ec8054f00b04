// What the result tables do alike around their matrices: showing one that was built anew, and opening the
// window of one that could be built.
#pragma once

#include <memory>
#include <string>

#include "app/matrices/window/MatrixMdiView.h"

namespace morvalen {

/// After a new matrix: the special lines that the old matrix showed, the sizes, and a new view in the window.
void finishRebuild(MatrixTableModel& table, MatrixMdiView* window, int specials);

/// The window of a table that `succeeded()`, with the placement and settings of a saved block; else null.
template <class Table>
MatrixMdiView* openTableWindow(VMdiAppView& frame, int kind, const std::shared_ptr<Table>& table,
                               const std::string& caption, const ParameterBlock* saved, bool maximized) {
    if (!table->succeeded())
        return nullptr;
    auto* window = new MatrixMdiView(frame, kind, table, caption, maximized ? Style::Maximized : 0);
    table->setWindow(window);
    if (saved)
        window->load(*saved);
    return window;
}

}  // namespace morvalen
