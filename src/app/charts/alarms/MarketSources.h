// The application's own sources of alarm prices: the market database and the intraday feed.
#pragma once

#include "app/charts/alarms/AlarmSources.h"
#include "app/host/AppContext.h"

namespace morvalen {

class MarketSources final : private AlarmPrices, private AlarmFeed {
public:
    /// The feed's news is posted to the window with that handle.
    MarketSources(AppContext& context, std::uint32_t window);
    MarketSources(const MarketSources&) = delete;
    MarketSources& operator=(const MarketSources&) = delete;
    ~MarketSources();

    [[nodiscard]] AlarmSources sources() { return {*this, *this}; }

private:
    std::vector<QXRec> recordsFrom(std::string_view code, Time first) override;
    std::optional<QXRec> lastRecord(std::string_view code) override;

    std::optional<LatestQuote> latestQuote(std::string_view code, FeedToken& token) override;
    std::optional<LatestQuote> changedQuote(std::string_view code, FeedToken& token) override;
    bool subscribe(std::string_view code, int levelId) override;
    void unsubscribe(int levelId) override;

    static constexpr int noNotifier = -1;

    AppContext& context_;
    std::uint32_t window_;
    int notifier_;
};

}  // namespace morvalen
