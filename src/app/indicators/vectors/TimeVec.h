// Time axes: searching one, and making the calendar of a period.
#pragma once

#include <limits>

#include "app/indicators/vectors/Vector.h"
#include "foundation/core/Time.h"

namespace morvalen {

/// Ascending dates or time stamps. A date equals every stamp of its day.
class TimeVec : public Vector<TimeVec, Time> {
public:
    static constexpr Time undefined{};
    static constexpr int toTheEnd = std::numeric_limits<int>::max();

    /// Where an element lies, seen from the date that was asked for.
    enum class Side { After = -1, Exact = 0, Before = 1 };
    struct Nearest {
        int index = -1;
        Side side = Side::Exact;
    };

    using Vector::Vector;
    TimeVec() = default;
    /// The calendar from `first` to `last`: the Sundays, the ends of months or of years, or for any other
    /// unit the weekdays that are not among the ascending `eventDates`. The dates keep the tag of `first`.
    TimeVec(Time first, Time last, TimeUnit unit, std::span<const Time> eventDates = {});

    /// These two search the elements up to index `last`. -1 when the date is not there.
    [[nodiscard]] int indexOf(Time date, int last = toTheEnd) const;
    /// The date itself or one of its two neighbours; the index is -1 only when nothing was searched.
    [[nodiscard]] Nearest findNearest(Time date, int last = toTheEnd) const;
};

/// The last day of the week, month or year of `date`; the date itself for any other unit.
[[nodiscard]] Time endOfPeriod(Time date, TimeUnit unit);

[[nodiscard]] bool isWeekend(Time date);

}  // namespace morvalen
