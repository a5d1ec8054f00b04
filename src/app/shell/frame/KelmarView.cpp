/*
 * Holds the main window's layout and hands requests from the rest of the program to the parts that
 * do the work. Size changes and shown or hidden bars both end in resized, which divides the room
 * between the bars and the documents. Changes to charts run through one helper that picks the
 * active window or all charts. Panels restored before the frame is first shown only leave a flag
 * behind. Several calls test for a part first, because they can arrive before it has been created.
 */
#include "app/shell/frame/KelmarView.h"

#include "app/charts/alarms/GuardWindow.h"
#include "app/charts/tools/ChartTools.h"
#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/documents/GuideTopics.h"
#include "app/dialogs/print/WinPrinter.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/shell/WebAddresses.h"
#include "app/shell/bars/BarTexts.h"
#include "app/shell/dde/DdeServerExt.h"
#include "app/shell/documents/QuoteTables.h"
#include "app/shell/menus/MainMenu.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/modellang/ModelLanguageWindows.h"
#include "app/workspace/panel/OpenModelDlg.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {
namespace {

constexpr int screenMargin = 20;

// The help contexts that mean the model of the active window
constexpr int modelHelp = -1;
// Both values are negative and are tested before the number is passed on as a guide topic.
constexpr int modelHelpInNewWindow = -2;

// Leaves the margin free on all four sides: a screen of 1920 by 1080 gives a frame at 20, 20 of
// 1880 by 1040.
VFrame firstFrame() {
    const VSize screen = screenSize();
    return {screenMargin, screenMargin, screen.width - 2 * screenMargin, screen.height - 2 * screenMargin};
}

VFrame documentArea(int width, int height, bool withSpeedBar, bool withStatusLine) {
    constexpr int bar = SpeedBar::height;
    // The heights are limited to 0, as a very low window would otherwise give the documents a
    // negative one.
    if (withSpeedBar && withStatusLine)
        return {0, bar, width, std::max(0, height - bar - InformLine::height + 1)};  // under its top line
    if (withSpeedBar || withStatusLine)
        return {0, withSpeedBar ? bar + 1 : 0, width, std::max(0, height - bar)};
    return {0, 0, width, height};
}

}  // namespace

std::string versionText() {
    return MORVALEN_VERSION;
}

KelmarView::KelmarView() : DocumentFrame(firstFrame()) {}

bool KelmarView::resized(int width, int height) {
    // A size change can arrive before the bars exist. Testing the speed bar alone also covers the
    // status line only if the status line is created first and destroyed last, as the destructor
    // does.
    if (speedBar_) {
        client().setFrame(documentArea(width, height, speedBar_->isShown(), statusLine_->isShown()));
        statusLine_->placeAtBottom(width, height);
        speedBar_->fitToParent();
    }
    return DocumentFrame::resized(width, height);
}

void KelmarView::showToolWindow(VWindow& window, bool shown) {
    window.show(shown);
    const VSize size = getSize();
    // The size has not changed, but running the layout again gives the documents the room that the
    // bar took or left.
    resized(size.width, size.height);
}

void KelmarView::restoreFloating(VWindow& window, bool shown, bool& shownWithFrame) {
    // Once the frame has been on screen, the panel follows at once. Before that it stays hidden,
    // and the wish is kept in the caller's flag.
    if (hasBeenShown_)
        return window.show(shown);
    shownWithFrame = shown;
    window.hide();
}

void KelmarView::restoreAnalystPanel(bool shown) {
    restoreFloating(*analystPanel_, shown, analystPanelRestored_);
}

void KelmarView::restoreChartTools(bool shown) {
    restoreFloating(*chartTools_, shown, chartToolsRestored_);
}

void KelmarView::broadcastChange(ChangeKind kind, std::intptr_t argument) {
    // The operators that ran a function's earlier version serve no window opened from now on. The open
    // windows keep theirs, and show what they showed, until their replacements are built.
    if (kind == ChangeKind::Function)
        application_->operatorBag().purge(true);
    tellDocuments(kind, argument);
}

