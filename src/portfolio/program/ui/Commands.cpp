// The main window's menus and the commands that they start.
#include <QApplication>
#include <QMenuBar>
#include <QShortcut>

#include "base/DirectoryPath.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "platform/TextCase.h"
#include "portfolio/program/core/Global.h"
#include "portfolio/program/ui/Forms.h"
#include "portfolio/program/ui/MainParts.h"
#include "portfolio/program/ui/MainWindow.h"
#include "tools/common/Forms.h"

namespace morvalen::morport {
namespace {

/// The user guide's chapter on this program, which Help > Index opens.
constexpr std::string_view guideChapter = "docs/portfolios.md";

}  // namespace

// Builds the menu bar from one table. An entry without a text makes a separator, one with a
// command is connected straight to that method, and one with a text alone is looked up in `bound`,
// which supplies the arguments the method needs. Thus Buy and Sell both end in Trade, with true
// and false.
void MainWindow::buildMenus() {
    struct Item {
        const TextId* text;
        void (MainWindow::*command)();
        const char* keys = nullptr;
        bool needsPortfolio = true;
        bool dots = true;
    };
    using Menu = std::pair<const TextId*, std::vector<Item>>;
    // A marker known by its address alone. Both entries that change or remove something point at
    // it, and their caption is put together from two other texts further down.
    static const TextId edit{"", 0, ""};
    const std::vector<Menu> menus = {
        {&Text::MenuPortfolio,
         {{&Text::MenuNew, &MainWindow::NewPortfolio, "Ctrl+N", false},
          {&Text::MenuOpen, &MainWindow::OpenPortfolio, "Ctrl+O", false},
          {&Text::MenuRemove, &MainWindow::DeletePortfolio},
          {nullptr, nullptr},
          {&Text::ChangeButton, &MainWindow::ChangePortfolio},
          {nullptr, nullptr},
          {&Text::MenuShowDate, &MainWindow::ShowDate, "Ctrl+D"},
          {nullptr, nullptr},
          {&Text::PrintButton2, &MainWindow::Print},
          {nullptr, nullptr},
          {&Text::MenuExportDb, &MainWindow::ExportToDatabase, "Ctrl+E"},
          {&Text::MenuExportText, &MainWindow::ExportToTextFile},
          {nullptr, nullptr},
          {&Text::MenuExit, nullptr, "Ctrl+A", false, false}}},
        {&Text::MenuTrades,
         {{&Text::MenuBuy, nullptr, "Ctrl+K"},
          {&Text::MenuSell, nullptr, "Ctrl+S"},
          {nullptr, nullptr},
          {&Text::MenuSplits, &MainWindow::Splits},
          {nullptr, nullptr},
          {&edit, &MainWindow::ChangeTrades},
          {nullptr, nullptr},
          {&Text::MenuTradeShow, &MainWindow::ShowTrades, "Ctrl+V"}}},
        {&Text::MenuCash,
         {{&Text::MenuDeposit, nullptr, "Ctrl+P"},
          {&Text::MenuWithdrawal, nullptr, "Ctrl+U"},
          {nullptr, nullptr},
          {&Text::MenuDividend, nullptr},
          {&Text::MenuFees, nullptr},
          {nullptr, nullptr},
          {&edit, &MainWindow::ChangeCash},
          {nullptr, nullptr},
          {&Text::MenuCashShow, &MainWindow::ShowCash, "Ctrl+T"}}},
        {&Text::MenuReports, {{&Text::MenuGains, &MainWindow::Gains, "Ctrl+R", true, false}}},
        {&Text::MenuCurrency, {{&Text::MenuCurrencyShow, &MainWindow::CurrencyFactor}}},
        {&Text::MenuWatch, {{&Text::MenuGoalShow, nullptr}, {&Text::MenuStopShow, nullptr}}},
        {&Text::MenuView, {{&Text::MenuSettings, &MainWindow::Settings, nullptr, false}}},
        {&Text::MenuHelp,
         {{&Text::MenuHelpIndex, &MainWindow::HelpIndex, nullptr, false, false},
          {&Text::MenuAbout, &MainWindow::About, nullptr, false}}},
    };
    // The commands that take an argument, by their captions.
    const std::vector<std::pair<const TextId*, std::function<void()>>> bound = {
        {&Text::MenuBuy, [this] { Trade(true); }},
        {&Text::MenuSell, [this] { Trade(false); }},
        {&Text::MenuDeposit, [this] { AddCashEntry(true, false); }},
        {&Text::MenuWithdrawal, [this] { AddCashEntry(false, false); }},
        {&Text::MenuDividend, [this] { AddCashEntry(true, true); }},
        {&Text::MenuFees, [this] { AddCashEntry(false, true); }},
        {&Text::MenuGoalShow, [this] { GoalStop(true); }},
        {&Text::MenuStopShow, [this] { GoalStop(false); }},
        {&Text::MenuExit, [this] { close(); }},
    };
    for (const auto& [title, items] : menus) {
        QMenu* menu = menuBar()->addMenu(Tr(*title));
        // Ctrl+I opens the cash account's menu, as a key on the menu bar would.
        if (title == &Text::MenuCash)
            connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+I")), this), &QShortcut::activated, this,
                    [this, menu] { menuBar()->setActiveAction(menu->menuAction()); });
        // The order of the tests matters: a separator carries no text, so it has to be dealt with
        // before the caption reads through the pointer.
        for (const Item& item : items) {
            if (!item.text) {
                menu->addSeparator();
                continue;
            }
            const std::string caption =
                item.text == &edit ? Txt(Text::ChangeButton) + "/" + Txt(Text::MenuTradeRemove) + "..."
                                   : Txt(*item.text) + (item.dots ? "..." : "");
            QAction* action = menu->addAction(Tr(caption));
            if (item.keys)
                action->setShortcut(QKeySequence(QString::fromLatin1(item.keys)));
            if (item.command) {
                connect(action, &QAction::triggered, this, item.command);
            } else {
                // The match is on the address of the TextId, not on its wording, so a translated
                // caption makes no difference. An entry with neither a command nor a line in
                // `bound` would appear in the menu and do nothing when chosen; a new entry needs
                // one of the two.
                for (const auto& [text, run] : bound)
                    if (text == item.text)
                        connect(action, &QAction::triggered, this, run);
            }
            // needsPortfolio is true unless the table says otherwise, so a new entry lands in this
            // list by default. New, Open, Exit, Settings and the two Help entries are kept out of
            // it.
            if (item.needsPortfolio)
                portfolioActions_.push_back(action);
        }
    }
}

