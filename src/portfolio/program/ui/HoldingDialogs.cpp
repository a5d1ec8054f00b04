#include "portfolio/program/ui/HoldingDialogs.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include "portfolio/program/core/Global.h"
#include "portfolio/program/core/Valuation.h"
#include "portfolio/program/ui/Forms.h"
#include "tools/common/Forms.h"
#include "tools/common/widgets/FormParts.h"

namespace morvalen::morport {
namespace {

constexpr std::string_view noLevel = "1900-01-01";

/// The list of the holdings by name, wide enough for a whole name and tall enough for Å, Ä and Ö.
QListWidget* holdingList() {
    auto* list = new QListWidget;
    list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QString(26, 'M')));
    return list;
}

void fillList(QListWidget& list, const Session& session, const std::vector<TPortRec>& holdings) {
    list.clear();
    for (const TPortRec& holding : holdings)
        list.addItem(Tr(session.NameOrCode(holding.Code)));
}

/// The date field's Enter puts the default date in it.
class DefaultDateOnEnter : public QObject {
public:
    DefaultDateOnEnter(tools::DateEdit& field, const std::string& date) : QObject(&field), date_(date) {
        field.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != ::Qt::Key_Return && key != ::Qt::Key_Enter)
            return false;
        static_cast<tools::DateEdit*>(watched)->setValue(date_);
        return true;
    }

private:
    const std::string& date_;
};

bool dateFails(const tools::DateEdit& date, std::string_view earliest) {
    const std::string text = date.value();
    return !IsValidDateText(text) || text < earliest;
}

TTransRec dated(const std::string& date, const std::string& code, std::uint8_t type) {
    TTransRec trade;
    trade.Date = date;
    trade.Code = code;
    trade.TransType = type;
    trade.Number = trade.Price = trade.Amount = trade.Courtage = 0;
    return trade;
}

}  // namespace

CurrencyDialog::CurrencyDialog(QWidget* owner, const Session& session, ObjectPicker& picker)
    : QDialog(owner, tools::dialogBorder),
      session_(session),
      picker_(picker),
      list_(holdingList()),
      group_(new QGroupBox(Colon(Text::CurrencyFactor))),
      factor_edit_(new QLineEdit),
      object_edit_(new QLineEdit),
      date_(new tools::DateEdit) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(list_, 0, 0, 3, 1);
    QPushButton* choose = AddCurrencyFields(*group_, *factor_edit_, *object_edit_);
    layout->addWidget(group_, 0, 1);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(BuddyLabel(Colon(Text::ValidFromLabel), date_));
    dateRow->addWidget(date_);
    layout->addLayout(dateRow, 1, 1);
    const OkCancel buttons = AddButtons(*this, *layout, Text::Change, Text::Close);
    ok_ = buttons.ok;
    disconnect(buttons.cancel, nullptr, this, nullptr);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::accept);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    tools::setCaption(*this, Txt(Text::CurrencyShow));
    factor_edit_->installEventFilter(this);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!showing_ && row >= 0)
            ShowHolding(row);
    });
    // A click on the entry already chosen shows the holding again, over whatever was typed since.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!showing_)
            ShowHolding(list_->row(item));
    });
    connect(factor_edit_, &QLineEdit::editingFinished, this, [this] {
        if (!showing_ && isVisible())
            ValidateInput();
    });
    connect(object_edit_, &QLineEdit::editingFinished, this, [this] {
        if (!showing_ && isVisible())
            ValidateInput();
    });
    connect(choose, &QPushButton::clicked, this, [this, choose] {
        if (const auto name = picker_.Pick(StripLeadingBlanks(Narrow(object_edit_->text())))) {
            object_edit_->setText(Tr(*name));
            ValidateInput();
        }
        choose->setFocus();
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (!ValidateInput())
            return;
        const std::string question = Txt(Text::ChangeFactorFor) + " " + Narrow(list_->currentItem()->text()) +
                                     " " + Txt(Text::StartingFrom) + " " + date_->value() + " ?";
        if (MsgBox(question, Narrow(windowTitle()), Box::YesNo) == Answer::Yes) {
            ApplyFactor();
            list_->setFocus();
        }
    });
}

bool CurrencyDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == factor_edit_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        factorFocused_ = event->type() == QEvent::FocusIn;
    return QDialog::eventFilter(watched, event);
}

bool CurrencyDialog::Run(const THoldingsAccess& access) {
    access_ = access;
    showing_ = true;
    factorFocused_ = false;
    fillList(*list_, session_, *access.Holdings);
    const bool any = !access.Holdings->empty();
    ok_->setEnabled(any);
    group_->setEnabled(any);
    date_->setEnabled(any);
    showing_ = false;
    if (any) {
        list_->setCurrentRow(0);
        ShowHolding(0);
        list_->setFocus();
    } else {
        factor_edit_->clear();
        object_edit_->clear();
        date_->clear();
    }
    return exec() == QDialog::Accepted;
}

