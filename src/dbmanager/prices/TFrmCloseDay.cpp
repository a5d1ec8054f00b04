/*
 * Asks for a date and writes a closed-day record for the current list or for all objects. The
 * owner sets the database and the list before exec(), which chooses the starting radio button from
 * whether there is a list. closeDay() then tests the date, asks for confirmation and runs the
 * work, with a progress callback that drives the gauge and keeps the window alive.
 */
#include "dbmanager/prices/TFrmCloseDay.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/core/prices/CloseDay.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {

using tools::GetDbText;

TFrmCloseDay::TFrmCloseDay(QWidget* parent) : ManagerDialog(parent) {
    setWindowTitle(caption(Text::CloseDayCaption));
    auto* layout = new QVBoxLayout(this);
    QWidget* const choices = objectGroup(ListBtn, AllBtn);
    layout->addWidget(choices);
    auto* form = new QFormLayout;
    DateEdit = new QLineEdit;
    DateEdit->setMaxLength(10);
    DateEdit->setFixedWidth(DateEdit->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00000")));
    auto* label = new QLabel(caption(Text::DateLabel));
    label->setBuddy(DateEdit);
    form->addRow(label, DateEdit);
    layout->addLayout(form);
    Gauge1 = new QProgressBar;
    Gauge1->setRange(0, 100);
    Gauge1->hide();
    layout->addWidget(Gauge1);
    BtnCloseDay = new QPushButton(shown("&" + GetDbText(Text::CloseTradingDay)));
    BtnCancel = button(Text::Cancel);
    layout->addWidget(actionButtons(BtnCloseDay, BtnCancel));
    // The group, the date and the buttons lie close together, so that they fit the form's height; the
    // gauge, shown only while every object is closed, makes room for itself.
    choices->layout()->setContentsMargins(8, 2, 8, 2);
    choices->layout()->setSpacing(0);
    form->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->setContentsMargins(8, 6, 8, 6);
    setFormSize(*this, {300, 142});

    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnCloseDay, &QPushButton::clicked, this, [this] { closeDay(); });
    // The list choice can be confirmed only when there is a list. Without one, the button is
    // enabled again by choosing all objects.
    connect(ListBtn, &QRadioButton::toggled, this,
            [this] { BtnCloseDay->setEnabled(list_ != nullptr || AllBtn->isChecked()); });
    checkOnLeave(*DateEdit, *this, *BtnCancel, [this] { return dateGood(); });
}

void TFrmCloseDay::SetProgress(int percent) {
    if (Gauge1->value() != percent)
        Gauge1->setValue(percent);
}

// An empty date passes here, so that the user can leave the field without a message; closeDay() is
// what refuses it.
bool TFrmCloseDay::dateGood() {
    const std::string date = StripLeadingBlanks(typed(DateEdit->text()));
    DateEdit->setText(shown(date));
    if (date.empty() || IsDateText(date))
        return true;
    ShowMsg(GetDbText(Text::BadDate) + "\r" + GetDbText(Text::DateForm), typed(windowTitle()), WarningOk);
    return false;
}

int TFrmCloseDay::exec() {
    const int count = list_ ? list_->Count() : 0;
    // No list gives the general text, a count of 1 the single-object text, and any other count, 0
    // included, the list text.
    ListBtn->setText(
        caption(!list_ ? Text::ObjectOrList : (count == 1 ? Text::ObjectChoice : Text::ObjectListChoice)));
    (list_ ? ListBtn : AllBtn)->setChecked(true);
    BtnCloseDay->setEnabled(true);
    DateEdit->clear();
    DateEdit->setFocus();
    return ManagerDialog::exec();
}

void TFrmCloseDay::closeDay() {
    const std::string date = StripLeadingBlanks(typed(DateEdit->text()));
    if (date.empty()) {
        ShowMsg(GetDbText(Text::DateMissing), typed(windowTitle()), WarningOk);
        DateEdit->setFocus();
        return;
    }
    // Enter presses the button without leaving the field, so the field's test comes first.
    if (!dateGood()) {
        DateEdit->setFocus();
        return;
    }
    if (!db_)
        return;
    const bool all = AllBtn->isChecked();
    // A null list stands for all objects, both in the question and in the work itself.
    tools::TObjectList* const list = all ? nullptr : list_;
    const int answer = askCloseDay(list, date);
    // Cancel returns to the open dialog. An answer other than Cancel or Yes writes nothing, yet
    // closes the dialog as accepted at the end.
    if (answer == ResultCancel)
        return;
    if (answer == ResultYes) {
        const auto enableControls = [this](bool enabled) {
            for (QWidget* each :
                 std::initializer_list<QWidget*>{ListBtn, AllBtn, DateEdit, BtnCloseDay, BtnCancel})
                each->setEnabled(enabled);
        };
        // In a run over all objects the controls are off, because processEvents() in the callback
        // delivers clicks while the work is still going on.
        enableControls(!all);
        ClosedDayFailures failed;
        {
            const WaitCursor wait;
            // The callback shows the gauge at its first call, so a run that reports no progress
            // does not show it.
            failed = closeDayFor(*db_, list, date, [this](int percent) {
                Gauge1->show();
                SetProgress(percent);
                QApplication::processEvents();
            });
            Gauge1->setValue(100);
            Gauge1->hide();
            enableControls(true);
        }
        reportClosedDay(failed);
    }
    ManagerDialog::done(QDialog::Accepted);
}

}  // namespace morvalen::kasdb
