// Gives a world an intraday feed whose ticks the test decides, for this program and those that it starts.
//
// The feed library reads feed.txt in the data folder whenever that file has changed. A line is a tick:
//
//     code;date and time;price[;volume[;buy price;sell price]]         ALFA;2024-06-14 09.30.00;101.5;200
#pragma once

#include <string>
#include <string_view>

#include "foundation/core/Time.h"
#include "foundation/core/Undefined.h"

namespace morvalen::test {

struct Tick {
    Time time;
    float price = 0;
    float volume = 100;
    float buy = undefinedFloat;
    float sell = undefinedFloat;
};

/// Call it before the application starts, which is when the feed is bound.
void installScriptedFeed();

/// An item's ticks must come in the order of time.
void addTick(std::string_view code, const Tick& tick);
/// One tick a minute, with prices that wander about 100.
void addTicks(std::string_view code, Time first, int count);

}  // namespace morvalen::test
