/*
 * Lets the user enter or change one purchase or sale and hands it back as a trade record. The
 * caller first uses the setters, then calls Run, which fills the fields, shows the dialog and
 * builds the result. While the user types, the validators run silently and parse the fields into
 * members, from which the amount and stop price are worked out. OK runs the same validators with
 * messages, so Run can take the numbers from the members. Flags for filling, focus and OK decide
 * when code may overwrite a field's text.
 */
#include "portfolio/program/ui/TradeDialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>

#include "portfolio/program/core/Global.h"
#include "portfolio/program/core/Settings.h"
#include "portfolio/program/core/Valuation.h"
#include "portfolio/program/ui/Forms.h"
#include "tools/common/Forms.h"

namespace morvalen::morport {
namespace {

// Products are worked out in double and narrowed here once, at the end, to the float that the
// members hold.
float single(double value) {
    return static_cast<float>(value);
}

}  // namespace

// The picker is kept by reference and must outlive the dialog, while the session is copied. The
// widgets start without a parent; the layouts they are put into give them one, which then deletes
// them.
TradeDialog::TradeDialog(QWidget* owner, const Session& session, ObjectPicker& picker)
    : QDialog(owner, tools::dialogBorder),
      session_(session),
      picker_(picker),
      list_(new InstrumentList),
      date_(new tools::DateEdit),
      number_edit_(new QLineEdit),
      price_edit_(new QLineEdit),
      courtage_edit_(new QLineEdit),
      value_(new QLabel),
      factor_edit_(new QLineEdit),
      object_edit_(new QLineEdit),
      use_goal_(new QCheckBox(Tr(" " + Txt(Text::WatchGroup)))),
      goal_label_(new QLabel(Colon(Text::GoalLabel))),
      goal_edit_(new QLineEdit),
      use_stop_(new QCheckBox(Tr(" " + Txt(Text::Watch)))),
      stop_percent_(new QRadioButton(Tr(" " + Txt(Text::StopLabel) + " (%):"))),
      stop_price_(new QRadioButton(Tr(" " + Txt(Text::StopMoneyLabel) + ":"))),
      stop_percent_edit_(new QLineEdit),
      stop_price_edit_(new QLineEdit) {
    list_->SetDatabase(session.db);
    auto* layout = new QGridLayout(this);
    // The list spans rows 0 to 3, beside the four blocks of fields on its right; the empty row 4
    // takes the stretch.
    layout->addWidget(list_, 0, 0, 4, 1, ::Qt::AlignTop);
    auto* fields = new QGridLayout;
    fields->addWidget(BuddyLabel(Colon(Text::DateLabel), date_), 0, 0);
    fields->addWidget(date_, 0, 1);
    fields->addWidget(BuddyLabel(Colon(Text::NumberLabel), number_edit_), 1, 0);
    fields->addWidget(number_edit_, 1, 1);
    fields->addWidget(BuddyLabel(Colon(Text::PriceLabel), price_edit_), 2, 0);
    fields->addWidget(price_edit_, 2, 1);
    fields->addWidget(BuddyLabel(Colon(Text::CourtageLabel), courtage_edit_), 3, 0);
    fields->addWidget(courtage_edit_, 3, 1);
    fields->addWidget(value_, 4, 0, 1, 2);
    layout->addLayout(fields, 0, 1);

    auto* currency = new QGroupBox(Colon(Text::CurrencyFactor));
    QPushButton* choose = AddCurrencyFields(*currency, *factor_edit_, *object_edit_);
    layout->addWidget(currency, 1, 1);

    auto* goal = new QGroupBox(Colon(Text::Goal));
    auto* goalLayout = new QGridLayout(goal);
    goalLayout->addWidget(use_goal_, 0, 0, 1, 2);
    goal_label_->setBuddy(goal_edit_);
    goalLayout->addWidget(goal_label_, 1, 0);
    goalLayout->addWidget(goal_edit_, 1, 1);
    layout->addWidget(goal, 2, 1);

    auto* stop = new QGroupBox(Colon(Text::Stop));
    auto* stopLayout = new QGridLayout(stop);
    stopLayout->addWidget(use_stop_, 0, 0, 1, 2);
    stopLayout->addWidget(stop_percent_, 1, 0);
    stopLayout->addWidget(stop_percent_edit_, 1, 1);
    stopLayout->addWidget(stop_price_, 2, 0);
    stopLayout->addWidget(stop_price_edit_, 2, 1);
    layout->addWidget(stop, 3, 1);
    layout->setRowStretch(4, 1);

    const OkCancel buttons = AddButtons(*this, *layout, Text::Buy, Text::Cancel);
    ok_ = buttons.ok;
    cancel_ = buttons.cancel;
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Run starts this timer before exec, so it fires inside the dialog's own event loop, when the
    // fields can take the focus.
    focus_.setSingleShot(true);
    focus_.setInterval(200);
    connect(&focus_, &QTimer::timeout, this, &TradeDialog::focusTimer);
    // textEdited reports typing but not setText, so the validators can write into these fields
    // without setting off this handler again. The amount comes first because the stop price is
    // derived from it.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(date_), number_edit_, price_edit_, courtage_edit_,
                            factor_edit_, object_edit_})
        connect(edit, &QLineEdit::textEdited, this, [this] {
            UpdateAmount();
            UpdateStopValue();
        });
    connect(stop_percent_edit_, &QLineEdit::textEdited, this, &TradeDialog::UpdateStopValue);
    // The filter tracks the focus of the factor and courtage fields, and catches Enter in the date
    // field.
    factor_edit_->installEventFilter(this);
    courtage_edit_->installEventFilter(this);
    date_->installEventFilter(this);
    connect(use_goal_, &QCheckBox::clicked, this, [this] {
        enableWatches();
        if (goal_edit_->isEnabled())
            goal_edit_->setFocus();
    });
    connect(use_stop_, &QCheckBox::clicked, this, [this] {
        enableWatches();
        (stop_percent_edit_->isEnabled() ? stop_percent_edit_ : stop_price_edit_)->setFocus();
    });
    connect(stop_percent_, &QRadioButton::clicked, this, [this] {
        enableWatches();
        stop_percent_edit_->setFocus();
    });
    connect(stop_price_, &QRadioButton::clicked, this, [this] {
        enableWatches();
        stop_price_edit_->setText(editing_ ? QFixed(stop_, 2) : QString());
        stop_price_edit_->setFocus();
    });
    // A pick that yields no name leaves the field as it was. The amount has to be updated by hand,
    // since setText does not emit textEdited.
    connect(choose, &QPushButton::clicked, this, [this, choose] {
        if (const auto name = picker_.Pick(StripLeadingBlanks(Narrow(object_edit_->text())))) {
            object_edit_->setText(Tr(*name));
            UpdateAmount();
        }
        choose->setFocus();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] { number_edit_->clear(); });
    // While inOk_ is set, ValidateInput reads the courtage as it stands in the field instead of
    // replacing it. UpdateAmount validates once more, so it has to run before the flag is cleared,
    // or a courtage typed by hand would be lost.
    connect(ok_, &QPushButton::clicked, this, [this] {
        inOk_ = true;
        const bool valid = ValidateInput(true) && ValidateGoalStop(true);
        if (valid)
            UpdateAmount();
        inOk_ = false;
        if (valid)
            accept();
    });
}

