// A session's operations that join a record table with the price files or the report files.
#include "database/session/QXDatabase.h"
#include "foundation/core/Undefined.h"

#include <algorithm>
#include <limits>

namespace morvalen {
namespace {

// Months run upward by one from January at -19 to December at -8, so periodCodes can step through
// them.
constexpr int januaryCode = -19;
constexpr int marchCode = -17;
constexpr int decemberCode = -8;

std::vector<int> periodCodes(const FundQuery& query) {
    const auto every = [](int months, int first) {
        std::vector<int> codes;
        // Quarterly starts at March and gives -17, -14, -11 and -8, the last month of each
        // quarter.
        for (int code = first; code <= decemberCode; code += months)
            codes.push_back(code);
        return codes;
    };
    switch (query.periodKind) {
    case FundQuery::Monthly: return every(1, januaryCode);
    case FundQuery::Quarterly: return every(3, marchCode);
    case FundQuery::OnePeriod: return {query.periodCode};
    default: return {};
    }
}

std::vector<int> matchingReports(const JReportFile& file, const FundQuery& query) {
    using YearLimits = std::numeric_limits<decltype(FundReport::fiscalYear)>;
    // Both ends are held within what fiscalYear can store. This bounds the loop for extreme
    // queries and keeps ++year from overflowing. A first year after the last gives no reports.
    const int lastYear = std::min<int>(query.lastYear, YearLimits::max());
    const std::vector<int> codes = periodCodes(query);
    std::vector<int> indices;
    for (int year = std::max<int>(query.firstYear, YearLimits::min()); year <= lastYear; ++year) {
        for (const int code : codes) {
            // Index 0 means that there is no such report. The indices come out by year and then by
            // period, oldest first.
            if (const int index = file.findReport(year, code))
                indices.push_back(index);
        }
    }
    return indices;
}

RecTable::Fields columnKey(int accountType, int branch, std::string_view shortName) {
    return {{db::funddata::AccountType, static_cast<std::int16_t>(accountType)},
            {db::funddata::Branch, static_cast<std::int16_t>(branch)},
            {db::funddata::ShortName, shortName}};
}

RecTable::Fields splitKey(std::string_view code, const SplitRec& split) {
    using namespace db::split2;
    // Code, date and type alone identify a split, so a record that differs in other fields finds
    // the same row.
    return {{ItemCode, code}, {Date, DB::Date::of(split.date)}, {Type, splitType(split)}};
}

}  // namespace

bool QXDatabase::isSplitApplied(std::string_view code, const SplitRec& split) {
    // A row alone is not enough: it may only note a split that is not done, and the price store
    // may still hold the split as unfinished. The lookup moves the cursor of splits_ and leaves
    // the status that calcSplit reads next.
    return splits_.find(splitKey(code, split)) && splits_.get(db::split2::Done).integer() != 0 &&
           !getPDBA().isSplitUnfinished(code, split);
}

bool QXDatabase::calcSplit(std::string_view code, const SplitRec& split) {
    // Makes a repeated call harmless, as prices that were rewritten for this split are not
    // rewritten again.
    if (isSplitApplied(code, split))
        return true;
    // After a lookup that failed, the split may well have been applied.
    if (splits_.status() == RecTable::SqlFailure)
        return false;
    const auto note = [&] {
        return splits_.store(splitKey(code, split), {{db::split2::Done, isDone(split)}});
    };
    // A split that is done hands the note to applySplit, so the price store decides when the row
    // is written in the course of its work. One that is not done only gets its row, and the prices
    // stay as they are.
    return isDone(split) ? getPDBA().applySplit(code, split, note) : note();
}

bool QXDatabase::addFundTrans(int accountType, int branch, std::string_view shortName, int columnIndex,
                              std::string_view longName, int printOrder) {
    // The key fields serve as the start of the full row, so it is stored under the same 16-bit
    // values that getFundVec searches with.
    RecTable::Fields column = columnKey(accountType, branch, shortName);
    column[db::funddata::Index] = static_cast<std::int16_t>(columnIndex);
    column[db::funddata::LongName] = longName;
    column[db::funddata::PrintOrder] = static_cast<std::int16_t>(printOrder);
    return reportColumns_.insert(column);
}

int QXDatabase::getFundVec(const FundQuery& query, std::span<Time> dates, std::span<FundVec> pairs) {
    constexpr int nothingFound = -1;
    int column = query.columnIndex;
    // A short name takes precedence over the column index of the query, and an unknown one ends
    // the call before the outputs are touched.
    if (!query.shortName.empty()) {
        if (!reportColumns_.find(columnKey(query.accountType, query.branch, query.shortName)))
            return nothingFound;
        column = reportColumns_.get(db::funddata::Index).integer();
    }

    const JReportFile& file = getFund();
    const std::vector<int> indices = matchingReports(file, query);
    const std::size_t capacity = std::min(dates.size(), pairs.size());
    // When the outputs are too short, the latest reports are left out.
    const std::size_t count = std::min(indices.size(), capacity);
    bool anyDefined = false;
    for (std::size_t at = 0; at < count; ++at) {
        dates[at] = file.report(indices[at])->periodDate;
        // Undefined values are written and counted too, which keeps dates and pairs in step.
        pairs[at] = {file.value(indices[at], column), file.cumulativeFactor(indices[at])};
        anyDefined = anyDefined || isDefined(pairs[at].value);
    }
    // Full outputs give their count even if no value is defined: twelve reports with room for five
    // give 5, but three undefined ones with that room give -1. Empty outputs give 0.
    return anyDefined || count == capacity ? static_cast<int>(count) : nothingFound;
}

}  // namespace morvalen
