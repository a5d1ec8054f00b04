/*
 * Supplies the alarm manager with day records from the price database and with quotes from the
 * intraday feed. Feed answers other than Ok become an empty optional, so callers see no status.
 * One notifier, opened by the constructor and closed by the destructor, serves all subscriptions,
 * which are told apart by level id.
 */
#include "app/charts/alarms/MarketSources.h"

#include "app/host/Instruments.h"
#include "database/Qxdll.h"

namespace morvalen {
namespace {

/// The newest `capacity` days of those from `first` on.
std::vector<QXRec> loadDays(int session, const std::string& code, Time first, int capacity) {
    // Each array has room for `capacity` entries, the limit that is also passed to the load. A
    // count of zero or less leaves the result empty.
    std::vector<float> high(capacity), low(capacity), close(capacity), volume(capacity);
    std::vector<Time> dates(capacity);
    Time last = Time::doomsTime();
    const int count =
        KessaDBLoadPriceData(session, QXKindDay, code.c_str(), high.data(), low.data(), nullptr, close.data(),
                             volume.data(), nullptr, nullptr, nullptr, dates.data(), &first, &last, capacity);
    std::vector<QXRec> days;
    for (int i = 0; i < count; ++i)
        days.push_back({dates[i], high[i], low[i], close[i], volume[i], undefinedFloat, undefinedFloat});
    return days;
}

}  // namespace

MarketSources::MarketSources(AppContext& context, std::uint32_t window)
    : context_(context), window_(window), notifier_(context.feed().openNotifier()) {}

MarketSources::~MarketSources() {
    if (notifier_ != noNotifier)
        context_.feed().closeNotifier(notifier_);
}

std::vector<QXRec> MarketSources::recordsFrom(std::string_view code, Time first) {
    // A load keeps the newest days, so one that comes back full may have left some out.
    for (int capacity = 32;; capacity *= 8) {
        // The room grows from 32 to 256 to 2048: for 300 days the first two loads come back full,
        // and the third, with 300 of 2048, is known to be complete. Exactly 32 days also cost a
        // second load.
        std::vector<QXRec> days = loadDays(context_.session(), std::string(code), first.dateOnly(), capacity);
        if (std::ssize(days) < capacity)
            return days;
    }
}

std::optional<QXRec> MarketSources::lastRecord(std::string_view code) {
    return lastPriceRecord(code, context_);
}

std::optional<LatestQuote> MarketSources::latestQuote(std::string_view code, FeedToken& token) {
    LatestQuote quote;
    const FeedStatus status = context_.feed().getLatestQuote(code, quote, token);
    return status == FeedStatus::Ok ? std::optional(quote) : std::nullopt;
}

std::optional<LatestQuote> MarketSources::changedQuote(std::string_view code, FeedToken& token) {
    LatestQuote quote;
    const FeedStatus status = context_.feed().getLatestIfChanged(code, quote, token);
    return status == FeedStatus::Ok ? std::optional(quote) : std::nullopt;
}

bool MarketSources::subscribe(std::string_view code, int levelId) {
    // Without a notifier the feed is not asked at all, and the answer is false.
    return notifier_ != noNotifier &&
           context_.feed().notify(notifier_, code, levelId, window_) == FeedStatus::Ok;
}

void MarketSources::unsubscribe(int levelId) {
    context_.feed().stopNotify(notifier_, levelId);
}

}  // namespace morvalen
