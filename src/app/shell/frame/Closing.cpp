// Closing the main window, and taking the application down.
#include "app/charts/alarms/GuardWindow.h"
#include "app/charts/tools/ChartTools.h"
#include "app/dialogs/print/ProgramPrinter.h"
#include "app/dialogs/print/WinPrinter.h"
#include "app/host/Messages.h"
#include "app/models/library/XPresentationFile.h"
#include "app/shell/dde/DdeServerExt.h"
#include "app/shell/documents/QuoteTables.h"
#include "app/shell/frame/FrameTexts.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/frame/LastStatus.h"
#include "app/shell/frame/WorkspaceLayout.h"
#include "app/shell/menus/MainMenu.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/modellang/ModelLanguageWindows.h"
#include "app/workspace/panel/OpenModelDlg.h"
#include "app/workspace/presedit/XPresEditDialog.h"
#include "foundation/core/VPathString.h"
#include "foundation/ui/window/VNotifier.h"
#include "modellang/api/Formix.h"

namespace morvalen {
namespace {

/// The values of "ConfirmExit"; any other asks.
enum ExitConfirmation { NeverSave = 0, Ask = 1, AlwaysSave = 2 };

}  // namespace

bool KelmarView::refuseClose() {
    // An application that closes itself is not held up: nothing is recorded and nothing is asked.
    if (application_->closesItself())
        return false;
    recordLastStatus();
    // The first refusal ends the round, so the question about the workspace comes only after all
    // windows and editors agreed. The status has been recorded by then, even if the user stays.
    for (const auto& window : documents()) {
        if (window && !window->mayQuit())
            return true;
    }
    if (!presEditorsMayQuit())
        return true;
    return !confirmExit();
}

void KelmarView::allWindowsClosed() {
    closeModelLanguageDialogs();
}

void KelmarView::recordLastStatus() {
    const IniFile& ini = context().ini();
    // A window that was never shown, as in a hidden run for a script, has no place or tools to remember.
    if (hasBeenShown_)
        recordPlacementAndTools();
    // An unnamed list has no path to reopen, so the entry already in the settings stays.
    if (!objectList_.isUnnamed())
        ini.setString(lastStatusSection, lastStatus::currentSet,
                      relativePath(objectList_.getName(), context().folders().sets));
    if (!currentItem_.empty())
        ini.setString(lastStatusSection, lastStatus::currentItem, currentItem_);
}

void KelmarView::recordPlacementAndTools() {
    storePlacement(placement(), context().defaultsBlock().ensureBlock(lastStatus::placementBlock));
    context().ini().setInt(lastStatusSection, lastStatus::tools,
                           (speedBar_->isShown() ? lastStatus::speedBarShown : 0) |
                               (chartTools_->isShown() ? lastStatus::chartToolsShown : 0) |
                               (statusLine_->isShown() ? lastStatus::statusLineShown : 0));
}

bool KelmarView::confirmExit() {
    const int confirmation = context().ini().getInt(programSection, "ConfirmExit", Ask);
    // Without a saver there is nothing to save with, so even AlwaysSave leaves without a question
    // here.
    if (confirmation == NeverSave || !saveCurrentWorkspace_)
        return true;
    const Answer answer =
        confirmation == AlwaysSave ? Answer::Yes : askYesNo(Text::SaveWorkspaceChanges, {}, true);
    // A failed save counts as a refusal. With AlwaysSave and a saver that returns false, this
    // gives false, refuseClose gives true, and the program stays open.
    return answer == Answer::No || (answer == Answer::Yes && saveCurrentWorkspace_());
}

// Windows go first, since they use everything else; the application object goes last.
KelmarView::~KelmarView() {
    ddeListener_.reset();
    setPrinterSource({});
    setCallback({});
    CommandTable::removeAccelerators(VNotifier::instance().accelerators());
    destroyModelLanguageGlobals();
    // The documents are destroyed while the window bag, the alarms and the tools they may use
    // still exist.
    client().destroyChildren();
    // Deleting null does nothing, so a popup that was never opened needs no test.
    delete objectInfo_.get();  // a floating window, which no window owns
    quoteTables_.reset();
    alarms_.reset();
    chartTools_.reset();
    analystPanel_.reset();
    windowBag_.reset();

    // A start-up that ended early may have left no status line. The context is reached through
    // application_, so the frame must be detached before that is reset below.
    if (statusLine_) {
        setPresentationHost(nullptr);
        context().attachFrame(nullptr);
    }
    speedBar_.reset();
    databaseWait_.reset();
    statusLine_.reset();
    teardown();

    XPresentationFile::destroyInstance();
    application_.reset();
    // loggedIn_ starts as false, so a run that never logged in does not log out.
    if (loggedIn_)
        FXLogout();
}

}  // namespace morvalen
