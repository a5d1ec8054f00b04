// Functions of times and time axes.

#include "Calling.h"

namespace morvalen::builtins::test {
namespace {

constexpr Time day(int dayOfMonth) {
    return Time::date(2024, 1, dayOfMonth);
}

constexpr Time morning = Time::dateTime(2024, 1, 5, 9, 30);

// Most counts carry into a larger unit: 31 minutes before 09.30 is 08.59, 15 hours after it is the
// next day, and five days before 5 January is in the year before. An undefined count gives an
// undefined time.
TEST(Dates, MoveByEachUnit) {
    const struct {
        const char* name;
        int count;
        const char* moved;
    } cases[] = {
        {"NextSecond", 10, "2024-01-05 09.30.10"}, {"NextMinute", -31, "2024-01-05 08.59.00"},
        {"NextHour", 15, "2024-01-06 00.30.00"},   {"NextDay", -5, "2023-12-31 09.30.00"},
        {"NextWeek", 1, "2024-01-12 09.30.00"},    {"NextMonth", -1, "2023-12-05 09.30.00"},
        {"NextQuarter", 1, "2024-04-05 09.30.00"}, {"NextYear", 2, "2026-01-05 09.30.00"},
        {"NextDay", undefinedInt, "#UNDEFTIME"},
    };
    for (const auto& [name, count, moved] : cases)
        EXPECT_EQ(call(name, {morning, count}).time.format(), moved) << name;
    // Day 0 is no date, and moving it gives the zero word instead of a nearby day.
    EXPECT_EQ(call("NextDay", {day(0), 1}).time.word(), 0u);
    EXPECT_EQ(call("Time", {"2024-01-05"}).time, day(5));
    // Counts from the second time to the first by date: the 9th less the 5th is 4, although 09.30
    // makes the gap shorter.
    EXPECT_EQ(call("DistanceInDays", {day(9), morning}).out, Series{4});
    EXPECT_EQ(call("DistanceInDays", {day(9), Time()}).out, Series{U});
}

// The window begins at element 1. The search gives the last defined element that is not later than
// the time, so day 4 finds day 3 at index 1, while day 2 finds nothing because day 1 lies before
// the window.
TEST(Dates, SearchTheWindowOfAnAxis) {
    const Axis axis{day(1), day(3), Time(), day(5), day(8), Time()};
    for (const auto& [time, index] :
         {std::pair{day(2), U}, {day(3), 1}, {day(4), 1}, {morning, 3}, {day(31), 4}, {Time(), U}})
        EXPECT_EQ(call("IndexOfTime", {axis, time}, 1).out, Series{index}) << time;
    EXPECT_EQ(call("TimeOfIndex", {axis, 3}, 1).time, day(5));
    EXPECT_EQ(call("TimeOfIndex", {axis, 0}, 1).status, Status::IndexOutsideWindow);
    EXPECT_EQ(call("TimeOfIndex", {axis, 6}).status, Status::IndexOutsideWindow);
    // An undefined index is no error, unlike one outside the window.
    EXPECT_EQ(call("TimeOfIndex", {axis, undefinedInt}).status, Status::Ok);
}

// The window starts at 1, yet the first element decides.
TEST(Dates, TheUnitIsThatOfElementZero) {
    for (const auto& [first, unit] : {std::pair{morning, 1.0},
                                      {day(1), 2},
                                      {Time::date(2024, 1, 1, 2), 4},
                                      {Time::date(2024, 1, 1, 3), K},
                                      {Time(), U}})
        EXPECT_EQ(call("TimeUnit", {Axis{first, day(9)}}, 1).out, Series{unit});
}

// Form 0 takes the 5th at 09.30 to 50930 and refuses a time without a clock part. Form 1 writes up
// to the first element that does not fit, so the two elements before it are filled and the rest
// keep K.
TEST(Dates, BecomeIntegersOnlyInTheirOwnForm) {
    EXPECT_EQ(call("TimeToInteger", {morning, 0}).out, Series{50930});
    EXPECT_EQ(call("TimeToInteger", {day(5), 0}).status, Status::BadParameter);
    const Outcome mixed = call("TimeVToIntV", {Axis{day(5), Time(), morning, day(6)}, 1});
    EXPECT_EQ(mixed.status, Status::BadParameter);
    EXPECT_EQ(mixed.out, (Series{20240105, U, K, K}));
    EXPECT_EQ(call("TimeVToIntV", {Axis{Time()}, 2}).out, Series{K});
}

}  // namespace
}  // namespace morvalen::builtins::test
