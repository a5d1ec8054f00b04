// The findings of one object's price check: price changes, wrong relations and runs of weekdays without
// data, in the order they were found, with the object's day counts.
#pragma once

#include <cstdint>
#include <vector>

#include "database/prices/PriceTypes.h"

namespace morvalen::kasdb {

/// The kinds of finding, numbered as the user sees them.
enum FindingKind : std::uint8_t { PriceChangeFinding = 1, WrongRelationFinding = 2, VoidDaysFinding = 3 };

class TErrList {
public:
    struct Finding {
        /// Kinds 1 and 2: the record's date word; kind 3: the first weekday of the run.
        QXTime date;
        std::uint8_t kind = 0;
        /// Kind 1: the change in percent; kind 2: 0; kind 3: the weekdays of the run.
        std::int32_t count = 0;
    };

    void Clear();
    void Add(QXTime date, int kind, std::int32_t count);

    /// The read cursor; the fields below it are valid after a true answer.
    bool First();
    bool Next();
    [[nodiscard]] QXTime CurDate() const { return findings_[cursor_].date; }
    [[nodiscard]] int CurKind() const { return findings_[cursor_].kind; }
    [[nodiscard]] std::int32_t CurCount() const { return findings_[cursor_].count; }

    [[nodiscard]] int Count() const { return static_cast<int>(findings_.size()); }
    [[nodiscard]] int OpenDays() const { return openDays_; }
    [[nodiscard]] int ClosedDays() const { return closedDays_; }
    [[nodiscard]] int ChangeCount() const { return changeCount_; }
    [[nodiscard]] int RelationCount() const { return relationCount_; }
    [[nodiscard]] int VoidDayCount() const { return voidDayCount_; }
    /// Set once the object's prices were edited after the list was filled.
    [[nodiscard]] bool Changed() const { return changed_; }
    void SetDayCounts(int openDays, int closedDays) {
        openDays_ = openDays;
        closedDays_ = closedDays;
    }
    void SetChanged(bool changed) { changed_ = changed; }

    [[nodiscard]] const std::vector<Finding>& findings() const { return findings_; }
    /// "1,3" of the kinds found, without a trailing comma.
    [[nodiscard]] std::string KindText() const;

private:
    std::vector<Finding> findings_;
    std::size_t cursor_ = 0;
    int openDays_ = 0;
    int closedDays_ = 0;
    int changeCount_ = 0;
    int relationCount_ = 0;
    int voidDayCount_ = 0;
    bool changed_ = false;
};

}  // namespace morvalen::kasdb
