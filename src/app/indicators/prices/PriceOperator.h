// What the two leaves of the indicator graph share: an instrument's price columns along their dates.
#pragma once

#include <array>

#include "app/indicators/operators/OperatorBag.h"

namespace morvalen {

/// In the order of the model language's instruments; the numbers are stored in presentations.
enum class PriceField { Open, Close, High, Low, Vol, Evol };
inline constexpr int priceFieldCount = 6;

/// The name of the price operators' output: "Open" to "Evol". Empty for any other number.
[[nodiscard]] std::string_view getPriceFieldName(PriceField field);

class PriceOperator : public Operator {
public:
    [[nodiscard]] std::string_view itemName() const override { return itemCode_; }
    [[nodiscard]] ForwardShift forwardShift() const override { return forward_; }

protected:
    /// No series is longer; the newest bars are kept.
    static constexpr int mostBars = 1 << 20;

    /// Makes the first `columnCount` columns.
    PriceOperator(AppContext& context, const ParameterBlock& parameters, int columnCount);

    [[nodiscard]] static bool namesAnItem(const ParameterBlock& parameters);

    [[nodiscard]] FloatVec& column(PriceField field) { return *columns_[static_cast<std::size_t>(field)]; }
    /// Gives the dates and all columns this length.
    void resize(int length);
    void shrinkToFit();
    /// Adds a bar without prices.
    void appendPlaceholder(Time date);
    /// Leaves `format`, filled with the instrument's name, as the context's error text.
    void reportMissingData(const TextId& format) const;

    AppContext& context_;
    const std::string itemCode_;
    const Time startDate_;
    const Time stopDate_;
    const ForwardShift forward_;

private:
    std::vector<FloatVec*> columns_;
};

}  // namespace morvalen
