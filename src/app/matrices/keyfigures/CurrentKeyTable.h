// The key figures of one instrument over its report years: a row per key value of the current-object
// list, a column per year from the chosen report back. Unless its window is locked it follows the
// program's current item.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "app/matrices/keyfigures/KeyListTable.h"

namespace morvalen {

class VWindow;

class FKeyListCurrentMTM : public FKeyListBaseMTM {
public:
    V_CLASS(FKeyListCurrentMTM, FKeyListBaseMTM);

    /// What the table asks of its window.
    struct WindowLink {
        std::function<bool()> locked;
        std::function<void(std::string_view)> setTitle;
    };

    /// `lists` is the key-list block, which the table's commands change.
    FKeyListCurrentMTM(ParameterBlock* defaults, int session, std::unique_ptr<FundReportSource> reports,
                       int fallbackAccountType, ParameterBlock& lists, int currentYear, WindowLink link);

    /// Builds the table of a key list for the instrument, or from the block that `saveSettings` wrote; a
    /// saved instrument counts only when the window was saved locked. False when the list or block is
    /// unusable or gives no key value.
    bool build(int list, std::string_view code, const ParameterBlock* saved);

    void setupColumns() override;
    void fill() override;
    void saveSettings(ParameterBlock& block) const override;
    bool setName(std::string_view code) override;
    /// Once after a refill that the view has not shown.
    [[nodiscard]] bool needsRefresh() const override { return std::exchange(columnsChanged_, false); }

    /// Fills the table for the instrument; a locked window keeps its own unless `force`.
    void setItem(std::string_view code, bool force);
    /// The settings dialog; true when the user confirmed, and the table was filled again.
    bool editSettings(VWindow* owner);
    /// Shows the key values of another list, which list 7 takes over; list 7 itself is edited first.
    /// True when the rows changed.
    bool switchKeyList(VWindow* owner, int list);

    [[nodiscard]] const std::string& objectCode() const { return objectCode_; }
    [[nodiscard]] std::string windowTitle() const;

private:
    [[nodiscard]] bool isLocked() const { return link_.locked && link_.locked(); }
    void updateTitle();
    [[nodiscard]] bool isDataColumn(int position) const;
    /// Makes the position a data column, inserting one where it is not.
    void ensureDataColumn(int position);
    void setYearHeader(int position, int year, int reportType);
    void clearColumn(int position);
    void computeColumn(int position);
    void clearToOneColumn();
    void setRowKey(int row, int id);

    ParameterBlock& lists_;
    int currentYear_;
    WindowLink link_;
    std::string objectCode_;
    mutable bool columnsChanged_ = false;
};

}  // namespace morvalen
