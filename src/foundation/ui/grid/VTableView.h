// The grid: a scrolling view of a table model, with row and column headers and a selected cell.
#pragma once

#include <functional>
#include <memory>

#include "foundation/ui/grid/TableAxis.h"
#include "foundation/ui/grid/VTableModel.h"
#include "foundation/ui/grid/VTableSubView.h"

namespace morvalen {

struct TableOptions {
    enum class Marking { Frame, Inverted, None };
    enum class Extent { Cell, Row, Column };
    enum class Grid { None, Lines, Strips };

    Marking marking = Marking::Frame;
    Extent extent = Extent::Cell;
    Grid grid = Grid::Lines;
    bool headersFollowSelection = true;
    bool resizable = true;  ///< by dragging the borders of the headers
};

class VTableView : public VView {
public:
    V_CLASS(VTableView, VView);

    using CellCallback = std::function<bool(int row, int column)>;
    static constexpr int NoRow = -1;

    VTableView();
    /// A header size of 0 leaves that strip out.
    VTableView(std::shared_ptr<VTableModel> model, const VFrame& frame, VWindow* parent, int rowHeaderWidth,
               int columnHeaderHeight);
    ~VTableView() override;

    /// Starts afresh with a model, or with an empty one for null, in new panes from `makePane`. A class with
    /// panes of its own calls this from its constructor.
    void init(std::shared_ptr<VTableModel> model, int rowHeaderWidth, int columnHeaderHeight);

    [[nodiscard]] VTableModel& model() const { return *model_; }
    [[nodiscard]] const TableOptions& options() const { return options_; }
    void setOptions(const TableOptions& options);

    // Panes; those of absent headers are null

    [[nodiscard]] VTableSubView* cellPane() const { return cellPane_.get(); }
    [[nodiscard]] VTableSubView* rowHeaderPane() const { return rowHeaderPane_.get(); }
    [[nodiscard]] VTableSubView* columnHeaderPane() const { return columnHeaderPane_.get(); }
    [[nodiscard]] int rowHeaderWidth() const { return headerSize_.width; }
    [[nodiscard]] int columnHeaderHeight() const { return headerSize_.height; }
    /// Changes the size of the strips that there are.
    void setHeaderSizes(int rowHeaderWidth, int columnHeaderHeight);

    // Geometry

    [[nodiscard]] const TableAxis& rows() const { return rows_; }
    [[nodiscard]] const TableAxis& columns() const { return columns_; }
    [[nodiscard]] int rowOffset(int row) const { return rows_.offsetOf(row); }
    [[nodiscard]] int columnOffset(int column) const { return columns_.offsetOf(column); }
    [[nodiscard]] int visibleRowCount() const { return rows_.visibleCount(cellArea().height); }
    [[nodiscard]] int visibleColumnCount() const { return columns_.visibleCount(cellArea().width); }
    [[nodiscard]] bool hasCell(int row, int column) const;
    /// In the view, with the grid lines around it; all zero when there is no such cell.
    [[nodiscard]] VRectangle cellRect(int row, int column) const;

    void setRowHeight(int row, int pixels);
    void setColumnWidth(int column, int pixels);
    /// The model's counts or sizes have changed.
    void resetLayout();

    // Selection

    [[nodiscard]] int selectedRow() const { return selectedRow_; }
    [[nodiscard]] int selectedColumn() const { return selectedColumn_; }
    /// Scrolls the cell into view; a negative row selects none. False when the cell does not exist, or the
    /// present one may not be left.
    bool selectCell(int row, int column);
    /// Moves the mark and no more: for a selection that follows its row when rows come and go.
    void setSelection(int row, int column);

    void setSelectedCallback(CellCallback callback) { selected_ = std::move(callback); }
    void setMayLeaveCallback(CellCallback callback) { mayLeave_ = std::move(callback); }
    void setActivatedCallback(CellCallback callback) { activated_ = std::move(callback); }
    /// These answer what their callback does, and true without one.
    virtual bool cellSelected(int row, int column);
    virtual bool canLeaveCell(int row, int column);
    virtual bool cellActivated(int row, int column);

    // Scrolling

    /// Answers whether it scrolled.
    bool makeCellVisible(int row, int column);
    void scrollBy(int rows, int columns);
    void updateScrollBars();
    /// The user has scrolled to this first row or column.
    virtual void vScrolled(int position) { scrollTo(position, columns_.first()); }
    virtual void hScrolled(int position) { scrollTo(rows_.first(), position); }

    bool keyDown(KeyCode key, char character) override;
    bool mouseWheel(int delta, KeyCode modifiers, int x, int y) override;
    bool paint() override;
    bool resized(int width, int height) override;

protected:
    [[nodiscard]] virtual std::unique_ptr<VTableSubView> makePane(const VFrame& frame, PaneKind kind);

private:
    [[nodiscard]] VSize cellArea() const;
    [[nodiscard]] VRectangle paneBounds(PaneKind kind) const;
    template <class Action>
    void forEachPane(Action action) const;
    void placePanes();
    void scrollTo(int firstRow, int firstColumn);
    void redrawSelection();

    std::shared_ptr<VTableModel> model_ = std::make_shared<VTableModel>();
    TableAxis rows_;
    TableAxis columns_;
    TableOptions options_;
    VSize headerSize_;
    int selectedRow_ = 0;
    int selectedColumn_ = 0;
    bool updatingBars_ = false;
    CellCallback selected_;
    CellCallback mayLeave_;
    CellCallback activated_;
    std::unique_ptr<VTableSubView> columnHeaderPane_;
    std::unique_ptr<VTableSubView> rowHeaderPane_;
    std::unique_ptr<VTableSubView> cellPane_;
};

}  // namespace morvalen
