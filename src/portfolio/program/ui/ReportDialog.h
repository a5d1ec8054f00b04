// The two reports over a period: the list of trades, and the realised gains and losses. Both choose all
// instruments or one, and print or write what they show.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "portfolio/program/core/Gains.h"
#include "portfolio/program/core/Records.h"
#include "portfolio/program/ui/ObjectPicker.h"
#include "portfolio/program/ui/Session.h"

namespace morvalen::morport {

class ReportDialog : public QDialog {
public:
    enum class Kind { Trades, Gains };
    ReportDialog(QWidget* owner, const Session& session, ObjectPicker& picker, Kind kind);

    void Run(const std::vector<TTransRec>& trades, const std::string& start, const std::string& end,
             const std::string& portfolioName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// A filled and valid date rebuilds the report; messages only when asked, or for a bad filled date.
    bool CheckDate(tools::DateEdit& field, bool showErrors);
    void Rebuild();
    void print();
    void writeText();
    [[nodiscard]] std::optional<std::string> onlyName() const;

    Session session_;
    ObjectPicker& picker_;
    Kind kind_;
    const std::vector<TTransRec>* trades_ = nullptr;
    std::string portfolioName_;
    QListWidget* list_;
    tools::DateEdit* start_;
    tools::DateEdit* end_;
    QRadioButton* all_;
    QRadioButton* one_;
    QPushButton* select_;
    QPushButton* close_ = nullptr;
    QLabel* object_;
    QLabel* gain_;
    QLabel* loss_;
    QLabel* total_;
    TGainReport report_;
    bool showing_ = false;
};

}  // namespace morvalen::morport
