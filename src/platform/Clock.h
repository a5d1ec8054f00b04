// The time of day, from a clock that tests can replace.
#pragma once

#include <compare>
#include <cstdint>

namespace morvalen {

/// A moment as the user's wall clock shows it.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const LocalTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual LocalTime now() const = 0;
};

/// Null restores the system's clock. Answers the clock that was set before.
Clock* setClock(Clock* clock);

[[nodiscard]] LocalTime localNow();

// To and from seconds since 1970, UTC.
[[nodiscard]] LocalTime toLocalTime(std::int64_t seconds);
[[nodiscard]] std::int64_t toEpochSeconds(const LocalTime& time);

}  // namespace morvalen
