// A trend line's points, the changes to them, its growth and its stored form.
#include "app/charts/drawings/TrendLine.h"

#include <algorithm>
#include <cmath>

#include "app/charts/alarms/TradingYears.h"
#include "app/charts/drawings/DrawingTexts.h"
#include "app/charts/graphs/BarGraph.h"
#include "app/charts/graphs/LineGraph.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

PointParts usableParts(ChartPoint point) {
    return {point.date.isValid(), std::isfinite(point.value)};
}

// A part counts only when both ends have it, so that a move shifts the dates of both ends or of
// neither, and likewise the values.
PointParts usableParts(ChartPoint first, ChartPoint second) {
    const PointParts a = usableParts(first);
    const PointParts b = usableParts(second);
    return {a.date && b.date, a.value && b.value};
}

// The price at the bar, or undefined for a graph that is neither lines nor bars; `snapped` then
// keeps the value it was given. `Snap::Off` is turned away there, so the default case here serves
// `Last`.
float priceOfBar(const Graph& graph, int index, Snap snap) {
    if (const auto* line = dynamic_cast<const LineGraph*>(&graph))
        return line->valueAt(index);
    const auto* bars = dynamic_cast<const BarGraph*>(&graph);
    if (!bars)
        return undefinedFloat;
    switch (snap) {
    case Snap::High: return bars->highAt(index);
    case Snap::Low: return bars->lowAt(index);
    case Snap::First: return bars->firstAt(index);
    default: return bars->lastAt(index);
    }
}

}  // namespace

// Unusable points are still stored; only the failed mark tells that the line cannot be used.
TrendLine::TrendLine(Chart& pane, YScale& valueAxis, ChartPoint first, ChartPoint second, Type type)
    : AnchoredDrawing(pane, valueAxis, Kind::TrendLine), type_(type), first_(first), second_(second) {
    const PointParts usable = usableParts(first, second);
    setFailed(!usable.date || !usable.value);
}

TrendLine::TrendLine(Chart& pane, YScale& valueAxis, const ParameterBlock& block)
    : AnchoredDrawing(pane, valueAxis, Kind::TrendLine) {
    setFailed(!TrendLine::load(block));
}

// An alarm line with a span hands on the span's ends, because those are what it shows and `first_`
// and `second_` may differ from them. The copy gets no alarm level and no snap graph. Both lines
// lose `turnable_`, which switches them to the offsets: later moves change those and leave the
// points alone.
std::unique_ptr<TrendLine> TrendLine::makeParallel() {
    const bool fromSpan = alarm_ && alarm_->span;
    auto copy = std::make_unique<TrendLine>(chart(), valueAxis(), fromSpan ? alarm_->span->start : first_,
                                            fromSpan ? alarm_->span->end : second_, type_);
    // The copy is styled through the palette's indexes, so a colour that the palette lacks becomes black.
    copy->setColour(colourIndex());
    copy->setWidth(widthIndex());
    copy->setPattern(patternIndex());
    copy->offsetBars_ = offsetBars_;
    copy->firstOffset_ = firstOffset_;
    copy->secondOffset_ = secondOffset_;
    copy->sizable_ = copy->turnable_ = false;
    sizable_ = turnable_ = false;
    // An alarm line stays locked to its level; any other can still be moved as a whole.
    movable_ = !alarm_;
    return copy;
}

// The offsets are cleared because `effectivePoints` starts to apply them as soon as `turnable_` is
// false.
void TrendLine::attachToLevel(ShownLevel level) {
    alarm_ = std::move(level);
    movable_ = sizable_ = turnable_ = false;
    offsetBars_ = firstOffset_ = secondOffset_ = 0;
    setOrigin(Origin::Alarm);
}

// Whole bars only, so 2.7 counts as 2. The limit keeps the product with the bar width in
// `computePixels` within an int for widths up to about 2000 pixels.
int TrendLine::barOffset() const {
    constexpr int farthest = 1'000'000;
    return std::clamp(truncateToInt(offsetBars_), -farthest, farthest);
}

// A line that can be turned changes its points directly, so its offsets are ignored; for the
// others the stored points stay put and the offsets carry the whole move.
std::pair<ChartPoint, ChartPoint> TrendLine::effectivePoints() const {
    if (turnable_)
        return {first_, second_};
    return {{barsAfter(first_.date, barOffset()), first_.value + firstOffset_},
            {barsAfter(second_.date, barOffset()), second_.value + secondOffset_}};
}

