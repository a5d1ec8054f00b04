// The database manager's information windows: where the database lies, the program's version, and one
// object's price file.
#pragma once

#include <QIcon>
#include <QLabel>
#include <string>

#include "dbmanager/main/FormKit.h"

namespace morvalen::kasdb {

/// A cylinder of data with a wrench over it.
[[nodiscard]] QIcon programIcon();

class TFrmSysInfo : public ManagerDialog {
public:
    explicit TFrmSysInfo(QWidget* parent);
    void SetValues(const std::string& prices, const std::string& reports, int objects,
                   const std::string& intraday, const std::string& sets, const std::string& tables);

    QLabel* PDBALabel;
    QLabel* FDBALabel;
    QLabel* QXDATALabel;
    QLabel* SETLabel;
    QLabel* IDBLabel;
    QLabel* VPRLabel;
};

class TFrmAbout : public ManagerDialog {
public:
    explicit TFrmAbout(QWidget* parent);
    void SetDBVersion(const std::string& version);

    QLabel* Label1;
    QLabel* KessaLabel;
    QLabel* Label3;
};

class TFrmFileInfo : public ManagerDialog {
public:
    explicit TFrmFileInfo(QWidget* parent);
    void SetNames(const std::string& name, const std::string& code);
    /// A negative size shows "-".
    void SetFile(int size, const std::string& date, const std::string& folder);

    QLabel* NameLabel;
    QLabel* CodeLabel;
    QLabel* SizeLabel;
    QLabel* DateLabel;
    QLabel* PathLabel;
};

}  // namespace morvalen::kasdb
