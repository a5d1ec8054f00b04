/*
 * Runs two dialogs: one lists the splits of an object and steps through the object list, the other
 * edits a single split. The list dialog loads the splits into the shared raw data, where list row
 * n stands for entry n, and hands the raw data, the object list and the field texts to the edit
 * dialog before each showing. The edit dialog works on texts, derives the price and volume factors
 * from them as the user types, and turns them into an entry when OK is pressed. A result of
 * Accepted means that something was stored, and makes the list dialog load the splits again.
 */
#include "dbmanager/splits/SplitForms.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/core/splits/StoreSplit.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"
#include "tools/common/dates/TUpdDate.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

using tools::GetDbText;

// The values are stored as a split's type and are also the indexes of TypeBtns. Their order
// matters too: types up to BonusIssue have no price, and those from NewIssue on need one.
enum SplitKind { PlainSplit = 0, BonusIssue = 1, NewIssue = 2, Dividend = 3 };

// The buddy gets the focus when the label's shortcut key is pressed.
QLabel* labelFor(const TextId& id, QWidget& buddy) {
    auto* label = new QLabel(caption(id));
    label->setBuddy(&buddy);
    return label;
}

// Reads a box without its leading blanks. The checks and texts() go through this, so they judge
// the same text that is stored.
std::string text(const QLineEdit& edit) {
    return StripLeadingBlanks(typed(edit.text()));
}

}  // namespace

