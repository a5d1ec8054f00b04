/*
 * Lets the user pick objects from the database's filtered instruments. FilterPager answers the
 * list box's callbacks by moving the database filter, so the box and the pager must agree on where
 * that filter stands. exec() sizes the box from the filter and sets the texts for choosing several
 * objects or one. On acceptance chosenCodes() turns rows into codes, and the resulting list goes
 * to the owner through place_.
 */
#include "dbmanager/objects/TFrmGetObj.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "database/texts/ManagerTexts.h"

namespace morvalen::kasdb {

void FilterPager::connect(tools::TSmartListBox& box) {
    box.OnGoto = [this](int index) { GotoIndex(index); };
    box.OnGetItem = [this](std::string& item) { GetItem(item); };
    box.OnGetNames = [this](std::vector<std::string>& names, int count) { GetNames(names, count); };
    box.OnSearch = [this](const std::string& text, int& found, tools::TSmartListBoxStatus& status) {
        Search(text, found, status);
    };
}

// A lastIndex_ of 0 means that the position is unknown. From 7, index 8 goes through FilterNext
// and 6 through FilterPrev, while 20, or 7 again, takes FilterGoto.
void FilterPager::GotoIndex(int index) {
    // A step to a neighbour is cheaper than a jump.
    if (lastIndex_ == 0 && index == 1)
        db_->FilterFirst();
    else if (lastIndex_ != 0 && index == lastIndex_ + 1)
        db_->FilterNext();
    else if (lastIndex_ != 0 && index == lastIndex_ - 1)
        db_->FilterPrev();
    else
        db_->FilterGoto(index);
    lastIndex_ = index;
}

void FilterPager::GetItem(std::string& item) {
    db_->FilterGetName(item);
}

void FilterPager::GetNames(std::vector<std::string>& names, int count) {
    db_->FilterGetNames(names, count);
}

void FilterPager::Search(const std::string& text, int& newIndex, tools::TSmartListBoxStatus& status) {
    if (db_->FilterSearch(text)) {
        // The search has moved the filter, so lastIndex_ must follow, or the next GotoIndex would
        // step from the wrong row. A miss leaves both indexes as they were.
        newIndex = lastIndex_ = db_->FilterCurrent();
        status = tools::TSmartListBoxStatus::slbOk;
    } else {
        status = tools::TSmartListBoxStatus::slbNotFound;
    }
}

// Rows count from 1. Marks take precedence over the current row, rows without a code are skipped,
// and an empty box gives an empty vector.
std::vector<std::string> chosenCodes(tools::TKessaDB& db, const tools::TSmartListBox& box) {
    std::vector<std::string> codes;
    std::string code;
    if (box.MarkCount() > 0) {
        for (int index = 1; index <= box.ItemCount(); ++index)
            if (box.IsMarked(index) && db.GetObjCodeFromIdx(index, code))
                codes.push_back(code);
    } else if (box.ItemCount() > 0 && db.GetObjCodeFromIdx(box.CurrentIndex(), code)) {
        codes.push_back(code);
    }
    return codes;
}

TFrmGetObj::TFrmGetObj(QWidget* parent, tools::TKessaDB& db) : ManagerDialog(parent), db_(&db), pager_(db) {
    auto* layout = new QVBoxLayout(this);
    AllObjBox = new tools::TSmartListBox;
    AllObjBox->setMultiSelect(true);
    AllObjBox->setVisibleRows(16);
    AllObjBox->setMinimumWidth(AllObjBox->fontMetrics().horizontalAdvance(QString(32, QLatin1Char('M'))));
    pager_.connect(*AllObjBox);
    layout->addWidget(AllObjBox);
    auto* buttons = new QDialogButtonBox;
    BtnOK = button(Text::Ok);
    BtnCancel = button(Text::Cancel);
    BtnOK->setDefault(true);
    buttons->addButton(BtnOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(BtnCancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &TFrmGetObj::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(&AllObjBox->listWidget(), &QListWidget::itemDoubleClicked, this, &TFrmGetObj::accept);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int TFrmGetObj::exec() {
    // Forgetting the position makes the first move absolute instead of a step from where an
    // earlier showing ended.
    pager_.forget();
    AllObjBox->SetCount(db_->FilterSize());
    if (multiple_) {
        setWindowTitle(caption(Text::ChooseObjects));
        BtnOK->setText(caption(Text::Ok));
        AllObjBox->GotoItem(1);
    } else {
        setWindowTitle(caption(Text::NameToCodeCaption));
        BtnOK->setText(caption(Text::Translate));
        AllObjBox->setDefaultItem(defaultText_);
    }
    AllObjBox->SetRedraw(true);
    AllObjBox->RefreshPage();
    AllObjBox->ClearMarks();
    AllObjBox->FocusSearch();
    return ManagerDialog::exec();
}

void TFrmGetObj::accept() {
    const WaitCursor wait;
    auto list = std::make_unique<tools::TMemObject>(*db_, multiple_);
    for (const std::string& code : chosenCodes(*db_, *AllObjBox))
        list->Add(code);
    // The move deletes the list that the owner held before. With no place set, the new list dies
    // here.
    if (place_)
        *place_ = std::move(list);
    ManagerDialog::accept();
}

}  // namespace morvalen::kasdb
