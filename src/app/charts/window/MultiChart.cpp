// The price chart's construction, saved state and feed.
#include "app/charts/window/MultiChart.h"

#include "app/matrices/window/MatrixMdiView.h"

#include <algorithm>

#include "app/charts/window/ChartSpec.h"
#include "app/charts/window/ChartWindowTexts.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "foundation/ui/controls/VScrollBar.h"
#include "platform/File.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

/// A presentation file counts its panes in one byte.
constexpr int mostPanes = 255;

// Not owned here and shared by all charts. It is null until setChartAlarms is given a manager, so
// it has to be tested before use, as renewAlarmLines does.
ChartAlarms* runningAlarms = nullptr;

/// The settings file may name the items that are to have no information markers.
bool showsInfoByDefault(std::string_view item, bool isNew) {
    AppContext& context = appContext();
    const bool hasService = context.infoSession() != -1;
    // The key of the first entry is searched for the item's code, and a hit turns the markers off.
    // This decides for new and reopened charts alike, before the program's default is asked.
    if (const auto keys = context.ini().document()->entries("InfoData"); hasService && !keys.empty())
        return keys.front().first.find(item) == std::string::npos;
    return isNew ? context.defaultsBlock().intOr("InfoData", hasService) != 0 : hasService;
}

// Counts positions in the list of built panes, not the numbers of their blocks. If "chartPB #2" is
// inactive, the pane of "chartPB #3" has index 1 and is saved as "Chart2".
std::string paneKey(std::size_t index) {
    return formatText("Chart%i", index + 1);
}

}  // namespace

ChartAlarms* chartAlarms() {
    return runningAlarms;
}

void setChartAlarms(ChartAlarms* alarms) {
    runningAlarms = alarms;
}

// The base class has already made the hidden window, chosen the main item and bound the model. If
// the binding failed, the constructor stops here and the window has no axis and no panes.
// Otherwise build makes the contents, and its code decides between failConstruction and
// finishConstruction.
MultiChart::MultiChart(ChartHost& host, ParameterBlock spec, const ChartOptions& options)
    : MultiChartGeneral(host, std::move(spec), options) {
    if (!isModelBound())
        return;
    // Prices shared with a chart that is behind the database would be old, yet new to this chart's watch.
    const auto isBehind = [](const DocumentWindow* document) {
        // The look is made on a copy of the other chart's watch, so that its own takeInChanges
        // still finds the change.
        const auto* chart = dynamic_cast<const MultiChart*>(document);
        return chart && !chart->isIntraday() && PriceWatch(chart->prices_).look();
    };
    if (std::ranges::any_of(documentFrame().documents(), isBehind))
        operatorBag().purge(true);

    // Success and failure both lead to resumeFeedTimer below, and the early return comes before
    // this call, so the two calls stay paired. For an intraday chart, build starts the timer in
    // between.
    host.suspendFeedTimer();
    if (const int failure = build(options); failure != 0)
        failConstruction(failure);
    else
        finishConstruction(options);
    host.resumeFeedTimer();
}

// The order matters. The window is torn down while its parts still exist, then the panes go before
// the series and the axis that they refer to. The notifier is closed after the panes, so stopFeed
// still has a valid handle while they are destroyed.
MultiChart::~MultiChart() {
    modelTable_.reset();
    teardown();
    panes_.clear();
    otherItems_.reset();
    xScale_.reset();
    if (feedHandle_)
        appContext().feed().closeNotifier(*feedHandle_);
    files::remove(profitReportPath());
}

