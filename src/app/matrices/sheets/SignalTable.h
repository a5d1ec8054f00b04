// The model-sheet table: a model specification run over every item of an object list, one row per item
// with the last value of each sheet vector and the date of that value.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/matrices/model/MatrixTableModel.h"
#include "foundation/core/ParameterBlock.h"

namespace morvalen {

class Operator;
class OperatorBag;

/// The active vectors of a "modelSheetSpec" block.
struct SheetColumn {
    enum class Type { Real, Boolean, Integer };

    ParameterBlock operatorSpec;
    Type type = Type::Real;
    /// A model sheet's vector of unknown type: its operator tells the type.
    bool typeFromOutput = false;
    std::string output;  ///< "vecName"
    std::string title;   ///< "vecMatrixName"
};

/// The last element of the operator's output, as a cell of the column: a yes or no is the id of "Sann" or
/// "Falsk".
[[nodiscard]] Cell lastSheetValue(const Operator& source, const SheetColumn& column);

/// Nothing when the block lacks "modelSheetSpec" or one of its numbered vectors, or has no active one.
[[nodiscard]] std::optional<std::vector<SheetColumn>> sheetColumnsOf(const ParameterBlock& spec);

/// Marks a title whose run was broken off.
inline constexpr std::string_view interruptedMark = " [-]";
/// The title with the mark, or without it.
[[nodiscard]] std::string markInterrupted(std::string_view title, bool interrupted);

class SignalMTM : public MatrixTableModel {
public:
    V_CLASS(SignalMTM, MatrixTableModel);

    /// Runs the specification over the list; `succeeded()` tells whether it could. `settings` is a saved
    /// block of the table, whose "UseOpt" is taken.
    SignalMTM(OperatorBag& operators, const Portfolio& list, const ParameterBlock& spec,
              const ParameterBlock* settings = nullptr, ParameterBlock* defaults = nullptr);
    SignalMTM();

    [[nodiscard]] bool succeeded() const { return succeeded_; }
    [[nodiscard]] const ParameterBlock& specification() const { return spec_; }
    /// The title of the window: the specification's, marked when the run was broken off.
    [[nodiscard]] const std::string& windowTitle() const { return windowTitle_; }
    [[nodiscard]] bool wasInterrupted() const { return interrupted_; }
    [[nodiscard]] bool usesOptimised() const { return useOptimised_; }

    /// Runs again with a changed specification and without optimised parameters; the special lines stay.
    bool rerun(const Portfolio& list, const ParameterBlock& spec);

    [[nodiscard]] std::string getCellText(int row, int position) const override;
    void setupColumns() override;
    void measureColumns() override;
    void fill() override;
    void saveSettings(ParameterBlock& block) const override;

private:
    /// One item's values, as matrix cells.
    struct Row {
        std::string code;
        std::vector<Cell> cells;
        Time date;
        int parameterType = -1;  ///< of the optimised parameters used; -1 for none
    };

    bool run(const Portfolio& list, const ParameterBlock& spec);
    [[nodiscard]] std::vector<const Row*> shownRows() const;
    /// Gives a column of unknown type the type of the output that its operator has.
    void settleType(SheetColumn& column, const Operator& source, std::size_t position);
    void saveChosenObjects() const;

    OperatorBag* operators_ = nullptr;
    ParameterBlock spec_;
    std::vector<SheetColumn> columns_;
    std::vector<Row> rows_;
    std::string windowTitle_;
    bool removeUndefined_ = false;
    bool createSet_ = false;
    bool hasOptimisation_ = false;
    bool useOptimised_ = false;
    bool interrupted_ = false;
    bool succeeded_ = false;
};

}  // namespace morvalen
