// The time axis's dates, view and settings.
#include "app/charts/axes/XScale.h"

#include <algorithm>

#include "app/charts/panes/DrawObject.h"
#include "app/host/AppContext.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr double tradingDaysPerDay = 5.0 / 7;

/// The calendar days that one bar of a daily, weekly or monthly axis stands for, by the tag of its dates.
double daysPerBar(int periodTag) {
    // Five daily bars cover a week of seven days, so each counts for 1.4 calendar days.
    return periodTag == 0 ? 1 / tradingDaysPerDay : periodTag == 1 ? 7 : 30;
}

/// The same for the interval codes of intraday axes.
double daysPerIntradayBar(int interval) {
    constexpr int firstHourCode = 240;
    constexpr int lastHourCode = 249;
    constexpr int dayCode = 251;
    constexpr int thirdOfYearCode = 254;
    constexpr double minutesPerDay = 1440;
    // Code 240 stands for 2 hours, 241 for 4, and so on up to 20 hours for 249. Codes 1 to 239 are
    // minutes, and what fits no range counts as one minute.
    if (interval >= firstHourCode && interval <= lastHourCode)
        return 2.0 * (interval - firstHourCode + 1) / 24;
    if (interval >= dayCode && interval <= thirdOfYearCode)
        return interval == thirdOfYearCode ? 120 : daysPerBar(interval - dayCode);
    return (interval >= 1 && interval < firstHourCode ? interval : 1) / minutesPerDay;
}

}  // namespace

// The initialiser of `lastVisible_` reads the dates through `operator_`, so `operator_` must stay
// declared before it. An axis that ends up without an operator keeps its status and skips all the
// rest, and `dates` then answers an empty list.
XScale::XScale(ChartOwner& owner, const ParameterBlock& spec, bool useDefaults)
    : DrawWin(owner),
      operator_(owner.operatorBag(), readHeightShare(spec) ? spec.block("OprSpec") : nullptr),
      intraday_(equalNoCase(spec.textOr("scaleType"), "INTRADAY")),
      lastVisible_(lastIndex()) {
    if (!operator_) {
        setStatus(notBuilt);
        return;
    }
    // The sign tells the unit: a height in pixels is kept as a negative share, as `measure` does
    // too.
    if (spec.contains("pixels"))
        setHeightShare(-heightShare());
    setBarWidth(spec.intOr("deltaX", 1));

    // Must come before the settings are loaded, because `loadGrid` falls back on the current
    // reference when the block names none.
    settings_.grid.reference = timeAt(0);
    const ParameterBlock* defaults = owner.chartContext().defaultsBlock().block(defaultsKey());
    if (useDefaults && defaults)
        loadSettings(*defaults);
    else
        loadGrid(spec);

    if (intraday_) {
        spec.getIntByTag(specTag::intervalLength, interval_);
        if (const ParameterBlock* items = spec.block("idb Pren"))
            subscribe(*items);
    }
}

// Successful subscriptions were numbered from 0 without gaps, so counting up to `subscriptions_`
// stops each of them once.
XScale::~XScale() {
    for (int number = 0; number < subscriptions_; ++number)
        owner().stopFeed(number);
}

void XScale::subscribe(const ParameterBlock& items) {
    for (const auto& node : items) {
        const auto code = node.asText();
        if (!code)
            continue;
        // The number moves on only after a success. A refused item leaves its result as the
        // status, its number goes to the next item, and the loop carries on.
        if (const int result = owner().notifyFeed(*code, subscriptions_); result != 0)
            setStatus(result);
        else
            ++subscriptions_;
    }
}

const TimeVec& XScale::dates() const {
    // Answered by reference, so the empty list has to outlive the call.
    static const TimeVec none;
    return operator_ ? operator_->timeAxis() : none;
}

int XScale::getScaleType() const {
    return timeAt(0).hasTimeOfDay() ? -1 : timeAt(0).getTag();
}

std::string XScale::formatTime(Time time) const {
    return intraday_ ? time.format() : time.formatDate();
}

bool XScale::rebind(bool force, int stamp) {
    if (!operator_)
        return false;
    // An outdated operator is refreshed and `force` then adds nothing; it recomputes only one
    // whose stamp is recent enough. Either way the view jumps back to the newest bar, even if the
    // user had scrolled.
    if (operator_->refreshStamp() < stamp) {
        int previousRound = stamp - 1;
        operator_->refresh(previousRound);
    } else if (force) {
        operator_->recompute();
    }
    lastVisible_ = lastIndex();
    return true;
}

int XScale::firstVisible() const {
    // With a width of 100, bars of 3 pixels and bar 50 last, 99 / 3 = 33 puts bar 17 first,
    // exactly on the left edge. Without dates the answer is 0 and the last bar -1, so loops over
    // the visible bars do not run.
    return std::max(0, lastVisible_ - std::max(bounds().width() - 1, 0) / barWidth());
}

void XScale::scrollTo(int index) {
    if (index != 0)
        lastVisible_ = dates().holds(index) ? index : lastIndex();
}

void XScale::setBarWidth(int width) {
    settings_.barWidth = std::clamp(width, 1, widestBar);
}

