// The base of every table: it owns a `Matrix`, answers the grid for sizes and cells, turns cells into
// text, keeps the table's presentation settings and stores them in a block. Each table fills its matrix
// through the hooks `setupColumns` and `fill`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/host/lists/Portfolio.h"
#include "app/matrices/model/RowCriterion.h"
#include "app/matrices/store/Matrix.h"
#include "foundation/ui/draw/Colour.h"
#include "foundation/ui/draw/VFont.h"
#include "foundation/ui/grid/VTableModel.h"

namespace morvalen {

class MatrixTableView;
class ParameterBlock;
class VPopupMenu;

/// What the view tells its model of the user's choice of rows.
class TableSelection {
public:
    virtual ~TableSelection() = default;
    [[nodiscard]] virtual const std::vector<bool>& markedRows() const = 0;
    [[nodiscard]] virtual int currentRow() const = 0;
};

/// The font of a table's cells, as the settings name its parts.
struct TableFont {
    std::string faceName = "Verdana";
    int weight = 0;  ///< 700 is bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

class MatrixTableModel : public VTableModel, public CellTextSource {
public:
    V_CLASS(MatrixTableModel, VTableModel);

    /// `defaults` is DEFAULTS.PB, whose block "MTM" holds the user's decimals and font; null for none.
    explicit MatrixTableModel(ParameterBlock* defaults = nullptr);
    ~MatrixTableModel() override;

    // The grid's questions

    [[nodiscard]] int sortColumn() const override { return sortIndex_; }
    [[nodiscard]] bool sortDescending() const override { return sortOrder_ != 0; }
    [[nodiscard]] int rowHeight(int row) const override;
    [[nodiscard]] int columnWidth(int position) const override;
    bool setRowHeight(int row, int height) override;
    bool setColumnWidth(int position, int width) override;
    [[nodiscard]] int rowCount() const override;
    [[nodiscard]] int columnCount() const override;
    void drawCell(const CellContext& context, int row, int position) override;
    void drawRowHeader(const CellContext& context, int row) override;
    void drawColumnHeader(const CellContext& context, int position) override;

    // The hooks of each table

    /// Called last while the view builds its context menu.
    virtual void buildContextMenu(VPopupMenu& /*menu*/) {}
    /// Called after a paste removed the marked rows; a table inserts the rows of the clipboard.
    virtual void paste() {}
    /// The help of the model that the table shows, as F1 asks for it; nothing for a table of no model.
    virtual void showModelHelp(bool /*inNewWindow*/) {}
    virtual void beforeDeleteRow(int /*row*/) {}
    virtual void deleteRows(const RowCriterion& criterion);
    /// Empty for a bad row or column.
    [[nodiscard]] virtual std::string getCellText(int row, int position) const;
    [[nodiscard]] virtual std::string title() const { return {}; }
    /// A new matrix, set up, measured and filled.
    virtual void createMatrix(int rows, int columns);
    virtual void setupColumns() {}
    virtual void measureColumns();
    virtual void measureRows();
    virtual void fill() {}
    virtual void loadSettings(const ParameterBlock& block);
    virtual void loadDefaults(const ParameterBlock& block);
    virtual void saveSettings(ParameterBlock& block) const;
    /// `fontKeys` stores the font group, else "Decimals".
    virtual void saveDefaults(bool fontKeys);
    virtual bool setName(std::string_view name);
    virtual bool setPortfolio(const Portfolio& list);
    virtual void setCellValue(int row, int position, float value);
    /// The view's answer to a double click or Enter on a row of a result table.
    virtual void rowActivated(int /*row*/) {}
    virtual void structureChanged(bool rowsChanged, bool columnsChanged);
    /// True makes the window rebuild its view.
    [[nodiscard]] virtual bool needsRefresh() const { return false; }

    // Sorting and columns

