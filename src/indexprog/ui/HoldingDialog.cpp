#include "indexprog/ui/HoldingDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "database/sql/DBTable.h"
#include "database/sql/RecTable.h"
#include "dbmanager/common/Forms.h"
#include "indexprog/core/IndexTexts.h"
#include "platform/MessageSink.h"
#include "platform/TextCase.h"

namespace morvalen::indexprog {
namespace {

constexpr int codeRole = Qt::UserRole;

void warn(TextId message) {
    showMessage(text(message), text(Text::Title), {MessageIcon::Warning});
}

}  // namespace

HoldingDialog::HoldingDialog(QWidget* owner, QXPortHandle handle)
    : QDialog(owner, tools::dialogBorder),
      handle_(handle),
      search_(new QLineEdit),
      instruments_(new QListWidget),
      currencies_(new QComboBox),
      date_(new DateEdit),
      byQuantity_(new QRadioButton(qt("&Antal"))),
      byAmount_(new QRadioButton(qt("&Belopp"))),
      quantity_(new QLineEdit),
      amount_(new QLineEdit) {
    setWindowTitle(qt("Lägg till objekt"_1252));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(qt("Objekt:")), 0, 0, 1, 2);
    layout->addWidget(search_, 1, 0, 1, 2);
    instruments_->setMinimumSize(260, 220);
    layout->addWidget(instruments_, 2, 0, 1, 2);

    auto* currencyLabel = new QLabel(qt("&Valuta:"));
    currencyLabel->setBuddy(currencies_);
    layout->addWidget(currencyLabel, 3, 0);
    layout->addWidget(currencies_, 3, 1);
    auto* dateLabel = new QLabel(qt("&Datum:"));
    dateLabel->setBuddy(date_);
    layout->addWidget(dateLabel, 4, 0);
    layout->addWidget(date_, 4, 1, Qt::AlignLeft);

    auto* group = new QGroupBox;
    auto* entry = new QGridLayout(group);
    entry->addWidget(byQuantity_, 0, 0);
    entry->addWidget(quantity_, 0, 1);
    entry->addWidget(byAmount_, 1, 0);
    entry->addWidget(amount_, 1, 1);
    layout->addWidget(group, 5, 0, 1, 2);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(qt("&Lägg till"_1252), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(qt("Avbryt"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &HoldingDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 6, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    char name[32];
    for (int found = QXPortGetFirstCurrency(handle_, name, sizeof name); found != 0;
         found = QXPortGetNextCurrency(handle_, name, sizeof name))
        currencies_->addItem(qt(name));
    fillInstruments();

    connect(search_, &QLineEdit::textEdited, this, &HoldingDialog::search);
    connect(instruments_, &QListWidget::currentRowChanged, this, &HoldingDialog::recompute);
    connect(currencies_, &QComboBox::currentIndexChanged, this, &HoldingDialog::recompute);
    connect(date_, &QLineEdit::textChanged, this, [this] {
        if (IsValidDate(TextToDate(date_->value())))
            recompute();
    });
    connect(quantity_, &QLineEdit::textEdited, this, &HoldingDialog::entryTyped);
    connect(amount_, &QLineEdit::textEdited, this, &HoldingDialog::entryTyped);
    connect(byQuantity_, &QRadioButton::clicked, this, [this] { chooseMode(EntryMode::Quantity); });
    connect(byAmount_, &QRadioButton::clicked, this, [this] { chooseMode(EntryMode::Amount); });
}

void HoldingDialog::fillInstruments() {
    RecTable table("SECUR2");
    if (!table.open(2))
        return;
    const std::unique_ptr<DB::DBTable> rows = table.select({1, 2}, {}, 2);
    if (!rows)
        return;
    for (const DB::DBRow& row : *rows) {
        auto* item = new QListWidgetItem(qt(row[1].text()), instruments_);
        item->setData(codeRole, qt(row[0].text()));
    }
}

void HoldingDialog::setup(const std::string& dateText, bool fixed) {
    initialising_ = true;
    date_->setValue(dateText);
    date_->setEnabled(!fixed);
    date_->setReadOnly(fixed);
    currencies_->setCurrentIndex(0);
    quantity_->clear();
    amount_->clear();
    chooseMode(EntryMode::Amount);
    instruments_->setCurrentRow(0);
    search_->clear();
    search_->setFocus();
    initialising_ = false;
    recompute();
}

void HoldingDialog::search(const QString& prefix) {
    const std::string wanted = narrow(prefix);
    for (int row = 0; row < instruments_->count() && !wanted.empty(); ++row) {
        if (startsWithNoCase(narrow(instruments_->item(row)->text()), wanted)) {
            instruments_->setCurrentRow(row);
            return;
        }
    }
}

std::string HoldingDialog::chosenCode() const {
    const QListWidgetItem* item = instruments_->currentItem();
    return item ? narrow(item->data(codeRole).toString()) : std::string();
}

void HoldingDialog::recompute() {
    if (initialising_)
        return;
    const TIndexDate date = TextToDate(date_->value());
    if (!IsValidDate(date)) {
        warn(Text::BadDate);
        date_->setFocus();
        return;
    }
    entry_.unitPrice = UnitPrice(handle_, chosenCode(), currencies_->currentIndex(), date);
    entryTyped();
}

void HoldingDialog::entryTyped() {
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

void HoldingDialog::chooseMode(EntryMode mode) {
    entry_.mode = mode;
    byQuantity_->setChecked(mode == EntryMode::Quantity);
    byAmount_->setChecked(mode == EntryMode::Amount);
    quantity_->setEnabled(mode == EntryMode::Quantity);
    amount_->setEnabled(mode == EntryMode::Amount);
    (mode == EntryMode::Quantity ? quantity_ : amount_)->setFocus();
}

void HoldingDialog::accept() {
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
    recompute();
    QDialog::accept();
}

HoldingChoice HoldingDialog::result() const {
    const QListWidgetItem* item = instruments_->currentItem();
    if (!item)
        return {};
    return {chosenCode(), narrow(item->text()), currencies_->currentIndex(), entry_.quantityOf().value_or(0),
            TextToDate(date_->value())};
}

}  // namespace morvalen::indexprog
