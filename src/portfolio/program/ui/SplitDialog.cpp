/*
 * Records a change in the number held of an instrument, as a new transaction or in place of an old
 * one. Run fills the fields from the holdings or from the edited transaction. Later text changes
 * go to UpdateAmount, which has ValidateInput parse the fields into members and computes the
 * amount from them. OK validates with messages, computes once more and lets ApplySplit build the
 * transaction from the same members. showing_ holds back these reactions while Run fills the
 * fields.
 */
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

#include "portfolio/program/core/Global.h"
#include "portfolio/program/core/Valuation.h"
#include "portfolio/program/ui/Forms.h"
#include "portfolio/program/ui/HoldingDialogs.h"
#include "tools/common/Forms.h"

namespace morvalen::morport {

SplitDialog::SplitDialog(QWidget* owner, const Session& session, ObjectPicker& picker)
    : QDialog(owner, tools::dialogBorder),
      session_(session),
      picker_(picker),
      list_(new QListWidget),
      before_edit_(new QLineEdit),
      date_(new tools::DateEdit),
      after_edit_(new QLineEdit),
      price_edit_(new QLineEdit),
      value_(new QLabel),
      kinds_(new QGroupBox(Colon(Text::ColType))),
      currency_(new QGroupBox(Colon(Text::CurrencyFactor))),
      factor_edit_(new QLineEdit),
      object_edit_(new QLineEdit) {
    auto* layout = new QGridLayout(this);
    list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QString(26, 'M')));
    layout->addWidget(list_, 0, 0, 3, 1);
    auto* fields = new QGridLayout;
    auto* beforeLabel = BuddyLabel(Colon(Text::NumberBeforeLbl), before_edit_);
    auto* dateLabel = BuddyLabel(Colon(Text::DateLabel), date_);
    auto* afterLabel = BuddyLabel(Colon(Text::NumberAfterLbl), after_edit_);
    auto* priceLabel = BuddyLabel(Colon(Text::PriceLabel), price_edit_);
    fields->addWidget(beforeLabel, 0, 0);
    fields->addWidget(before_edit_, 0, 1);
    fields->addWidget(dateLabel, 0, 2);
    fields->addWidget(date_, 0, 3);
    fields->addWidget(afterLabel, 1, 0);
    fields->addWidget(after_edit_, 1, 1);
    fields->addWidget(priceLabel, 2, 0);
    fields->addWidget(price_edit_, 2, 1);
    fields->addWidget(value_, 2, 2, 1, 2);
    layout->addLayout(fields, 0, 1);
    auto* kindsLayout = new QGridLayout(kinds_);
    // The position in this array is the button's id, which ApplySplit stores in the transaction's
    // Courtage and Run reads back. Another order would change the meaning of transactions already
    // stored.
    const TextId* kinds[] = {&Text::SplitOption, &Text::BonusOption, &Text::NewIssueOption,
                             &Text::OtherOption};
    for (int kind = 0; kind < 4; ++kind) {
        auto* button = new QRadioButton(Tr(*kinds[kind]));
        kind_group_.addButton(button, kind);
        kindsLayout->addWidget(button, kind / 2, kind % 2);
    }
    layout->addWidget(kinds_, 1, 1);
    QPushButton* choose = AddCurrencyFields(*currency_, *factor_edit_, *object_edit_);
    layout->addWidget(currency_, 2, 1);
    const OkCancel buttons = AddButtons(*this, *layout, Text::Ok, Text::Cancel);
    ok_ = buttons.ok;
    layout->setSizeConstraint(QLayout::SetFixedSize);
    tools::setCaption(*this, Txt(Text::Splits));
    // EnableInput switches these together. The list and Cancel are left out, so the dialog can
    // still be cancelled when there is nothing to enter.
    inputs_ = {ok_,         beforeLabel, before_edit_, date_,  dateLabel, afterLabel,
               after_edit_, priceLabel,  price_edit_,  value_, kinds_,    currency_};

    factor_edit_->installEventFilter(this);
    date_->installEventFilter(this);
    for (QLineEdit* edit :
         {before_edit_, static_cast<QLineEdit*>(date_), after_edit_, price_edit_, factor_edit_, object_edit_})
        connect(edit, &QLineEdit::textChanged, this, &SplitDialog::UpdateAmount);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row n of the list is Holdings[n], as Run adds them in that order. In edit mode the list
        // has at most the edited instrument, so the row is no index into Holdings.
        if (!edit_ && row >= 0 && !showing_)
            before_edit_->setText(QFixed((*access_.Holdings)[static_cast<std::size_t>(row)].Number, 2));
    });
    connect(choose, &QPushButton::clicked, this, [this, choose] {
        if (const auto name = picker_.Pick(StripLeadingBlanks(Narrow(object_edit_->text()))))
            object_edit_->setText(Tr(*name));
        choose->setFocus();
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (!ValidateInput(true))
            return;
        UpdateAmount();
        // This must come before clear(), which emits textChanged: UpdateAmount would then parse
        // the fields again and could set the amount to 0.
        ApplySplit();
        before_edit_->clear();
        accept();
    });
    connect(buttons.cancel, &QPushButton::clicked, before_edit_, &QLineEdit::clear);
}

