// The context menu of a table, and the commands behind its items.
#include <algorithm>

#include "app/dialogs/FileChoice.h"
#include "app/dialogs/documents/CFileSelect.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "app/host/AppContext.h"
#include "app/host/FileNames.h"
#include "app/host/lists/Portfolio.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/dialogs/TableDialogs.h"
#include "app/matrices/view/MatrixTableView.h"
#include "app/matrices/view/TableOwner.h"
#include "foundation/ui/desktop/Choosers.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/TextCase.h"

namespace morvalen {

namespace {

/// The help of the column dialog.
constexpr int columnsHelpId = contextNumber(HelpContext::TableColumns);

// Strips the dots that end a menu label so that it can head a dialog: "Sort..." becomes "Sort",
// and a text of dots alone becomes empty.
std::string withoutDots(std::string text) {
    while (text.ends_with('.'))
        text.pop_back();
    return text;
}

}  // namespace

void MatrixTableView::showContextMenu(VLocation screenPoint) {
    closeCellEditor();
    VPopupMenu menu(Text::TableSettings);
    buildContextMenu(menu);
    menu.track(screenPoint);
}

void MatrixTableView::buildContextMenu(VPopupMenu& menu) {
    const TableKind& kind = kindInfo();
    const Matrix* matrix = model_->matrix();
    if (kind.addLeadingMenuItems) {
        kind.addLeadingMenuItems(*this, menu);
        menu.addSeparator();
    }
    menu.addItem(Text::FontItem, [this] { chooseFont(); });
    if (kind.rowItems) {
        VPopupMenu& decimals = menu.addSubMenu(Text::DecimalsMenu);
        for (int n = 0; n <= 4; ++n)
            decimals.addEntry({.label = std::to_string(n),
                               .action = [this, n] { setDecimals(n); },
                               .checked = model_->decimals() == n});
        if (kind.specialLines != 0) {
            VPopupMenu& lines = menu.addSubMenu(Text::ShowLinesMenu);
            // The sum of a row stands in an extra column and that of a column in an extra row, so
            // labels and bits cross: RowSumItem toggles SumColumn.
            const std::pair<TextId, int> items[] = {{Text::RowSumItem, SumColumn},
                                                    {Text::ColumnSumItem, SumRow},
                                                    {Text::RowAverageItem, AverageColumn},
                                                    {Text::ColumnAverageItem, AverageRow}};
            for (const auto& [label, line] : items)
                lines.addEntry({.label = label,
                                .action = [this, line] { toggleSpecialLine(line); },
                                .enabled = allowedSpecialLine(line),
                                .checked = matrix && (matrix->specials() & line) != 0});
        }
    }
    menu.addItem(Text::SortColumnsItem, [this] { chooseSortColumn(); });
    menu.addItem(Text::ShowHideColumnsItem, [this] { showHideColumns(); });
    if (kind.addMenuItems)
        kind.addMenuItems(*this, menu);

    if (kind.objectListItems || kind.favouritesForItem) {
        menu.addSeparator();
        const bool selected = kind.favouritesForItem || hasDataRowSelected(true);
        if (!kind.favouritesForItem)
            menu.addEntry({.label = Text::CreateObjectListItem,
                           .action = [this] { createObjectList(); },
                           .enabled = selected});
        const std::string favourite = appContext().frame().favoriteSet();
        // Builds both sub-menus, which differ in title, last item and `remove`. This lambda may
        // capture by reference because it runs at once, but the entry actions copy `remove`: they
        // run after it has returned, when the parameter is gone.
        const auto favourites = [&](const TextId& title, const TextId& other, bool remove) {
            VPopupMenu& sub = menu.addSubMenu(title);
            if (!favourite.empty())
                sub.addEntry({.label = fileNameForDisplay(favourite),
                              .action = [this, remove] { updateObjectList(remove, true); },
                              .enabled = selected});
            sub.addEntry({.label = text(other) + "...",
                          .action = [this, remove] { updateObjectList(remove, false); },
                          .enabled = selected});
        };
        favourites(Text::AddFavouriteMenu, Text::AddToObjectListItem, false);
        favourites(Text::RemoveFavouriteMenu, Text::RemoveFromObjectListItem, true);
    }
    if (kind.rowItems) {
        menu.addSeparator();
        menu.addItem(Text::MarkAllItem, [this] { markAllRows(); });
        menu.addItem(Text::InvertRowsItem, [this] { invertMarks(); });
    }
    if (kind.addModelMenuItems)
        kind.addModelMenuItems(*this, menu);
    model_->buildContextMenu(menu);
    if (owner_)
        owner_->addWindowItems(menu);
}

void MatrixTableView::chooseSortColumn() {
    // The view may be destroyed while the dialog is open, so `alive` is tested before a member is
    // touched again; a cancelled dialog changes nothing.
    const WindowPointer<> alive(this);
    // A sort column below nameColumn cannot be preselected, so the dialog then starts at 0.
    const auto choice = runSortColumn(
        this, withoutDots(text(Text::SortColumnsItem)), cornerTitle_, model_->listColumnTitles(true),
        {model_->sortColumn() >= nameColumn ? model_->sortColumn() : 0, model_->sortDescending()});
    if (!alive || !choice)
        return;
    const BusyScope busy;
    model_->sortByColumn(choice->column, choice->descending);
    refreshTable();
}

void MatrixTableView::showHideColumns() {
    const WindowPointer<> alive(this);
    const auto chosen =
        runKeyValueDialog(this, Text::ShowHideColumnsTitle, columnsHelpId, model_->listColumnTitles(false),
                          model_->listColumnTitles(true), KeyListMode::Columns);
    if (!alive || !chosen)
        return;
    // The columns are set before the special lines are computed again, and the view is reset last,
    // when both are final.
    model_->setVisibleColumns(*chosen);
    if (Matrix* matrix = model_->matrix())
        matrix->recomputeSpecials();
    resetView();
}

void MatrixTableView::chooseFont() {
    const WindowPointer<> alive(this);
    VFont font = model_->cellFont();
    Colour colour = model_->fontColour();
    // The qualified name is needed: inside the class, plain chooseFont finds this member, which
    // takes no arguments and hides the free function.
    if (!morvalen::chooseFont(font, this, &colour) || !alive)
        return;
    TableFont chosen = model_->tableFont();
    chosen.faceName = font.faceName();
    chosen.weight = font.isBold() ? 700 : 400;
    chosen.italic = font.isItalic();
    chosen.underline = font.isUnderline();
    chosen.strikeOut = font.isStrikeOut();
    // The model holds the size in tenths of a point, the dialog in whole points. A size of 85
    // compares as 8, so a dialog that answers 8 keeps 85 instead of rounding it to 80; an answer
    // of 9 gives 90.
    const bool sameSize = font.getPointSize() == model_->fontSize() / 10;
    model_->setTableFont(chosen, sameSize ? model_->fontSize() : font.getPointSize() * 10, colour);
    model_->saveDefaults(true);
    if (sameSize) {
        resetLayout();
        return;
    }
    // New sizes: every column is measured again.
    model_->forgetColumnWidths(0);
    model_->measureColumns();
    model_->measureRows();
    rebuild();
}

// Adds the collected codes to an object list file, or removes them from it. `favourite` takes the
// frame's favourite list instead of asking; an empty favourite or a cancelled choice ends the call
// with nothing changed.
void MatrixTableView::updateObjectList(bool remove, bool favourite) {
    FrameHost& frame = appContext().frame();
    const WindowPointer<> alive(this);
    std::optional<std::string> file =
        favourite ? std::optional(frame.favoriteSet()) : chooseObjectListFile(this);
    if (!alive || !file || file->empty())
        return;
    Portfolio& current = frame.objectList();
    // When the file is the list that the frame has loaded, that very object is changed, so the
    // change reaches the frame as well as the file. Case is ignored, so another spelling of the
    // name does not load a second copy.
    const bool isCurrent = equalNoCase(current.getName(), *file);
    Portfolio loaded;
    if (!isCurrent)
        loaded.load(*file);
    Portfolio& list = isCurrent ? current : loaded;
    int count = 0;
    // `count` tells the real changes: with only A in the list, adding A and B adds B alone and
    // gives 1, and removing both gives 1 as well.
    for (const std::string& code : collectMarkedCodes()) {
        if (remove) {
            // Looked up before the removal, since afterwards the code would no longer be found.
            count += list.indexOf(code) >= 0 ? 1 : 0;
            list.removeItem(code);
        } else if (list.indexOf(code) < 0) {
            list.addItem(code);
            ++count;
        }
    }
    // An unchanged list is not written. A failed write ends here, before the file could become the
    // favourite.
    if (count > 0 && !list.save(*file))
        return;
    // With no favourite set, the file just used becomes it, even when no code changed, and the
    // next menu offers it by name.
    if (frame.favoriteSet().empty())
        frame.setFavoriteSet(*file);
}

void MatrixTableView::createObjectList() {
    const WindowPointer<> alive(this);
    const auto path = CFileSelect::choosePath(
        this, CFileSelect::Mode::Save, Text::ObjectListNameTitle,
        {Text::ObjectListsType, appContext().folders().sets, "QXS", std::string(Portfolio::unnamed)});
    if (!alive || !path)
        return;
    Portfolio list;
    // The codes are collected after the dialog, once the view is known to be alive.
    for (const std::string& code : collectMarkedCodes())
        list.addItem(code);
    if (!list.save(*path))
        return;
}

}  // namespace morvalen
