// Functions of times and time axes.

#include "builtins/bodies/Bodies.h"

namespace morvalen::builtins::bodies {
namespace {

// The integer forms of a time.
constexpr int dayHourMinute = 0;
constexpr int yearMonthDay = 1;

// What TimeUnit answers; weekly and monthly follow daily in the order of a date's tag.
constexpr int intradayUnit = 1;
constexpr int dailyUnit = 2;
constexpr int monthlyTag = 2;

}  // namespace

// The outcome of the parse is passed on as it is; callers tell a usable time by isValid().
void parseTime(std::string_view text, Time& result) {
    result = Time::parse(text);
}

void daysBetween(Time a, Time b, int& result) {
    result = a.isValid() && b.isValid() ? a.daysBetween(b) : undefinedInt;
}

// The index counts from the start of the whole series, while times starts at call.first(). With
// first() at 10, index 12 reads times[2]. An undefined index gives an invalid time without an
// error; other indices outside give one too, but with IndexOutsideWindow.
Status timeAtIndex(Call& call, Times times, int index, Time& result) {
    const Index position = index - call.first();
    const bool inside = position >= 0 && position < call.size();
    result = inside ? times[position] : Time();
    return inside || index == undefinedInt ? Status::Ok : Status::IndexOutsideWindow;
}

// Finds the latest time not after the given one, and relies on ascending times to stop early. For
// times 10, 20, 20, 30 a search for 20 ends at the first 20, position 1, while 25 gives position
// 2. A time before all others leaves the result undefined.
void indexOfTime(Call& call, Times times, Time time, int& result) {
    result = undefinedInt;
    if (!time.isValid())
        return;
    for (Index i = 0; i < call.size(); ++i) {
        if (!times[i].isValid())
            continue;
        if (times[i] <= time)
            result = static_cast<int>(call.first() + i);
        if (times[i] >= time)
            return;
    }
}

void axisUnit(Call& call, Times times, int& result) {
    // The unit is read from the first time of the whole axis, not of the call's window, so the
    // axis must not be empty.
    const Time first = call.whole(times).front();
    if (!first.isValid())
        result = undefinedInt;
    else if (first.hasTimeOfDay())
        result = intradayUnit;
    else if (first.getTag() <= monthlyTag)
        result = dailyUnit + first.getTag();
}

// The mode must fit the kind of time: the 15th at 09:30 gives 150930 in mode 0, and a date without
// a time of day needs mode 1. An invalid time is no error and gives the undefined integer in
// either mode.
Status timeToInteger(Time time, int mode, int& result) {
    if (!time.isValid())
        result = undefinedInt;
    else if (mode == dayHourMinute && time.hasTimeOfDay())
        result = time.getDay() * 10000 + time.getHour() * 100 + time.getMinute();
    else if (mode == yearMonthDay && !time.hasTimeOfDay())
        result = time.toYyyymmdd();
    else
        return Status::BadParameter;
    return Status::Ok;
}

Status timesToIntegers(Times times, int mode, IntegersOut out) {
    // The mode is tested before the loop so that a wrong one is refused for an empty series too.
    // The loop ends at the first time that does not fit, and later elements stay unwritten.
    Status status = mode == dayHourMinute || mode == yearMonthDay ? Status::Ok : Status::BadParameter;
    for (Index i = 0; i < std::ssize(times) && status == Status::Ok; ++i)
        status = timeToInteger(times[i], mode, out[i]);
    return status;
}

}  // namespace morvalen::builtins::bodies
