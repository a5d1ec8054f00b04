/*
 * Writes the main window's layout into a parameter block and puts it back from one. Each window
 * has its own keys or sub-block, and for several of them the mere presence of a key tells that the
 * window was open, so saving and restoring must be changed together. The frame's own place goes
 * through a pair of functions that also work on a block outside any workspace. Restoring begins
 * with the frame and its bars, goes on to the floating tools and ends with the document windows.
 * Saving the current workspace asks for a file name first if it has none.
 */
#include "app/shell/frame/WorkspaceLayout.h"

#include <algorithm>

#include "app/charts/alarms/GuardWindow.h"
#include "app/charts/tools/ChartTools.h"
#include "app/dialogs/documents/CFileSelect.h"
#include "app/matrices/info/InfoBrowser.h"
#include "app/matrices/info/InfoViewer.h"
#include "app/matrices/info/ObjectInfo.h"
#include "app/shell/documents/QuoteTables.h"
#include "app/shell/documents/Tables.h"
#include "app/shell/frame/KelmarView.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/modellang/ModelLanguageWindows.h"
#include "app/workspace/panel/OpenModelDlg.h"
#include "app/workspace/panel/PanelTexts.h"
#include "foundation/ui/desktop/Desktop.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

constexpr const char* workspaceExtension = "QXW";

// The prefix lets several windows share one block: "md" gives the keys mdx, mdy, mdw and mdh, and
// an empty prefix gives x, y, w and h.
void storeBounds(const VRectangle& bounds, ParameterBlock& block, const std::string& prefix) {
    block.setInt(prefix + "x", bounds.left);
    block.setInt(prefix + "y", bounds.top);
    block.setInt(prefix + "w", bounds.width());
    block.setInt(prefix + "h", bounds.height());
}

/// The block may come from a larger screen than this one.
void applyBounds(const ParameterBlock& block, const std::string& prefix, VView& window) {
    // The size is cut first and the position is then clamped with the cut size. A window stored
    // 2560 wide becomes 1920 wide on a screen of 1920, and is placed so as to suit that width.
    const VSize size{std::min(block.intOr(prefix + "w"), screenSize().width),
                     std::min(block.intOr(prefix + "h"), screenSize().height)};
    // A block without a usable size leaves the window where it is.
    if (size.width > 0 && size.height > 0)
        window.setRectangle(
            {clampToScreen({block.intOr(prefix + "x"), block.intOr(prefix + "y")}, size), size});
}

// The flag is the one the frame's browser functions take to tell the two browsers apart.
constexpr std::pair<std::string_view, bool> browserBlocks[] = {{"InfoBrowser", false},
                                                               {"UserCreatedNotesBrowser", true}};

void saveInfoWindows(KelmarView& frame, ParameterBlock& layout) {
    for (const auto& [name, notes] : browserBlocks) {
        if (DocumentWindow* browser = frame.infoBrowser(notes))
            static_cast<InfoBrowser*>(browser)->save(layout.ensureBlock(name));
    }
    if (VPopupWindow* popup = frame.objectInfoWindow(); popup && popup->isShown())
        static_cast<ObjectInfo*>(popup)->save(layout.ensureBlock("OBJECTINFO"));
}

/// Older workspaces keep a viewer of each kind in the layout.
void restoreLayoutViewers(KelmarView& frame, const ParameterBlock& layout) {
    using Kind = InfoViewer::Kind;
    static constexpr std::pair<std::string_view, Kind> viewers[] = {
        {"DescrViewer", Kind::CompanyDescription},
        {"OwnerViewer", Kind::Ownership},
        {"InfoViewer", Kind::News},
        {"TextViewer", Kind::OwnText},
    };
    const std::string current = frame.getCurrentItem();
    for (const auto& [name, kind] : viewers) {
        // A viewer needs an item to show, so with no current item none is opened, whatever the
        // layout holds.
        if (const ParameterBlock* block = layout.block(name); block && !current.empty()) {
            // The layout is const, so the type that belongs to the block's name is added to a
            // copy.
            ParameterBlock typed = *block;
            typed.setInt("type", static_cast<int>(kind));
            (new InfoViewer(frame, kind, {}, &typed, Style::Hidden))->openItem(current);
        }
    }
}

void restoreInfoWindows(KelmarView& frame, const ParameterBlock& layout) {
    if (const ParameterBlock* popup = layout.block("OBJECTINFO")) {
        frame.reloadObjectInfo();
        static_cast<ObjectInfo*>(frame.objectInfoWindow())->restore(*popup, frame.getCurrentItem());
    } else {
        // A layout without the popup closes one that is open. Deleting null does nothing, so no
        // test is needed.
        delete frame.objectInfoWindow();
    }
    for (const auto& [name, notes] : browserBlocks) {
        if (const ParameterBlock* block = layout.block(name))
            frame.restoreInfoBrowser(notes, *block);
    }
    restoreLayoutViewers(frame, layout);
}

}  // namespace

