/*
 * Shows the program's settings for editing and writes them back only when OK passes its checks.
 * The dialog works on the caller's Settings object through a pointer, so that object must outlive
 * it. exec copies the settings into the controls, the field checks run as the user moves between
 * fields, and accept copies the controls back. Cancel therefore leaves the settings untouched.
 */
#include "dbmanager/info/TFrmIni.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {

using tools::GetDbText;

TFrmIni::TFrmIni(QWidget* parent, Settings& settings) : ManagerDialog(parent), settings_(&settings) {
    setWindowTitle(caption(Text::Settings));
    auto* layout = new QVBoxLayout(this);

    auto* data = new QGroupBox(caption(Text::PriceDataGroup));
    auto* dataLayout = new QFormLayout(data);
    // Radio buttons exclude each other within one parent widget, so this pair and the decimal pair
    // need their own group boxes to stay independent.
    AllRBtn = new QRadioButton(caption(Text::AllDays));
    DateRangeRBtn = new QRadioButton(caption(Text::DateInterval));
    dataLayout->addRow(AllRBtn);
    dataLayout->addRow(DateRangeRBtn);
    StartDateEdit = new QLineEdit;
    StopDateEdit = new QLineEdit;
    MaxVecLenEdit = new QLineEdit;
    // Ten characters hold a date such as 2024-06-05.
    StartDateEdit->setMaxLength(10);
    StopDateEdit->setMaxLength(10);
    MaxVecLenEdit->setMaxLength(5);
    for (QLineEdit* edit : {StartDateEdit, StopDateEdit})
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("2000-00-00")) + 16);
    StartDateLabel = new QLabel(caption(Text::FromLabel));
    StopDateLabel = new QLabel(caption(Text::ToLabel));
    auto* lengthLabel = new QLabel(caption(Text::MaxVecLenLabel));
    StartDateLabel->setBuddy(StartDateEdit);
    StopDateLabel->setBuddy(StopDateEdit);
    lengthLabel->setBuddy(MaxVecLenEdit);
    dataLayout->addRow(StartDateLabel, StartDateEdit);
    dataLayout->addRow(StopDateLabel, StopDateEdit);
    dataLayout->addRow(lengthLabel, MaxVecLenEdit);
    layout->addWidget(data);

    auto* special = new QGroupBox(caption(Text::SpecialGroup));
    RawDataBox = new QCheckBox(caption(Text::ShowAdjusted));
    (new QVBoxLayout(special))->addWidget(RawDataBox);
    layout->addWidget(special);

    auto* splits = new QGroupBox(shown(GetDbText(Text::SplitData) + ":"));
    EditFactBox = new QCheckBox(caption(Text::EditFactors));
    (new QVBoxLayout(splits))->addWidget(EditFactBox);
    layout->addWidget(splits);

    auto* separator = new QGroupBox(caption(Text::DecimalGroup));
    auto* separatorLayout = new QVBoxLayout(separator);
    CommaBtn = new QRadioButton(caption(Text::Comma));
    PointBtn = new QRadioButton(caption(Text::Point));
    separatorLayout->addWidget(CommaBtn);
    separatorLayout->addWidget(PointBtn);
    layout->addWidget(separator);

    MsgFlagBox = new QCheckBox(caption(Text::ConfirmChanges));
    layout->addWidget(MsgFlagBox);

    addOkCancel(*this, *layout, BtnOk, BtnCancel, [this] { accept(); });
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Choosing all days disables the date fields, so a half-typed date could no longer be
    // corrected there; it is replaced by the stored one. The clicked signal comes from the user
    // and not from setChecked, which is why exec calls followRadioButtons itself.
    connect(AllRBtn, &QRadioButton::clicked, this, [this] {
        followRadioButtons();
        if (!IsDateText(typed(StartDateEdit->text())))
            StartDateEdit->setText(shown(settings_->StartDate.AsText()));
        if (!IsDateText(typed(StopDateEdit->text())))
            StopDateEdit->setText(shown(settings_->StopDate.AsText()));
    });
    connect(DateRangeRBtn, &QRadioButton::clicked, this, [this] { followRadioButtons(); });
    // The checks need BtnCancel, so they are set up after addOkCancel has created it. Moving to
    // the all-days button is let through without a message, since its click handler repairs the
    // dates.
    checkOnLeave(*StartDateEdit, *this, *BtnCancel,
                 [this] { return AllRBtn->hasFocus() || checkDate(*StartDateEdit, settings_->StartDate); });
    checkOnLeave(*StopDateEdit, *this, *BtnCancel,
                 [this] { return AllRBtn->hasFocus() || checkDate(*StopDateEdit, settings_->StopDate); });
    // No exception for the all-days button here: the length field stays enabled with either
    // choice.
    checkOnLeave(*MaxVecLenEdit, *this, *BtnCancel, [this] { return checkVecLen(); });
}

