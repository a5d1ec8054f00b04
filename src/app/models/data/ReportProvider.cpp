// "FundData" and "FundInfo": the key figures of an instrument's financial reports, and how it reports.
#include "app/models/data/Alignment.h"
#include "app/models/data/Providers.h"
#include "database/session/QXDatabase.h"
#include "platform/TextCase.h"

namespace morvalen::modeldata {
namespace {

// By the selectors of the statement, which count from 1.
constexpr int annualReport = -1;
// A selector is one more than its index here: 1 asks for annualReport, 2 for -21 and 3 for -20.
constexpr std::array reportKinds{annualReport, -21, -20};
constexpr std::array reportPeriods{FundQuery::Monthly, FundQuery::Quarterly, FundQuery::OnePeriod};
constexpr std::array pairMembers{&FundVec::factor, &FundVec::value};

// Only sizes the buffers in collectFigures, so it must not be less than the number of reports that
// one year can yield.
constexpr int mostReportsInAYear = 13;

// Both ends are tested because the callers later index with selector - 1, where 0 would reach in
// front of the array. std::ssize keeps the comparison signed.
bool selectsOneOf(int selector, const auto& choices) {
    return selector >= 1 && selector <= std::ssize(choices);
}

// Answers the first fault found. What follows in provideFundData relies on these checks: the
// selectors index arrays unchecked, and targetVector casts the target to floats. Exactly one of
// field and keyFigure must name the figure, so an empty field with keyFigure 1 passes, while a
// field name with keyFigure 1 does not.
DataReply checkOperands(const Request& request) {
    if (!request.hasPriceFile(request.item))
        return {FX_DATA_UNKNOWN_ITEM};
    if (request.field.empty() && request.keyFigure < 1)
        return {FX_DATA_NO_KEY_FIGURE};
    if (!request.field.empty() && request.keyFigure >= 1)
        return {FX_DATA_TWO_KEY_FIGURES};
    if (!selectsOneOf(request.reportKind, reportKinds))
        return {FX_DATA_BAD_REPORT_KIND};
    if (!selectsOneOf(request.period, reportPeriods))
        return {FX_DATA_BAD_REPORT_PERIOD};
    if (!selectsOneOf(request.valueSelector, pairMembers))
        return {FX_DATA_BAD_VALUE_SELECTOR};
    if (request.timeUnit == FX_UNIT_INTRADAY)
        return {FX_DATA_NOT_FOR_INTRADAY};
    if (request.targetType != FX_VARTYPE_REALVECTOR)
        return {FX_DATA_WRONG_TARGET_TYPE, FX_VARTYPE_REALVECTOR};
    return {};
}

struct Figures {
    std::vector<Time> dates;
    std::vector<float> values;
};

/// From the loaded reports, for the years of the axis. Empty when none of them has the figure.
Figures collectFigures(const Request& request, FundQuery::PeriodKind period, int reportKind) {
    QXDatabase& database = request.context.database();
    const FundQuery query{.accountType = database.getFund().kind(),
                          .branch = database.getFund().type(),
                          .shortName = request.field,
                          .columnIndex = request.keyFigure,
                          .periodKind = period,
                          .periodCode = reportKind,
                          .firstYear = request.axis.front().getYear(),
                          .lastYear = request.axis.back().getYear()};
    // Room for every year of the axis, both ends included: 2019 to 2021 gives 3 * 13 = 39 pairs.
    std::vector<FundVec> pairs((query.lastYear - query.firstYear + 1) * mostReportsInAYear);
    Figures figures{std::vector<Time>(pairs.size()), {}};
    // A negative answer counts as no figures. Cutting dates to the count keeps it in step with
    // values, which gets one entry for each date left.
    figures.dates.resize(std::max(database.getFundVec(query, figures.dates, pairs), 0));
    for (const FundVec& pair : std::span(pairs).first(figures.dates.size()))
        figures.values.push_back(pair.*pairMembers[request.valueSelector - 1]);
    return figures;
}

}  // namespace

DataReply provideFundData(const Request& request) {
    if (const DataReply fault = checkOperands(request); fault.status != FX_DATA_OK)
        return fault;
    // Must come before collectFigures, whose query takes its account type and branch from the fund
    // that is loaded.
    if (!request.context.database().getFund().loadFollowingLinks(request.item))
        return {FX_DATA_NOT_AVAILABLE};

    // Monthly and quarterly reports lack the last one of each year, for which the annual report stands.
    const FundQuery::PeriodKind period = reportPeriods[request.period - 1];
    // With interim periods the chosen kind applies to the parts alone, and the years are asked for
    // as annualReport. Period selector 2 with kind selector 3 thus queries OnePeriod with -1, then
    // Quarterly with -20. Period selector 3 with kind selector 2 makes a single query, OnePeriod
    // with -21.
    const int reportKind = reportKinds[request.reportKind - 1];
    const bool interim = period != FundQuery::OnePeriod;
    const Figures years = collectFigures(request, FundQuery::OnePeriod, interim ? annualReport : reportKind);
    // The status depends on whether the statement gave the figure by name or by number.
    if (years.dates.empty())
        return {request.field.empty() ? FX_DATA_UNKNOWN_KEY_FIGURE_NUMBER : FX_DATA_UNKNOWN_KEY_FIGURE_NAME};
    const Figures parts = interim ? collectFigures(request, period, reportKind) : Figures();

    // Both sets go into the same target vector, the years first.
    for (const Figures* figures : {&years, &parts})
        alignAggregatedPrices(Aggregation::Monthly, {figures->dates, figures->values}, request.axis,
                              request.targetVector());
    // Works on the aligned vector, so it has to follow the loop. It is given the count of both
    // sets, but the dates of the years only.
    if (const auto conversion = FundConversion{request.conversion}; conversion != FundConversion::None)
        convertFundValues(request.axis, request.targetVector(), years.dates.size() + parts.dates.size(),
                          conversion, years.dates, interim);
    return {};
}

// Answers one integer for the whole instrument and does not use the axis. The target type is
// checked before targetAs casts to it, and field names match in either case.
DataReply provideFundInfo(const Request& request) {
    if (!request.hasPriceFile(request.item))
        return {FX_DATA_UNKNOWN_ITEM};
    if (request.targetType != FX_VARTYPE_INTEGER)
        return {FX_DATA_WRONG_TARGET_TYPE, FX_VARTYPE_INTEGER};
    JReportFile& reports = request.context.database().getFund();
    if (!reports.loadFollowingLinks(request.item))
        return {FX_DATA_NOT_AVAILABLE};

    if (equalNoCase(request.field, "AccountType"))
        request.targetAs<std::int32_t>() = reports.kind();
    else if (equalNoCase(request.field, "Sector"))
        request.targetAs<std::int32_t>() = reports.type();
    else
        return {FX_DATA_UNKNOWN_FIELD};
    return {};
}

}  // namespace morvalen::modeldata
