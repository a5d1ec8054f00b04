/*
 * Opens real-time tables, writes the open ones into numbered sub-blocks and opens them again from
 * there. A restored table takes the same path as a new one: a list is chosen, the window is made
 * over it and then recorded in the shared set of windows. That set is what saving walks through
 * and what the destructor closes.
 */
#include "app/matrices/window/RealTimeInterface.h"

#include "app/host/AppContext.h"
#include "app/matrices/MatrixTexts.h"
#include "foundation/core/VPathString.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Numbers.h"

namespace morvalen {

namespace {

std::string blockName(int number) {
    return formatText("RealTimeMatrix%d", number);
}

}  // namespace

RealTimeInterface::~RealTimeInterface() {
    // The callback is cleared before the close, so that a window destroyed here does not call back
    // into an object that is itself going away.
    for (MatrixMdiView* window : windows_.windows()) {
        window->onDestroyed = nullptr;
        VView::closeView(window);
    }
}

MatrixMdiView* RealTimeInterface::openMatrix(const ParameterBlock* saved) {
    const TableKind& kind = tableKind(RealTimeTable);
    if (list_.isEmpty() || !kind.openOverList)
        return nullptr;
    const BusyScope busy;
    // Declared outside the branch because `list` may point to it until the window is made.
    Portfolio loaded;
    const Portfolio* list = &list_;
    if (saved) {
        std::string file;
        if (saved->getText(text(Text::PortfolioKey), file) != 0)
            return nullptr;
        applyDefaultDirectory(file, appContext().folders().sets);
        if (!loaded.load(file) || loaded.isEmpty())
            return nullptr;
        list = &loaded;
    }
    const std::string title = text(Text::IntradayTableTitle) + text(Text::ObjectListPrefix) +
                              std::string(relativePath(list->getName(), appContext().folders().sets));
    MatrixMdiView* window = kind.openOverList(*list, saved, title);
    if (!window)
        return nullptr;
    windows_.add(*window);
    window->onDestroyed = [this] {
        if (tableClosed_)
            tableClosed_();
    };
    lastOpened_ = window;
    return window;
}

void RealTimeInterface::save(ParameterBlock& block) const {
    // Counts the open tables without gaps, which loading needs, since it stops at the first
    // missing number.
    int number = 1;
    for (MatrixMdiView* window : windows_.windows()) {
        ParameterBlock table;
        window->save(table);
        block.setBlock(blockName(number++), std::move(table));
    }
}

void RealTimeInterface::load(const ParameterBlock& block) {
    for (int number = 1;; ++number) {
        const ParameterBlock* table = block.block(blockName(number));
        if (!table)
            return;
        // A null answer is passed over, so one unreadable list does not keep the later tables from
        // opening.
        openMatrix(table);
    }
}

}  // namespace morvalen
