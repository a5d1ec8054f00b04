// When the commands of the menus apply.
#include "app/shell/commands/CommandSets.h"
#include "app/shell/frame/KelmarView.h"
#include "foundation/ui/desktop/Desktop.h"

namespace morvalen {
namespace {

using enum CommandId;

// Sets only conditions. A command still needs a handler from another group before isEnabled() can
// be true.
void enableAllWhen(CommandTable& commands, std::initializer_list<CommandId> ids,
                   const CommandTable::Condition& condition) {
    for (const CommandId id : ids)
        commands.enableWhen(id, condition);
}

void addDocumentConditions(KelmarView& frame) {
    CommandTable& commands = frame.commands();
    // Turns a test of a document window into a condition. The active document is looked up at each
    // call, and with none the && gives false before the pointer is followed. The test is held by
    // value, because these local helpers are gone when the condition is called.
    const auto active = [&frame](auto test) {
        return [&frame, test] { return frame.activeDocument() && test(*frame.activeDocument()); };
    };
    const auto exportsAs = [&](ExportForm form) {
        return active([form](const DocumentWindow& window) { return window.exportForm() == form; });
    };
    const auto canEdit = [&](EditCommand command) {
        return active([command](const DocumentWindow& window) { return window.canEdit(command); });
    };

    // Any open window is enough here; it need not be the active one.
    commands.enableWhen(SaveDocument, [&frame] { return !frame.client().views().empty(); });
    commands.enableWhen(ExportPicture, exportsAs(ExportForm::Picture));
    commands.enableWhen(ExportTable, exportsAs(ExportForm::Text));
    commands.enableWhen(Print, active(std::mem_fn(&DocumentWindow::canPrint)));
    commands.enableWhen(Cut, canEdit(EditCommand::Cut));
    commands.enableWhen(Copy, canEdit(EditCommand::Copy));
    commands.enableWhen(Paste, canEdit(EditCommand::Paste));
    commands.enableWhen(Delete, canEdit(EditCommand::Delete));

    // With Ctrl these go to every chart, whatever window is active.
    const auto hasPeriod = active(std::mem_fn(&DocumentWindow::hasPeriod));
    enableAllWhen(commands, {DayData, WeekData, MonthData, IntradayData},
                  [hasPeriod] { return hasPeriod() || (heldModifiers() & Key::Ctrl) != 0; });
}

void addSelectionConditions(KelmarView& frame) {
    CommandTable& commands = frame.commands();
    const auto hasList = [&frame] { return !frame.objectList().isEmpty(); };

    // Stepping also needs an idle frame, so it is refused while the frame is busy, even with a
    // full list.
    enableAllWhen(commands, {NextItem, PreviousItem},
                  [&frame, hasList] { return hasList() && frame.isIdle(); });
    enableAllWhen(
        commands,
        {StockListTable, IntradayTable, SizeFigures, ResultFigures, MarginFigures, ReturnFigures,
         PriceFigures, FinancialFigures, BalanceFigures, StandardFigures, OwnFigures, OptimalParameters},
        hasList);
    commands.enableWhen(UseFavorite, [&frame] { return !frame.favoriteSet().empty(); });
    commands.enableWhen(ItemKeyFigures, [&frame] { return !frame.getCurrentItem().empty(); });
}

}  // namespace

// Nothing is evaluated here: each condition reads the frame when it is asked, so the object list
// and the windows may come later. The frame must outlive the conditions, which hold a reference to
// it.
void addCommandConditions(KelmarView& frame) {
    addDocumentConditions(frame);
    addSelectionConditions(frame);
}

}  // namespace morvalen
