/*
 * Chooses between the feed's latest quote and the last daily record: a quote with a price wins
 * unless the record's date is later.
 */
#include "app/charts/alarms/AlarmSources.h"

namespace morvalen {

std::optional<AlarmSources::Price> AlarmSources::currentPrice(std::string_view code) const {
    FeedToken token = 0;
    const std::optional<LatestQuote> quote = feed.latestQuote(code, token);
    const std::optional<QXRec> day = prices.lastRecord(code);
    if (quote && isDefined(quote->last) && (!day || quote->time >= day->date))
        return Price{quote->last, volumeOf(*quote)};
    if (day && isDefined(day->close))
        return Price{day->close, day->volume};
    // An older quote is not used even when the record has no close.
    return std::nullopt;
}

float volumeOf(const LatestQuote& quote) {
    return quote.volume == LatestQuote::noCount ? undefinedFloat : static_cast<float>(quote.volume);
}

}  // namespace morvalen
