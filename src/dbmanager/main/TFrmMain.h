// The database manager's main window: the menu and tool bar of its commands, the history of the File menu,
// and the status line that names the current list.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Texts.h"
#include "dbmanager/core/Manager.h"
#include "tools/common/session/TRawData.h"

class QMenu;

namespace morvalen::kasdb {

class TFrmAbout;
class TFrmCheck;
class TFrmCheckObj;
class TFrmCloseDay;
class TFrmCodeToName;
class TFrmDataCheck;
class TFrmEditData;
class TFrmEditObj;
class TFrmEditObjList;
class TFrmErrObj;
class TFrmGetObj;
class TFrmIni;
class TFrmNameToCode;
class TFrmShowSplits;
class TFrmSysInfo;

class TFrmMain : public QMainWindow {
public:
    /// `failed` tells that the price buffer could not be had; the program must then end.
    TFrmMain(tools::TKessaDB& db, bool& failed);
    ~TFrmMain() override;

    [[nodiscard]] Manager& manager() { return manager_; }
    /// Starts with the object of the command line.
    void startWith(const std::string& code);
    /// Asks for a file to open or delete: the title, the starting folder and the text of the file-name box;
    /// nothing when cancelled. Tests answer it.
    std::function<std::optional<std::string>(const std::string& title, const std::string& folder,
                                             const std::string& file)>
        chooseFile;

    void ArkOpen();
    void ArkValj();
    void ObjEdit();
    void ObjAdd();
    void ObjDel();
    void ObjNameToCode();
    void ObjCodeToName();
    void ObjCheck();
    void ObjlistEdit();
    void ObjlistCreate();
    void ObjlistDel();
    void DataEdit();
    void DataSplit();
    void DataClose();
    void DataCheck();
    void VisaInfo();
    void VisaInst();
    void HelpAbout();
    void reopen(std::size_t index);

    QLabel* hintPane;
    QLabel* listPane;
    QProgressBar* gauge;
    QMenu* fileMenu;
    std::vector<QAction*> historyActions;
    QAction* objEditAction;
    QAction* objDelAction;
    QAction* listEditAction;
    QAction* dataEditAction;
    QAction* dataSplitAction;

    TFrmGetObj* FrmGetObj;
    TFrmEditObjList* FrmEditObjList;
    TFrmEditObj* FrmEditObj;
    TFrmNameToCode* FrmNameToCode;
    TFrmCodeToName* FrmCodeToName;
    TFrmErrObj* FrmErrObj;
    TFrmIni* FrmIni;
    TFrmSysInfo* FrmSysInfo;
    TFrmAbout* FrmAbout;
    TFrmEditData* FrmEditData;
    TFrmShowSplits* FrmShowSplits;
    TFrmDataCheck* FrmDataCheck;
    TFrmCheck* FrmCheck;
    TFrmCheckObj* FrmCheckObj;
    TFrmCloseDay* FrmCloseDay;

protected:
    bool event(QEvent* event) override;

private:
    void buildMenus();
    /// Writes the hint into the left pane, shortened to its width.
    void showHint(const QString& whole);
    QAction* command(QMenu& menu, const TextId& title, const TextId& hint, void (TFrmMain::*run)());
    void showStatus();
    void rebuildHistory();
    void removeNameless(tools::TObjectList& list);
    [[nodiscard]] std::optional<std::string> askFile(const std::string& title, const std::string& folder,
                                                     const std::string& file, bool forDeleting);

    tools::TKessaDB* db_;
    Manager manager_;
    std::unique_ptr<tools::TRawData> rawData_;
    QAction* historySeparator_ = nullptr;
    QAction* quitAction_ = nullptr;
};

}  // namespace morvalen::kasdb
