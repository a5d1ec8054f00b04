// The main window's start-up sequence.
#include "app/charts/tools/ChartTools.h"
#include "app/dialogs/XDialog.h"
#include "app/dialogs/documents/GuideTopics.h"
#include "app/dialogs/print/ProgramPrinter.h"
#include "app/host/Messages.h"
#include "app/matrices/keyfigures/KeyLists.h"
#include "app/models/data/DataProvider.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/store/ShippedModels.h"
#include "app/shell/commands/CommandSets.h"
#include "app/shell/dde/DdeServerExt.h"
#include "app/shell/documents/OptimiseTables.h"
#include "app/shell/frame/FrameTexts.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/frame/LastStatus.h"
#include "app/shell/frame/WorkspaceLayout.h"
#include "app/shell/menus/MainMenu.h"
#include "app/shell/packages/UpdatePackages.h"
#include "app/shell/script/AutoPilot.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/modellang/ModelLanguageWindows.h"
#include "app/workspace/panel/OpenModelDlg.h"
#include "app/workspace/panel/PanelState.h"
#include "database/session/QXDatabase.h"
#include "database/texts/LibraryTexts.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/window/VNotifier.h"
#include "modellang/api/Formix.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "splash/MorSplash.h"
#include "splash/ProgramIcon.h"

