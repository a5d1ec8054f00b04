#include "platform/Clock.h"

#include <atomic>
#include <ctime>

namespace morvalen {
namespace {

constexpr int tmBaseYear = 1900;

std::atomic<Clock*> replacement = nullptr;

}  // namespace

Clock* setClock(Clock* clock) {
    return replacement.exchange(clock);
}

LocalTime localNow() {
    const Clock* clock = replacement;
    return clock ? clock->now() : toLocalTime(std::time(nullptr));
}

LocalTime toLocalTime(std::int64_t seconds) {
    const std::time_t moment = seconds;
    std::tm parts{};
    if (!localtime_r(&moment, &parts))
        return {};
    return {parts.tm_year + tmBaseYear,
            parts.tm_mon + 1,
            parts.tm_mday,
            parts.tm_hour,
            parts.tm_min,
            parts.tm_sec};
}

std::int64_t toEpochSeconds(const LocalTime& time) {
    std::tm parts{.tm_sec = time.second,
                  .tm_min = time.minute,
                  .tm_hour = time.hour,
                  .tm_mday = time.day,
                  .tm_mon = time.month - 1,
                  .tm_year = time.year - tmBaseYear,
                  .tm_isdst = -1};
    return std::mktime(&parts);
}

}  // namespace morvalen