// Settings are kept by address, so a changed separator or EditFactors takes effect at the next
// use, and they must outlive the form.
TFrmSplitInfo::TFrmSplitInfo(QWidget* parent, const Settings& settings)
    : ManagerDialog(parent), settings_(&settings) {
    auto* layout = new QVBoxLayout(this);
    auto* object = new QHBoxLayout;
    object->addWidget(new QLabel(caption(Text::CurrentObject)));
    ObjLabel = new QLabel;
    // Plain text, so that a name containing something like markup is shown as it is written.
    ObjLabel->setTextFormat(Qt::PlainText);
    object->addWidget(ObjLabel, 1);
    layout->addLayout(object);
    auto* dateRow = new QFormLayout;
    DateEdit = new QLineEdit;
    DateEdit->setMaxLength(10);
    DateEdit->setMinimumWidth(DateEdit->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00000")));
    SplitOnBox = new QCheckBox(caption(Text::SplitOn));
    auto* dateAndFlag = new QHBoxLayout;
    dateAndFlag->addWidget(DateEdit);
    dateAndFlag->addStretch();
    dateAndFlag->addWidget(SplitOnBox);
    dateRow->addRow(labelFor(Text::DateLabel, *DateEdit), dateAndFlag);
    layout->addLayout(dateRow);
    auto* group = new QGroupBox(caption(Text::TypeGroup));
    auto* groupLayout = new QGridLayout(group);
    const TextId* types[] = {&Text::TypeSplit, &Text::TypeBonus, &Text::TypeNewIssue, &Text::TypeDividend};
    for (std::size_t index = 0; index < TypeBtns.size(); ++index) {
        TypeBtns[index] = new QRadioButton(caption(*types[index]));
        // Two columns: index 2, the new issue, goes to row 1, column 0.
        groupLayout->addWidget(TypeBtns[index], static_cast<int>(index / 2), static_cast<int>(index % 2));
        // A change of type toggles two buttons, one off and one on; reacting to the one switched
        // on runs typeChanged() once.
        connect(TypeBtns[index], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                typeChanged();
        });
    }
    layout->addWidget(group);
    auto* form = new QFormLayout;
    NewCondEdit = new QLineEdit;
    OldCondEdit = new QLineEdit;
    for (QLineEdit* edit : {NewCondEdit, OldCondEdit}) {
        edit->setMaxLength(6);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 8);
    }
    auto* ratio = new QHBoxLayout;
    ratio->addWidget(NewCondEdit);
    ratio->addWidget(new QLabel(QStringLiteral(":")));
    ratio->addWidget(OldCondEdit);
    ratio->addStretch();
    CondLabel = labelFor(Text::RatioLabel, *NewCondEdit);
    form->addRow(CondLabel, ratio);
    OldValEdit = new QLineEdit;
    NewValEdit = new QLineEdit;
    FactEdit = new QLineEdit;
    VolFactEdit = new QLineEdit;
    for (QLineEdit* edit : {OldValEdit, NewValEdit, FactEdit, VolFactEdit})
        edit->setMaxLength(15);
    OldValLabel = labelFor(Text::OldPriceLabel, *OldValEdit);
    NewValLabel = labelFor(Text::PriceLabel, *NewValEdit);
    FactLabel = labelFor(Text::PriceFactorLabel, *FactEdit);
    VolFactLabel = labelFor(Text::VolumeFactorLabel, *VolFactEdit);
    form->addRow(OldValLabel, OldValEdit);
    form->addRow(NewValLabel, NewValEdit);
    form->addRow(FactLabel, FactEdit);
    form->addRow(VolFactLabel, VolFactEdit);
    layout->addLayout(form);
    addOkCancel(*this, *layout, BtnOK, BtnCancel, [this] { accept(); });
    layout->setSpacing(4);
    layout->setContentsMargins(8, 6, 8, 6);
    // The longer of the two captions, so that the form is wide enough for either.
    setWindowTitle(caption(Text::EditSplitCaption));
    setFormSize(*this, {291, 310});

    // From here to the end of the constructor this name hides the caption() function used above.
    // It fetches the message title when a message is shown.
    const auto caption = [] { return GetDbText(Text::SplitData); };
    checkOnLeave(*DateEdit, *this, *BtnCancel, [this, caption] {
        const std::string date = text(*DateEdit);
        DateEdit->setText(shown(date));
        if (!date.empty() && !IsDateText(date)) {
            ShowMsg(GetDbText(Text::BadDate) + "\r" + GetDbText(Text::DateForm), caption(), WarningOk);
            return false;
        }
        // The old price is the close for this date, so a new date asks for a new price. Types
        // without a price skip this.
        if (type() >= NewIssue)
            FetchOldPrice();
        return true;
    });
    for (QLineEdit* term : {NewCondEdit, OldCondEdit}) {
        // Used while typing and on leaving the box, so a bad term is reported at the first wrong
        // key, and a good one updates the factors at once.
        const auto check = [this, term, caption] {
            if (IsRatioTerm(text(*term))) {
                ComputeFactors();
                return true;
            }
            ShowMsg(GetDbText(Text::BadValue), caption(), WarningOk);
            return false;
        };
        // textEdited comes from the user's typing and not from setText(), so filling the form
        // doesn't set off these checks.
        connect(term, &QLineEdit::textEdited, this, [this, term, check] {
            if (!quiet() && !check())
                term->setFocus();
        });
        checkOnLeave(*term, *this, *BtnCancel, check);
    }
    // An amount that can't be read yet is passed over silently while it is being typed; the check
    // on leaving the box reports it.
    connect(NewValEdit, &QLineEdit::textEdited, this, [this] {
        const std::string amount = text(*NewValEdit);
        if (amount.empty() || (IsFactorText(amount, settings_->DecimalSeparator)))
            ComputeFactors();
    });
    checkOnLeave(*NewValEdit, *this, *BtnCancel, [this] {
        if (!checkFloat(*NewValEdit))
            return false;
        ComputeFactors();
        return true;
    });
    // A price typed into the old-price box counts at once.
    checkOnLeave(*OldValEdit, *this, *BtnCancel, [this] {
        if (!checkFloat(*OldValEdit))
            return false;
        ComputeFactors();
        return true;
    });
    // When the volume factor can't be edited it follows the price factor as its inverse: 0.5 typed
    // here gives 2. Zero or an unreadable text leaves the volume factor as it was, which also
    // avoids a division by zero.
    connect(FactEdit, &QLineEdit::textEdited, this, [this] {
        if (VolFactEdit->isEnabled())
            return;
        const std::optional<double> factor = parseDouble(text(*FactEdit), settings_->DecimalSeparator);
        if (factor && *factor != 0)
            VolFactEdit->setText(
                shown(FactorText(1 / static_cast<float>(*factor), settings_->DecimalSeparator)));
    });
    for (QLineEdit* factor : {FactEdit, VolFactEdit})
        checkOnLeave(*factor, *this, *BtnCancel, [this, factor] {
            if (!checkFloat(*factor))
                return false;
            // Emptying a factor box is the way back to computed factors. Both boxes are then
            // written, so a value typed into the other one is replaced.
            if (text(*factor).empty())
                ComputeFactors();
            return true;
        });
}

