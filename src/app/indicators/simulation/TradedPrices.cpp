/*
 * Finds the holes in price series, fills them from earlier periods, and chooses the series and the
 * period that a trade alternative reads. The hole search lets a caller read a whole stretch
 * directly, and only from the first hole on is each price looked up singly.
 */
#include "app/indicators/simulation/TradedPrices.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace morvalen::simulation {

int firstHole(const float* prices, const float* highs, int first, int last) {
    int period = first;
#if defined(__SSE2__)
    // A position is held over thousands of periods between two events, and the test of every price by
    // itself took a third of the time of holding it. Four are tested at once by their bits.
    const __m128i undefined = _mm_set1_epi32(static_cast<int>(undefinedFloatBits));
    const __m128i gap = _mm_set1_epi32(static_cast<int>(gapFloatBits));
    const auto holesIn = [&](const float* series) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(series + period));
        return _mm_or_si128(_mm_cmpeq_epi32(four, undefined), _mm_cmpeq_epi32(four, gap));
    };
    // `last` is included, so a block needs period + 3 to be within it. From 0 to 9 the blocks
    // start at 0 and 4, and the loop below tests 8 and 9.
    for (; period + 3 <= last; period += 4) {
        const __m128i holes = highs ? _mm_or_si128(holesIn(prices), holesIn(highs)) : holesIn(prices);
        // Each lane gives one bit, the lowest for the earliest period: bits 0100 mean a hole at
        // period + 2.
        if (const int lanes = _mm_movemask_ps(_mm_castsi128_ps(holes)); lanes != 0)
            return period + std::countr_zero(static_cast<unsigned>(lanes));
    }
#endif
    while (period <= last && FilledSeries::isPrice(prices[period]) &&
           (!highs || FilledSeries::isPrice(highs[period])))
        ++period;
    return period;
}

// Walks back to a price, a close or the period answered last. If 5 and 6 are empty and 4 costs 10,
// asking for 5 walks to 4, and asking for 6 stops at 5 and reuses the 10.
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
    // A delayed alternative reads period 8 when asked for 7, so the series must reach one period
    // beyond the last one asked for.
    delay_ = price == NextClose || price == NextLow || price == NextMean ? 1 : 0;
    isMean_ = price == NextMean || price == Mean;
    if (isMean_ || price == NextLow || price == Low)
        main_ = FilledSeries(inputs.low, inputs.close);
}

}  // namespace morvalen::simulation
