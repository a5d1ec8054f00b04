/*
 * Joins guard_, which keeps and checks the levels, to what the user sees and hears. Feed messages
 * and timer ticks go into guard_, and fired levels come back through alarm(), which sounds and
 * then either queues the id or shows the table and tells the listener. Confirmed dialogs hand
 * their terms to guard_, after which the charts of the items concerned are refreshed. Levels are
 * carried across dialogs and callbacks by id, because an index or a pointer may not outlast a
 * change of the list.
 */
#include "app/charts/alarms/GuardWindow.h"

#include <algorithm>
#include <utility>

#include "app/charts/alarms/AlarmLine.h"
#include "app/charts/alarms/GuardLevelDlg.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "platform/MessageSink.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

// The name in the settings is taken relative to the data folder; an empty one falls back to the
// usual name.
std::string alarmFilePath(const AppContext& context) {
    constexpr std::string_view usualName = "guardian.qxg";
    const std::string name = context.ini().getString("Guardian", "FileName");
    return path::join(context.folders().data, name.empty() ? usualName : name);
}

}  // namespace

// Members are initialised in the order of their declaration, so market_ must stay declared before
// guard_, which takes its sources. The base window comes first of all, and so handle() can already
// be called for market_.
GuardWindow::GuardWindow(DocumentFrame& frame)
    : VWindow(VRectangle(), &frame, Style::Hidden),
      frame_(frame),
      market_(appContext(), handle()),
      guard_(market_.sources(), alarmFilePath(appContext()),
             [this](const GuardLevel& level) { alarm(level); }) {
    registerTableKind();
    guard_.setObserver([this](const Guard::Change& change) { showChange(change); });
    guard_.setChartRefresh([this](std::string_view item) { refreshChartsOfItem(item); });
    // Loading waits for the constructor's body because it may fire alarms, and alarm() uses
    // listener_ and pendingAlarms_, which are declared after guard_ and do not exist while guard_
    // is being built.
    guard_.loadLevels();
    if (const EconomicSettings& settings = appContext().economicSettings(); settings.deleteOldSignals)
        guard_.removeExpiredLevels(settings.deleteAfterDays);
    setChartAlarms(this);
    refreshTimer_.setCallback([this] {
        guard_.recheckLevels();
        startTimer();
    });
    startTimer();
}

GuardWindow::~GuardWindow() {
    // The table goes first, while the levels that its model refers to still exist. The callbacks
    // are then cleared because guard_ is destroyed after table_, so a late call would reach
    // members that are gone.
    closeTable();
    guard_.setObserver({});
    guard_.setChartRefresh({});
    setChartAlarms(nullptr);
}

// Started anew at every tick, so that a changed setting takes effect.
void GuardWindow::startTimer() {
    // The setting is in seconds, and zero or less means the default. The cap also keeps the
    // product within an int: 100000 becomes 86400 and gives 86400000, whereas an uncapped value
    // above 2147483 would overflow.
    constexpr int secondsPerDay = 86400;
    const int asked = appContext().options().ssTimerInterval;
    refreshTimer_.start(1000 *
                        (asked > 0 ? std::min(asked, secondsPerDay) : ProgramOptions().ssTimerInterval));
}

// News of prices arrives here because market_ gave the feed this window's handle. The answer 1
// marks the message as handled.
int GuardWindow::unhandledMessage(int message, std::intptr_t /*first*/, std::intptr_t second) {
    if (message != feedNotification)
        return 0;
    guard_.feedChanged(static_cast<int>(second));
    return 1;
}

// Alarms

void GuardWindow::setListener(Guard::Listener listener) {
    listener_ = std::move(listener);
    if (listener_ && !pendingAlarms_.empty())
        openTable();
    // The queue is emptied before the first id is announced, so the loop walks a vector of its own
    // whatever the listener does.
    for (const int id : std::exchange(pendingAlarms_, {}))
        announce(id);
}

void GuardWindow::alarm(const GuardLevel& level) {
    soundAlert();
    if (!listener_) {
        // Only the id is kept, since the level may be gone before a listener comes: the
        // constructor, for one, may remove expired levels right after loading.
        pendingAlarms_.push_back(level.id());
        return;
    }
    if (frame_.isIconic())
        frame_.restore();
    frame_.bringToTop();
    openTable();
    announce(level.id());
}

void GuardWindow::announce(int levelId) {
    const GuardLevel* level = guard_.levelOfId(levelId);
    // Levels with mSig set are not drawn by showLevelsInChart(), so no chart has to change for
    // them.
    if (level && !level->terms().mSig)
        refreshChartsOfItem(level->terms().itemCode);
    if (level && listener_)
        listener_(*level);
}

// The dialog

