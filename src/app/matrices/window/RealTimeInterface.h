// The real-time quote tables of the frame: any number of them, over object lists, written into the
// workspace layout as "RealTimeMatrix1", "RealTimeMatrix2" ... and opened again from it.
#pragma once

#include <functional>

#include "app/host/lists/Portfolio.h"
#include "app/matrices/window/KelmList.h"
#include "app/matrices/window/MatrixMdiView.h"

namespace morvalen {

class RealTimeInterface {
public:
    /// `list` is the frame's current object list, over which a new table opens. `tableClosed` is told
    /// whenever one of the tables is closed, when the frame may have no window left.
    explicit RealTimeInterface(const Portfolio& list, std::function<void()> tableClosed = {})
        : list_(list), tableClosed_(std::move(tableClosed)) {}
    RealTimeInterface(const RealTimeInterface&) = delete;
    RealTimeInterface& operator=(const RealTimeInterface&) = delete;
    /// Closes the tables that are still open.
    ~RealTimeInterface();

    /// Over the current list, or over the list that the block's "PORTFOLIO" names. Null when the list is
    /// empty or cannot be read, or no kind of real-time table is registered.
    MatrixMdiView* openMatrix(const ParameterBlock* saved);
    /// A sub-block for each open table, numbered from 1 in slot order.
    void save(ParameterBlock& block) const;
    /// Opens "RealTimeMatrix1" onwards, until one is missing.
    void load(const ParameterBlock& block);

    [[nodiscard]] const KelmList<MatrixMdiView>& windows() const { return windows_; }
    [[nodiscard]] MatrixMdiView* lastOpened() const { return lastOpened_; }

private:
    const Portfolio& list_;
    std::function<void()> tableClosed_;
    KelmList<MatrixMdiView> windows_;
    WindowPointer<MatrixMdiView> lastOpened_;
};

}  // namespace morvalen
