// The table of best models: for every object of a list and each chosen time scale, the model that the store
// holds as the object's best, with its parameter type and yearly return. From it the user chooses the scales,
// deletes best-model entries and opens a row's chart with its best model.
#pragma once

#include <vector>

#include "app/matrices/model/MatrixTableModel.h"
#include "app/models/store/StoredModels.h"

namespace morvalen {

class MatrixMdiView;
class OptimiseHost;
class VMdiAppView;

class XBestMTM : public MatrixTableModel {
public:
    V_CLASS(XBestMTM, MatrixTableModel);

    enum Column { Type, Scale, YearlyReturn, Model };

    /// A new table needs the list; a saved one names its own. `succeeded()` tells whether it can be shown.
    XBestMTM(OptimiseHost& host, const Portfolio* list, const ParameterBlock* saved);
    XBestMTM();

    [[nodiscard]] bool succeeded() const { return succeeded_; }
    void setWindow(MatrixMdiView* window) { window_ = window; }
    [[nodiscard]] int scales() const { return scales_; }
    /// The caption that a saved table had; empty for a new one.
    [[nodiscard]] const std::string& savedTitle() const { return savedTitle_; }

    void setScales(int mask);
    /// The chosen rows' best-model entries at their time scales; the rows stay, emptied.
    void deleteBestRows();

    void buildContextMenu(VPopupMenu& menu) override;
    [[nodiscard]] std::string getCellText(int row, int position) const override;
    void setupColumns() override;
    void measureColumns() override;
    void fill() override;
    void saveSettings(ParameterBlock& block) const override;
    void rowActivated(int row) override;

private:
    [[nodiscard]] int rowCountWanted() const;
    [[nodiscard]] std::string modelTitle(int index) const;

    OptimiseHost* host_ = nullptr;
    MatrixMdiView* window_ = nullptr;
    std::vector<StoredModel> models_;
    std::string savedTitle_;
    int scales_ = 1;
    bool succeeded_ = false;
};

/// Null when the table cannot be shown.
MatrixMdiView* openBestModelTable(VMdiAppView& frame, OptimiseHost& host, std::string_view title,
                                  const Portfolio* list, const ParameterBlock* saved = nullptr,
                                  bool maximized = false);
/// Kind 15 in the registry of tables.
void registerBestModelTableKind(OptimiseHost& host);

}  // namespace morvalen
