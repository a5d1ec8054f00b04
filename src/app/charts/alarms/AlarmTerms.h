// What the user has asked of a price alarm: a line over time, and the way in which it is to be crossed.
#pragma once

#include <string>

#include "foundation/core/Time.h"
#include "foundation/core/Undefined.h"

namespace morvalen {

/// The bits of a condition. The numbers are stored in files.
namespace crossing {
inline constexpr int None = 0;
inline constexpr int FromAbove = 1;
inline constexpr int FromBelow = 2;
}  // namespace crossing

/// Members are named for their keys in the alarm file (docs/formats/alarms.md).
struct AlarmTerms {
    std::string itemCode;
    std::string comment;
    bool mSig = false;  ///< one of tomorrow's signals, which has neither growth nor a volume condition

    Time timeStart = Time::now().subtract(TimeUnit::Days, 1);
    Time timeStop = Time::now().add(TimeUnit::Months, 1);

    /// When undefined, it becomes the first price that is seen times 1 + `valueChange`.
    float valueStart = undefinedFloat;
    /// The growth in a year: in the price's unit with `absGrowth`, else in percent of `valueStart`.
    float valueChange = 0;
    bool absGrowth = false;
    /// With no condition the line is flat, and the dates do not count.
    int valueType = crossing::FromBelow;

    float volumeStart = 0;
    int volumeType = crossing::None;
    bool useVolDeal = false;  ///< the volume of the latest deal counts instead of the day's

    /// The line is straight over weekdays, also when it grows in percent. An invalid date means now.
    [[nodiscard]] float valueAt(Time date = {}) const;
};

}  // namespace morvalen
