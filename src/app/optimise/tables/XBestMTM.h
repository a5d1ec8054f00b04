// The table of best models: for every object of a list and each chosen time scale, the model that the store
// holds as the object's best, with its parameter type and yearly return. From it the user chooses the scales,
// deletes best-model entries and opens a row's chart with its best model.
#pragma once

#include <vector>

#include "app/optimise/tables/StoreTables.h"

namespace morvalen {

class VMdiAppView;

class XBestMTM : public StoreTable {
public:
    V_CLASS(XBestMTM, StoreTable);

    enum Column { Type, Scale, YearlyReturn, Model };

    /// A new table needs the list; a saved one names its own. `succeeded()` tells whether it can be shown.
    XBestMTM(OptimiseHost& host, const Portfolio* list, const ParameterBlock* saved);
    XBestMTM();

    /// The caption that a saved table had; empty for a new one.
    [[nodiscard]] const std::string& savedTitle() const { return savedTitle_; }

    /// The chosen rows' best-model entries at their time scales; the rows stay, emptied.
    void deleteBestRows();

    void buildContextMenu(VPopupMenu& menu) override;
    void setupColumns() override;
    void measureColumns() override;
    void fill() override;
    void saveSettings(ParameterBlock& block) const override;
    void rowActivated(int row) override;

private:
    void rebuild(bool refresh) override;
    [[nodiscard]] std::string textOf(int number) const override;
    [[nodiscard]] std::string modelTitle(int index) const;

    std::string savedTitle_;
};

/// Null when the table cannot be shown.
MatrixMdiView* openBestModelTable(VMdiAppView& frame, OptimiseHost& host, std::string_view title,
                                  const Portfolio* list, const ParameterBlock* saved = nullptr,
                                  bool maximized = false);
/// Kind 15 in the registry of tables.
void registerBestModelTableKind(OptimiseHost& host);

}  // namespace morvalen