// Loads the stored values that Run shows when editing is on, so it has to be called before Run.
// The courtage is kept twice: validation overwrites courtage_, while storedCourtage_ stays as the
// value to return to.
void TradeDialog::SetTrade(const TTransRec& trade) {
    price_ = trade.Price;
    courtage_ = storedCourtage_ = trade.Courtage;
    factor_ = trade.CurrencyFactor;
    object_ = trade.CurrencyObject;
    divisor_ = trade.CurrencyDivisor;
    useGoal_ = trade.UseGoal;
    goal_ = trade.Goal;
    stop_ = trade.Stop;
    stopKind_ = trade.StopKind;
}

// Notes the focus changes but passes them on, so the fields still react to them.
bool TradeDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool in = event->type() == QEvent::FocusIn;
    if (in || event->type() == QEvent::FocusOut) {
        if (watched == factor_edit_)
            factorFocused_ = in;
        else if (watched == courtage_edit_)
            courtageFocused_ = in;
    }
    // Enter in the date field puts in the default date. Returning true swallows the key, which
    // would otherwise reach the dialog and press its default button. The amount is then
    // recalculated for the new date.
    if (watched == date_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == ::Qt::Key_Return || key == ::Qt::Key_Enter) {
            date_->setValue(default_);
            UpdateAmount();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Fills the fields, runs the dialog and builds the trade from what the validators stored; without
// OK the result is empty. While filling_ is set, UpdateAmount and UpdateStopValue return at once,
// so half-filled fields are not validated.
std::optional<TTradeInput> TradeDialog::Run() {
    filling_ = true;
    const QString caption = Tr(buy_ ? Text::Buy : Text::Sell);
    tools::setCaption(*this, Txt(buy_ ? Text::Buy : Text::Sell));
    ok_->setText(caption);
    factorFocused_ = courtageFocused_ = false;
    number_edit_->clear();
    price_edit_->clear();
    courtage_edit_->clear();
    date_->setValue(useToday_ || editing_ ? default_ : std::string());
    // A number of 0 leaves the field blank, and focusTimer can then send the user there.
    if (editing_ && number_ != 0)
        number_edit_->setText(QFixed(number_, 2));
    if (editing_) {
        factor_edit_->setText(QFixed(factor_, 4));
        object_edit_->setText(object_.empty() ? QString() : Tr(session_.NameOrCode(object_)));
        use_goal_->setChecked(useGoal_);
        goal_edit_->setText(useGoal_ ? QFixed(goal_, 2) : QString());
        use_stop_->setChecked(stopKind_ != NoStop);
        stop_percent_->setChecked(stopKind_ != PriceStop);
        stop_price_->setChecked(stopKind_ == PriceStop);
        stop_percent_edit_->setText(stopKind_ == PercentStop ? QFixed(stop_, 2) : QString());
        stop_price_edit_->setText(stopKind_ == PriceStop ? QFixed(stop_, 2) : QString());
        price_edit_->setText(QFixed(price_, 2));
        courtage_edit_->setText(QFixed(courtage_, 2));
    } else {
        value_->setText(Colon(Text::ColAmount));
        // A factor of 1 also stands for "not given": once a currency object is entered,
        // ValidateInput looks up the rate for it.
        factor_edit_->setText(Tr("1" + std::string(1, Separator()) + "0"));
        object_edit_->clear();
        goal_ = stop_ = 0;
        use_goal_->setChecked(false);
        use_stop_->setChecked(false);
        stop_percent_->setChecked(true);
        goal_edit_->clear();
        stop_percent_edit_->clear();
        stop_price_edit_->clear();
    }
    // Needed after the boxes are set from code, because setChecked does not emit the clicked
    // signal that otherwise leads here.
    enableWatches();
    std::string name;
    if (!code_.empty())
        session_.db.GetObjName(code_, name);
    // The name stays empty if there is no code or the database has no name for it. The row
    // selected after opening is remembered, to tell later whether the user picked another.
    list_->Open(name);
    const int openedAt = list_->CurrentIndex();
    // Has to be cleared before UpdateAmount, which would otherwise do nothing and leave a changed
    // trade without its amount.
    filling_ = false;
    if (editing_)
        UpdateAmount();
    // With an instrument given, the focus goes to the fields; without one, the user starts by
    // searching the list.
    if (!code_.empty())
        focus_.start();
    else {
        list_->FocusSearch();
        list_->searchEdit().selectAll();
    }
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    TTradeInput input;
    input.Name = list_->ChosenName();
    input.Code = input.Name.empty() ? std::string() : list_->ChosenCode();
    // Names need not be unique: a trade whose instrument was left as it stood keeps its own code.
    if (!code_.empty() && !name.empty() && input.Name == name)
        input.Code = code_;
    // One whose instrument the database no longer names keeps its code, unless another row was picked.
    if (!code_.empty() && name.empty() && list_->CurrentIndex() == openedAt)
        input.Code = code_;
    TTransRec& trade = input.Trade;
    trade.TransType = buy_ ? Purchase : Sale;
    trade.Code = input.Code;
    trade.Date = date_->value();
    trade.Number = number_;
    trade.Price = price_;
    trade.Amount = amount_;
    trade.Courtage = courtage_;
    trade.CurrencyFactor = factor_;
    trade.CurrencyObject = object_;
    // Without a currency object the divisor is written as "1", whatever divisor_ holds.
    trade.CurrencyDivisor = object_.empty() ? std::string("1") : divisor_;
    trade.UseGoal = useGoal_;
    trade.Goal = goal_;
    trade.Stop = stop_;
    trade.StopKind = stopKind_;
    return input;
}

void TradeDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
}

