// The holding dialog: an instrument of the database, a currency, a date, and a quantity or an amount.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QRadioButton>

#include "tools/common/session/TKessaDB.h"
#include "tools/common/widgets/TSmartListBox.h"

#include "indexprog/core/IndexEditor.h"
#include "indexprog/core/TradeEntry.h"
#include "indexprog/ui/Widgets.h"

namespace morvalen::indexprog {

class HoldingDialog : public QDialog {
public:
    HoldingDialog(QWidget* owner, QXPortHandle handle);

    /// Lends the session whose instruments the dialog offers, in name order.
    void SetSession(tools::TKessaDB& session) { session_ = &session; }
    /// The date, which a new index fixes to its start.
    void setup(const std::string& dateText, bool fixed);
    /// What was chosen; the code is the chosen row's own.
    [[nodiscard]] HoldingChoice GetResult();

private:
    void recompute();
    void entryTyped();
    void chooseMode(EntryMode mode);
    void accept() override;
    /// Of the chosen row itself, never found again by its name.
    [[nodiscard]] std::string chosenCode();

    QXPortHandle handle_;
    tools::TKessaDB* session_ = nullptr;
    tools::TSmartListBox* instruments_;
    tools::FilterPaging paging_;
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