// The given value stands when there is no graph to snap to, when the date has no index on the
// axis, or when the bar has no defined price.
float TrendLine::snapped(ChartPoint point, Snap snap) const {
    const int index = timeAxis().timeToIndex(point.date);
    if (!snapGraph_ || snap == Snap::Off || index < 0)
        return point.value;
    const float price = priceOfBar(*snapGraph_, index, snap);
    return isDefined(price) ? price : point.value;
}

// The ends must lie in different columns, or the slope divides by zero; both callers test this
// first.
float TrendLine::valueAtColumn(const Segment& pixels, int x) const {
    const auto& [from, to] = pixels;
    const double slope = static_cast<double>(to.y - from.y) / (to.x - from.x);
    return valueAxis().yToValue(truncateToInt(from.y + slope * (x - from.x)));
}

// Zero rows skip the way through pixels and back, which could alter the value.
float TrendLine::valueMovedBy(float value, int rows) const {
    return rows == 0 ? value : valueAxis().yToValue(valueAxis().valueToY(value) + rows);
}

// A line that can be turned takes date and value separately: an invalid date leaves the old date
// but still lets a finite value in. Other lines may only slide the end along themselves, so the
// point's value and the snapping are ignored.
PointParts TrendLine::setEnd(ChartPoint& end, ChartPoint point, Snap snap) {
    if (!movable_ && !sizable_)
        return PointParts::none();
    // The stored ends lack the bar offset, so it is taken off the date before the end slides on
    // the unmoved line.
    if (!turnable_)
        return slideEnd(end, barsAfter(point.date, -barOffset()));
    point.value = snapped(point, snap);
    const PointParts usable = usableParts(point);
    end = {usable.date ? point.date : end.date, usable.value ? point.value : end.value};
    return usable;
}

// Moves an end along the line and reads its value off the line's pixels, which keeps the
// direction. `end` must be `first_` or `second_` itself, because its address tells which is the
// other end.
PointParts TrendLine::slideEnd(ChartPoint& end, Time date) {
    const Segment own{pixelOf(first_), pixelOf(second_)};
    const int x = timeAxis().timeToXInterpolated(date);
    const int otherX = &end == &first_ ? own.to.x : own.from.x;
    // The ends must stay more than one bar apart, or the slope would be lost in rounding or
    // undefined. With bars of 8 pixels and the other end at 100, column 108 is refused and 109
    // accepted.
    if (!date.isValid() || own.from.x == own.to.x || std::abs(x - otherX) <= timeAxis().barWidth())
        return PointParts::none();
    const float value = valueAtColumn(own, x);
    if (!std::isfinite(value))
        return PointParts::none();
    end = {date, value};
    return {};
}

PointParts TrendLine::moveBy(int bars, int rows, Snap snap) {
    if (!movable_)
        return {};
    if (!turnable_)
        return offsetMove(bars, rows);

    const auto moved = [&](ChartPoint end) {
        return ChartPoint{barsAfter(end.date, bars), valueMovedBy(end.value, rows)};
    };
    // Both targets are tested before either end changes. A part that fails for one end is held for
    // both, so the line is not bent by moving only one of them.
    const PointParts usable = usableParts(moved(first_), moved(second_));
    for (ChartPoint* end : {&first_, &second_}) {
        const ChartPoint target = moved(*end);
        setEnd(*end, {usable.date ? target.date : end->date, usable.value ? target.value : end->value}, snap);
    }
    return usable;
}

// Tests the moved ends as `moveBy` does, but records the result in the offsets. Each end has its
// own value offset since equal rows are unequal values on a logarithmic axis: where 100 goes to
// 110, 200 goes to 220, which gives offsets of 10 and 20.
PointParts TrendLine::offsetMove(int bars, int rows) {
    const auto moved = [&](ChartPoint end, float offset) {
        return ChartPoint{barsAfter(end.date, barOffset() + bars), valueMovedBy(end.value + offset, rows)};
    };
    const ChartPoint first = moved(first_, firstOffset_);
    const ChartPoint second = moved(second_, secondOffset_);
    const PointParts usable = usableParts(first, second);
    if (usable.date)
        offsetBars_ += static_cast<float>(bars);
    if (usable.value) {
        // Measured from the stored point, so this replaces the former offset and must not be added
        // to it.
        firstOffset_ = first.value - first_.value;
        secondOffset_ = second.value - second_.value;
    }
    return usable;
}