// Goes to the first field that still needs attention: a date other than the default, then an empty
// number, then an empty price. If none of these applies, Cancel gets the focus.
void TradeDialog::focusTimer() {
    if (date_->value() != default_)
        date_->setFocus();
    else if (number_edit_->text().isEmpty())
        number_edit_->setFocus();
    else if (price_edit_->text().isEmpty())
        price_edit_->setFocus();
    else
        cancel_->setFocus();
}

// Follows the check boxes and radio buttons. A stop edit needs both the stop box and its own radio
// button; the radio buttons keep their choice while they are disabled.
void TradeDialog::enableWatches() {
    goal_label_->setEnabled(use_goal_->isChecked());
    goal_edit_->setEnabled(use_goal_->isChecked());
    const bool stop = use_stop_->isChecked();
    stop_percent_->setEnabled(stop);
    stop_price_->setEnabled(stop);
    stop_percent_edit_->setEnabled(stop && stop_percent_->isChecked());
    stop_price_edit_->setEnabled(stop && stop_price_->isChecked());
}

// With show off this does nothing, which lets the validators run at each keystroke without a
// message or a jump of the focus.
void TradeDialog::fail(QWidget* field, const TextId& message, const std::string& caption, bool show) {
    if (!show)
        return;
    MsgBox(Txt(message), caption, Box::Information);
    field->setFocus();
}

