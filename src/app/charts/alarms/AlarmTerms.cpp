/*
 * Computes an alarm line's value on a date from its start value and yearly growth.
 */
#include "app/charts/alarms/AlarmTerms.h"

#include "app/charts/alarms/TradingYears.h"

namespace morvalen {

float AlarmTerms::valueAt(Time date) const {
    if (valueType == crossing::None || isUndefined(valueStart) || !timeStart.isValid())
        return valueStart;
    // At 10 percent on 200 this is 20 a year, not compounded.
    const double growth = absGrowth ? valueChange : 0.01 * valueChange * valueStart;
    const double years = tradingYearsBetween(timeStart, date.isValid() ? date : Time::now());
    return static_cast<float>(valueStart + growth * years);
}

}  // namespace morvalen
