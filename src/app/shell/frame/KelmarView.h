// The main window, which wires the features together. Its subjects lie in files of their own: StartUp.cpp,
// Alarms.cpp, CurrentItem.cpp and Closing.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/lists/Portfolio.h"
#include "app/models/PresentationHost.h"
#include "app/shell/Kelmar.h"
#include "app/shell/bars/DatabaseWaitLine.h"
#include "app/shell/bars/InformLine.h"
#include "app/shell/bars/SpeedBar.h"
#include "app/shell/commands/CommandTable.h"

namespace morvalen {

class GuardWindow;
class InfoViewer;
class DdeServerExt;
class ChartTools;
class MainMenu;
class QuoteTableDesk;
class OpenModelDlg;
class PresBag;
class WinPrinter;

/// The section of the settings file that holds the recently used object lists.
inline constexpr std::string_view recentListsSection = "Set";

struct StartOptions {
    bool hidden = false;        ///< the window stays off the screen until `showFrame`
    std::string commandFile{};  ///< a script to run
};

/// From the program's arguments, its name left out. Only the first counts: "hide", or a script.
[[nodiscard]] StartOptions readStartOptions(int count, const char* const* arguments);

enum class ChartScope { Active, All };

/// "5.3"
[[nodiscard]] std::string versionText();

/// Construct it, call `startUp`, and run the message loop if that succeeds. Nothing else may be called
/// before.
class KelmarView : public DocumentFrame, public FrameHost, private PresentationHost {
public:
    V_CLASS(KelmarView, DocumentFrame);

    KelmarView();
    ~KelmarView() override;

    // Starting and closing

    /// False when the program cannot run; the user has then been told why.
    [[nodiscard]] bool startUp(const StartOptions& options = {});
    /// With its bars and panels, as the last run left them, or as they were when it was hidden.
    void showFrame();
    /// Rebuilds the generated object lists if the settings ask for it, and then opens that list again.
    bool createAllSets(std::string_view setPath);

    /// Records the state for the next run, and asks about unsaved work. True when the program goes on.
    bool refuseClose() override;
    void allWindowsClosed() override;
    /// Saves the current workspace at exit, and answers whether it did. Without one, exit asks nothing.
    void setWorkspaceSaver(std::function<bool()> saver) { saveCurrentWorkspace_ = std::move(saver); }

    // The parts

    [[nodiscard]] Kelmar& application() { return *application_; }
    [[nodiscard]] AppContext& context() const { return application_->context(); }
    [[nodiscard]] CommandTable& commands() { return commands_; }
    [[nodiscard]] MainMenu& mainMenu() { return *mainMenu_; }
    [[nodiscard]] SpeedBar& speedBar() { return *speedBar_; }
    [[nodiscard]] InformLine& statusLine() { return *statusLine_; }
    [[nodiscard]] ChartTools& chartTools() { return *chartTools_; }
    [[nodiscard]] OpenModelDlg& analystPanel() { return *analystPanel_; }
    [[nodiscard]] PresBag& windowBag() { return *windowBag_; }
    [[nodiscard]] GuardWindow& alarms() { return *alarms_; }
    [[nodiscard]] QuoteTableDesk& quoteTables();

    /// Shows or hides a bar or a panel, and gives the documents the room that is left.
    void showToolWindow(VWindow& window, bool shown);
    /// As a workspace left it. Before the frame is first on the screen, the panel waits for it, and then
    /// shows when the workspace or the start-up setting says so.
    void restoreAnalystPanel(bool shown);
    /// The same for the chart tools, which show with the frame also when the remembered tools say so.
    void restoreChartTools(bool shown);

    // The current item and the object list

    [[nodiscard]] std::string getCurrentItem() const override { return currentItem_; }
    bool setCurrentItem(std::string_view code, bool choose = false) override;
    /// False while the current item is being changed; a second change is then ignored.
    [[nodiscard]] bool isIdle() const { return idle_; }

    [[nodiscard]] Portfolio& objectList() override { return objectList_; }
    void openObjectList(std::string_view path) override;
    void showObjectList() override;
    void selectObject(int index) override;
    void nextObject();
    void previousObject();

    [[nodiscard]] std::string favoriteSet() const override { return favoriteSetPath_; }
    void setFavoriteSet(std::string_view path) override;

    // The documents

    void broadcastChange(ChangeKind kind, std::intptr_t argument = noChangeArgument) override;
    void setChartPeriod(ChartPeriod period, ChartScope scope);
    void setChartGraphType(PriceStyle style, ChartScope scope);
    void printActiveWindow();
    /// The program's one printer, made on first use.
    [[nodiscard]] WinPrinter& getPrinter();
    void nextWindow() { client().activateNext(); }
    void previousWindow() { client().activatePrevious(); }

    // The status line

    void showStatusText(std::string_view text) override { statusLine_->setMessage(text); }
    void showTextId(const TextId& id) override;
    void showCurrentItemStatus();
    void setProgress(float fraction) override { statusLine_->setProgress(fraction); }
    void showWorkspaceName(std::string_view path) override { statusLine_->setWorkspaceName(path); }