// The index of the checked button is the split's type. With no button checked it counts as a plain
// split.
int TFrmSplitInfo::type() const {
    for (std::size_t index = 0; index < TypeBtns.size(); ++index)
        if (TypeBtns[index]->isChecked())
            return static_cast<int>(index);
    return PlainSplit;
}

// True while messages and computing would be out of place: during filling, when the user is on
// Cancel, and while the form closes. ComputeFactors() treats the last two differently from
// filling, which it ignores entirely.
bool TFrmSplitInfo::quiet() const {
    return filling_ || BtnCancel->hasFocus() || closing();
}

// A snapshot: later changes in the boxes don't reach it, so callers read it again after anything
// that may write to the form.
SplitTexts TFrmSplitInfo::texts() const {
    SplitTexts texts;
    texts.date = text(*DateEdit);
    texts.on = SplitOnBox->isChecked();
    texts.type = type();
    texts.newTerm = text(*NewCondEdit);
    texts.oldTerm = text(*OldCondEdit);
    texts.oldPrice = text(*OldValEdit);
    texts.amount = text(*NewValEdit);
    texts.priceFactor = text(*FactEdit);
    texts.volumeFactor = text(*VolFactEdit);
    return texts;
}

// Puts a split's texts into the form without side effects. The flag keeps the signals sent on the
// way from fetching a price or computing factors over texts that are only partly in place. exec()
// has to follow, since it sets which boxes are enabled.
void TFrmSplitInfo::FillFields(const SplitTexts& texts, const std::string& objectLabel) {
    filling_ = true;
    ObjLabel->setText(shown(objectLabel));
    widenForTexts(*this);
    SplitOnBox->setChecked(texts.on);
    // Clamped because the type comes from stored data and is used as an index: a 7 would select
    // button 3. It is set before the ratio, which typeChanged() clears for a dividend.
    TypeBtns[static_cast<std::size_t>(std::clamp(texts.type, 0, 3))]->setChecked(true);
    DateEdit->setText(shown(texts.date));
    NewCondEdit->setText(shown(texts.newTerm));
    OldCondEdit->setText(shown(texts.oldTerm));
    OldValEdit->setText(shown(texts.oldPrice));
    NewValEdit->setText(shown(texts.amount));
    FactEdit->setText(shown(texts.priceFactor));
    VolFactEdit->setText(shown(texts.volumeFactor));
    filling_ = false;
}

// Brings the form in line with the chosen type: which boxes can be used, which are emptied, and
// the label of the price box. It runs on a change of type and once from exec().
void TFrmSplitInfo::typeChanged() {
    const int kind = type();
    const bool priced = kind == NewIssue || kind == Dividend;
    for (QWidget* each : std::initializer_list<QWidget*>{OldValLabel, OldValEdit, NewValLabel, NewValEdit})
        each->setEnabled(priced);
    // The volume factor can be typed just for types with a price; for the others it is worked out
    // from the price factor.
    VolFactLabel->setEnabled(settings_->EditFactors && priced);
    VolFactEdit->setEnabled(settings_->EditFactors && priced);
    // During filling the old price must be left alone, as FillFields() sets it itself.
    if (!filling_) {
        if (priced)
            FetchOldPrice();
        else
            OldValEdit->clear();
    }
    const bool ratio = kind != Dividend;
    for (QWidget* each : std::initializer_list<QWidget*>{CondLabel, NewCondEdit, OldCondEdit})
        each->setEnabled(ratio);
    // A dividend has no ratio. Its terms are emptied so that hidden leftovers don't end up in the
    // stored split.
    if (!ratio) {
        NewCondEdit->clear();
        OldCondEdit->clear();
    }
    NewValLabel->setText(caption(kind == Dividend ? Text::AmountLabel : Text::PriceLabel));
    // exec() calls this before the form is shown; computing then would overwrite the stored
    // factors of a split opened for editing, which may have been typed by hand.
    if (isVisible() && !filling_)
        ComputeFactors();
}