// Checks the fields in order and stores each value as soon as it passes. On failure the members
// before the faulty field are already new and the later ones still old, so callers must not use
// them as a set unless this returns true.
bool TradeDialog::ValidateInput(bool showErrors) {
    const std::string date = date_->value();
    // The dates are compared as text, so start_ must be in the same notation as the field. An
    // empty start_ sets no lower limit.
    if (!IsValidDateText(date) || date < start_) {
        fail(date_, Text::BadDate, Txt(Text::DateCaption), showErrors);
        return false;
    }
    const std::optional<float> number = TypedNumber(*number_edit_);
    if (!number || *number < 0) {
        fail(number_edit_, Text::BadNumber, Txt(Text::ColNumber), showErrors);
        return false;
    }
    number_ = *number;
    const std::optional<float> price = TypedNumber(*price_edit_);
    if (!price || *price < 0) {
        fail(price_edit_, Text::BadPrice, Txt(Text::ColPrice), showErrors);
        return false;
    }
    price_ = *price;
    // A blank factor counts as 1. A typed one must be above 0, whereas number, price and courtage
    // may be 0.
    if (StripLeadingBlanks(Narrow(factor_edit_->text())).empty()) {
        factor_ = 1;
    } else {
        const std::optional<float> factor = TypedNumber(*factor_edit_);
        if (!factor || *factor <= 0) {
            fail(factor_edit_, Text::BadRate, Txt(Text::Rate), showErrors);
            return false;
        }
        factor_ = *factor;
    }
    const std::string objectName = StripLeadingBlanks(Narrow(object_edit_->text()));
    if (objectName.empty()) {
        object_.clear();
        divisor_ = "1";
    } else {
        const std::string code = session_.CodeOf(objectName);
        if (code.empty()) {
            fail(object_edit_, Text::BadCurrencyObj, Txt(Text::CurrencyObj), showErrors);
            return false;
        }
        // The divisor belongs to the currency instrument, whatever factor was typed.
        object_ = code;
        divisor_ = CurrencyDivisorOf(code, session_.ini);
        // The focus test protects typing: on the way to a factor such as 1.25 the field briefly
        // reads 1, and a lookup at that moment would replace the text under the cursor.
        if (factor_ == 1 && !factorFocused_) {
            factor_ = CurrencyFactorAt(session_.prices, session_.ini, object_, divisor_, factor_, date);
            factor_edit_->setText(QFixed(factor_, 4));
        }
    }
    // The standard courtage fills the field unless the user is in it or OK was pressed; in those
    // cases the typed text is read below. For a new trade of 100 at 50 with factor 2, the base
    // passed on is 10000.
    if (useCour_ && !courtageFocused_ && !inOk_) {
        if (!editing_) {
            TSettings standard;
            standard.CourProc = courProc_;
            standard.CourMin = courMin_;
            courtage_ =
                StandardCourtage(standard, 1, single(static_cast<double>(number_) * price_ * factor_));
        } else {
            // A trade being changed is not recomputed: a courtage typed by hand gives way to its own again.
            courtage_ = storedCourtage_;
        }
        courtage_edit_->setText(QFixed(courtage_, 2));
        return true;
    }
    const std::optional<float> courtage = TypedNumber(*courtage_edit_);
    if (!courtage || *courtage < 0) {
        fail(courtage_edit_, Text::BadCourtage, Txt(Text::ColCourtage), showErrors);
        return false;
    }
    courtage_ = *courtage;
    return true;
}

