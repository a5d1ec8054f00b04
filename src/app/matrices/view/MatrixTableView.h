// The grid of a table window: the corner with its title, marked rows, a cell editor for numbers, the
// keys, the double clicks of each kind of table and the context menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/controls/NumberLine.h"
#include "app/matrices/model/MatrixTableModel.h"
#include "app/matrices/view/TableKind.h"
#include "foundation/ui/grid/VTableView.h"

namespace morvalen {

class TableOwner;

class MatrixTableView : public VTableView, public TableSelection {
public:
    V_CLASS(MatrixTableView, VTableView);

    /// The model's measured header sizes are used.
    MatrixTableView(std::shared_ptr<MatrixTableModel> model, const VFrame& frame, VWindow* parent, int kind,
                    TableOwner* owner = nullptr);
    ~MatrixTableView() override;

    [[nodiscard]] MatrixTableModel& tableModel() const { return *model_; }
    [[nodiscard]] const std::shared_ptr<MatrixTableModel>& sharedModel() const { return model_; }
    [[nodiscard]] int kind() const { return kind_; }
    [[nodiscard]] const TableKind& kindInfo() const { return tableKind(kind_); }
    [[nodiscard]] TableOwner* owner() const { return owner_; }
    [[nodiscard]] const std::string& cornerTitle() const { return cornerTitle_; }
    [[nodiscard]] std::string title() const { return model_->title(); }

    // The table's structure

    /// After the model gained or lost rows or columns: new sizes, and the view shown afresh.
    void rebuild();
    /// After columns changed: from the top-left corner again.
    void resetView();
    /// Rebuilds when the model needs it, and answers true then; repaints otherwise.
    bool refreshTable();

    // Marked rows, by row position

    [[nodiscard]] const std::vector<bool>& markedRows() const override { return marks_; }
    [[nodiscard]] int currentRow() const override { return selectedRow(); }
    /// Begins a marking at the current row, or extends the present one to it.
    void updateMarks(bool start);
    void markAllRows();
    void invertMarks();
    [[nodiscard]] bool isRowMarked(int row) const;
    /// Whether an ordinary row is marked, or, with `orCurrent`, the current row is ordinary.
    [[nodiscard]] bool hasDataRowSelected(bool orCurrent) const;
    /// The item codes of the marked ordinary rows, and the current row's when no more than it is marked.
    [[nodiscard]] std::vector<std::string> collectMarkedCodes();

    // Commands

    void sortByColumnClick(int position);
    void moveColumn(int from, int to);
    void deleteMarkedRows();
    void toggleSpecialLine(int line);
    [[nodiscard]] bool allowedSpecialLine(int line) const { return (kindInfo().specialLines & line) != 0; }
    void setDecimals(int decimals);
    /// The row named by the date, in the current column; -2 when there is none.
    int selectRowOfTime(Time date);
    /// Every ordinary row's item code into an object list of that name; a name without a folder lies in
    /// the sets folder. False without a name, or when it could not be saved.
    bool saveRowsAsObjectList(std::string_view fileName);

    // The cell editor

    void openCellEditor(int row, int column);
    /// Writes the value back into a number cell of an editable column.
    void closeCellEditor();
    [[nodiscard]] FloatLine* cellEditor() const { return editor_.get(); }

    /// A notification of the feed for a table of live quotes: the rows that changed are repainted, and the
    /// row that was highlighted before.
    void onFeedUpdate(int registration);

    // Double clicks, from the panes

    void activateRow(int row);
    void activateCell(int row, int column);

    /// The context menu at a point of the screen.
    void showContextMenu(VLocation screenPoint);
    /// What the context menu shows; a test looks at it.
    void buildContextMenu(VPopupMenu& menu);

    bool cellSelected(int row, int column) override;
    bool keyDown(KeyCode key, char character) override;
    bool leftDoubleClick(int x, int y) override;
    bool rightButtonDown(int x, int y) override;
    bool paint() override;
    void teardown() override;

protected:
    [[nodiscard]] std::unique_ptr<VTableSubView> makePane(const VFrame& frame, PaneKind kind) override;

private:
    void repaintRows(int first, int last);
    void chooseSortColumn();
    void showHideColumns();
    void chooseFont();
    void updateObjectList(bool remove, bool favourite);
    void createObjectList();
    /// Moves to a row, which must exist; the column stays.
    void moveToRow(int row);

    std::shared_ptr<MatrixTableModel> model_;
    int kind_ = 0;
    TableOwner* owner_ = nullptr;
    std::string cornerTitle_;
    std::vector<bool> marks_;
    int markAnchor_ = -1;
    int markEnd_ = -1;
    std::unique_ptr<FloatLine> editor_;
    int editRow_ = -1;
    int editColumn_ = -1;
};

}  // namespace morvalen
