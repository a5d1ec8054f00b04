/*
 * Opens the two list tables and describes their kinds to the window code through
 * registerTableKind. Each opener builds its model first, which fills it, and then hands the shared
 * model to a new MatrixMdiView. The menu and key handlers go the other way: they get a view, cast
 * its model to the class they serve, change the model and have the view drawn again. A handler
 * that opens a dialog checks afterwards that the view still exists before it touches the view or
 * the model.
 */
#include "app/matrices/lists/ListTables.h"

#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/dialogs/TableDialogs.h"
#include "app/matrices/lists/ListTexts.h"
#include "app/matrices/lists/PriceListMTM.h"
#include "app/matrices/lists/StockListMTM.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen {

namespace {

constexpr int listTableHelp = contextNumber(HelpContext::PriceList);
/// The place of the "Datum" sub-menu in the table's context menu; the start date's item follows it.
constexpr int datesPosition = 2;

// Null when the view shows another kind of model, so callers test the result before they use it.
PriceListMTM* priceList(MatrixTableView& view) {
    return dynamic_cast<PriceListMTM*>(&view.tableModel());
}

// The view may be closed while the dialog is open, so a watching pointer is checked afterwards. A
// cancelled dialog, a closed view and a text that is no date all give nullopt; a caller that
// receives a date may therefore still use the view and its model.
std::optional<Time> askDate(MatrixTableView& view, Time shown) {
    const WindowPointer<MatrixTableView> alive(&view);
    const auto typed = runDateDialog(&view, shown);
    if (!typed || !alive)
        return std::nullopt;
    const Time date = Time::parse(*typed);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// The actions keep the view and the model by address, so the menu must not outlive them.
void addDateItems(MatrixTableView& view, VPopupMenu& menu) {
    PriceListMTM* model = priceList(view);
    if (!model)
        return;
    const auto repaint = [&view] { view.refreshTable(); };
    VPopupMenu& dates = menu.addSubMenu(Text::DateMenu);
    // Makes the action for one period. The period is captured by value, as the action runs after
    // this function has returned.
    const auto period = [model, repaint](PriceListMTM::Period chosen) {
        return [model, repaint, chosen] {
            model->setPeriod(chosen);
            repaint();
        };
    };
    // Counted from 0 with the separators, the day, week and month items stand at 6, 7 and 8, the
    // values of PriceListMTM::Period. An entry added above them shifts that match.
    dates.addEntries({
        {.label = Text::ChooseDateItem,
         .action =
             [&view, model, repaint] {
                 if (const auto date = askDate(view, model->referenceDate())) {
                     model->computeAt(*date);
                     repaint();
                 }
             }},
        menuSeparator,
        {.label = Text::LatestDateItem,
         .action = [model, repaint] { model->computeAt(Time::now()), repaint(); }},
        {.label = Text::NextDateItem, .action = [model, repaint] { model->step(Key::PadPlus), repaint(); }},
        {.label = Text::PreviousDateItem,
         .action = [model, repaint] { model->step(Key::PadMinus), repaint(); }},
        menuSeparator,
        {.label = Text::DayStepItem,
         .action = period(PriceListMTM::Day),
         .checked = model->period() == PriceListMTM::Day},
        {.label = Text::WeekStepItem,
         .action = period(PriceListMTM::Week),
         .checked = model->period() == PriceListMTM::Week},
        {.label = Text::MonthStepItem,
         .action = period(PriceListMTM::Month),
         .checked = model->period() == PriceListMTM::Month},
    });
    // Unlike the items above, this one rebuilds the view: the start date stands in a column title
    // as well as behind the cell values.
    VMenuItem& start = menu.addItem(Text::StartDateItem, [&view, model] {
        if (const auto date = askDate(view, model->startDate())) {
            model->setStartDate(*date);
            view.rebuild();
        }
    });
    // The dates come right after the font and the decimals, where a user of the table looks for them.
    menu.insertItem(menu.removeItem(dates), datesPosition);
    // Done after the sub-menu is in place: the start item is taken from below it, so the sub-menu
    // keeps place 2 and this one lands on 3.
    menu.insertItem(menu.removeItem(start), datesPosition + 1);
}

void addSectionItems(MatrixTableView& view, VPopupMenu& menu) {
    auto* model = dynamic_cast<StockListMTM*>(&view.tableModel());
    if (!model)
        return;
    menu.addItem(Text::ChooseSectionItem, [&view, model] {
        const WindowPointer<MatrixTableView> alive(&view);
        const auto chosen =
            XGetValueDialog::askChoice(&view, Text::ChooseDate, model->keys(), model->shownSection());
        // Choosing the section already shown ends here, which keeps the table's present sorting;
        // selectSection would drop it.
        if (!chosen || !alive || *chosen == model->shownSection())
            return;
        model->selectSection(*chosen);
        // The title is the section's key, so a table in a window of its own needs its title
        // renewed too. Without such a window the view alone is rebuilt.
        MatrixMdiView* window = tableWindowOf(&view);
        if (!window)
            return view.rebuild();
        window->rebuildView();
        window->updateTitle();
    });
}

}  // namespace

MatrixMdiView* openPriceHistory(const Portfolio& list, const ParameterBlock* saved, std::string_view title) {
    std::shared_ptr<PriceListMTM> model;
    {
        // The busy state covers just the constructor, which reads the database for the objects
        // while it fills the table.
        const BusyScope busy;
        model =
            std::make_shared<PriceListMTM>(list, saved, std::string(title), &appContext().defaultsBlock());
    }
    auto* window = new MatrixMdiView(documentFrame(), PriceHistoryTable, model, {}, newDocumentStyle());
    window->setHelpId(listTableHelp);
    if (!window->isLocked())
        window->toggleLocked();
    // The model is shared and can outlive the window, so the callback holds a watching pointer
    // instead of a plain one. It is set after the constructor has run, so the first fill reports
    // no title through it.
    const WindowPointer<MatrixMdiView> alive(window);
    model->showTitle = [alive](const std::string&) {
        if (alive)
            alive->updateTitle();
    };
    if (saved)
        window->load(*saved);
    return window;
}

// The file is read before anything is built, so a missing one leaves no window behind. A file
// without sections still opens a table, with no rows.
MatrixMdiView* openLatestUpdate() {
    const std::optional<std::string> bytes = files::read(path::join(appContext().folders().bin, "data.txt"));
    if (!bytes) {
        showMessage(Text::NoLatestUpdate);
        return nullptr;
    }
    std::shared_ptr<StockListMTM> model;
    {
        const BusyScope busy;
        model = std::make_shared<StockListMTM>(parseLatestUpdate(*bytes), &appContext().defaultsBlock());
    }
    auto* window =
        new MatrixMdiView(documentFrame(), TextListTable, model, text(Text::LatestUpdateTitle) + " ");
    window->setHelpId(listTableHelp);
    return window;
}

void registerListTableKinds() {
    registerTableKind({
        .number = PriceHistoryTable,
        .cornerTitle = text(Text::Object),
        .specialLines = SumRow | AverageRow | SumColumn | AverageColumn,
        .objectListItems = true,
        .workspaceStem = "PriceList",
        .addMenuItems = addDateItems,
        .activateRow = openChartOfRow,
        .keyDown =
            [](MatrixTableView& view, KeyCode key, char /*character*/) {
                // False for another model or a key that step does not take, so the key counts as
                // not handled.
                PriceListMTM* model = priceList(view);
                if (!model || !model->step(plainKey(key)))
                    return false;
                MatrixMdiView* window = tableWindowOf(&view);
                if (window)
                    window->updateTitle();
                view.refreshTable();
                return true;
            },
        .restore = [](const ParameterBlock& block) -> MatrixMdiView* {
            // The empty list and title are only starting values: the constructor takes both from
            // the block, and keeps the empty ones where the block has none.
            return openPriceHistory(Portfolio(), &block, {});
        },
    });
    registerTableKind({
        .number = TextListTable,
        .cornerTitle = text(Text::Object),
        .specialLines = SumRow | AverageRow | SumColumn | AverageColumn,
        .objectListItems = true,
        .addMenuItems = addSectionItems,
        .activateRow = openChartOfRow,
    });
}

}  // namespace morvalen
