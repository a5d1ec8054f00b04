// The key figures of an object list: a row per instrument, and per earlier report year when the table
// asks for more years, and a column per key value of a key list. A table restored from its block
// computes each saved row again with that row's own report year and type.
#pragma once

#include <string>
#include <vector>

#include "app/matrices/keyfigures/KeyListTable.h"

namespace morvalen {

class FrameHost;
class VWindow;

class FKeyListMTM : public FKeyListBaseMTM {
public:
    V_CLASS(FKeyListMTM, FKeyListBaseMTM);

    /// `frame` shows the progress and answers whether the user broke off; null for neither.
    FKeyListMTM(ParameterBlock* defaults, int session, std::unique_ptr<FundReportSource> reports,
                int fallbackAccountType, FrameHost* frame, int currentYear);

    /// Builds the table of a key list over the objects, or from a saved block, which holds the key
    /// values and settings; false when the list or the block is unusable or gives no key value.
    bool build(const ParameterBlock& lists, int list, const Portfolio* objects, const ParameterBlock* saved);

    void setupColumns() override;
    void fill() override;
    void saveSettings(ParameterBlock& block) const override;

    /// Computes an instrument's row, and inserts below it a row for each earlier year that the table
    /// shows. With `record` a failed row is cleared and the inserted positions are added to `inserted`.
    void computeRow(int row, std::string_view code, bool record, std::vector<int>& inserted);

    /// The "Inställningar" command: computes rows again with settings that the user chooses, the marked
    /// rows or else the current one, or every row. `currentRowOnly` takes the current row when there is
    /// one. The table's own settings change only when every row was computed. True when confirmed.
    bool editRowSettings(VWindow* owner, bool currentRowOnly);

    /// The window's title, marked when a fill was broken off.
    [[nodiscard]] const std::string& windowTitle() const { return windowTitle_; }
    void setWindowTitle(std::string_view title) { windowTitle_ = title; }
    [[nodiscard]] bool wasInterrupted() const { return interrupted_; }

private:
    void writeValues(int row, int year, int reportType);
    void fillFromObjects();
    void fillFromBlock();
    [[nodiscard]] std::vector<int> rowsToEdit(bool currentRowOnly) const;
    /// Before every 30th step.
    void showProgress(int index, int count);

    FrameHost* frame_;
    int currentYear_;
    const Portfolio* objects_ = nullptr;
    const ParameterBlock* saved_ = nullptr;
    std::string windowTitle_;
    bool interrupted_ = false;
};

}  // namespace morvalen