void TFrmSplitInfo::FetchOldPrice() {
    std::string code;
    const std::string date = text(*DateEdit);
    if (!raw_ || !list_ || !list_->GetCode(code) || code.empty() || !IsDateText(date))
        return;
    // Starts as undefined and is tested again after the call, so that a day without a close never
    // shows the marker value as a price.
    float close = tools::UndefinedValue;
    if (!raw_->GetClose(code, tools::TQXDate(date, 0).AsQXTime(), close) ||
        tools::TRawData::IsUndefined(close))
        return;
    OldValEdit->setText(shown(formatFixed(close, 2, settings_->DecimalSeparator)));
}

// Works out both factors from the current texts. If that is not possible the boxes are emptied, so
// that factors from earlier input don't stay beside new terms. While the form is being filled it
// does nothing, which keeps stored factors.
void TFrmSplitInfo::ComputeFactors() {
    if (filling_)
        return;
    const std::optional<Factors> factors =
        quiet() ? std::nullopt : factorsOf(texts(), settings_->DecimalSeparator);
    if (!factors) {
        FactEdit->clear();
        VolFactEdit->clear();
        return;
    }
    FactEdit->setText(shown(FactorText(factors->price, settings_->DecimalSeparator)));
    VolFactEdit->setText(shown(FactorText(factors->volume, settings_->DecimalSeparator)));
}

// Writes the text back without leading blanks, then reports a bad number and returns false; the
// caller decides what follows.
bool TFrmSplitInfo::checkFloat(QLineEdit& edit) {
    const std::string value = text(edit);
    edit.setText(shown(value));
    if (IsFactorText(value, settings_->DecimalSeparator))
        return true;
    ShowMsg(GetDbText(Text::BadValue), GetDbText(Text::SplitData), WarningOk);
    return false;
}

void TFrmSplitInfo::warn(const TextId& id, QLineEdit* focus) {
    ShowMsg(GetDbText(id), GetDbText(Text::SplitData), WarningOk);
    focus->setFocus();
}

// Runs the checks again for OK, which can be pressed from within a box. The form of each text
// comes first, then whether enough is filled in. It may compute the factors, so the texts must be
// read again afterwards.
bool TFrmSplitInfo::CheckComplete() {
    const SplitTexts now = texts();
    if (now.date.empty()) {
        warn(Text::DateMissing, DateEdit);
        return false;
    }
    if (!IsDateText(now.date)) {
        ShowMsg(GetDbText(Text::BadDate) + "\r" + GetDbText(Text::DateForm), GetDbText(Text::SplitData),
                WarningOk);
        DateEdit->setFocus();
        return false;
    }
    for (QLineEdit* each : {NewCondEdit, OldCondEdit})
        if (!IsRatioTerm(text(*each))) {
            warn(Text::BadValue, each);
            return false;
        }
    for (QLineEdit* each : {OldValEdit, NewValEdit, FactEdit, VolFactEdit})
        if (!IsFactorText(text(*each), settings_->DecimalSeparator)) {
            warn(Text::BadValue, each);
            return false;
        }
    // Two given factors are enough to store a split, so ratio and prices may be missing. Otherwise
    // they are needed for computing.
    if (!now.priceFactor.empty() && !now.volumeFactor.empty())
        return true;
    if (now.type != Dividend) {
        if (now.newTerm.empty()) {
            warn(Text::ValueMissing, NewCondEdit);
            return false;
        }
        if (now.oldTerm.empty()) {
            warn(Text::ValueMissing, OldCondEdit);
            return false;
        }
    }
    // A new issue passes through both blocks, needing ratio and prices; a dividend needs just the
    // prices, and a plain split or bonus issue just the ratio.
    if (now.type >= NewIssue) {
        if (now.oldPrice.empty()) {
            warn(Text::ValueMissing, OldValEdit);
            return false;
        }
        if (now.amount.empty()) {
            warn(Text::ValueMissing, NewValEdit);
            return false;
        }
    }
    ComputeFactors();
    // The box is still empty if nothing could be computed; OK then leaves the form open.
    return !text(*FactEdit).empty();
}

