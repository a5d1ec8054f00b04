// The settings dialog: the date range of price data, the vector length, split adjustment and factors,
// confirmations and the decimal separator.
#pragma once

#include "dbmanager/core/Settings.h"
#include "dbmanager/main/FormKit.h"

class QCheckBox;
class QRadioButton;

namespace morvalen::kasdb {

class TFrmIni : public ManagerDialog {
public:
    TFrmIni(QWidget* parent, Settings& settings);

    /// Shows the settings; OK stores them.
    int exec() override;

    QLineEdit* StartDateEdit;
    QLineEdit* StopDateEdit;
    QLineEdit* MaxVecLenEdit;
    QRadioButton* AllRBtn;
    QRadioButton* DateRangeRBtn;
    QCheckBox* RawDataBox;
    QCheckBox* EditFactBox;
    QCheckBox* MsgFlagBox;
    QRadioButton* CommaBtn;
    QRadioButton* PointBtn;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;

private:
    void followRadioButtons();
    bool checkDate(QLineEdit& edit, const tools::TQXDate& stored);
    bool checkVecLen();
    void accept() override;

    Settings* settings_;
};

}  // namespace morvalen::kasdb
