// The splits and issues of an object: the list with its commands, and the dialog of one split, which
// computes the factors from the ratio, the old price and the amount.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <array>

#include "dbmanager/core/Settings.h"
#include "dbmanager/core/splits/SplitFactors.h"
#include "dbmanager/main/FormKit.h"
#include "tools/common/lists/ObjectList.h"
#include "tools/common/session/TRawData.h"

namespace morvalen::kasdb {

class TFrmSplitInfo : public ManagerDialog {
public:
    TFrmSplitInfo(QWidget* parent, const Settings& settings);

    void SetObjList(tools::TObjectList* list) { list_ = list; }
    void SetRawData(tools::TRawData* raw) { raw_ = raw; }
    void SetEditMode(bool edit) { edit_ = edit; }
    void FillFields(const SplitTexts& texts, const std::string& objectLabel);
    int exec() override;
    [[nodiscard]] char settingsSeparator() const { return settings_->DecimalSeparator; }

    QLabel* ObjLabel;
    QLineEdit* DateEdit;
    QCheckBox* SplitOnBox;
    /// Split, bonus issue, new issue and dividend.
    std::array<QRadioButton*, 4> TypeBtns{};
    QLabel* CondLabel;
    QLineEdit* NewCondEdit;
    QLineEdit* OldCondEdit;
    QLabel* OldValLabel;
    QLineEdit* OldValEdit;
    QLabel* NewValLabel;
    QLineEdit* NewValEdit;
    QLabel* FactLabel;
    QLineEdit* FactEdit;
    QLabel* VolFactLabel;
    QLineEdit* VolFactEdit;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;

private:
    [[nodiscard]] int type() const;
    [[nodiscard]] SplitTexts texts() const;
    [[nodiscard]] bool quiet() const;
    void typeChanged();
    void FetchOldPrice();
    void ComputeFactors();
    bool checkFloat(QLineEdit& edit);
    bool CheckComplete();
    void accept() override;
    void warn(const TextId& id, QLineEdit* focus);

    const Settings* settings_;
    tools::TObjectList* list_ = nullptr;
    tools::TRawData* raw_ = nullptr;
    bool edit_ = false;
    bool filling_ = false;
    SplitTexts shown_;
};

class TFrmShowSplits : public ManagerDialog {
public:
    TFrmShowSplits(QWidget* parent, const Settings& settings);

    void SetDBObj(tools::TKessaDB* db) { db_ = db; }
    void SetObjList(tools::TObjectList* list) { list_ = list; }
    void SetRawData(tools::TRawData* raw) { raw_ = raw; }
    [[nodiscard]] bool SplitsChanged() const { return changed_; }
    int exec() override;

    QLabel* ObjLabel;
    QListWidget* InfoBox;
    QPushButton* BtnEdit;
    QPushButton* BtnNew;
    QPushButton* BtnDel;
    QPushButton* BtnNext;
    QPushButton* BtnPrev;
    QPushButton* BtnClose;
    TFrmSplitInfo* FrmSplitInfo;

private:
    void FillList();
    void EditSelected();
    void NewSplit();
    void DeleteSelected();
    void move(bool forward);
    void followSelection();
    [[nodiscard]] std::string objectLabel() const;
    /// Widens the list before it is shown for the longest name that stepping through it will show, so that
    /// no name is cut and the window keeps its size on the screen.
    void makeRoomForNames();

    static constexpr QSize formSize{369, 211};

    tools::TKessaDB* db_ = nullptr;
    tools::TObjectList* list_ = nullptr;
    tools::TRawData* raw_ = nullptr;
    bool changed_ = false;
};

}  // namespace morvalen::kasdb
