/*
 * Lets the user pick an instrument, a currency and a date, and type either a quantity or an
 * amount, the other being worked out from the unit price. setup() must run before the dialog is
 * shown, since it resets the fields and lifts the initialising_ guard. A changed row, currency or
 * date goes to recompute(), which puts the price into entry_ and continues with entryTyped();
 * typing goes to entryTyped() directly. Once accept() has let the dialog close, GetResult() reads
 * the choice from the widgets and entry_.
 */
#include "indexprog/ui/HoldingDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "indexprog/core/IndexTexts.h"
#include "platform/MessageSink.h"
#include "tools/common/Forms.h"

namespace morvalen::indexprog {
namespace {

void warn(TextId message) {
    showMessage(text(message), text(Text::Title), {MessageIcon::Warning});
}

}  // namespace

HoldingDialog::HoldingDialog(QWidget* owner, QXPortHandle handle)
    : QDialog(owner, tools::dialogBorder),
      handle_(handle),
      instruments_(new tools::TSmartListBox),
      currencies_(new QComboBox),
      date_(new DateEdit),
      byQuantity_(new QRadioButton(qt("&Antal"))),
      byAmount_(new QRadioButton(qt("&Belopp"))),
      quantity_(new QLineEdit),
      amount_(new QLineEdit) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(qt("Objekt:")), 0, 0, 1, 2);
    instruments_->setVisibleRows(14);
    instruments_->setMinimumWidth(instruments_->fontMetrics().horizontalAdvance(QString(32, 'M')));
    layout->addWidget(instruments_, 1, 0, 2, 2);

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
    setCaption(*this, "Lägg till objekt"_1252);

    char name[32];
    // The rows must keep the order of this enumeration, because recompute() and GetResult() pass
    // on the row number itself as the currency.
    for (int found = QXPortGetFirstCurrency(handle_, name, sizeof name); found != 0;
         found = QXPortGetNextCurrency(handle_, name, sizeof name))
        currencies_->addItem(qt(name));
    paging_.connect(*instruments_, session_);
    instruments_->OnChange = [this] { recompute(); };
    connect(currencies_, &QComboBox::currentIndexChanged, this, &HoldingDialog::recompute);
    // recompute() warns about a bad date, so a half-typed one is held back here; otherwise the
    // message would come up between keystrokes.
    connect(date_, &QLineEdit::textChanged, this, [this] {
        if (IsValidDate(TextToDate(date_->value())))
            recompute();
    });
    // textEdited reports the user's typing but not setText(), so entryTyped() can write the other
    // field without being called again.
    connect(quantity_, &QLineEdit::textEdited, this, &HoldingDialog::entryTyped);
    connect(amount_, &QLineEdit::textEdited, this, &HoldingDialog::entryTyped);
    clickAtOnce(*byQuantity_);
    clickAtOnce(*byAmount_);
    connect(byQuantity_, &QRadioButton::clicked, this, [this] { chooseMode(EntryMode::Quantity); });
    connect(byAmount_, &QRadioButton::clicked, this, [this] { chooseMode(EntryMode::Amount); });
}

// Signals raised while the fields are refilled reach recompute() and are dropped because of
// initialising_; the explicit call at the end prices the finished state once.
void HoldingDialog::setup(const std::string& dateText, bool fixed) {
    initialising_ = true;
    date_->setValue(dateText);
    date_->setEnabled(!fixed);
    date_->setReadOnly(fixed);
    currencies_->setCurrentIndex(0);
    quantity_->clear();
    amount_->clear();
    chooseMode(EntryMode::Amount);
    paging_.restart();
    // Without a session the list is empty; with one, a filter longer than MaxItems is cut to
    // MaxItems rows.
    instruments_->SetCount(!session_ ? 0 : std::min(session_->FilterSize(), tools::TSmartListBox::MaxItems));
    instruments_->GotoItem(1);
    instruments_->SetRedraw(true);
    instruments_->RefreshPage();
    instruments_->FocusSearch();
    instruments_->searchEdit().selectAll();
    initialising_ = false;
    recompute();
}

std::string HoldingDialog::chosenCode() {
    return paging_.currentCode(*instruments_);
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

// entry_.mode tells which field the user types in. Only the other one is written back, so the
// typed text and its cursor stay untouched. When follow() fails, both fields keep their text.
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
    // The fields are read again so that the check, and later GetResult(), work on what they show
    // now.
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

// Call this before the next setup(), which resets the widgets read here. If the chosen row yields
// no code, a default HoldingChoice is returned and the session is not asked for a name.
HoldingChoice HoldingDialog::GetResult() {
    const std::string code = chosenCode();
    if (code.empty())
        return {};
    std::string name;
    session_->FilterGetName(name);
    return {code, name, currencies_->currentIndex(), entry_.quantityOf().value_or(0),
            TextToDate(date_->value())};
}

}  // namespace morvalen::indexprog