int XScale::timeToX(Time date) const {
    const int index = timeToIndex(date);
    return index < 0 ? 0 : positionOf(index);
}

int XScale::timeToXInterpolated(Time date) const {
    const auto [nearest, side] = dates().findNearest(date);
    if (nearest < 0)
        return 0;
    if (side == TimeVec::Side::Exact)
        return positionOf(nearest);

    // From here `before` is the bar just left of the date: -1 ahead of the first bar, and the last
    // index beyond the newest one.
    const int before = side == TimeVec::Side::Before ? nearest : nearest - 1;
    // Ahead of the first bar the distance counts from the left edge of that bar's slot, hence the
    // extra bar width.
    if (before < 0)
        return truncateToInt(positionOf(0) - barWidth() - pixelsBeyond(timeAt(0), date));
    if (before == lastIndex())
        return truncateToInt(positionOf(before) + pixelsBeyond(timeAt(before), date));
    const double since = date.fractionalDays(timeAt(before), false);
    const double until = date.fractionalDays(timeAt(before + 1), false);
    // The date divides the slot in proportion to time. With `since` at 1, `until` at 3 and bars of
    // 8 pixels, it lies 2 pixels right of the earlier bar.
    return positionOf(before) + roundToInt(barWidth() * since / (since + until));
}

double XScale::pixelsBeyond(Time boundary, Time date) const {
    constexpr double farthest = 25000;
    const double barLength =
        boundary.hasTimeOfDay() ? daysPerIntradayBar(interval_) : daysPerBar(boundary.getTag());
    // On a daily axis with bars of 5 pixels, 14 days make 14 / 1.4 = 10 bars, so 50 pixels. The
    // added half lets the callers round by truncating, and the cap keeps remote dates within a
    // bounded distance.
    return std::min(barWidth() * (date.fractionalDays(boundary, false) / barLength) + 0.5, farthest);
}

void XScale::setGrid(const TimeGrid& grid) {
    const Time day = grid.reference.dateOnly();
    const bool knownUnit = grid.unit >= TimeUnit::Seconds && grid.unit <= TimeUnit::Years;
    // The reference loses its time of day but stays a date with time on an intraday axis. A unit
    // outside the enumeration keeps the present one, which lets `loadGrid` cast a stored number
    // unchecked.
    settings_.grid = {intraday_ ? day.toDateTime() : day, grid.step,
                      knownUnit ? grid.unit : settings_.grid.unit, grid.on, grid.last};
}

// Copied field by field, since quarters, bar width and grid each have a rule to pass.
void XScale::setSettings(const TimeAxisSettings& settings) {
    settings_.font = settings.font;
    settings_.quarter = settings.quarter && !intraday_;
    settings_.top = settings.top;
    setBarWidth(settings.barWidth);
    setGrid(settings.grid);
}

void XScale::saveAsDefault() const {
    saveSettings(owner().chartContext().defaultsBlock().ensureBlock(defaultsKey()));
}

void XScale::loadGrid(const ParameterBlock& block) {
    const TimeGrid& grid = settings_.grid;
    setGrid({block.timeOr("GridRef", grid.reference), block.intOr("GridStep", grid.step),
             static_cast<TimeUnit>(block.intOr("GridUnit", static_cast<int>(grid.unit))),
             block.intOr("GridOn", grid.on) != 0, block.intOr("Last", grid.last) != 0});
}

void XScale::loadSettings(const ParameterBlock& block) {
    VFont& font = settings_.font;
    font.setFaceName(block.textOr("Font"));
    font.setPointSize(soundFontSize(block.intOr("FontSize", font.getPointSize())));
    font.setItalic(font.isItalic() || block.intOr("FontItalics") != 0);
    font.setBold(font.isBold() || block.intOr("FontBold") != 0);
    font.setUnderline(font.isUnderline() || block.intOr("FontUnderline") != 0);
    setBarWidth(block.intOr("DX", barWidth()));
    loadGrid(block);
    settings_.quarter = !intraday_ && (settings_.quarter || block.intOr("Quarter") != 0);
    // Without this entry the axis goes above the panes, whatever it was before.
    settings_.top = block.intOr("Top", 1) != 0;
}

void XScale::saveSettings(ParameterBlock& block) const {
    // The binding must name every member of `TimeAxisSettings` in its declared order, so a new
    // member has to be added here as well.
    const auto& [font, width, grid, quarter, top] = settings_;
    block.setText("Font", font.faceName());
    block.setInt("FontSize", font.getPointSize());
    block.setInt("FontItalics", font.isItalic());
    block.setInt("FontBold", font.isBold());
    block.setInt("FontUnderline", font.isUnderline());
    block.setInt("DX", width);
    block.setTime("GridRef", grid.reference);
    block.setInt("GridStep", grid.step);
    block.setInt("GridUnit", static_cast<int>(grid.unit));
    block.setInt("GridOn", grid.on);
    if (!intraday_)
        block.setInt("Quarter", quarter);
    block.setInt("Top", top);
    block.setInt("Last", grid.last);
}

}  // namespace morvalen