void CurrencyDialog::ShowHolding(int index) {
    showing_ = true;
    const TPortRec& holding = (*access_.Holdings)[static_cast<std::size_t>(index)];
    factor_ = holding.CurrencyFactor;
    object_ = holding.CurrencyObject;
    divisor_ = holding.CurrencyDivisor;
    date_->setValue(holding.FactorDate);
    if (!object_.empty())
        factor_ = CurrencyFactorAt(session_.prices, session_.ini, object_, divisor_, factor_, date_->value());
    object_edit_->setText(object_.empty() ? QString() : Tr(session_.NameOrCode(object_)));
    factor_edit_->setText(QFixed(factor_, 4));
    showing_ = false;
}

bool CurrencyDialog::ValidateInput() {
    // A report puts the focus back on its field, which ends the editing of the field that had it. That must
    // not check the input again while this check runs, or each report would bring the next.
    if (validating_)
        return false;
    const QScopedValueRollback guard(validating_, true);
    if (dateFails(*date_, access_.Start)) {
        Inform(Text::BadDate, Text::DateCaption);
        date_->setFocus();
        return false;
    }
    if (StripLeadingBlanks(Narrow(factor_edit_->text())).empty()) {
        factor_ = 1;
    } else {
        const std::optional<float> factor = TypedNumber(*factor_edit_);
        if (!factor || *factor <= 0) {
            Inform(Text::BadRate, Text::Rate);
            factor_edit_->setFocus();
            return false;
        }
        factor_ = *factor;
    }
    const std::string name = StripLeadingBlanks(Narrow(object_edit_->text()));
    if (name.empty()) {
        object_.clear();
        divisor_ = "1";
        return true;
    }
    const std::string code = session_.CodeOf(name);
    if (code.empty()) {
        Inform(Text::BadCurrencyObj, Text::CurrencyObj);
        object_edit_->setFocus();
        return false;
    }
    object_ = code;
    divisor_ = CurrencyDivisorOf(code, session_.ini);
    if (!factorFocused_) {
        factor_ = CurrencyFactorAt(session_.prices, session_.ini, object_, divisor_, factor_, date_->value());
        showing_ = true;
        factor_edit_->setText(QFixed(factor_, 4));
        showing_ = false;
    }
    return true;
}

void CurrencyDialog::ApplyFactor() {
    const int row = list_->currentRow();
    if (row < 0)
        return;
    TPortRec& holding = (*access_.Holdings)[static_cast<std::size_t>(row)];
    TTransRec trade = dated(date_->value(), holding.Code, CurrencyChange);
    trade.CurrencyFactor = factor_;
    trade.CurrencyObject = object_;
    trade.CurrencyDivisor = CurrencyDivisorOf(object_, session_.ini);
    holding.CurrencyFactor = factor_;
    holding.CurrencyObject = object_;
    holding.CurrencyDivisor = divisor_;
    holding.FactorDate = trade.Date;
    InsertTrans(*access_.Trans, std::move(trade));
}