void TFrmIni::followRadioButtons() {
    const bool range = DateRangeRBtn->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{StartDateLabel, StopDateLabel, StartDateEdit, StopDateEdit})
        control->setEnabled(range);
}

// Answers whether the field may be left. Leading blanks are removed in the field itself, and an
// empty field gets the stored date back and passes. After a false answer checkOnLeave returns the
// focus to the field.
bool TFrmIni::checkDate(QLineEdit& edit, const tools::TQXDate& stored) {
    const std::string text = StripLeadingBlanks(typed(edit.text()));
    edit.setText(shown(text));
    if (text.empty()) {
        edit.setText(shown(stored.AsText()));
        return true;
    }
    if (IsDateText(text))
        return true;
    ShowMsg(GetDbText(Text::BadDate) + "\n" + GetDbText(Text::DateForm), typed(windowTitle()), WarningOk);
    return false;
}

bool TFrmIni::checkVecLen() {
    const std::string text = StripLeadingBlanks(typed(MaxVecLenEdit->text()));
    if (text.empty()) {
        MaxVecLenEdit->setText(QString::number(settings_->MaxVecLen));
        return true;
    }
    MaxVecLenEdit->setText(shown(text));
    if (Settings::vectorLength(text))
        return true;
    ShowMsg(GetDbText(Text::BadValue) + " " + GetDbText(Text::VecLenRange), GetDbText(Text::MaxVecLenCaption),
            InformationOk);
    return false;
}

// Every showing starts from the stored settings, so edits that were cancelled last time do not
// come back.
int TFrmIni::exec() {
    AllRBtn->setChecked(!settings_->DateRange);
    DateRangeRBtn->setChecked(settings_->DateRange);
    StartDateEdit->setText(shown(settings_->StartText));
    StopDateEdit->setText(shown(settings_->StopText));
    MaxVecLenEdit->setText(QString::number(settings_->MaxVecLen));
    // The box offers adjusted prices while the setting means raw ones, so the value is inverted
    // here and again in accept.
    RawDataBox->setChecked(!settings_->RawData);
    EditFactBox->setChecked(settings_->EditFactors);
    MsgFlagBox->setChecked(settings_->CheckMsg);
    CommaBtn->setChecked(settings_->DecimalSeparator == ',');
    // Any separator other than a comma selects the point, so one of the two buttons is always
    // chosen.
    PointBtn->setChecked(settings_->DecimalSeparator != ',');
    followRadioButtons();
    BtnCancel->setFocus();
    return ManagerDialog::exec();
}

void TFrmIni::accept() {
    // Enter can press OK while the length field still has the focus, in which case its leave check
    // has not run.
    if (!checkVecLen()) {
        MaxVecLenEdit->setFocus();
        return;
    }
    const std::string start = typed(StartDateEdit->text()).substr(0, 10);
    const std::string stop = typed(StopDateEdit->text()).substr(0, 10);
    // Equal dates make a valid interval of one day; 2024-06-05 to 2024-06-04 is refused. The test
    // also runs when all days are chosen.
    if (tools::TUpdDate(start).IsAfter(tools::TUpdDate(stop))) {
        ShowMsg(GetDbText(Text::BadInterval), GetDbText(Text::IntervalCaption), WarningOk);
        StartDateEdit->setFocus();
        return;
    }
    // Nothing is stored before this point, so a refused OK changes no setting.
    Settings& settings = *settings_;
    settings.DateRange = DateRangeRBtn->isChecked();
    settings.StartText = start;
    settings.StopText = stop;
    // Works from the settings themselves, so the range choice and both texts must be stored first.
    settings.applyRange();
    // The dereference relies on checkVecLen having passed above. An empty field was filled there
    // with the stored length, which must itself be one that vectorLength accepts.
    settings.MaxVecLen = *Settings::vectorLength(typed(MaxVecLenEdit->text()));
    settings.RawData = !RawDataBox->isChecked();
    settings.EditFactors = EditFactBox->isChecked();
    settings.CheckMsg = MsgFlagBox->isChecked();
    settings.DecimalSeparator = PointBtn->isChecked() ? '.' : ',';
    setConfirmations(settings.CheckMsg);
    ManagerDialog::accept();
}

}  // namespace morvalen::kasdb
