// One pane of a grid: its cells, its row headers or its column headers.
#pragma once

#include <optional>
#include <utility>

#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/grid/TableAxis.h"
#include "foundation/ui/window/VView.h"

namespace morvalen {

class VTableView;

enum class PaneKind { Cells, RowHeaders, ColumnHeaders };

struct TableHit {
    enum Part { Nothing, Cell, ColumnHeader, ColumnBorder, RowHeader, RowBorder };

    Part part = Nothing;
    int row = -1;  ///< each is -1 when the point lies beyond the last one
    int column = -1;

    bool operator==(const TableHit&) const = default;
};

/// Everything that a pane shows, the selection mark included, is painted from the state of its view.
class VTableSubView : public VView {
public:
    V_CLASS(VTableSubView, VView);

    enum class Resize {
        Idle,
        Armed,  ///< the mouse is over a border
        Dragging,
    };

    VTableSubView(const VFrame& frame, VTableView& table, PaneKind kind);

    [[nodiscard]] PaneKind kind() const { return kind_; }
    [[nodiscard]] VTableView& table() const { return table_; }
    [[nodiscard]] Resize resizeState() const { return resize_; }

    [[nodiscard]] TableHit hitTest(int x, int y) const;
    /// Selects what lies under the point. False when that is nothing.
    bool selectAt(int x, int y);

    /// Has the pane's share of a selection at that cell painted again: the mark, or the header.
    virtual void drawCell(int row, int column);
    virtual void invalidateCell(int row, int column);
    /// Has the rows painted again, both included.
    void invalidateRows(int first, int last);
    /// Where a dragged border or column would go, across a header pane: a line at the position, or, with a
    /// half width, the outline of a column that wide centred there. Nothing takes it away.
    void showGuide(std::optional<int> position, int halfWidth = 0);

    /// A press that selects nothing drags the document window.
    bool leftButtonDown(int x, int y) override;
    bool leftButtonUp(int x, int y) override;
    bool leftDoubleClick(int x, int y) override;
    bool mouseMove(int x, int y, bool buttonDown) override;
    bool mouseLeave(bool buttonDown) override;
    bool keyDown(KeyCode key, char character) override;
    bool gotFocus() override;
    bool eraseBackground() override { return true; }
    bool paint() override;

private:
    [[nodiscard]] bool holdsRows() const { return kind_ == PaneKind::RowHeaders; }
    /// A header pane's axis, and the coordinate that runs along it.
    [[nodiscard]] const TableAxis& axis() const;
    [[nodiscard]] int along(int x, int y) const { return holdsRows() ? y : x; }
    [[nodiscard]] VRectangle strip(int from, int to) const;
    /// The stretch along the axis that the guide covers, its end excluded.
    [[nodiscard]] std::pair<int, int> guideSpan() const;
    [[nodiscard]] VRectangle cellBox(int row, int column) const;
    [[nodiscard]] VLocation cellsEnd() const;
    [[nodiscard]] VRectangle markBox(int row, int column) const;
    [[nodiscard]] bool isInView(int row, int column) const;

    void setResize(Resize state);
    void dragDocumentWindow();

    void paintHeaders(const VRectangle& area);
    void paintHeader(int index, const VRectangle& box);
    void paintCells(const VRectangle& area);
    void paintGridLines(TableAxis::Range rows, TableAxis::Range columns);
    void paintStrips(TableAxis::Range columns);
    void paintMark();

    VTableView& table_;
    PaneKind kind_;
    VPort port_{*this};
    Resize resize_ = Resize::Idle;
    int resizeIndex_ = 0;
    int dragStart_ = 0;
    std::optional<int> guide_;
    int guideHalfWidth_ = 0;
};

}  // namespace morvalen
