/*
 * Lets the user choose, run and work through checks of price data and of the object register. One
 * dialog gathers the options of a price check; another gathers those of an object check and hands
 * them to the result window, which it then opens. The result window starts the check from its own
 * event loop, on the same thread, and the check reports lines and progress back to it. Lists,
 * options and modes must therefore be set before exec. Each result row carries its object's code,
 * on which correcting, deleting, saving and details all rely.
 */
#include "dbmanager/checks/CheckForms.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "database/api/SessionCalls.h"
#include "database/texts/ManagerTexts.h"
#include "dbmanager/checks/StatForms.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/core/checks/CheckData.h"
#include "dbmanager/objects/ObjectDialogs.h"
#include "dbmanager/prices/TFrmEditData.h"
#include "foundation/ui/plainqt/FileDialogColumns.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/TextCase.h"
#include "tools/common/Forms.h"
#include "tools/common/QXPathsDLL.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

using tools::GetDbText;

// The code is kept beside the visible text, so that no action has to read it out of the line.
constexpr int codeRole = Qt::UserRole;
/// How often a run lets the window breathe.
constexpr int eventMilliseconds = 40;

std::string codeOf(const QListWidgetItem& item) {
    return typed(item.data(codeRole).toString());
}

/// The text after the first colon and its blank: a name, or "Kod: " and a code.
std::string objectPart(const std::string& line) {
    // "4: Kod: ABC" gives "Kod: ABC", since only the first colon counts. A line without a colon
    // and blank gives an empty text.
    const std::size_t colon = line.find(": ");
    return colon == std::string::npos ? std::string() : line.substr(colon + 2);
}

// With no objects the caption covers both cases. The flag gives the wording for a list even when
// the list holds a single object.
QString objectChoice(int count, bool several) {
    if (count == 0)
        return caption(Text::ObjectOrList);
    return caption(several || count > 1 ? Text::ObjectListChoice : Text::ObjectChoice);
}

// Case is ignored, so "A.QXS" passes, while "a.qxs.txt" does not. The length is tested first
// because substr would otherwise be given a start that has wrapped round.
bool hasSetExtension(std::string_view path) {
    return path.size() >= 4 && equalNoCase(path.substr(path.size() - 4), ".qxs");
}

}  // namespace

TFrmDataCheck::TFrmDataCheck(QWidget* parent) : ManagerDialog(parent) {
    setFont(tools::formFont(tools::formPixels));
    setWindowTitle(caption(Text::CheckPriceData));
    auto* layout = new QVBoxLayout;
    layout->addWidget(objectGroup(ListBtn, AllBtn));
    OptionBox = new QCheckBox(shown(" " + GetDbText(Text::IncludeOptions)));
    layout->addWidget(OptionBox);
    auto* change = new QHBoxLayout;
    ProcChangeEdit = new QLineEdit;
    ProcChangeEdit->setMaxLength(10);
    ProcChangeEdit->setFixedWidth(
        ProcChangeEdit->fontMetrics().horizontalAdvance(QString(11, QLatin1Char('0'))));
    auto* label = new QLabel(caption(Text::PriceChangeLabel));
    label->setBuddy(ProcChangeEdit);
    change->addWidget(label);
    change->addWidget(ProcChangeEdit);
    change->addWidget(new QLabel(QStringLiteral("%")));
    change->addStretch();
    layout->addLayout(change);
    ErrCondBox = new QCheckBox(shown(" " + GetDbText(Text::BadRelations)));
    VoidDayBox = new QCheckBox(shown(" " + GetDbText(Text::VoidDays)));
    layout->addWidget(ErrCondBox);
    layout->addWidget(VoidDayBox);
    BtnCheck = button(Text::CheckButton);
    BtnCancel = button(Text::Cancel);
    // The form's hidden check-kind group leaves the window this high, with its rows close together and the
    // buttons beside them.
    layout->setSpacing(2);
    // The cast is unchecked: it relies on actionButtons making a QDialogButtonBox.
    auto* buttons = static_cast<QDialogButtonBox*>(actionButtons(BtnCheck, BtnCancel));
    buttons->setOrientation(Qt::Vertical);
    auto* beside = new QHBoxLayout(this);
    beside->setContentsMargins(8, 6, 8, 6);
    beside->addLayout(layout);
    beside->addWidget(buttons);
    constexpr int windowHeight = 212;
    tools::setClientSize(*this, {0, tools::insideOfWindowHeight(windowHeight)});

    ProcChangeEdit->setText(QStringLiteral("15"));
    ErrCondBox->setChecked(true);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The two radio buttons exclude each other, so one signal covers a change in either direction.
    // With no objects, only the choice of all objects can be checked.
    connect(ListBtn, &QRadioButton::toggled, this,
            [this] { BtnCheck->setEnabled(count_ > 0 || AllBtn->isChecked()); });
    checkOnLeave(*ProcChangeEdit, *this, *BtnCancel, [this] { return thresholdGood(); });
    connect(BtnCheck, &QPushButton::clicked, this, [this] {
        // Enter presses the button without leaving the field, so the field's test comes first.
        if (!thresholdGood()) {
            ProcChangeEdit->setFocus();
            return;
        }
        // The field's own test lets an empty text through, so that the user can leave the field; a
        // check can't start without a value, so it is refused here.
        if (ProcChangeEdit->text().isEmpty()) {
            ShowMsg(GetDbText(Text::ValueMissing), GetDbText(Text::PriceChange), InformationOk);
            ProcChangeEdit->setFocus();
            return;
        }
        done(QDialog::Accepted);
    });
}

