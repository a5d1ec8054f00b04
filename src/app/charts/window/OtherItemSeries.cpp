/*
 * Answers requests for one output of one instrument from a map, and on a miss builds the series
 * from the time axis's operator block with the other item's code put in. `refresh` later brings
 * the loaded series up to date against the same dates.
 */
#include "app/charts/window/OtherItemSeries.h"

namespace morvalen {

const FloatVec* OtherItemSeries::find(std::string_view code, std::string_view output) {
    const std::pair<std::string, std::string> key(code, output);
    if (const auto known = series_.find(key); known != series_.end())
        return &known->second.values();

    const ParameterBlock* prices = axisSpec_.block("OprSpec");
    if (!prices || !prices->block("OprPB"))
        return nullptr;
    ParameterBlock request;
    request.setText("vecName", output);
    request.setBlock("OprSpec", *prices);
    request.block("OprSpec")->block("OprPB")->setText("ItemCode", code);

    const auto added = series_.try_emplace(key, bag_, &request, dates_).first;
    if (added->second)
        return &added->second.values();
    // A failed entry must not stay: the lookup above would return its values as if they had
    // loaded.
    series_.erase(added);
    return nullptr;
}

void OtherItemSeries::refresh() {
    for (auto& [key, series] : series_)
        series.refresh(dates_);
}

}  // namespace morvalen
