/*
 * Holds the forms that work on single objects: one to add or edit them, one that lists names with
 * codes, one that finds a name from a code and one that takes nameless codes out of a list.
 * Constructors build the widgets once; exec() then refills them on each use, so the list and mode
 * must be set beforehand. The forms walk a list with its own First() and Next(), which moves the
 * position kept in that list. The edit form compares its fields with a snapshot to tell whether
 * there is something to save.
 */
#include "dbmanager/objects/ObjectDialogs.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "database/texts/LibraryTexts.h"
#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/info/InfoWindows.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/TextCase.h"
#include "tools/common/dates/TUpdDate.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

using tools::GetDbText;

// Ties a combo to the number that attributeText() takes to tell the attributes apart. The entries
// stand in the order of Combos, and the same index is used for both.
struct Group {
    int group;
    std::optional<int> other;  ///< the value for "other", which comes second
};
/// Country, sector, market and type, as the combos stand.
constexpr Group groups[] = {{1, 27}, {0, std::nullopt}, {2, 67}, {3, 20}};

// The buddy lets the label's shortcut letter move the focus to the field.
QLabel* labelFor(const TextId& id, QWidget& buddy) {
    auto* label = new QLabel(caption(id));
    label->setBuddy(&buddy);
    return label;
}

// With ActionRole the box neither accepts nor rejects by itself, so each button does only what its
// own connection says. The box takes ownership of the buttons.
QDialogButtonBox* buttonRow(std::initializer_list<QPushButton*> buttons) {
    auto* box = new QDialogButtonBox;
    for (QPushButton* button : buttons)
        box->addButton(button, QDialogButtonBox::ActionRole);
    return box;
}

}  // namespace

// An object without price data still gets its window, with a size of -1 and dashes for date and
// folder; an empty name becomes a dash as well.
void ShowObjectInfo(QWidget* parent, tools::TKessaDB& db, const std::string& name, const std::string& code) {
    std::string path;
    std::int32_t size = -1;
    QXTime date(0);
    TFrmFileInfo window(parent);
    window.SetNames(name.empty() ? "-" : name, code);
    if (db.GetPriceInfo(code, path, size, date))
        window.SetFile(size, tools::TQXDate(date).AsText(), std::string(path::folderOf(path)));
    else
        window.SetFile(-1, "-", "-");
    window.exec();
}

TFrmEditObj::TFrmEditObj(QWidget* parent, tools::TKessaDB& db) : ManagerDialog(parent), db_(&db) {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    NameEdit = new QLineEdit;
    // The limit of 30 equals the name column of TFrmNameToCode::line(), so names entered here fit
    // that column.
    NameEdit->setMaxLength(30);
    CodeEdit = new QLineEdit;
    CodeEdit->setMaxLength(11);
    NameEdit->setMinimumWidth(NameEdit->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('M'))));
    // Turns typing into capitals. textEdited fires only for the user's input, so the setText()
    // here does not call the handler again. setText() also moves the cursor to the end, so its
    // place is put back; otherwise typing in the middle of a word would jump.
    for (QLineEdit* edit : {NameEdit, CodeEdit})
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            const int cursor = edit->cursorPosition();
            edit->setText(shown(toUpper(typed(text))));
            edit->setCursorPosition(cursor);
        });
    form->addRow(labelFor(Text::NameLabel, *NameEdit), NameEdit);
    form->addRow(labelFor(Text::CodeLabel, *CodeEdit), CodeEdit);
    const TextId* labels[] = {&Text::CountryLabel, &Text::SectorLabel, &Text::MarketLabel, &Text::TypeLabel};
    for (std::size_t index = 0; index < Combos.size(); ++index) {
        Combos[index] = new QComboBox;
        attributes_[index].group = groups[index].group;
        fillCombo(index);
        // activated fires only when the user picks an entry, not on setCurrentIndex(). So a value
        // held in `kept` survives loading and gives way only to a real choice.
        connect(Combos[index], &QComboBox::activated, this,
                [this, index] { attributes_[index].kept.reset(); });
        form->addRow(labelFor(*labels[index], *Combos[index]), Combos[index]);
    }
    layout->addLayout(form);
    BtnSaveOK = button(Text::Save);
    BtnNext = button(Text::Next);
    BtnPrev = button(Text::Previous);
    BtnCloseCancel = button(Text::Close);
    BtnSaveOK->setDefault(true);
    layout->addWidget(buttonRow({BtnSaveOK, BtnNext, BtnPrev, BtnCloseCancel}));
    setFormSize(*this, {452, 259});

    // In edit mode, changed fields are handed to SaveObject() and the form stays open for further
    // browsing. In add mode, or with nothing changed, a successful save closes it as accepted.
    connect(BtnSaveOK, &QPushButton::clicked, this, [this] {
        if (editMode_ && changed()) {
            SaveObject();
            takeSnapshot();
        } else if (SaveObject()) {
            done(QDialog::Accepted);
        }
    });
    connect(BtnNext, &QPushButton::clicked, this, [this] { move(true); });
    connect(BtnPrev, &QPushButton::clicked, this, [this] { move(false); });
    connect(BtnCloseCancel, &QPushButton::clicked, this, &TFrmEditObj::reject);
}

