// One pane of a table view. The cell pane marks the rows that a drag passes over, and steps on while the
// drag rests outside it; the column-header pane sorts on a click and moves a column that is dragged.
#pragma once

#include <optional>

#include "foundation/ui/grid/VTableSubView.h"
#include "foundation/ui/window/VTimer.h"

namespace morvalen {

class MatrixTableView;

class MatrixSubView : public VTableSubView {
public:
    V_CLASS(MatrixSubView, VTableSubView);

    /// How often a marking drag outside the pane steps.
    static constexpr int stepMilliseconds = 100;

    MatrixSubView(const VFrame& frame, MatrixTableView& table, PaneKind kind);
    ~MatrixSubView() override;

    [[nodiscard]] bool isMarking() const { return marking_; }
    /// One step of a marking drag towards where the pointer is.
    void autoScrollStep();

    bool leftButtonDown(int x, int y) override;
    bool leftButtonUp(int x, int y) override;
    bool leftDoubleClick(int x, int y) override;
    bool mouseMove(int x, int y, bool buttonDown) override;
    bool rightButtonDown(int x, int y) override;
    /// Enter in the cell editor.
    bool defaultAction() override;

private:
    enum Direction : int { Up = 1, Down = 2, Left = 4, Right = 8 };

    [[nodiscard]] MatrixTableView& matrixTable() const { return matrixTable_; }
    void stopTimer();

    MatrixTableView& matrixTable_;
    VTimer timer_;
    int directions_ = 0;
    bool marking_ = false;
    bool columnDrag_ = false;
    int draggedColumn_ = -1;
};

}  // namespace morvalen
