// "Stänga börsdag": a closed-day record of one date for the objects of the current list, or of all.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>

#include "dbmanager/main/FormKit.h"
#include "tools/common/lists/ObjectList.h"

namespace morvalen::kasdb {

class TFrmCloseDay : public ManagerDialog {
public:
    explicit TFrmCloseDay(QWidget* parent);

    void SetDBObj(tools::TKessaDB* db) { db_ = db; }
    /// The current list, or none; `several` when it is a set file or holds more than one object.
    void SetObjList(tools::TObjectList* list) { list_ = list; }
    void SetProgress(int percent);
    int exec() override;

    QRadioButton* ListBtn;
    QRadioButton* AllBtn;
    QLineEdit* DateEdit;
    QProgressBar* Gauge1;
    QPushButton* BtnCloseDay;
    QPushButton* BtnCancel;

private:
    [[nodiscard]] bool dateGood();
    void closeDay();

    tools::TKessaDB* db_ = nullptr;
    tools::TObjectList* list_ = nullptr;
};

}  // namespace morvalen::kasdb
