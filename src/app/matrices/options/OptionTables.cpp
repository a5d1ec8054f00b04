#include "app/matrices/options/OptionTables.h"

#include "app/dialogs/documents/HelpContexts.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/AppContext.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/dialogs/TableDialogs.h"
#include "app/matrices/dialogs/XOptionChooseDialog.h"
#include "app/matrices/options/OptionMTM.h"
#include "app/matrices/options/OptionTexts.h"
#include "app/matrices/quotes/QuoteTables.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "database/api/InstrumentCalls.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {

namespace {

constexpr int optionTableHelp = contextNumber(HelpContext::OptionTable);

OptionMTM* optionModel(MatrixTableView& view) {
    return dynamic_cast<OptionMTM*>(&view.tableModel());
}

/// After the rows or the columns changed: a new view, and the title with its date.
void showChanges(MatrixTableView& view) {
    MatrixMdiView* window = tableWindowOf(&view);
    if (!window)
        return view.rebuild();
    const WindowPointer<MatrixMdiView> alive(window);
    window->rebuildView();
    if (alive)
        window->updateTitle();
}

void addChosenObjects(MatrixTableView& view, OptionMTM& model) {
    const std::string current = model.currentRow() >= 0 ? model.getRowCode(model.currentRow())
                                                        : appContext().frame().getCurrentItem();
    const WindowPointer<MatrixTableView> alive(&view);
    const auto chosen = runOptionChooseDialog(&view, model.rowCodes(), current);
    if (!chosen || !alive)
        return;
    model.addOptions(*chosen);
    model.refresh();
    showChanges(view);
}

void chooseValuationDate(MatrixTableView& view, OptionMTM& model) {
    const WindowPointer<MatrixTableView> alive(&view);
    const auto typed = runDateDialog(&view, model.effectiveDate());
    if (!typed || !alive)
        return;
    if (const Time date = Time::parse(*typed); date.isValid()) {
        model.setValuationDate(date);
        showChanges(view);
    }
}

void addOptionItems(MatrixTableView& view, VPopupMenu& menu) {
    OptionMTM* model = optionModel(view);
    if (!model)
        return;
    menu.addItem(Text::AddObjectsItem, [&view, model] { addChosenObjects(view, *model); });
    if ((model->flags & OptionMatrixConfig::EditOffered) != 0)
        menu.addEntry({.label = Text::EditQuotesItem,
                       .help = Text::EditQuotesHelp,
                       .action =
                           [&view, model] {
                               model->setEditing(!model->isEditing());
                               showChanges(view);
                           },
                       .checked = model->isEditing()});
    if ((model->flags & OptionMatrixConfig::DateOffered) == 0)
        return;
    VPopupMenu& dates = menu.addSubMenu(Text::DateMenu);
    const auto dated = [&view, model](auto change) {
        return [&view, model, change] {
            change(*model);
            showChanges(view);
        };
    };
    const auto step = [model](TimeUnit unit) { return model->dateStep() == unit; };
    dates.addEntries({
        {.label = Text::ChooseDateItem, .action = [&view, model] { chooseValuationDate(view, *model); }},
        {.label = Text::TodayItem, .action = dated([](OptionMTM& m) { m.setValuationDate({}); })},
        {.label = Text::NextDateItem, .action = dated([](OptionMTM& m) { m.stepDate(1); })},
        {.label = Text::PreviousDateItem, .action = dated([](OptionMTM& m) { m.stepDate(-1); })},
        menuSeparator,
        {.label = Text::DayStepItem,
         .action = [model] { model->setDateStep(TimeUnit::Days); },
         .checked = step(TimeUnit::Days)},
        {.label = Text::WeekStepItem,
         .action = [model] { model->setDateStep(TimeUnit::Weeks); },
         .checked = step(TimeUnit::Weeks)},
        {.label = Text::MonthStepItem,
         .action = [model] { model->setDateStep(TimeUnit::Months); },
         .checked = step(TimeUnit::Months)},
    });
}

bool stepWithKeys(MatrixTableView& view, KeyCode /*key*/, char character) {
    OptionMTM* model = optionModel(view);
    if (!model || (character != '+' && character != '-'))
        return false;
    model->stepDate(character == '+' ? 1 : -1);
    showChanges(view);
    return true;
}

/// The item's chart, with the code that the database keeps beside it (an option's underlying) as its
/// linked item when there is one.
void openUnderlyingChart(MatrixTableView& view, int row) {
    MatrixMdiView* window = tableWindowOf(&view);
    if (!window)
        return;
    const std::string code(view.tableModel().getRowCode(row));
    char linked[QXCodeSize + 1] = {};
    if (KessaDBGetAuxFromItemCode(appContext().session(), code.c_str(), QXOptionFeed, linked,
                                  sizeof linked) == 0)
        linked[0] = '\0';
    window->openChartForItem(code, linked);
}

}  // namespace

