/*
 * Follows one price alarm through daily records and live quotes until it fires or expires.
 * startWatch catches up through dailyCheck, takes the latest quote and subscribes; after that
 * intradayUpdate takes the new quotes. Each route puts its values into progress_ and then calls
 * evaluate, which compares them with the line and records the side they lie on. A crossing needs a
 * side from an earlier evaluation, so the status bits must survive from one call to the next.
 */
#include "app/charts/alarms/GuardLevel.h"

#include <algorithm>
#include <utility>

namespace morvalen {
namespace {

Time timeOf(const LatestQuote& quote) {
    return std::max(quote.time, quote.feedTime);
}

}  // namespace

GuardLevel::GuardLevel(AlarmSources sources, int id, AlarmTerms terms, Progress progress)
    : sources_(sources), id_(id), terms_(std::move(terms)), progress_(progress) {}

GuardLevel::GuardLevel(AlarmSources sources, int id, const ParameterBlock& stored)
    : sources_(sources), id_(id) {
    load(stored);
}

// ItemCode has to be read before Status, because a block without a status gives Expired for an
// empty item code and Active otherwise. A signal level stops after the common keys, in step with
// save.
void GuardLevel::load(const ParameterBlock& block) {
    terms_.mSig = block.intOr("MSig") != 0;
    terms_.itemCode = block.textOr("ItemCode");
    terms_.comment = block.textOr("Comment");
    block.getFloat("ValueStart", terms_.valueStart);
    block.getInt("ValueType", terms_.valueType);
    block.getTime("TimeStart", terms_.timeStart);
    block.getTime("TimeStop", terms_.timeStop);
    progress_.status = block.intOr("Status", terms_.itemCode.empty() ? Expired : Active);
    block.getFloat("ValueLast", progress_.valueLast);
    block.getTime("TimeCheck", progress_.timeCheck);
    if (terms_.mSig)
        return;
    block.getFloat("ValueChange", terms_.valueChange);
    block.getFloat("VolumeStart", terms_.volumeStart);
    block.getFloat("VolumeLast", progress_.volumeLast);
    block.getFloat("VolumeDeal", progress_.volumeDeal);
    block.getInt("VolumeType", terms_.volumeType);
    terms_.useVolDeal = block.intOr("UseVolDeal") != 0;
    terms_.absGrowth = block.intOr("AbsGrowth") != 0;
}

void GuardLevel::save(ParameterBlock& block) const {
    block.setInt("MSig", terms_.mSig);
    block.setFloat("ValueLast", progress_.valueLast);
    block.setFloat("ValueStart", terms_.valueStart);
    block.setInt("ValueType", terms_.valueType);
    block.setInt("Status", progress_.status);
    // load does not read this key back: a loaded level has no subscription until startWatch.
    block.setInt("UpdateType", subscribed_);
    block.setTime("TimeCheck", progress_.timeCheck);
    block.setTime("TimeStop", terms_.timeStop);
    block.setTime("TimeStart", terms_.timeStart);
    block.setText("ItemCode", terms_.itemCode);
    block.setText("Comment", terms_.comment);
    if (terms_.mSig)
        return;
    block.setFloat("ValueChange", terms_.valueChange);
    block.setFloat("VolumeStart", terms_.volumeStart);
    block.setFloat("VolumeLast", progress_.volumeLast);
    block.setFloat("VolumeDeal", progress_.volumeDeal);
    block.setInt("UseVolDeal", terms_.useVolDeal);
    block.setInt("VolumeType", terms_.volumeType);
    block.setInt("AbsGrowth", terms_.absGrowth);
}

// A defined start stands as it is. Otherwise the growth is added to the latest price: 200 with a
// valueChange of 0.05 gives 0.05 * 200 + 200 = 210. If the latest price is undefined too, so is
// the result.
float GuardLevel::startValue() const {
    const float last = progress_.valueLast;
    return isDefined(terms_.valueStart) || isUndefined(last) ? terms_.valueStart
                                                             : terms_.valueChange * last + last;
}

float GuardLevel::valueAt(Time date) const {
    if (isDefined(terms_.valueStart))
        return terms_.valueAt(date);
    // Works on a copy, so that asking for the line does not fix the start; dailyCheck and evaluate
    // do that.
    AlarmTerms settled = terms_;
    settled.valueStart = startValue();
    return settled.valueAt(date);
}

void GuardLevel::startWatch() {
    stopWatch();
    dailyCheck();
    if (!isPending())
        return;
    const std::optional<LatestQuote> quote = sources_.feed.latestQuote(terms_.itemCode, feedToken_);
    if (quote && progress_.timeCheck <= timeOf(*quote))
        takeQuote(*quote, 0);
    // The quote may just have fired or expired the level, so isPending is asked again.
    subscribed_ = isPending() && sources_.feed.subscribe(terms_.itemCode, id_);
}

void GuardLevel::stopWatch() {
    // The flag is cleared as it is tested, so a second call, such as the destructor's, does
    // nothing.
    if (std::exchange(subscribed_, false))
        sources_.feed.unsubscribe(id_);
}

void GuardLevel::dailyCheck() {
    if (!isPending())
        return;
    const std::vector<QXRec> days = sources_.prices.recordsFrom(terms_.itemCode, progress_.timeCheck);
    if (days.empty()) {
        // Without a day evaluate does not run, so the stop time is tested here.
        expireIfOverdue();
        return;
    }
    // The first records only serve to fix a start given as growth. None of them is evaluated, and
    // the next check begins at the newest.
    if (isUndefined(terms_.valueStart)) {
        terms_.valueStart = startValue();
        progress_.timeCheck = days.back().date;
        return;
    }
    for (const QXRec& day : days) {
        checkDay(day);
        if (!isPending())
            return;
    }
    // checkDay leaves a high or a low in valueLast; the close replaces it once all days are
    // through.
    if (terms_.valueType != crossing::None)
        progress_.valueLast = days.back().close;
}

// The high is tested before the low. With both ways set, a limit of 100, a high of 105 and a low
// of 95, a level that stood above the line stays above on the high and crosses on the low.
void GuardLevel::checkDay(const QXRec& day) {
    progress_.timeCheck = day.date;
    for (const auto& [way, extreme] :
         {std::pair{crossing::FromBelow, day.high}, {crossing::FromAbove, day.low}}) {
        if ((terms_.valueType & way) == 0 || !isPending())
            continue;
        progress_.valueLast = isDefined(extreme) ? extreme : day.close;  // a fund has closes only
        progress_.volumeLast = day.volume;
        progress_.volumeDeal = 0;
        evaluate();
    }
}

bool GuardLevel::intradayUpdate() {
    if (!isPending())
        return false;
    const std::optional<LatestQuote> quote = sources_.feed.changedQuote(terms_.itemCode, feedToken_);
    if (!quote)
        return false;
    // The volume and the day must be compared before takeQuote overwrites volumeLast and
    // timeCheck. If the volume goes from 1200 to 1500 within a day, the deal is 300; on a new day
    // the whole volume counts.
    const float volume = volumeOf(*quote);
    const bool sameDay = quote->time.dayKey() == progress_.timeCheck.dayKey();
    takeQuote(*quote, sameDay && isDefined(volume) ? volume - progress_.volumeLast : volume);
    return true;
}

void GuardLevel::takeQuote(const LatestQuote& quote, float dealVolume) {
    // Never backwards, or the next daily check would go through days from before the level was set.
    progress_.timeCheck = std::max(timeOf(quote), progress_.timeCheck);
    progress_.valueLast = quote.last;
    progress_.volumeLast = volumeOf(quote);
    progress_.volumeDeal = dealVolume;
    evaluate();
}

void GuardLevel::rearm() {
    // The new status drops the fired bits and all sides. timeCheck must be moved before
    // startWatch, or dailyCheck would go through the older days.
    progress_.status = terms_.itemCode.empty() ? Expired : Active;
    progress_.timeCheck = Time::now();
    startWatch();

    // With no data of today the side is still unknown, and a crossing on the next day would go unseen.
    if (!isPending() || has(PriceAbove) || has(PriceBelow))
        return;
    if (const auto price = sources_.currentPrice(terms_.itemCode)) {
        progress_.valueLast = price->value;
        progress_.volumeLast = price->volume;
        progress_.volumeDeal = 0;
        // With no price side recorded this cannot count as a crossing; it gives the next
        // evaluation a side to start from.
        evaluate();
    }
}

void GuardLevel::restart(AlarmTerms terms) {
    terms_ = std::move(terms);
    rearm();
}

void GuardLevel::expireIfOverdue() {
    if (terms_.valueType != crossing::None && terms_.timeStop < progress_.timeCheck)
        set(Expired, true);
}

void GuardLevel::evaluate() {
    if (!has(Active))
        return;
    // Expiring leaves the Active bit on, so the test above does not catch it and isExpired is
    // asked separately.
    expireIfOverdue();
    if (isExpired() || isUndefined(progress_.valueLast))
        return;
    // Fixes the start for good, so a limit given as growth does not move along with later prices.
    terms_.valueStart = startValue();

    const float volume = terms_.useVolDeal ? progress_.volumeDeal : progress_.volumeLast;
    const bool priceCrossed =
        passes(progress_.valueLast, valueAt(), terms_.valueType, PriceAbove, PriceBelow);
    // Asked whether or not the price crossed, to keep the volume sides current. Both must cross in
    // the same evaluation: with a limit of 100, going from 99 to 101 on too little volume sets
    // PriceCrossed alone, and 102 clears it again.
    const bool volumeCrossed =
        isDefined(volume) && passes(volume, terms_.volumeStart, terms_.volumeType, VolumeAbove, VolumeBelow);

    // Until its start a level only follows the sides, so that it can fire on its very first day.
    const bool started = progress_.timeCheck >= terms_.timeStart;
    set(PriceCrossed, started && priceCrossed);
    set(VolumeMet, has(PriceCrossed) && (terms_.volumeType == crossing::None || volumeCrossed));
}

/// Whether the quantity has reached the limit from a side that the condition names. Records the new side.
bool GuardLevel::passes(float quantity, float limit, int condition, Status above, Status below) {
    // Both tests need the old side, so they come before the sides are set. With a limit of 100,
    // going from 99 to 100 counts as a rise and from 101 to 100 as a fall. Without an old side
    // neither can be true.
    const bool rose = has(below) && (condition & crossing::FromBelow) != 0 && quantity >= limit;
    const bool fell = has(above) && (condition & crossing::FromAbove) != 0 && quantity <= limit;
    set(above, quantity > limit);
    set(below, quantity <= limit);
    return rose || fell;
}

}  // namespace morvalen