// Writes the text back without its leading blanks, so that GetOptions later reads the cleaned
// value. An empty text counts as good here.
bool TFrmDataCheck::thresholdGood() {
    const std::string text = StripLeadingBlanks(typed(ProcChangeEdit->text()));
    ProcChangeEdit->setText(shown(text));
    if (text.empty())
        return true;
    const bool digits = std::ranges::all_of(text, [](char c) { return isDigit(c); });
    // Nine digits are at most 999999999, which fits an int; a tenth could overflow it. "0", "-5"
    // and "1.5" are all refused.
    if (digits && text.size() <= 9 && leadingInt(text) > 0)
        return true;
    ShowMsg(GetDbText(Text::BadValue), GetDbText(Text::PriceChange), WarningOk);
    return false;
}

// The count must be stored before a button is checked, because the toggled handler reads it to
// enable the check button.
void TFrmDataCheck::SetObjCount(int count) {
    count_ = count;
    ListBtn->setText(objectChoice(count, false));
    (count == 0 ? AllBtn : ListBtn)->setChecked(true);
}

DataCheckOptions TFrmDataCheck::GetOptions() const {
    return {AllBtn->isChecked(),     OptionBox->isChecked(),        ErrCondBox->isChecked(),
            VoidDayBox->isChecked(), typed(ProcChangeEdit->text()), true};
}

int TFrmDataCheck::exec() {
    // Toggled is silent when the choice stays the same, as when the count goes from 3 to 5, so the
    // button's state is worked out again at each opening.
    BtnCheck->setEnabled(count_ > 0 || AllBtn->isChecked());
    BtnCheck->setFocus();
    return ManagerDialog::exec();
}

