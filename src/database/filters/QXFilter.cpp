/*
 * Finds the nearest passing row on either side of a given one by binary search, and leaves the
 * actual move to the subclass's moveTo.
 */
#include "database/filters/QXFilter.h"

#include "database/session/QXDatabase.h"

#include <algorithm>
#include <limits>

namespace morvalen {

bool QXFilter::last() {
    return moveToPassingBefore(std::numeric_limits<int>::max());
}

std::string QXFilter::getName() {
    return session().inCodeMode() ? getCode() : itemName();
}

bool QXFilter::moveToPassingFrom(int row) {
    const std::vector<int>& rows = passingRows();
    const auto found = std::ranges::lower_bound(rows, row);
    return found != rows.end() && moveTo(*found);
}

bool QXFilter::moveToPassingBefore(int row) {
    const std::vector<int>& rows = passingRows();
    // With passing rows 4 and 9, row 9 finds 9 itself and the one before it is 4; row 4 has none
    // before it.
    const auto behind = std::ranges::lower_bound(rows, row);
    return behind != rows.begin() && moveTo(*std::prev(behind));
}

}  // namespace morvalen