// Fills one combo with the values of its attribute in the order: value 0, the "other" value if
// there is one, then the rest sorted by text. Rows therefore do not equal values, and each item
// carries its value as data.
void TFrmEditObj::fillCombo(std::size_t index) {
    const Group& group = groups[index];
    QComboBox& combo = *Combos[index];
    combo.clear();
    std::vector<std::pair<std::string, int>> items;
    // Values are asked for from 0 upwards until the first empty text. The text "NU" and repeated
    // texts are skipped, so the lowest value of a repeated text wins and the others have no row;
    // setValue() deals with objects that hold such a value.
    for (int value = 0;; ++value) {
        const std::string text = db::attributeText(value, group.group);
        if (text.empty())
            break;
        const bool seen = std::ranges::any_of(items, [&](const auto& item) { return item.first == text; });
        if (text != "NU" && !seen)
            items.emplace_back(text, value);
    }
    // Takes an item out by value, so that sorting does not touch it. It is copied before the
    // erase, which makes the iterator invalid.
    const auto first = [&](int value) -> std::optional<std::pair<std::string, int>> {
        const auto found =
            std::ranges::find_if(items, [&](const auto& item) { return item.second == value; });
        if (found == items.end())
            return std::nullopt;
        auto item = *found;
        items.erase(found);
        return item;
    };
    const auto all = first(0);
    const auto other = group.other ? first(*group.other) : std::nullopt;
    std::ranges::sort(items, [](const auto& a, const auto& b) { return collate(a.first, b.first) < 0; });
    // Inserted in reverse, each at the front: a sorted A, C becomes 27, A, C for a group whose
    // other value is 27, and then 0, 27, A, C.
    if (other)
        items.insert(items.begin(), *other);
    if (all)
        items.insert(items.begin(), *all);
    for (const auto& [text, value] : items)
        combo.addItem(shown(text), value);
}

// A kept value goes before the row on show. A combo without a current item has no data and counts
// as 0.
int TFrmEditObj::valueOf(std::size_t index) const {
    if (attributes_[index].kept)
        return *attributes_[index].kept;
    const QVariant value = Combos[index]->currentData();
    return value.isValid() ? value.toInt() : 0;
}

// A value with no row is remembered so that saving the object does not replace it. For 99 without
// a row, findData() gives -1, row 0 is shown and `kept` becomes 99; valueOf() then returns 99
// until the user picks an entry.
void TFrmEditObj::setValue(std::size_t index, int value) {
    QComboBox& combo = *Combos[index];
    const int found = combo.findData(value);
    combo.setCurrentIndex(std::max(found, 0));
    attributes_[index].kept = found < 0 ? std::optional(value) : std::nullopt;
}

// SaveObject() reads the first two places of the snapshot as name and code, so their order must
// stay.
std::array<QString, 6> TFrmEditObj::fields() const {
    return {NameEdit->text(),         CodeEdit->text(),         Combos[0]->currentText(),
            Combos[1]->currentText(), Combos[2]->currentText(), Combos[3]->currentText()};
}

void TFrmEditObj::takeSnapshot() {
    snapshot_ = fields();
}