// Answers 0 or the reason for the failure. After a failure the parts made so far stay in their
// members, and the destructor releases them, an opened notifier included.
int MultiChart::build(const ChartOptions& options) {
    const ParameterBlock* user = options.user;
    ParameterBlock* chartBlock = chartBlockOf(spec());
    const ParameterBlock* axisBlock = chartBlock ? chartBlock->block("xScalePB") : nullptr;
    if (!axisBlock)
        return notBuilt;

    // From here on isIntraday answers true, since it only tests feedHandle_. This has to be
    // settled before readSwitches, which picks the key for the alarm levels by it.
    if (chartBlock->intOr("idb Pren") != 0) {
        const int notifier = appContext().feed().openNotifier();
        if (notifier == -1)
            return feedRefused;
        feedHandle_ = notifier;
        host().startFeedTimer();
    } else {
        chartBlock->getIntByTag(specTag::forward, extraBars_);
    }

    xScale_ = std::make_unique<XScale>(*this, *axisBlock, user == nullptr);
    if (xScale_->status() != 0)
        return xScale_->status();
    // The series are aligned with the dates of the axis, so they can only be made once the axis
    // has reported status 0. The panes come later because they can ask for these series.
    otherItems_.emplace(operatorBag(), *axisBlock, xScale_->dates());
    readSwitches(user);

    // Stored parameters are written into the specification before buildPanes reads it; panes made
    // earlier would have used the old values. Charts without a model-language function skip this
    // step.
    const int timeScale = optTimeScaleFromScale(static_cast<std::int32_t>(xScale_->timeAt(0).word()));
    if (runsModelFunction() &&
        !optimised_.apply(spec(), user, mainItemCode(), timeScale, options.storedParamType))
        return notBuilt;
    if (!buildPanes(*chartBlock))
        return notBuilt;
    equipPanes(user);

    // The callback must be in place before load, which restores the scroll position by moving the
    // bar and relies on this to move the chart. The flag keeps the chart from scrolling while its
    // own code sets the bar.
    hScrollBar()->setCallback([this](int position) {
        if (!settingScrollBar_)
            scrollTo(position);
    });
    hScrollBar()->setNotifyOnSet(true);
    if (user)
        load(*user);
    else
        layoutForScreen();
    // Comes after load, which may have changed showGuards_.
    renewAlarmLines();
    return 0;
}

const char* MultiChart::guardsDefaultKey() const {
    return isIntraday() ? "ShowGuardsIDB" : "ShowGuards";
}

// Needs the axis, and has to run before buildPanes, which makes information markers only if
// showInfo_ is set. That is why "ShowInfo" is read here for a reopened chart, while its signals
// and alarm switch can wait for load.
void MultiChart::readSwitches(const ParameterBlock* user) {
    const ParameterBlock& defaults = appContext().defaultsBlock();
    showInfo_ = showsInfoByDefault(mainItemCode(), user == nullptr);
    xScale_->setUnbroken((user ? *user : defaults).intOr("UnbrokenGraph") != 0);
    // A chart that was never switched shows the alarm levels as the program settings say.
    showGuards_ = defaults.intOr(guardsDefaultKey(), appContext().settings().analysis.showInCharts) != 0;
    if (user) {
        showInfo_ = user->intOr("ShowInfo", showInfo_) != 0;
        return;
    }
    // These texts are set first because readSignals keeps the present value of whatever the block
    // lacks.
    signals_.buySign = text(Text::DefaultBuySign);
    signals_.sellSign = text(Text::DefaultSellSign);
    if (const ParameterBlock* diagram = defaults.block("Diagram"))
        readSignals(*diagram, "Lines");
}

// Every setting falls back on its present value, so blocks can be read one over another. The key
// for the lines is passed in because the defaults call it "Lines" and a saved chart "SLine".
void MultiChart::readSignals(const ParameterBlock& block, const char* linesKey) {
    signals_ = {.show = block.intOr("ShowSignals", signals_.show) != 0,
                .sellShadow = block.intOr("SellShadow", signals_.sellShadow) != 0,
                .lines = block.intOr(linesKey, signals_.lines) != 0,
                .buySign = block.textOr("BuySign", signals_.buySign),
                .sellSign = block.textOr("SellSign", signals_.sellSign)};
}

bool MultiChart::buildPanes(ParameterBlock& chartBlock) {
    const int count = std::min(chartBlock.intOr("numCharts"), mostPanes);
    for (int number = 1; number <= count; ++number) {
        ParameterBlock* block = chartBlock.block(formatText("chartPB #%i", number));
        // A block without "active" counts as active, and any value but 1 leaves the pane out. Such
        // gaps do not stop the loop, so later numbers are still tried.
        if (!block || block->intOr("active", 1) != 1)
            continue;
        auto pane = std::make_unique<Chart>(*this, *xScale_, *block, number);
        // A pane that fails makes the whole chart fail, whereas one that ends up without graphs is
        // just dropped.
        if (pane->status() != 0)
            return false;
        if (pane->graphs().empty())
            continue;
        // This is the number of the block, not the position in the window. When block 1 yields no
        // pane, the chart has no markers, even though another pane is then on top.
        if (number == 1 && showInfo_ && !mainItemCode().empty())
            pane->makeInfoMarkers(mainItemCode());
        panes_.push_back(std::move(pane));
    }
    return true;
}