// Replaces the line's right end by its point at the last bar with data: with last index 120 and 20
// extra bars, that is index 100. The ends stay as they are on an intraday axis, for a line that is
// vertical or not drawn, and when the left end is already at that bar or beyond.
std::pair<ChartPoint, ChartPoint> TrendLine::pointsToDataEnd(int extraBars) const {
    const auto [first, second] = effectivePoints();
    const std::optional<Segment> pixels = computePixels();
    const int dataEnd = timeAxis().lastIndex() - extraBars;
    if (!pixels || timeAxis().isIntraday() || dataEnd <= 0 || pixels->from.x == pixels->to.x)
        return {first, second};
    const int x = timeAxis().positionOf(dataEnd);
    if (std::min(pixels->from.x, pixels->to.x) >= x)
        return {first, second};
    return {pixels->from.x < pixels->to.x ? first : second,
            {timeAxis().timeAt(dataEnd), valueAtColumn(*pixels, x)}};
}

float TrendLine::yearlyGrowth(Growth unit, std::optional<int> extraBars) const {
    auto [earlier, later] = extraBars ? pointsToDataEnd(*extraBars) : effectivePoints();
    if (!earlier.date.isValid() || !later.date.isValid())
        return 0;
    // Sorting by date makes the result independent of which end was drawn first.
    if (later.date < earlier.date)
        std::swap(earlier, later);

    // Intraday lines are measured in clock hours over a year of 365 days, alarm lines and all
    // others in trading years. The growth is linear, not compounded: from 100 to 110 in half a
    // year gives 20, and 20 percent.
    constexpr double hoursPerYear = 8760;
    const double years = timeAxis().isIntraday() && !alarm_
                             ? later.date.difference(earlier.date, TimeUnit::Hours) / hoursPerYear
                             : tradingYearsBetween(earlier.date, later.date);
    // Both divisors are tested: the time between the ends, and for a percentage the earlier value.
    if (years == 0 || (unit == Growth::Percent && earlier.value == 0))
        return 0;
    const double growth = (later.value - earlier.value) / years;
    return static_cast<float>(unit == Growth::Percent ? growth / earlier.value * 100 : growth);
}

std::string TrendLine::statusText(int /*x*/) const {
    const auto [first, second] = effectivePoints();
    const std::string own =
        formatText("(%s,%7.2f)(%s,%7.2f) %s:%+7.2f (%+7.2f%%)", timeAxis().formatTime(first.date),
                   first.value, timeAxis().formatTime(second.date), second.value, text(Text::YearlyGrowth),
                   yearlyGrowth(Growth::Absolute), yearlyGrowth(Growth::Percent));
    // Calling an empty `std::function` throws, so it is tested first.
    return alarm_ && alarm_->describe ? own + alarm_->describe() : own;
}

// Everything required is read into locals or tested before a member of this class changes. The
// base class loads last in the condition, so a missing key stops the load before that too.
bool TrendLine::load(const ParameterBlock& block) {
    const auto hasNumber = [&](const char* key) {
        float number = 0;
        return block.getFloat(key, number) == 0;
    };
    const auto numbers = {"Type", "P1", "P2", "DX", "DY", "Mov", "Rot", "Siz", "Color"};
    ChartPoint first{{}, block.floatOr("P1")};
    ChartPoint second{{}, block.floatOr("P2")};
    if (!std::ranges::all_of(numbers, hasNumber) || block.getTime("T1", first.date) != 0 ||
        block.getTime("T2", second.date) != 0 || !DrawObject::load(block))
        return false;

    // The number is not checked here; `endpoints` draws nothing for one outside the known types.
    type_ = static_cast<Type>(block.intOr("Type"));
    first_ = first;
    second_ = second;
    offsetBars_ = block.floatOr("DX");
    firstOffset_ = block.floatOr("DY");
    // This key is optional: without it both ends take the same offset.
    secondOffset_ = block.floatOr("DYEnd", firstOffset_);
    movable_ = block.intOr("Mov") != 0;
    turnable_ = block.intOr("Rot") != 0;
    sizable_ = block.intOr("Siz") != 0;
    setColourValue(static_cast<Colour>(block.intOr("Color")));
    snapGraph_ = nullptr;
    return true;
}

// Points and offsets are stored apart, so a moved parallel keeps its original points. The snap
// graph and the alarm level are not stored.
void TrendLine::save(ParameterBlock& block) const {
    DrawObject::save(block);
    block.setInt("Type", static_cast<int>(type_));
    block.setFloat("P1", first_.value);
    block.setFloat("P2", second_.value);
    block.setTime("T1", first_.date);
    block.setTime("T2", second_.date);
    block.setFloat("DX", offsetBars_);
    block.setFloat("DY", firstOffset_);
    block.setFloat("DYEnd", secondOffset_);
    block.setInt("Mov", movable_);
    block.setInt("Rot", turnable_);
    block.setInt("Color", static_cast<int>(colour()));
    block.setInt("Siz", sizable_);
}

}  // namespace morvalen
