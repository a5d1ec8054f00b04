/*
 * Builds and runs the dialog in which one trading day is typed, checked and written into the
 * editor's rows. A caller gives the rows with SetGrid() and, for a day that has a date already,
 * the texts with SetValues(); exec() then sets up the fields, and these presets last for one
 * showing. Each box is checked when it is left, and AcceptDay() checks everything again before
 * InsertDay() writes the day. A failed check leaves the dialog open with the focus in the box
 * concerned. The six values keep one order throughout, so an index means the same in the labels,
 * the boxes and the day's values.
 */
#include "dbmanager/prices/TFrmNewData.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/core/prices/TradingDay.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

using tools::GetDbText;

// Shared by the check on leaving the date box and the one behind OK, so that both give the same
// message.
std::string badDateText() {
    return GetDbText(Text::BadDate) + "\r" + GetDbText(Text::DateForm);
}

}  // namespace

TFrmNewData::TFrmNewData(QWidget* parent, char decimalSeparator)
    : ManagerDialog(parent), separator_(decimalSeparator) {
    auto* layout = new QVBoxLayout(this);
    auto* type = new QGroupBox(caption(Text::TypeGroup));
    auto* typeLayout = new QHBoxLayout(type);
    DayDataBtn = new QRadioButton(caption(Text::DayData));
    ClosedDayBtn = new QRadioButton(caption(Text::ClosedDayChoice));
    typeLayout->addWidget(DayDataBtn);
    typeLayout->addWidget(ClosedDayBtn);
    layout->addWidget(type);
    auto* form = new QFormLayout;
    DateEdit = new QLineEdit;
    DateEdit->setMaxLength(10);
    DateLabel = new QLabel(caption(Text::DateLabel));
    DateLabel->setBuddy(DateEdit);
    form->addRow(DateLabel, DateEdit);
    // The order must match that of ValueEdits: AcceptDay() reads high, low and open as 0, 1 and 2,
    // and finds the close at CloseColumn - 1.
    const TextId* labels[] = {&Text::HighLabel,  &Text::LowLabel,    &Text::OpenLabel,
                              &Text::CloseLabel, &Text::VolumeLabel, &Text::EVolumeLabel};
    for (std::size_t index = 0; index < ValueEdits.size(); ++index) {
        ValueEdits[index] = new QLineEdit;
        ValueEdits[index]->setMaxLength(14);
        ValueLabels[index] = new QLabel(caption(*labels[index]));
        ValueLabels[index]->setBuddy(ValueEdits[index]);
        form->addRow(ValueLabels[index], ValueEdits[index]);
    }
    DateEdit->setMinimumWidth(DateEdit->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00000")));
    layout->addLayout(form);
    addOkCancel(*this, *layout, BtnOK, BtnCancel, [this] { AcceptDay(); });
    // The form's seven boxes lie close together, so that they fit its height.
    form->setVerticalSpacing(2);
    layout->setSpacing(4);
    layout->setContentsMargins(8, 6, 8, 6);
    setFormSize(*this, {293, 280});

    // The two radio buttons share a group box and so exclude each other; listening to one of them
    // covers both directions.
    connect(DayDataBtn, &QRadioButton::toggled, this, [this] { typeChanged(); });
    checkOnLeave(*DateEdit, *this, *BtnCancel, [this] {
        DateEdit->setText(shown(StripLeadingBlanks(typed(DateEdit->text()))));
        const std::string date = typed(DateEdit->text());
        // An empty date may be left, so that the user can move about freely; AcceptDay() is where
        // it is refused.
        if (date.empty() || IsDateText(date))
            return true;
        ShowMsg(badDateText(), typed(windowTitle()), WarningOk);
        return false;
    });
    for (QLineEdit* edit : ValueEdits)
        checkOnLeave(*edit, *this, *BtnCancel, [this, edit] {
            edit->setText(shown(StripLeadingBlanks(typed(edit->text()))));
            if (!IsBadNumber(typed(edit->text()), separator_))
                return true;
            ShowMsg(GetDbText(Text::BadValue), typed(windowTitle()), WarningOk);
            return false;
        });
}

// Must come before exec(), which reads these texts and then clears them.
void TFrmNewData::SetValues(const std::string& date, const std::array<std::string, 6>& values, bool edit) {
    presetDate_ = date;
    presetValues_ = values;
    edit_ = edit;
}

void TFrmNewData::typeChanged() {
    const bool day = DayDataBtn->isChecked();
    for (std::size_t index = 0; index < ValueEdits.size(); ++index) {
        ValueEdits[index]->setEnabled(day);
        ValueLabels[index]->setEnabled(day);
    }
}

int TFrmNewData::exec() {
    // Stays 0 unless a day is written, so a row from an earlier showing can't be taken for a new
    // one.
    written_ = 0;
    DayDataBtn->setChecked(true);
    // Called directly because setChecked() sends no signal when the button is checked already, and
    // the boxes might then keep a wrong state.
    typeChanged();
    DateEdit->setText(shown(presetDate_));
    for (std::size_t index = 0; index < ValueEdits.size(); ++index)
        ValueEdits[index]->setText(shown(presetValues_[index]));
    const bool preset = !presetDate_.empty();
    setWindowTitle(
        caption(preset ? (edit_ ? Text::EditDayCaption : Text::OpenDayCaption) : Text::NewDayCaption));
    // A preset date fixes both the day and its type: with 2024-03-01 preset, just the six values
    // can be changed, and typing starts in the high box.
    DateLabel->setEnabled(!preset);
    DateEdit->setEnabled(!preset);
    DayDataBtn->setEnabled(!preset);
    ClosedDayBtn->setEnabled(!preset);
    (preset ? ValueEdits[0] : DateEdit)->setFocus();
    const int result = ManagerDialog::exec();
    // Without this the next showing, meant for a new day, would open with the old date locked in.
    presetDate_.clear();
    presetValues_ = {};
    edit_ = false;
    return result;
}

void TFrmNewData::AcceptDay() {
    const std::string caption = typed(windowTitle());
    DayEntry day;
    day.date = StripLeadingBlanks(typed(DateEdit->text()));
    if (day.date.empty()) {
        ShowMsg(GetDbText(Text::DateMissing), caption, WarningOk);
        DateEdit->setFocus();
        return;
    }
    // Enter presses OK without leaving a field, so the fields are checked here too.
    if (!IsDateText(day.date)) {
        ShowMsg(badDateText(), caption, WarningOk);
        DateEdit->setFocus();
        return;
    }
    day.closedDay = ClosedDayBtn->isChecked();
    for (std::size_t index = 0; index < ValueEdits.size(); ++index) {
        day.values[index] = StripLeadingBlanks(typed(ValueEdits[index]->text()));
        // A closed day's texts are copied but not checked, since its boxes are disabled and the
        // user could not correct them.
        if (!day.closedDay && IsBadNumber(day.values[index], separator_)) {
            ShowMsg(GetDbText(Text::BadValue), caption, WarningOk);
            ValueEdits[index]->setFocus();
            return;
        }
    }
    // The close is the one value a trading day can't do without; a star counts as missing.
    if (!day.closedDay) {
        const std::string& close = day.values[CloseColumn - 1];
        if (close.empty() || close == "*") {
            ShowMsg(GetDbText(Text::CloseMissing), caption, WarningOk);
            ValueEdits[CloseColumn - 1]->setFocus();
            return;
        }
        const int order = CheckPrices(day.values[0], day.values[1], day.values[2], close, separator_, true);
        if (order != PricesInOrder) {
            // The choice relies on the numeric order of the codes: high below low goes to the high
            // box, other codes up to CloseBelowLowOrder to the close box, and the rest to the open
            // box.
            const int focus = order == HighBelowLowOrder    ? HighColumn
                              : order <= CloseBelowLowOrder ? CloseColumn
                                                            : OpenColumn;
            ValueEdits[focus - 1]->setFocus();
            return;
        }
    }
    if (!rows_)
        return;
    const WaitCursor wait;
    // No row means that the day was not inserted; the dialog then stays open with the texts kept.
    const std::optional<int> row = InsertDay(*rows_, gridEnabled_, day, edit_, caption);
    if (!row) {
        DateEdit->setFocus();
        return;
    }
    written_ = *row;
    done(QDialog::Accepted);
}

}  // namespace morvalen::kasdb