GoalStopDialog::GoalStopDialog(QWidget* owner, const Session& session)
    : QDialog(owner, tools::dialogBorder),
      session_(session),
      list_(holdingList()),
      goal_group_(new QGroupBox(Colon(Text::Goal))),
      use_goal_(new QCheckBox(Tr(" " + Txt(Text::WatchGroup)))),
      goal_label_(new QLabel(Colon(Text::GoalLabel))),
      goal_edit_(new QLineEdit),
      stop_group_(new QGroupBox(Colon(Text::Stop))),
      use_stop_(new QCheckBox(Tr(" " + Txt(Text::Watch)))),
      stop_percent_(new QRadioButton(Tr(" " + Txt(Text::StopLabel) + " (%):"))),
      stop_price_(new QRadioButton(Tr(" " + Txt(Text::StopMoneyLabel) + ":"))),
      percent_edit_(new QLineEdit),
      price_edit_(new QLineEdit),
      date_(new tools::DateEdit) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(list_, 0, 0, 3, 1);
    auto* goalLayout = new QGridLayout(goal_group_);
    goalLayout->addWidget(use_goal_, 0, 0, 1, 2);
    goal_label_->setBuddy(goal_edit_);
    goalLayout->addWidget(goal_label_, 1, 0);
    goalLayout->addWidget(goal_edit_, 1, 1);
    layout->addWidget(goal_group_, 0, 1);
    auto* stopLayout = new QGridLayout(stop_group_);
    stopLayout->addWidget(use_stop_, 0, 0, 1, 2);
    stopLayout->addWidget(stop_percent_, 1, 0);
    stopLayout->addWidget(percent_edit_, 1, 1);
    stopLayout->addWidget(stop_price_, 2, 0);
    stopLayout->addWidget(price_edit_, 2, 1);
    // Only one of the two groups is shown, each at the top, so they share a cell.
    layout->addWidget(stop_group_, 0, 1);
    layout->setRowStretch(1, 1);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(BuddyLabel(Colon(Text::ValidFromLabel), date_));
    dateRow->addWidget(date_);
    layout->addLayout(dateRow, 2, 1);
    const OkCancel buttons = AddButtons(*this, *layout, Text::Change, Text::Close);
    ok_ = buttons.ok;
    disconnect(buttons.cancel, nullptr, this, nullptr);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::accept);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    new DefaultDateOnEnter(*date_, default_);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            ShowHolding(row);
    });
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowHolding(list_->row(item)); });
    const auto defaultDate = [this](bool unchecked) {
        if (useToday_ && (date_->isBlank() || unchecked))
            date_->setValue(default_);
    };
    connect(use_goal_, &QCheckBox::clicked, this, [this, defaultDate](bool on) {
        goal_label_->setEnabled(on);
        goal_edit_->setEnabled(on);
        defaultDate(!on);
        if (on)
            goal_edit_->setFocus();
    });
    connect(use_stop_, &QCheckBox::clicked, this, [this, defaultDate](bool on) {
        enableStops();
        defaultDate(!on);
        if (percent_edit_->isEnabled())
            percent_edit_->setFocus();
        else if (price_edit_->isEnabled())
            price_edit_->setFocus();
    });
    connect(stop_percent_, &QRadioButton::clicked, this, [this] {
        enableStops();
        percent_edit_->setFocus();
    });
    connect(stop_price_, &QRadioButton::clicked, this, [this] {
        enableStops();
        price_edit_->clear();
        price_edit_->setFocus();
    });
    // Every change counts, the default date that Enter or a watch box puts in too. While a holding is being
    // shown its fields change one by one; the price follows once they are all in place.
    const auto stopValue = [this] {
        if (!showing_)
            UpdateStopValue();
    };
    connect(percent_edit_, &QLineEdit::textChanged, this, stopValue);
    connect(date_, &QLineEdit::textChanged, this, stopValue);
    connect(ok_, &QPushButton::clicked, this, &GoalStopDialog::confirm);
}

bool GoalStopDialog::Run(bool goalMode, const THoldingsAccess& access, const std::string& defaultDate,
                         bool useToday) {
    goalMode_ = goalMode;
    access_ = access;
    default_ = defaultDate;
    useToday_ = useToday;
    tools::setCaption(*this, Txt(goalMode ? Text::GoalShow : Text::StopShow));
    goal_group_->setVisible(goalMode);
    stop_group_->setVisible(!goalMode);
    fillList(*list_, session_, *access.Holdings);
    const bool any = !access.Holdings->empty();
    for (QWidget* widget : {static_cast<QWidget*>(ok_), static_cast<QWidget*>(goal_group_),
                            static_cast<QWidget*>(stop_group_), static_cast<QWidget*>(date_)})
        widget->setEnabled(any);
    if (any) {
        list_->setCurrentRow(0);
        ShowHolding(0);
        list_->setFocus();
    }
    adjustSize();
    return exec() == QDialog::Accepted;
}

void GoalStopDialog::enableStops() {
    const bool on = use_stop_->isChecked();
    stop_percent_->setEnabled(on);
    stop_price_->setEnabled(on);
    percent_edit_->setEnabled(on && stop_percent_->isChecked());
    price_edit_->setEnabled(on && stop_price_->isChecked());
}

