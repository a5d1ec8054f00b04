// The small windows on a check's result: the counts of an object check, of a price-data check, and the
// findings of one object.
#pragma once

#include <QLabel>
#include <array>
#include <string>
#include <vector>

#include "dbmanager/main/FormKit.h"

class QGridLayout;

namespace morvalen::kasdb {

/// How many result lines name each finding number, 1 to 7, read from the digits before the first colon.
[[nodiscard]] std::array<int, 8> countFindings(const std::vector<std::string>& lines);

class TFrmStat : public ManagerDialog {
public:
    explicit TFrmStat(QWidget* parent);
    void SetCaptions(const std::array<std::string, 4>& texts);
    /// Rows whose flag is off are hidden, and the window shrinks to the rest.
    void SetValues(int checked, int faulty, const std::array<bool, 4>& shownRows,
                   const std::array<int, 4>& counts);

    QLabel* CheckLabel;
    QLabel* ErrLabel;
    std::array<QLabel*, 4> TextLabels{};
    std::array<QLabel*, 4> ValueLabels{};
    QLabel* SumLabel;

private:
    QGridLayout* grid_ = nullptr;
};

class TFrmErrStat : public ManagerDialog {
public:
    explicit TFrmErrStat(QWidget* parent);
    void SetValues(const std::string& start, const std::string& stop, const std::string& faulty,
                   const std::string& checked);

    QLabel* StartDateLabel;
    QLabel* StopDateLabel;
    QLabel* NoOfCheckLabel;
    QLabel* NoOfErrLabel;
};

class TFrmErrInfo : public ManagerDialog {
public:
    explicit TFrmErrInfo(QWidget* parent);
    void SetValues(const std::string& threshold, int openDays, bool voidDays, bool relation, int voidCount,
                   int relationCount, int changeCount, int closedDays);

    QLabel* OpenLabel;
    QLabel* CloseLabel;
    QLabel* Label4;
    QLabel* ProcChangeLabel;
    QLabel* Label5;
    QLabel* CondLabel;
    QLabel* Label6;
    QLabel* VoidLabel;

private:
    QGridLayout* grid_ = nullptr;
};

}  // namespace morvalen::kasdb
