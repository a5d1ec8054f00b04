// What sets one kind of table apart from the others: its corner, the lines it allows, its menu items, what
// a double click or a key does, and how a workspace keeps it. Each kind registers itself, so the view and
// the window ask the registry and switch on nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ui/window/Keys.h"

namespace morvalen {

class DocumentWindow;
class MatrixMdiView;
class MatrixTableView;
class ParameterBlock;
class Portfolio;
class VPopupMenu;

/// The numbers are stored as "TYPE".
enum TableKindNumber : int {
    AlarmTable = 1,
    RealTimeTable = 2,
    ChartModelTable = 3,
    ModelSheetTable = 4,
    TextListTable = 5,
    PriceHistoryTable = 6,
    KeyFigureListTable = 7,
    InformationTable = 8,
    CurrentKeyFigureTable = 9,
    OptionTable = 10,
    SavedInformationTable = 11,
    OptimisationTable = 12,
    OptimalParameterTable = 13,
    SignalScanTable = 14,
    BestParameterTable = 15,
    BestCollectionTable = 16,
};

struct TableKind {
    int number = 0;
    /// The title of the corner cell, which also heads the row names when a table is written out.
    std::string cornerTitle;
    /// The bits of `SpecialLine` that the "&Visa" menu offers.
    int specialLines = 0;
    /// Whether the menu offers a new object list from the rows and the two favourite sub-menus.
    bool objectListItems = false;
    /// The favourite sub-menus act on the table's item, not on its rows, and are never greyed.
    bool favouritesForItem = false;
    /// Whether the menu offers the decimals, "&Markera allt" and "&Invertera rader".
    bool rowItems = true;
    /// Whether a change of the current item or list reaches a window that is not locked.
    bool followsSelection = true;
    /// The name of its blocks in a workspace; empty when a workspace does not keep it.
    std::string_view workspaceStem;

    /// Items of the kind before all others.
    std::function<void(MatrixTableView&, VPopupMenu&)> addLeadingMenuItems;
    /// Items of the kind, after "Visa/Göm kolumn...".
    std::function<void(MatrixTableView&, VPopupMenu&)> addMenuItems;
    /// Items of the table's model, appended after "&Invertera rader" and before the window's own.
    std::function<void(MatrixTableView&, VPopupMenu&)> addModelMenuItems;
    /// A double click on the header of an ordinary row that has an item code.
    std::function<void(MatrixTableView&, int row)> activateRow;
    /// A double click on a cell; false lets the cell editor open.
    std::function<bool(MatrixTableView&, int row, int column)> activateCell;
    /// A click that ends on a cell, with the row.
    std::function<void(MatrixTableView&, int row)> rowClicked;
    /// The user has moved the current cell to another row, by mouse or key.
    std::function<void(MatrixTableView&, int row)> currentRowChanged;
    /// A new view, before it is shown: a kind may sort or scroll it.
    std::function<void(MatrixTableView&)> viewCreated;
    /// A key before the table's own handling; true when it was taken.
    std::function<bool(MatrixTableView&, KeyCode key, char character)> keyDown;
    /// The codes that the object-list items act on, in place of the marked rows.
    std::function<std::vector<std::string>(MatrixTableView&)> itemCodes;
    /// Opens a window over an object list, from a saved block or none; null when it cannot.
    std::function<MatrixMdiView*(const Portfolio& list, const ParameterBlock* saved, std::string_view title)>
        openOverList;
    /// Opens a window from a block of a workspace or a table file, which reports its own failure.
    std::function<MatrixMdiView*(const ParameterBlock& block)> restore;
    /// Asked when the user closes the window; false keeps it open.
    std::function<bool()> confirmClose;
    /// The chart that the table was made from, which takes a period or price style given to the table;
    /// null when it has closed.
    std::function<DocumentWindow*(MatrixTableView&)> sourceChart;
};

/// Replaces a kind of the same number.
void registerTableKind(TableKind kind);
/// A number that no kind registered gets a plain table with the corner "Objekt".
[[nodiscard]] const TableKind& tableKind(int number);
[[nodiscard]] bool isRegisteredTableKind(int number);
[[nodiscard]] std::vector<const TableKind*> registeredTableKinds();

}  // namespace morvalen
