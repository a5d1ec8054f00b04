// Time axes: searching one, and making the calendar of a period.
#include "app/indicators/vectors/TimeVec.h"

namespace morvalen {

namespace {

// Weekdays count from Monday as 0, which makes Sunday 6.
constexpr int saturday = 5;
constexpr int daysPerWeek = 7;

// Within a month raising the day number is enough; only the last day needs the full date addition.
Time nextDay(Time date) {
    if (date.getDay() >= date.daysInMonth())
        return date.add(TimeUnit::Days, 1);
    date.setDay(date.getDay() + 1);
    return date;
}

/// Calls `visit` with every period's date up to `last`, or until time runs out.
template <class Step, class Visit>
void walk(Time date, Time last, Step next, Visit visit) {
    // Each date must be later than the one before, which also ends the walk when `next` can
    // advance no further.
    for (Time previous; previous < date && date <= last; date = next(date)) {
        visit(date);
        previous = date;
    }
}

}  // namespace

Time endOfPeriod(Time date, TimeUnit unit) {
    // A Wednesday is weekday 2, so 7 - 1 - 2 = 4 days lead to Sunday.
    if (unit == TimeUnit::Weeks)
        return date.add(TimeUnit::Days, daysPerWeek - 1 - date.weekday());
    // The month is set first, because the day below depends on its length.
    if (unit == TimeUnit::Years)
        date.setMonth(12);
    if (unit == TimeUnit::Years || unit == TimeUnit::Months)
        date.setDay(date.daysInMonth());
    return date;
}

bool isWeekend(Time date) {
    return date.weekday() >= saturday;
}

TimeVec::TimeVec(Time first, Time last, TimeUnit unit, std::span<const Time> eventDates) {
    if (!first.isValid())
        return;
    if (unit == TimeUnit::Weeks || unit == TimeUnit::Months || unit == TimeUnit::Years) {
        // The end is sought anew after each step, since a month after 28 February is 28 March and
        // not the 31st.
        const auto next = [&](Time date) { return endOfPeriod(date.add(unit, 1), unit); };
        walk(endOfPeriod(first, unit), last, next, [&](Time date) { append(date); });
        return;
    }

    // Five days for each week begun is enough room: 30 days between the ends reserve (4 + 1) * 5 =
    // 25.
    if (last.isValid())
        reserve((first.daysBetween(last) / daysPerWeek + 1) * saturday);
    int weekday = first.weekday();
    auto event = eventDates.begin();
    walk(first, last, nextDay, [&](Time date) {
        // The event position only moves forward, which is why the event dates must ascend.
        while (event != eventDates.end() && *event < date)
            ++event;
        if (weekday < saturday && (event == eventDates.end() || *event != date))
            append(date);
        weekday = (weekday + 1) % daysPerWeek;
    });
}

int TimeVec::indexOf(Time date, int last) const {
    const Nearest nearest = findNearest(date, last);
    // An empty search also reports Exact, but its index is already -1.
    return nearest.side == Side::Exact ? nearest.index : -1;
}

// A binary search that remembers its last probe. In 10, 20, 30 a search for 25 probes 20, then 30,
// and answers 30 as After; one for 15 ends at 10 as Before. Which neighbour comes back depends on
// the probes, so a caller has to look at the side.
TimeVec::Nearest TimeVec::findNearest(Time date, int last) const {
    Nearest nearest;
    int low = 0;
    int high = std::min(last, lastIndex());
    while (low <= high) {
        const int middle = (low + high) / 2;
        const Time element = (*this)[middle];
        if (element == date)
            return {middle, Side::Exact};
        if (element < date) {
            nearest = {middle, Side::Before};
            low = middle + 1;
        } else {
            nearest = {middle, Side::After};
            high = middle - 1;
        }
    }
    return nearest;
}

}  // namespace morvalen
