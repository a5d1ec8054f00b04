/*
 * Keeps one object's findings with running totals per kind, from which the kind text is built
 * without walking the list.
 */
#include "dbmanager/core/checks/ErrList.h"

#include <string>

namespace morvalen::kasdb {

void TErrList::Clear() {
    *this = TErrList();
}

void TErrList::Add(QXTime date, int kind, std::int32_t count) {
    findings_.push_back({date, static_cast<std::uint8_t>(kind), count});
    // The first two totals count findings, the third adds up weekdays, so one run of 4 days raises
    // it by 4.
    if (kind == PriceChangeFinding)
        ++changeCount_;
    else if (kind == WrongRelationFinding)
        ++relationCount_;
    else if (kind == VoidDaysFinding)
        voidDayCount_ += count;
}

bool TErrList::First() {
    cursor_ = 0;
    return !findings_.empty();
}

bool TErrList::Next() {
    // At the end the cursor stays on the last finding.
    if (cursor_ + 1 >= findings_.size())
        return false;
    ++cursor_;
    return true;
}

std::string TErrList::KindText() const {
    std::string text;
    if (changeCount_ != 0)
        text += "1,";
    if (relationCount_ != 0)
        text += "2,";
    if (voidDayCount_ != 0)
        text += "3";
    if (!text.empty() && text.back() == ',')
        text.pop_back();
    return text;
}

}  // namespace morvalen::kasdb
