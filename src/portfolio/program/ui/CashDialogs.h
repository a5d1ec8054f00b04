// The dialogs of a portfolio's own money: the portfolio itself with its opening deposit, one cash entry,
// and the list of the cash account.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "portfolio/program/core/Records.h"
#include "portfolio/program/ui/Session.h"

namespace morvalen::morport {

struct TPortfolioInput {
    std::string Name, StartDate;
    float Cash = 0, Parts = 0;
    std::string ObjectListFile;  ///< with ".qxs" when typed without an extension
};

class PortfolioDialog : public QDialog {
public:
    PortfolioDialog(QWidget* owner, std::string setsFolder);
    /// A new portfolio without `current`, else a change of it; nothing when cancelled.
    std::optional<TPortfolioInput> Run(bool useParts, const std::optional<TPortfolioInput>& current);

private:
    void accept() override;

    std::string setsFolder_;
    QLineEdit* name_;
    tools::DateEdit* date_;
    QLineEdit* cash_;
    QLabel* parts_label_;
    QLineEdit* parts_;
    QLineEdit* list_;
    bool useParts_ = false, editing_ = false;
    std::string previousList_;
    TPortfolioInput result_;
};

/// A deposit, a withdrawal, a dividend or a fee.
class CashDialog : public QDialog {
public:
    explicit CashDialog(QWidget* owner);
    struct Entry {
        std::string Date;
        float Amount = 0;
    };
    /// `editing` holds the entry's date and amount when one is changed.
    std::optional<Entry> Run(bool moneyIn, bool extra, const std::string& start,
                             const std::string& defaultDate, bool useToday, std::optional<float> editing);

private:
    void accept() override;

    QLineEdit* amount_;
    tools::DateEdit* date_;
    std::string start_;
    Entry entry_;
};

/// The cash account: shown, printed and written to a file, or an entry chosen to change or remove.
class CashListDialog : public QDialog {
public:
    explicit CashListDialog(QWidget* owner);
    enum class Action { Change, Remove };
    struct Choice {
        std::size_t Index = 0;
        Action What = Action::Change;
    };
    /// In show mode nothing is chosen.
    std::optional<Choice> Run(const std::vector<TCashRec>& cash, bool useParts, bool showMode,
                              const std::string& portfolioName);

private:
    void first();
    void second();
    /// False with a message when no entry, or the opening deposit, is chosen.
    bool chosen(const TextId& firstMessage);

    QListWidget* list_;
    QLabel* header_;
    QPushButton* first_;
    QPushButton* second_;
    QPushButton* close_;
    const std::vector<TCashRec>* cash_ = nullptr;
    bool useParts_ = false, showMode_ = true;
    std::string portfolioName_;
    Choice choice_;
};

}  // namespace morvalen::morport