const GuardLevel* GuardWindow::addChartLevel(std::string_view itemCode, const TrendLine* line,
                                             int extraBars) {
    // Room is asked for before the dialog opens, so that nobody fills it in for a level that
    // cannot be added.
    if (!guard_.ensureRoom())
        return nullptr;
    AlarmTerms terms{.itemCode = std::string(itemCode), .comment = defaultComment(itemCode)};
    const auto price = market_.sources().currentPrice(itemCode);
    if (line)
        takeTermsFromLine(terms, *line, extraBars);
    // The side follows from where the price stands now: with the price at 100, a line at 105 is
    // crossed from below, and one at 95, or at exactly 100, from above.
    if (line && price)
        terms.valueType = terms.valueAt() > price->value ? crossing::FromBelow : crossing::FromAbove;
    else if (price)
        terms.valueStart = price->value;

    GuardLevelDlg dialog(&frame_, std::move(terms), false);
    const std::optional<int> id = dialog.runModal() ? guard_.addLevel(dialog.terms()) : std::nullopt;
    if (!id)
        return nullptr;
    // The table shows where the new level stands among the others.
    openTable();
    refreshChartsOfItem(dialog.terms().itemCode);
    return guard_.levelOfId(*id);
}

const GuardLevel* GuardWindow::editLevel(int index) {
    const GuardLevel* level = guard_.levelAt(index);
    if (!level)
        return nullptr;
    // The list may change while the dialog is open.
    const int id = level->id();
    // Copied before the dialog, because the charts of the former item must lose the line even if
    // the level has moved to another item.
    const std::string formerItem = level->terms().itemCode;

    GuardLevelDlg dialog(&frame_, level->terms(), true);
    // A deletion also ends the dialog unconfirmed, so deleted() has to tell it from a plain
    // cancel.
    if (!dialog.runModal()) {
        // The manager redraws the charts of a level that it removes.
        if (dialog.deleted())
            guard_.removeLevel(guard_.levelIndexOfId(id));
        return nullptr;
    }
    guard_.changeLevel(guard_.levelIndexOfId(id), dialog.terms());
    refreshChartsOfItem(formerItem);
    if (const std::string item = dialog.terms().itemCode; item != formerItem)
        refreshChartsOfItem(item);
    return guard_.levelOfId(id);
}

const GuardLevel* GuardWindow::editLevelOfTrendLine(const TrendLine& line) {
    return line.isAlarmLine() ? editLevel(guard_.levelIndexOfId(line.shownLevelId())) : nullptr;
}

// Charts

void GuardWindow::editLevelOfLine(MultiChart& chart, TrendLine& line) {
    if (line.isAlarmLine()) {
        editLevelOfTrendLine(line);
        return;
    }
    // The chart may be closed while the dialog runs, so it is used afterwards only if this pointer
    // still holds it.
    const WindowPointer alive(&chart);
    if (!addChartLevel(std::string(chart.mainItemCode()), &line, chart.extraBars()) || !alive)
        return;
    // The level's own line takes the place of the user's.
    for (const auto& pane : chart.panes()) {
        if (pane->holds(&line))
            pane->deleteDrawing(line);
    }
    // Without this, a chart that hides levels would show neither the deleted line nor the new one.
    chart.setShowGuards(true);
    chart.refreshGuards();
}

const GuardLevel* GuardWindow::findLevelOfTrendLine(const TrendLine& line) const {
    return guard_.levelOfId(line.shownLevelId());
}

void GuardWindow::refreshChartsOfItem(std::string_view itemCode) {
    for (const auto& document : frame_.documents()) {
        auto* chart = dynamic_cast<MultiChart*>(document.get());
        if (chart && chart->showsGuards() && chart->mainItemCode() == itemCode)
            chart->refreshGuards();
    }
}

void GuardWindow::refreshCharts() {
    for (const auto& document : frame_.documents()) {
        if (auto* chart = dynamic_cast<MultiChart*>(document.get()); chart && chart->showsGuards())
            chart->refreshGuards();
    }
}

// The answer tells whether any level belongs to the chart's main item, not whether a line was
// drawn: addToChart() may turn one down.
bool GuardWindow::showLevelsInChart(MultiChart& chart) {
    bool any = false;
    for (const auto& level : guard_.levels()) {
        if (!level->terms().mSig && level->terms().itemCode == chart.mainItemCode()) {
            addToChart(*level, chart);
            any = true;
        }
    }
    return any;
}

void GuardWindow::addToChart(const GuardLevel& level, MultiChart& chart) {
    const Time start = level.terms().timeStart;
    const Time stop = level.terms().timeStop;
    Chart* pane = chart.firstPane();
    if (!pane || !pane->lastValueAxis() || start >= stop)
        return;
    auto* line =
        pane->add<TrendLine>(ChartPoint{start, level.valueAt(start)}, ChartPoint{stop, level.valueAt(stop)});
    if (!line)
        return;
    // The fired state and the span are fixed when the line is made, so a changed level shows only
    // after a refresh. The description is looked up by id at each call, and is empty once the
    // level or this window is gone.
    line->attachToLevel({.levelId = level.id(),
                         .fired = level.hasFired(),
                         .span = fitGuardLevel(level, pane->timeAxis().dates(), chart.extraBars()),
                         .describe = [self = WindowPointer(this), id = level.id()] {
                             const GuardLevel* shown = self ? self->guard_.levelOfId(id) : nullptr;
                             return shown ? describeLevel(*shown) : "";
                         }});
}

}  // namespace morvalen
