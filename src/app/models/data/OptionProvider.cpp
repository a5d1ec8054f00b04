// "OptData": the options on an instrument, and the terms and quotes of one option.
#include <algorithm>

#include "app/host/Instruments.h"
#include "app/models/data/Providers.h"
#include "database/session/QXDatabase.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen::modeldata {
namespace {

// Of `getAllOptionsFromObject`.
constexpr std::size_t codeColumn = 0;
constexpr std::size_t expiryColumn = 2;

// Writes the codes as one text with a semicolon before, between and after them, such as ";A;B;".
// When all options have expired the text is just ";" and the request still succeeds.
DataReply listOptions(const Request& request, const std::string& underlying) {
    const auto options = request.context.database().getAllOptionsFromObject(underlying);
    if (!options || options->rowCount() == 0)
        return {FX_DATA_NO_OPTIONS};

    const Time today = Time::today();
    std::string codes = ";";
    for (const DB::DBRow& row : *options) {
        const DB::Date expiry = row[expiryColumn].date();
        // An option that expires today is still listed.
        if (Time::date(expiry.year, expiry.month, expiry.day) >= today)
            codes += row[codeColumn].text() + ';';
    }
    // The terminating zero needs a place too, so a text exactly as long as the buffer is refused.
    // Nothing is cut, which could leave half a code at the end.
    if (codes.size() >= FX_SET_BUFFER_LENGTH)
        return {FX_DATA_NOT_AVAILABLE};
    copyText(codes, &request.targetAs<char>(), FX_SET_BUFFER_LENGTH);
    return {};
}

template <class Value>
struct OptionField {
    // Matched without regard to case. The type of `Value` is also the type written to the target,
    // so each table serves one target type.
    std::string_view name;
    Value (*read)(const StoredOption&);
};

constexpr OptionField<float> realFields[] = {
    {"bid", [](const StoredOption& option) { return option.prices.bid; }},
    {"ask", [](const StoredOption& option) { return option.prices.ask; }},
    {"close", [](const StoredOption& option) { return option.prices.close; }},
    {"expprice", [](const StoredOption& option) { return option.terms.strike; }},
};
constexpr OptionField<std::uint32_t> timeFields[] = {
    {"expdate", [](const StoredOption& option) { return option.terms.expiry.word(); }},
    {"startdate", [](const StoredOption&) { return Time().word(); }},  // the database does not keep it
};
constexpr OptionField<std::int32_t> integerFields[] = {
    {"type", [](const StoredOption& option) { return option.terms.type; }},
};

// Looks the field up before the option, so an unknown name costs no database query. The caller
// chooses the status for that case, and the target is written only when both are found.
template <class Value, std::size_t Count>
DataReply provideField(const Request& request, const OptionField<Value> (&fields)[Count],
                       FXDataStatus whenUnknown) {
    const auto field = std::ranges::find_if(
        fields, [&](const auto& known) { return equalNoCase(known.name, request.field); });
    if (field == std::end(fields))
        return {whenUnknown};
    // The option is found by the request's option text alone; the underlying was checked by the
    // caller and plays no part here.
    const std::optional<StoredOption> option = request.context.database().getOption(request.option);
    if (!option)
        return {FX_DATA_NOT_AVAILABLE};
    request.targetAs<Value>() = field->read(*option);
    return {};
}

}  // namespace

DataReply provideOptionData(const Request& request) {
    // An item with a price file is taken as the underlying's code as it stands; otherwise it is
    // translated into a code, which must then have a price file itself.
    const std::string underlying = request.hasPriceFile(request.item)
                                       ? request.item
                                       : getObjectCodeString(request.item, request.context);
    if (!request.hasPriceFile(underlying))
        return {FX_DATA_UNKNOWN_ITEM};

    // The target type picks the table of fields, so "bid" is known for a real target and unknown
    // for a time target.
    switch (request.targetType) {
    case FX_VARTYPE_SET: return listOptions(request, underlying);
    case FX_VARTYPE_REAL: return provideField(request, realFields, FX_DATA_UNKNOWN_FIELD);
    case FX_VARTYPE_TIME: return provideField(request, timeFields, FX_DATA_UNKNOWN_FIELD);
    case FX_VARTYPE_INTEGER: return provideField(request, integerFields, FX_DATA_UNKNOWN_ITEM);
    default: return {FX_DATA_WRONG_TARGET_TYPE, request.targetType};
    }
}

}  // namespace morvalen::modeldata