void storePlacement(const WindowPlacement& placement, ParameterBlock& block) {
    // The normal bounds are stored even for a maximized window, so that it has a size to go back
    // to. A minimized window gets "s" = 0 and comes back in its normal size.
    storeBounds(placement.normal, block, "");
    block.setInt("s", placement.state == WindowState::Maximized);
}

void applyPlacement(const ParameterBlock& block, VView& frame) {
    const bool maximized = block.intOr("s") != 0;
    // Bounds are only applied to a frame that is not maximized, so it must leave that state first.
    // Maximizing comes last, after the normal bounds are in place; a frame that is maximized and
    // stays so skips the bounds.
    if (frame.isZoomed() && !maximized)
        frame.restore();
    if (!frame.isZoomed())
        applyBounds(block, "", frame);
    if (maximized)
        frame.maximize();
    else
        frame.show();
}

void saveWorkspaceLayout(KelmarView& frame, ParameterBlock& layout) {
    storePlacement(frame.placement(), layout);
    layout.setInt("tbv", frame.speedBar().isShown());
    layout.setInt("ilv", frame.statusLine().isShown());

    const OpenModelDlg& panel = frame.analystPanel();
    // The bounds are written only for a visible panel, so "mdx" in a layout means that it was
    // open. "mdv" is written in both cases and tells a closed panel from a layout that says
    // nothing of it.
    if (panel.isShown())
        storeBounds(panel.getBounds(), layout, "md");
    layout.setInt("mdv", panel.isShown());
    if (panel.isShown())
        layout.setInt("mddec", panel.hasCaption());

    // The palette has no flag of its own; the presence of "ctx" serves as one when the layout is
    // restored.
    if (frame.chartTools().isShown())
        storeBounds(frame.chartTools().getBounds(), layout, "ct");

    frame.alarms().saveTableState(layout.ensureBlock("Guardian"));
    frame.quoteTables().saveLayout(layout);
    saveInfoWindows(frame, layout);
    saveModelDialogStates(layout.ensureBlock("ModLang"));
}

void restoreWorkspaceLayout(KelmarView& frame, const ParameterBlock& layout, bool withPlacement) {
    if (withPlacement)
        applyPlacement(layout, frame);
    frame.showToolWindow(frame.speedBar(), layout.intOr("tbv", 1) != 0);
    frame.showToolWindow(frame.statusLine(), layout.intOr("ilv", 1) != 0);

    OpenModelDlg& panel = frame.analystPanel();
    if (layout.contains("mdx")) {
        panel.showCaption(layout.intOr("mddec", 1) == 1);
        applyBounds(layout, "md", panel);
        // Only an explicit 0 closes the panel. When both "mdx" and "mdv" are missing, the panel is
        // left as it is.
        frame.restoreAnalystPanel(true);
    } else if (layout.intOr("mdv", 1) == 0) {
        frame.restoreAnalystPanel(false);
    }
    applyBounds(layout, "ct", frame.chartTools());
    frame.restoreChartTools(layout.contains("ctx"));

    // The frame's own windows open in this order, and the last one to open is the active one.
    if (const ParameterBlock* alarmTable = layout.block("Guardian"))
        frame.alarms().restoreTable(*alarmTable);
    frame.quoteTables().restoreLatestUpdate(layout);
    if (const ParameterBlock* keyFigures = layout.block("KeyValueListCurrent"))
        restoreItemKeyFigures(frame, *keyFigures);
    frame.quoteTables().restoreRealTimeTables(layout);
    restoreInfoWindows(frame, layout);
    if (const ParameterBlock* dialogs = layout.block("ModLang"))
        restoreModelDialogStates(*dialogs, frame.isShown());
}

bool saveCurrentWorkspace(KelmarView& frame) {
    std::optional<std::string> name = frame.windowBag().getName();
    // Only the file dialog can leave the name without a value, which is how a cancelled choice
    // reaches the test below.
    if (name->empty())
        name = CFileSelect::choosePath(
            &frame, CFileSelect::Mode::Save, "Spara arbetsyta",
            {Text::PanelWorkspaces, frame.context().folders().workspace, workspaceExtension});
    if (!name)
        return false;
    const std::string suffix = std::string(".") + workspaceExtension;
    // A name typed as "Trend" is saved as "Trend.QXW"; one that has the extension already is used
    // unchanged.
    return frame.windowBag().saveWorkspace(path::hasExtension(*name, suffix) ? *name : *name + suffix);
}

}  // namespace morvalen
