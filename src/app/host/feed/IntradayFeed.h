// Intraday ticks and quotes, through a feed library that is normally absent.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/core/Time.h"
#include "foundation/core/Undefined.h"

namespace morvalen {

enum class FeedStatus { Ok = 0, Failed = -1, NotAvailable = -3, Unchanged = -16 };

/// Changes when an item gets new ticks.
using FeedToken = std::uint8_t;

/// Is posted to a window that asked for it. Its second value is the number given to `notify`.
inline constexpr int feedNotification = 0x411;

struct LatestQuote {
    static constexpr int noCount = -32767;

    float last = undefinedFloat;
    Time time;
    int volume = noCount;
    float high = undefinedFloat;
    float low = undefinedFloat;
    float sell = undefinedFloat;
    float buy = undefinedFloat;
    Time feedTime;  ///< of the sell price
    float change = undefinedFloat;
    float first = undefinedFloat;
    int openInterest = noCount;
};

struct FeedRequest {
    Time first = Time::date(1900, 1, 1);
    Time last = Time::date(2099, 12, 31);
    int minutes = 0;  ///< the length of a bar; 0 asks for single ticks
    int maxCount = 1 << 20;
};

/// Columns of one length. Of a tick, open and close are the price, high the sell and low the buy price.
struct FeedVectors {
    std::vector<Time> times;
    std::vector<float> close;
    std::vector<float> open;
    std::vector<float> high;
    std::vector<float> low;
    std::vector<float> volume;
};

struct IntradayFeedLib;

class IntradayFeed {
public:
    /// Looks for the library in the binary folder, and then beside the program.
    explicit IntradayFeed(int session);
    ~IntradayFeed();

    [[nodiscard]] bool isActive() const;

    // These four change their outputs, and the token, only when they answer `Ok`.

    FeedStatus getLatestQuote(std::string_view code, LatestQuote& quote, FeedToken& token);
    FeedStatus getLatestIfChanged(std::string_view code, LatestQuote& quote, FeedToken& token);
    FeedStatus collectVectors(std::string_view code, const FeedRequest& request, FeedVectors& vectors,
                              FeedToken& token);
    FeedStatus collectIfChanged(std::string_view code, const FeedRequest& request, FeedVectors& vectors,
                                FeedToken& token);

    /// Answers a handle, also without a feed; -1 when the feed refuses.
    [[nodiscard]] int openNotifier();
    FeedStatus closeNotifier(int notifier);
    /// From now on the frame posts `feedNotification` to the window when a kick finds the item changed.
    FeedStatus notify(int notifier, std::string_view code, int number, std::uint32_t window);
    FeedStatus stopNotify(int notifier, int number);
    /// `Failed` when there was nothing to check.
    FeedStatus kickNotifier();

private:
    [[nodiscard]] FeedStatus checkForNews(std::string_view code, FeedToken token) const;

    std::unique_ptr<IntradayFeedLib> library_;
};

}  // namespace morvalen
