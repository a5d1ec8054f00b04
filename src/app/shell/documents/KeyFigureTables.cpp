// The frame's key-figure tables: a key list over the current object list, and the current item's key
// figures over its report years.
#include "app/matrices/keyfigures/KeyFigureTexts.h"
#include "app/matrices/keyfigures/KeyFigureWindows.h"
#include "app/matrices/keyfigures/KeyLists.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/shell/commands/CommandId.h"
#include "app/shell/documents/Tables.h"
#include "app/shell/frame/KelmarView.h"

namespace morvalen {

namespace {

// New tables take over the maximised state of the active window; with no window open they start
// unmaximised.
bool activeIsMaximised(KelmarView& frame) {
    const DocumentWindow* active = frame.activeDocument();
    return active && active->isZoomed();
}

struct KeyFigureCommand {
    CommandId command;
    int list;
    const TextId& title;
};

// The list number is not the position in this array: after 5 come 8 and 10. The user's own list is
// absent because its command has to run an editor first.
constexpr KeyFigureCommand keyFigureCommands[] = {
    {CommandId::SizeFigures, 0, Text::SizeFiguresList},
    {CommandId::ResultFigures, 1, Text::ResultFiguresList},
    {CommandId::MarginFigures, 2, Text::MarginFiguresList},
    {CommandId::ReturnFigures, 3, Text::ReturnFiguresList},
    {CommandId::PriceFigures, 4, Text::PriceFiguresList},
    {CommandId::FinancialFigures, 5, Text::FinancialFiguresList},
    {CommandId::BalanceFigures, 8, Text::BalanceFiguresList},
    {CommandId::StandardFigures, 10, Text::StandardFiguresList},
};

/// The current item's table: an unlocked one that is open comes to the front instead.
void showItemKeyFigures(KelmarView& frame) {
    if (frame.getCurrentItem().empty())
        return;
    bool shown = false;
    // The loop does not stop at the first match, so every unlocked table of this kind is raised. A
    // locked one is passed over, and if there are no others a new table opens beside it.
    for (const auto& document : frame.documents()) {
        auto* table = dynamic_cast<MatrixMdiView*>(document.get());
        if (table && table->kind() == CurrentKeyFigureTable && !table->isLocked()) {
            table->bringToTop();
            shown = true;
        }
    }
    if (!shown)
        openCurrentKeyTable(frame, frame.getCurrentItem(), activeIsMaximised(frame));
}

}  // namespace

// Returns null for an empty object list, without opening anything. An unnamed list gets a title
// with an empty name in it.
MatrixMdiView* openKeyFigureTable(KelmarView& frame, int list, int titleId) {
    const Portfolio& objects = frame.objectList();
    if (objects.isEmpty())
        return nullptr;
    const std::string title = keyFigureTableTitle(titleId, objects.isUnnamed() ? "" : objects.getName());
    return openKeyFigureTable(frame, objects, list, title, activeIsMaximised(frame));
}

void restoreItemKeyFigures(KelmarView& frame, const ParameterBlock& block) {
    if (frame.getCurrentItem().empty())
        return;
    // A block with this entry is handed to the new table as it opens. For any other block the
    // table opens without it, and only the placement is taken from the block afterwards.
    const bool ownBlock = block.contains("LASTPRICE");
    MatrixMdiView* table =
        openCurrentKeyTable(frame, frame.getCurrentItem(), false, ownBlock ? &block : nullptr);
    if (table && !ownBlock)
        table->restorePlacement(block);
}

void addKeyFigureTables(KelmarView& frame) {
    registerKeyFigureTableKinds();
    CommandTable& commands = frame.commands();
    // The handlers keep a reference to their entry, which works because the array is at namespace
    // scope and lasts as long as the program. Entries of a local array would be gone before the
    // first command ran.
    for (const KeyFigureCommand& entry : keyFigureCommands)
        commands.handle(entry.command,
                        [&frame, &entry] { openKeyFigureTable(frame, entry.list, entry.title.id); });
    // The editor comes first, and the table opens only if it returns true.
    commands.handle(CommandId::OwnFigures, [&frame] {
        if (editKeyValueList(&frame, frame.context().keyListsBlock(), userKeyList, false, false))
            openKeyFigureTable(frame, userKeyList, Text::OwnFiguresList.id);
    });
    commands.handle(CommandId::ItemKeyFigures, [&frame] { showItemKeyFigures(frame); });
}

}  // namespace morvalen
