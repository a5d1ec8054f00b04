/*
 * Turns semicolon-separated lines into ticks by code, and folds ticks into bars and quotes. Each
 * lookup first compares the file's info with the one seen last, and reads the whole file again
 * when they differ. The quote is built on the bars, with a day as their length.
 */
#include "TickScript.h"

#include <algorithm>

#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace morvalen::test {
namespace {

constexpr int minutesPerDay = 24 * 60;

float numberOf(std::string_view field) {
    return static_cast<float>(parseDouble(field).value_or(undefinedFloat));
}

// `open` stays that of the first tick. An undefined volume adds nothing and does not spoil the
// sum.
void merge(FeedRecord& bar, const FeedRecord& tick) {
    bar.high = std::max(bar.high, tick.high);
    bar.low = std::min(bar.low, tick.low);
    bar.close = tick.close;
    bar.buy = tick.buy;
    bar.sell = tick.sell;
    if (isDefined(tick.volume))
        bar.volume = isDefined(bar.volume) ? bar.volume + tick.volume : tick.volume;
}

}  // namespace

const FeedRecords& TickScript::ticksOf(std::string_view code) {
    readIfChanged();
    return ticks_[std::string(code)];
}

void TickScript::readIfChanged() {
    const std::optional<files::Info> version = files::info(path_);
    // Both are empty as long as the file has no info, so nothing is read. When the info is lost
    // later, the old ticks go.
    if (version == version_)
        return;
    version_ = version;
    ticks_.clear();
    const std::string script = files::read(path_).value_or("");
    for (const std::string_view line : splitLines(script)) {
        enum Field { Code, When, Price, Volume, Buy, Sell, FieldCount };
        std::vector<std::string_view> fields = split(line, ';');
        // Fills up short lines, so that each index below exists.
        fields.resize(FieldCount);
        const Time time = Time::parse(fields[When]);
        const float price = numberOf(fields[Price]);
        if (time.isValid() && isDefined(price))
            ticks_[std::string(fields[Code])].push_back({time.toDateTime(), price, price, price, price,
                                                         numberOf(fields[Volume]), numberOf(fields[Buy]),
                                                         numberOf(fields[Sell])});
    }
}

FeedRecords toBars(const FeedRecords& ticks, int minutes) {
    FeedRecords bars;
    for (const FeedRecord& tick : ticks) {
        const Time at = tick.time;
        // Rounds down within the day: with 5 minutes, 10:07 is minute 607 and becomes 605, which
        // is 10:05.
        const int minute = (at.getHour() * 60 + at.getMinute()) / minutes * minutes;
        const Time start = Time::dateTime(at.getYear(), at.getMonth(), at.getDay(), minute / 60, minute % 60);
        // Only the last bar is compared, so ticks must come in order of time. A span without ticks
        // gets no bar.
        if (!bars.empty() && bars.back().time == start)
            merge(bars.back(), tick);
        else
            bars.emplace_back(tick).time = start;
    }
    return bars;
}

FeedRecords toLatestQuote(const FeedRecords& ticks) {
    const FeedRecords days = toBars(ticks, minutesPerDay);
    if (days.empty())
        return {};
    FeedRecord quote = days.back();
    quote.time = ticks.back().time;
    // Compares with the last earlier day that has ticks: closes of 100 and then 103 give 3.
    if (days.size() > 1)
        quote.change = quote.close - days[days.size() - 2].close;
    return {quote};
}

}  // namespace morvalen::test
