#include "dbmanager/objects/TFrmEditObjList.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "database/api/SessionCalls.h"
#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/core/ListPrint.h"
#include "dbmanager/objects/ObjectDialogs.h"
#include "foundation/ui/plainqt/FileDialogColumns.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/TextCase.h"
#include "tools/common/Forms.h"
#include "tools/common/QXPathsDLL.h"
#include "tools/common/print/PageWriter.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

using tools::GetDbText;

constexpr int codeRole = Qt::UserRole;

std::string codeOf(const QListWidgetItem& item) {
    return typed(item.data(codeRole).toString());
}

std::string bareName(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

TFrmPrint::TFrmPrint(QWidget* parent) : QDialog(parent, tools::dialogBorder) {
    auto* layout = new QVBoxLayout(this);
    MsgLabel = new QLabel;
    PageLabel = new QLabel;
    MsgLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(MsgLabel);
    layout->addWidget(PageLabel);
    BtnCancel = button(Text::Cancel);
    layout->addWidget(BtnCancel, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(BtnCancel, &QPushButton::clicked, this, [this] { cancelled_ = true; });
}

void TFrmPrint::SetTexts(const std::string& title, const std::string& message) {
    setWindowTitle(shown(title));
    MsgLabel->setText(shown(message));
}

void TFrmPrint::SetPage(int page) {
    PageLabel->setText(shown(formatText(GetDbText(Text::PageNumber), page)));
}

void TFrmPrint::start() {
    cancelled_ = false;
    // Shown without a loop of its own, so the dialogs' own fitting of the caption does not run.
    fitTitle(*this);
    show();
    QApplication::processEvents();
}

TFrmEditObjList::TFrmEditObjList(QWidget* parent, tools::TKessaDB& db)
    : ManagerDialog(parent), db_(&db), pager_(db) {
    auto* layout = new QGridLayout(this);
    AllObjBox = new tools::TSmartListBox;
    AllObjBox->setMultiSelect(true);
    // As many rows as the form's height holds above the search field and the buttons.
    AllObjBox->setVisibleRows(11);
    pager_.connect(*AllObjBox);
    ObjListBox = new QListWidget;
    ObjListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    BtnRight = new QPushButton(QStringLiteral("&>>"));
    BtnLeft = new QPushButton(QStringLiteral("&<<"));
    BtnRight->setDefault(true);
    BtnUp = new QPushButton(QString(QChar(0x25B2)));
    BtnDown = new QPushButton(QString(QChar(0x25BC)));
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(BtnRight);
    middle->addWidget(BtnLeft);
    middle->addStretch();
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(BtnUp);
    arrows->addWidget(BtnDown);
    arrows->addStretch();
    auto* fileRow = new QHBoxLayout;
    auto* label1 = new QLabel(caption(Text::NameColon));
    label1->setTextFormat(Qt::PlainText);
    FileLabel = new QLabel;
    FileLabel->setTextFormat(Qt::PlainText);
    fileRow->addWidget(label1);
    fileRow->addWidget(FileLabel, 1);
    auto* buttons = new QHBoxLayout;
    BtnSave = new QPushButton(shown(GetDbText(Text::Save) + "..."));
    BtnSort = button(Text::Sort);
    BtnPrint = button(Text::Print);
    BtnClose = button(Text::Close);
    buttons->addStretch();
    for (QPushButton* each : {BtnSave, BtnSort, BtnPrint, BtnClose})
        buttons->addWidget(each);
    layout->addWidget(AllObjBox, 0, 0, 2, 1);
    layout->addLayout(middle, 0, 1, 2, 1);
    layout->addLayout(fileRow, 0, 2);
    layout->addWidget(ObjListBox, 1, 2);
    layout->addLayout(arrows, 1, 3);
    layout->addLayout(buttons, 2, 0, 1, 4);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    printWindow = new TFrmPrint(this);
    setFormSize(*this, {612, 291});

    connect(BtnRight, &QPushButton::clicked, this, &TFrmEditObjList::moveRight);
    connect(BtnLeft, &QPushButton::clicked, this, &TFrmEditObjList::moveLeft);
    connect(BtnSort, &QPushButton::clicked, this, &TFrmEditObjList::sortLines);
    connect(BtnUp, &QPushButton::clicked, this, [this] { moveLine(-1); });
    connect(BtnDown, &QPushButton::clicked, this, [this] { moveLine(1); });
    connect(BtnSave, &QPushButton::clicked, this, [this] { SaveList(); });
    connect(BtnPrint, &QPushButton::clicked, this, &TFrmEditObjList::Print);
    connect(BtnClose, &QPushButton::clicked, this, &TFrmEditObjList::reject);
    connect(ObjListBox, &QListWidget::itemSelectionChanged, this, &TFrmEditObjList::followSelection);
    connect(ObjListBox, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const std::string code = codeOf(*item);
        std::string name;
        db_->GetObjName(code, name);
        ShowObjectInfo(this, *db_, name, code);
    });
}

std::string TFrmEditObjList::fileName() const {
    return typed(FileLabel->text());
}

void TFrmEditObjList::enableListButtons(bool on) {
    BtnSave->setEnabled(on);
    BtnSort->setEnabled(on);
    BtnPrint->setEnabled(on);
    BtnLeft->setEnabled(on);
}

void TFrmEditObjList::followSelection() {
    const int selected = static_cast<int>(ObjListBox->selectedItems().size());
    BtnUp->setEnabled(selected == 1);
    BtnDown->setEnabled(selected == 1);
    BtnLeft->setEnabled(selected >= 1);
}

int TFrmEditObjList::exec() {
    {
        const WaitCursor wait;
        pager_.forget();
        AllObjBox->SetCount(db_->FilterSize());
        AllObjBox->GotoItem(1);
        AllObjBox->SetRedraw(true);
        AllObjBox->RefreshPage();
        AllObjBox->FocusSearch();
        AllObjBox->ClearMarks();
        ObjListBox->clear();
        tools::TObjectList* list = place_ ? place_->get() : nullptr;
        if (editMode_ && list) {
            for (bool more = list->Count() > 0 && list->First(); more; more = list->Next()) {
                std::string code;
                std::string name;
                list->GetCode(code);
                list->GetName(name);
                addLine(ObjListBox->count(), name, code);
            }
            enableListButtons(true);
            BtnLeft->setEnabled(false);
            BtnRight->setEnabled(ObjListBox->count() < tools::TObjectList::ListLimit);
            const std::string file = list->GetFileName();
            FileLabel->setText(shown(file.empty() ? GetDbText(Text::StandardQxs) : bareName(file)));
            setWindowTitle(caption(Text::EditList));
        } else {
            enableListButtons(false);
            BtnRight->setEnabled(true);
            FileLabel->clear();
            setWindowTitle(caption(Text::CreateList));
        }
        unchanged_ = true;
        BtnUp->setEnabled(false);
        BtnDown->setEnabled(false);
    }
    return ManagerDialog::exec();
}

void TFrmEditObjList::addLine(int before, const std::string& name, const std::string& code) {
    auto* item = new QListWidgetItem(shown(name.empty() ? codePrefix() + code : name));
    item->setData(codeRole, shown(code));
    ObjListBox->insertItem(before, item);
}

void TFrmEditObjList::moveRight() {
    // Marked objects go in only with a name; the current one, when none is marked, goes in as it is listed.
    // So marking only objects without a name changes nothing.
    const bool marked = AllObjBox->MarkCount() > 0;
    std::vector<std::pair<std::string, std::string>> lines;
    for (const std::string& code : chosenCodes(*db_, *AllObjBox)) {
        if (std::string name; db_->GetObjName(code, name) && !(marked && name.empty()))
            lines.emplace_back(std::move(name), code);
    }
    AllObjBox->FocusSearch();
    if (lines.empty() || ObjListBox->count() >= tools::TObjectList::ListLimit)
        return;

    unchanged_ = false;
    if (ObjListBox->count() == 0)
        enableListButtons(true);
    const QList<QListWidgetItem*> selected = ObjListBox->selectedItems();
    int place = ObjListBox->count();
    if (!selected.isEmpty()) {
        // Before the topmost selected line, which alone stays selected.
        place = ObjListBox->row(
            *std::ranges::min_element(selected, [this](QListWidgetItem* a, QListWidgetItem* b) {
                return ObjListBox->row(a) < ObjListBox->row(b);
            }));
    }
    ObjListBox->clearSelection();
    QListWidgetItem* last = nullptr;
    for (const auto& [name, code] : lines) {
        if (ObjListBox->count() >= tools::TObjectList::ListLimit)
            break;
        addLine(place, name, code);
        last = ObjListBox->item(place++);
    }
    ObjListBox->setCurrentItem(last);
    last->setSelected(true);
    BtnRight->setEnabled(ObjListBox->count() < tools::TObjectList::ListLimit);
    followSelection();
}

void TFrmEditObjList::moveLeft() {
    const QList<QListWidgetItem*> selected = ObjListBox->selectedItems();
    if (selected.isEmpty())
        return;
    unchanged_ = false;
    for (QListWidgetItem* item : selected)
        delete item;
    // A list read from a file can be longer than the limit; it takes more only once it is below.
    BtnRight->setEnabled(ObjListBox->count() < tools::TObjectList::ListLimit);
    if (ObjListBox->count() == 0)
        enableListButtons(false);
    followSelection();
    BtnLeft->setEnabled(false);
    AllObjBox->FocusSearch();
}

void TFrmEditObjList::sortLines() {
    unchanged_ = false;
    // In the order of the alphabet, so that Å, Ä and Ö follow Z as users read them.
    std::vector<QListWidgetItem*> items;
    std::vector<QListWidgetItem*> selected;
    while (ObjListBox->count() > 0) {
        QListWidgetItem* item = ObjListBox->item(0);
        if (item->isSelected())
            selected.push_back(item);
        items.push_back(ObjListBox->takeItem(0));
    }
    std::ranges::stable_sort(items, [](const QListWidgetItem* a, const QListWidgetItem* b) {
        return collate(typed(a->text()), typed(b->text())) < 0;
    });
    for (QListWidgetItem* item : items)
        ObjListBox->addItem(item);
    for (QListWidgetItem* item : selected)
        item->setSelected(true);
    followSelection();
    AllObjBox->FocusSearch();
}

void TFrmEditObjList::moveLine(int by) {
    const QList<QListWidgetItem*> selected = ObjListBox->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = ObjListBox->row(selected.front());
    const int target = row + by;
    if (target < 0 || target >= ObjListBox->count())
        return;
    unchanged_ = false;
    QListWidgetItem* item = ObjListBox->takeItem(row);
    ObjListBox->insertItem(target, item);
    ObjListBox->clearSelection();
    ObjListBox->setCurrentItem(item);
    item->setSelected(true);
}

std::optional<std::string> TFrmEditObjList::askFile(const std::string& folder, const std::string& name) {
    if (chooseFile)
        return chooseFile(folder, name);
    QFileDialog dialog(this, caption(Text::SaveAs), tools::displayText(folder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(caption(Text::ListFilter).section(QLatin1Char('|'), 0, 0));
    dialog.setDefaultSuffix(QStringLiteral("qxs"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.selectFile(shown(name));
    ui::fitColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return path::fromNative(dialog.selectedFiles().front().toStdString());
}

bool TFrmEditObjList::SaveList() {
    tools::TObjectList* current = place_ ? place_->get() : nullptr;
    const std::string ownFile = current ? current->GetFileName() : std::string();
    std::string folder = ownFile.empty() ? db_->GetPath(QXPathSets) : std::string(path::folderOf(ownFile));
    std::string proposed = fileName();
    for (;;) {
        std::optional<std::string> chosen = askFile(folder, proposed);
        if (!chosen)
            return false;
        std::string path = *chosen;
        if (bareName(path).find('.') == std::string::npos)
            path += ".qxs";
        if (!endsWithNoCase(path, ".QXS")) {
            ShowMsg(GetDbText(Text::OnlySaveQxs), GetDbText(Text::SaveCaption), InformationOk);
            continue;
        }
        if (files::exists(path) && !(!ownFile.empty() && equalNoCase(path, ownFile))) {
            const int answer = ShowMsg(formatText(GetDbText(Text::ReplaceFile), bareName(path)),
                                       GetDbText(Text::SaveCaption), YesNoCancel);
            if (answer == ResultNo)
                return true;
            if (answer != ResultYes) {
                proposed = bareName(path);
                continue;
            }
        }
        const WaitCursor wait;
        // The limit only refuses adding: a longer list, loaded from a file, is saved whole.
        const bool limited = ObjListBox->count() <= tools::TObjectList::ListLimit;
        auto list = std::make_unique<tools::TFileObject>(*db_, limited);
        for (int row = 0; row < ObjListBox->count(); ++row)
            list->Add(codeOf(*ObjListBox->item(row)));
        if (!list->SaveToFile(path)) {
            ShowMsg(formatText(GetDbText(Text::ListNotSaved), path), GetDbText(Text::SaveCaption), WarningOk);
            return false;
        }
        list->First();
        if (place_)
            *place_ = std::move(list);
        if (onSaved)
            onSaved(path);
        FileLabel->setText(shown(bareName(path)));
        unchanged_ = true;
        return true;
    }
}

void TFrmEditObjList::reject() {
    if (unchanged_ || ObjListBox->count() == 0)
        return ManagerDialog::reject();
    const std::string file = fileName();
    std::string question;
    if (!editMode_)
        question = GetDbText(Text::SaveNewList);
    else if (!file.empty() && place_ && *place_ && (*place_)->IsFile())
        question = formatText(GetDbText(Text::SaveChangesIn), toLower(file));
    else
        question = GetDbText(Text::SaveListChanges);
    const int answer = ShowMsg(question, GetDbText(Text::SaveList), YesNoCancel, true);
    if (answer == ResultNo || (answer == ResultYes && SaveList()))
        ManagerDialog::reject();
}

void TFrmEditObjList::Print() {
    const std::string file = fileName();
    const std::string title = file.empty() ? GetDbText(Text::Untitled) : toLower(file);
    std::optional<tools::PrintChoice> choice = tools::choosePrinter(this, title);
    if (!choice)
        return;
    std::vector<ListLine> lines;
    for (int row = 0; row < ObjListBox->count(); ++row) {
        const QListWidgetItem& item = *ObjListBox->item(row);
        const std::string code = codeOf(item);
        const bool nameless = CodePrefixLen(typed(item.text())) > 0;
        lines.push_back({nameless ? std::string() : typed(item.text()), code});
    }
    printWindow->SetTexts(GetDbText(Text::PrintingList),
                          formatText(GetDbText(Text::PrintingListNamed), title));
    printWindow->SetPage(1);
    printWindow->start();
    tools::PageWriter writer(*choice->surface, [this] {
        QApplication::processEvents();
        return printWindow->cancelled();
    });
    const bool printed = printObjectList(writer, choice->copies, title, lines,
                                         [this](int page) { printWindow->SetPage(page); });
    printWindow->hide();
    if (!printed)
        ShowMsg(GetDbText(Text::ListPrintCancelled), GetDbText(Text::Printing), InformationOk);
}

}  // namespace morvalen::kasdb
