// The export of a portfolio as an instrument of the market database, under a name and code that the first
// export fixes, with a small window that tells the day being written.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "portfolio/program/core/Export.h"
#include "portfolio/program/core/PortfolioFiles.h"
#include "portfolio/program/ui/Session.h"

namespace morvalen::morport {

class ExportStatus : public QDialog {
public:
    explicit ExportStatus(QWidget* owner);
    void ShowDate(const std::string& date);

private:
    QLabel* date_;
};

class ExportDialog : public QDialog {
public:
    ExportDialog(QWidget* owner, const Session& session, IniFile& settings);

    /// `description` holds the main window's texts at the moment of the export.
    void Run(const TPortfolio& portfolio, const std::string& first, const std::string& last,
             const TDescription& description);

private:
    void accept() override;
    bool ExportPrices(const std::string& name, const std::string& code);
    void WriteDescription(const std::string& code);

    Session session_;
    IniFile& settings_;
    QLineEdit* name_;
    QPushButton* ok_;
    QPushButton* cancel_;
    ExportStatus status_;
    const TPortfolio* portfolio_ = nullptr;
    std::string first_, last_;
    TDescription description_;
};

}  // namespace morvalen::morport
