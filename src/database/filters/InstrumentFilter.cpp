/*
 * Narrows the session's instrument table by turning the criteria into query conditions and letting
 * the table list the rows that pass. The cursor lives in that table, so the object itself keeps
 * only the last row asked for and the row last found. Both serve gotoRow, which walks the passing
 * rows when callers count upwards, and setCriteria resets them.
 */
#include "database/filters/InstrumentFilter.h"

#include "database/session/QXDatabase.h"
#include "platform/TextCase.h"

#include <algorithm>

namespace morvalen {

using namespace db::secur2;

RecTable& InstrumentFilter::table() const {
    return session().getInstrumentDB();
}

void InstrumentFilter::setCriteria(ItemAttributes criteria) {
    QXFilter::setCriteria(criteria);
    lastRowAsked_ = 0;
    lastRowFound_ = 0;
}

RecTable::Fields InstrumentFilter::criteriaConditions() const {
    const auto& [type, sector, country, market] = criteria();
    RecTable::Fields conditions{{Type, type}, {Sector, sector}, {Country, country}, {Market, market}};
    // A criterion of 0 means no restriction, so type 2, sector 0, country 0 and market 5 leave two
    // conditions. Left in, a 0 would ask for rows that hold 0.
    std::erase_if(conditions, [](const auto& condition) { return condition.second.integer() == 0; });
    return conditions;
}

bool InstrumentFilter::gotoRow(int row) {
    if (row < 1 || !hasCriteria())
        return moveTo(row);
    // With passing rows 4 and 9, asking for 1 starts at 1 and finds 4, asking for 2 starts at 5
    // and finds 9, and asking for 3 starts at 10 and fails.
    const int start = row - 1 == lastRowAsked_ ? lastRowFound_ + 1 : row;
    lastRowAsked_ = row;
    if (!moveToPassingFrom(start))
        return false;
    lastRowFound_ = currentRow();
    return true;
}

int InstrumentFilter::size() {
    if (!hasCriteria())
        return table().countRecords();
    last();
    return static_cast<int>(passingRows().size());
}

/// SQL folds only A to Z. Imported names are in capitals, so that form is tried for the other letters.
std::vector<int> InstrumentFilter::rowsStartingWith(int field, std::string_view prefix) const {
    const std::vector<int>& rows = table().rowsWhere({{field, prefix}}, RecTable::Search::Prefix);
    return rows.empty() ? table().rowsWhere({{field, toUpper(prefix)}}, RecTable::Search::Prefix) : rows;
}

bool InstrumentFilter::search(std::string_view prefix) {
    if (prefix.empty())
        return false;
    // The matches come first, as a list of their own, because the one from passingRows is valid
    // only until the filter is next used.
    const std::vector<int> matches = rowsStartingWith(session().inCodeMode() ? Itemcode : ItemName, prefix);
    const std::vector<int>& passing = passingRows();
    const auto found =
        std::ranges::find_if(matches, [&](int row) { return std::ranges::binary_search(passing, row); });
    return found != matches.end() && moveTo(*found);
}

std::unique_ptr<DB::DBTable> InstrumentFilter::allNames() {
    return table().select({ItemName, Itemcode}, criteriaConditions(), ItemName);
}

std::vector<std::string> InstrumentFilter::namesFromRow(int row, int count) {
    return table().getNames(ItemName, row, count);
}

QXFilter::NameList InstrumentFilter::namesFromPrefix(std::string_view prefix, int count) {
    const std::vector<int> matches = rowsStartingWith(ItemName, prefix);
    if (matches.empty())
        return {};
    return {matches.front(), namesFromRow(matches.front(), count)};
}

}  // namespace morvalen
