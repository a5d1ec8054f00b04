/*
 * Shows trades or realised gains over a period, and prints them or writes them to a text file. Run
 * keeps a pointer to the caller's trades, sets the dates and calls Rebuild, which fills the list
 * from the trades, the dates and the chosen instrument. Edited dates go through CheckDate, which
 * rebuilds on a valid one; the radio buttons and the picker button lead to Rebuild without it.
 * Printing reads the rows back from the list, while the text file is made from the kept gain
 * report or from the trades again.
 */
#include "portfolio/program/ui/ReportDialog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QStyle>

#include "platform/TextCase.h"
#include "portfolio/program/core/Global.h"
#include "portfolio/program/core/Sheets.h"
#include "portfolio/program/ui/Forms.h"
#include "tools/common/Forms.h"

namespace morvalen::morport {
namespace {

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

std::string gainsHeading() {
    return GainHeadingText({Txt(Text::DateCaption), Txt(Text::ColObject), Txt(Text::ColNumber),
                            Txt(Text::ColProceeds), Txt(Text::ColGainCost), Txt(Text::ColGain),
                            Txt(Text::ColLoss)});
}

}  // namespace

ReportDialog::ReportDialog(QWidget* owner, const Session& session, ObjectPicker& picker, Kind kind)
    : QDialog(owner, tools::dialogBorder),
      session_(session),
      picker_(picker),
      kind_(kind),
      list_(LineList(kind == Kind::Trades ? 84 : 86, 16)),
      start_(new tools::DateEdit),
      end_(new tools::DateEdit),
      all_(new QRadioButton(Tr(Text::AllObjects))),
      one_(new QRadioButton(Tr(Text::OneObject))),
      select_(new QPushButton(Tr(Text::ChooseButton))),
      object_(new QLabel),
      gain_(new QLabel(this)),
      loss_(new QLabel(this)),
      total_(new QLabel(this)) {
    auto* layout = new QGridLayout(this);
    QLabel* heading = ListHeading(*list_);
    heading->setText(Tr(kind == Kind::Trades ? TradeListHeading(Lang()) : gainsHeading()));
    layout->addWidget(heading, 0, 0, 1, 5);
    layout->addWidget(list_, 1, 0, 1, 5);
    int row = 2;
    // The three labels get the dialog as parent when they are created, because showing a widget
    // without a parent would open it as a window of its own.
    for (QLabel* label : {gain_, loss_, total_})
        label->setVisible(kind == Kind::Gains);
    if (kind == Kind::Gains) {
        // The totals stand under the columns of the list, where the printout puts them: the gain under the
        // gains, the loss under the losses and their sum between.
        auto* totals = new QVBoxLayout;
        totals->setSpacing(0);
        const QFontMetrics metrics(list_->font());
        const int inset = LineInset(*list_);
        for (const auto& [label, column] :
             {std::pair{gain_, 71}, std::pair{loss_, 79}, std::pair{total_, 76}}) {
            label->setFont(list_->font());
            auto* line = new QHBoxLayout;
            // A total for column 71 starts after the width of 71 blanks plus the inset of the
            // list's lines. print() uses the same three column numbers, so change them together.
            line->addSpacing(inset + metrics.horizontalAdvance(QString(column, ' ')));
            line->addWidget(label);
            line->addStretch();
            totals->addLayout(line);
        }
        // For Gains the totals take row 2 and the controls row 3; for Trades the controls take row
        // 2.
        layout->addLayout(totals, row++, 0, 1, 5);
    }
    auto* dates = new QGridLayout;
    dates->addWidget(BuddyLabel(Colon(Text::StartDateLabel), start_), 0, 0);
    dates->addWidget(start_, 0, 1);
    dates->addWidget(BuddyLabel(Colon(Text::EndDateLabel), end_), 1, 0);
    dates->addWidget(end_, 1, 1);
    layout->addLayout(dates, row, 0);
    auto* choice = new QGroupBox(Colon(Text::ShowButton));
    auto* choiceLayout = new QGridLayout(choice);
    choiceLayout->addWidget(all_, 0, 0);
    choiceLayout->addWidget(one_, 1, 0);
    choiceLayout->addWidget(select_, 1, 1);
    object_->setMinimumWidth(object_->fontMetrics().horizontalAdvance(QString(22, 'M')));
    choiceLayout->addWidget(object_, 1, 2);
    layout->addWidget(choice, row, 1, 1, 2);
    auto* print = new QPushButton(Tr(Txt(Text::PrintButton3) + "..."));
    auto* text = new QPushButton(Tr(Txt(Text::WriteTextButton2) + "..."));
    auto* close = close_ = new QPushButton(Tr(Text::Close));
    close->setDefault(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(text);
    buttons->addWidget(close);
    layout->addLayout(buttons, row, 4);
    layout->setColumnStretch(3, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    tools::setCaption(*this, Txt(kind == Kind::Trades ? Text::ShowTrades : Text::Gains));

    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(print, &QPushButton::clicked, this, &ReportDialog::print);
    connect(text, &QPushButton::clicked, this, &ReportDialog::writeText);
    for (tools::DateEdit* field : {start_, end_}) {
        // The showing_ test keeps Run, which sets the two fields one after the other, from
        // rebuilding with one new date and one old.
        connect(field, &QLineEdit::textChanged, this, [this, field] {
            if (!showing_)
                CheckDate(*field, false);
        });
        // Leaving the field checks it, also when the mask is not filled, which no signal tells.
        field->installEventFilter(this);
    }
    connect(all_, &QRadioButton::clicked, this, [this] {
        select_->setEnabled(false);
        Rebuild();
    });
    // Rebuild also runs after a cancelled picker, since this click may come from the handler of
    // one_, whose new state the list must follow.
    connect(select_, &QPushButton::clicked, this, [this] {
        if (const auto name = picker_.Pick(Narrow(object_->text())))
            object_->setText(Tr(*name));
        Rebuild();
    });
    connect(one_, &QRadioButton::clicked, this, [this] {
        // The button must be enabled first, because click() does nothing on a disabled one. With
        // no name yet, that click opens the picker and its handler does the rebuilding.
        select_->setEnabled(true);
        if (object_->text().isEmpty())
            select_->click();
        else
            Rebuild();
    });
}

// Opens the report with all instruments chosen and returns when it is closed. The trades are kept
// as a pointer, not copied, so the vector must live at least that long.
void ReportDialog::Run(const std::vector<TTransRec>& trades, const std::string& start, const std::string& end,
                       const std::string& portfolioName) {
    showing_ = true;
    trades_ = &trades;
    portfolioName_ = portfolioName;
    start_->setValue(start);
    end_->setValue(end);
    // setChecked does not emit clicked, so the handler of all_ does not run and select_ has to be
    // disabled by hand below.
    all_->setChecked(true);
    object_->clear();
    select_->setEnabled(false);
    showing_ = false;
    Rebuild();
    close_->setFocus();
    exec();
}

bool ReportDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !showing_ && isVisible()) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The buttons check the dates themselves, and Close must always close; a box or another window
        // taking the focus is no leaving of the field.
        const QWidget* next = QApplication::focusWidget();
        const bool toButton = next && qobject_cast<const QPushButton*>(next) && isAncestorOf(next);
        if (reason != ::Qt::ActiveWindowFocusReason && reason != ::Qt::PopupFocusReason && !toButton)
            for (tools::DateEdit* field : {start_, end_})
                if (watched == field)
                    CheckDate(*field, true);
    }
    return QDialog::eventFilter(watched, event);
}

