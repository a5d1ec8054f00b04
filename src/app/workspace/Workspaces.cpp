// How the bag stores windows in blocks and workspace files, and opens them again.
#include <algorithm>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/WorkspaceTexts.h"
#include "app/workspace/modellang/ModelLanguageWindows.h"
#include "foundation/core/VPathString.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr const char* layoutKey = "Global";
constexpr const char* specKey = "Main";
constexpr const char* stateKey = "User";

// The first chart is "MultiChart1", the second "MultiChart2".
std::string blockName(const WindowKindName& kind, int number) {
    return std::string(kind.stem) + std::to_string(number);
}

// One sign is enough: the layout block, or block number 1 of some kind, since saved windows are
// numbered without gaps.
bool isWorkspace(const ParameterBlock& root) {
    const auto isThere = [&](const WindowKindName& kind) {
        return root.block(blockName(kind, 1)) != nullptr;
    };
    return root.block(layoutKey) || std::ranges::any_of(windowKindNames(), isThere);
}

/// False when the program has no windows of that kind.
bool restoreWindow(const WindowKinds& kinds, WindowKind kind, const ParameterBlock& block) {
    // True means only that a handler was found and called. The handler returns nothing, so a
    // window it failed to open still counts as restored and its block is not kept.
    const auto storage = kinds.find(kind);
    if (storage == kinds.end())
        return false;
    storage->second.restore(block);
    return true;
}

// Counts windows, not kinds: three blocks of one unregistered kind give 3.
void reportMissingKinds(int count) {
    showMessageText(formatText("%d fönster kan inte visas i den här versionen."_1252, count));
}

void rememberWorkspace(std::string_view name) {
    appContext().ini().setString(lastStatusSection, "CurrentProfile", name);
}

}  // namespace

// The restore handler holds `this`, so it must not be called once the bag is gone, and a copy of
// the map would still open its charts through this bag.
void PresBag::registerCharts() {
    const auto save = [](DocumentWindow& window) -> std::optional<ParameterBlock> {
        auto* chart = dynamic_cast<MultiChartGeneral*>(&window);
        if (!chart)
            return std::nullopt;
        ParameterBlock stored = chart->storedForm();
        // A nonzero "NoSave" in the chart's specification keeps it out of the workspace.
        if (stored.ensureBlock(specKey).intOr("NoSave") != 0)
            return std::nullopt;
        return stored;
    };
    windowKinds[WindowKind::Chart] = {save,
                                      [this](const ParameterBlock& block) { openChartFromBlock(block); }};
}

MultiChartGeneral* PresBag::openChartFromBlock(const ParameterBlock& block) {
    // A block lacking either part gives null without a message; only a failed creation is reported
    // below.
    if (!block.block(specKey) || !block.block(stateKey))
        return nullptr;
    // The item's best model may be another by now, so the chart starts as an ordinary one and then asks.
    ParameterBlock state = *block.block(stateKey);
    // Read before it is cleared: createChart sees 0 in the copied state, while this flag remembers
    // to ask for the best model afterwards.
    const bool bestModel = state.intOr("BestModel") != 0;
    if (bestModel)
        state.setInt("BestModel", 0);

    // After a successful rebuild `chart` is not touched again. The active child is returned in its
    // place, or null if that is no chart.
    MultiChartGeneral* chart = createChart(*block.block(specKey), {.user = &state});
    if (!chart)
        reportChartFailure();
    else if (bestModel && chart->rebuild(RebuildKind::BestModel))
        return dynamic_cast<MultiChartGeneral*>(mdiActiveChild());
    return chart;
}

MultiChartGeneral* PresBag::openChartFile(std::string_view path) {
    const BusyScope busy;
    ParameterBlock block;
    return block.readFile(path) ? openChartFromBlock(block) : nullptr;
}

// The specification lies one level deeper than a chart's, in "ModelBlock" inside "Main". A chart
// is created from it first and then exchanged for the table.
DocumentWindow* PresBag::openModelSheetFromBlock(const ParameterBlock& block) {
    const ParameterBlock* table = block.block(specKey);
    const ParameterBlock* spec = table ? table->block("ModelBlock") : nullptr;
    if (!spec || !block.block(stateKey))
        return nullptr;
    MultiChartGeneral* chart = createChart(*spec, {.user = block.block(stateKey)});
    if (!chart)
        reportChartFailure();
    return chart ? replaceByTable(*chart) : nullptr;
}

// True means that the block was recognised, not that a window opened: a kind without a handler is
// reported and still gives true.
bool PresBag::openWindowFromBlock(const ParameterBlock& block) {
    // Only these, by the start of the block's name in this order: the table list and the scripts name no
    // other windows. An option table goes by its "TYPE", whatever its name.
    static constexpr std::pair<std::string_view, WindowKind> openedByName[] = {
        {"MultiChart", WindowKind::Chart},
        {"ModelEditor", WindowKind::ModelEditor},
        {"NewModelEditor", WindowKind::ModelLanguageEditor},
        {"KeyValueList", WindowKind::KeyValueList},
        {{}, WindowKind::OptionTable},
        {"PriceList", WindowKind::PriceList},
        {"SignalMatrix", WindowKind::SignalTable},
    };
    // The order decides between name and type. With "TYPE" 10, a block named "PriceList1" opens as
    // an option table, but "KeyValueList1" opens as a key value list, because its row comes first.
    for (const auto& [prefix, kind] : openedByName) {
        if (kind == WindowKind::OptionTable && block.intOr("TYPE") == optionTableType) {
            openOptionTable(block);
            return true;
        }
        // Every name starts with the empty prefix, so without the first test the option table's
        // row would take blocks of another type.
        if (!prefix.empty() && startsWithNoCase(block.name(), prefix)) {
            if (!restoreWindow(windowKinds, kind, block))
                reportMissingKinds(1);
            return true;
        }
    }
    if (!startsWithNoCase(block.name(), layoutKey))
        return false;
    if (services.restoreLayout)
        services.restoreLayout(block, true);
    return true;
}

