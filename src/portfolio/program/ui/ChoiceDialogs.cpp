/*
 * Lets the user pick a portfolio, a trade or a trade kind, and draws the program's picture for the
 * icon and the about box. The pickers return their choice from Run, or nothing when cancelled, and
 * leave the opening, changing or removing to the caller. Both list dialogs keep a vector beside
 * the list widget that leads from a row back to its folder or trade, so the two must be cleared
 * and filled together. The handlers check the selection before they accept, which is what lets Run
 * and the choice code index those vectors.
 */
#include "portfolio/program/ui/ChoiceDialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QVBoxLayout>

#include "portfolio/program/core/Global.h"
#include "portfolio/program/core/Sheets.h"
#include "portfolio/program/ui/Forms.h"
#include "tools/common/Forms.h"

namespace morvalen::morport {

OpenPortDialog::OpenPortDialog(QWidget* owner, std::string root)
    : QDialog(owner, tools::dialogBorder), root_(std::move(root)), list_(new QListWidget) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuddyLabel(Colon(Text::PortListLabel), list_));
    list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QString(36, 'M')));
    layout->addWidget(list_);
    const OkCancel buttons = AddButtons(*this, *layout, Text::OpenButton, Text::Cancel);
    ok_ = buttons.ok;
    cancel_ = buttons.cancel;
    connect(ok_, &QPushButton::clicked, this, &OpenPortDialog::choose);
    connect(list_, &QListWidget::itemDoubleClicked, this, &OpenPortDialog::choose);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// One dialog serves for opening and for removing: the mode sets the caption and the button text,
// and makes choose ask before it accepts. The folders are listed again on each run, so changes on
// disk since the last one show up.
std::optional<std::string> OpenPortDialog::Run(bool openMode) {
    openMode_ = openMode;
    tools::setCaption(*this, Txt(openMode ? Text::OpenPortfolio : Text::RemovePortfolio));
    ok_->setText(Tr(openMode ? Text::OpenButton : Text::MenuTradeRemove));
    list_->clear();
    folders_.clear();
    bool toldEmpty = false;
    // The callback may be called more than once during the listing, but exchange returns the old
    // flag, so only the first call shows the box.
    for (const TPortfolioEntry& entry : ListPortfolios(root_, [&toldEmpty] {
             if (!std::exchange(toldEmpty, true))
                 MsgBox("Error TmpCashStrList", "", Box::Information);
         })) {
        list_->addItem(Tr(entry.Shown));
        folders_.push_back(entry.Folder);
    }
    // With no portfolio there is nothing to accept, so the button is disabled and the focus goes
    // to Cancel. Otherwise the first row is preselected and Enter works at once.
    ok_->setEnabled(list_->count() > 0);
    if (list_->count() == 0) {
        cancel_->setFocus();
    } else {
        list_->setCurrentRow(0);
        list_->setFocus();
    }
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The row is valid here because the dialog is accepted only through choose, which refuses a
    // negative row. The folder is returned, not the text shown in the list.
    return folders_[static_cast<std::size_t>(list_->currentRow())];
}

void OpenPortDialog::choose() {
    if (list_->currentRow() < 0 || !list_->currentItem()->isSelected()) {
        Inform(Text::NoPortChosen, Text::PortList);
        list_->setFocus();
        return;
    }
    if (openMode_)
        return accept();
    // The default answer is No. Any answer but Yes closes the whole dialog as cancelled, instead
    // of returning to the list.
    if (MsgBox(Txt(Text::RemovePortAsk), Narrow(windowTitle()), Box::YesNoDefaultNo) == Answer::Yes)
        accept();
    else
        reject();
}

DelTransDialog::DelTransDialog(QWidget* owner, const Session& session)
    : QDialog(owner, tools::dialogBorder), session_(session), list_(LineList(84, 14)) {
    auto* layout = new QGridLayout(this);
    QLabel* header = ListHeading(*list_);
    header->setText(Tr(TradeListHeading(Lang())));
    layout->addWidget(header, 0, 0, 1, 4);
    layout->addWidget(list_, 1, 0, 1, 4);
    layout->setColumnStretch(0, 1);
    auto* edit = new QPushButton(Tr(Text::ChangeButton));
    remove_ = new QPushButton(Tr(Text::RemoveButton));
    cancel_ = new QPushButton(Tr(Text::Cancel));
    layout->addWidget(edit, 2, 1);
    layout->addWidget(remove_, 2, 2);
    layout->addWidget(cancel_, 2, 3);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // The change button and a double click share this handler. It works on an empty list too,
    // where selected gives -1 and the user only gets the message.
    const auto change = [this] {
        if (selected() < 0) {
            Inform(Text::NoTradeChosen, Text::RemoveTradeTitle);
            cancel_->setFocus();
            return;
        }
        // The row is translated to the trade's index in the caller's vector; the flag is true for
        // a change and false for a removal.
        choice_ = {indices_[static_cast<std::size_t>(selected())], true};
        accept();
    };
    connect(edit, &QPushButton::clicked, this, change);
    connect(list_, &QListWidget::itemDoubleClicked, this, change);
    connect(remove_, &QPushButton::clicked, this, [this] {
        if (selected() < 0) {
            Inform(Text::NoTradeChosen, Text::RemoveTradeTitle);
            cancel_->setFocus();
            return;
        }
        // The question repeats the chosen line, so the user can see which trade is about to go.
        // Unlike the removal of a portfolio, a No here leaves the list open for another choice.
        const std::string question = Txt(Text::RemoveTradeAsk) + "\n" + Narrow(list_->currentItem()->text()) +
                                     "\n\n" + Txt(Text::RemoveWarning) + " " + Txt(Text::RemoveWarningEnd);
        if (MsgBox(question, Narrow(windowTitle()), Box::YesNoDefaultNo) != Answer::Yes)
            return;
        choice_ = {indices_[static_cast<std::size_t>(selected())], false};
        accept();
    });
    layout->setSizeConstraint(QLayout::SetFixedSize);
    tools::setCaption(*this, Txt(Text::ChangeCaption) + "/" + Txt(Text::RemoveTrades));
}

