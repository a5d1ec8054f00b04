/*
 * Edits a custom index in a dialog whose widgets only show and collect, while an IndexEditor holds
 * the data and decides what is allowed. Each run makes a new editor and fills the widgets from it,
 * and the buttons then follow what it permits. Name and code reach the editor as they are typed,
 * but the date only when a holding is added or the index is saved. A failed check comes back as
 * the field to focus, and the dialog stays open.
 */
#include "indexprog/ui/EditorDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "tools/common/Forms.h"

namespace morvalen::indexprog {

// Builds and connects the widgets once. There is no editor until run, so the handlers that can be
// reached earlier test for it.
EditorDialog::EditorDialog(QWidget* owner, QXPortHandle handle)
    : QDialog(owner, tools::dialogBorder),
      handle_(handle),
      holdingDialog_(this, handle),
      name_(new QLineEdit),
      code_(new QLineEdit),
      date_(new DateEdit),
      codeLabel_(new QLabel(qt("&Kod:"))),
      dateLabel_(new QLabel(qt("Start&datum:"))),
      lines_(new LineList),
      save_(new QPushButton(qt("&Spara"))),
      quit_(new QPushButton(qt("Avbryt"))),
      add_(new QPushButton(qt("&Lägg till..."_1252))),
      remove_(new QPushButton(qt("&Ta bort"))) {
    name_->setMaxLength(30);
    // Eleven characters and the ending null fill the 12 bytes that CodeOf reads a code into.
    code_->setMaxLength(11);
    date_->setToolTip(qt("T.ex. 1997-01-02"));

    auto* layout = new QVBoxLayout(this);
    setCaption(*this, "Ny/Redigera eget index");
    auto* fields = new QGroupBox(qt("Eget index:"));
    auto* form = new QGridLayout(fields);
    auto* nameLabel = new QLabel(qt("&Namn:"));
    // The buddy receives the focus when the label's Alt key is pressed. The labels of code and
    // date are members because updateButtons disables them along with their fields.
    nameLabel->setBuddy(name_);
    codeLabel_->setBuddy(code_);
    dateLabel_->setBuddy(date_);
    form->addWidget(nameLabel, 0, 0);
    form->addWidget(name_, 0, 1);
    form->addWidget(codeLabel_, 1, 0);
    form->addWidget(code_, 1, 1);
    form->addWidget(dateLabel_, 2, 0);
    form->addWidget(date_, 2, 1, Qt::AlignLeft);
    form->setColumnStretch(1, 1);
    layout->addWidget(fields);

    auto* content = new QGroupBox(qt("&Innehåll:"_1252));
    auto* list = new QGridLayout(content);
    list->addWidget(columnHeadings({{"Objekt", 0}, {"Antal", 31}, {"Valuta", 43}, {"Värde"_1252, 52}}), 0, 0);
    list->addWidget(lines_, 1, 0, 3, 1);
    list->addWidget(add_, 1, 1);
    list->addWidget(remove_, 2, 1, Qt::AlignTop);
    layout->addWidget(content);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(quit_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // textChanged also fires when run sets the text, and filling_ keeps that from being written
    // back to the editor as if the user had typed it.
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!filling_ && editor_) {
            editor_->setName(narrow(text));
            updateButtons();
        }
    });
    // textEdited fires for the user's typing alone, so neither run nor the setText below calls
    // this again and no filling_ test is needed.
    connect(code_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text)
            code_->setText(upper);
        if (editor_)
            editor_->setCode(narrow(upper));
        updateButtons();
    });
    connect(lines_, &QListWidget::itemSelectionChanged, this, &EditorDialog::updateButtons);
    connect(add_, &QPushButton::clicked, this, &EditorDialog::addHolding);
    connect(remove_, &QPushButton::clicked, this, &EditorDialog::removeHolding);
    connect(save_, &QPushButton::clicked, this, &EditorDialog::save);
    connect(quit_, &QPushButton::clicked, this, &EditorDialog::reject);
}

int EditorDialog::run(const FondRec& record, int number) {
    {
        // The inner block ends the busy cursor before exec opens the dialog for input.
        const BusyCursor busy;
        // Replaces the editor of an earlier run, so one dialog can serve several indices in turn.
        editor_ = std::make_unique<IndexEditor>(handle_, record, number);
        filling_ = true;
        name_->setText(qt(editor_->name()));
        code_->setText(qt(editor_->code()));
        date_->setValue(editor_->dateText());
        filling_ = false;
        setCaption(*this, editor_->caption());
        const bool isNew = editor_->isNew();
        quit_->setText(qt(isNew ? "Avbryt" : "Stäng"_1252));
        showLines(-1);
        (isNew ? static_cast<QWidget*>(name_) : add_)->setFocus();
    }
    return exec();
}

// Reloads the list from the editor. A row outside the list, such as -1, sets no selection.
void EditorDialog::showLines(int selected) {
    lines_->show(editor_->lines());
    if (selected >= 0 && selected < lines_->count())
        lines_->setCurrentRow(selected);
    updateButtons();
}

void EditorDialog::updateButtons() {
    if (!editor_)
        return;
    add_->setEnabled(editor_->canAdd());
    remove_->setEnabled(lines_->selected() >= 0);
    // The purchases of a new index are made on its start date, under its code.
    const bool isOpen = editor_->isNew() && !editor_->isCodeLocked();
    for (QWidget* control : std::initializer_list<QWidget*>{code_, codeLabel_, date_, dateLabel_})
        control->setEnabled(isOpen);
}

void EditorDialog::focus(Field field) {
    if (field == Field::Name)
        name_->setFocus();
    else if (field == Field::Code)
        code_->setFocus();
    else if (field == Field::Date)
        date_->setFocus();
}

void EditorDialog::addHolding() {
    // The editor must have the date first, because the check and the holding dialog's date are
    // both taken from it.
    editor_->setDateText(date_->value());
    if (const Check check = editor_->checkBeforeAdding(); !check.ok) {
        focus(check.focus);
        return;
    }
    holdingDialog_.setup(editor_->holdingDate(), editor_->isNew());
    if (holdingDialog_.exec() == QDialog::Accepted) {
        // Without a line from the editor nothing was added, and the list stays as it is.
        if (const std::optional<std::size_t> line = editor_->addHolding(holdingDialog_.GetResult()))
            showLines(static_cast<int>(*line));
    }
    updateButtons();
}

void EditorDialog::removeHolding() {
    const int line = lines_->selected();
    if (line < 0 || !editor_->removeLine(static_cast<std::size_t>(line)))
        return;
    // The widget still has its old rows here, so count() - 2 is the last row after the removal. Of
    // 5 rows, removing row 4 selects row 3, and removing row 1 selects the one that moved up to 1.
    // Removing the only row gives -1 and no selection.
    showLines(std::min(line, lines_->count() - 2));
}

void EditorDialog::save() {
    editor_->setName(narrow(name_->text()));
    // No signal passes the date on, so it has to be fetched before the editor checks and stores
    // the index.
    editor_->setDateText(date_->value());
    if (const Check check = editor_->save(); !check.ok) {
        focus(check.focus);
        return;
    }
    accept();
}

// Escape, the window's close button and the quit button all end here, so the editor hears of each
// of them. The call to QDialog::reject must name the base class, or it would call this method
// again.
void EditorDialog::reject() {
    if (editor_)
        editor_->cancel();
    QDialog::reject();
}

}  // namespace morvalen::indexprog