void MultiChart::equipPanes(const ParameterBlock* user) {
    if (panes_.empty())
        return;
    std::vector<Chart*> all;
    for (const auto& pane : panes_)
        all.push_back(pane.get());
    firstPane()->generateFromGraphs(all);

    if (user && user->intOr("ssm") != 0) {
        firstPane()->setVolumeAtPrice(true);
    } else if (!user && appContext().defaultsBlock().intOr("ShowSM") != 0) {
        // Looks for a null mainVolume, and so picks the topmost pane that has no main volume. If
        // each pane has one, nothing is switched on.
        const auto pricePane = std::ranges::find(all, nullptr, &Chart::mainVolume);
        if (pricePane != all.end())
            (*pricePane)->setVolumeAtPrice(true);
    }
}

// Needs a built window, since the axis is used without a test. For a best model the tied table and
// the panes are left out, and the rest is written as usual.
void MultiChart::save(ParameterBlock& block, bool forBestModel) {
    MultiChartGeneral::save(block, forBestModel);
    optimised_.save(block);
    block.setInt("ShowSignals", signals_.show);
    block.setInt("SLine", signals_.lines);
    block.setInt("SellShadow", signals_.sellShadow);
    block.setText("SellSign", signals_.sellSign);
    block.setText("BuySign", signals_.buySign);
    block.setInt("ShowInfo", showInfo_);
    block.setInt("UnbrokenGraph", xScale_->isUnbroken());
    block.setInt("ShowGuards", showGuards_);
    if (MatrixMdiView* table = modelTable_->tiedTable(); table && !forBestModel) {
        ParameterBlock& sheet = block.addBlock("MSheet");
        table->save(sheet);
        table->savePlacement(sheet);
    }
    for (std::size_t i = 0; i < panes_.size() && !forBestModel; ++i)
        panes_[i]->save(block.addBlock(paneKey(i)));
    xScale_->saveSettings(block.addBlock("XS"));
    // A best model's panes are not kept, so the volume at price goes along by itself: also when a chart
    // that was stored as a best model, and reopened as an ordinary one, changes back to its best model.
    if ((isBestModel() || forBestModel) && !panes_.empty())
        block.setInt("ssm", firstPane()->showsVolumeAtPrice());
}

void MultiChart::load(const ParameterBlock& block) {
    readSignals(block, "SLine");
    showInfo_ = block.intOr("ShowInfo", showInfo_) != 0;
    showGuards_ = block.intOr("ShowGuards", showGuards_) != 0;
    xScale_->setUnbroken(block.intOr("UnbrokenGraph", xScale_->isUnbroken()) != 0);
    // Pane 0 is loaded first, so the others can copy legend settings that are already restored.
    // With only "Chart1" saved and three panes built, the second and third take over those of the
    // first.
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        if (const ParameterBlock* saved = block.block(paneKey(i)))
            panes_[i]->load(*saved);
        else if (i > 0)
            panes_[i]->legends().copySettings(firstPane()->legends());
    }
    if (const ParameterBlock* saved = block.block("XS"))
        xScale_->loadSettings(*saved);
    // The scroll position comes last, since the bar width decides how far the chart can be scrolled.
    layoutForScreen();
    MultiChartGeneral::load(block);
    // "MSheet" is only written: a workspace keeps the model table as a window of its own, which its own
    // block reopens, so that reading it here as well would open the table twice.
}

void MultiChart::followCrossHairInTable(int x) {
    if (modelTable_->tiedTable() && xScale_)
        modelTable_->showDate(xScale_->xToTime(x));
}

bool MultiChart::hasColourVectorGraph() const {
    return std::ranges::any_of(panes_, &Chart::hasColourVectorGraph);
}

bool MultiChart::hasUserDrawings() const {
    return std::ranges::any_of(panes_, &Chart::hasUserDrawings);
}