    // Other services to the features

    [[nodiscard]] bool userBreakRequested() override;
    void processBackgroundEvents() override;
    void presentationListChanged(std::string_view category, bool deleted) override;
    /// A document file was written: the analyst panel may list it.
    void documentFileSaved();
    void clearCompileErrors(bool afterRun) override;
    void postToWindow(std::uint32_t window, int message, std::intptr_t first, std::intptr_t second) override;
    void showHelpTopic(int context) override;

    // Information windows (InfoWindows.cpp)

    void showNews(std::string_view code, const QuickInfo& item) override;
    /// The viewer shows the object's company description, unless it is locked.
    void showCompanyDescription(std::string_view code, InfoViewer& viewer);
    /// In the open company-description viewer, if there is one.
    void showItemCompanyDescription(std::string_view code);
    /// In the popup, while it is shown.
    void showItemObjectInfo(std::string_view code);
    /// Brings the open viewer of the kind that is not locked to the top, or opens one on the current item.
    void openInfoViewer(int kind);
    /// Without a current item, false and nothing else.
    bool toggleObjectInfo();
    /// The object-information popup; null while there is none.
    [[nodiscard]] VPopupWindow* objectInfoWindow() const { return objectInfo_; }
    /// Creates the popup if there is none, gives it the options of the settings and reloads it.
    void reloadObjectInfo();
    /// The information browser, or with `notes` the notes browser; null while it is closed.
    [[nodiscard]] DocumentWindow* infoBrowser(bool notes) const {
        return notes ? notesBrowser_ : infoBrowser_;
    }
    /// Opens the browser, or closes it when it is open.
    void toggleInfoBrowser(bool notes);
    /// A browser from a block of a workspace, in place of one that is open.
    void restoreInfoBrowser(bool notes, const ParameterBlock& block);

    /// The best model that the optimisation stored for the current item on that time scale, as a chart of
    /// the current item with the stored parameters of the model's type. False when there is none.
    bool runBestModel(ChartPeriod interval);

    // Handlers

    bool resized(int width, int height) override;
    void menuOpening(VPopupMenu& menu) override;
    /// A highlighted entry shows its help text, and a closed menu leaves "Klar".
    void menuSelected(const VMenuNode* entry) override;
    bool showStatus(std::string_view text) override;
    bool help(int context) override;

private:
    bool compileFunction(int handle) override;
    void showCompileErrors(std::span<const FXError> errors, bool append) override;
    std::optional<std::string> askText(std::string_view prompt, std::string_view suggestion) override;

    [[nodiscard]] bool buildBehindSplash(const StartOptions& options);
    [[nodiscard]] bool startApplicationObject();
    void createToolWindows();
    void restoreObjectList();
    void restoreCurrentItem();
    void startAlarms();
    /// Those that have fired during the start-up, and all that follow.
    void announceAlarms();
    [[nodiscard]] bool logInToModelLanguage();
    void restorePlacement();
    void restoreFloating(VWindow& window, bool shown, bool& shownWithFrame);
    void showAnalystPanel();
    void finishStartUp();

    void recordLastStatus();
    void recordPlacementAndTools();
    [[nodiscard]] bool confirmExit();

    [[nodiscard]] std::string askForItem(bool fromObjectList);
    void announceCurrentItem();
    void changeCharts(ChartScope scope, const std::function<void(DocumentWindow&)>& change);

    std::unique_ptr<Kelmar> application_;
    CommandTable commands_;
    std::unique_ptr<InformLine> statusLine_;
    std::unique_ptr<DatabaseWaitLine> databaseWait_;
    std::unique_ptr<SpeedBar> speedBar_;
    std::unique_ptr<MainMenu> mainMenu_;
    std::unique_ptr<ChartTools> chartTools_;
    std::unique_ptr<OpenModelDlg> analystPanel_;
    std::unique_ptr<PresBag> windowBag_;
    std::unique_ptr<GuardWindow> alarms_;
    std::unique_ptr<QuoteTableDesk> quoteTables_;
    std::unique_ptr<WinPrinter> printer_;
    std::unique_ptr<DdeServerExt> ddeListener_;
    std::function<bool()> saveCurrentWorkspace_;

    // By their bases, so that this header needs not know them.
    WindowPointer<VPopupWindow> objectInfo_;
    WindowPointer<DocumentWindow> infoBrowser_;
    WindowPointer<DocumentWindow> notesBrowser_;

    Portfolio objectList_;
    std::string currentItem_;
    std::string favoriteSetPath_;
    bool idle_ = true;
    bool hasBeenShown_ = false;
    bool analystPanelRestored_ = false;  ///< by a workspace that was opened before the frame was shown
    bool chartToolsRestored_ = false;    ///< the same
    bool loggedIn_ = false;
};

}  // namespace morvalen