namespace morvalen {
namespace {

/// Empty when the key is. A full path stays as it is.
std::string rememberedList(const AppContext& context, std::string_view key) {
    const std::string name = context.ini().getString(lastStatusSection, key);
    // The empty test comes before the join, so callers can tell "nothing remembered" by empty()
    // and never receive the bare sets folder as if it were a list.
    return name.empty() ? name : path::join(context.folders().sets, name);
}

/// Earlier versions kept workspaces and scripts in the data folder.
void moveOldDocuments(const Folders& folders) {
    // The folder strings are put in front of the names by plain concatenation, so each of them has
    // to end with a separator.
    const auto move = [&folders](std::string_view pattern, const std::string& target) {
        for (const std::string& name : files::list(folders.data, pattern)) {
            // A file of the same name in the target folder wins: the old one stays in the data
            // folder and is not written over. The result of the rename is dropped on purpose,
            // since a file that could not be moved is still listed, and tried again, at the next
            // start.
            if (!files::exists(target + name))
                static_cast<void>(files::rename(folders.data + name, target + name));
        }
    };
    move("*.qxw", folders.workspace);
    move("*.qxp", folders.autopilots);
}

/// What a new user's charts start with: a grid. Their lines keep their gaps, since a gap is often meant, as
/// where a stop has gone over to the other side of the prices.
void addFirstChartDefaults(ParameterBlock& defaults) {
    // The test is on the whole block, so a user who already has a "YScale" block keeps it
    // untouched, even if it says nothing of the grid.
    if (!defaults.block("YScale"))
        defaults.addBlock("YScale").setInt("GridRight", 1);
}

// The two checks are independent, so a user with neither models nor sets gets both messages, one
// after the other.
void warnOfMissingDocuments(const Folders& folders) {
    if (!XPresentationFile::instance().hasPresentations())
        showErrorText("Warning: no models found.", "No Models");
    if (files::list(folders.sets, "*.qxs").empty())
        showErrorText("Warning: no sets found.", "No Sets");
}

}  // namespace

// Runs the start in three stages. False means that the first stage failed and that neither of the
// others has run. With the hidden option the frame is not shown here, but the last stage still
// runs, so a start-up script works without a visible window.
bool KelmarView::startUp(const StartOptions& options) {
    // The splash is a local object of this call, so it is gone before the frame comes up.
    if (!buildBehindSplash(options))
        return false;
    if (!options.hidden)
        showFrame();
    finishStartUp();
    return true;
}

// Builds everything the frame owns, in an order where each step leans on the earlier ones: the
// application object gives the context, the tool windows must exist before the list and item are
// restored into them, and the window bag must exist before a workspace can be loaded. False comes
// from two places, a failed application start and a failed login to the model language.
bool KelmarView::buildBehindSplash(const StartOptions& options) {
    const BusyScope busy;
    Splash::MorSplash splash(applicationTitle, versionText());
    const auto report = [&splash](int percent, const TextId& step) {
        splash.SetPercent(percent);
        splash.SetText(text(step));
    };
    // The first step is set before Show, so the splash does not appear without a text.
    report(0, Text::StartLoading);
    splash.Show();

    report(7, Text::StartDatabase);
    if (!startApplicationObject())
        return false;
    application_->setAutoPilotFile(options.commandFile);

    report(14, Text::StartIntraday);
    installShippedModels();
    addFirstChartDefaults(context().defaultsBlock());
    // Filled only when empty, so that the key lists a user has changed are not replaced at the
    // next start.
    if (context().keyListsBlock().isEmpty())
        createDefaultKeyLists(context().keyListsBlock());

    report(21, Text::StartStatus);
    statusLine_ = std::make_unique<InformLine>(*this, commands_);
    // The wait line is built on the status line, which therefore has to come first.
    databaseWait_ = std::make_unique<DatabaseWaitLine>(*statusLine_);
    context().attachFrame(this);
    setPresentationHost(this);

    report(35, Text::StartTools);
    createToolWindows();

    report(49, Text::StartObjectList);
    restoreObjectList();
    report(49, Text::StartItem);
    // Comes after the object list has been loaded, because the item is also selected in that list.
    restoreCurrentItem();
    report(56, Text::StartRealTime);

    report(63, Text::StartLatestData);
    windowBag_ = std::make_unique<PresBag>(application_->operatorBag());

    report(77, Text::StartAlarmLevels);
    startAlarms();
    windowBag_->startFeedTimer();
    // bind_front copies its arguments, so the frame goes in through std::ref; the layout functions
    // then work on this frame and not on a copy.
    windowBag_->services.saveLayout = std::bind_front(saveWorkspaceLayout, std::ref(*this));
    windowBag_->services.restoreLayout = std::bind_front(restoreWorkspaceLayout, std::ref(*this));
    // The path is looked up at each call, so the answer follows the script file that the
    // application holds at that moment.
    windowBag_->services.scriptRunning = [this] { return !application_->autoPilotFile().empty(); };
    setPrinterSource([this]() -> WinPrinter& { return getPrinter(); });
    setWorkspaceSaver([this] { return saveCurrentWorkspace(*this); });
    addCommands(*this);
    commands_.addAccelerators(VNotifier::instance().accelerators(), true);
    commands_.addAccelerators(analystPanel_->accelerators(), false);
    speedBar_->updateButtons();
    setTitle(applicationTitle + (" " + versionText()));
    setIcon(programIcon());
    setHelpAvailable(hasUserGuide());

    report(98, Text::StartChecking);
    // A failed login ends the start here, before any update package is imported or any file is
    // moved.
    if (!logInToModelLanguage())
        return false;
    importUpdatePackages(*this);
    files::removeLeftoverSaves(context().database().getPDBAPath());
    // Has to come before the last workspace is loaded: that one is looked for in the workspace
    // folder, and may until now have been in the data folder.
    moveOldDocuments(context().folders());

    const std::string last = context().ini().getString(lastStatusSection, "CurrentProfile");
    // A start-up script takes the place of the remembered workspace, so both are not opened in the
    // same start. The user's option must also be on and a name remembered; otherwise the step is
    // passed over without a message.
    if (options.commandFile.empty() && context().options().loadLastProfile && !last.empty()) {
        report(98, Text::StartWorkspace);
        windowBag_->loadWorkspace(path::join(context().folders().workspace, last));
    }
    return true;
}

// The start error is read from the context once the application object has been built. An error
// without a text still stops the start, but shows no message.
bool KelmarView::startApplicationObject() {
    application_ = std::make_unique<Kelmar>(*this);
    if (context().startError() == StartError::None)
        return true;
    if (!context().startErrorText().empty())
        showMessageText(context().startErrorText());
    return false;
}

void KelmarView::createToolWindows() {
    // Counted from the frame's client area; the palette wants screen coordinates, hence the
    // conversion in the next line.
    constexpr VLocation paletteInFrame{0, 80};
    chartTools_ = std::make_unique<ChartTools>(*this, clientToScreen(paletteInFrame));
    speedBar_ = std::make_unique<SpeedBar>(*this, commands_, [this] { showCurrentItemStatus(); });
    analystPanel_ = std::make_unique<OpenModelDlg>(this);
    analystPanel_->services.runAutoPilot = [this](const std::string& path) { runAutoPilot(*this, path); };
    analystPanel_->services.openBestCollectionTable = [this](const Portfolio& list) {
        openBestCollectionTable(*this, 0, list);
    };
    // Evaluated whenever the client area asks, so it follows the panel as it is moved or hidden.
    // No value means that nothing is covered.
    client().setCovering([this]() -> std::optional<VRectangle> {
        if (analystPanel_ && analystPanel_->isShown())
            return analystPanel_->getWindowRect();
        return std::nullopt;
    });
    mainMenu_ = std::make_unique<MainMenu>(*this);

    // The save button follows the documents; a window is told of before it is whole.
    setCallback([this](VWindow& window) {
        if (window.parent() == &client())
            VNotifier::post(handle(), [this] { speedBar_->updateButtons(); });
    });
}

// The favourite is only remembered as a path, while the current list is loaded and shown. With no
// current list remembered, the list stays unloaded and its window is not opened here.
void KelmarView::restoreObjectList() {
    favoriteSetPath_ = rememberedList(context(), lastStatus::favoriteSet);
    if (const std::string list = rememberedList(context(), lastStatus::currentSet); !list.empty()) {
        objectList_.load(list);
        showObjectList();
    }
}

void KelmarView::restoreCurrentItem() {
    // The member is set even when nothing is remembered; only a real name is passed on to the
    // speed bar and the list.
    currentItem_ = context().ini().getString(lastStatusSection, lastStatus::currentItem);
    if (!currentItem_.empty()) {
        speedBar_->showItem(currentItem_);
        objectList_.selectItem(currentItem_);
    }
}

bool KelmarView::logInToModelLanguage() {
    const IniFile& ini = context().ini();
    const std::string& models = context().folders().models;
    const std::string root =
        path::withSeparator(path::join(models, ini.getString(programSection, "NewModLangDir", "NEWMODEL")));
    // Both folders are created before the login, which is handed the first of them as its root.
    // Without the setting that is NEWMODEL under the models folder.
    files::createFolders(root);
    files::createFolders(path::join(models, "PRES"));

    FXError error{};
    // In the database session's language, which has read the same key, so that all messages agree.
    FXLogin(applicationTitle, root.c_str(), "", db::libraryLanguage(), modelDataCallback, &error);
    // The outcome is read from the error structure that the login fills in, not from a return
    // value.
    loggedIn_ = error._iKindOfError == FX_NO_ERROR;
    if (!loggedIn_)
        showErrorText(error._szText);
    else
        FXSetBreakCallback([]() -> std::int32_t { return appContext().frame().userBreakRequested(); });
    return loggedIn_;
}

// The first call lays out the whole frame; later calls only show it again, so that tool windows
// the user has since moved or closed stay as they are.
void KelmarView::showFrame() {
    if (std::exchange(hasBeenShown_, true))
        return show();
    // The value is a sum of bits: 10 is 2 + 8 and shows the speed bar and the status line but not
    // the chart palette. A first start has no value and gets 15, which shows all three.
    const int tools = context().ini().getInt(lastStatusSection, lastStatus::tools, lastStatus::allToolsShown);
    showToolWindow(*speedBar_, (tools & lastStatus::speedBarShown) != 0);
    showToolWindow(*statusLine_, (tools & lastStatus::statusLineShown) != 0);
    restorePlacement();
    waitUntilOnScreen();
    // A workspace restored behind the splash may show the palette although the remembered tools do not.
    chartTools_->show((tools & lastStatus::chartToolsShown) != 0 || chartToolsRestored_);
    fitChildren();
    showAnalystPanel();
    showWaitingModelDialogs();
    bringToTop();
    takeFocus();
}

void KelmarView::restorePlacement() {
    // The frame opens maximized when no place has been stored, and also when "OldPos" is 0, which
    // sets a stored place aside without removing it.
    const ParameterBlock* stored = context().defaultsBlock().block(lastStatus::placementBlock);
    if (!stored || context().ini().getInt(programSection, "OldPos", 1) == 0)
        maximize();
    else
        applyPlacement(*stored, *this);
}

void KelmarView::showAnalystPanel() {
    constexpr VLocation placeInFrame{160, 50};
    const VLocation place = clientToScreen(placeInFrame);
    // The fixed place is only for a panel without remembered bounds; one that has them is not
    // moved here.
    if (!readPanelState(context().ini()).bounds)
        analystPanel_->setPosition(place.x, place.y);
    // Either reason is enough: the user's general setting, or a workspace loaded behind the splash
    // that had the panel open.
    analystPanel_->show(context().settings().general.showAnalyst || analystPanelRestored_);
    analystPanel_->waitUntilOnScreen();  // or it would take the focus afterwards
}

// The part that needs the frame to be complete. The script runs first, and what it leaves decides
// the rest: an application that closes itself asks to close and gets no DDE listener, while one
// that stays open starts to listen. The warnings about missing documents are held back while the
// window is closing, so that an unattended run does not end in a message box.
void KelmarView::finishStartUp() {
    createAllSets(rememberedList(context(), lastStatus::currentSet));
    announceAlarms();

    application_->runAutoPilotFile();
    if (application_->closesItself())
        closeRequested();
    else
        ddeListener_ = std::make_unique<DdeServerExt>(*this);
    if (!isClosing())
        warnOfMissingDocuments(context().folders());
}

}  // namespace morvalen