void PresBag::openOptionTable(const ParameterBlock& entry) {
    std::string file;
    // A nonzero result means the entry itself is restored as the table; otherwise "FILE" leads to
    // the saved table to read.
    if (entry.getText("FILE", file) != 0) {
        if (!restoreWindow(windowKinds, WindowKind::OptionTable, entry))
            reportMissingKinds(1);
        return;
    }
    // The table as the user saved it, which is read only from the table folder, where it was written.
    const std::string path = tableFilePath(file);
    if (path.empty()) {
        showMessageText(text(Text::CouldNotOpenModel) + file);
        return;
    }
    ParameterBlock saved;
    if (!saved.readFile(path))
        return;
    // The handler does not tell whether it opened anything, so a change of active document is the
    // sign. The old pointer is only compared, never followed.
    const DocumentWindow* before = documentFrame().activeDocument();
    if (!restoreWindow(windowKinds, WindowKind::OptionTable, saved))
        return reportMissingKinds(1);
    if (const DocumentWindow* table = documentFrame().activeDocument(); table && table != before)
        appContext().frame().showStatusText(table->getTitle());
}

// Only the last part of the path counts: "other/day" is written as "day" in the workspace folder.
bool PresBag::saveWorkspace(std::string_view path) {
    const std::string fileName(path::fileName(path));
    if (fileName.empty())
        return false;
    const BusyScope busy;
    ParameterBlock root;
    ParameterBlock& layout = root.addBlock(layoutKey);
    if (services.saveLayout)
        services.saveLayout(layout);

    for (const WindowKindName& kind : windowKindNames())
        saveWindows(kind, root);

    // The name is taken over only after the write succeeds, so a failure leaves the current
    // workspace name and "CurrentProfile" as they were.
    if (!root.writeFile(path::join(appContext().folders().workspace, fileName)))
        return false;
    setWorkspaceName(fileName);
    rememberWorkspace(fileName);
    return true;
}

// Blocks that could not be shown come first and open windows continue the count: two kept blocks
// take 1 and 2, the next window 3. Reading stops at the first missing number, so there must be no
// gap.
void PresBag::saveWindows(const WindowKindName& kind, ParameterBlock& workspace) const {
    int number = 1;
    for (; const ParameterBlock* block = unshownWindows_.block(blockName(kind, number)); ++number)
        workspace.setBlock(blockName(kind, number), *block);

    // The kept blocks are already copied here, so a kind without a handler still reaches the new
    // file.
    const auto storage = windowKinds.find(kind.kind);
    if (storage == windowKinds.end())
        return;
    // The number rises only for a window that yields a block; one that is not kept leaves no gap.
    for (DocumentWindow* window : documentFrame().documents())
        if (std::optional<ParameterBlock> block = storage->second.save(*window))
            workspace.setBlock(blockName(kind, number++), std::move(*block));
}

// The file is read and checked before any window closes, so a wrong file leaves the open workspace
// alone.
bool PresBag::loadWorkspace(std::string_view path) {
    const std::string file(path);  // it may be our own name, which closing the windows clears
    const BusyScope busy;
    ParameterBlock root;
    if (file.empty() || !root.readFile(file))
        return false;
    if (!isWorkspace(root)) {
        showMessageText(formatText("Filen '%s' är ingen arbetsyta."_1252, file));
        return false;
    }

    DocumentFrame& frame = documentFrame();
    frame.closeAllWindows(false);
    closeModelLanguageDialogs();
    const CompileErrorsKept errors;
    // Cleared before restoring, so that a window found here afterwards was set during this load,
    // and cleared again once used.
    frame.setWindowToMaximize(nullptr);
    // Replaces what was kept from the previous workspace; otherwise the next save would write
    // those blocks into this one.
    unshownWindows_ = restoreWindows(root);
    setWorkspaceName(file);
    rememberWorkspace(relativePath(file, appContext().folders().workspace));

    if (const ParameterBlock* layout = root.block(layoutKey); layout && services.restoreLayout)
        services.restoreLayout(*layout, false);
    if (VMdiView* window = frame.windowToMaximize())
        window->maximize();
    frame.setWindowToMaximize(nullptr);
    // At start-up the frame has no size of its own yet; showing it fits the windows to its area, once, so
    // that a workspace saved in the same size comes back unchanged.
    if (frame.isShown())
        frame.fitChildren();
    return true;
}

// Each kind is read up to its first missing number: with blocks 1, 2 and 4, the last is passed
// over. Unshown blocks keep their names, which lets saveWindows find them again from 1.
ParameterBlock PresBag::restoreWindows(const ParameterBlock& workspace) const {
    ParameterBlock unshown;
    for (const WindowKindName& kind : windowKindNames())
        for (int number = 1; const ParameterBlock* block = workspace.block(blockName(kind, number)); ++number)
            if (!restoreWindow(windowKinds, kind.kind, *block))
                unshown.setBlock(blockName(kind, number), *block);
    if (!unshown.isEmpty())
        reportMissingKinds(unshown.count());
    return unshown;
}

}  // namespace morvalen
