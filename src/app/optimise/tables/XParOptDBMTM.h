// The table of stored optimal parameters: for one model and every object of a list, a row per parameter type
// and time scale with the period the parameters were found for and their values. From it the user switches
// to another model, chooses the scales and types, deletes stored parameters and opens a row's chart.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/optimise/tables/StoreTables.h"

namespace morvalen {

class VMdiAppView;
class XPresentation;

class XParOptDBMTM : public StoreTable {
public:
    V_CLASS(XParOptDBMTM, StoreTable);

    /// Filling stops after the object that takes it past this many rows.
    static constexpr int mostRows = 16000;
    enum Column { Type, Scale, StartTime, StopTime, FirstParameter };

    /// A new table over the list asks for its model; a saved one names its list and model. `succeeded()`
    /// tells whether it can be shown.
    XParOptDBMTM(OptimiseHost& host, std::string_view title, const Portfolio* list,
                 const ParameterBlock* saved);
    XParOptDBMTM();
    ~XParOptDBMTM() override;

    [[nodiscard]] std::string caption() const;
    [[nodiscard]] int types() const { return types_; }
    [[nodiscard]] int currentModel() const { return currentModel_; }

    /// False, with nothing changed, when the model's presentation cannot be read.
    bool showModel(int index);
    void setTypes(int mask);
    /// The chosen rows' stored parameters, of every type but "Inga"; the rows stay, emptied.
    void deleteStoredRows();

    void buildContextMenu(VPopupMenu& menu) override;
    void setupColumns() override;
    void measureColumns() override;
    void fill() override;
    void saveSettings(ParameterBlock& block) const override;
    void rowActivated(int row) override;

private:
    void rebuild(bool refresh) override;
    void emptyRow(int row);

    int currentModel_ = -1;
    std::unique_ptr<XPresentation> presentation_;
    std::string title_;
    int types_ = 15;
    std::vector<bool> integers_;
    std::vector<double> currentValues_;
};

/// A new table of the list's stored parameters, or one that a saved block describes; null when it cannot be
/// shown.
MatrixMdiView* openOptimalParameterTable(VMdiAppView& frame, OptimiseHost& host, std::string_view title,
                                         const Portfolio* list, const ParameterBlock* saved = nullptr,
                                         bool maximized = false);
/// Kind 13 in the registry of tables.
void registerOptimalParameterTableKind(OptimiseHost& host);

}  // namespace morvalen