// A current row that is not selected counts as no choice and gives -1, so callers must test the
// result before using it as an index.
int DelTransDialog::selected() const {
    return list_->currentItem() && list_->currentItem()->isSelected() ? list_->currentRow() : -1;
}

std::optional<DelTransDialog::Choice> DelTransDialog::Run(const std::vector<TTransRec>& trades) {
    list_->clear();
    indices_.clear();
    // Trades that are not listed are skipped, so rows and trade indices can differ. If trade 1 of
    // four is skipped, indices_ holds 0, 2, 3 and row 1 stands for trade 2.
    for (std::size_t i = 0; i < trades.size(); ++i) {
        if (!IsListedTrade(trades[i]))
            continue;
        list_->addItem(
            Tr(TradeLine(trades[i], session_.NameOrCode(trades[i].Code), false, Separator(), Lang())));
        indices_.push_back(i);
    }
    remove_->setEnabled(list_->count() > 0);
    cancel_->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return choice_;
}

BuySellDialog::BuySellDialog(QWidget* owner)
    : QDialog(owner, tools::dialogBorder),
      buy_(new QRadioButton(Tr("&" + Txt(Text::Buy)))),
      sell_(new QRadioButton(Tr("&" + Txt(Text::Sell)))) {
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(Colon(Text::TradeKind));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(buy_);
    groupLayout->addWidget(sell_);
    layout->addWidget(group);
    const OkCancel buttons = AddButtons(*this, *layout, Text::Ok, Text::Cancel);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    tools::setCaption(*this, Txt(Text::BuyOrSell));
}

// The sign of the number only preselects a button: above 0 it is sell, at 0 or below it is buy.
// The user can switch before OK; the result is true for buy, false for sell, and empty when
// cancelled.
std::optional<bool> BuySellDialog::Run(float number) {
    (number > 0 ? sell_ : buy_)->setChecked(true);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return buy_->isChecked();
}

namespace {

QPixmap picture(int size) {
    QPixmap pixmap(size, size);
    // A new pixmap has undefined content, so it is cleared first; the corners outside the disc
    // stay transparent.
    pixmap.fill(::Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing uses a 16 by 16 grid that the painter scales to the pixmap. At size 48 one unit
    // is 3 pixels, so the disc of 14 units is 42 pixels wide.
    painter.setWindow(0, 0, 16, 16);
    painter.setPen(::Qt::NoPen);
    painter.setBrush(QColor(0x1F, 0x5F, 0xA8));
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    painter.setBrush(QColor(0xD9, 0x3A, 0x2B));
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. The slice
    // starts at 90 degrees, the top, and spans 100, so it ends at 190, just past nine o'clock.
    painter.drawPie(QRectF(1, 1, 14, 14), 90 * 16, 100 * 16);
    painter.setPen(QPen(QColor(0xF4, 0xF4, 0xF4), 0.8));
    painter.setBrush(::Qt::NoBrush);
    // The light rim is drawn last, without a brush, so that it covers the edges of disc and slice
    // but not their inside.
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    return pixmap;
}

}  // namespace

QIcon ProgramIcon() {
    // One large picture is enough, as QIcon scales it down for the smaller sizes that are asked
    // for.
    return picture(128);
}

AboutBox::AboutBox(QWidget* owner, const std::string& version) : QDialog(owner, tools::dialogBorder) {
    auto* layout = new QGridLayout(this);
    auto* icon = new QLabel;
    icon->setPixmap(picture(48));
    // The picture spans both text rows and is aligned to the top, beside the program's title.
    layout->addWidget(icon, 0, 0, 2, 1, ::Qt::AlignTop);
    layout->addWidget(new QLabel(Tr(Txt(Text::ProgramTitle) + " " + version + ",  2020-06-17")), 0, 1);
    layout->addWidget(new QLabel(Tr(Text::MakerNotice)), 1, 1);
    auto* ok = new QPushButton(Tr(Text::Ok));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 2, 0, 1, 2, ::Qt::AlignCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    tools::setCaption(*this, Txt(Text::AboutCaption) + "...");
}

}  // namespace morvalen::morport
