// The table of stored optimal parameters: for one model and every object of a list, a row per parameter type
// and time scale with the period the parameters were found for and their values. From it the user switches
// to another model, chooses the scales and types, deletes stored parameters and opens a row's chart.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/matrices/model/MatrixTableModel.h"
#include "app/models/store/StoredModels.h"

namespace morvalen {

class MatrixMdiView;
class OptimiseHost;
class VMdiAppView;
class XPresentation;

class XParOptDBMTM : public MatrixTableModel {
public:
    V_CLASS(XParOptDBMTM, MatrixTableModel);

    /// Filling stops after the object that takes it past this many rows.
    static constexpr int mostRows = 16000;
    enum Column { Type, Scale, StartTime, StopTime, FirstParameter };

    /// A new table over the list asks for its model; a saved one names its list and model. `succeeded()`
    /// tells whether it can be shown.
    XParOptDBMTM(OptimiseHost& host, std::string_view title, const Portfolio* list,
                 const ParameterBlock* saved);
    XParOptDBMTM();
    ~XParOptDBMTM() override;

    [[nodiscard]] bool succeeded() const { return succeeded_; }
    void setWindow(MatrixMdiView* window) { window_ = window; }
    [[nodiscard]] std::string caption() const;
    [[nodiscard]] int scales() const { return scales_; }
    [[nodiscard]] int types() const { return types_; }
    [[nodiscard]] const std::vector<StoredModel>& models() const { return models_; }
    [[nodiscard]] int currentModel() const { return currentModel_; }

    /// False, with nothing changed, when the model's presentation cannot be read.
    bool showModel(int index);
    void setScales(int mask);
    void setTypes(int mask);
    /// The chosen rows' stored parameters, of every type but "Inga"; the rows stay, emptied.
    void deleteStoredRows();

    void buildContextMenu(VPopupMenu& menu) override;
    [[nodiscard]] std::string getCellText(int row, int position) const override;
    void setupColumns() override;
    void measureColumns() override;
    void fill() override;
    void saveSettings(ParameterBlock& block) const override;
    void rowActivated(int row) override;

private:
    void rebuild(bool refresh);
    void emptyRow(int row);

    OptimiseHost* host_ = nullptr;
    MatrixMdiView* window_ = nullptr;
    std::vector<StoredModel> models_;
    int currentModel_ = -1;
    std::unique_ptr<XPresentation> presentation_;
    std::string title_;
    int scales_ = 15;
    int types_ = 15;
    std::vector<bool> integers_;
    std::vector<double> currentValues_;
    bool succeeded_ = false;
};

/// A new table of the list's stored parameters, or one that a saved block describes; null when it cannot be
/// shown.
MatrixMdiView* openOptimalParameterTable(VMdiAppView& frame, OptimiseHost& host, std::string_view title,
                                         const Portfolio* list, const ParameterBlock* saved = nullptr,
                                         bool maximized = false);
/// Kind 13 in the registry of tables.
void registerOptimalParameterTableKind(OptimiseHost& host);

}  // namespace morvalen
