// The frame's tables of quotes and prices: the real-time tables, the option tables, and their places in
// the menus, the workspaces and the layout.
#pragma once

#include <memory>

#include "app/matrices/window/MatrixMdiView.h"

namespace morvalen {

class KelmarView;
class ParameterBlock;
class RealTimeInterface;

class QuoteTableDesk {
public:
    explicit QuoteTableDesk(KelmarView& frame);
    ~QuoteTableDesk();

    /// Over the current object list.
    void openRealTimeTable();
    [[nodiscard]] RealTimeInterface& realTime() { return *realTime_; }
    /// "Börslista ": a price history over a copy of the current object list.
    void openStockList();
    /// Opens the latest update, or closes the one that is open.
    void toggleLatestUpdate();
    [[nodiscard]] MatrixMdiView* latestUpdate() const { return latestUpdate_.get(); }

    void saveLayout(ParameterBlock& layout) const;
    /// The two halves of reading the layout back, which other windows of the frame come between.
    void restoreLatestUpdate(const ParameterBlock& layout);
    void restoreRealTimeTables(const ParameterBlock& layout);

private:
    KelmarView& frame_;
    std::unique_ptr<RealTimeInterface> realTime_;
    WindowPointer<MatrixMdiView> latestUpdate_;
};

/// Registers the kinds and wires their commands, menus and workspace kinds.
void addQuoteTableServices(KelmarView& frame);

}  // namespace morvalen
