// Where alarm levels get their prices from. They get the time from the platform's `Clock`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/host/feed/IntradayFeed.h"
#include "database/prices/PriceTypes.h"

namespace morvalen {

class AlarmPrices {
public:
    /// Every trading day from the day of `first` on, oldest first.
    [[nodiscard]] virtual std::vector<QXRec> recordsFrom(std::string_view code, Time first) = 0;
    [[nodiscard]] virtual std::optional<QXRec> lastRecord(std::string_view code) = 0;

protected:
    ~AlarmPrices() = default;
};

/// Without an intraday feed there are no quotes, and every subscription is refused.
class AlarmFeed {
public:
    /// Both set the token when they answer a quote.
    [[nodiscard]] virtual std::optional<LatestQuote> latestQuote(std::string_view code, FeedToken& token) = 0;
    [[nodiscard]] virtual std::optional<LatestQuote> changedQuote(std::string_view code,
                                                                  FeedToken& token) = 0;

    /// From now on news of the item leads to `Guard::feedChanged` with that id.
    [[nodiscard]] virtual bool subscribe(std::string_view code, int levelId) = 0;
    virtual void unsubscribe(int levelId) = 0;

protected:
    ~AlarmFeed() = default;
};

/// Both outlive the levels.
struct AlarmSources {
    AlarmPrices& prices;
    AlarmFeed& feed;

    /// The item's latest trade or close, whichever is newer, with that day's volume.
    struct Price {
        float value = 0;
        float volume = undefinedFloat;
    };
    [[nodiscard]] std::optional<Price> currentPrice(std::string_view code) const;
};

/// The day's volume so far; undefined when the quote has none.
[[nodiscard]] float volumeOf(const LatestQuote& quote);

}  // namespace morvalen