std::string TFrmEditObj::GetObjName() const {
    return typed(NameEdit->text());
}

// Editing needs both the mode and a list; without either of them the form starts as an empty one
// for adding.
int TFrmEditObj::exec() {
    if (editMode_ && list_) {
        BtnNext->show();
        BtnPrev->show();
        // The list starts at its first object, so there is nothing before it, and something after
        // it only when it holds more than one.
        BtnNext->setEnabled(list_->Count() > 1);
        BtnPrev->setEnabled(false);
        BtnSaveOK->setText(caption(Text::Save));
        BtnCloseCancel->setText(caption(Text::Close));
        setWindowTitle(caption(Text::EditObject));
        list_->First();
        LoadCurrent();
    } else {
        BtnNext->hide();
        BtnPrev->hide();
        BtnSaveOK->setText(caption(Text::Ok));
        BtnCloseCancel->setText(caption(Text::Cancel));
        setWindowTitle(caption(Text::AddObject));
        NameEdit->clear();
        CodeEdit->clear();
        for (std::size_t index = 0; index < Combos.size(); ++index) {
            Combos[index]->setCurrentIndex(0);
            attributes_[index].kept.reset();
        }
    }
    // The code identifies the object in the database, so it can be typed only for a new one.
    CodeEdit->setEnabled(!editMode_);
    NameEdit->setFocus();
    // Taken after the fields are filled, so the starting values do not count as changes.
    takeSnapshot();
    return ManagerDialog::exec();
}

// Shows the object at the list's current position. If its code or name cannot be had, the fields
// stay as they were.
void TFrmEditObj::LoadCurrent() {
    std::string code;
    std::string name;
    if (!list_ || !list_->GetCode(code) || !db_->GetObjName(code, name))
        return;
    NameEdit->setText(shown(name));
    CodeEdit->setText(shown(code));
    std::int16_t type = 0, country = 0, sector = 0, market = 0;
    if (db_->GetObjData(code, type, country, sector, market)) {
        // GetObjData() delivers the type first, while the combos have it last, so the values are
        // put in the order of the combos.
        const int values[] = {country, sector, market, type};
        for (std::size_t index = 0; index < Combos.size(); ++index)
            setValue(index, values[index]);
    } else {
        for (std::size_t index = 0; index < Combos.size(); ++index)
            setValue(index, Combos[index]->itemData(0).toInt());
    }
}

// Checks the fields and writes the object. The first check that fails shows its message, puts the
// focus on the field at fault and returns false with nothing written.
bool TFrmEditObj::SaveObject() {
    const std::string name = StripLeadingBlanks(typed(NameEdit->text()));
    const std::string code = typed(CodeEdit->text());
    // Written back so that the field shows the name without leading blanks, just as it is stored.
    NameEdit->setText(shown(name));
    const auto refuse = [](QLineEdit* field, std::string_view message, const TextId& title) {
        ShowMsg(message, GetDbText(title), InformationOk);
        field->setFocus();
        return false;
    };
    if (name.empty())
        return refuse(NameEdit, GetDbText(Text::NameMissing), Text::ObjectName);
    if (code.empty())
        return refuse(CodeEdit, GetDbText(Text::CodeMissing), Text::ObjectCode);
    if (!editMode_ && IsBadCode(code))
        return refuse(CodeEdit, GetDbText(Text::BadCode), Text::ObjectCode);
    std::string other;
    // An unchanged name is not looked up. A changed one is refused only if it belongs to another
    // code, so finding the object itself does no harm.
    if (shown(name) != snapshot_[0] && db_->GetObjCode(name, other) && other != code)
        return refuse(NameEdit, formatText(GetDbText(Text::NameExists), name), Text::ObjectName);
    // Only for a new object: a code that already has an entry would otherwise be overwritten.
    if (!editMode_ && shown(code) != snapshot_[1] && db_->GetObjName(code, other))
        return refuse(CodeEdit, formatText(GetDbText(Text::CodeExists), code), Text::ObjectCode);
    // The database takes type, country, sector and market, hence combo 3 before 0, 1 and 2.
    if (!db_->SetObjData(code, name, valueOf(3), valueOf(0), valueOf(1), valueOf(2))) {
        ShowMsg(formatText(GetDbText(Text::ObjectNotSaved), code), GetDbText(Text::ObjectCode), WarningOk);
        return false;
    }
    return true;
}

