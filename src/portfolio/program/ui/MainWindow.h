// The portfolio program's main window: one portfolio at one date, as a grid of holdings with totals, the
// summary of value, cash and parts, a pie of invested money against cash, and the menus of every command.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QTableWidget>
#include <QTimer>
#include <memory>

#include "portfolio/program/core/PortfolioFiles.h"
#include "portfolio/program/core/Settings.h"
#include "portfolio/program/core/Sheets.h"
#include "portfolio/program/core/Valuation.h"
#include "portfolio/program/ui/CashDialogs.h"
#include "portfolio/program/ui/ChoiceDialogs.h"
#include "portfolio/program/ui/ExportDialog.h"
#include "portfolio/program/ui/HoldingDialogs.h"
#include "portfolio/program/ui/ReportDialog.h"
#include "portfolio/program/ui/SettingsDialog.h"
#include "portfolio/program/ui/TradeDialog.h"

namespace morvalen::morport {

class PieChart;
class WatchMarks;

class MainWindow : public QMainWindow {
public:
    static constexpr std::string_view Version = "1.65";

    MainWindow(tools::TKessaDB& db, IniFile& settings);
    ~MainWindow() override;

    /// The first display: texts, the stored portfolio, the valuation at today.
    void Start();

    // The commands, as the menus start them.
    void NewPortfolio();
    void OpenPortfolio();
    void DeletePortfolio();
    void ChangePortfolio();
    void ShowDate();
    void Print();
    void ExportToDatabase();
    void ExportToTextFile();
    void Trade(bool buy);
    void Splits();
    void ChangeTrades();
    void ShowTrades();
    void AddCashEntry(bool moneyIn, bool extra);
    void ChangeCash();
    void ShowCash();
    void Gains();
    void CurrencyFactor();
    void GoalStop(bool goal);
    void Settings();
    void HelpIndex();
    void About();
    void QuickTrade(int row);

    [[nodiscard]] const TPortfolio& Portfolio() const { return port_; }
    [[nodiscard]] bool IsOpen() const { return open_; }
    [[nodiscard]] const THoldingsSheet& Sheet() const { return sheet_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildWindow();
    void setTexts();
    void EnableMenus(bool on);
    void ShowPartLabels(bool on);
    void ShowObjListName();
    void UpdateClock();
    void RecalcAt(const std::string& date);
    void FillGrid();
    void SaveObjList();
    /// Writes the open portfolio's two files, and the settings when asked. A failed write asks whether to
    /// try again, to go on without that file, or to stop; false when the user stopped.
    bool SaveFiles(bool settings, bool closing);
    /// Opens the portfolio of the folder, whole or not at all; false with a message naming the bad line.
    bool Load(const std::string& folder);
    void AddTrans(const TTradeInput& input);
    [[nodiscard]] TTradeInput tradeFrom(const TTransRec& trade) const;
    void setupTrade(bool buy, const std::string& date);
    [[nodiscard]] THoldingsAccess access() { return {&port_.Trans, &holdings_, port_.StartDate}; }
    [[nodiscard]] bool dialogOpen() const;

    tools::TKessaDB& db_;
    IniFile& ini_;
    TDbPrices prices_;
    Session session_;
    TPortfolioPlaces places_;
    std::string setsFolder_;
    TSettings settings_;
    TPortfolio port_;
    bool open_ = false;
    bool started_ = false;
    std::string date_;
    std::vector<TPortRec> holdings_;
    TGridView view_;
    THoldingsSheet sheet_;

    QTableWidget* grid_;
    WatchMarks* marks_;
    PieChart* pie_;
    QLabel *name_, *startStr_, *start_, *dateStr_, *date_label_, *procStr_, *proc_, *yearProc_;
    QLabel *portValStr_, *portVal_, *cashStr_, *cash_, *totalStr_, *total_;
    QLabel *prcTot_, *prcCash_, *index_, *indexStartStr_, *indexStart_, *indexYearStr_, *indexYear_;
    QLabel *partStr_, *part_, *valPerPartStr_, *valPerPart_;
    QLabel *panel2_, *panel4_, *panel3_;
    QTimer timer_;
    std::vector<QAction*> portfolioActions_;
    std::vector<std::pair<QObject*, const TextId*>> captions_;

    ObjectPicker picker_;
    TradeDialog trade_;
    SettingsDialog settingsDialog_;
    ReportDialog tradesReport_;
    ReportDialog gainsReport_;
    DateDialog dateDialog_;
    PortfolioDialog portfolioDialog_;
    CashDialog cashDialog_;
    CashListDialog cashList_;
    ExportDialog export_;
    OpenPortDialog openPort_;
    DelTransDialog delTrans_;
    CurrencyDialog currency_;
    GoalStopDialog goalStop_;
    BuySellDialog buySell_;
    SplitDialog split_;
};

}  // namespace morvalen::morport
