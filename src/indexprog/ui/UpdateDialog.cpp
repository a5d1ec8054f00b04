/*
 * Lets the user bring index prices up to date, either for one index from a chosen day or for all
 * of them. setup stores the index and presets the form, so it must run before update, which reads
 * the widgets into an UpdateChoice and hands it to UpdateIndices. While that works, it reports
 * names back through showIndex, and the label shows how far it has come. The same update serves
 * the button and callers outside the dialog.
 */
#include "indexprog/ui/UpdateDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>

#include "indexprog/core/IndexTexts.h"
#include "indexprog/core/TextRoutines.h"
#include "tools/common/Forms.h"

namespace morvalen::indexprog {

UpdateDialog::UpdateDialog(QWidget* owner, QXPortHandle handle, std::string iniPath, RecalcNotice& notice)
    : QDialog(owner, tools::dialogBorder),
      handle_(handle),
      iniPath_(std::move(iniPath)),
      notice_(notice),
      current_(new QRadioButton(qt("Uppdatera a&ktuellt index"))),
      all_(new QRadioButton(qt("Uppdatera &alla index"))),
      dateLabel_(new QLabel(qt("Uppdatera &from:"))),
      date_(new DateEdit),
      recalcAll_(new QCheckBox(qt("&Räkna om alla dagar"_1252))),
      indexLabel_(new QLabel(qt("Aktuellt index:"))) {
    setCaption(*this, "Uppdatera indexkurser");
    auto* layout = new QGridLayout(this);
    layout->addWidget(current_, 0, 0, 1, 2);
    layout->addWidget(all_, 1, 0, 1, 2);
    dateLabel_->setBuddy(date_);
    layout->addWidget(dateLabel_, 2, 0);
    layout->addWidget(date_, 2, 1, Qt::AlignLeft);
    layout->addWidget(recalcAll_, 3, 0, 1, 2);
    indexLabel_->setTextFormat(Qt::PlainText);
    layout->addWidget(indexLabel_, 4, 0, 1, 2);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(qt("&Uppdatera"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(qt("Avbryt"), QDialogButtonBox::RejectRole);
    // A date that can't be used keeps the dialog open so that it can be corrected. Every other
    // outcome closes it as accepted.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (update() != UpdateOutcome::BadDate)
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 5, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    date_->setValue("1997-01-02");
    // The element type is spelled out because the list mixes radio buttons and a check box.
    // Switching between the radio buttons toggles both and so calls enableDate twice, which does
    // no harm as it only derives its state from the widgets.
    for (QAbstractButton* choice : std::initializer_list<QAbstractButton*>{current_, all_, recalcAll_})
        connect(choice, &QAbstractButton::toggled, this, &UpdateDialog::enableDate);
}

void UpdateDialog::setup(const FondRec& index, bool automatic) {
    index_ = index;
    setCaption(*this, "Uppdatera kurser (" + index.Name() + ")");
    // Only a manual run clears the recalculation box; an automatic one leaves it as it was, and
    // update still passes its state on.
    if (automatic) {
        all_->setChecked(true);
    } else {
        current_->setChecked(true);
        recalcAll_->setChecked(false);
    }
    date_->setValue(UpdateFromText(iniPath_, index.Code()));
    // setChecked signals only a real change, so without this call a second setup with the same
    // choice would keep the previous index name on the label.
    enableDate();
}

void UpdateDialog::enableDate() {
    // The day counts only for a single index that is not recalculated in full. With all indices
    // chosen, or the box ticked, the field is greyed but keeps its text.
    const bool oneFromADay = current_->isChecked() && !recalcAll_->isChecked();
    dateLabel_->setEnabled(oneFromADay);
    date_->setEnabled(oneFromADay);
    showIndex(all_->isChecked() ? text(Text::AllIndices) : index_.Name());
}

void UpdateDialog::showIndex(const std::string& name) {
    indexLabel_->setText(qt(text(Text::CurrentIndex) + name));
    // UpdateIndices holds the event loop while it runs, so the new label text would not be painted
    // until the end without this.
    QApplication::processEvents();
}

UpdateOutcome UpdateDialog::update() {
    const UpdateChoice choice{
        .all = all_->isChecked(), .recalcAll = recalcAll_->isChecked(), .fromText = date_->value()};
    return UpdateIndices(handle_, index_, iniPath_, choice, &notice_,
                         [this](const std::string& name) { showIndex(name); });
}

}  // namespace morvalen::indexprog