// The new portfolio is written to disk first and then read back through Load, the same way as an
// existing one. A cancelled dialog or a failed save of the present portfolio ends the command
// before any folder is made.
void MainWindow::NewPortfolio() {
    const std::optional<TPortfolioInput> input = portfolioDialog_.Run(settings_.UsePart, std::nullopt);
    if (!input || !SaveFiles(false, false))
        return;
    const std::string folder = CreatePortFolder(places_, input->Name);
    // The tests run from left to right and stop at the first failure: without a folder no file is
    // written, and without the cash file no trade file is written.
    if (folder.empty() ||
        !WriteNewCashFile(places_, folder, input->Name, input->StartDate, input->Cash, input->Parts,
                          input->ObjectListFile, Separator()) ||
        !WriteEmptyTransFile(places_, folder)) {
        MsgBox(formatText(Txt(Text::FileNotSaved), path::nativeSpelling(places_.CashFile(folder))),
               Txt(Text::ProgramTitle), Box::Warning);
        return;
    }
    if (!Load(folder))
        return;
    open_ = true;
    ShowObjListName();
    EnableMenus(true);
    RecalcAt(TodayStr());
}

// Everything that can refuse comes before the state changes: the choice, the saving of the present
// portfolio, and the check that both files of the chosen one are there. Only then does Load run.
void MainWindow::OpenPortfolio() {
    const std::optional<std::string> folder = openPort_.Run(true);
    if (!folder || folder->empty())
        return;
    // The open portfolio stays open until the chosen one has loaded whole.
    if (!SaveFiles(false, false))
        return;
    // A full copy, because Load works on port_ and may have altered it before it fails; the copy
    // is then put back and open_ is left alone.
    const TPortfolio previous = port_;
    if (!files::isFile(places_.TransFile(*folder)) || !files::isFile(places_.CashFile(*folder))) {
        MsgBox("Error !", "", Box::Information);
        return;
    }
    if (!Load(*folder)) {
        port_ = previous;
        return;
    }
    open_ = true;
    ShowObjListName();
    EnableMenus(true);
    RecalcAt(TodayStr());
}

