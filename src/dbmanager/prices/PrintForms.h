// What the price-data editor shows while it loads and before it prints: the loading notice and the choice
// of the days to print.
#pragma once

#include <QLabel>
#include <QRadioButton>
#include <string>

#include "dbmanager/main/FormKit.h"

namespace morvalen::kasdb {

/// Stands on top while an object's prices load.
class TFrmLoad : public QDialog {
public:
    explicit TFrmLoad(QWidget* parent);
    QLabel* Label1;
};

class TFrmDataPrint : public ManagerDialog {
public:
    explicit TFrmDataPrint(QWidget* parent);

    /// The grid's first and last dates, which bound the interval.
    void SetDateLimits(const std::string& first, const std::string& last);
    [[nodiscard]] bool AllDays() const { return AllRBtn->isChecked(); }
    [[nodiscard]] std::pair<std::string, std::string> GetDateRange() const;
    int exec() override;

    QRadioButton* AllRBtn;
    QRadioButton* DateRangeRBtn;
    QLabel* StartDateLabel;
    QLabel* StopDateLabel;
    QLineEdit* StartDateEdit;
    QLineEdit* StopDateEdit;
    QPushButton* BtnPrint;
    QPushButton* BtnCancel;

private:
    void choiceChanged();
    void print();
    bool checkDate(QLineEdit& edit, const std::string& limit);

    std::string first_;
    std::string last_;
};

}  // namespace morvalen::kasdb
