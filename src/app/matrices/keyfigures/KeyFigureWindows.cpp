/*
 * Opens the two kinds of key-figure windows and registers their menus, cell clicks and workspace
 * restore. Both open functions build the table's model first and make a window when the build
 * succeeded, so a failed build ends in a message and a null result. Menu and cell commands go
 * through `changeTable`, which finds the model and window behind a view and rebuilds the view
 * after a change. A saved block is read in two steps: the model takes its content in `build`, then
 * the window loads its own state from the same block.
 */
#include "app/matrices/keyfigures/KeyFigureWindows.h"

#include <memory>

#include "app/dialogs/documents/HelpContexts.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/keyfigures/CurrentKeyTable.h"
#include "app/matrices/keyfigures/KeyFigureTexts.h"
#include "app/matrices/keyfigures/ObjectKeyTable.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "foundation/core/VPathString.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {

namespace {

constexpr int objectListHelp = contextNumber(HelpContext::KeyFigures);
constexpr int currentObjectHelp = contextNumber(HelpContext::CurrentKeyFigures);

/// The lists that the current-object table offers, with their menu texts.
struct OfferedList {
    // A reference, which a constexpr table accepts because the texts have static storage.
    const TextId& label;
    int list;
};

// The numbers name the KEYLIST blocks and are not menu positions: the seventh entry opens list 8.
// A new entry needs the number of a list that the key lists hold.
constexpr OfferedList offeredLists[] = {
    {Text::SizeFiguresList, 0},     {Text::ResultFiguresList, 1},
    {Text::MarginFiguresList, 2},   {Text::ReturnFiguresList, 3},
    {Text::PriceFiguresList, 4},    {Text::FinancialFiguresList, 5},
    {Text::BalanceFiguresList, 8},  {Text::StandardFiguresList, 10},
    {Text::AnalystFiguresList, 11}, {Text::EditCurrentKeyList, currentObjectList},
};

int currentYear() {
    return Time::today().getYear();
}

std::unique_ptr<FundReportSource> sessionReports() {
    return std::make_unique<SessionFundReports>(appContext().session());
}

/// A new window shows itself as a saved one asked.
MatrixMdiView* finishWindow(MatrixMdiView* window, int helpId, const ParameterBlock* saved) {
    window->setHelpId(helpId);
    // The window loads after its help id and flags are set, so the block has the last word.
    // Without a block the window keeps the state it was made with.
    if (saved)
        window->load(*saved);
    return window;
}

/// Runs a command of the table's model over its window, and shows the table anew when it changed.
template <class Model, class Command>
void changeTable(MatrixTableView& view, Command command) {
    // The cast gives null when the view shows a table of another kind, and the command is then
    // dropped without a message.
    auto* model = dynamic_cast<Model*>(&view.tableModel());
    MatrixMdiView* window = tableWindowOf(&view);
    if (!model || !window)
        return;
    // A command gets the window as its parent and may run a dialog, during which the window can go
    // away. The guarded pointer is therefore tested after the command has returned; a test before
    // it would prove nothing about the window that is rebuilt.
    const WindowPointer<MatrixMdiView> alive(window);
    if (command(*model, window) && alive)
        window->rebuildView();
}

// The menu passes false to edit the settings for the whole table, a double click true for the
// model's current row.
void editObjectRows(MatrixTableView& view, bool currentRowOnly) {
    changeTable<FKeyListMTM>(view, [currentRowOnly](FKeyListMTM& model, MatrixMdiView* window) {
        return model.editRowSettings(window, currentRowOnly);
    });
}

}  // namespace

std::string keyFigureTableTitle(int titleId, std::string_view listPath) {
    std::string title = text(Text::KeyFigures);
    // An id without a text leaves the brackets out, so the title is then the bare table name,
    // followed by the object list if there is one.
    if (const char* named = findText(titleId)) {
        std::string label = named;
        // In a menu text the ampersand marks the access key; a title would show it. "&Size"
        // becomes " [Size]".
        std::erase(label, '&');
        title += " [" + label + "]";
    }
    if (!listPath.empty())
        title += " " + text(Text::ObjectListPrefix) +
                 std::string(relativePath(listPath, appContext().folders().sets));
    return title;
}

MatrixMdiView* openKeyFigureTable(VMdiAppView& frame, const Portfolio& objects, int keyList,
                                  std::string_view title, bool maximised, const ParameterBlock* saved) {
    AppContext& context = appContext();
    auto model =
        std::make_shared<FKeyListMTM>(&context.defaultsBlock(), context.session(), sessionReports(),
                                      defaultAccountType(context.ini()), &context.frame(), currentYear());
    // The window takes its title from the model further down, not from the parameter, so the title
    // must be set before the window is made.
    model->setWindowTitle(title);
    bool built = false;
    {
        // The busy state ends with this block, before a message about a failed build can wait for
        // the user.
        const BusyScope busy;
        // The model gets either the objects or the block. With a block the objects are passed as
        // null, which is why a restore can hand in an empty portfolio.
        built = model->build(context.keyListsBlock(), keyList, saved ? nullptr : &objects, saved);
    }
    if (!built) {
        showMessage(Text::KeyTableNotCreated);
        return nullptr;
    }
    auto* window = new MatrixMdiView(frame, KeyFigureListTable, model, model->windowTitle(),
                                     maximised ? Style::Maximized : 0);
    window->setFlags(MatrixMdiView::Locked | MatrixMdiView::UsesList);
    return finishWindow(window, objectListHelp, saved);
}