    void sortByColumn(int position, bool descending);
    /// A click on a header: ascending, then descending on the same column, then ascending again.
    void sortToggle(int position);
    /// The columns of those titles first, in that order, and visible; the others hidden after them.
    void setVisibleColumns(const std::vector<std::string>& titles);
    void moveColumn(int from, int to);
    [[nodiscard]] int secondSortColumn() const { return secondSortIndex_; }
    [[nodiscard]] bool secondSortDescending() const { return secondSortOrder_ != 0; }
    /// Both keys at once, as a restored block or a script gives them; positions out of range become -2.
    void setSortKeys(int first, bool firstDescending, int second, bool secondDescending);

    // Presentation

    /// 0 to 9; a value outside is clamped.
    void setDecimals(int decimals, bool storeAsDefault);
    [[nodiscard]] int decimals() const { return decimals_; }
    void setDecimalPoint(char separator) { decimalPoint_ = separator; }
    [[nodiscard]] char decimalPoint() const { return decimalPoint_; }
    [[nodiscard]] const TableFont& tableFont() const { return font_; }
    void setTableFont(const TableFont& font, int tenthsOfPoint, Colour colour);
    [[nodiscard]] int fontSize() const { return fontSize_; }
    [[nodiscard]] Colour fontColour() const { return fontColour_; }
    /// The font that cells are drawn in.
    [[nodiscard]] VFont cellFont() const;
    void setLeftAlignText(bool on) { leftAlignText_ = on; }
    void setHighlight(bool on, Colour colour) { highlight_ = on, highlightColour_ = colour; }
    [[nodiscard]] int headerHeight() const { return defaultRowHeight_; }
    [[nodiscard]] int rowHeaderWidth() const { return defaultColumnWidth_; }

    // Cells and rows

    [[nodiscard]] Matrix* matrix() { return matrix_.get(); }
    [[nodiscard]] const Matrix* matrix() const { return matrix_.get(); }
    /// 0 without a matrix, `undefinedCell` out of range.
    [[nodiscard]] Cell getCellRaw(int row, int position) const;
    /// As the matrix answers; -1 without one.
    [[nodiscard]] int getColumnKind(int position) const;
    [[nodiscard]] std::int64_t getColumnFlags(int position) const;
    [[nodiscard]] std::string getRowCode(int row) const;
    [[nodiscard]] int specialLineFlag(int row) const;
    /// In display order, with line breaks as blanks.
    [[nodiscard]] std::vector<std::string> listColumnTitles(bool visibleOnly) const;
    /// Keeps a text for kind-6 cells; the answer is the cell's word.
    Cell addText(std::string_view text);
    [[nodiscard]] std::string_view pooledText(Cell cell) const;
    void clearTexts() { texts_.clear(); }
    /// The rows an action applies to: the marked ordinary rows, else the current one when it is ordinary,
    /// else every ordinary row.
    [[nodiscard]] std::vector<int> getSelectedRows() const;
    void freeMatrix();

    // Text out

    /// The corner title and the visible column titles, then a line for each row that the criterion
    /// takes (modes 1 to 6): its name and its cells, separated by tabs, each line ending in CR LF.
    [[nodiscard]] std::string buildTableText(std::string_view cornerTitle,
                                             const RowCriterion& criterion) const;
    /// The marked rows, else the current one.
    void copyToClipboard(std::string_view cornerTitle) const;
    /// Without a path the user is asked for one in the data folder; cancelling writes nothing. False when
    /// nothing was written; a file that could not be written is reported unless `quiet`.
    bool saveToFile(std::optional<std::string_view> path, std::string_view cornerTitle,
                    const RowCriterion& criterion, bool quiet = false) const;
    /// The visible column whose title begins with the text, ignoring blanks and case; the shortest such
    /// title wins, the first of equals. -1 when none.
    [[nodiscard]] int findColumnByTitle(std::string_view text) const;
    /// On the program's printer, in the job of that title: the view's marked rows, or every row when none
    /// is marked or all are asked for. `askSettings` shows the table print dialog first.
    void print(const MatrixTableView& view, std::string_view jobTitle, bool askSettings, bool printAll) const;

