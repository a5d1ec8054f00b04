/*
 * Builds the notice shown while prices load and the dialog that chooses which days to print. The
 * owner gives the dialog its first and last dates through SetDateLimits(), runs exec(), and then
 * reads AllDays() and GetDateRange(). The two limits fill the date fields, replace emptied or
 * unusable dates, and bound the range that print() tests before it accepts.
 */
#include "dbmanager/prices/PrintForms.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/core/prices/PricePrint.h"
#include "tools/common/Forms.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {

using tools::GetDbText;

TFrmLoad::TFrmLoad(QWidget* parent) : QDialog(parent, tools::dialogBorder | Qt::WindowStaysOnTopHint) {
    setFont(tools::formFont(tools::formPixels));
    setWindowTitle(caption(Text::PricesCaption));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(shown(GetDbText(Text::FetchingPrices) + "..."));
    layout->addWidget(Label1);
    setFormSize(*this, {228, 62});
}

TFrmDataPrint::TFrmDataPrint(QWidget* parent) : ManagerDialog(parent) {
    setFont(tools::formFont(tools::formPixels));
    setWindowTitle(caption(Text::PrintPrices));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(caption(Text::PriceDataGroup));
    auto* form = new QFormLayout(group);
    AllRBtn = new QRadioButton(caption(Text::AllDays));
    DateRangeRBtn = new QRadioButton(caption(Text::DateInterval));
    StartDateEdit = new QLineEdit;
    StopDateEdit = new QLineEdit;
    StartDateLabel = new QLabel(caption(Text::FromLabel));
    StopDateLabel = new QLabel(caption(Text::ToLabel));
    // Ten characters hold a date such as 0000-00-00; the width is measured for thirteen, which
    // leaves some room beside it.
    for (QLineEdit* edit : {StartDateEdit, StopDateEdit}) {
        edit->setMaxLength(10);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00000")));
    }
    StartDateLabel->setBuddy(StartDateEdit);
    StopDateLabel->setBuddy(StopDateEdit);
    form->addRow(AllRBtn);
    form->addRow(DateRangeRBtn);
    form->addRow(StartDateLabel, StartDateEdit);
    form->addRow(StopDateLabel, StopDateEdit);
    // The form's rows lie close together: the group and the buttons fill its height.
    form->setVerticalSpacing(2);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(group);
    BtnPrint = button(Text::Print);
    BtnCancel = button(Text::Cancel);
    layout->addWidget(actionButtons(BtnPrint, BtnCancel));
    setFormSize(*this, {265, 185});
    connect(BtnPrint, &QPushButton::clicked, this, [this] { print(); });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(DateRangeRBtn, &QRadioButton::toggled, this, [this] { choiceChanged(); });
    // The limits are read when a field is left, not when the check is set up, so dates given later
    // by SetDateLimits() apply.
    checkOnLeave(*StartDateEdit, *this, *BtnCancel, [this] { return checkDate(*StartDateEdit, first_); });
    checkOnLeave(*StopDateEdit, *this, *BtnCancel, [this] { return checkDate(*StopDateEdit, last_); });
}

void TFrmDataPrint::SetDateLimits(const std::string& first, const std::string& last) {
    first_ = first;
    last_ = last;
    StartDateEdit->setText(shown(first));
    StopDateEdit->setText(shown(last));
}

std::pair<std::string, std::string> TFrmDataPrint::GetDateRange() const {
    return {typed(StartDateEdit->text()), typed(StopDateEdit->text())};
}

// Returns whether the field may be left. Leading blanks are dropped first, an empty field takes
// its limit and passes, and a malformed date gives a message but keeps its text for correction.
bool TFrmDataPrint::checkDate(QLineEdit& edit, const std::string& limit) {
    edit.setText(shown(StripLeadingBlanks(typed(edit.text()))));
    // On the way to the all-days button the dates no longer matter; choiceChanged() puts limits in
    // place of bad ones once that choice is made.
    if (AllRBtn->hasFocus())
        return true;
    const std::string text = typed(edit.text());
    if (text.empty()) {
        edit.setText(shown(limit));
        return true;
    }
    if (IsDateText(text))
        return true;
    ShowMsg(GetDbText(Text::BadDate) + "\r" + GetDbText(Text::DateForm), typed(windowTitle()), WarningOk);
    return false;
}

void TFrmDataPrint::choiceChanged() {
    const bool range = DateRangeRBtn->isChecked();
    for (QWidget* each :
         std::initializer_list<QWidget*>{StartDateLabel, StopDateLabel, StartDateEdit, StopDateEdit})
        each->setEnabled(range);
    // Well-formed dates survive a switch to all days, so they are there again if the user goes
    // back to the interval.
    if (!range) {
        if (!IsDateText(typed(StartDateEdit->text())))
            StartDateEdit->setText(shown(first_));
        if (!IsDateText(typed(StopDateEdit->text())))
            StopDateEdit->setText(shown(last_));
    }
}

int TFrmDataPrint::exec() {
    AllRBtn->setChecked(true);
    // Checking AllRBtn emits nothing from DateRangeRBtn when that was already off, as on the first
    // showing, so the fields are disabled by a direct call.
    choiceChanged();
    return ManagerDialog::exec();
}

void TFrmDataPrint::print() {
    if (AllDays()) {
        done(QDialog::Accepted);
        return;
    }
    auto [start, stop] = GetDateRange();
    for (auto [edit, limit] : {std::pair{StartDateEdit, first_}, std::pair{StopDateEdit, last_}})
        if (!IsDateText(typed(edit->text()))) {
            if (!checkDate(*edit, limit))
                return edit->setFocus();
        }
    // Read again, because checkDate() may just have put a limit into an empty field.
    std::tie(start, stop) = GetDateRange();
    // Only a good range closes the dialog. A moved date is written back and its field focused, so
    // the user sees the change and confirms by printing again. A start after the stop leaves both
    // texts alone and goes to the start field.
    switch (CheckPrintRange(start, stop, first_, last_)) {
    case RangeCheck::Good: done(QDialog::Accepted); return;
    case RangeCheck::StartMoved: StartDateEdit->setText(shown(start)); [[fallthrough]];
    case RangeCheck::StartAfterStop: StartDateEdit->setFocus(); return;
    case RangeCheck::StopMoved:
        StopDateEdit->setText(shown(stop));
        StopDateEdit->setFocus();
        return;
    }
}

}  // namespace morvalen::kasdb