// Rebuilds and returns true for a filled, valid date. A filled bad date, or with showErrors an
// incomplete one, gives a message, puts the focus back in the field and returns false. An
// incomplete date without showErrors returns true, so true alone does not prove the date valid.
bool ReportDialog::CheckDate(tools::DateEdit& field, bool showErrors) {
    const std::string date = field.value();
    if (IsSingleWord(date) && !field.isBlank() && IsValidDateText(date)) {
        Rebuild();
        return true;
    }
    if ((IsSingleWord(date) && !field.isBlank()) || showErrors) {
        Inform(Text::BadDate, Text::DateCaption);
        field.setFocus();
        return false;
    }
    return true;
}

// No value stands for all instruments; otherwise this is the name in upper case, which Rebuild and
// writeText compare letter for letter.
std::optional<std::string> ReportDialog::onlyName() const {
    if (!one_->isChecked())
        return std::nullopt;
    return toUpper(Narrow(object_->text()));
}

void ReportDialog::Rebuild() {
    if (!trades_)
        return;
    list_->clear();
    const std::string from = start_->value();
    const std::string to = end_->value();
    const std::optional<std::string> only = onlyName();
    const auto nameOf = [this](const std::string& code) {
        std::string name;
        session_.db.GetObjName(code, name);
        return name;
    };
    if (kind_ == Kind::Gains) {
        report_ = RealisedGains(*trades_, from, to, nameOf, only);
        for (const TGainLine& line : report_.Lines)
            list_->addItem(Tr(GainLineText(line, Separator())));
        gain_->setText(QFixed(report_.Gain, 2));
        loss_->setText(QFixed(report_.Loss, 2));
        // The loss is added, not subtracted: a gain of 500 and a loss of -200 give 300. The sum is
        // made in double and rounded only for display.
        total_->setText(QFixed(static_cast<double>(report_.Gain) + report_.Loss, 2));
        return;
    }
    for (const TTransRec& trade : *trades_) {
        // Dates are compared as text, so their form must sort by time. Both end dates belong to
        // the period.
        if (!IsListedTrade(trade) || trade.Date < from || trade.Date > to)
            continue;
        const std::string name = nameOf(trade.Code);
        // The filter sees the real name; the code that stands in for an empty name is put in only
        // afterwards.
        if (only && name != *only)
            continue;
        list_->addItem(Tr(TradeLine(trade, name.empty() ? trade.Code : name, true, Separator(), Lang())));
    }
}

