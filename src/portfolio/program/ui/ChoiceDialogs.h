// The small choosing dialogs: a stored portfolio to open or remove, a trade to change or remove, buying or
// selling, and the about box.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "portfolio/program/core/Records.h"
#include "portfolio/program/ui/Session.h"

namespace morvalen::morport {

class OpenPortDialog : public QDialog {
public:
    OpenPortDialog(QWidget* owner, std::string root);
    /// The folder of the portfolio chosen; nothing when cancelled or, in remove mode, not confirmed.
    std::optional<std::string> Run(bool openMode);

private:
    void choose();

    std::string root_;
    QListWidget* list_;
    QPushButton* ok_;
    QPushButton* cancel_;
    std::vector<std::string> folders_;
    bool openMode_ = true;
};

class DelTransDialog : public QDialog {
public:
    DelTransDialog(QWidget* owner, const Session& session);
    struct Choice {
        std::size_t Index = 0;  ///< in the trade list, which counts the trades not listed too
        bool Edit = false;
    };
    std::optional<Choice> Run(const std::vector<TTransRec>& trades);

private:
    [[nodiscard]] int selected() const;

    Session session_;
    QListWidget* list_;
    QPushButton* remove_;
    QPushButton* cancel_;
    std::vector<std::size_t> indices_;
    Choice choice_;
};

class BuySellDialog : public QDialog {
public:
    explicit BuySellDialog(QWidget* owner);
    /// True for a purchase; Sell is offered first for a holding of more than 0.
    std::optional<bool> Run(float number);

private:
    QRadioButton* buy_;
    QRadioButton* sell_;
};

class AboutBox : public QDialog {
public:
    AboutBox(QWidget* owner, const std::string& version);
};

/// The program's picture: a pie of holdings and cash on a folder.
[[nodiscard]] QIcon ProgramIcon();

}  // namespace morvalen::morport
