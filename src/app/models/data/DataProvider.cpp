/*
 * Answers a model's data requests by looking up the requested kind in a table and running its
 * provider. Requests arrive either through a provider bound to one context or through a callback
 * with plain C parameters, and both end in the same function. That function copies the request,
 * takes the lock on the session and turns exceptions into a status.
 */
#include "app/models/data/DataProvider.h"

#include <algorithm>
#include <mutex>

#include "app/models/data/Providers.h"
#include "database/Qxdll.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace modeldata {

// Gives the statement's numbered texts and numbers their meaning by position; the first text, the
// kind, is used only to choose the provider. The axis is a copy, converted from the raw time
// words.
Request::Request(const AppContext& application, const modellang::DataRequest& statement)
    : context(application),
      target(statement.target),
      targetType(statement.targetType),
      item(viewOf(statement.texts[1])),
      field(viewOf(statement.texts[2])),
      option(viewOf(statement.texts[3])),
      keyFigure(statement.numbers[0]),
      reportKind(statement.numbers[1]),
      period(statement.numbers[2]),
      valueSelector(statement.numbers[3]),
      conversion(statement.numbers[4]),
      axis(statement.times.begin(), statement.times.end()),
      timeUnit(statement.timeUnit) {}

bool Request::hasPriceFile(const std::string& code) const {
    // The outputs are null because only the presence of the price record matters.
    return KessaDBGetPriceInfo(context.session(), code.c_str(), nullptr, nullptr, nullptr) != 0;
}

DataReply provideCountryCode(const Request& request) {
    std::int16_t country = 0;
    if (!KessaDBGetCountryCode(request.context.session(), &country, request.item.c_str()))
        return {FX_DATA_NOT_AVAILABLE};
    // One integer takes the code itself, while a real vector gets it in each entry. For another
    // target the detail names the integer type.
    if (request.targetType == FX_VARTYPE_INTEGER)
        request.targetAs<std::int32_t>() = country;
    else if (request.targetType == FX_VARTYPE_REALVECTOR)
        std::ranges::fill(request.targetVector(), country);
    else
        return {FX_DATA_WRONG_TARGET_TYPE, FX_VARTYPE_INTEGER};
    return {};
}

}  // namespace modeldata

namespace {

using namespace modeldata;

struct DataKind {
    std::string_view name;
    DataReply (*provide)(const Request&);
};

constexpr DataKind dataKinds[] = {
    {"PriceData", providePriceData}, {"FundData", provideFundData},       {"FundInfo", provideFundInfo},
    {"OptData", provideOptionData},  {"CountryCode", provideCountryCode},
};

/// A session has cursors and a loaded report file, so it serves one request at a time.
std::mutex sessionMutex;

}  // namespace

// The kind is compared without regard to case and checked first, so an unknown kind is reported as
// such even with no times.
DataReply provideModelData(const AppContext& context, const modellang::DataRequest& request) {
    const auto kind = std::ranges::find_if(
        dataKinds, [&](const DataKind& known) { return equalNoCase(known.name, viewOf(request.texts[0])); });
    if (kind == std::end(dataKinds))
        return {FX_DATA_UNKNOWN_KIND};
    // Providers read the first and last entry of the axis, so an empty one must stop here.
    if (request.times.empty())
        return {FX_DATA_NOT_AVAILABLE};
    try {
        const Request named(context, request);
        // Held until the provider returns, which keeps one request's use of the session apart from
        // the next. The request is copied before the lock is taken.
        const std::lock_guard lock(sessionMutex);
        return kind->provide(named);
    } catch (const std::exception&) {
        // A provider may already have written part of the target when it throws; the status tells
        // the model not to rely on it.
        return {FX_DATA_NOT_AVAILABLE};
    }
}

modellang::DataProvider modelDataProvider(const AppContext& context) {
    // The context is captured by reference and must outlive the returned provider.
    return [&context](const modellang::DataRequest& request) { return provideModelData(context, request); };
}

void modelDataCallback(void* target, std::int32_t targetType, const char* kind, const char* item,
                       const char* field, const char* option, const char* spareText, std::int32_t number1,
                       std::int32_t number2, std::int32_t number3, std::int32_t number4, std::int32_t number5,
                       std::int32_t number6, const std::uint32_t* times, std::int32_t length,
                       std::int32_t timeUnit, std::int32_t minutes, std::int32_t* status,
                       std::int32_t* detail) {
    // A negative length becomes 0, so it cannot turn into a huge count and ends as an empty axis.
    const modellang::DataRequest request{target,
                                         static_cast<FXVarType>(targetType),
                                         {kind, item, field, option, spareText},
                                         {number1, number2, number3, number4, number5, number6},
                                         {times, static_cast<std::size_t>(std::max(length, 0))},
                                         static_cast<FXTimeUnit>(timeUnit),
                                         minutes};
    const AppContext* context = AppContext::running();
    // With no running context the answer is that the data are not available; status and detail are
    // written in either case.
    const DataReply reply = context ? provideModelData(*context, request) : DataReply{FX_DATA_NOT_AVAILABLE};
    *status = reply.status;
    *detail = reply.detail;
}

}  // namespace morvalen
