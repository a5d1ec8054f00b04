// The holding dialog: an instrument of the database, a currency, a date, and a quantity or an amount.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QRadioButton>

#include "indexprog/core/IndexEditor.h"
#include "indexprog/core/TradeEntry.h"
#include "indexprog/ui/Widgets.h"

namespace morvalen::indexprog {

class HoldingDialog : public QDialog {
public:
    HoldingDialog(QWidget* owner, QXPortHandle handle);

    /// The date, which a new index fixes to its start.
    void setup(const std::string& dateText, bool fixed);
    /// What was chosen; the code is the chosen row's own.
    [[nodiscard]] HoldingChoice result() const;

private:
    void fillInstruments();
    void search(const QString& prefix);
    void recompute();
    void entryTyped();
    void chooseMode(EntryMode mode);
    void accept() override;
    [[nodiscard]] std::string chosenCode() const;

    QXPortHandle handle_;
    QLineEdit* search_;
    QListWidget* instruments_;
    QComboBox* currencies_;
    DateEdit* date_;
    QRadioButton* byQuantity_;
    QRadioButton* byAmount_;
    QLineEdit* quantity_;
    QLineEdit* amount_;
    TradeEntry entry_;
    bool initialising_ = true;
};

}  // namespace morvalen::indexprog