// Offers to save changes, then steps through the list. Answering no drops them, since
// LoadCurrent() overwrites the fields. The snapshot is renewed afterwards, so the newly loaded
// object starts as unchanged.
void TFrmEditObj::move(bool forward) {
    if (changed() && ShowMsg(GetDbText(Text::SaveChanges), GetDbText(Text::EditObject), YesNo) == ResultYes)
        SaveObject();
    if (list_ && (forward ? list_->Next() : list_->Prev()))
        LoadCurrent();
    NameEdit->setFocus();
    takeSnapshot();
    enableBrowsing();
}

void TFrmEditObj::enableBrowsing() {
    if (!list_)
        return;
    BtnNext->setEnabled(!list_->IsLast());
    BtnPrev->setEnabled(!list_->IsFirst());
}

// Reached from the Close button, Escape and the window's close box alike. Only edit mode asks
// about changes; cancelling an addition discards the input. If the save is refused the form stays
// open.
void TFrmEditObj::reject() {
    if (editMode_ && changed() &&
        ShowMsg(GetDbText(Text::SaveChanges), GetDbText(Text::EditObject), YesNo) == ResultYes) {
        if (!SaveObject()) {
            takeSnapshot();
            return;
        }
    }
    ManagerDialog::reject();
}

TFrmNameToCode::TFrmNameToCode(QWidget* parent, tools::TKessaDB& db) : ManagerDialog(parent), db_(&db) {
    setWindowTitle(caption(Text::NamesAndCodes));
    auto* layout = new QVBoxLayout(this);
    InfoBox = new QListWidget;
    // The columns are made with blanks and line up only in a font of fixed width; the style hint
    // finds another such font if this one is not installed.
    QFont fixed(QStringLiteral("Liberation Mono"));
    fixed.setStyleHint(QFont::Monospace);
    InfoBox->setFont(fixed);
    // A full line takes 30 characters of name, 6 blanks and a code of up to 11, so 47 in all fit
    // in the 50.
    InfoBox->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(50, QLatin1Char('M'))));
    layout->addWidget(InfoBox);
    BtnClose = button(Text::Close);
    BtnClose->setDefault(true);
    layout->addWidget(buttonRow({BtnClose}));
    setFormSize(*this, {385, 264});
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);
    // The code comes from the item's data, while the name is cut back out of the first 30
    // characters of the line, without its padding.
    connect(InfoBox, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const std::string code = typed(item->data(Qt::UserRole).toString());
        const std::string line = typed(item->text());
        ShowObjectInfo(this, *db_, StripTrailing(line.substr(0, 30)), code);
    });
}

std::string TFrmNameToCode::StripTrailing(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The name "ABC" is followed by 27 blanks of padding and 6 more, so codes start after 36
// characters. The double click handler relies on this width of 30.
std::string TFrmNameToCode::line(const std::string& name, const std::string& code) {
    return formatText("%-30s      %s", name, code);
}

int TFrmNameToCode::exec() {
    {
        // The inner block ends the wait cursor before the form runs; otherwise it would stay for
        // as long as the form is open.
        const WaitCursor wait;
        InfoBox->clear();
        if (list_)
            for (bool more = list_->Count() > 0 && list_->First(); more; more = list_->Next()) {
                std::string name;
                std::string code;
                if (list_->GetCode(code) && list_->GetName(name) && !name.empty() && !code.empty()) {
                    auto* item = new QListWidgetItem(shown(line(name, code)));
                    item->setData(Qt::UserRole, shown(code));
                    InfoBox->addItem(item);
                }
            }
    }
    BtnClose->setFocus();
    return ManagerDialog::exec();
}

TFrmCodeToName::TFrmCodeToName(QWidget* parent, tools::TKessaDB& db) : ManagerDialog(parent) {
    setWindowTitle(caption(Text::CodeToNameCaption));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    CodeEdit = new QLineEdit;
    CodeEdit->setMaxLength(11);
    NameEdit = new QLineEdit;
    NameEdit->setMaxLength(30);
    // Only shows the result; the user types nothing here.
    NameEdit->setEnabled(false);
    NameEdit->setMinimumWidth(NameEdit->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('M'))));
    form->addRow(labelFor(Text::CodeLabel, *CodeEdit), CodeEdit);
    form->addRow(labelFor(Text::NameLabel, *NameEdit), NameEdit);
    layout->addLayout(form);
    BtnClose = button(Text::Close);
    BtnClose->setDefault(true);
    layout->addWidget(buttonRow({BtnClose}));
    setFormSize(*this, {343, 126});
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);
    // textChanged also fires for setText(). Typing "abc" sets "ABC", which calls this handler
    // again from within; that inner call does the lookup, and the outer one returns at once. An
    // unknown code empties the name.
    connect(CodeEdit, &QLineEdit::textChanged, this, [this, &db](const QString& text) {
        const std::string code = toUpper(typed(text));
        if (shown(code) != text) {
            CodeEdit->setText(shown(code));
            return;
        }
        std::string name;
        NameEdit->setText(db.GetObjName(code, name) ? shown(name) : QString());
    });
}

