// The operator "RAW": one instrument's daily, weekly or monthly prices from the market database.
#include "app/indicators/prices/OprRAW.h"

#include <random>

#include "app/host/AppContext.h"
#include "app/indicators/operators/OperatorTexts.h"
#include "database/prices/PriceCalls.h"

namespace morvalen {

namespace {

const RegisterOperator<OprRAW> registration("RAW");

constexpr int daysPerWeek = 7;

// An empty result means different things to the two callers: loadPrices gives up with
// unsupportedPeriod, while makeRandomSeries falls back to QXKindDay.
std::optional<QXDayKind> storedKindOf(DateType type) {
    switch (type) {
    case DateType::Day: return QXKindDay;
    case DateType::Week: return QXKindWeek;
    case DateType::Month: return QXKindMonth;
    default: return std::nullopt;
    }
}

}  // namespace

OprRAW::OprRAW(OperatorBag& bag, const ParameterBlock& parameters)
    : PriceOperator(bag.context(), parameters, priceFieldCount), period_(readPeriodSpec(parameters)) {
    setStatus(namesAnItem(parameters) ? load() : noItemCode);
    if (!isReady())
        reportMissingData(Text::NoDataForItem);
}

bool OprRAW::recompute() {
    setStatus(load());
    return isReady();
}

int OprRAW::load() {
    // With the forward shift on, stopDate_ plays no part: the series runs to today and
    // extendIntoFuture goes on from there.
    const Time last = forward_.on ? Time::today() : stopDate_;
    TimeVec eventDates;
    int status = loadPrices(last, eventDates);
    // Any failure counts here, so the test item gets its walk even for a period that loadPrices
    // refuses.
    if (status != ready && itemCode_ == testItem) {
        makeRandomSeries(last);
        status = dates().isEmpty() ? noPrices : ready;
    }
    if (status != ready) {
        // After a failed reload, timeAxis() must not go on showing the dates of the earlier
        // series.
        calendar_.reset();
        return status;
    }

    if (forward_.on)
        extendIntoFuture();
    // Built after the extension, so that it also spans the placeholder bars. Index 0 is valid
    // because a ready series has at least one date.
    calendar_ = TimeVec(dates()[0], dates()[dates().lastIndex()], period_.periodStep().unit, eventDates);
    shrinkToFit();
    return ready;
}

int OprRAW::loadPrices(Time last, TimeVec& eventDates) {
    using enum PriceField;
    const auto kind = storedKindOf(period_.dateType);
    if (!kind)
        return unsupportedPeriod;

    // The file's size bounds the series. The spare room is for event dates, of which a load takes a third of
    // its capacity.
    constexpr int spareRoom = 1000;
    std::int32_t fileSize = 0;
    KessaDBGetPriceInfo(context_.session(), itemCode_.c_str(), nullptr, &fileSize, nullptr);
    const int capacity = std::min(fileSize / static_cast<int>(sizeof(QXRec)) + spareRoom, mostBars);
    // The read below writes through bare pointers, so the vectors need their full length before
    // data() is taken. A fileSize of 0 leaves room for 1000 bars and 333 event dates.
    resize(capacity);
    eventDates.reset(capacity / 3);

    const auto read =
        context_.settings().analysis.loadDataRaw ? KessaDBLoadPriceDataRaw : KessaDBLoadPriceData;
    Time first = startDate_;
    int eventCount = 0;
    // The call wants High and Low before Open, which is not the order of PriceField.
    const int count =
        read(context_.session(), *kind, itemCode_.c_str(), column(High).data(), column(Low).data(),
             column(Open).data(), column(Close).data(), column(Vol).data(), column(Evol).data(),
             eventDates.data(), &eventCount, axis().data(), &first, &last, capacity);
    resize(count);
    eventDates.resize(eventCount);
    return count > 0 ? ready : noPrices;
}

void OprRAW::makeRandomSeries(Time last) {
    using enum PriceField;
    const int tag = storedKindOf(period_.dateType).value_or(QXKindDay);
    const Time first = Time::date(startDate_.getYear(), startDate_.getMonth(), startDate_.getDay(), tag);
    const TimeVec calendar(first, last, period_.periodStep().unit);
    // Keeps the newest dates when there are more than mostBars. The columns get the same length
    // right after, before the loop writes to them.
    axis().copyFrom(
        std::span(calendar).last(static_cast<std::size_t>(std::min(calendar.length(), mostBars))));
    resize(dates().length());

    std::mt19937 generator(Time::now().word());
    const auto draw = [&](unsigned limit) { return static_cast<float>(generator() % limit); };
    float open = 100;
    for (int i = 0; i < dates().length(); ++i) {
        // Each quotient lies from 0 to just under 2, so a bar that opens at 100 has its high below
        // 102 and its low above 98. The close then falls between the two.
        const float high = open + draw(1024) / 512;
        const float low = open - draw(1024) / 512;
        const float range = high - low;
        const float close = low + draw(1024) * range / 1024;
        column(Open)[i] = open;
        column(High)[i] = high;
        column(Low)[i] = low;
        column(Close)[i] = close;
        column(Vol)[i] = draw(32768);
        column(Evol)[i] = 0;
        // The next open strays from this close by at most an eighth of the range: -1/8 for a draw
        // of 0, and 1023/4096 - 1/8, just under +1/8, for the highest draw.
        open = close + draw(1024) * range / 4096 - range / 8;
    }
}

void OprRAW::extendIntoFuture() {
    const Time today = Time::today();
    Time date = dates()[dates().lastIndex()];
    // Fills the gap between the last stored bar and today. The test `date < next` ends the loop
    // should a step fail to move the date forward.
    for (Time next = nextDate(date); date < next && next <= today; next = nextDate(date)) {
        date = next;
        appendPlaceholder(date);
    }
    // Weeks and months stay on the last days of their periods.
    if (period_.dateType == DateType::Day)
        date = std::max(date, today);
    for (int added = 0; added < forward_.count && date < nextDate(date); ++added) {
        date = nextDate(date);
        appendPlaceholder(date);
    }
}

Time OprRAW::nextDate(Time date) const {
    const auto [unit, count] = period_.periodStep();
    date = endOfPeriod(date.add(unit, count), unit);
    // A one-day step from Friday needs two repeats to reach Monday. A seven-day step from a
    // Saturday would meet Saturdays for ever; weekdays recur after seven equal steps, so further
    // tries are pointless.
    for (int repeat = 1; unit == TimeUnit::Days && isWeekend(date) && repeat < daysPerWeek; ++repeat)
        date = date.add(unit, count);
    return date;
}

}  // namespace morvalen
