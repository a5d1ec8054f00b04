/*
 * Opens the window of the real-time quote table and registers the table kind that leads to it.
 * Opening keeps a fixed order: the model reads its quotes, the window is made around it, and the
 * window's handle goes back to the model, which can then subscribe its rows. The menu items change
 * the model directly, and the highlight items repaint the view only while some row is highlighted.
 */
#include "app/matrices/quotes/QuoteTables.h"

#include "app/dialogs/documents/HelpContexts.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/AppContext.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/quotes/QuoteTexts.h"
#include "app/matrices/quotes/RealTimeMTM.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "foundation/ui/desktop/Choosers.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {

namespace {

constexpr int realTimeHelp = contextNumber(HelpContext::QuoteTable);

void repaintHighlightedRow(MatrixTableView& view) {
    if (view.tableModel().highlightedRow() >= 0)
        view.refreshTable();
}

}  // namespace

void addLiveQuoteItems(MatrixTableView& view, VPopupMenu& menu) {
    // A view whose model does not follow live quotes gets none of these items.
    auto* model = dynamic_cast<IDBTableModel*>(&view.tableModel());
    if (!model)
        return;
    VPopupMenu& highlight = menu.addSubMenu(Text::HighlightMenu);
    // The entries keep copies of this function, but the copies still refer to the view and the
    // model, so both must outlive the menu.
    const auto setOn = [&view, model](bool on) {
        if (model->highlightOn() == on)
            return;
        model->setHighlighting(on, model->highlightColour());
        repaintHighlightedRow(view);
    };
    highlight.addEntries({
        {.label = Text::HighlightOnItem, .action = [setOn] { setOn(true); }, .checked = model->highlightOn()},
        {.label = Text::HighlightOffItem,
         .action = [setOn] { setOn(false); },
         .checked = !model->highlightOn()},
        {.label = Text::HighlightColourItem,
         .action =
             [&view, model] {
                 Colour colour = model->highlightColour();
                 // The table keeps no custom colours of its own: the chooser offers sixteen white ones,
                 // not those that another chooser of the run, or the toolkit's own settings, left in it.
                 CustomColours white{};
                 white.fill(colours::White);
                 setCustomColours(white);
                 if (!chooseColour(colour, &view))
                     return;
                 // A colour chosen while highlighting is off is kept and shows once it is turned
                 // on; only the repaint is spared.
                 model->setHighlighting(model->highlightOn(), colour);
                 if (model->highlightOn())
                     repaintHighlightedRow(view);
             }},
    });
    // The switch sorts nothing by itself: afterUpdate reads the flag when the next record arrives.
    menu.addEntry({.label = Text::AutomaticSortItem,
                   .action = [model] { model->setAutomaticSort(!model->automaticSort()); },
                   .checked = model->automaticSort()});
}

MatrixMdiView* openRealTimeTable(const Portfolio& list, const ParameterBlock* saved, std::string_view title) {
    std::shared_ptr<RealTimeMTM> model;
    {
        // The model's constructor asks the feed for the quote of each object in the list, so the
        // busy scope covers it and ends before the window is made.
        const BusyScope busy;
        model = std::make_shared<RealTimeMTM>(list, &appContext().defaultsBlock());
    }
    auto* window = new MatrixMdiView(documentFrame(), RealTimeTable, model, title, newDocumentStyle());
    window->setHelpId(realTimeHelp);
    window->setFlags((window->flags() & ~(MatrixMdiView::LockItem | MatrixMdiView::SaveItem)) |
                     MatrixMdiView::Locked | MatrixMdiView::UsesList);
    window->setPortfolio(list);
    // The model was built with owner window 0 and has registered nothing so far. This call
    // subscribes its rows, and it needs a window that already has a handle.
    model->setOwnerWindow(window->handle());
    if (saved)
        window->load(*saved);
    return window;
}

void registerQuoteTableKinds() {
    registerTableKind({
        .number = RealTimeTable,
        .cornerTitle = text(Text::Object),
        .objectListItems = true,
        .followsSelection = false,
        .addMenuItems = addLiveQuoteItems,
        .activateRow =
            [](MatrixTableView& view, int row) {
                // A view that belongs to no table window opens nothing.
                if (MatrixMdiView* window = tableWindowOf(&view))
                    window->openChartForItem(view.tableModel().getRowCode(row));
            },
        .openOverList = openRealTimeTable,
    });
}

}  // namespace morvalen
