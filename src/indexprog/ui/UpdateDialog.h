// The update dialog: one index or all of them, from a day or from their starts.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>

#include "indexprog/core/Updating.h"
#include "indexprog/ui/Widgets.h"

namespace morvalen::indexprog {

class UpdateDialog : public QDialog {
public:
    UpdateDialog(QWidget* owner, QXPortHandle handle, std::string iniPath, RecalcNotice& notice);

    /// An automatic run chooses every index.
    void setup(const FondRec& index, bool automatic);
    /// What the update button does.
    UpdateOutcome update();

private:
    void enableDate();
    void showIndex(const std::string& name);

    QXPortHandle handle_;
    std::string iniPath_;
    RecalcNotice& notice_;
    FondRec index_;
    QRadioButton* current_;
    QRadioButton* all_;
    QLabel* dateLabel_;
    DateEdit* date_;
    QCheckBox* recalcAll_;
    QLabel* indexLabel_;
};

}  // namespace morvalen::indexprog
