/*
 * Edits the program's options in one dialog and the portfolio date in another. SettingsDialog::Run
 * copies the options into the widgets, waits for the user and writes them back only when the
 * dialog was accepted. The override of accept stands in between: it checks the two courtage fields
 * and leaves their numbers in courProc_ and courMin_, from where Run takes them. DateDialog::Run
 * puts the earliest date in start_, which the OK handler tests before it closes the dialog.
 */
#include "portfolio/program/ui/SettingsDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>

#include "portfolio/program/core/Global.h"
#include "portfolio/program/ui/Forms.h"
#include "tools/common/Forms.h"

namespace morvalen::morport {

SettingsDialog::SettingsDialog(QWidget* owner, const Session& session, ObjectPicker& picker)
    : QDialog(owner, tools::dialogBorder),
      session_(session),
      picker_(picker),
      use_courtage_(new QCheckBox(Tr(Text::UseStandard))),
      percent_label_(new QLabel(Colon(Text::PercentLabel))),
      minimum_label_(new QLabel(Colon(Text::MinimumLabel))),
      percent_(new QLineEdit),
      minimum_(new QLineEdit),
      use_today_(new QCheckBox(Tr(Text::UseToday))),
      use_parts_(new QCheckBox(Tr(Text::UseParts))),
      index_name_(new QLineEdit),
      language_(new QComboBox) {
    auto* layout = new QGridLayout(this);
    auto* courtage = new QGroupBox(Colon(Text::StdCourtage));
    auto* courtageLayout = new QGridLayout(courtage);
    courtageLayout->addWidget(use_courtage_, 0, 0, 1, 2);
    percent_label_->setBuddy(percent_);
    minimum_label_->setBuddy(minimum_);
    courtageLayout->addWidget(percent_label_, 1, 0);
    courtageLayout->addWidget(percent_, 1, 1);
    courtageLayout->addWidget(minimum_label_, 2, 0);
    courtageLayout->addWidget(minimum_, 2, 1);
    layout->addWidget(courtage, 0, 0, 2, 1);

    auto* date = new QGroupBox(Colon(Text::DateField));
    (new QVBoxLayout(date))->addWidget(use_today_);
    layout->addWidget(date, 0, 1);
    auto* parts = new QGroupBox(Colon(Text::ColParts));
    (new QVBoxLayout(parts))->addWidget(use_parts_);
    layout->addWidget(parts, 1, 1);

    auto* index = new QGroupBox(Colon(Text::CompareObject));
    auto* indexLayout = new QGridLayout(index);
    indexLayout->addWidget(BuddyLabel(Colon(Text::CompareNameLabel), index_name_), 0, 0);
    index_name_->setMinimumWidth(index_name_->fontMetrics().horizontalAdvance(QString(24, 'M')));
    indexLayout->addWidget(index_name_, 0, 1);
    auto* choose = new QPushButton(Tr(Text::Choose));
    indexLayout->addWidget(choose, 0, 2);
    layout->addWidget(index, 2, 0, 1, 2);

    auto* language = new QGroupBox(Tr(Text::Language));
    auto* languageLayout = new QGridLayout(language);
    languageLayout->addWidget(BuddyLabel(Colon(Text::ChooseLanguage), language_), 0, 0);
    languageLayout->addWidget(language_, 0, 1);
    // Language ids count from 1 and combo rows from 0, so id 1 stands in row 0. Run relies on this
    // when it sets the row and when it reads it back.
    for (int id = 1; id <= TLanguage::GetLanguageCount(); ++id)
        language_->addItem(Tr(TLanguage::GetLanguageName(id)));
    layout->addWidget(language, 3, 0, 1, 2);

    const OkCancel buttons = AddButtons(*this, *layout, Text::Ok, Text::Cancel);
    connect(buttons.ok, &QPushButton::clicked, this, &SettingsDialog::accept);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    tools::setCaption(*this, Txt(Text::Settings));

    // clicked comes from the user and not from setChecked in Run, so opening the dialog does not
    // move the focus to the percentage.
    connect(use_courtage_, &QCheckBox::clicked, this, [this] {
        enableCourtage();
        if (percent_->isEnabled())
            percent_->setFocus();
    });
    connect(choose, &QPushButton::clicked, this, [this, ok = buttons.ok] {
        // A cancelled picker leaves the old name in the field.
        if (const auto name = picker_.Pick(StripLeadingBlanks(Narrow(index_name_->text()))))
            index_name_->setText(Tr(*name));
        ok->setFocus();
    });
}

void SettingsDialog::enableCourtage() {
    const bool on = use_courtage_->isChecked();
    // The casts give the braced list a single element type, which the loop needs.
    for (QWidget* widget : {static_cast<QWidget*>(percent_label_), static_cast<QWidget*>(minimum_label_),
                            static_cast<QWidget*>(percent_), static_cast<QWidget*>(minimum_)})
        widget->setEnabled(on);
}

bool SettingsDialog::Run(TSettings& settings) {
    use_courtage_->setChecked(settings.UseCour);
    // setChecked emits no clicked, so the fields must be switched by hand here.
    enableCourtage();
    // These are the values for the case that the box is off at OK: accept then reads neither
    // field, and Run writes the old numbers back unchanged.
    courProc_ = settings.CourProc;
    courMin_ = settings.CourMin;
    percent_->setText(QFixed(settings.CourProc, 4));
    minimum_->setText(QFixed(settings.CourMin, 2));
    use_today_->setChecked(settings.UseDate);
    use_parts_->setChecked(settings.UsePart);
    std::string name;
    // Without a code there is nothing to look up, and the field stays empty.
    if (!settings.CurrObjCode.empty())
        session_.db.GetObjName(settings.CurrObjCode, name);
    index_name_->setText(Tr(name));
    language_->setCurrentIndex(TLanguage(settings.Language).Id() - 1);
    if (exec() != QDialog::Accepted)
        return false;
    settings.UseCour = use_courtage_->isChecked();
    settings.CourProc = courProc_;
    settings.CourMin = courMin_;
    settings.UseDate = use_today_->isChecked();
    settings.UsePart = use_parts_->isChecked();
    const std::string typed = StripLeadingBlanks(Narrow(index_name_->text()));
    // The setting holds a code, not the name shown. An empty field and a name the database does
    // not know both store an empty code.
    settings.CurrObjCode = typed.empty() ? std::string() : session_.CodeOf(typed);
    settings.Language = language_->currentIndex() + 1;
    return true;
}

// With the box on, each number must be readable and not negative; zero passes. A refusal returns
// without calling the base method, so the dialog stays open with the focus on the first bad field.
// With the box off the fields are not read at all, and whatever they contain cannot keep the
// dialog open.
void SettingsDialog::accept() {
    if (use_courtage_->isChecked()) {
        // Both values are kept only when both pass: a refused dialog changes nothing.
        float values[2] = {};
        for (int i = 0; i < 2; ++i) {
            QLineEdit* field = i == 0 ? percent_ : minimum_;
            const std::optional<float> value = TypedNumber(*field);
            if (!value || *value < 0) {
                Inform(Text::BadCourtage, Text::ColCourtage);
                field->setFocus();
                return;
            }
            values[i] = *value;
        }
        courProc_ = values[0];
        courMin_ = values[1];
    }
    QDialog::accept();
}

DateDialog::DateDialog(QWidget* owner) : QDialog(owner, tools::dialogBorder), date_(new tools::DateEdit) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(BuddyLabel(Colon(Text::DateLabel), date_), 0, 0);
    layout->addWidget(date_, 0, 1);
    const OkCancel buttons = AddButtons(*this, *layout, Text::Ok, Text::Cancel);
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        const std::string date = date_->value();
        // The comparison is made on text, so dates must be written in a form that sorts by time.
        // The start date itself is accepted. start_ is read at the click, so it holds what the
        // latest Run set.
        if (!IsValidDateText(date) || date < start_) {
            Inform(Text::BadDate, Text::DateCaption);
            date_->setFocus();
            return;
        }
        accept();
    });
    layout->setSizeConstraint(QLayout::SetFixedSize);
    tools::setCaption(*this, Txt(Text::ShowDate));
}

std::optional<std::string> DateDialog::Run(const std::string& date, const std::string& start) {
    start_ = start;
    date_->setValue(date);
    date_->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return date_->value();
}

}  // namespace morvalen::morport
