// "PriceData": one price column, or a whole instrument.
#include <array>

#include "app/indicators/prices/PriceOperator.h"
#include "app/models/data/Alignment.h"
#include "app/models/data/DataProvider.h"
#include "app/models/data/Providers.h"
#include "database/session/QXDatabase.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {

int priceFieldIndex(std::string_view name) {
    using enum PriceField;
    // Several names can mean one column: "last" reads the close, "ask" the high and "bid" the low.
    // Upper and lower case are the same.
    constexpr std::pair<std::string_view, PriceField> fields[] = {
        {"open", Open}, {"close", Close}, {"last", Close}, {"high", High}, {"ask", High},
        {"low", Low},   {"bid", Low},     {"vol", Vol},    {"evol", Evol},
    };
    for (const auto& [known, field] : fields)
        if (equalNoCase(known, name))
            return static_cast<int>(field);
    return -1;
}

namespace modeldata {
namespace {

// The aggregations, as models number them.
constexpr int ownPeriod = 0;
constexpr int byWeek = 2;
constexpr int byMonth = 3;

/// By `PriceField`; null for a column that is not wanted.
using Columns = std::array<float*, priceFieldCount>;

// A daily axis, like any unit other than week and month, reads the records as they are stored.
PeriodKind periodOfAxis(FXTimeUnit unit) {
    return unit == FX_UNIT_WEEK    ? PeriodKind::Weekly
           : unit == FX_UNIT_MONTH ? PeriodKind::Monthly
                                   : PeriodKind::Stored;
}

// A weekly or monthly period named by the request goes before the unit of the axis, so a daily
// axis can ask for weekly records.
PeriodKind periodToLoad(const Request& request) {
    return request.period == byWeek    ? PeriodKind::Weekly
           : request.period == byMonth ? PeriodKind::Monthly
                                       : periodOfAxis(request.timeUnit);
}

// Loads all wanted columns in one pass into buffers of its own, then aligns each to the axis. A
// target must have room for the whole axis; null ones are neither loaded nor written.
void fillColumns(const Request& request, const Columns& targets) {
    const PeriodKind period = periodToLoad(request);
    // One place for each calendar day, both ends included: from the 1st to the 5th makes 5.
    const int capacity = request.axis.front().daysBetween(request.axis.back()) + 1;
    std::vector<Time> dates(capacity);
    std::array<std::vector<float>, priceFieldCount> loaded;
    const auto roomFor = [&](PriceField field) -> float* {
        const auto column = static_cast<std::size_t>(field);
        // Sized before its address is taken, since a later resize could move the buffer that the
        // loader writes to.
        loaded[column].resize(targets[column] ? capacity : 0);
        return targets[column] ? loaded[column].data() : nullptr;
    };

    using enum PriceField;
    PriceLoad load(request.item, request.axis.front(), request.axis.back(), capacity, period);
    // The loader's order starts with high and low and differs from that of `PriceField`, so each
    // column is named here.
    load.vectors = {roomFor(High), roomFor(Low),  roomFor(Open), roomFor(Close),
                    roomFor(Vol),  roomFor(Evol), dates.data()};
    // Cut to the number of records loaded. The columns keep their full length, as the alignment
    // goes by the number of dates.
    dates.resize(
        request.context.database().getPDBA().load(load, request.context.settings().analysis.loadDataRaw));

    for (std::size_t column = 0; column < targets.size(); ++column) {
        if (!targets[column])
            continue;
        const DatedValues source{dates, loaded[column]};
        const std::span destination(targets[column], request.axis.size());
        // Records of the axis's own period are matched day by day, and days without one become
        // undefined. Weekly records on a daily axis go to Fridays only and leave the other entries
        // untouched.
        if (period == periodOfAxis(request.timeUnit))
            alignPricesToTimeVector(source, request.axis, destination);
        else
            alignAggregatedPrices(period == PeriodKind::Weekly ? Aggregation::Weekly : Aggregation::Monthly,
                                  source, request.axis, destination);
    }
}

DataReply provideColumn(const Request& request) {
    const int column = priceFieldIndex(request.field);
    if (column < 0)
        return {FX_DATA_UNKNOWN_FIELD};
    Columns targets{};
    // Only this column gets a target, so the loader is given null for the other five.
    targets[column] = request.targetVector().data();
    fillColumns(request, targets);
    return {};
}

DataReply provideInstrument(const Request& request) {
    // Checked before anything is written, because the code and its terminating zero must fit the
    // record.
    if (request.item.size() >= FX_INSTRUMENT_CODE_LENGTH)
        return {FX_DATA_UNKNOWN_ITEM};
    auto& record = request.targetAs<FXInstrument>();
    // Listed in the order of `PriceField`, by which `fillColumns` finds them. The record's own
    // vectors are filled in place.
    fillColumns(request, {record._lpfOpen, record._lpfClose, record._lpfHigh, record._lpfLow, record._lpfVol,
                          record._lpfEvol});
    copyText(request.item, record._szCode);
    return {};
}

}  // namespace

DataReply providePriceData(const Request& request) {
    // Only 0, 2 and 3 are served; a period of 1 is answered as not available.
    if (request.period != ownPeriod && request.period != byWeek && request.period != byMonth)
        return {FX_DATA_NOT_AVAILABLE};
    if (request.timeUnit == FX_UNIT_INTRADAY || !request.hasPriceFile(request.item))
        return {FX_DATA_UNKNOWN_ITEM};
    // The field's name matters only for a single vector; an instrument gets its columns whatever
    // the field says.
    switch (request.targetType) {
    case FX_VARTYPE_REALVECTOR: return provideColumn(request);
    case FX_VARTYPE_INSTRUMENT: return provideInstrument(request);
    default: return {FX_DATA_WRONG_TARGET_TYPE, FX_VARTYPE_INSTRUMENT};
    }
}

}  // namespace modeldata
}  // namespace morvalen
