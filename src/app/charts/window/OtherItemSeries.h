// The prices and volumes of any instrument along a chart's time axis, loaded when first asked for.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "app/charts/graphs/OperatorUse.h"

namespace morvalen {

class OtherItemSeries {
public:
    /// `axisSpec` is the block of the time axis, whose operator is used with another item.
    OtherItemSeries(OperatorBag& bag, const ParameterBlock& axisSpec, const TimeVec& dates)
        : bag_(bag), axisSpec_(axisSpec), dates_(dates) {}

    /// Null when the item has no such output. A series keeps its address.
    [[nodiscard]] const FloatVec* find(std::string_view code, std::string_view output);
    /// Takes in new data, after the time axis has.
    void refresh();

private:
    OperatorBag& bag_;
    const ParameterBlock& axisSpec_;
    const TimeVec& dates_;
    std::map<std::pair<std::string, std::string>, AttachedVector<FloatVec>> series_;
};

}  // namespace morvalen
