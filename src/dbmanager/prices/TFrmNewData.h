// The trading-day dialog: a new day, a closed day opened with values, or a stored day's six values, written
// into the editor's rows, where saving finds them.
#pragma once

#include <QLabel>
#include <QRadioButton>
#include <array>
#include <optional>

#include "dbmanager/core/prices/PriceRows.h"
#include "dbmanager/main/FormKit.h"

namespace morvalen::kasdb {

class TFrmNewData : public ManagerDialog {
public:
    TFrmNewData(QWidget* parent, char decimalSeparator);

    /// The rows to write into; `gridEnabled` is false in the editor's empty state.
    void SetGrid(PriceRows* rows, bool gridEnabled) {
        rows_ = rows;
        gridEnabled_ = gridEnabled;
    }
    /// Texts for the next showing: the date, the six values in the grid's order, and whether a stored day is
    /// edited. An empty date gives a new day.
    void SetValues(const std::string& date, const std::array<std::string, 6>& values, bool edit);
    int exec() override;
    /// The row that was written, after OK.
    [[nodiscard]] int writtenRow() const { return written_; }

    QRadioButton* DayDataBtn;
    QRadioButton* ClosedDayBtn;
    QLineEdit* DateEdit;
    /// High, low, open, close, volume and evolume.
    std::array<QLineEdit*, 6> ValueEdits{};
    std::array<QLabel*, 6> ValueLabels{};
    QLabel* DateLabel;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;

private:
    void AcceptDay();
    void typeChanged();

    char separator_;
    PriceRows* rows_ = nullptr;
    bool gridEnabled_ = true;
    std::string presetDate_;
    std::array<std::string, 6> presetValues_;
    bool edit_ = false;
    int written_ = 0;
};

}  // namespace morvalen::kasdb
