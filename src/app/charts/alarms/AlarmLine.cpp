/*
 * Translates between alarm levels and chart lines. One way, a level is cut to the dates of a chart
 * and described in words; the other way, a drawn line supplies the start, end and growth of an
 * alarm's terms. Nothing is kept between calls.
 */
#include "app/charts/alarms/AlarmLine.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace morvalen {

std::optional<ShownLevel::Span> fitGuardLevel(const GuardLevel& level, const TimeVec& dates, int extraBars) {
    const AlarmTerms& terms = level.terms();
    const int lastWithData = dates.lastIndex() - extraBars;
    // This also guards the searches below: a date before the last one is always found for the
    // start, and one after the first for the end.
    if (lastWithData < 0 || terms.timeStop <= dates.at(0) || terms.timeStart >= dates.at(dates.lastIndex()))
        return std::nullopt;

    const auto pointAt = [&](Time date) { return ChartPoint{date, level.valueAt(date)}; };
    const Time start = *std::lower_bound(dates.begin(), dates.end(), terms.timeStart);
    const Time end = *std::prev(std::upper_bound(dates.begin(), dates.end(), terms.timeStop));
    const Time dataEnd = dates.at(lastWithData);
    // Holidays are no bars but count in the growth, so the line is aimed at where it stands today.
    const bool passesDataEnd = start < dataEnd && dataEnd < end;
    return ShownLevel::Span{pointAt(start), pointAt(end),
                            passesDataEnd ? std::optional(pointAt(dataEnd)) : std::nullopt};
}

std::string describeLevel(const GuardLevel& level) {
    std::string description = "  " + level.terms().comment;
    const float start = level.terms().valueStart;
    if (level.isPending() && isDefined(start) && start != 0) {
        const float now = level.valueAt();
        // A start of 50 and a value of 55 now give "+10.00%"; a start of zero was ruled out above
        // as the divisor.
        description += formatText("  %.2f (%+.2f%%)", now, (now - start) * 100 / start);
    }
    return description;
}

void takeTermsFromLine(AlarmTerms& terms, const TrendLine& line, int extraBars) {
    // A line may be drawn from right to left, so its points are put in order of time first.
    auto [earlier, later] = line.effectivePoints();
    if (later.date < earlier.date && later.date.isValid())
        std::swap(earlier, later);
    if (earlier.date.isValid())
        terms.timeStart = earlier.date.dateOnly();
    // A line that ends in the past leaves timeStop as it was.
    if (later.date > Time::now())
        terms.timeStop = later.date.dateOnly();
    terms.valueStart = earlier.value;
    // The kind of growth follows the axis: percent on a logarithmic one, price units otherwise.
    terms.absGrowth = !line.valueAxis().isLogarithmic();
    terms.valueChange = terms.absGrowth ? line.yearlyGrowth(TrendLine::Growth::Absolute)
                                        : line.yearlyGrowth(TrendLine::Growth::Percent, extraBars);
}

}  // namespace morvalen