    [[nodiscard]] std::string sortText(int row, int position) const override {
        return getCellText(row, position);
    }

    // The view's state that the settings keep

    [[nodiscard]] int currentRow() const { return currentRow_; }
    [[nodiscard]] int currentColumn() const { return currentColumn_; }
    void setCurrentCell(int row, int position) { currentRow_ = row, currentColumn_ = position; }
    [[nodiscard]] int highlightedRow() const { return highlightedRow_; }
    void setHighlightedRow(int row) { highlightedRow_ = row; }
    void setSelection(const TableSelection* selection) { selection_ = selection; }
    [[nodiscard]] const TableSelection* selection() const { return selection_; }
    /// A new view draws on ports of its own, which take the table's font at their first drawing.
    void viewBuilt() { refreshFlags_ = refreshAll; }

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::optional<Portfolio>& portfolio() const { return portfolio_; }
    [[nodiscard]] const std::string& exportFile() const { return exportFile_; }
    void setExportFile(std::string_view path) { exportFile_ = path; }

    /// The widths of the columns from that storage index on are measured anew by the next `measureColumns`.
    void forgetColumnWidths(int fromStorage);

protected:
    /// A background of the cell's own, in place of the rows' alternating one; none for that.
    [[nodiscard]] virtual std::optional<Colour> cellBackground(int /*row*/, int /*position*/) const {
        return std::nullopt;
    }
    /// The table's number format: the digits of the table's decimals, with its decimal point.
    [[nodiscard]] std::string formatNumber(float value) const;
    [[nodiscard]] ParameterBlock* defaults() const { return defaults_; }
    /// False until the columns were first measured.
    [[nodiscard]] bool hasColumnWidths() const { return !columnWidths_.empty(); }
    /// Every column of the kind gets a share of its measured width and some pixels more.
    void shrinkColumns(int kind, int divisor, int extra);

    std::unique_ptr<Matrix> matrix_;
    int currentColumn_ = noColumn;
    int highlightedRow_ = noRow;
    int currentRow_ = noRow;
    int secondSortIndex_ = noColumn;
    int sortIndex_ = noColumn;
    int sortOrder_ = 0;
    int secondSortOrder_ = 0;
    // The kinds of drawing in `refreshFlags_`: the next draw of a kind that is set there sets the font.
    static constexpr int refreshCells = 1;
    static constexpr int refreshColumnHeaders = 2;
    static constexpr int refreshRowHeaders = 4;
    static constexpr int refreshAll = refreshCells | refreshColumnHeaders | refreshRowHeaders;
    int refreshFlags_ = refreshAll;

private:
    void applyFont(VPort& port) const;
    /// Sets the font on the port at the first draw of that kind since the font changed.
    void refreshFont(VPort& port, int kind);
    /// The number that deleting and writing out compare with a criterion's value.
    [[nodiscard]] float keyNumber(int row, int position, bool& undefined) const;
    [[nodiscard]] bool keyMatches(const RowCriterion& criterion, int row) const;
    void loadFont(const ParameterBlock& block);
    /// Where a key column goes when the columns move.
    void keepSortKeysOn(int firstStorage, int secondStorage);

    ParameterBlock* defaults_ = nullptr;
    const TableSelection* selection_ = nullptr;
    char decimalPoint_ = '.';
    int decimals_ = 2;
    Colour fontColour_ = 0;
    int fontSize_ = 100;
    TableFont font_;
    std::vector<int> rowHeights_;
    std::vector<int> columnWidths_;  ///< by storage index; -1 until measured
    std::string exportFile_;
    std::string name_;
    std::optional<Portfolio> portfolio_;
    bool leftAlignText_ = false;
    bool highlight_ = false;
    Colour highlightColour_ = 0;
    std::vector<std::string> texts_;
};

}  // namespace morvalen