void TFrmSplitInfo::accept() {
    if (!CheckComplete())
        return;
    // Read after CheckComplete(), which may just have filled in the factors.
    SplitTexts now = texts();
    // The old price is left out: it is no part of a stored split, and exec() may fetch it after
    // shown_ was taken.
    const auto same = [](const SplitTexts& a, const SplitTexts& b) {
        return a.date == b.date && a.on == b.on && a.type == b.type && a.newTerm == b.newTerm &&
               a.oldTerm == b.oldTerm && a.amount == b.amount && a.priceFactor == b.priceFactor &&
               a.volumeFactor == b.volumeFactor;
    };
    // An edit without changes ends like Cancel, so nothing is written and the list is not loaded
    // again.
    if (edit_ && same(now, shown_)) {
        done(QDialog::Rejected);
        return;
    }
    std::string code;
    if (!raw_ || !list_ || !list_->GetCode(code) || code.empty())
        return;
    const tools::TUpdDate date(now.date);
    // Date and type together are a split's place. A new split, or an edited one whose date or type
    // has changed, needs a place that may be in use.
    const bool keepsPlace = edit_ && now.type == shown_.type && now.date == shown_.date;
    if (!keepsPlace) {
        // Looks in the splits already loaded, so they must belong to the current object;
        // FillList() of the list dialog sees to that.
        const bool taken = std::ranges::any_of(raw_->Splits, [&](const SplitEntry& split) {
            return split.year == date.Year && split.month == date.Month && split.day == date.Day &&
                   split.type == now.type;
        });
        if (taken && ShowMsg(formatText(GetDbText(Text::SplitExists), toLower(SplitTypeText(now.type))),
                             GetDbText(Text::SplitData), YesNo) != ResultYes)
            return;
    }
    // Types without a price store an amount of 0. The snapshot is cleared along with the box,
    // because the entry is built from the snapshot.
    if (now.type <= BonusIssue) {
        NewValEdit->clear();
        now.amount.clear();
    }
    const char separator = settings_->DecimalSeparator;
    // An empty or unreadable text becomes 0.
    const auto number = [&](const std::string& value) {
        return static_cast<float>(parseDouble(value, separator).value_or(0));
    };
    // The values go by position and must follow the fields of SplitEntry. The flag is stored as -1
    // for on and 0 for off, and the old term comes before the new one: a ratio of 2:1 ends with 1,
    // 2.
    const SplitEntry split{date.Year,
                           date.Month,
                           date.Day,
                           now.on ? -1 : 0,
                           now.type,
                           number(now.priceFactor),
                           number(now.volumeFactor),
                           number(now.amount),
                           leadingInt(now.oldTerm),
                           leadingInt(now.newTerm)};
    // Filled just when an edited split moves: from 2024-03-01 to 2024-03-04 it holds the first
    // date and the old type. Otherwise it stays empty.
    std::optional<SplitPlace> from;
    if (edit_ && !keepsPlace) {
        const tools::TUpdDate old(shown_.date);
        from = SplitPlace{old.Year, old.Month, old.Day, shown_.type};
    }
    // If storing fails the form stays open with the input kept.
    if (!storeSplit(*raw_, code, split, from))
        return;
    done(QDialog::Accepted);
}

// Expects SetEditMode() and FillFields() to have been called, and sets up the rest from the
// settings and the chosen type.
int TFrmSplitInfo::exec() {
    const bool editFactors = settings_->EditFactors;
    FactLabel->setEnabled(editFactors);
    FactEdit->setEnabled(editFactors);
    // Needed even after FillFields(): a button that was checked already sends no signal, and
    // EditFactors may have changed since the last showing.
    typeChanged();
    if (edit_) {
        setWindowTitle(caption(Text::EditSplitCaption));
        // Taken after typeChanged(), which may empty boxes; taken earlier, an untouched split
        // could look changed to accept().
        shown_ = texts();
        if (type() >= NewIssue) {
            filling_ = false;
            FetchOldPrice();
        }
        BtnCancel->setFocus();
    } else {
        setWindowTitle(caption(Text::NewSplitCaption));
        shown_ = {};
        DateEdit->setFocus();
    }
    return ManagerDialog::exec();
}