// The database, the raw data and the settings are kept as pointers and must outlive the window.
TFrmCheck::TFrmCheck(QWidget* parent, tools::TKessaDB& db, tools::TRawData& raw, const Settings& settings)
    : ManagerDialog(parent), db_(&db), raw_(&raw), settings_(&settings) {
    setWindowTitle(caption(Text::CheckCaption));
    setFont(tools::formFont(tools::formPixels));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    ObjListBox = new QListWidget;
    // Qt then measures one row for all of them, which holds because addLine gives every row the
    // same height.
    ObjListBox->setUniformItemSizes(true);
    left->addWidget(ObjListBox, 1);
    auto* current = new QHBoxLayout;
    Label1 = new QLabel(caption(Text::CurrentObject));
    ObjNameLabel = new QLabel;
    // An object's name may contain characters that Qt would otherwise take for markup.
    ObjNameLabel->setTextFormat(Qt::PlainText);
    current->addWidget(Label1);
    current->addWidget(ObjNameLabel, 1);
    left->addLayout(current);
    Gauge1 = new QProgressBar;
    Gauge1->setRange(0, 100);
    left->addWidget(Gauge1);
    layout->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    BtnEdit = button(Text::Correct);
    BtnDel = button(Text::DeleteSelected);
    BtnSave = button(Text::SaveSelected);
    BtnMark = button(Text::MarkAll);
    BtnSort = button(Text::Sort);
    BtnStat = button(Text::Statistics);
    BtnCancel = button(Text::Cancel);
    for (QPushButton* each : {BtnEdit, BtnDel, BtnSave, BtnMark, BtnSort, BtnStat, BtnCancel}) {
        // In a dialog, Enter would otherwise press one of these buttons, and among them is the one
        // that deletes.
        each->setAutoDefault(false);
        right->addWidget(each);
    }
    Label2 = new QLabel;
    Label2->setTextFormat(Qt::PlainText);
    right->addSpacing(8);
    right->addWidget(Label2);
    right->addStretch();
    layout->addLayout(right);
    constexpr QSize clientSize(396, 322);
    tools::setClientSize(*this, clientSize);
    FrmStat = new TFrmStat(this);
    FrmErrStat = new TFrmErrStat(this);
    FrmErrInfo = new TFrmErrInfo(this);

    // During a run the newest line is made current, which also selects it. Following that would
    // enable the buttons in the middle of the check.
    connect(ObjListBox, &QListWidget::itemSelectionChanged, this, [this] {
        if (!running_)
            followSelection();
    });
    connect(ObjListBox, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { details(item); });
    connect(BtnEdit, &QPushButton::clicked, this, [this] { editLine(); });
    connect(BtnDel, &QPushButton::clicked, this, [this] { deleteSelected(); });
    connect(BtnSave, &QPushButton::clicked, this, [this] { saveSelected(); });
    connect(BtnMark, &QPushButton::clicked, this, [this] { markAll(); });
    connect(BtnSort, &QPushButton::clicked, this, [this] { sortLines(); });
    connect(BtnStat, &QPushButton::clicked, this, [this] { statistics(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

TFrmCheck::~TFrmCheck() = default;

// While a check runs, closing only asks it to stop; the window stays open with the lines found so
// far. Once the run is over, the same call clears the list and closes.
void TFrmCheck::reject() {
    if (running_) {
        cancelled_ = true;
        return;
    }
    ObjListBox->clear();
    ManagerDialog::reject();
}

void TFrmCheck::SetProgress(int percent) {
    // An unchanged percentage leaves the bar alone, so progress may be reported as often as a
    // check likes.
    if (Gauge1->value() != percent)
        Gauge1->setValue(percent);
}

void TFrmCheck::showName(std::string_view name) {
    // The label is drawn only when events go through, so it is set then.
    pendingName_ = name;
}

bool TFrmCheck::addLine(const std::string& line, const std::string& code) {
    // The visible text is read again later, for the statistics and when objects are deleted, so
    // its form of number, colon and object must be kept.
    auto* item = new QListWidgetItem(shown(line));
    item->setData(codeRole, shown(code));
    // Room above the capitals, or the frame of the current line covers the dots of "Ö".
    item->setSizeHint(QSize(0, ObjListBox->fontMetrics().height() + 4));
    ObjListBox->addItem(item);
    // The newest line becomes the current one when the window is next drawn: making it current at once would
    // lay the whole list out again for every line.
    newestShown_ = false;
    return true;
}

// The mark is set for an empty list too; the next added line clears it again.
void TFrmCheck::showNewestLine() {
    if (!newestShown_ && ObjListBox->count() > 0)
        ObjListBox->setCurrentRow(ObjListBox->count() - 1);
    newestShown_ = true;
}

void TFrmCheck::letEventsThrough() {
    // At 39 ms the call returns at once, at 40 ms it goes on. An invalid timer lets the first call
    // of a run through.
    if (sinceEvents_.isValid() && sinceEvents_.elapsed() < eventMilliseconds)
        return;
    ObjNameLabel->setText(shown(pendingName_));
    showNewestLine();
    // This is where a click on Cancel gets in during a run. The timer restarts only afterwards, so
    // the time spent on events is not taken from the check's next stretch.
    QApplication::processEvents();
    sinceEvents_.restart();
}

std::vector<std::string> TFrmCheck::lines() const {
    std::vector<std::string> texts;
    for (int row = 0; row < ObjListBox->count(); ++row)
        texts.push_back(typed(ObjListBox->item(row)->text()));
    return texts;
}

// Builds the legend from the checks that are turned on, then shows the window. The numbers in the
// legend are the finding numbers, which also index the options: with 4 and 6 on, it has two rows,
// starting "4: " and "6: ".
int TFrmCheck::exec() {
    ObjListBox->clear();
    std::string legend;
    const auto addLegend = [&](int number, const TextId& id) {
        legend += (legend.empty() ? "" : "\n") + std::to_string(number) + ": " + GetDbText(id);
    };
    if (objectMode_) {
        if (objectOptions_.priceDatabase) {
            const std::pair<int, const TextId*> rows[] = {
                {4, &Text::StatNoName}, {5, &Text::StatFewData}, {6, &Text::StatOldData}};
            for (const auto& [number, id] : rows)
                if (objectOptions_.on(number))
                    addLegend(number, *id);
        } else {
            const std::pair<int, const TextId*> rows[] = {{1, &Text::StatOldOptions},
                                                          {2, &Text::StatBadCodes},
                                                          {3, &Text::StatNoPrices},
                                                          {7, &Text::Delisted}};
            for (const auto& [number, id] : rows)
                if (objectOptions_.on(number))
                    addLegend(number, *id);
        }
    } else {
        addLegend(1, Text::PriceChange);
        if (relation_)
            addLegend(2, Text::WrongRelation);
        if (voidDays_)
            addLegend(3, Text::VoidDay);
    }
    Label2->setText(shown(legend));
    // Correcting works on the findings of a price check, which an object check does not produce.
    BtnEdit->setVisible(!objectMode_);
    // The timer fires once the dialog's event loop is running, so the window is on the screen
    // before the check begins.
    QTimer::singleShot(0, this, [this] { run(); });
    return ManagerDialog::exec();
}

// Switches all seven buttons alike. Callers that turn them on again must then narrow them down by
// the selection and the number of rows.
void TFrmCheck::enableButtons(bool on) {
    for (QPushButton* each : {BtnEdit, BtnDel, BtnSave, BtnMark, BtnSort, BtnStat, BtnCancel})
        each->setEnabled(on);
}

void TFrmCheck::run() {
    Gauge1->setValue(0);
    checked_ = 0;
    cancelled_ = false;
    for (QPushButton* each : {BtnDel, BtnSave, BtnMark, BtnSort, BtnStat, BtnEdit})
        each->setEnabled(false);
    BtnCancel->setText(caption(Text::Cancel));
    // Sorting may still be on from an earlier run. New lines would then be put in between others,
    // and the last row would not be the newest.
    ObjListBox->setSortingEnabled(false);
    ObjListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    // Must be set before events are let through, so that Cancel stops the run instead of closing
    // the window under it.
    running_ = true;
    sinceEvents_.invalidate();
    QApplication::processEvents();
    if (objectMode_) {
        ObjectCheckRun run(*db_, objectOptions_, *this);
        checked_ = run.Run(list_);
    } else if (check_) {
        // Both are set anew for each run, because findingsOf leaves the check with the per-object
        // setting off.
        check_->SetHost(this);
        check_->SetPerObject(true);
        checked_ = check_->Run();
    }
    running_ = false;
    // Lines added since events were last let through have not been made current yet.
    showNewestLine();
    // After a cancelled run the bar stays where it stopped.
    if (!cancelled_)
        Gauge1->setValue(100);
    ObjNameLabel->clear();
    BtnCancel->setText(caption(Text::Close));
    BtnMark->setEnabled(ObjListBox->count() > 0);
    BtnSort->setEnabled(ObjListBox->count() > 1);
    BtnStat->setEnabled(true);
    // Several rows can be selected only now; during the run the selection just follows the newest
    // line.
    ObjListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ObjListBox->clearSelection();
    BtnDel->setEnabled(false);
    BtnSave->setEnabled(false);
    BtnEdit->setEnabled(false);
    cancelled_ = false;
}

// Correcting takes exactly one line; deleting and saving take one or more.
void TFrmCheck::followSelection() {
    const int selected = static_cast<int>(ObjListBox->selectedItems().size());
    BtnEdit->setEnabled(selected == 1);
    BtnDel->setEnabled(selected > 0);
    BtnSave->setEnabled(selected > 0);
}

void TFrmCheck::markAll() {
    const WaitCursor wait;
    ObjListBox->selectAll();
    followSelection();
}

void TFrmCheck::sortLines() {
    // Rows are ordered by their text, so "10" would come before "9". Sorting stays on until the
    // next run turns it off.
    ObjListBox->setSortingEnabled(true);
    ObjListBox->sortItems();
    followSelection();
}

// Gives the stored findings of one object, or null without a price check or when the check has
// none for the code. Findings marked as changed after an edit are first renewed by checking that
// object alone, so the work is done only when somebody asks for them.
TErrList* TFrmCheck::findingsOf(const std::string& code) {
    TErrList* errors = check_ ? check_->FindErrListByCode(code) : nullptr;
    if (errors && errors->Changed()) {
        const WaitCursor wait;
        tools::TMemObject one(*db_, true);
        one.Add(code);
        // Without a host the repeated check can't add lines to the window or move its progress
        // bar.
        check_->SetHost(nullptr);
        check_->SetObjList(&one);
        check_->SetPerObject(false);
        check_->SetErrList(errors);
        check_->Run();
        // The one-object list is local to this block, so the check must get its own list back
        // before the block ends.
        check_->SetObjList(list_);
        check_->SetHost(this);
        errors->SetChanged(false);
    }
    return errors;
}

void TFrmCheck::editLine() {
    const QList<QListWidgetItem*> selected = ObjListBox->selectedItems();
    if (selected.isEmpty() || !editor_ || !check_)
        return;
    const std::string code = codeOf(*selected.back());
    TErrList* errors = findingsOf(code);
    if (!errors)
        return;
    // The editor gets a list of just this object. The list lives on the stack, so it is taken from
    // the editor again after the dialog closes.
    tools::TMemObject one(*db_, true);
    one.Add(code);
    editor_->SetDBObj(db_);
    editor_->SetObjList(&one);
    editor_->SetBrowseMode(false);
    editor_->SetErrList(errors);
    editor_->SetCheckData(check_);
    editor_->exec();
    // Set whether or not the user changed anything; the next call of findingsOf then checks the
    // object again.
    errors->SetChanged(true);
    editor_->SetObjList(nullptr);
    ObjListBox->setFocus();
}

// Deletes the objects of the selected rows after a question whose default is No. Rows leave the
// list even when their object could not be deleted; those objects are named in one message at the
// end.
void TFrmCheck::deleteSelected() {
    if (ShowMsg(GetDbText(Text::DeleteSelectedQuestion), GetDbText(Text::DeleteSelected), YesNoDefaultNo,
                true) != ResultYes)
        return;
    enableButtons(false);
    Label1->hide();
    ObjNameLabel->setText(shown(GetDbText(Text::DeletingSelected) + "..."));
    const WaitCursor wait;
    ObjListBox->hide();
    Gauge1->setValue(0);
    // Only the size of this list may be used further down, as the loop deletes the items it points
    // to.
    const QList<QListWidgetItem*> selected = ObjListBox->selectedItems();
    GaugeSum gauge(static_cast<int>(selected.size()));
    std::vector<std::string> failed;
    // The row number advances only past rows that stay. When row 0 is removed, the former row 1
    // takes its place and must be looked at next.
    for (int row = 0; row < ObjListBox->count();) {
        QListWidgetItem* item = ObjListBox->item(row);
        if (!item->isSelected()) {
            ++row;
            continue;
        }
        const std::string code = codeOf(*item);
        const std::string object = objectPart(typed(item->text()));
        bool deleted = false;
        // A line that shows a code in place of a name leads to the price file, which is looked up
        // by the code and removed. Any other object is deleted through the database.
        if (object.starts_with(codePrefix())) {
            std::string path;
            std::int32_t size = 0;
            QXTime date;
            deleted = db_->GetPriceInfo(code, path, size, date) && files::remove(path);
        } else {
            deleted = db_->DelObject(code);
        }
        if (!deleted)
            failed.push_back(object);
        // takeItem hands the item over to the caller, so it has to be deleted here. The code and
        // the text were copied from it before.
        delete ObjListBox->takeItem(row);
        SetProgress(gauge.advance());
        QApplication::processEvents();
    }
    Gauge1->setValue(100);
    ObjListBox->show();
    enableButtons(true);
    ObjNameLabel->clear();
    Label1->show();
    // All buttons were just enabled together; this and the next two lines bring them back in step
    // with the selection and the rows that are left.
    followSelection();
    BtnMark->setEnabled(ObjListBox->count() > 0);
    BtnSort->setEnabled(ObjListBox->count() > 1);
    // The reload mark is written when at least one object was deleted: with three selected and
    // three failed it is left alone.
    if (failed.size() < static_cast<std::size_t>(selected.size()))
        tools::OpenIniFile("QXSETUP.INI").setString("VPR", "Reload", "1");
    if (!failed.empty()) {
        std::string names;
        for (const std::string& name : failed)
            names += (names.empty() ? "" : ", ") + name;
        ShowMsg(formatText(GetDbText(Text::NotDeleted), names), GetDbText(Text::DeleteSelected), WarningOk);
    }
}

// A chooser that has been set takes the place of the dialog. No value means that the user gave up.
std::optional<std::string> TFrmCheck::askFile(const std::string& folder, const std::string& file) {
    if (chooseFile)
        return chooseFile(folder, file);
    QFileDialog dialog(this, caption(Text::SaveAs), tools::displayText(folder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("qxs"));
    // Only the part before the first bar is used as Qt's filter: "A|B" gives "A".
    dialog.setNameFilter(caption(Text::ListFilter).section(QLatin1Char('|'), 0, 0));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // saveSelected asks about an existing file itself, so the dialog must not ask as well.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(file.empty() ? QStringLiteral("*.qxs") : tools::displayText(file));
    ui::fitColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return path::fromNative(dialog.selectedFiles().front().toStdString());
}

void TFrmCheck::saveSelected() {
    enableButtons(false);
    const std::string folder = db_->GetPath(QXPathSets);
    std::string file;
    // The loop runs until the list is saved, the save fails or the user gives up. A name with
    // another extension simply brings the dialog back.
    for (;;) {
        const std::optional<std::string> chosen = askFile(folder, file);
        if (!chosen)
            break;
        if (!hasSetExtension(*chosen))
            continue;
        if (files::exists(*chosen)) {
            const int answer =
                ShowMsg(formatText(GetDbText(Text::ReplaceFile), std::string(path::fileName(*chosen))),
                        GetDbText(Text::SaveCaption), YesNoCancel, true);
            // No ends the saving, while Cancel returns to the dialog with the same file name
            // filled in. Yes goes on and writes over the file.
            if (answer == ResultNo)
                break;
            if (answer == ResultCancel) {
                file = std::string(path::fileName(*chosen));
                continue;
            }
        }
        const WaitCursor wait;
        // In the order of the list, not of the clicks that selected them.
        tools::TFileObject list(*db_, true);
        for (int row = 0; row < ObjListBox->count(); ++row)
            if (const QListWidgetItem* item = ObjListBox->item(row); item->isSelected())
                list.Add(codeOf(*item));
        if (!list.SaveToFile(*chosen)) {
            ShowMsg(formatText(GetDbText(Text::ListNotSaved), *chosen), GetDbText(Text::SaveCaption),
                    WarningOk);
            break;
        }
        // Reached only after a successful write, so the receiver is never told of a file that was
        // not saved.
        if (onSaved)
            onSaved(*chosen);
        break;
    }
    enableButtons(true);
    followSelection();
    BtnMark->setEnabled(ObjListBox->count() > 0);
    BtnSort->setEnabled(ObjListBox->count() > 1);
}

// The number of checked objects comes from the last run, but the findings are counted from the
// rows still in the list, so deleted rows no longer count.
void TFrmCheck::statistics() {
    if (!objectMode_) {
        FrmErrStat->SetValues(settings_->StartDate.AsText(), settings_->StopDate.AsText(),
                              std::to_string(ObjListBox->count()), std::to_string(checked_));
        FrmErrStat->exec();
        return;
    }
    // Indexed by finding number, 1 to 7; place 0 belongs to no finding.
    std::array<int, 8> counts{};
    {
        const WaitCursor wait;
        counts = countFindings(lines());
    }
    if (objectOptions_.priceDatabase) {
        // The price database has three kinds of finding, so the fourth row gets an empty caption
        // and is turned off.
        FrmStat->SetCaptions({GetDbText(Text::StatNoName) + " (4):", GetDbText(Text::StatFewData) + " (5):",
                              GetDbText(Text::StatOldData) + " (6):", std::string()});
        FrmStat->SetValues(checked_, ObjListBox->count(),
                           {objectOptions_.on(4), objectOptions_.on(5), objectOptions_.on(6), false},
                           {counts[4], counts[5], counts[6], 0});
    } else {
        FrmStat->SetCaptions(
            {GetDbText(Text::StatOldOptions) + " (1):", GetDbText(Text::StatBadCodes) + " (2):",
             GetDbText(Text::StatNoPrices) + " (3):", GetDbText(Text::Delisted) + " (7):"});
        FrmStat->SetValues(
            checked_, ObjListBox->count(),
            {objectOptions_.on(1), objectOptions_.on(2), objectOptions_.on(3), objectOptions_.on(7)},
            {counts[1], counts[2], counts[3], counts[7]});
    }
    FrmStat->exec();
}

void TFrmCheck::details(QListWidgetItem* item) {
    // Double clicks also arrive while a run lets events through, and fetching the findings then
    // could start a second check inside the first.
    if (!item || running_)
        return;
    const std::string code = codeOf(*item);
    if (objectMode_) {
        std::string name;
        db_->GetObjName(code, name);
        ShowObjectInfo(this, *db_, name, code);
        return;
    }
    // After an edit this checks the object again first, so the figures shown match the present
    // prices.
    const TErrList* errors = findingsOf(code);
    if (!errors || !check_)
        return;
    FrmErrInfo->SetValues(check_->ThresholdText(), errors->OpenDays(), voidDays_, relation_,
                          errors->VoidDayCount(), errors->RelationCount(), errors->ChangeCount(),
                          errors->ClosedDays());
    FrmErrInfo->exec();
}

TFrmCheckObj::TFrmCheckObj(QWidget* parent, TFrmCheck& check) : ManagerDialog(parent), check_(&check) {
    setWindowTitle(caption(Text::CheckObjects));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(objectGroup(ListBtn, AllBtn));
    auto* checks = new QGroupBox(caption(Text::CheckGroup));
    auto* checkLayout = new QGridLayout(checks);
    RegisterBtn = new QRadioButton(caption(Text::ObjectRegister));
    PriceDatabaseBtn = new QRadioButton(caption(Text::PriceDatabase));
    checkLayout->addWidget(RegisterBtn, 0, 0);
    checkLayout->addWidget(PriceDatabaseBtn, 0, 1);
    // The numbers are the finding numbers, and the order here is the order on the screen. The left
    // column gets 1, 2, 3 and 7, the right one 4, 5 and 6. Each column counts its own rows from 1,
    // so the date field lands in row 4, right below box 6.
    const std::pair<int, const TextId*> boxes[] = {
        {1, &Text::BoxOldOptions}, {2, &Text::BoxBadCodes}, {3, &Text::BoxNoPrices}, {7, &Text::DelistedBox},
        {4, &Text::BoxNoName},     {5, &Text::BoxFewData},  {6, &Text::BoxOldData}};
    int row[2] = {1, 1};
    for (const auto& [number, id] : boxes) {
        auto* box = new QCheckBox(shown(" " + GetDbText(*id) + " (" + std::to_string(number) + ")"));
        Boxes[static_cast<std::size_t>(number)] = box;
        const int side = number >= 4 && number <= 6 ? 1 : 0;
        checkLayout->addWidget(box, row[side]++, side);
        // Clicked comes only from the user. Boxes checked by SetObjList do not get here, which is
        // why that method ends with groupChanged.
        connect(box, &QCheckBox::clicked, this, [this] { boxClicked(); });
    }
    DateEdit = new QLineEdit;
    DateEdit->setMaxLength(10);
    DateEdit->setFixedWidth(DateEdit->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00000")));
    checkLayout->addWidget(DateEdit, row[1], 1);
    layout->addWidget(checks);
    BtnCheck = button(Text::CheckButton);
    BtnClose = button(Text::Close);
    layout->addWidget(actionButtons(BtnCheck, BtnClose));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    defaultDate_ = sixMonthsBefore(tools::TUpdDate::CreateToday());
    DateEdit->setText(shown(defaultDate_));

    connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnCheck, &QPushButton::clicked, this, [this] { this->check(); });
    connect(ListBtn, &QRadioButton::toggled, this, [this] { followChoice(); });
    connect(RegisterBtn, &QRadioButton::toggled, this, [this] { groupChanged(); });
}

// A null list selects all objects. The list is not copied, so it must live for as long as this
// dialog may start a check. All boxes are ticked again and the register is chosen.
void TFrmCheckObj::SetObjList(tools::TObjectList* list, bool several) {
    list_ = list;
    RegisterBtn->setChecked(true);
    for (std::size_t number = 1; number < Boxes.size(); ++number)
        Boxes[number]->setChecked(true);
    ListBtn->setText(objectChoice(list ? list->Count() : 0, several));
    (list ? ListBtn : AllBtn)->setChecked(true);
    // Called directly because the radio button gives no signal when it was checked already.
    groupChanged();
}

bool TFrmCheckObj::AnyCheckSelected() const {
    const bool prices = PriceDatabaseBtn->isChecked();
    for (std::size_t number = 1; number < Boxes.size(); ++number) {
        const bool priceBox = number >= 4 && number <= 6;
        // A box counts only when it belongs to the chosen group: with the register chosen, a
        // ticked box 6 does not help.
        if (priceBox == prices && Boxes[number]->isChecked())
            return true;
    }
    return false;
}

void TFrmCheckObj::followChoice() {
    // There must be something to check, a list or all objects, and at least one check to make.
    BtnCheck->setEnabled((list_ || AllBtn->isChecked()) && AnyCheckSelected());
}

void TFrmCheckObj::groupChanged() {
    const bool prices = PriceDatabaseBtn->isChecked();
    for (std::size_t number = 1; number < Boxes.size(); ++number)
        Boxes[number]->setEnabled((number >= 4 && number <= 6) == prices);
    // The date is used by finding 6 alone, so the field follows that box within the price group.
    DateEdit->setEnabled(prices && Boxes[6]->isChecked());
    followChoice();
}

void TFrmCheckObj::boxClicked() {
    followChoice();
    if (!PriceDatabaseBtn->isChecked())
        return;
    DateEdit->setEnabled(Boxes[6]->isChecked());
    // Once the box is cleared the field is disabled and a bad date could no longer be corrected
    // there, so the date from when the dialog opened is put back.
    if (!Boxes[6]->isChecked() && !IsDateText(typed(DateEdit->text())))
        DateEdit->setText(shown(shownDate_));
}

int TFrmCheckObj::exec() {
    // A valid date from last time is kept; anything else gives way to the default of six months
    // before the day the dialog was made.
    if (!IsDateText(typed(DateEdit->text())))
        DateEdit->setText(shown(defaultDate_));
    shownDate_ = typed(DateEdit->text());
    followChoice();
    if (BtnCheck->isEnabled())
        BtnCheck->setFocus();
    return ManagerDialog::exec();
}

void TFrmCheckObj::check() {
    const std::string date = StripLeadingBlanks(typed(DateEdit->text()));
    if (Boxes[6]->isChecked() && !IsDateText(date)) {
        ShowMsg(GetDbText(Text::BadDate) + "\r" + GetDbText(Text::DateForm), GetDbText(Text::OldDataCaption),
                WarningOk);
        DateEdit->setFocus();
        return;
    }
    ObjectCheckOptions options;
    options.allObjects = AllBtn->isChecked();
    options.priceDatabase = PriceDatabaseBtn->isChecked();
    // Boxes of the group that was not chosen are passed on as well. The result window looks only
    // at the numbers of the group that priceDatabase names.
    for (std::size_t number = 1; number < Boxes.size(); ++number)
        options.findings[number] = Boxes[number]->isChecked();
    options.oldDataDate = date;
    // All three must be set before exec, because the check starts as soon as the window's event
    // loop runs and reads them then.
    check_->SetObjList(list_);
    check_->SetObjChecks(options);
    check_->SetObjMode(true);
    check_->exec();
}

}  // namespace morvalen::kasdb
