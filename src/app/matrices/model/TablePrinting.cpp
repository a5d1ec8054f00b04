// A table on paper: the model and its view as the page layout of printed tables asks for them.
#include "app/dialogs/print/ProgramPrinter.h"
#include "app/dialogs/print/TablePrint.h"
#include "app/matrices/model/MatrixTableModel.h"
#include "app/matrices/view/MatrixTableView.h"

namespace morvalen {
namespace {

// The presentation bits of a column that print its cells in the other weight
constexpr std::int64_t emphasisBits = (std::int64_t{1} << 14) | (std::int64_t{1} << 15);

// Answers from the live model and view on each call and copies only the title, so both must
// outlive this object and stay unchanged while pages are laid out.
class PrintedModel : public PrintableTable {
public:
    PrintedModel(const MatrixTableModel& model, const MatrixTableView& view, std::string_view title)
        : model_(model), view_(view), title_(title) {}

    std::string windowTitle() const override { return title_; }
    std::string cornerTitle() const override { return view_.cornerTitle(); }
    int rowCount() const override { return model_.rowCount(); }
    int columnCount() const override { return model_.columnCount(); }
    std::string columnTitle(int column) const override {
        const Matrix* matrix = model_.matrix();
        return matrix ? std::string(matrix->getColumnTitle(column)) : std::string();
    }
    bool isEmphasised(int column) const override {
        // A negative word carries no flags. Without the sign test, -1 has all bits set and would
        // print the column as emphasised.
        const std::int64_t flags = model_.getColumnFlags(column);
        return flags >= 0 && (flags & emphasisBits) != 0;
    }
    std::string rowName(int row) const override {
        const Matrix* matrix = model_.matrix();
        return matrix ? std::string(matrix->getRowName(row)) : std::string();
    }
    std::string rowCode(int row) const override { return model_.getRowCode(row); }
    std::string cellText(int row, int column) const override { return model_.getCellText(row, column); }
    std::vector<int> markedRows() const override {
        std::vector<int> rows;
        const std::vector<bool>& marks = view_.markedRows();
        // The mark list may be shorter or longer than the table. With 5 rows and 3 marks, rows 3
        // and 4 count as unmarked; with 8 marks, the last three are ignored.
        for (int row = 0; row < std::min(rowCount(), static_cast<int>(marks.size())); ++row)
            if (marks[static_cast<std::size_t>(row)])
                rows.push_back(row);
        return rows;
    }

private:
    // Borrowed, not owned.
    const MatrixTableModel& model_;
    const MatrixTableView& view_;
    std::string title_;
};

}  // namespace

void MatrixTableModel::print(const MatrixTableView& view, std::string_view jobTitle, bool askSettings,
                             bool printAll) const {
    // The temporary PrintedModel lives until printTable returns, which is as long as its
    // references are needed. Nothing may keep a pointer to it for later printing.
    printTable(programPrinter(), PrintedModel(*this, view, jobTitle), askSettings, printAll);
}

}  // namespace morvalen
