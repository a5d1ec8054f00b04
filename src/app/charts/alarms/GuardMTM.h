// The alarm table: a row per alarm level, of the kinds that its filter admits, with the level's comment,
// prices, last check and the days it watches; a fired level's row is red and an expired one's grey.
// Rows are tied to their levels by the id in the fourth column, so a sorted table still finds them.
#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include "app/charts/alarms/Guard.h"
#include "app/matrices/model/MatrixTableModel.h"

namespace morvalen {

class VWindow;

class GuardMTM : public MatrixTableModel {
public:
    V_CLASS(GuardMTM, MatrixTableModel);

    /// The bits of the filter.
    enum Filter : int { Usual = 1, TomorrowsSignals = 2 };
    static constexpr int columnCount = 6;
    /// A comment shows no more characters than this.
    static constexpr int commentLength = 39;

    /// The filter is that of the program's settings ([Guardian] "Filter"), where it is kept again when the
    /// table closes.
    explicit GuardMTM(Guard& guard, ParameterBlock* defaults = nullptr);
    ~GuardMTM() override;

    [[nodiscard]] int filter() const { return filter_; }
    /// Told when the filter gave other rows, which the view must show.
    std::function<void()> viewChanged;

    void setupColumns() override;
    void fill() override;
    [[nodiscard]] std::string getCellText(int row, int position) const override;
    void buildContextMenu(VPopupMenu& menu) override;
    /// The levels of the rows go too.
    void deleteRows(const RowCriterion& criterion) override;
    void beforeDeleteRow(int row) override;

    // Rows and levels

    /// Writes the level into the row; a bad index or row writes nothing.
    void setRow(int levelIndex, int row);
    /// -2 when the level has no row.
    [[nodiscard]] int findRowOfLevel(int levelIndex) const;
    [[nodiscard]] int findRowOfId(int id) const;
    /// -1 when the row has no level.
    [[nodiscard]] int findLevelOfRow(int row) const;
    /// Rewrites the level's row; -2 when it has none.
    int refreshLevelRow(int levelIndex);
    /// A row for a new level, when the filter admits it. False when it got none.
    bool appendLevelRow(int levelIndex);
    /// Removes the row of a level that is gone; false when it had none.
    bool removeLevelRow(int id);
    /// All rows anew, with the sum and average lines that the table had.
    void rebuildRows();

    // Commands

    void toggleUsual() { toggleFilter(Usual); }
    void toggleTomorrowsSignals() { toggleFilter(TomorrowsSignals); }
    /// The marked levels, or the current row's, into a file that the user chooses. False when nothing
    /// was written.
    bool exportLevels(VWindow* owner);
    /// Fired levels of the marked rows, or of the current one, wait again. The items whose charts want
    /// drawing anew are answered.
    std::vector<std::string> rearmMarkedLevels();
    /// The level of the current row, when it has one.
    [[nodiscard]] std::optional<int> currentLevel() const;

protected:
    [[nodiscard]] std::optional<Colour> cellBackground(int row, int position) const override;

private:
    [[nodiscard]] bool admits(const GuardLevel& level) const;
    void toggleFilter(int bit);
    /// The marked ordinary rows from the last up, or else the current one.
    [[nodiscard]] std::vector<int> chosenRows() const;
    void indexRows() const;

    Guard& guard_;
    int filter_ = Usual | TomorrowsSignals;
    /// Rows by level id. A row that moved is found again by indexing anew.
    mutable std::unordered_map<int, int> rowOfId_;
    mutable bool indexed_ = false;
    bool deleting_ = false;
};

}  // namespace morvalen