MatrixMdiView* openCurrentKeyTable(VMdiAppView& frame, std::string_view code, bool maximised,
                                   const ParameterBlock* saved) {
    AppContext& context = appContext();
    // The model is made before its window, which it then asks for its lock and shows its title in.
    auto window = std::make_shared<WindowPointer<MatrixMdiView>>();
    // The model may announce its caption during `build`, when there is no window yet; this string
    // keeps it for the window's constructor. Both values are shared because the link's functions
    // stay with the model after this function returns.
    auto title = std::make_shared<std::string>();
    // While the window pointer is still empty the table counts as unlocked, and a caption goes
    // into the string alone.
    FKeyListCurrentMTM::WindowLink link{
        .locked = [window] { return *window && (*window)->isLocked(); },
        .setTitle =
            [window, title](std::string_view caption) {
                *title = caption;
                if (*window)
                    (*window)->setTitleBase(caption);
            },
    };
    auto model = std::make_shared<FKeyListCurrentMTM>(
        &context.defaultsBlock(), context.session(), sessionReports(), defaultAccountType(context.ini()),
        context.keyListsBlock(), currentYear(), std::move(link));
    bool built = false;
    {
        const BusyScope busy;
        built = model->build(currentObjectList, code, saved);
    }
    if (!built) {
        showMessage(Text::KeyTableNotCreated);
        return nullptr;
    }
    // The title is whatever the build left in the string. Once the pointer is filled on the next
    // statement, later captions reach the window directly.
    auto* table =
        new MatrixMdiView(frame, CurrentKeyFigureTable, model, *title, maximised ? Style::Maximized : 0);
    *window = table;
    table->setFlags(MatrixMdiView::LockItem);
    return finishWindow(table, currentObjectHelp, saved);
}

void registerKeyFigureTableKinds() {
    constexpr int allLines = SumRow | AverageRow | SumColumn | AverageColumn;
    registerTableKind({
        .number = KeyFigureListTable,
        .cornerTitle = text(Text::Object),
        .specialLines = allLines,
        .objectListItems = true,
        .workspaceStem = "KeyValueList",
        .addMenuItems =
            [](MatrixTableView& view, VPopupMenu& menu) {
                // The item holds the view by reference, so the menu must not outlive the view.
                menu.addItem(Text::KeySettingsItem, [&view] { editObjectRows(view, false); });
            },
        .activateRow = openChartOfRow,
        .activateCell =
            [](MatrixTableView& view, int row, int /*column*/) {
                // Sum and average lines stand for no instrument and have no settings to edit;
                // false reports the click as not handled.
                if (view.tableModel().specialLineFlag(row) != 0)
                    return false;
                // The clicked row has to become the current one first, because the edit below
                // works on the model's current row. The current column stays as it was.
                view.tableModel().setCurrentCell(row, view.tableModel().currentColumn());
                editObjectRows(view, true);
                // The click counts as handled even when the edit changed nothing.
                return true;
            },
        .restore = [](const ParameterBlock& block) -> MatrixMdiView* {
            // List number and title are placeholders here, as the table is built from the block.
            return openKeyFigureTable(documentFrame(), Portfolio(), 0, {}, false, &block);
        },
    });
    registerTableKind({
        .number = CurrentKeyFigureTable,
        .cornerTitle = text(Text::KeyFigures),
        .specialLines = allLines,
        .workspaceStem = "KeyValue",
        .addMenuItems =
            [](MatrixTableView& view, VPopupMenu& menu) {
                menu.addItem(Text::KeySettingsItem, [&view] {
                    changeTable<FKeyListCurrentMTM>(view,
                                                    [](FKeyListCurrentMTM& model, MatrixMdiView* window) {
                                                        return model.editSettings(window);
                                                    });
                });
                VPopupMenu& lists = menu.addSubMenu(Text::KeyFigures);
                // Each item keeps its own copy of the list number, so it does not depend on the
                // loop variable after the menu is built.
                for (const OfferedList& offered : offeredLists)
                    lists.addItem(offered.label, [&view, list = offered.list] {
                        changeTable<FKeyListCurrentMTM>(
                            view, [list](FKeyListCurrentMTM& model, MatrixMdiView* window) {
                                return model.switchKeyList(window, list);
                            });
                    });
            },
        .restore = [](const ParameterBlock& block) -> MatrixMdiView* {
            // Hands over both the frame's current instrument and the block; how the two combine is
            // decided in the model's `build`.
            return openCurrentKeyTable(documentFrame(), appContext().frame().getCurrentItem(), false, &block);
        },
    });
}

}  // namespace morvalen
