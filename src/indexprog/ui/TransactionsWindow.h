// The transactions window of an index, and the dialog of one purchase or sale.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "indexprog/core/IndexTransactions.h"
#include "indexprog/core/TradeEntry.h"
#include "indexprog/ui/PrintWindow.h"
#include "indexprog/ui/Widgets.h"

namespace morvalen::indexprog {

// Asks for one trade. setup comes with an index name before each use, and GetResult is const, so
// it can be read again without changing the dialog.
class TradeDialog : public QDialog {
public:
    TradeDialog(QWidget* owner, QXPortHandle handle);

    void setup(const std::string& indexName);
    [[nodiscard]] TradeChoice GetResult() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void recompute();
    void entryTyped();
    void chooseMode(EntryMode mode);
    // Replaces the virtual QDialog::accept, so a call through the base class, such as from a
    // button connected to it, lands here even though it is private.
    void accept() override;

    QXPortHandle handle_;
    QListWidget* holdings_;
    QRadioButton* buy_;
    QRadioButton* sell_;
    DateEdit* date_;
    QRadioButton* byQuantity_;
    QRadioButton* byAmount_;
    QLineEdit* quantity_;
    QLineEdit* amount_;
    QPushButton* cancel_ = nullptr;
    TradeEntry entry_;
    bool initialising_ = true;
};

class TransactionsWindow : public QDialog {
public:
    TransactionsWindow(QWidget* owner, QXPortHandle handle);

    /// The library's current portfolio is the index.
    int run(const std::string& indexName);
    // Empty both when no transactions object exists yet and when that object has no change to
    // report; a caller can't tell the two apart.
    [[nodiscard]] std::optional<TIndexDate> GetEarliestChange() const {
        return transactions_ ? transactions_->GetEarliestChange() : std::nullopt;
    }

private:
    void showLines();
    void updateButtons();
    void add();
    void remove();

    QXPortHandle handle_;
    std::string name_;
    // Null until a list is created, so test it before use, as GetEarliestChange does.
    std::unique_ptr<IndexTransactions> transactions_;
    // Both windows are held by value, so they are destroyed before the QDialog base deletes its
    // remaining children.
    TradeDialog tradeDialog_;
    PrintWindow printWindow_;
    LineList* lines_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* print_;
    QPushButton* save_;
};

}  // namespace morvalen::indexprog