int TFrmCodeToName::exec() {
    // Cleared on each use, because the form is kept and would otherwise open with the last lookup.
    CodeEdit->clear();
    NameEdit->clear();
    CodeEdit->setFocus();
    return ManagerDialog::exec();
}

TFrmErrObj::TFrmErrObj(QWidget* parent, tools::TKessaDB& db) : ManagerDialog(parent), db_(&db) {
    setWindowTitle(caption(Text::RemoveNameless));
    auto* layout = new QVBoxLayout(this);
    CodeBox = new QListWidget;
    CodeBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(CodeBox);
    BtnDelAll = button(Text::DeleteAll);
    BtnDel = button(Text::DeleteSelected);
    BtnClose = button(Text::Close);
    layout->addWidget(buttonRow({BtnDelAll, BtnDel, BtnClose}));
    setFormSize(*this, {315, 202});
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(CodeBox, &QListWidget::itemSelectionChanged, this, &TFrmErrObj::updateButtons);
    // Takes the codes out of the list in memory, not out of the database, and closes the form
    // since nothing is left to choose.
    connect(BtnDelAll, &QPushButton::clicked, this, [this] {
        for (int row = 0; row < CodeBox->count(); ++row)
            list_->Remove(typed(CodeBox->item(row)->text()));
        CodeBox->clear();
        done(QDialog::Accepted);
    });
    connect(BtnDel, &QPushButton::clicked, this, [this] {
        // Removing a row moves the next one into its place, so the index advances only past rows
        // that stay. With rows 0 and 1 of three selected, row 0 is removed twice and the third is
        // then kept.
        for (int row = 0; row < CodeBox->count();) {
            if (CodeBox->item(row)->isSelected()) {
                list_->Remove(typed(CodeBox->item(row)->text()));
                // takeItem() hands the item over without freeing it, so it is deleted here, after
                // its text has been used.
                delete CodeBox->takeItem(row);
            } else {
                ++row;
            }
        }
        updateButtons();
    });
}

// Keeps both delete buttons off when they have nothing to work on. With no list the box stays
// empty, so their handlers cannot be reached with a null list.
void TFrmErrObj::updateButtons() {
    BtnDelAll->setEnabled(CodeBox->count() > 0);
    BtnDel->setEnabled(!CodeBox->selectedItems().isEmpty());
}

int TFrmErrObj::exec() {
    {
        const WaitCursor wait;
        CodeBox->clear();
        if (list_)
            for (bool more = list_->Count() > 0 && list_->First(); more; more = list_->Next()) {
                std::string code;
                std::string name;
                // Lists only codes that the database knows but has no name for; a code whose
                // lookup fails is not shown.
                if (list_->GetCode(code) && db_->GetObjName(code, name) && name.empty())
                    CodeBox->addItem(shown(code));
            }
    }
    BtnDelAll->setEnabled(CodeBox->count() > 0);
    // A freshly filled box has no selection yet; itemSelectionChanged switches the button on
    // later.
    BtnDel->setEnabled(false);
    return ManagerDialog::exec();
}

}  // namespace morvalen::kasdb