TFrmShowSplits::TFrmShowSplits(QWidget* parent, const Settings& settings) : ManagerDialog(parent) {
    setWindowTitle(caption(Text::SplitsCaption));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* object = new QHBoxLayout;
    object->addWidget(new QLabel(caption(Text::CurrentObject)));
    ObjLabel = new QLabel;
    ObjLabel->setTextFormat(Qt::PlainText);
    object->addWidget(ObjLabel, 1);
    left->addLayout(object);
    InfoBox = new QListWidget;
    left->addWidget(InfoBox);
    layout->addLayout(left, 1);
    auto* buttons = new QVBoxLayout;
    BtnEdit = button(Text::EditButton);
    BtnNew = button(Text::New);
    BtnDel = button(Text::Delete);
    BtnNext = button(Text::NextObject);
    BtnPrev = button(Text::Previous);
    BtnClose = button(Text::Close);
    for (QPushButton* each : {BtnEdit, BtnNew, BtnDel, BtnNext, BtnPrev, BtnClose})
        buttons->addWidget(each);
    buttons->addStretch();
    layout->addLayout(buttons);
    setFormSize(*this, formSize);
    // One edit dialog, owned by this one, serves every edit and every new split. This is why its
    // mode and fields are set before each showing.
    FrmSplitInfo = new TFrmSplitInfo(this, settings);

    connect(BtnEdit, &QPushButton::clicked, this, [this] { EditSelected(); });
    connect(BtnNew, &QPushButton::clicked, this, [this] { NewSplit(); });
    connect(BtnDel, &QPushButton::clicked, this, [this] { DeleteSelected(); });
    connect(BtnNext, &QPushButton::clicked, this, [this] { move(true); });
    connect(BtnPrev, &QPushButton::clicked, this, [this] { move(false); });
    // Closing always gives Rejected, so the result of exec() doesn't tell whether splits were
    // changed; changed_ records that.
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(InfoBox, &QListWidget::itemSelectionChanged, this, [this] { followSelection(); });
    connect(InfoBox, &QListWidget::itemDoubleClicked, this, [this] { EditSelected(); });
}

// The object's name, or its code behind the prefix when it has no name. Empty without a list or a
// current object.
std::string TFrmShowSplits::objectLabel() const {
    std::string code;
    std::string name;
    if (!list_ || !list_->GetCode(code))
        return {};
    list_->GetName(name);
    return name.empty() ? codePrefix() + code : name;
}

// Loads the current object's splits and adds one line for each in the same order. Editing and
// deleting depend on this, as they use the row as an index into Splits.
void TFrmShowSplits::FillList() {
    InfoBox->clear();
    std::string code;
    if (!list_ || !raw_ || !list_->GetCode(code) || code.empty())
        return;
    ObjLabel->setText(shown(objectLabel()));
    raw_->LoadSplits(code);
    for (const SplitEntry& split : raw_->Splits)
        InfoBox->addItem(shown(SplitLine(split)));
}

void TFrmShowSplits::followSelection() {
    // Both tests are needed: clearSelection() leaves the current row in place, so a row number
    // alone doesn't mean that a split is chosen.
    const bool selected = InfoBox->currentRow() >= 0 && !InfoBox->selectedItems().isEmpty();
    BtnEdit->setEnabled(selected);
    BtnDel->setEnabled(selected);
}

// Measures the label of each object in the list, so that the form has room for the longest and
// need not grow while stepping. It leaves the list at its end; exec() goes back to the first
// object afterwards.
void TFrmShowSplits::makeRoomForNames() {
    int widest = 0;
    if (list_ && list_->First()) {
        const QFontMetrics metrics(ObjLabel->font());
        // First() already stands on an object, so it is measured before Next() is asked for
        // another.
        do
            widest = std::max(widest, metrics.horizontalAdvance(shown(objectLabel())));
        while (list_->Next());
    }
    ObjLabel->setMinimumWidth(widest);
    setFormSize(*this, formSize);
}

