// The collection table of best models: for every object of a list the last values of the model-sheet columns
// that all the objects' best models share, each model run with the object's best parameters, then the date of
// the values and the model. It is computed once, when it is made.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/matrices/model/MatrixTableModel.h"
#include "app/matrices/sheets/SignalTable.h"

namespace morvalen {

class MatrixMdiView;
class OperatorBag;
class OptimiseHost;
class VMdiAppView;
class XPresentation;

class XBestCollMTM : public MatrixTableModel {
public:
    V_CLASS(XBestCollMTM, MatrixTableModel);

    /// A new table over the list at the store's time scale (0 day, 1 week, 2 month, 4 intraday), or the one
    /// that a saved block describes. `succeeded()` tells whether it can be shown.
    XBestCollMTM(OptimiseHost& host, const Portfolio* list, int scale, const ParameterBlock* saved);
    XBestCollMTM();
    ~XBestCollMTM() override;

    [[nodiscard]] bool succeeded() const { return succeeded_; }
    [[nodiscard]] bool wasInterrupted() const { return interrupted_; }
    [[nodiscard]] int scale() const { return scale_; }
    /// The caption of a saved table; empty for a new one.
    [[nodiscard]] const std::string& savedTitle() const { return savedTitle_; }
    void setWindow(MatrixMdiView* window) { window_ = window; }
    /// The column of the date, after the model-sheet columns; "Modell" follows it.
    [[nodiscard]] int timeColumn() const { return static_cast<int>(columns_.size()); }

    [[nodiscard]] std::string getCellText(int row, int position) const override;
    void setupColumns() override;
    void measureColumns() override;
    void fill() override;
    void saveSettings(ParameterBlock& block) const override;
    void rowActivated(int row) override;

private:
    struct Model {
        std::string name;
        std::string category;
        std::unique_ptr<XPresentation> presentation;
        std::vector<std::string> codes;
        /// For each column of the table, that of the model's own sheet.
        std::vector<int> columnOf;
    };

    void chooseColumns();
    /// The rows of the model's objects; `objectDone` follows each.
    void fillModel(std::size_t index, const Model& model, const std::function<void()>& objectDone);
    [[nodiscard]] std::string modelTitle(int index) const;
    [[nodiscard]] int presentationScale() const;

    OptimiseHost* host_ = nullptr;
    MatrixMdiView* window_ = nullptr;
    std::vector<Model> models_;
    std::vector<std::string> unmodelled_;
    std::vector<SheetColumn> columns_;
    std::string listPath_;
    std::string savedTitle_;
    int scale_ = 0;
    bool succeeded_ = false;
    bool interrupted_ = false;
};

/// Null when the table cannot be shown.
MatrixMdiView* openBestCollectionTable(VMdiAppView& frame, OptimiseHost& host, std::string_view title,
                                       const Portfolio* list, int scale,
                                       const ParameterBlock* saved = nullptr, bool maximized = false);
/// Kind 16 in the registry of tables.
void registerBestCollectionTableKind(OptimiseHost& host);

}  // namespace morvalen
