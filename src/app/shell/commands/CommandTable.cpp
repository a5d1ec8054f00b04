/*
 * Keeps one row per command, with its texts, its handler and its optional tests for enabled and
 * checked. The constructor enters the texts; handlers and conditions are added afterwards, and
 * until a command has a handler it counts as disabled. Lookups go through row(), which also
 * answers for commands that have no row. Menus, buttons and keys can all call run(), the one place
 * where the condition is tested and the handler started. The accelerators are read straight from
 * the list of texts, not from the rows.
 */
#include "app/shell/commands/CommandTable.h"

#include "app/shell/commands/CommandTexts.h"

namespace morvalen {
namespace {

using enum CommandId;

// Each entry gives the command, its label, its prompt and, for some, a key; an entry without a key
// gets the default value. Texts may be shared: BestModelDay and CollectionDay both use the label
// of DayData, but have prompts of their own. A command left out here, such as ChooseObjectList,
// can still get a handler, but it has no label, prompt or key in this list.
constexpr CommandText commandTexts[] = {
    {NewAlarmLevel, Text::NewAlarmLevelLabel, Text::NewAlarmLevelPrompt},
    {NewObjectList, Text::NewObjectListLabel, Text::NewObjectListPrompt},
    {NewAutoPilot, Text::NewAutoPilotLabel, Text::NewAutoPilotPrompt},
    {NewNote, Text::NewNoteLabel, Text::NewNotePrompt},
    {ChooseItem, Text::ChooseItemLabel, Text::ChooseItemPrompt, Key::Ctrl | 'O'},
    {OpenDocument, Text::OpenDocumentLabel, Text::OpenDocumentLabel},
    {SaveDocument, Text::SaveDocumentLabel, Text::SaveDocumentLabel},
    {EditDocument, Text::EditDocumentLabel, Text::EditDocumentLabel},
    {DeleteDocument, Text::DeleteDocumentLabel, Text::DeleteDocumentLabel},
    {ExportPicture, Text::ExportPictureLabel, Text::ExportPicturePrompt},
    {ExportTable, Text::ExportTableLabel, Text::ExportPicturePrompt},
    {ExportModel, Text::ExportModelLabel, Text::ExportModelPrompt},
    {ImportModel, Text::ImportModelLabel, Text::ImportModelPrompt},
    {Print, Text::PrintLabel, Text::PrintPrompt},
    {PageSetup, Text::PageSetupLabel, Text::PageSetupPrompt},
    {ShareTrading, Text::ShareTradingLabel, Text::ShareTradingPrompt},
    {Settings, Text::SettingsLabel, Text::SettingsPrompt},
    {UpdaterSettings, Text::UpdaterSettingsLabel, Text::UpdaterSettingsPrompt},
    {Exit, Text::ExitLabel, Text::ExitPrompt},
    {Cut, Text::CutLabel, Text::CutPrompt, Key::Ctrl | 'X'},
    {Copy, Text::CopyLabel, Text::CopyPrompt, Key::Ctrl | 'C'},
    {Paste, Text::PasteLabel, Text::PastePrompt, Key::Ctrl | 'V'},
    {Delete, Text::DeleteLabel, Text::DeletePrompt},
    {Run, Text::RunLabel, Text::RunPrompt, Key::Ctrl | 'R'},
    {RunOnObjectList, Text::RunOnObjectListLabel, Text::RunOnObjectListPrompt},
    {SimpleModel, Text::SimpleModelLabel, Text::SimpleModelPrompt},
    {DayData, Text::DayDataLabel, Text::DayDataPrompt},
    {WeekData, Text::WeekDataLabel, Text::WeekDataPrompt},
    {MonthData, Text::MonthDataLabel, Text::MonthDataPrompt},
    {IntradayData, Text::IntradayDataLabel, Text::IntradayDataPrompt},
    {NextItem, Text::NextItemLabel, Text::NextItemPrompt, Key::Ctrl | 'N'},
    {PreviousItem, Text::PreviousItemLabel, Text::PreviousItemPrompt, Key::Ctrl | 'P'},
    {ChooseListItem, Text::ChooseListItemLabel, Text::ChooseListItemPrompt},
    {ChangeFavorite, Text::ChangeFavoriteLabel, Text::ChangeFavoritePrompt},
    {UseFavorite, Text::UseFavoriteLabel, Text::UseFavoritePrompt},
    {EditObjectList, Text::EditObjectListLabel, Text::EditObjectListPrompt},
    {StockListTable, Text::StockListTableLabel, Text::StockListTablePrompt},
    {IntradayTable, Text::IntradayTableLabel, Text::IntradayTablePrompt},
    {SizeFigures, Text::SizeFiguresLabel, Text::SizeFiguresPrompt},
    {ResultFigures, Text::ResultFiguresLabel, Text::ResultFiguresPrompt},
    {MarginFigures, Text::MarginFiguresLabel, Text::MarginFiguresPrompt},
    {ReturnFigures, Text::ReturnFiguresLabel, Text::ReturnFiguresPrompt},
    {PriceFigures, Text::PriceFiguresLabel, Text::PriceFiguresPrompt},
    {FinancialFigures, Text::FinancialFiguresLabel, Text::FinancialFiguresPrompt},
    {BalanceFigures, Text::BalanceFiguresLabel, Text::BalanceFiguresPrompt},
    {StandardFigures, Text::StandardFiguresLabel, Text::StandardFiguresPrompt},
    {OwnFigures, Text::OwnFiguresLabel, Text::OwnFiguresPrompt},
    {LastUpdateTable, Text::LastUpdateTableLabel, Text::LastUpdateTablePrompt},
    {Handbook, Text::HandbookLabel, Text::HandbookPrompt},
    {UpdateDaily, Text::UpdateDailyLabel, Text::UpdateDailyPrompt},
    {UpdateSnapshots, Text::UpdateSnapshotsLabel, Text::UpdateSnapshotsPrompt},
    {UpdateSome, Text::UpdateSomeLabel, Text::UpdateSomePrompt},
    {UpdateInterval, Text::UpdateIntervalLabel, Text::UpdateIntervalPrompt},
    {UpdateIntraday, Text::UpdateIntradayLabel, Text::UpdateIntradayPrompt},
    {UpdateNames, Text::UpdateNamesLabel, Text::UpdateNamesPrompt},
    {UpdateHistory, Text::UpdateHistoryLabel, Text::UpdateHistoryPrompt},
    {AnalystPanel, Text::AnalystPanelLabel, Text::AnalystPanelPrompt, Key::Ctrl | 'A'},
    {ChartTools, Text::ChartToolsLabel, Text::ChartToolsPrompt, Key::Ctrl | 'T'},
    {SpeedBar, Text::SpeedBarLabel, Text::SpeedBarPrompt},
    {StatusLine, Text::StatusLineLabel, Text::StatusLinePrompt},
    {OwnText, Text::OwnTextLabel, Text::OwnTextPrompt},
    {InfoBrowser, Text::InfoBrowserLabel, Text::InfoBrowserPrompt},
    {NotesBrowser, Text::NotesBrowserLabel, Text::NotesBrowserPrompt},
    {CompanyDescription, Text::CompanyDescriptionLabel, Text::CompanyDescriptionPrompt, Key::Ctrl | 'I'},
    {ItemKeyFigures, Text::ItemKeyFiguresLabel, Text::ItemKeyFiguresPrompt},
    {AlarmTable, Text::AlarmTableLabel, Text::AlarmTablePrompt},
    {Mail, Text::MailLabel, Text::MailPrompt},
    {DatabaseManager, Text::DatabaseManagerLabel, Text::DatabaseManagerPrompt},
    {IndexProgram, Text::IndexProgramLabel, Text::IndexProgramPrompt},
    {PortfolioProgram, Text::PortfolioProgramLabel, Text::PortfolioProgramPrompt},
    {DataUpdater, Text::DataUpdaterLabel, Text::DataUpdaterPrompt},
    {TradePage, Text::TradePageLabel, Text::TradePagePrompt},
    {Optimise, Text::OptimiseLabel, Text::OptimisePrompt},
    {OptimalParameters, Text::OptimalParametersLabel, Text::OptimalParametersPrompt},
    {BestModelDay, Text::DayDataLabel, Text::BestModelDayPrompt},
    {BestModelWeek, Text::WeekDataLabel, Text::BestModelWeekPrompt},
    {BestModelMonth, Text::MonthDataLabel, Text::BestModelMonthPrompt},
    {BestModelIntraday, Text::IntradayDataLabel, Text::BestModelIntradayPrompt},
    {BestModelTable, Text::BestModelTableLabel, Text::BestModelTablePrompt},
    {CollectionDay, Text::DayDataLabel, Text::CollectionDayPrompt},
    {CollectionWeek, Text::WeekDataLabel, Text::CollectionWeekPrompt},
    {CollectionMonth, Text::MonthDataLabel, Text::CollectionMonthPrompt},
    {CollectionIntraday, Text::IntradayDataLabel, Text::CollectionIntradayPrompt},
    {BestModelInfo, Text::BestModelInfoLabel, Text::BestModelInfoPrompt},
    {TomorrowsSignals, Text::TomorrowsSignalsLabel, Text::TomorrowsSignalsPrompt},
    {FunctionControl, Text::FunctionControlLabel, Text::FunctionControlPrompt},
    {PresentationControl, Text::PresentationControlLabel, Text::PresentationControlPrompt},
    {Help, Text::HelpLabel, Text::HelpPrompt},
    {Tips, Text::TipsLabel, Text::TipsPrompt},
    {About, Text::AboutLabel, Text::AboutPrompt},
};

}  // namespace

// Creates the rows with nothing but texts in them. With two entries for the same command the later
// one would win, while both keys would still be entered by addAccelerators().
CommandTable::CommandTable() {
    for (const CommandText& texts : commandTexts)
        rows_[texts.id].texts = texts;
}

// Looks up without inserting, so asking about an unknown command does not make the table grow.
const CommandTable::Row& CommandTable::row(CommandId id) const {
    // One empty row shared by all unknown commands. Having no handler and no tests, it makes
    // isEnabled(), isChecked() and run() return false without a special case, and as a static it
    // can be returned by reference.
    static const Row unknown;
    const auto found = rows_.find(id);
    return found == rows_.end() ? unknown : found->second;
}

// A handler is required, a condition is not: a handler alone means enabled, and a condition that
// holds without a handler means disabled. The condition is evaluated at every call, so the answer
// can change from one call to the next, as with the period commands when Ctrl is pressed.
bool CommandTable::isEnabled(CommandId id) const {
    const Row& command = row(id);
    return command.handler && (!command.enabled || command.enabled());
}

// A command without a test for it is never checked. The answer does not depend on whether the
// command is enabled.
bool CommandTable::isChecked(CommandId id) const {
    const Row& command = row(id);
    return command.checked && command.checked();
}

// True means that the handler was called, not that its work succeeded.
bool CommandTable::run(CommandId id) const {
    // Tested at the moment of running, so a button or menu entry drawn earlier cannot start a
    // command that has since become unavailable. It also makes sure that there is a handler to
    // call below.
    if (!isEnabled(id))
        return false;
    row(id).handler();
    return true;
}

// Without the edit keys, Ctrl+X, Ctrl+C and Ctrl+V are left out, and the commands themselves can
// still be run in other ways. Entries without a key are handed over as well, with the default
// value; this loop does not filter them.
void CommandTable::addAccelerators(AcceleratorSet& accelerators, bool withEditKeys) const {
    // Each action takes its own copy of the id but holds a pointer to this table, so the table
    // must live as long as the keys are in the set. The result of run() is dropped: a key for a
    // disabled command does nothing.
    for (const CommandText& texts : commandTexts) {
        if (withEditKeys || (texts.id != Cut && texts.id != Copy && texts.id != Paste))
            accelerators.add(texts.key, [this, id = texts.id] { run(id); });
    }
}

// Goes through the same list by key, the edit keys included, whether or not they were entered
// before. It needs no record of how addAccelerators() was called.
void CommandTable::removeAccelerators(AcceleratorSet& accelerators) {
    for (const CommandText& texts : commandTexts)
        accelerators.remove(texts.key);
}

}  // namespace morvalen
