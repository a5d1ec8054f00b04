// The checks of the database manager: the options of a price-data check and of an object check, and the
// check dialog that runs either, lists the faulty objects and acts on them.
#pragma once

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <array>
#include <functional>
#include <optional>

#include "dbmanager/core/Settings.h"
#include "dbmanager/core/checks/CheckHost.h"
#include "dbmanager/core/checks/ObjectChecks.h"
#include "dbmanager/main/FormKit.h"
#include "tools/common/lists/ObjectList.h"
#include "tools/common/session/TRawData.h"

namespace morvalen::kasdb {

class TCheckData;
class TErrList;
class TFrmEditData;
class TFrmErrInfo;
class TFrmErrStat;
class TFrmStat;

struct DataCheckOptions {
    bool allObjects = false;
    bool includeOptions = false;
    bool relation = true;
    bool voidDays = false;
    std::string threshold = "15";
    bool change = true;
};

/// "Kontrollera kursdata": which objects, and which checks of their prices.
class TFrmDataCheck : public ManagerDialog {
public:
    explicit TFrmDataCheck(QWidget* parent);
    /// The objects of the current list; 0 without one.
    void SetObjCount(int count);
    [[nodiscard]] DataCheckOptions GetOptions() const;
    int exec() override;

    QRadioButton* ListBtn;
    QRadioButton* AllBtn;
    QCheckBox* OptionBox;
    QLineEdit* ProcChangeEdit;
    QCheckBox* ErrCondBox;
    QCheckBox* VoidDayBox;
    QPushButton* BtnCheck;
    QPushButton* BtnCancel;

private:
    bool thresholdGood();
    int count_ = 0;
};

/// Runs a check, shows its progress and its result, and acts on the chosen lines.
class TFrmCheck : public ManagerDialog, private CheckHost {
public:
    TFrmCheck(QWidget* parent, tools::TKessaDB& db, tools::TRawData& raw, const Settings& settings);
    ~TFrmCheck() override;

    void SetObjList(tools::TObjectList* list) { list_ = list; }
    void SetCheckData(TCheckData* check) { check_ = check; }
    void SetObjMode(bool objects) { objectMode_ = objects; }
    void SetDataChecks(bool voidDays, bool relation) {
        voidDays_ = voidDays;
        relation_ = relation;
    }
    void SetObjChecks(const ObjectCheckOptions& options) { objectOptions_ = options; }
    void SetEditor(TFrmEditData* editor) { editor_ = editor; }
    void SetProgress(int percent);
    int exec() override;

    /// Told the lower-cased path of every saved object list, for the File menu's history.
    std::function<void(const std::string&)> onSaved;
    /// Asks for the file to save the lines in, starting in a folder; nothing when cancelled. Tests answer it.
    std::function<std::optional<std::string>(const std::string& folder, const std::string& file)> chooseFile;

    [[nodiscard]] std::vector<std::string> lines() const;
    [[nodiscard]] bool running() const { return running_; }

    QListWidget* ObjListBox;
    QLabel* ObjNameLabel;
    QLabel* Label1;
    QProgressBar* Gauge1;
    QLabel* Label2;
    QPushButton* BtnEdit;
    QPushButton* BtnDel;
    QPushButton* BtnSave;
    QPushButton* BtnMark;
    QPushButton* BtnSort;
    QPushButton* BtnStat;
    QPushButton* BtnCancel;
    TFrmStat* FrmStat;
    TFrmErrStat* FrmErrStat;
    TFrmErrInfo* FrmErrInfo;

private:
    void showName(std::string_view name) override;
    bool addLine(const std::string& line, const std::string& code) override;
    void setProgress(int percent) override { SetProgress(percent); }
    void letEventsThrough() override;
    void showNewestLine();
    [[nodiscard]] bool cancelled() const override { return cancelled_; }

    void run();
    void followSelection();
    void editLine();
    void deleteSelected();
    void saveSelected();
    void markAll();
    void sortLines();
    void statistics();
    void details(QListWidgetItem* item);
    /// The error list of a line's object, checked again first when its prices were edited.
    TErrList* findingsOf(const std::string& code);
    [[nodiscard]] std::optional<std::string> askFile(const std::string& folder, const std::string& file);
    void enableButtons(bool on);
    void reject() override;

    tools::TKessaDB* db_;
    tools::TRawData* raw_;
    const Settings* settings_;
    tools::TObjectList* list_ = nullptr;
    TCheckData* check_ = nullptr;
    TFrmEditData* editor_ = nullptr;
    bool objectMode_ = false;
    bool voidDays_ = false;
    bool relation_ = true;
    ObjectCheckOptions objectOptions_;
    int checked_ = 0;
    bool running_ = false;
    bool newestShown_ = true;
    bool cancelled_ = false;
    QElapsedTimer sinceEvents_;
    std::string pendingName_;
};

/// "Kontrollera objekt": the register or the price files, and which of the seven findings.
class TFrmCheckObj : public ManagerDialog {
public:
    TFrmCheckObj(QWidget* parent, TFrmCheck& check);
    void SetObjList(tools::TObjectList* list, bool several);
    [[nodiscard]] bool AnyCheckSelected() const;
    int exec() override;

    QRadioButton* ListBtn;
    QRadioButton* AllBtn;
    QRadioButton* RegisterBtn;
    QRadioButton* PriceDatabaseBtn;
    /// Indexed by the finding's number; 0 is unused.
    std::array<QCheckBox*, 8> Boxes{};
    QLineEdit* DateEdit;
    QPushButton* BtnCheck;
    QPushButton* BtnClose;

private:
    void groupChanged();
    void boxClicked();
    void followChoice();
    void check();

    TFrmCheck* check_;
    tools::TObjectList* list_ = nullptr;
    std::string defaultDate_;
    std::string shownDate_;
};

}  // namespace morvalen::kasdb
