// The operator "PAF": the columns of a point-and-figure chart.
#pragma once

#include "app/indicators/operators/Indicator.h"

namespace morvalen {

/// Takes the close, the high and the low, and reads "percent", "Hallborn", "priceStep", "reversal" and
/// "huvudregel". It is computed once, and not built from fewer than three bars or with a setting out of
/// range.
///
/// - "PaF" is the price at the end of the column that stands after each bar.
/// - "PaFHigh" and the index output "LevHigh" are the top of a rising column, as a price and as a signed
///   count of boxes from the start price. "PaFLow" and "LevLow" are the bottom of a falling one. Both pairs
///   are defined on the bar of a reversal, and otherwise one.
///
/// The bag's operator is reached with `std::dynamic_pointer_cast<OprPAF>`.
class OprPAF : public indicators::IndicatorOperator {
public:
    OprPAF(OperatorBag& bag, const ParameterBlock& parameters);

    /// The price that lies `boxes` above `price`, or below it for a negative count.
    [[nodiscard]] float stepPrice(float price, int boxes) const;
};

}  // namespace morvalen