// Keeps factorFocused_ in step with the factor field, for ValidateInput. Enter in the date field
// puts in the default date and is swallowed, so it does not also press the dialog's default
// button.
bool SplitDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == factor_edit_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        factorFocused_ = event->type() == QEvent::FocusIn;
    if (watched == date_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == ::Qt::Key_Return || key == ::Qt::Key_Enter) {
            date_->setValue(default_);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SplitDialog::EnableInput(bool on) {
    for (QWidget* widget : inputs_)
        widget->setEnabled(on);
}

// The holdings and transactions reached through access stay the caller's and must live until Run
// returns. With edit, the date shown is defaultDate; the date in edit->Trade is not read here.
bool SplitDialog::Run(const THoldingsAccess& access, const std::string& defaultDate, bool useToday,
                      const std::optional<TSplitEdit>& edit) {
    access_ = access;
    edit_ = edit;
    default_ = defaultDate;
    showing_ = true;
    factorFocused_ = false;
    date_->setValue(useToday || edit ? defaultDate : std::string());
    list_->clear();
    const std::string zero = "0" + std::string(1, Separator()) + "0";
    if (edit) {
        const TTransRec& trade = edit->Trade;
        factor_edit_->setText(QFixed(trade.CurrencyFactor, 4));
        object_edit_->setText(trade.CurrencyObject.empty() ? QString()
                                                           : Tr(session_.NameOrCode(trade.CurrencyObject)));
        // Courtage holds the kind here, not a fee: 2.0 checks button 2, and values outside 0 to 3
        // are clamped to a button that exists.
        kind_group_.button(std::clamp(static_cast<int>(std::lround(trade.Courtage)), 0, 3))->setChecked(true);
        price_edit_->setText(QFixed(trade.Price, 2));
        // Goal holds the number before and Number the change, as ApplySplit stores them: 100 and
        // 300 show 400 as the number after.
        after_edit_->setText(QFixed(static_cast<float>(static_cast<double>(trade.Goal) + trade.Number), 2));
        EnableInput(!trade.Code.empty());
        if (!trade.Code.empty()) {
            list_->addItem(Tr(session_.NameOrCode(trade.Code)));
            before_edit_->setText(QFixed(trade.Goal, 2));
            list_->setCurrentRow(0);
        }
    } else {
        before_edit_->clear();
        after_edit_->clear();
        price_edit_->setText(Tr(zero));
        kind_group_.button(0)->setChecked(true);
        factor_edit_->setText(Tr("1" + std::string(1, Separator()) + "0"));
        object_edit_->clear();
        for (const TPortRec& holding : *access.Holdings)
            list_->addItem(Tr(session_.NameOrCode(holding.Code)));
        EnableInput(!access.Holdings->empty());
        if (!access.Holdings->empty()) {
            list_->setCurrentRow(0);
            // Set by hand, because the handler for the list's row does nothing while showing_ is
            // set.
            before_edit_->setText(QFixed(access.Holdings->front().Number, 2));
        }
    }
    // This must precede UpdateAmount, which returns at once while showing_ is set.
    showing_ = false;
    UpdateAmount();
    list_->setFocus();
    return exec() == QDialog::Accepted;
}

// Parses the fields into members one by one, so after a false result some are new and some old;
// rely on them only after true. With show false, as during typing, there is no message and the
// focus stays. Dates are compared as text, and the start date itself passes.
bool SplitDialog::ValidateInput(bool show) {
    const auto fail = [show](QWidget* field, const TextId& message, const TextId& caption) {
        if (show) {
            Inform(message, caption);
            field->setFocus();
        }
        return false;
    };
    const std::string date = date_->value();
    if (!IsValidDateText(date) || date < access_.Start)
        return fail(date_, Text::BadDate, Text::DateCaption);
    const std::optional<float> before = TypedNumber(*before_edit_);
    if (!before || *before < 0)
        return fail(before_edit_, Text::BadNumber, Text::NumberBefore);
    before_ = *before;
    const std::optional<float> after = TypedNumber(*after_edit_);
    if (!after || *after < 0)
        return fail(after_edit_, Text::BadNumber, Text::NumberAfter);
    after_ = *after;
    // An empty price counts as 0 and an empty factor as 1. A typed price may be 0, but a typed
    // factor must be greater.
    if (StripLeadingBlanks(Narrow(price_edit_->text())).empty()) {
        price_ = 0;
    } else {
        const std::optional<float> price = TypedNumber(*price_edit_);
        if (!price || *price < 0)
            return fail(price_edit_, Text::BadPrice, Text::ColAmount);
        price_ = *price;
    }
    if (StripLeadingBlanks(Narrow(factor_edit_->text())).empty()) {
        factor_ = 1;
    } else {
        const std::optional<float> factor = TypedNumber(*factor_edit_);
        if (!factor || *factor <= 0)
            return fail(factor_edit_, Text::BadRate, Text::Rate);
        factor_ = *factor;
    }
    const std::string name = StripLeadingBlanks(Narrow(object_edit_->text()));
    object_.clear();
    if (!name.empty()) {
        object_ = session_.CodeOf(name);
        if (object_.empty())
            return fail(object_edit_, Text::BadCurrencyObj, Text::CurrencyObj);
        // A factor of 1 beside a named object is replaced by a looked-up one, but not while the
        // user is in the field, where the 1 may be the start of 1.25.
        if (factor_ == 1 && !factorFocused_) {
            factor_ = CurrencyFactorAt(session_.prices, session_.ini, object_,
                                       CurrencyDivisorOf(object_, session_.ini), factor_, date);
            // Without the blocker, setText would emit textChanged and run UpdateAmount, and with
            // it this method, from inside itself.
            const QSignalBlocker quiet(factor_edit_);
            factor_edit_->setText(QFixed(factor_, 4));
        }
    }
    return true;
}

void SplitDialog::UpdateAmount() {
    if (showing_)
        return;
    if (!ValidateInput(false)) {
        amount_ = 0;
        value_->setText(Tr(Txt(Text::ColAmount) + ": 0.00"));
        return;
    }
    const float change = static_cast<float>(static_cast<double>(after_) - before_);
    // A factor of 1 can still stand here, for instance when ValidateInput left it alone because
    // its field has the focus.
    const float rate =
        factor_ == 1 ? CurrencyFactorAt(session_.prices, session_.ini, object_,
                                        CurrencyDivisorOf(object_, session_.ini), factor_, date_->value())
                     : factor_;
    // From 100 to 150 at price 20 and rate 2, the amount is 50 times 20 times 2, or 2000. A
    // falling number makes it negative, and a price of 0 makes it 0.
    amount_ = static_cast<float>(static_cast<double>(change) * price_ * rate);
    value_->setText(Tr(Txt(Text::ColAmount) + ": " + Fixed(amount_, 2)));
}

void SplitDialog::ApplySplit() {
    const int row = list_->currentRow();
    if (row < 0)
        return;
    TTransRec trade;
    if (edit_) {
        trade.Code = edit_->Trade.Code;
        // Index must still be the place of the edited transaction, so the list may not change
        // between Run and OK. The replacement goes in at the end of this method.
        access_.Trans->erase(access_.Trans->begin() + static_cast<std::ptrdiff_t>(edit_->Index));
    } else {
        trade.Code = (*access_.Holdings)[static_cast<std::size_t>(row)].Code;
    }
    trade.Date = date_->value();
    trade.TransType = SplitOrIssue;
    trade.Number = static_cast<float>(static_cast<double>(after_) - before_);
    trade.Price = price_;
    trade.Amount = amount_;
    // checkedId() is -1 when no button is checked, and max turns that into kind 0.
    trade.Courtage = static_cast<float>(std::max(0, kind_group_.checkedId()));
    trade.CurrencyFactor = factor_;
    trade.CurrencyObject = object_;
    trade.CurrencyDivisor = CurrencyDivisorOf(object_, session_.ini);
    trade.UseGoal = false;
    trade.Goal = before_;
    trade.Stop = 0;
    trade.StopKind = NoStop;
    InsertTrans(*access_.Trans, std::move(trade));
}

}  // namespace morvalen::morport
