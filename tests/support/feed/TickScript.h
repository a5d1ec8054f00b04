// The ticks of the scripted feed, kept in step with their file (see support/app/ScriptedFeed.h).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/core/Time.h"
#include "foundation/core/Undefined.h"
#include "platform/File.h"

namespace morvalen::test {

/// A tick, or several of them merged into a bar.
struct FeedRecord {
    Time time;
    float open = undefinedFloat;
    float high = undefinedFloat;
    float low = undefinedFloat;
    float close = undefinedFloat;
    float volume = undefinedFloat;
    float buy = undefinedFloat;
    float sell = undefinedFloat;
    float change = undefinedFloat;
};

using FeedRecords = std::vector<FeedRecord>;

class TickScript {
public:
    explicit TickScript(std::string path) : path_(std::move(path)) {}

    /// Valid until the next call.
    [[nodiscard]] const FeedRecords& ticksOf(std::string_view code);

private:
    void readIfChanged();

    std::string path_;
    std::optional<files::Info> version_;
    std::map<std::string, FeedRecords> ticks_;
};

/// Bars of that many minutes, counted from midnight and stamped with their start.
[[nodiscard]] FeedRecords toBars(const FeedRecords& ticks, int minutes);
/// The last day so far as one record, with the time of its last tick.
[[nodiscard]] FeedRecords toLatestQuote(const FeedRecords& ticks);

}  // namespace morvalen::test