// Reads the target and stop levels into the members. An unchecked box passes without its field
// being read, and the old level stays in goal_ or stop_; useGoal_ and stopKind_ tell whether it
// counts.
bool TradeDialog::ValidateGoalStop(bool showErrors) {
    useGoal_ = use_goal_->isChecked();
    if (useGoal_) {
        const std::optional<float> goal = TypedNumber(*goal_edit_);
        if (!goal || *goal < 0) {
            fail(goal_edit_, Text::BadGoal, Txt(Text::Goal), showErrors);
            return false;
        }
        goal_ = *goal;
    }
    if (!use_stop_->isChecked()) {
        stopKind_ = NoStop;
        return true;
    }
    if (stop_percent_->isChecked()) {
        stopKind_ = PercentStop;
        const std::optional<float> stop = TypedNumber(*stop_percent_edit_);
        // A percentage has to lie from 0 to 100, both included; a stop price has no upper limit
        // here.
        if (!stop || *stop < 0 || *stop > 100) {
            fail(stop_percent_edit_, Text::BadStop, Txt(Text::Stop) + " (%)", showErrors);
            return false;
        }
        stop_ = *stop;
        return true;
    }
    stopKind_ = PriceStop;
    const std::optional<float> stop = TypedNumber(*stop_price_edit_);
    if (!stop || *stop < 0) {
        fail(stop_price_edit_, Text::BadStop, Txt(Text::StopInMoney), showErrors);
        return false;
    }
    stop_ = *stop;
    return true;
}

// Invalid input shows the label without a figure and sets amount_ to 0, so no earlier amount
// lingers.
void TradeDialog::UpdateAmount() {
    if (filling_)
        return;
    if (!ValidateInput(false)) {
        value_->setText(Colon(Text::ColAmount));
        amount_ = 0;
        return;
    }
    // A factor still at 1 is looked up for the amount alone; factor_ is left as it is.
    const float rate = factor_ == 1 ? CurrencyFactorAt(session_.prices, session_.ini, object_, divisor_,
                                                       factor_, date_->value())
                                    : factor_;
    // Courtage adds to the cost of a purchase and reduces the proceeds of a sale: 100 at 50 with
    // factor 2 and courtage 99 gives 10099 when buying and 9901 when selling.
    const double value = static_cast<double>(number_) * price_ * rate;
    amount_ = single(buy_ ? value + courtage_ : value - courtage_);
    value_->setText(Tr(Txt(Text::ColAmount) + ": " + Fixed(amount_, 2)));
}

// Shows the price that a percentage stop amounts to. It uses amount_, so UpdateAmount has to run
// first when number, price or courtage changes.
void TradeDialog::UpdateStopValue() {
    if (filling_)
        return;
    if (ValidateInput(false) && ValidateGoalStop(false) && stopKind_ == PercentStop) {
        // The percentage is taken off the amount per unit, courtage included: an amount of 10099
        // for 100 units with a 10% stop gives 0.9 * 100.99, about 90.89. A number of 0 would
        // divide by zero, so the field is then left alone.
        if (number_ != 0)
            stop_price_edit_->setText(
                QFixed((1 - static_cast<double>(stop_) / 100) * amount_ / static_cast<double>(number_), 2));
        return;
    }
    // The level is compared as text with two decimals, so one that shows as zero leaves the field
    // blank.
    if (editing_) {
        const QString stored = QFixed(stop_, 2);
        stop_price_edit_->setText(
            stopKind_ == PriceStop && stored != Tr("0" + std::string(1, Separator()) + "00") ? stored
                                                                                             : QString());
    } else {
        stop_price_edit_->clear();
    }
}

}  // namespace morvalen::morport
