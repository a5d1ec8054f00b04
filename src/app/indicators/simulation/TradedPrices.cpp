#include "app/indicators/simulation/TradedPrices.h"

namespace morvalen::simulation {

float FilledSeries::lastKnown(int period) const {
    int known = period;
    while (known >= 0 && known != filledPeriod_ && !isPrice(prices_[known]) && !isPrice(close_[known]))
        --known;
    if (known < 0)
        filledPrice_ = 0;
    else if (known != filledPeriod_)
        filledPrice_ = isPrice(prices_[known]) ? prices_[known] : close_[known];
    filledPeriod_ = period;
    return filledPrice_;
}

TradedPrice::TradedPrice(int alternative, const TradeInputs& inputs)
    : main_(inputs.close, inputs.close), high_(inputs.high, inputs.close) {
    using enum TradePrice;
    const auto price = static_cast<TradePrice>(alternative);
    delay_ = price == NextClose || price == NextLow || price == NextMean ? 1 : 0;
    isMean_ = price == NextMean || price == Mean;
    if (isMean_ || price == NextLow || price == Low)
        main_ = FilledSeries(inputs.low, inputs.close);
}

}  // namespace morvalen::simulation