// Removes the trade file and the cash file of the chosen portfolio and leaves its folder. The
// question whether to go on belongs to the dialog, so a folder returned here is already confirmed.
void MainWindow::DeletePortfolio() {
    const std::optional<std::string> folder = openPort_.Run(false);
    if (!folder || folder->empty())
        return;
    // The case of letters is ignored, so a folder spelled "Abc" in one place and "ABC" in the
    // other still counts as the open one. For another portfolio the window needs no change.
    const bool current = open_ && equalNoCase(*folder, port_.Folder);
    files::remove(places_.TransFile(*folder));
    files::remove(places_.CashFile(*folder));
    if (!current)
        return;
    // The open portfolio is the one removed, so the window goes back to having none: port_ is
    // emptied before the name and the figures are shown again.
    open_ = false;
    port_ = TPortfolio{};
    ini_.setString("MorPort", "CurrPort", "");
    ShowObjListName();
    RecalcAt(date_);
    EnableMenus(false);
}

// The opening balance has no field of its own: it is the first cash record, and it is edited here
// together with the name, the start date and the object list. With no cash records there is
// nothing to edit.
void MainWindow::ChangePortfolio() {
    if (port_.Cash.empty())
        return;
    // A reference into the vector, so the assignments below change the record itself. It holds
    // only while no cash record is added or removed before the last of them.
    TCashRec& opening = port_.Cash.front();
    // The dialog gets the object list's name up to its first dot: "abc.lst" is offered as "abc",
    // and a name without a dot is offered whole.
    const TPortfolioInput current{port_.Name, port_.StartDate, opening.Amount, opening.Parts,
                                  port_.ObjList.substr(0, port_.ObjList.find('.'))};
    const std::optional<TPortfolioInput> input = portfolioDialog_.Run(settings_.UsePart, current);
    if (!input)
        return;
    // A long name from the file stays whole while its shown part is left as it was.
    if (input->Name != ShownPortfolioName(port_.Name))
        port_.Name = input->Name;
    port_.StartDate = input->StartDate;
    // The opening record carries the start date too, so the two dates must be changed together.
    opening.Date = input->StartDate;
    opening.Amount = input->Cash;
    opening.Parts = input->Parts;
    port_.ObjList = input->ObjectListFile;
    ShowObjListName();
    RecalcAt(TodayStr());
    SaveObjList();
}

void MainWindow::ShowDate() {
    if (const std::optional<std::string> date = dateDialog_.Run(date_, port_.StartDate))
        RecalcAt(*date);
}

void MainWindow::Print() {
    const std::string title = sheet_.Name + ", " + Narrow(panel3_->text());
    // Read from the grid at the moment of printing, so that the columns come in the order they
    // have there now. Both exports do the same.
    sheet_.Order = ColumnOrder(*grid_);
    PrintOnChosenPrinter(
        this, title,
        [&](tools::PageWriter& writer, int copies) { PrintHoldings(writer, copies, title, sheet_, Lang()); },
        tools::PageOrientation::Landscape);
}

void MainWindow::ExportToDatabase() {
    TDescription description;
    description.SinceStart = view_.SinceStart;
    description.ThisYear = view_.ThisYear;
    description.MarketValue = view_.PortValue;
    description.Cash = view_.CashText;
    description.Total = view_.TotalText;
    // Row 0 of the description is the headings and the holdings follow from row 1, so the headings
    // have to be added first.
    description.Rows.push_back(sheet_.Headings);
    description.Rows.insert(description.Rows.end(), sheet_.Rows.begin(), sheet_.Rows.end());
    description.Order = ColumnOrder(*grid_);
    export_.Run(port_, FirstExportDate(port_), TodayStr(), description);
}

void MainWindow::ExportToTextFile() {
    sheet_.Order = ColumnOrder(*grid_);
    // SaveTextFile itself tells the user when the file can't be written, so its result isn't
    // needed here.
    SaveTextFile(this, Narrow(windowTitle()), HoldingsTextLines(sheet_));
}

