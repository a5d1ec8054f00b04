/*
 * Shows the transactions of one index and lets the user add, remove, print and save them.
 * TransactionsWindow::run() loads an IndexTransactions for the index, and the buttons act on it;
 * after a successful change the list is filled anew from it. TradeDialog collects one trade:
 * setup() resets it and lists the shares, recompute() fetches the unit price, and entryTyped()
 * works out the amount from the quantity or the reverse. Its GetResult() is read after acceptance
 * and handed to IndexTransactions.
 */
#include "indexprog/ui/TransactionsWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "indexprog/core/IndexTexts.h"
#include "indexprog/core/TextRoutines.h"
#include "platform/MessageSink.h"
#include "tools/common/Forms.h"

namespace morvalen::indexprog {
namespace {

// Holds the share's code beside the name shown, so that pricing and the result never have to find
// a share by its name.
constexpr int codeRole = Qt::UserRole;

void warn(TextId message) {
    showMessage(text(message), text(Text::Title), {MessageIcon::Warning});
}

}  // namespace

TradeDialog::TradeDialog(QWidget* owner, QXPortHandle handle)
    : QDialog(owner, tools::dialogBorder),
      handle_(handle),
      holdings_(new QListWidget),
      buy_(new QRadioButton(qt("&Köp"_1252))),
      sell_(new QRadioButton(qt("&Sälj"_1252))),
      date_(new DateEdit),
      byQuantity_(new QRadioButton(qt("&Antal"))),
      byAmount_(new QRadioButton(qt("&Belopp"))),
      quantity_(new QLineEdit),
      amount_(new QLineEdit) {
    auto* layout = new QGridLayout(this);
    setCaption(*this, "Lägg till transaktion"_1252);
    holdings_->setMinimumSize(240, 160);
    layout->addWidget(holdings_, 0, 0, 3, 1);
    auto* type = new QGroupBox(qt("Typ:"));
    auto* types = new QVBoxLayout(type);
    types->addWidget(buy_);
    types->addWidget(sell_);
    layout->addWidget(type, 0, 1);
    auto* dateRow = new QHBoxLayout;
    auto* dateLabel = new QLabel(qt("&Datum:"));
    dateLabel->setBuddy(date_);
    dateRow->addWidget(dateLabel);
    dateRow->addWidget(date_);
    layout->addLayout(dateRow, 1, 1);
    auto* group = new QGroupBox;
    auto* entry = new QGridLayout(group);
    // The group makes quantity and amount exclude each other. Buying and selling are a separate
    // pair in their own group box, so choosing in one pair leaves the other alone.
    auto* modes = new QButtonGroup(this);
    modes->addButton(byQuantity_);
    modes->addButton(byAmount_);
    entry->addWidget(byQuantity_, 0, 0);
    entry->addWidget(quantity_, 0, 1);
    entry->addWidget(byAmount_, 1, 0);
    entry->addWidget(amount_, 1, 1);
    layout->addWidget(group, 2, 1);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(qt("&Lägg till"_1252), QDialogButtonBox::AcceptRole)->setDefault(true);
    // Kept as a member because eventFilter() must recognise this button when the date loses the
    // focus to it.
    cancel_ = buttons->addButton(qt("Avbryt"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &TradeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 3, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(holdings_, &QListWidget::currentRowChanged, this, &TradeDialog::recompute);
    connect(date_, &QLineEdit::textChanged, this, [this] {
        if (IsValidDate(TextToDate(date_->value())))
            recompute();
    });
    date_->installEventFilter(this);
    connect(quantity_, &QLineEdit::textEdited, this, &TradeDialog::entryTyped);
    connect(amount_, &QLineEdit::textEdited, this, &TradeDialog::entryTyped);
    clickAtOnce(*byQuantity_);
    clickAtOnce(*byAmount_);
    connect(byQuantity_, &QRadioButton::clicked, this, [this] { chooseMode(EntryMode::Quantity); });
    connect(byAmount_, &QRadioButton::clicked, this, [this] { chooseMode(EntryMode::Amount); });
}

bool TradeDialog::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the date for another field of the dialog checks it and prices the trade anew; leaving it
    // for "Avbryt", or for another window, does not.
    if (watched == date_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // When FocusOut arrives, focusWidget() already names the widget that gains the focus,
        // which is how leaving for the cancel button is told apart. The isVisible() test keeps a
        // closing dialog from warning about its date.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            QApplication::focusWidget() != cancel_ && isVisible())
            recompute();
    }
    return QDialog::eventFilter(watched, event);
}

// The guard drops the signals that the refilling raises, such as the row change from
// setCurrentRow(0), so the price is looked up once, at the end, with all fields in place. Without
// shares there is no current item, and recompute() then does nothing.
void TradeDialog::setup(const std::string& indexName) {
    initialising_ = true;
    setCaption(*this, "Lägg till transaktion ("_1252 + indexName + ")");
    date_->setValue(DateToText(GetToday()));
    quantity_->clear();
    amount_->clear();
    buy_->setChecked(true);
    chooseMode(EntryMode::Amount);
    holdings_->clear();
    ShareRec share;
    for (int found = QXPortGetFirstShare(handle_, share.Data()); found != 0;
         found = QXPortGetNextShare(handle_, share.Data())) {
        // Giving the list as parent both appends the item and hands over its ownership. share is
        // overwritten by the next call, so name and code are copied into the item here.
        auto* item = new QListWidgetItem(qt(share.Name()), holdings_);
        item->setData(codeRole, qt(share.Code()));
    }
    holdings_->setCurrentRow(0);
    initialising_ = false;
    recompute();
}

void TradeDialog::recompute() {
    if (initialising_ || !holdings_->currentItem())
        return;
    const TIndexDate date = TextToDate(date_->value());
    if (!IsValidDate(date)) {
        warn(Text::BadDate);
        date_->setFocus();
        return;
    }
    // This dialog offers no currency, so -1 goes where HoldingDialog passes its chosen row; 0
    // would be the first currency there.
    entry_.unitPrice =
        UnitPrice(handle_, narrow(holdings_->currentItem()->data(codeRole).toString()), -1, date);
    entryTyped();
}

// Reached from typing and from recompute(), so a new price also refreshes the worked-out field.
// That field is disabled by chooseMode(), and setText() emits no textEdited, so writing it does
// not lead back here.
void TradeDialog::entryTyped() {
    entry_.quantity = narrow(quantity_->text());
    entry_.amount = narrow(amount_->text());
    if (!entry_.follow()) {
        warn(Text::BadQuantity);
        (entry_.mode == EntryMode::Quantity ? quantity_ : amount_)->setFocus();
        return;
    }
    if (entry_.mode == EntryMode::Quantity)
        amount_->setText(qt(entry_.amount));
    else
        quantity_->setText(qt(entry_.quantity));
}

void TradeDialog::chooseMode(EntryMode mode) {
    entry_.mode = mode;
    byQuantity_->setChecked(mode == EntryMode::Quantity);
    byAmount_->setChecked(mode == EntryMode::Amount);
    quantity_->setEnabled(mode == EntryMode::Quantity);
    amount_->setEnabled(mode == EntryMode::Amount);
    (mode == EntryMode::Quantity ? quantity_ : amount_)->setFocus();
}

// The checks run from share to date to quantity, and the first that fails leaves the dialog open
// with one message. The texts go into entry_ again because GetResult() takes the quantity from
// there.
void TradeDialog::accept() {
    if (!holdings_->currentItem())
        return warn(Text::NoHoldingChosen);
    if (!IsValidDate(TextToDate(date_->value()))) {
        warn(Text::BadDate);
        date_->setFocus();
        return;
    }
    entry_.quantity = narrow(quantity_->text());
    entry_.amount = narrow(amount_->text());
    if (!entry_.quantityOf()) {
        warn(Text::BadQuantity);
        (entry_.mode == EntryMode::Quantity ? quantity_ : amount_)->setFocus();
        return;
    }
    QDialog::accept();
}

// Without a chosen share the code is empty, and without a valid quantity it is 0; accept() lets
// neither through, so read this after acceptance. The last value is true for a sale and false for
// a purchase.
TradeChoice TradeDialog::GetResult() const {
    const QListWidgetItem* item = holdings_->currentItem();
    return {item ? narrow(item->data(codeRole).toString()) : std::string(), TextToDate(date_->value()),
            entry_.quantityOf().value_or(0), sell_->isChecked()};
}

TransactionsWindow::TransactionsWindow(QWidget* owner, QXPortHandle handle)
    : QDialog(owner, tools::dialogBorder),
      handle_(handle),
      tradeDialog_(this, handle),
      printWindow_(this),
      lines_(new LineList),
      add_(new QPushButton(qt("&Lägg till..."_1252))),
      remove_(new QPushButton(qt("&Ta bort"))),
      print_(new QPushButton(qt("Skriv &ut..."))),
      save_(new QPushButton(qt("Spara på &fil"_1252))) {
    setCaption(*this, "Transaktioner");
    auto* layout = new QGridLayout(this);
    layout->addWidget(columnHeadings({{"Datum", 0}, {"Objekt", 11}, {"Antal", 42}, {"Värde"_1252, 54}}), 0,
                      0);
    layout->addWidget(lines_, 1, 0, 6, 1);
    auto* close = new QPushButton(qt("&Stäng"_1252));
    // The five buttons take rows 1 to 5 and the stretch row 6, matching the list's span of six
    // rows from row 1.
    int row = 1;
    for (QPushButton* button : {add_, remove_, print_, save_, close})
        layout->addWidget(button, row++, 1);
    layout->setRowStretch(row, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(lines_, &QListWidget::itemSelectionChanged, this, &TransactionsWindow::updateButtons);
    connect(add_, &QPushButton::clicked, this, &TransactionsWindow::add);
    connect(remove_, &QPushButton::clicked, this, &TransactionsWindow::remove);
    // The handlers look up transactions_ and name_ when clicked, so they follow the index that the
    // latest run() loaded. They need run() to have been called first.
    connect(save_, &QPushButton::clicked, this, [this] { transactions_->saveToFile(); });
    connect(print_, &QPushButton::clicked, this, [this] {
        printWindow_.print(TransactionsReport(name_, transactions_->lines()), "Skriver ut transaktioner",
                           "Skriver ut transaktioner för \""_1252 + name_ + "\" ...");
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

// The inner block ends before exec(), so the busy cursor covers the loading and not the time the
// window is open. Each run replaces the previous IndexTransactions; the new one stays after
// closing, when MainWindow asks for the earliest change.
int TransactionsWindow::run(const std::string& indexName) {
    {
        const BusyCursor busy;
        name_ = indexName;
        transactions_ = std::make_unique<IndexTransactions>(handle_, indexName, false);
        setCaption(*this, transactions_->caption());
        showLines();
        if (add_->isEnabled())
            add_->setFocus();
    }
    return exec();
}

void TransactionsWindow::showLines() {
    // A refilled list has no line chosen, so "Ta bort" waits for the next choice.
    lines_->show(transactions_->lines());
    updateButtons();
}

// Saving and printing take the whole list and need only some line in it, while removal needs a
// chosen one. Runs on each change of selection and after each refill.
void TransactionsWindow::updateButtons() {
    const bool hasLines = lines_->count() > 0;
    add_->setEnabled(hasLines);
    remove_->setEnabled(lines_->selected() >= 0);
    save_->setEnabled(hasLines);
    print_->setEnabled(hasLines);
}

// The trade dialog is set up anew each time, so nothing typed for an earlier trade remains. The
// list is refilled only if the trade was accepted and then also added; otherwise the selection
// stays as it was.
void TransactionsWindow::add() {
    tradeDialog_.setup(name_);
    if (tradeDialog_.exec() == QDialog::Accepted && transactions_->add(tradeDialog_.GetResult()))
        showLines();
}

void TransactionsWindow::remove() {
    const int line = lines_->selected();
    if (line < 0)
        return;
    // The row number serves as the position in transactions_->lines(), so the list must show those
    // lines in the same order, which the refill after each change maintains.
    if (transactions_->remove(static_cast<std::size_t>(line)))
        showLines();
}

}  // namespace morvalen::indexprog