void GoalStopDialog::ShowHolding(int index) {
    const TPortRec& holding = (*access_.Holdings)[static_cast<std::size_t>(index)];
    const QScopedValueRollback showing(showing_, true);
    if (goalMode_) {
        watch_ = holding.UseGoal;
        use_goal_->setChecked(watch_);
        goal_ = holding.Goal;
        goal_edit_->setText(watch_ ? QFixed(goal_, 2) : QString());
        date_->setValue(watch_ ? holding.GoalDate : std::string());
        levelDate_ = watch_ ? holding.GoalDate : std::string(noLevel);
        goal_label_->setEnabled(watch_);
        goal_edit_->setEnabled(watch_);
        stopKind_ = NoStop;
        use_stop_->setChecked(false);
        stop_ = 0;
        percent_edit_->clear();
        price_edit_->clear();
        return;
    }
    watch_ = false;
    use_goal_->setChecked(false);
    goal_ = 0;
    goal_edit_->clear();
    stopKind_ = holding.StopKind;
    use_stop_->setChecked(stopKind_ != NoStop);
    stop_ = holding.Stop;
    percent_edit_->setText(stopKind_ == PercentStop ? QFixed(stop_, 2) : QString());
    price_edit_->setText(stopKind_ == PriceStop ? QFixed(stop_, 2) : QString());
    (stopKind_ == PriceStop ? stop_price_ : stop_percent_)->setChecked(true);
    date_->setValue(stopKind_ != NoStop ? holding.StopDate : std::string());
    levelDate_ = stopKind_ != NoStop ? holding.StopDate : std::string(noLevel);
    enableStops();
    UpdateStopValue();
}

bool GoalStopDialog::ValidateInput(bool show) {
    const auto fail = [show](QWidget* field, const TextId& message, const std::string& caption) {
        if (show) {
            MsgBox(Txt(message), caption, Box::Information);
            field->setFocus();
        }
        return false;
    };
    if (dateFails(*date_, access_.Start) || date_->value() < levelDate_)
        return fail(date_, Text::BadDate, Txt(Text::DateCaption));
    watch_ = goalMode_ && use_goal_->isChecked();
    if (watch_) {
        const std::optional<float> goal = TypedNumber(*goal_edit_);
        if (!goal || *goal < 0)
            return fail(goal_edit_, Text::BadGoal, Txt(Text::Goal));
        goal_ = *goal;
    }
    if (goalMode_ || !use_stop_->isChecked()) {
        stopKind_ = NoStop;
        return true;
    }
    const bool percent = stop_percent_->isChecked();
    stopKind_ = percent ? PercentStop : PriceStop;
    const std::optional<float> stop = TypedNumber(percent ? *percent_edit_ : *price_edit_);
    if (!stop || *stop < 0 || (percent && *stop > 100))
        return fail(percent ? percent_edit_ : price_edit_, Text::BadStop,
                    percent ? Txt(Text::Stop) + " (%)" : Txt(Text::StopInMoney));
    stop_ = *stop;
    return true;
}

void GoalStopDialog::UpdateStopValue() {
    const int row = selected();
    if (row >= 0 && ValidateInput(false) && percent_edit_->isEnabled() && stopKind_ != NoStop) {
        const TPortRec& holding = (*access_.Holdings)[static_cast<std::size_t>(row)];
        if (holding.Number != 0)
            price_edit_->setText(
                QFixed((1 - static_cast<double>(stop_) / 100) * holding.Cost / holding.Number, 2));
    } else if (stopKind_ == PercentStop) {
        price_edit_->clear();
    }
}

void GoalStopDialog::confirm() {
    if (!ValidateInput(true))
        return;
    const bool levelInForce = levelDate_ != noLevel;
    const TextId* question = nullptr;
    std::uint8_t type = WatchSet;
    if (goalMode_) {
        question = watch_ ? &Text::ChangeGoalFor : levelInForce ? &Text::GoalOffFor : nullptr;
        type = watch_ ? WatchSet : GoalOff;
    } else {
        question = stopKind_ != NoStop ? &Text::ChangeStopFor : levelInForce ? &Text::StopOffFor : nullptr;
        type = stopKind_ != NoStop ? WatchSet : StopOff;
    }
    if (!question)
        return;
    const std::string text = Txt(*question) + " " + Narrow(list_->currentItem()->text()) + " " +
                             Txt(Text::GoalStartingFrom) + " " + date_->value() + " ?";
    if (MsgBox(text, Narrow(windowTitle()), Box::YesNo) == Answer::Yes) {
        ApplyLevel(type);
        list_->setFocus();
    }
}

void GoalStopDialog::ApplyLevel(std::uint8_t type) {
    const int row = selected();
    if (row < 0)
        return;
    TPortRec& holding = (*access_.Holdings)[static_cast<std::size_t>(row)];
    TTransRec trade = dated(date_->value(), holding.Code, type);
    trade.UseGoal = watch_;
    trade.Goal = goal_;
    trade.Stop = stop_;
    trade.StopKind = stopKind_;
    if (goalMode_) {
        holding.UseGoal = watch_;
        holding.Goal = goal_;
        holding.GoalDate = trade.Date;
    } else {
        holding.StopKind = stopKind_;
        holding.Stop = stop_;
        holding.StopDate = trade.Date;
    }
    InsertTrans(*access_.Trans, std::move(trade));
}

}  // namespace morvalen::morport