// trade_ is one dialog shared by Trade, QuickTrade and ChangeTrades. This sets what they have in
// common; each caller then sets the code, the number and the editing mode before Run, so that
// nothing from the last use is left standing.
void MainWindow::setupTrade(bool buy, const std::string& date) {
    trade_.SetBuy(buy);
    trade_.SetDates(port_.StartDate, date);
    trade_.SetUseTodayDate(settings_.UseDate);
    trade_.SetUseStandardCourtage(settings_.UseCour);
    trade_.SetStandardCourtage(settings_.CourProc, settings_.CourMin);
}

// Input without a code is dropped without a word. ChangeTrades therefore tests the code before it
// erases the old trade, which would otherwise be gone with nothing in its place.
void MainWindow::AddTrans(const TTradeInput& input) {
    if (input.Code.empty())
        return;
    InsertTrans(port_.Trans, input.Trade);
}

void MainWindow::Trade(bool buy) {
    setupTrade(buy, TodayStr());
    trade_.SetObjectCode("");
    trade_.SetNumber(0);
    trade_.SetEditing(false);
    if (const std::optional<TTradeInput> input = trade_.Run()) {
        AddTrans(*input);
        RecalcAt(TodayStr());
        SaveObjList();
    }
}

// Trades in the holding on the given row. Row numbers outside holdings_, negative ones included,
// are ignored, as is a call with no portfolio open.
void MainWindow::QuickTrade(int row) {
    if (!open_ || row < 0 || static_cast<std::size_t>(row) >= holdings_.size())
        return;
    // A copy, so that the steps below don't depend on holdings_ staying unchanged while two
    // dialogs are open.
    const TPortRec holding = holdings_[static_cast<std::size_t>(row)];
    const std::optional<bool> buy = buySell_.Run(holding.Number);
    if (!buy)
        return;
    setupTrade(*buy, TodayStr());
    trade_.SetObjectCode(holding.Code);
    // A sale starts with the whole holding: 250 held offers 250. A purchase, or a holding of 0 or
    // less, starts with 0.
    trade_.SetNumber(!*buy && holding.Number > 0 ? holding.Number : 0);
    trade_.SetEditing(false);
    if (const std::optional<TTradeInput> input = trade_.Run()) {
        AddTrans(*input);
        RecalcAt(TodayStr());
        SaveObjList();
    }
}

void MainWindow::Splits() {
    // The empty last argument stands for a new split; ChangeTrades passes the index and the old
    // record there to edit one.
    split_.Run(access(), TodayStr(), settings_.UseDate, std::nullopt);
    RecalcAt(TodayStr());
}

// Removes or edits one trade. A split goes to its own dialog, any other kind to the trade dialog,
// filled from the record and set to the trade's own date instead of today's.
void MainWindow::ChangeTrades() {
    const std::optional<DelTransDialog::Choice> choice = delTrans_.Run(port_.Trans);
    // The index counts in the whole trade list, not in the lines the dialog showed, so it can be
    // used on port_.Trans directly.
    if (!choice || choice->Index >= port_.Trans.size())
        return;
    // A copy, since the record in the list may be erased or replaced before the last use of its
    // values.
    const TTransRec trade = port_.Trans[choice->Index];
    if (!choice->Edit) {
        port_.Trans.erase(port_.Trans.begin() + static_cast<std::ptrdiff_t>(choice->Index));
    } else if (trade.TransType == SplitOrIssue) {
        split_.Run(access(), trade.Date, settings_.UseDate, TSplitEdit{choice->Index, trade});
    } else {
        setupTrade(trade.TransType == Purchase, trade.Date);
        trade_.SetObjectCode(trade.Code);
        trade_.SetNumber(trade.Number);
        trade_.SetEditing(true);
        trade_.SetTrade(trade);
        // The trade is replaced only by one that could be added: a name that the database lost keeps the old.
        if (const std::optional<TTradeInput> input = trade_.Run(); input && !input->Code.empty()) {
            // Erased before the new trade goes in: an insertion could shift the records, and the
            // index would then point at another trade.
            port_.Trans.erase(port_.Trans.begin() + static_cast<std::ptrdiff_t>(choice->Index));
            AddTrans(*input);
        }
    }
    // Reached after a cancelled edit too, which merely shows the unchanged trades as of today.
    RecalcAt(TodayStr());
    SaveObjList();
}

void MainWindow::ShowTrades() {
    tradesReport_.Run(port_.Trans, port_.StartDate, date_, ShownPortfolioName(port_.Name));
}

