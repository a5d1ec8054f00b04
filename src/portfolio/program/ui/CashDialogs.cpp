/*
 * Collects and checks what the user types about a portfolio's money and hands it back to the
 * caller; no portfolio is changed here. The constructors lay out the fields and connect the
 * signals, and Run refills the fields, shows the dialog modally and returns a value only after it
 * was accepted. The accept overrides stand between OK and QDialog::accept: a failed check gives a
 * message, moves the focus and leaves the dialog open, so the result member only ever takes
 * checked input. The list dialog has two button handlers whose work depends on the mode that Run
 * sets before showing it.
 */
#include "portfolio/program/ui/CashDialogs.h"

#include <QGridLayout>

#include "portfolio/program/core/Global.h"
#include "portfolio/program/core/PortfolioFiles.h"
#include "portfolio/program/core/Settings.h"
#include "portfolio/program/core/Sheets.h"
#include "portfolio/program/ui/Forms.h"
#include "tools/common/Forms.h"

namespace morvalen::morport {
namespace {

// The count must not be negative: the cast would turn -1 into the largest size_t, and the string
// constructor would throw.
std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

/// Only A to Z, as the captions of changed entries have it.
std::string asciiLower(std::string text) {
    // The text is the function's own copy, so it is changed in place. 'D' is 68, and 68 - 65 + 97
    // gives 100, 'd'; digits, blanks and the bytes of accented letters stay as they are.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

PortfolioDialog::PortfolioDialog(QWidget* owner, std::string setsFolder)
    : QDialog(owner, tools::dialogBorder),
      setsFolder_(std::move(setsFolder)),
      name_(new QLineEdit),
      date_(new tools::DateEdit),
      cash_(new QLineEdit),
      parts_label_(new QLabel(Colon(Text::PartsLabel))),
      parts_(new QLineEdit),
      list_(new QLineEdit) {
    // The widgets are made without a parent. The layout belongs to this dialog and passes each
    // added widget to it, so the dialog deletes them and the members are plain pointers.
    auto* layout = new QGridLayout(this);
    name_->setMaxLength(30);
    name_->setMinimumWidth(name_->fontMetrics().horizontalAdvance(QString(26, 'M')));
    cash_->setMaxLength(10);
    parts_->setMaxLength(10);
    list_->setMaxLength(8);
    layout->addWidget(BuddyLabel(Colon(Text::PortNameLabel), name_), 0, 0);
    layout->addWidget(name_, 0, 1);
    layout->addWidget(BuddyLabel(Colon(Text::StartDateLabel), date_), 1, 0);
    layout->addWidget(date_, 1, 1, ::Qt::AlignLeft);
    layout->addWidget(BuddyLabel(Colon(Text::CashAmountLabel), cash_), 2, 0);
    layout->addWidget(cash_, 2, 1);
    // This label is kept as a member, unlike the other rows' labels, because Run hides it together
    // with its field.
    parts_label_->setBuddy(parts_);
    layout->addWidget(parts_label_, 3, 0);
    layout->addWidget(parts_, 3, 1);
    layout->addWidget(BuddyLabel(Colon(Text::ObjListLabel), list_), 4, 0, 1, 2);
    layout->addWidget(list_, 5, 0, 1, 2);
    const OkCancel buttons = AddButtons(*this, *layout, Text::Ok, Text::Cancel);
    // Enter in the date field, as in every other field, reaches the default button: OK.
    connect(buttons.ok, &QPushButton::clicked, this, &PortfolioDialog::accept);
    // The dialog follows the size that its layout asks for, so it shrinks when Run hides the parts
    // row and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Sets each field, also to empty for a new portfolio, so that nothing typed in an earlier run is
// left. The mode flags must be set before exec, since accept reads them while the dialog is open.
std::optional<TPortfolioInput> PortfolioDialog::Run(bool useParts,
                                                    const std::optional<TPortfolioInput>& current) {
    useParts_ = useParts;
    editing_ = current.has_value();
    name_->setText(editing_ ? Tr(current->Name) : QString());
    date_->setValue(editing_ ? current->StartDate : std::string());
    cash_->setText(editing_ ? QFixed(current->Cash, 2) : QString());
    parts_->setText(editing_ ? QFixed(current->Parts, 5) : QString());
    previousList_ = editing_ ? current->ObjectListFile : std::string();
    list_->setText(Tr(previousList_));
    parts_label_->setVisible(useParts_);
    parts_->setVisible(useParts_);
    tools::setCaption(*this, Txt(editing_ ? Text::ChangePortfolio : Text::NewPortfolio));
    name_->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return result_;
}

// The checks run in the order date, cash, parts, list name, and the first that fails ends the
// attempt, so the user gets one message at a time. result_ is assigned only after the last of
// them.
void PortfolioDialog::accept() {
    TPortfolioInput input;
    input.Name = StripLeadingBlanks(Narrow(name_->text()));
    // The stripped name is written back, so the field shows the name as it will be returned if a
    // later check keeps the dialog open.
    name_->setText(Tr(input.Name));
    input.StartDate = date_->value();
    if (!IsValidDateText(input.StartDate)) {
        Inform(Text::BadDate, Text::DateCaption);
        date_->setFocus();
        return;
    }
    const std::optional<float> cash = TypedNumber(*cash_);
    // TypedNumber gives no value for text it cannot use, so that is tested before the value is
    // read. Zero is refused too: the opening cash must be above 0.
    if (!cash || *cash <= 0) {
        Inform(Text::BadCashAmount, Text::CashAmount);
        cash_->setFocus();
        return;
    }
    input.Cash = *cash;
    if (useParts_) {
        const std::optional<float> parts = TypedNumber(*parts_);
        if (!parts || *parts <= 0) {
            Inform(Text::BadParts, Text::LabelParts);
            parts_->setFocus();
            return;
        }
        input.Parts = *parts;
    } else {
        // The parts field is hidden in this case, so the parts follow from the cash and the
        // field's text is ignored, also when a portfolio is changed.
        input.Parts = DefaultParts(input.Cash);
    }
    const std::string list = StripLeadingBlanks(Narrow(list_->text()));
    // A typed dot is refused because the extension is added below: "mylist" becomes "mylist.qxs".
    // An empty name is refused by the same test but gets its own message.
    if (list.empty() || list.find('.') != std::string::npos || !IsPlainFileName(list)) {
        Inform(list.empty() ? Text::NoObjListName : Text::BadObjListName, Text::LabelObjList);
        list_->setFocus();
        return;
    }
    // The question comes only when the list exists and its name is new to this portfolio; an
    // unchanged name during a change asks nothing. Anything but Yes returns to the name field with
    // the other input intact.
    if (ObjListExists(setsFolder_, list) && (!editing_ || list != previousList_) &&
        MsgBox(Txt(Text::ObjListExists), Txt(Text::LabelObjList), Box::YesNoDefaultNo) != Answer::Yes) {
        list_->setFocus();
        return;
    }
    input.ObjectListFile = list + ".qxs";
    result_ = input;
    QDialog::accept();
}

CashDialog::CashDialog(QWidget* owner)
    : QDialog(owner, tools::dialogBorder), amount_(new QLineEdit), date_(new tools::DateEdit) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(BuddyLabel(Colon(Text::CashAmountLabel), amount_), 0, 0);
    layout->addWidget(amount_, 0, 1);
    layout->addWidget(BuddyLabel(Colon(Text::DateLabel), date_), 1, 0);
    layout->addWidget(date_, 1, 1, ::Qt::AlignLeft);
    const OkCancel buttons = AddButtons(*this, *layout, Text::Ok, Text::Cancel);
    connect(buttons.ok, &QPushButton::clicked, this, &CashDialog::accept);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The two flags choose the kind: money in is a deposit, or a dividend with extra; money out is a
// withdrawal, or fees with extra. The kind only sets the caption. The returned amount is positive
// for all four, so the caller must keep the direction itself.
std::optional<CashDialog::Entry> CashDialog::Run(bool moneyIn, bool extra, const std::string& start,
                                                 const std::string& defaultDate, bool useToday,
                                                 std::optional<float> editing) {
    const TextId& kind =
        moneyIn ? (extra ? Text::Dividend : Text::Deposit) : (extra ? Text::Fees : Text::Withdrawal);
    std::string caption = Txt(kind);
    if (editing)
        caption = Txt(Text::ChangeCaption) + " " + asciiLower(caption);
    tools::setCaption(*this, caption);
    start_ = start;
    // The given date is filled in for a changed entry or when useToday is set; otherwise the field
    // is given an empty date.
    date_->setValue(useToday || editing ? defaultDate : std::string());
    amount_->setText(editing ? QFixed(*editing, 2) : QString());
    amount_->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return entry_;
}

void CashDialog::accept() {
    const std::optional<float> amount = TypedNumber(*amount_);
    if (!amount || *amount <= 0) {
        Inform(Text::BadCashAmount, Text::CashAmount);
        amount_->setFocus();
        return;
    }
    const std::string date = date_->value();
    // The dates are compared as text, after the validity check. An entry on the start date itself
    // passes; only an earlier one is refused.
    if (!IsValidDateText(date) || date < start_) {
        Inform(Text::BadDate, Text::DateCaption);
        date_->setFocus();
        return;
    }
    entry_ = {date, *amount};
    QDialog::accept();
}

CashListDialog::CashListDialog(QWidget* owner)
    : QDialog(owner, tools::dialogBorder),
      list_(LineList(54, 14)),
      header_(ListHeading(*list_)),
      first_(new QPushButton),
      second_(new QPushButton),
      close_(new QPushButton) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(header_, 0, 0, 1, 4);
    layout->addWidget(list_, 1, 0, 1, 4);
    layout->setColumnStretch(0, 1);
    layout->addWidget(first_, 2, 1);
    layout->addWidget(second_, 2, 2);
    layout->addWidget(close_, 2, 3);
    // Enter closes the list by default rather than printing or changing something.
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(first_, &QPushButton::clicked, this, &CashListDialog::first);
    connect(second_, &QPushButton::clicked, this, &CashListDialog::second);
    // A double click is a shortcut for the change button. In show mode the same handler prints, so
    // the double click is ignored there.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        if (!showMode_)
            first();
    });
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<CashListDialog::Choice> CashListDialog::Run(const std::vector<TCashRec>& cash, bool useParts,
                                                          bool showMode, const std::string& portfolioName) {
    // Only the address is kept, for the text export in second. The caller's vector must live and
    // stay unchanged until Run returns.
    cash_ = &cash;
    useParts_ = useParts;
    showMode_ = showMode;
    portfolioName_ = portfolioName;
    tools::setCaption(*this, Txt(showMode ? Text::CashShow : Text::CashChange));
    first_->setText(showMode ? Tr(Txt(Text::PrintButton) + "...") : Tr(Text::ChangeButton));
    second_->setText(showMode ? Tr(Txt(Text::WriteTextButton) + "...") : Tr(Text::RemoveButton));
    close_->setText(Tr(showMode ? Text::Close : Text::Cancel));
    list_->clear();
    for (const TCashRec& entry : cash)
        list_->addItem(Tr(CashLine(entry, useParts, Separator(), Lang())));
    // The columns of the list are 13 characters apart; the heading follows them in the list's face.
    const std::string header = PadNumber(Txt(Text::DateCaption), 12) + " " +
                               PadNumber(Txt(Text::ColType), 12) + " " + PadNumber(Txt(Text::ColAmount), 12) +
                               (useParts ? " " + Txt(Text::ColParts) : std::string());
    header_->setText(Tr(header));
    close_->setFocus();
    // Show mode never returns a choice, since choice_ may still hold one from an earlier run.
    if (exec() != QDialog::Accepted || showMode)
        return std::nullopt;
    return choice_;
}

// Fills only the index of choice_; the caller sets the action and accepts the dialog after a true
// result.
bool CashListDialog::chosen(const TextId& firstMessage) {
    // Qt keeps the current row and the selection apart, so a row counts only when it is both;
    // otherwise it is -1.
    const int row = list_->currentItem() && list_->currentItem()->isSelected() ? list_->currentRow() : -1;
    const std::string caption = Narrow(windowTitle());
    // Row 0 is the opening deposit and can be neither changed nor removed here. The caller passes
    // the message that fits its own action.
    if (row < 0 || row == 0) {
        MsgBox(Txt(row < 0 ? Text::NoCashChosen : firstMessage), caption, Box::Information);
        close_->setFocus();
        return false;
    }
    // Run adds one row per cash entry in the same order, so the row is also the index in the
    // vector: row 3 is cash[3].
    choice_.Index = static_cast<std::size_t>(row);
    return true;
}

void CashListDialog::first() {
    if (showMode_) {
        std::string heading = Txt(Text::DateCaption) + blanks(9) + Txt(Text::ColType) + blanks(11) +
                              Txt(Text::ColAmount) +
                              (useParts_ ? blanks(8) + Txt(Text::ColParts) + blanks(2) : blanks(3));
        std::vector<std::string> lines;
        // Printing takes the lines from the list as displayed, so the paper shows the same padded
        // columns under a heading spaced with blanks.
        for (int row = 0; row < list_->count(); ++row)
            lines.push_back(Narrow(list_->item(row)->text()));
        PrintLines(this, ListTitle(portfolioName_, *this), heading, lines);
        return;
    }
    if (chosen(Text::FirstDepositEdit)) {
        choice_.What = Action::Change;
        QDialog::accept();
    }
}

void CashListDialog::second() {
    if (showMode_) {
        std::vector<std::string> lines{Txt(Text::DateCaption) + "\t" + Txt(Text::ColType) + "\t" +
                                       Txt(Text::ColAmount) + (useParts_ ? "\t" + Txt(Text::ColParts) : "")};
        // The file is built from the entries instead of the padded rows, under a heading with tabs
        // between its columns. The dialog stays open after saving, as it does after printing.
        for (const TCashRec& entry : *cash_)
            lines.push_back(CashTextLine(entry, useParts_, Separator(), Lang()));
        SaveTextFile(this, Narrow(windowTitle()), lines);
        return;
    }
    if (chosen(Text::FirstDepositKeep)) {
        choice_.What = Action::Remove;
        QDialog::accept();
    }
}

}  // namespace morvalen::morport