void ReportDialog::print() {
    // The test stops at the first refused date, so at most one message appears. An accepted date
    // also rebuilds the list, so the rows read below fit the fields.
    if (!CheckDate(*start_, true) || !CheckDate(*end_, true))
        return;
    std::vector<std::string> lines;
    for (int row = 0; row < list_->count(); ++row)
        lines.push_back(Narrow(list_->item(row)->text()));
    const std::string title = ListTitle(portfolioName_, *this);
    if (kind_ == Kind::Trades)
        return PrintLines(this, title, TradePrintHeading(Lang()), lines);
    // The totals are copied into the callback, so it does not depend on the labels. It writes them
    // on three lines from y down: gain, loss, total.
    const std::string gain = Narrow(gain_->text());
    const std::string loss = Narrow(loss_->text());
    const std::string total = Narrow(total_->text());
    PrintLines(this, title, gainsHeading(), lines,
               [gain, loss, total](tools::PageWriter& writer, int x, int y) {
                   writer.text(x, y, blanks(71) + gain);
                   writer.text(x, y + writer.lineStep(), blanks(79) + loss);
                   writer.text(x, y + 2 * writer.lineStep(), blanks(76) + total);
               });
}

void ReportDialog::writeText() {
    if (!CheckDate(*start_, true) || !CheckDate(*end_, true))
        return;
    std::vector<std::string> lines;
    if (kind_ == Kind::Gains) {
        lines = GainTextFile(
            report_,
            {Txt(Text::DateCaption), Txt(Text::ColObject), Txt(Text::ColNumber), Txt(Text::ColProceeds),
             Txt(Text::ColGainCost), Txt(Text::ColGain), Txt(Text::ColLoss)},
            Separator());
    } else {
        lines.push_back(Txt(Text::DateCaption) + "\t" + Txt(Text::ColObject) + "\t" + Txt(Text::ColType) +
                        "\t" + Txt(Text::ColNumber) + "\t" + Txt(Text::ColPrice) + "\t" +
                        Txt(Text::ColCourtage) + "\t" + Txt(Text::ColAmount));
        const std::optional<std::string> only = onlyName();
        // The list's rows are laid out for display, so the tabbed lines are made from the trades
        // again. The conditions must match those in Rebuild, or file and list would differ.
        for (const TTransRec& trade : *trades_) {
            if (!IsListedTrade(trade) || trade.Date < start_->value() || trade.Date > end_->value())
                continue;
            std::string name;
            session_.db.GetObjName(trade.Code, name);
            if (only && name != *only)
                continue;
            lines.push_back(TradeTextLine(trade, name.empty() ? trade.Code : name, Separator(), Lang()));
        }
    }
    SaveTextFile(this, Narrow(windowTitle()), lines);
}

}  // namespace morvalen::morport