// Serves four menu entries: deposit (true, false), withdrawal (false, false), dividend (true,
// true) and fees (false, true).
void MainWindow::AddCashEntry(bool moneyIn, bool extra) {
    const std::optional<CashDialog::Entry> entry =
        cashDialog_.Run(moneyIn, extra, port_.StartDate, TodayStr(), settings_.UseDate, std::nullopt);
    if (!entry)
        return;
    TValuation valuation(port_, prices_, ini_);
    AddCash(port_, valuation, moneyIn, entry->Date, !extra, entry->Amount);
    RecalcAt(TodayStr());
}

void MainWindow::ChangeCash() {
    const std::optional<CashListDialog::Choice> choice =
        cashList_.Run(port_.Cash, settings_.UsePart, false, ShownPortfolioName(port_.Name));
    if (!choice || choice->Index >= port_.Cash.size())
        return;
    const TCashRec entry = port_.Cash[choice->Index];
    // Valid only until port_.Cash changes. Each path uses it for one erase and not again.
    const auto at = port_.Cash.begin() + static_cast<std::ptrdiff_t>(choice->Index);
    if (choice->What == CashListDialog::Action::Remove) {
        port_.Cash.erase(at);
        // A removal keeps the date on display, while a changed entry brings the window to today.
        RecalcAt(date_);
        SaveObjList();
        return;
    }
    const bool moneyIn = entry.Direction == 1;
    // The kind of entry isn't stored but read back from its parts: 12.5 parts mean a deposit or
    // withdrawal, 0 or less a dividend or fee.
    const bool extra = !(entry.Parts > 0);
    const std::optional<CashDialog::Entry> changed =
        cashDialog_.Run(moneyIn, extra, port_.StartDate, entry.Date, settings_.UseDate, entry.Amount);
    if (!changed)
        return;
    // The old entry is taken out before the valuation is made, so that the changed one is added to
    // a portfolio that no longer holds it.
    port_.Cash.erase(at);
    TValuation valuation(port_, prices_, ini_);
    AddCash(port_, valuation, moneyIn, changed->Date, !extra, changed->Amount);
    RecalcAt(TodayStr());
}

void MainWindow::ShowCash() {
    cashList_.Run(port_.Cash, settings_.UsePart, true, ShownPortfolioName(port_.Name));
}

void MainWindow::Gains() {
    // The report ends at the date on display, not at today; ShowTrades does likewise.
    gainsReport_.Run(port_.Trans, port_.StartDate, date_, ShownPortfolioName(port_.Name));
}

// Both dialogs add their changes while they stay open, so however they close the window is recalculated.
void MainWindow::CurrencyFactor() {
    std::ignore = currency_.Run(access());
    RecalcAt(TodayStr());
    SaveObjList();
}

void MainWindow::GoalStop(bool goal) {
    std::ignore = goalStop_.Run(goal, access(), TodayStr(), settings_.UseDate);
    RecalcAt(TodayStr());
    SaveObjList();
}

void MainWindow::Settings() {
    if (!settingsDialog_.Run(settings_))
        return;
    ShowPartLabels(settings_.UsePart);
    RecalcAt(date_);
}

void MainWindow::HelpIndex() {
    const std::string file = findProgramFile(guideChapter);
    if (file.empty()) {
        // The message names the place in the program's folder where the guide was expected, since
        // the search gave no path to show.
        MsgBox(Txt(Text::FileWord) + " '" + path::nativeSpelling(path::join(programFolder(), guideChapter)) +
                   "' " + Txt(Text::NotFound),
               Txt(Text::NoHelpFile), Box::Information);
        return;
    }
    // The desktop may find no viewer for the guide, which it tells only when its opener ends.
    const auto failed = [file] {
        MsgBox(formatText(Txt(Text::CannotOpen), path::nativeSpelling(file)), Txt(Text::ProgramTitle),
               Box::Information);
    };
    tools::BusyCursor busy;
    // The handler serves both cases: called here when the opener can't be started, and later by
    // the opener if it ends in failure. It holds its own copy of the path, because by then this
    // method may have returned.
    if (!openWithDesktop(file, failed))
        failed();
}

void MainWindow::About() {
    AboutBox(this, std::string(Version)).exec();
}

}  // namespace morvalen::morport