void MultiChart::omitDrawingsOnce() {
    std::ranges::for_each(panes_, &Chart::omitDrawingsOnce);
}

// The main item's volume comes from a pane that already has it. Other codes, and a main item whose
// volume is in no pane, go to otherItems_.
const FloatVec* MultiChart::otherItemVolume(std::string_view code) {
    for (const auto& pane : panes_) {
        if (pane->mainVolume() && code == mainItemCode())
            return pane->mainVolume();
    }
    return otherItems_->find(code, "vol");
}

// Gives both series or neither, so a caller never gets a high without its low.
HighLow MultiChart::otherItemHighLow(std::string_view code) {
    const HighLow prices{otherItems_->find(code, "high"), otherItems_->find(code, "low")};
    return prices.high && prices.low ? prices : HighLow{};
}

// Alarm levels

void MultiChart::renewAlarmLines() {
    // The old lines are deleted even when the levels are switched off, which is what removes them
    // from the picture. Deleting first also keeps repeated calls from adding the same lines twice.
    // Nothing is repainted here.
    if (panes_.empty())
        return;
    firstPane()->deleteAlarmLines();
    if (showGuards_ && runningAlarms)
        runningAlarms->showLevelsInChart(*this);
}

void MultiChart::refreshGuards() {
    renewAlarmLines();
    repaintAll();
}

// The default is stored under the key for this kind of chart, so switching an intraday chart
// leaves the default of the other charts alone.
void MultiChart::toggleShowGuards() {
    showGuards_ = !showGuards_;
    appContext().defaultsBlock().setInt(guardsDefaultKey(), showGuards_);
    refreshGuards();
}

// New data

bool MultiChart::takeInChanges() {
    // Intraday charts are left out, as their data arrives through feedUpdated. Unlike there,
    // scrollPos_ is not reset, so new prices do not by themselves send the user to the newest bar.
    if (!isIntraday() && prices_.look()) {
        xScale_->rebind(true, 0);
        // Charts look at different times, so a first round may only catch up with one that shares operators.
        refreshSeries();
        showNewData();
        return true;
    }
    // Reached only when there were no new prices. Notes that are out of date need just a reload
    // and a repaint, with no new calculation or layout.
    InfoMarkers* markers = panes_.empty() ? nullptr : firstPane()->infoMarkers();
    if (!markers || !markers->isOutOfDate())
        return false;
    markers->reload();
    repaintAll();
    return true;
}

// The other items go first, because a pane may ask for them while it regenerates.
void MultiChart::refreshSeries() {
    otherItems_->refresh();
    std::ranges::for_each(panes_, &Chart::regenerate);
}

// The layout follows the series because it measures the new values. refreshGuards comes last and
// repaints, so no separate repaint is needed.
void MultiChart::showNewData() {
    refreshSeries();
    layoutForScreen();
    refreshGuards();
}

// The feed

int MultiChart::notifyFeed(std::string_view code, int number) {
    const bool accepted =
        feedHandle_ && appContext().feed().notify(*feedHandle_, code, number, handle()) == FeedStatus::Ok;
    return accepted ? 0 : -1;
}

void MultiChart::stopFeed(int number) {
    if (feedHandle_)
        appContext().feed().stopNotify(*feedHandle_, number);
}

int MultiChart::unhandledMessage(int message, std::intptr_t first, std::intptr_t /*second*/) {
    constexpr std::intptr_t itemDeleted = 1;
    if (message != feedNotification)
        return 0;
    if (first == itemDeleted) {
        // The user may close the window while the message is up. The pointer is then null, and
        // deleting null does nothing. After this branch no member may be touched, since the object
        // is gone.
        const WindowPointer alive(this);
        showMessageText(text(Text::ItemDeletedFromFeed), std::string(getTitle()));
        delete alive.get();
    } else {
        feedUpdated(true, 0);
    }
    return 1;
}

// An update of the other kind is ignored, and so is one for which the axis reports nothing to
// rebind. The position is reset before showNewData so that its layout already starts from the
// newest bar.
void MultiChart::feedUpdated(bool intraday, int stamp) {
    if (intraday != isIntraday() || !xScale_->rebind(intraday, stamp))
        return;
    scrollPos_ = atNewestBar;
    showNewData();
}

}  // namespace morvalen