int TFrmShowSplits::exec() {
    changed_ = false;
    makeRoomForNames();
    if (list_)
        list_->First();
    // Stepping starts at the first object, so there is nothing before it, and something after it
    // only with two or more.
    BtnNext->setEnabled(list_ && list_->Count() > 1);
    BtnPrev->setEnabled(false);
    FillList();
    InfoBox->clearSelection();
    followSelection();
    return ManagerDialog::exec();
}

void TFrmShowSplits::EditSelected() {
    const int row = InfoBox->currentRow();
    // A double click comes here without the button's enabled state to guard it, so the row is
    // checked before it is used as an index.
    if (row < 0 || row >= static_cast<int>(raw_->Splits.size()))
        return;
    FrmSplitInfo->SetObjList(list_);
    FrmSplitInfo->SetRawData(raw_);
    FrmSplitInfo->SetEditMode(true);
    FrmSplitInfo->FillFields(
        textsOf(raw_->Splits[static_cast<std::size_t>(row)], FrmSplitInfo->settingsSeparator()),
        objectLabel());
    // After a stored change the lines are loaded afresh, because a new date or type can alter what
    // belongs in the list.
    if (FrmSplitInfo->exec() == QDialog::Accepted) {
        FillList();
        changed_ = true;
    }
    followSelection();
}

void TFrmShowSplits::NewSplit() {
    FrmSplitInfo->SetObjList(list_);
    FrmSplitInfo->SetRawData(raw_);
    FrmSplitInfo->SetEditMode(false);
    SplitTexts fresh;
    // A new split starts switched on.
    fresh.on = true;
    FrmSplitInfo->FillFields(fresh, objectLabel());
    if (FrmSplitInfo->exec() == QDialog::Accepted) {
        FillList();
        changed_ = true;
    }
    followSelection();
}

void TFrmShowSplits::DeleteSelected() {
    const int row = InfoBox->currentRow();
    std::string code;
    if (row < 0 || row >= static_cast<int>(raw_->Splits.size()) || !list_->GetCode(code))
        return;
    const SplitEntry split = raw_->Splits[static_cast<std::size_t>(row)];
    const std::string question =
        formatText(GetDbText(Text::DeleteSplitQuestion), toLower(SplitTypeText(split.type)));
    // The conditions run in order: the split is deleted just after a Yes, with No as the default
    // button. A No and a failed deletion both leave the list as it was.
    if (ShowMsg(question, GetDbText(Text::Delete), YesNoDefaultNo, true) != ResultYes ||
        !raw_->DelSplit(code, split.year, split.month, split.day, split.type)) {
        InfoBox->setFocus();
        return;
    }
    // takeItem() hands the item over, so it has to be deleted here. Line and entry go together to
    // keep the rows matched: after row 1 of three is removed, the former row 2 is row 1 in both.
    delete InfoBox->takeItem(row);
    raw_->Splits.erase(raw_->Splits.begin() + row);
    raw_->SplitCount = static_cast<int>(raw_->Splits.size());
    changed_ = true;
    // Qt makes a neighbouring line current when one is taken out. Dropping that choice keeps a
    // second press of Delete from hitting a split the user didn't pick.
    InfoBox->clearSelection();
    InfoBox->setCurrentRow(-1);
    BtnEdit->setEnabled(false);
    BtnDel->setEnabled(false);
}

// Moves one object on or back and reloads if there was one to move to.
void TFrmShowSplits::move(bool forward) {
    if (!list_)
        return;
    if (forward ? list_->Next() : list_->Prev())
        FillList();
    // The way back is always open after a step, so just the direction taken needs a test: in a
    // list of two, Next turns itself off and Previous on.
    BtnNext->setEnabled(!forward || !list_->IsLast());
    BtnPrev->setEnabled(forward || !list_->IsFirst());
    // The new object's list has no line chosen yet, so there is nothing to edit or delete.
    BtnEdit->setEnabled(false);
    BtnDel->setEnabled(false);
}

}  // namespace morvalen::kasdb