void KelmarView::changeCharts(ChartScope scope, const std::function<void(DocumentWindow&)>& change) {
    const BusyScope busy;
    if (scope == ChartScope::Active) {
        // The active window needs only a period to qualify, whereas the loop for all windows asks
        // whether each is a chart.
        if (DocumentWindow* window = activeDocument(); window && window->hasPeriod())
            change(*window);
        return;
    }
    for (const auto& window : documents()) {
        // The list can contain empty entries, so each pointer is tested before use.
        if (window && window->isChart())
            change(*window);
    }
}

void KelmarView::setChartPeriod(ChartPeriod period, ChartScope scope) {
    changeCharts(scope, [period](DocumentWindow& window) { window.changePeriod(period); });
}

void KelmarView::setChartGraphType(PriceStyle style, ChartScope scope) {
    changeCharts(scope, [style](DocumentWindow& window) { window.changePriceStyle(style); });
}

WinPrinter& KelmarView::getPrinter() {
    if (!printer_)
        printer_ = std::make_unique<WinPrinter>(context().ini());
    return *printer_;
}

void KelmarView::printActiveWindow() {
    if (DocumentWindow* window = activeDocument())
        window->print();
}

void KelmarView::showTextId(const TextId& id) {
    std::string shown = text(id);
    // Two tips are replaced or extended with live data. If the address or the time is empty, the
    // plain text is shown.
    if (id.id == Text::ItemWebPageTip.id) {
        if (const std::string address = itemWebAddress(context(), currentItem_); !address.empty())
            shown = address;
    } else if (id.id == Text::SnapshotUpdateTip.id) {
        if (const std::string time = PresBag::getDataFileTime(); !time.empty())
            shown += " (" + time + ")";
    }
    showStatusText(shown);
}

void KelmarView::menuOpening(VPopupMenu& menu) {
    // The base class goes first, and the command states are then put on the menu as it left it.
    DocumentFrame::menuOpening(menu);
    mainMenu_->showCommandStates(menu);
}

void KelmarView::menuSelected(const VMenuNode* entry) {
    // The help text of the last entry would otherwise stay behind, also under a dialog that the entry opens.
    showStatusText(entry ? entry->helpText() : text(Text::Ready));
}

bool KelmarView::showStatus(std::string_view text) {
    showStatusText(text);
    return true;
}

bool KelmarView::help(int context) {
    DocumentWindow* window = activeDocument();
    // With an active window, -1 gives showModelHelp(false) and -2 gives showModelHelp(true).
    // Without one, even these two go on to the guide.
    if (window && (context == modelHelp || context == modelHelpInNewWindow))
        window->showModelHelp(context == modelHelpInNewWindow);
    else
        showHelpTopic(context);
    return true;
}

void KelmarView::showHelpTopic(int context) {
    // If the guide cannot be opened at the topic, the general help command runs instead.
    if (!openGuideAt(*this, context))
        commands_.run(CommandId::Help);
}

bool KelmarView::userBreakRequested() {
    return VNotifier::instance().takeAbortKey();
}

void KelmarView::processBackgroundEvents() {
    VNotifier::instance().processAllButInput();
}

void KelmarView::presentationListChanged(std::string_view category, bool deleted) {
    // The panel may not exist yet during start-up, and then there is no list to update.
    if (analystPanel_)
        analystPanel_->presentationChanged(category, deleted);
}

void KelmarView::documentFileSaved() {
    if (analystPanel_)
        analystPanel_->fillList();
}

void KelmarView::postToWindow(std::uint32_t window, int message, std::intptr_t first, std::intptr_t second) {
    VNotifier::post(window, message, first, second);
}

bool KelmarView::compileFunction(int handle) {
    return compileModelFunction(handle, std::nullopt, ErrorListing::Replace, Feedback::Messages);
}

void KelmarView::showCompileErrors(std::span<const FXError> errors, bool append) {
    // The namespace must be spelled out: the bare name would find this member again and call it
    // without end.
    morvalen::showCompileErrors(errors, append);
}

void KelmarView::clearCompileErrors(bool afterRun) {
    morvalen::clearCompileErrors(afterRun);
}

std::optional<std::string> KelmarView::askText(std::string_view prompt, std::string_view suggestion) {
    return XGetValueDialog::askText(this, prompt, suggestion);
}

}  // namespace morvalen
