/*
 * Opens the tables of stored optimisation results over the frame's object list and ties them to
 * menu commands. Each opener checks the list, builds a title with the list's suffix and passes
 * both to a longer overload of the table library, together with the application's optimisation
 * object. addOptimiseTables registers the table kinds first and then the commands that call the
 * openers.
 */
#include "app/shell/documents/OptimiseTables.h"

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/matrices/view/TableKind.h"
#include "app/optimise/tables/OptTableTexts.h"
#include "app/optimise/tables/StoreTables.h"
#include "app/optimise/tables/XBestCollMTM.h"
#include "app/optimise/tables/XBestMTM.h"
#include "app/optimise/tables/XParOptDBMTM.h"
#include "app/shell/Kelmar.h"
#include "app/shell/commands/CommandTable.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/script/Optimisation.h"

namespace morvalen {
namespace {

// The list needs a name as well as items here; the collection tables do without the name.
bool hasList(KelmarView& frame) {
    return !frame.objectList().getName().empty() && !frame.objectList().isEmpty();
}

bool zoomed() {
    return getZoomedActiveView() != nullptr;
}

}  // namespace

MatrixMdiView* openOptimalParameters(KelmarView& frame) {
    if (!hasList(frame))
        return nullptr;
    // The frame's own list is handed on by address, not a copy of it.
    const Portfolio& list = frame.objectList();
    return openOptimalParameterTable(frame, frame.application().optimisation(),
                                     text(Text::OptimalParametersTitle) + objectListSuffix(list), &list,
                                     nullptr, zoomed());
}

MatrixMdiView* openBestModelTable(KelmarView& frame) {
    if (!hasList(frame))
        return nullptr;
    const Portfolio& list = frame.objectList();
    return openBestModelTable(frame, frame.application().optimisation(),
                              text(Text::BestModelsTitle) + objectListSuffix(list), &list, nullptr, zoomed());
}

MatrixMdiView* openBestCollectionTable(KelmarView& frame, int interval, const Portfolio& list) {
    if (list.isEmpty())
        return nullptr;
    // An interval of 3 is turned into optIntradayScale, so both numbers open the same intraday
    // table, while 0, 1 and 2 pass through unchanged.
    return openBestCollectionTable(frame, frame.application().optimisation(),
                                   text(Text::BestCollectionTitle) + objectListSuffix(list), &list,
                                   interval == 3 ? optIntradayScale : interval, nullptr, zoomed());
}

void addOptimiseTables(KelmarView& frame) {
    using enum CommandId;
    ShellOptimisation& host = frame.application().optimisation();
    registerOptimalParameterTableKind(host);
    registerBestModelTableKind(host);
    registerBestCollectionTableKind(host);

    CommandTable& commands = frame.commands();
    commands.handle(OptimalParameters, [&frame] { openOptimalParameters(frame); });
    commands.handle(BestModelTable, [&frame] { openBestModelTable(frame); });
    commands.enableWhen(BestModelTable, [&frame] { return hasList(frame); });
    const std::pair<CommandId, int> collections[] = {{CollectionDay, 0},
                                                     {CollectionWeek, 1},
                                                     {CollectionMonth, 2},
                                                     {CollectionIntraday, optIntradayScale}};
    // The interval is captured by value because the loop's binding ends with its turn. The frame
    // is captured by reference and must outlive its commands; its object list is looked up when a
    // command runs, not here.
    for (const auto& [command, interval] : collections) {
        commands.handle(command,
                        [&frame, interval] { openBestCollectionTable(frame, interval, frame.objectList()); });
        commands.enableWhen(command, [&frame] { return !frame.objectList().isEmpty(); });
    }
}

}  // namespace morvalen