MatrixMdiView* openOptionTable(const ParameterBlock* saved) {
    std::shared_ptr<OptionMTM> model;
    {
        const BusyScope busy;
        model = std::make_shared<OptionMTM>(&appContext().defaultsBlock());
    }
    auto* window = new MatrixMdiView(documentFrame(), OptionTable, model, text(Text::DefaultOptionTable),
                                     newDocumentStyle());
    window->setHelpId(optionTableHelp);
    window->setFlags((window->flags() & ~MatrixMdiView::SettingsItem) | MatrixMdiView::LockItem |
                     MatrixMdiView::SaveItem | MatrixMdiView::Locked | MatrixMdiView::ShowConfig |
                     MatrixMdiView::UsesList);
    const WindowPointer<MatrixMdiView> alive(window);
    model->keepsOwnRows = [alive] {
        return alive && alive->isLocked() && alive->startWithCurrentList() == 0;
    };
    model->setOwnerWindow(window->handle());
    if (saved) {
        // A table saved in a workspace carries the definition that it was opened from.
        const ParameterBlock* definition = saved->block("MODELBLOCK");
        window->setModelBlock(definition ? *definition : *saved);
        window->load(*saved);
    }
    // The model's flags take the window's.
    const int flags = window->flags();
    using Config = OptionMatrixConfig;
    const auto bit = [flags](int windowFlag, std::uint32_t modelFlag) {
        return (flags & windowFlag) != 0 ? modelFlag : 0U;
    };
    model->flags &= ~(Config::WindowFlag | Config::FollowsItem | Config::FollowsList | Config::ShowConfig);
    model->flags |= bit(MatrixMdiView::LockItem, Config::WindowFlag) | Config::EditOffered |
                    Config::DateOffered | bit(MatrixMdiView::UsesList, Config::FollowsList) |
                    bit(MatrixMdiView::ShowConfig, Config::ShowConfig);
    if ((flags & MatrixMdiView::UsesList) == 0)
        model->flags |= Config::FollowsItem;
    if (!(window->isLocked() && window->startWithCurrentList() == 0)) {
        const Portfolio& list = appContext().frame().objectList();
        window->setPortfolio(list);
        model->loadFromObjectList(list);
    }
    model->refresh();
    window->rebuildView();
    window->updateTitle();
    return window;
}

void registerOptionTableKind() {
    registerTableKind({
        .number = OptionTable,
        .cornerTitle = text(Text::Object),
        .specialLines = SumRow | AverageRow,
        .objectListItems = true,
        .workspaceStem = "OptionMatrix",
        .addMenuItems = addLiveQuoteItems,
        .addModelMenuItems = addOptionItems,
        .activateRow = openUnderlyingChart,
        .keyDown = stepWithKeys,
        .restore = [](const ParameterBlock& block) -> MatrixMdiView* { return openOptionTable(&block); },
    });
}

}  // namespace morvalen
