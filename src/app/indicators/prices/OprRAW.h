// The operator "RAW": one instrument's daily, weekly or monthly prices from the market database.
#pragma once

#include "app/indicators/prices/PriceOperator.h"

namespace morvalen {

/// Reads "ItemCode", "StartDate", "StopDate", "DateType", "Interval", "Forward" and "ForwardOn", and has the
/// outputs of `PriceField`.
class OprRAW : public PriceOperator {
public:
    static constexpr int noPrices = 1;
    static constexpr int noItemCode = 104;
    static constexpr int unsupportedPeriod = 6802;

    /// Gets a random walk unless it has prices.
    static constexpr std::string_view testItem = "R99999";

    OprRAW(OperatorBag& bag, const ParameterBlock& parameters);

    /// Every trading day, week or month from the first date to the last, also those without prices.
    [[nodiscard]] const TimeVec& timeAxis() const override { return calendar_; }
    /// Loads the series again, which also takes in corrections and splits. A failed load leaves the operator
    /// not ready until a later one succeeds.
    bool recompute() override;

private:
    /// The new status.
    int load();
    int loadPrices(Time last, TimeVec& eventDates);
    void makeRandomSeries(Time last);
    void extendIntoFuture();
    [[nodiscard]] Time nextDate(Time date) const;

    const BarPeriod period_;
    TimeVec calendar_;
};

}  // namespace morvalen
