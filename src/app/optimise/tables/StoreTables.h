// What the tables of the optimisation store share: the stored models with their presentations, the masks of
// time scales and parameter types, the object list that a saved table names, and the base of the tables of
// stored parameters and of best models.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/host/lists/Portfolio.h"
#include "app/matrices/model/MatrixTableModel.h"
#include "app/models/store/StoredModels.h"

namespace morvalen {

class MatrixMdiView;
class OptimiseHost;
class ParameterBlock;
class XPresentation;

/// The four time scales and the four parameter types that the masks choose among.
inline constexpr int maskEntries = 4;
inline constexpr int allEntries = 0xF;

/// The bit positions of the set bits of the low byte, ascending.
[[nodiscard]] std::vector<int> listedEntries(int mask);
/// A table's time scale as the store numbers it: intraday is 4.
[[nodiscard]] int storeTimeScale(int scale);

/// "%s - %s" of name and category.
[[nodiscard]] std::string storedModelTitle(const StoredModel& model);
/// The model's presentation; null when it can no longer be read.
[[nodiscard]] std::unique_ptr<XPresentation> loadStoredModel(const StoredModel& model);

/// The check boxes of the four time scales, or of the four types; nothing on cancel.
[[nodiscard]] std::optional<int> askScales(int mask);
[[nodiscard]] std::optional<int> askTypes(int mask);

/// The named block of the defaults, made when it is missing.
[[nodiscard]] ParameterBlock& tableDefaults(std::string_view name);
/// An integer key, or a real one truncated; the fallback when it is missing.
[[nodiscard]] int readMask(const ParameterBlock& block, std::string_view key, int fallback);

/// The list of a saved table's "PORTFOLIO", relative to the sets folder; nothing when it cannot be read.
[[nodiscard]] std::optional<Portfolio> savedObjectList(const ParameterBlock& saved);
/// The list's path relative to the sets folder; empty for a list without a file.
[[nodiscard]] std::string objectListPath(const Portfolio& list);
/// " Objektlista: " and that path, which the titles of tables over a list end with.
[[nodiscard]] std::string objectListSuffix(const Portfolio& list);

/// A table over the objects of a list and the models of the store, with the time scales that it lists. Its
/// text cells name numbered texts.
class StoreTable : public MatrixTableModel {
public:
    V_CLASS(StoreTable, MatrixTableModel);

    ~StoreTable() override;

    /// Whether the table can be shown.
    [[nodiscard]] bool succeeded() const { return succeeded_; }
    void setWindow(MatrixMdiView* window) { window_ = window; }
    [[nodiscard]] int scales() const { return scales_; }
    [[nodiscard]] const std::vector<StoredModel>& models() const { return models_; }

    /// Also the user's choice for the next new table.
    void setScales(int mask);

    [[nodiscard]] std::string getCellText(int row, int position) const override;

protected:
    StoreTable();
    /// `defaultsName` names the block of the defaults that keeps the user's last choices.
    StoreTable(OptimiseHost& host, std::string_view defaultsName);

    /// False, told to the user, when the store has no model.
    bool listStoredModels();
    [[nodiscard]] ParameterBlock& lastChoices() const;
    /// The number that a text cell of the row holds, counted from that text.
    [[nodiscard]] int codeOf(int row, int position, const TextId& first) const;
    /// "PORTFOLIO" and "Scales".
    void saveListAndScales(ParameterBlock& block) const;

    /// Under the store's lock, `remove` takes each chosen row's entries from it; when the store has kept the
    /// deletions, `empty` clears their rows.
    void deleteChosenRows(const std::function<bool(const OptStore& store, int row)>& remove,
                          const std::function<void(int row)>& empty);
    /// "Tidsperioder...".
    void addScalesEntry(VPopupMenu& menu);
    /// "&Ta bort", for the chosen rows.
    void addDeleteEntry(VPopupMenu& menu, std::function<void()> remove);

    OptimiseHost* host_ = nullptr;
    MatrixMdiView* window_ = nullptr;
    std::vector<StoredModel> models_;
    int scales_ = 1;
    bool succeeded_ = false;

    /// The text of a text cell's number.
    [[nodiscard]] virtual std::string textOf(int number) const;

private:
    /// A new matrix for the current choices; `refresh` shows it in place of the old one.
    virtual void rebuild(bool refresh) = 0;

    std::string defaultsName_;
};

}  // namespace morvalen
