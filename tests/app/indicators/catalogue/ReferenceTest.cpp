// The signal, stop, rule, trend and point-and-figure indicators against plain restatements of their
// formulas, written apart from the kernels, bar by bar and without shared windows.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>

#include "support/indicators/Indicators.h"

namespace morvalen::test {
namespace {

using Series = std::vector<float>;
using Lines = std::map<std::string, Series>;

// Recomputes the indicators bar by bar and compares the results with the operators' outputs.
// Random prices, some with holes, go to the engine as they are, while the reference functions get
// a filled copy. The references share a pattern: l is the last bar, f the first usable one, and f
// moves forward as each window takes up bars. Settings or lengths outside the limits give lines
// without values, and the operator is expected to do the same. The helper expectLines then checks
// where values are defined and how near they are.
struct Prices {
    Series low, high, close;
    int first = 0;  ///< the first bar on which all three have values
};

/// A walk with fine steps, so that no band or stop is met exactly, and `leading` bars without prices.
Prices walk(unsigned seed, int count, int leading) {
    std::mt19937 random(seed);
    // Gives a fraction from 0 up to but not including 1, in steps of 1/range. The raw generator
    // output is used because the standard fixes it, whereas its distributions may differ between
    // libraries.
    const auto fraction = [&](int range) { return static_cast<float>(random() % range) / range; };
    Prices prices;
    float close = 100;
    for (int i = 0; i < count; ++i) {
        // A step lies between -2 and 2, plus a drift of 0.3 that changes sign every 60 bars, so
        // that trends in both directions occur.
        close += 4 * fraction(10007) - 2 + (i / 60 % 2 == 0 ? 0.3f : -0.3f);
        const bool isGap = i < leading;
        prices.close.push_back(isGap ? none : close);
        prices.high.push_back(isGap ? none : close + 0.1f + 2 * fraction(997));
        prices.low.push_back(isGap ? none : close - 0.1f - 2 * fraction(991));
    }
    prices.first = leading;
    return prices;
}

/// Undefined values and gap markers inside the series, a run of them, and lows that start a bar later.
Prices withHoles(Prices prices) {
    // The first bars stay whole, so every hole made here has a value somewhere before it for
    // filled() to copy.
    for (int i = prices.first + 4; i < std::ssize(prices.close); ++i) {
        if (i % 23 == 5 || (i >= 100 && i < 105))
            prices.close[i] = none;
        if (i % 31 == 7)
            prices.high[i] = gapFloat;
        if (i % 37 == 11)
            prices.low[i] = none;
    }
    // Blanks the low on the first bar and moves first past it. With first at 2, low[2] goes and
    // the common start becomes bar 3.
    prices.low[prices.first++] = none;
    return prices;
}

/// What the operators do before they compute: every hole takes the value before it. No price is 0.
Prices filled(Prices prices) {
    for (Series* series : {&prices.low, &prices.high, &prices.close}) {
        // Runs forwards, so a run of holes passes one value along: closes 100 to 104 all become
        // close 99. The element at first must hold a price, as nothing before it is looked at.
        for (int i = prices.first + 1; i < std::ssize(*series); ++i) {
            if (isUndefined((*series)[i]) || isGap((*series)[i]) || (*series)[i] == 0)
                (*series)[i] = (*series)[i - 1];
        }
    }
    return prices;
}

// Both ends are included, and from must not exceed to.
float highest(const Series& x, int from, int to) {
    return *std::max_element(x.begin() + from, x.begin() + to + 1);
}

float lowest(const Series& x, int from, int to) {
    return *std::min_element(x.begin() + from, x.begin() + to + 1);
}

// Adds in double, so that the rounding of long windows stays far below the tolerance of the
// comparison.
double sumOf(const Series& x, int from, int to) {
    double sum = 0;
    for (int j = from; j <= to; ++j)
        sum += x[j];
    return sum;
}

/// Both outputs, every output element undefined below the first valid bar, and all of them after a refusal.
Lines cleared(Lines lines, int first) {
    // The clamp lets callers pass a bar beyond the end, which clears the whole series.
    for (auto& [name, series] : lines)
        std::fill(series.begin(), series.begin() + std::clamp(first, 0, static_cast<int>(series.size())),
                  none);
    return lines;
}

// Follows a stop under or over the price and changes sides when a bar crosses it. While long the
// stop is in sarl, while short in sars, and on a bar of change in both.
Lines parabolic(const Prices& p, float limit, float step) {
    const int l = static_cast<int>(p.high.size()) - 1;
    const Series& H = p.high;
    const Series& L = p.low;
    Series sars(l + 1, none), sarl(l + 1, none), r(l + 1, none);
    Series buy(l + 1, 0), sell(l + 1, 0), sellShort(l + 1, 0), cover(l + 1, 0);
    int f = p.first;
    // After a refusal the stops are undefined but the signals are 0. The limits are doubles, so a
    // float setting that rounds across one is judged by its rounded value.
    if (f + 7 >= l || limit < 0.01 || limit > 1.0 || step < 0.001 || step > 1.0) {
        return {{"SARS", sars}, {"SARL", sarl},       {"r", r},        {"Buy", buy},
                {"Sell", sell}, {"Short", sellShort}, {"Cover", cover}};
    }
    const float hh = highest(H, f, f + 4);
    const float ll = lowest(L, f, f + 4);
    f += 5;
    // Five bars give the starting range, and the next one picks the side. With a range of 100 to
    // 110 and a bar from 105 to 108, the low is 5 above the bottom and the high 2 below the top,
    // so it starts long with its stop at 100.
    bool isLong = L[f] - ll > hh - H[f];
    (isLong ? sarl : sars)[f] = isLong ? ll : hh;
    f += 1;
    float af = 0;
    float longExtreme = H[f];
    float shortExtreme = L[f];
    for (int i = f; i <= l; ++i) {
        // The stop speeds up by one step per bar up to the limit, and starts again from 0 after a
        // change of side.
        af = af + step;
        if (!(af < limit))
            af = limit;
        if (isLong) {
            longExtreme = std::max(longExtreme, H[i]);
            // With a stop of 100, an extreme of 110 and a factor of 0.02, the new stop is 100.2.
            // If the previous low was 100.1 and the present low is 100.5, the stop is held at
            // 100.1.
            const float s = (longExtreme - sarl[i - 1]) * af + sarl[i - 1];
            sarl[i] = s > L[i - 1] && L[i] > s ? L[i - 1] : s;
            // The low has fallen through the stop. The short side begins at once, with the highest
            // price so far as its stop and this low as its extreme.
            if (sarl[i] > L[i]) {
                sars[i] = longExtreme;
                isLong = false;
                shortExtreme = L[i];
                af = 0;
            }
        } else {
            shortExtreme = std::min(shortExtreme, L[i]);
            const float s = sars[i - 1] - (sars[i - 1] - shortExtreme) * af;
            // The mirror image: a stop that has come down below the previous high is held at that
            // high, unless the present bar reaches it.
            sars[i] = H[i - 1] > s && s > H[i] ? H[i - 1] : s;
            if (H[i] > sars[i]) {
                sarl[i] = shortExtreme;
                isLong = true;
                longExtreme = H[i];
                af = 0;
            }
        }
    }
    // The line in force, and the signals of the two stops.
    r[f] = isDefined(sars[f]) ? sars[f] : sarl[f];
    // On a bar of change both stops are defined, and the line takes the one that was absent a bar
    // earlier, which is the new side's.
    for (int i = f + 1; i <= l; ++i) {
        if (isUndefined(sars[i]))
            r[i] = sarl[i];
        else if (isUndefined(sarl[i]))
            r[i] = sars[i];
        else
            r[i] = isUndefined(sars[i - 1]) ? sars[i] : sarl[i];
    }
    // Stays false until the first buy. Until then there are no sell or short signals, and that
    // first buy covers nothing.
    bool opened = false;
    // A signal needs the bar on either side of it, so neither the first nor the last bar can have
    // one.
    for (int i = f + 1; i < l; ++i) {
        if (isUndefined(sarl[i - 1]) && isUndefined(sars[i + 1])) {
            buy[i] = 1;
            cover[i] = opened;
            opened = true;
        } else if (isUndefined(sarl[i + 1]) && isUndefined(sars[i - 1]) && opened) {
            sellShort[i] = sell[i] = 1;
        }
    }
    // The starting stop lies one bar below f and is cleared with the rest. The signals join after
    // the clearing, so their early bars stay 0 and not undefined.
    Lines lines = cleared({{"SARS", sars}, {"SARL", sarl}, {"r", r}}, f);
    lines.insert({{"Buy", buy}, {"Sell", sell}, {"Short", sellShort}, {"Cover", cover}});
    return lines;
}

// Places a band k mean ranges either side of the previous close and shows the one that trails the
// price. With a previous close of 100, a mean range of 2 and k of 1, the bands are 98 and 102.
Lines volatilityBands(const Prices& p, int n, float k) {
    const int l = static_cast<int>(p.close.size()) - 1;
    Series lower(l + 1, none), upper(l + 1, none);
    int f = p.first;
    if (f + n + 1 >= l || n < 2 || n > 49 || k < 0.1 || k > 10.0)
        return {{"Lower", lower}, {"Upper", upper}};
    f += n;
    // The mean range covers n bars and includes bar i itself, although the bands start from the
    // close before it.
    const auto width = [&](int i) {
        double sum = 0;
        for (int j = i - n + 1; j <= i; ++j)
            sum += p.high[j] - p.low[j];
        return static_cast<float>(sum / n);
    };
    for (int i = f; i <= l; ++i) {
        lower[i] = p.close[i - 1] - k * width(i);
        upper[i] = k * width(i) + p.close[i - 1];
    }
    bool isLong = p.close[f] > p.close[f - 1];
    // While long the upper band is hidden, while short the lower. A close at or through the
    // visible band changes the side, and that bar keeps both.
    for (int i = f; i <= l; ++i) {
        if (isLong && p.close[i] > lower[i])
            upper[i] = none;
        else if (!isLong && upper[i] > p.close[i])
            lower[i] = none;
        else
            isLong = !isLong;
    }
    return cleared({{"Lower", lower}, {"Upper", upper}}, f);
}

// The line r is the mean of low, high and close. The four rules are distances past a trigger
// price, so a positive value means that the bar went through it.
Lines pivotRules(const Prices& p, int n) {
    const int l = static_cast<int>(p.close.size()) - 1;
    const Series &L = p.low, &H = p.high, &C = p.close;
    Lines lines;
    for (const char* name : {"r", "Buy", "Sell", "Short", "Cover"})
        lines[name] = Series(l + 1, none);
    int f = p.first;
    if (f + n + 1 >= l || n < 3 || n > 49)
        return lines;
    // The longest look back reaches n + 1 bars, to i - n - 1, so values start that far after the
    // first price.
    f += n + 1;
    const auto pivot = [&](int i) { return (L[i] + H[i] + C[i]) / 3; };
    for (int i = f; i <= l; ++i) {
        lines["r"][i] = pivot(i);
        // If the previous bar ran from 98 to 102 and closed at 100, its pivot is 100 and the
        // trigger 200 - 196 + 102 = 106. A high of 107 gives 1.
        lines["Buy"][i] = H[i] - ((2 * pivot(i - 1) - 2 * L[i - 1]) + H[i - 1]);
        // The window holds the n + 1 bars before this one. If the bar itself were in it, the
        // result could never be positive.
        lines["Sell"][i] = lowest(L, i - n - 1, i - 1) - L[i];
        lines["Short"][i] = ((2 * pivot(i - 1) - 2 * H[i - 1]) + L[i - 1]) - L[i];
        lines["Cover"][i] = H[i] - highest(H, i - n - 1, i - 1);
    }
    return cleared(lines, f);
}

Lines trueRangeChanges(const Prices& p, std::array<int, 3> spans, std::array<float, 3> weights) {
    const int l = static_cast<int>(p.close.size()) - 1;
    Series r(l + 1, none);
    int f = p.first;
    const int longest = std::ranges::max(spans);
    // The weight limits are themselves refused. As a float 0.2 lies just above the double 0.2 and
    // passes, while 10 is exact and fails.
    if (f + longest + 3 >= l || std::ranges::min(spans) < 3 || longest >= 50 ||
        std::ranges::min(weights) <= 0.2 || std::ranges::max(weights) >= 10.0)
        return {{"r", r}};
    f += 2;
    Series range(l + 1, 0);
    // The range of a bar is widened to the previous close where the price jumped: a bar from 105
    // to 108 after a close of 100 has a range of 8.
    for (int i = f; i <= l; ++i)
        range[i] = std::max({p.high[i] - p.low[i], p.high[i] - p.close[i - 1], p.close[i - 1] - p.low[i]});
    f += longest;
    // Compares the range with those of three earlier bars. A range of 4 against 3, 2 and 1 with
    // weights 1, 1.5 and 2 gives 1 + 3 + 6 = 10.
    for (int k = f; k <= l; ++k) {
        r[k] = (range[k] - range[k - spans[0]]) * weights[0] + (range[k] - range[k - spans[1]]) * weights[1] +
               (range[k] - range[k - spans[2]]) * weights[2];
    }
    return cleared({{"r", r}}, f);
}

// Measures how far the typical price lies from its mean, in units of the mean deviation times c.
// With a distance of 5 and a scaled deviation of 4 the result is 1.25.
Lines typicalPriceDeviation(const Prices& p, int n, float c) {
    const int l = static_cast<int>(p.close.size()) - 1;
    Series r(l + 1, none);
    int f = p.first;
    if (f + 2 * n >= l || n < 3 || n > 99 || c <= 0.001 || c >= 2.0)
        return {{"r", r}};
    Series typical(l + 1, 0), mean(l + 1, 0);
    for (int i = f; i <= l; ++i)
        typical[i] = (p.low[i] + p.high[i] + p.close[i]) / 3;
    for (int i = f + n - 1; i <= l; ++i)
        mean[i] = static_cast<float>(sumOf(typical, i - n + 1, i) / n);
    f += 2 * n - 1;
    for (int i = f; i <= l; ++i) {
        double deviations = 0;
        // Takes n + 1 bars, from i - n to i, though the sum is divided by n. Both counts are part
        // of the expected values.
        for (int k = 0; k <= n; ++k)
            deviations += std::abs(typical[i - k] - mean[i]);
        const auto q = static_cast<float>(deviations / n * c);
        // Where prices hardly move the divisor nears 0, so the bar stays undefined here and is
        // dealt with below.
        if (q > 0.001)
            r[i] = (typical[i] - mean[i]) / q;
    }
    // Bars without a result at the start push the first valid bar forward, and later ones repeat
    // the value before them. If none but the last bar could remain, the whole line is undefined.
    while (f < l && isUndefined(r[f]))
        ++f;
    if (f >= l)
        return {{"r", Series(l + 1, none)}};
    for (int i = f + 1; i <= l; ++i) {
        if (isUndefined(r[i]))
            r[i] = r[i - 1];
    }
    return cleared({{"r", r}}, f);
}

// Weighs the reach of prices above a middle line against the reach below it. The value for a bar
// looks g bars ahead, so the finished lines are moved g bars later.
Lines trendIndices(const Prices& p, int b, int g, float w, int n) {
    const int l = static_cast<int>(p.high.size()) - 1;
    Series tmi(l + 1, none), nti(l + 1, none), pti(l + 1, none);
    int f = p.first;
    if (f + 2 * b + g + n >= l || b < 3 || b > 99 || g < 3 || g > 99 || w <= 0.01 || w >= 100.0 || n < 3 ||
        n > 99)
        return {{"TMI", tmi}, {"NTI", nti}, {"PTI", pti}};
    const float h = w * 0.5f;
    // Zeros and not undefined values, because the sums and means below also read bars that the
    // loops leave unset.
    std::fill(tmi.begin() + f, tmi.end(), 0.0f);
    std::fill(nti.begin() + f, nti.end(), 0.0f);
    std::fill(pti.begin() + f, pti.end(), 0.0f);
    f += b;
    // For now tmi holds the middle of the last b bars. The index overwrites it once both reaches
    // have been worked out.
    for (int k = f; k <= l; ++k)
        tmi[k] = (lowest(p.low, k - b + 1, k) + highest(p.high, k - b + 1, k)) * 0.5f;
    // Stops where the window of g bars would pass the last one; the remaining bars keep their
    // zeros.
    for (int i = f; i <= l - g + 1; ++i) {
        const float U = highest(p.high, i, i + g - 1);
        const float D = lowest(p.low, i, i + g - 1);
        const float m = tmi[i];
        // The longer reach counts, less half the band. With a middle of 100, a high of 106, a low
        // of 97 and h of 0.5, pti becomes 5.5 and nti stays 0.
        if (U - m > m - D)
            pti[i] = U - (m + h);
        else
            nti[i] = (m - h) - D;
    }
    // Negative reaches are raised to 0 from f + g on; the g bars before that keep theirs.
    for (int k = f + g; k <= l; ++k) {
        pti[k] = std::max(pti[k], 0.0f);
        nti[k] = std::max(nti[k], 0.0f);
    }
    // The index runs from -1 to 1. Sums of 30 up and 10 down give 20 / 40 = 0.5, and two sums near
    // 0 give 0 in place of a division by it.
    for (int k = f + b; k <= l; ++k) {
        const double P = std::abs(sumOf(pti, k - b + 1, k));
        const double N = std::abs(sumOf(nti, k - b + 1, k));
        tmi[k] = P + N > 1e-6 ? static_cast<float>((P - N) / (P + N)) : 0;
    }
    Series ntiMean(l + 1, 0), ptiMean(l + 1, 0);
    for (int k = f; k <= l; ++k) {
        pti[k] /= h;
        nti[k] /= h;
    }
    for (int k = f + n - 1; k <= l; ++k) {
        ntiMean[k] = static_cast<float>(sumOf(nti, k - n + 1, k) / n);
        ptiMean[k] = static_cast<float>(sumOf(pti, k - n + 1, k) / n);
    }
    f += b + g + n;
    // After the move a bar depends on prices no later than the bar before it. The loop runs from
    // the end because tmi is shifted in place, and going forwards would read values already moved.
    for (int k = l; k >= f; --k) {
        nti[k] = ntiMean[k - g];
        pti[k] = ptiMean[k - g];
        tmi[k] = tmi[k - g];
    }
    return cleared({{"TMI", tmi}, {"NTI", nti}, {"PTI", pti}}, f);
}

// Sets the upward and downward moves of a window against its total range (SPI, SNI), takes from
// them the strength of direction (SI), and smooths that twice (SSI, MSSI).
Lines directionalMovement(const Prices& p, int n) {
    const int l = static_cast<int>(p.close.size()) - 1;
    const Series &L = p.low, &H = p.high, &C = p.close;
    Lines lines;
    for (const char* name : {"SPI", "SNI", "SI", "SSI", "MSSI"})
        lines[name] = Series(l + 1, none);
    // Kept without values for the refusals further down, where some of the lines have already been
    // filled.
    const Lines refused = lines;
    int f = p.first;
    if (f + 3 * (n + 1) >= l || n < 3 || n > 49)
        return lines;
    f += 1;
    Series move(l + 1, 0), range(l + 1, 0);
    for (int i = f; i <= l; ++i) {
        const float up = H[i] - H[i - 1] > 0 ? H[i] - H[i - 1] : 0;
        const float down = L[i] - L[i - 1] < 0 ? L[i] - L[i - 1] : 0;
        // Keeps the larger of the two moves, with its sign. A high up by 2 and a low down by 3
        // leave -3, and equal moves count as down.
        move[i] = up > std::abs(down) ? up : down;
        range[i] = std::max({std::abs(H[i] - L[i]), std::abs(H[i] - C[i - 1]), std::abs(C[i - 1] - L[i])});
    }
    f += n;
    Series sp(l + 1, 0), sn(l + 1, 0), st(l + 1, 0);
    for (int k = f; k <= l; ++k) {
        double up = 0, down = 0, total = 0;
        // The window is n + 1 bars, from k - n to k, and its first one starts where the moves do.
        for (int j = k - n; j <= k; ++j) {
            up += move[j] > 1e-6 ? move[j] : 0;
            down += move[j] < -1e-6 ? -move[j] : 0;
            total += range[j];
        }
        sp[k] = static_cast<float>(up);
        sn[k] = static_cast<float>(down);
        st[k] = static_cast<float>(total);
    }
    // Passes over opening bars whose windows have no range, so that the divisor at f is usable and
    // later bars can fall back on the one before.
    while (st[f] < 1e-4 && f < l)
        ++f;
    if (f >= l)
        return refused;
    Series &spi = lines["SPI"], &sni = lines["SNI"], &si = lines["SI"];
    // Gives the first bar something to repeat if its window has a range but no direction.
    si[f - 1] = 0;
    for (int k = f; k <= l; ++k) {
        if (st[k] < 1e-4)
            st[k] = st[k - 1];
        spi[k] = sp[k] / st[k];
        sni[k] = sn[k] / st[k];
        // Shares of 0.3 up and 0.1 down give 0.2 / 0.4 = 0.5. Without movement either way the
        // previous strength is repeated.
        si[k] = spi[k] + sni[k] > 1e-4 ? std::abs(spi[k] - sni[k]) / (spi[k] + sni[k]) : si[k - 1];
    }
    f += n;
    if (f >= l)
        return refused;
    for (int k = f; k <= l; ++k)
        lines["SSI"][k] = static_cast<float>(sumOf(si, k - n, k) / (n + 1));
    f += n;
    if (f >= l)
        return refused;
    // The mean of two smoothed values n bars apart, which is why this line starts n bars after
    // SSI. The other four are then cleared to the same start.
    for (int k = f; k <= l; ++k)
        lines["MSSI"][k] = (lines["SSI"][k] + lines["SSI"][k - n]) * 0.5f;
    return cleared(lines, f);
}

// The defaults stand for a chart built without settings, so they must agree with those of the
// operator.
struct BoxRule {
    bool percent = false;
    bool hallborn = false;
    float step = 3;
    int reversal = 3;
    bool mainRule = false;
};

// A percent box down undoes one up: at 3 percent, 100 rises by 3 to 103, and 103 falls by 3 to
// 100. Percent is tested first, so it decides the size even when hallborn is set as well.
float boxSize(const BoxRule& rule, float p, bool up) {
    if (rule.percent)
        return up ? p * rule.step / 100 : p - p / ((rule.step + 100) / 100);
    if (rule.hallborn) {
        // Downwards the price is taken a little lower, so that at the edge of two sizes the
        // smaller box applies. At 10 a box up is 0.5, while 9.98 gives 0.25 down.
        const double x = up ? p : p - 0.02;
        return x < 9.99      ? 0.25f
               : x < 19.99   ? 0.5f
               : x < 39.99   ? 1
               : x < 79.99   ? 2
               : x < 399.99  ? 4
               : x < 1199.99 ? 8
                             : 20;
    }
    return rule.step;
}

// Moves p by whole boxes towards the bar's extreme and returns how many fitted. From 102 with
// boxes of 3 and a high of 109 it passes 105 and 108 and returns 2. It gives -1 if the extreme
// lies behind p, and 0 if it is less than a box away. A box must be large enough to change p.
int countBoxes(const BoxRule& rule, bool rising, float& p, float h, float lo) {
    if (rising ? h < p : p < lo)
        return -1;
    int k = 0;
    for (;;) {
        const float next = rising ? p + boxSize(rule, p, true) : p - boxSize(rule, p, false);
        if (rising ? next > h : next < lo)
            return k;
        p = next;
        ++k;
    }
}

struct Columns {
    Lines lines;
    std::vector<int> levLow, levHigh;
};

// Draws one column at a time. A bar may first extend the present column and then, if it also
// reaches far enough back, turn it.
Columns pointAndFigure(const Prices& prices, const BoxRule& rule) {
    const int l = static_cast<int>(prices.close.size()) - 1;
    Columns c;
    Series &paf = c.lines["PaF"] = Series(l + 1, none), &pafLow = c.lines["PaFLow"] = Series(l + 1, none),
           &pafHigh = c.lines["PaFHigh"] = Series(l + 1, none);
    c.levLow.assign(l + 1, undefinedLong);
    c.levHigh.assign(l + 1, undefinedLong);
    int f = prices.first;
    float p = std::max(prices.close[f], 0.01f);
    if (!rule.percent && !rule.hallborn)
        p = std::round(p / rule.step) * rule.step;
    if (!rule.hallborn) {
        // The step decides the decimals of the start price: 0.05 gives 5 and two decimals, 0.5
        // gives 50 and one, 3 gives 300 and none.
        const int d = static_cast<int>(rule.step * 100);
        p = d <= 9.5 ? std::round(p * 100) / 100 : d <= 99.5 ? std::round(p * 10) / 10 : std::round(p);
    }
    // The first column rises if the start lies at least as far above the low as below the high, so
    // a tie rises.
    bool rising = p - std::max(prices.low[f], 0.001f) >= std::max(prices.high[f], 0.001f) - p;
    if (rule.hallborn) {
        const float b = boxSize(rule, p, rising);
        p = std::round(p / b) * b;
    } else if (rule.percent) {
        // Percent charts start on a grid of 100 times powers of the box factor. With 3 percent,
        // 101.2 is 0.4 boxes above 100 and rounds to 100.
        const double g = std::log(1 + rule.step / 100.0);
        const int k = static_cast<int>(std::round(static_cast<float>(std::log(p / 100.0) / g)));
        p = static_cast<float>(100 * std::exp(k * g));
    }
    int level = 0;
    for (int i = f + 1; i <= l; ++i) {
        const float h = std::max(prices.high[i], 0.001f);
        const float lo = std::max(prices.low[i], 0.001f);
        const int n = countBoxes(rule, rising, p, h, lo);
        // A count of -1 or 0 leaves the level alone, but the price and level of the column are
        // still recorded for this bar.
        if (n > 0)
            level += rising ? n : -n;
        (rising ? pafHigh : pafLow)[i] = p;
        (rising ? c.levHigh : c.levLow)[i] = level;
        if (!(rule.mainRule && n >= 1)) {
            // Counts on a copy, so an attempt that falls short of the reversal leaves the column
            // where it was.
            float q = p;
            const int m = countBoxes(rule, !rising, q, h, lo);
            if (m >= rule.reversal) {
                // The boxes of the new column are counted from the end of the old one, so a rise
                // to level 3 that turns by three boxes ends at 0.
                level += rising ? -m : m;
                rising = !rising;
                (rising ? pafHigh : pafLow)[i] = q;
                (rising ? c.levHigh : c.levLow)[i] = level;
                p = q;
            }
        }
        paf[i] = p;
    }
    return c;
}

/// The average is `s` bars long, and its change is over `m` such periods.
Lines coppock(const Series& x, int s, int m, int w, bool relative) {
    const int l = static_cast<int>(x.size()) - 1;
    Series d(l + 1, 0), r(l + 1, none);
    int f = 0;
    // Three averages or sums follow one another, each using up bars. With s = 3, m = 2 and w = 4
    // the first values fall on bars 2, 8 and 20, and the smoothed result starts at bar 22.
    if ((m + w + 2) * s + f >= l || s <= 0 || w <= 0 || m <= 0)
        return {{"r", r}};
    for (int i = f + s - 1; i <= l; ++i)
        d[i] = static_cast<float>(sumOf(x, i - s + 1, i) / s);
    f += s - 1;
    // Works in place from the end, so that d[j - s * m] is still an average and not yet a change.
    for (int j = l; j >= f + s * m; --j) {
        const float p = d[j - s * m];
        const float q = p > 1e-6 ? p : 1e-6f;
        d[j] = relative ? (d[j] - p) / q : d[j] / q;
    }
    f += s * m;
    // The newest change weighs most. With w = 4 and s = 3, bar j counts four times, j - 3 three
    // times, j - 6 twice and j - 9 once. Again the order protects the values still to be read.
    for (int j = l; j >= f + s * w; --j) {
        double sum = 0;
        for (int i = 1; i <= w; ++i)
            sum += i * double{d[j - (w - i) * s]};
        d[j] = static_cast<float>(sum);
    }
    f += s * w;
    for (int i = f + s - 1; i <= l; ++i)
        r[i] = static_cast<float>(sumOf(d, i - s + 1, i) / s);
    return cleared({{"r", r}}, f + s - 1);
}

// Takes the lines that one operator is to be compared on. A misspelt name throws, because at()
// does not add entries.
Lines pick(const Lines& lines, std::initializer_list<const char*> names) {
    Lines picked;
    for (const char* name : names)
        picked[name] = lines.at(name);
    return picked;
}

/// Compares each named output with the reference: undefined in the same places, and otherwise near.
void expectLines(const OperatorRef& indicator, const Lines& expected, double tolerance) {
    ASSERT_TRUE(indicator);
    // Names outside the expected lines are not looked at. Signals are compared as 0 and 1, and an
    // output that does not exist leaves actual empty and fails on the size.
    for (const auto& [name, values] : expected) {
        SCOPED_TRACE(name);
        std::vector<float> actual;
        if (const FloatVec* series = indicator->floatOutput(name))
            actual.assign(series->begin(), series->end());
        else if (const BoolVec* signals = indicator->boolOutput(name))
            actual.assign(signals->begin(), signals->end());
        ASSERT_EQ(actual.size(), values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            ASSERT_EQ(isDefined(actual[i]), isDefined(values[i])) << "at " << i;
            if (isDefined(values[i])) {
                // The allowance grows with the value: at 2e-4 an expected 100 may be off by about
                // 0.02. A tolerance of 0 demands equality.
                ASSERT_NEAR(actual[i], values[i], tolerance * (1 + std::abs(values[i]))) << "at " << i;
            }
        }
    }
}

TEST(ReferenceValues, OfStopsRulesAndTrends) {
    const auto stopsAndSignals = {"SARS", "SARL", "Buy", "Sell", "Short", "Cover"};
    Indicators engine;
    // Three markets: a long one with a late start, a short one without gaps, and one with holes.
    for (const auto& [seed, count, leading, holed] :
         {std::tuple{1u, 400, 3, false}, std::tuple{7u, 120, 0, false}, std::tuple{11u, 300, 2, true}}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // The operator is given the holes and has to fill them itself, while the reference starts
        // from the filled prices.
        const Prices given = holed ? withHoles(walk(seed, count, leading)) : walk(seed, count, leading);
        const Prices p = filled(given);
        const ParameterBlock low = engine.series(given.low), high = engine.series(given.high),
                             close = engine.series(given.close);
        // The settings and the reference arguments repeat each other by hand, and empty settings
        // are matched by the operator's defaults. Several rows lie on or past a limit and expect a
        // refusal; VSIG without settings has a span of 1 and belongs to them.
        const struct {
            const char* name;
            std::vector<ParameterBlock> inputs;
            Settings settings;
            Lines expected;
        } cases[] = {
            {"PARAB", {high, low}, {}, pick(parabolic(p, 0.2f, 0.02f), stopsAndSignals)},
            {"PARAB",
             {high, low},
             {{"Max", 0.1}, {"Step", 0.005}},
             pick(parabolic(p, 0.1f, 0.005f), stopsAndSignals)},
            {"TPARAB", {high, low}, {{"Max", 0.3}}, pick(parabolic(p, 0.3f, 0.02f), {"r"})},
            // A limit of 0.01 lies just below 0.01 as a float, and a step of 0.001 just above 0.001.
            {"PARAB", {high, low}, {{"Max", 0.01}}, pick(parabolic(p, 0.01f, 0.02f), stopsAndSignals)},
            {"PARAB", {high, low}, {{"Step", 1.5}}, pick(parabolic(p, 0.2f, 1.5f), stopsAndSignals)},
            {"TPARAB", {high, low}, {{"Step", 0.001}}, pick(parabolic(p, 0.2f, 0.001f), {"r"})},
            {"VSIG", {low, high, close}, {}, volatilityBands(p, 1, 10)},
            {"VSIG", {low, high, close}, {{"VolPer", 10}, {"VolFactor", 1}}, volatilityBands(p, 10, 1)},
            {"VSIG", {low, high, close}, {{"VolPer", 3}, {"VolFactor", 0.5}}, volatilityBands(p, 3, 0.5f)},
            {"TRAD1", {low, high, close}, {}, pivotRules(p, 8)},
            {"TRAD1", {low, high, close}, {{"DT", 20}}, pivotRules(p, 20)},
            {"TRAD2", {low, high, close}, {}, trueRangeChanges(p, {8, 14, 21}, {1, 1.5, 2})},
            {"TRAD2",
             {low, high, close},
             {{"DTs", 3}, {"DTm", 30}, {"DTl", 5}, {"Ws", 0.5}, {"Wm", 9.5}, {"Wl", 3}},
             trueRangeChanges(p, {3, 30, 5}, {0.5, 9.5, 3})},
            {"TRAD1", {low, high, close}, {{"DT", 2}}, pivotRules(p, 2)},
            {"TRAD2", {low, high, close}, {{"Ws", 0.19}}, trueRangeChanges(p, {8, 14, 21}, {0.19f, 1.5, 2})},
            {"TRAD2", {low, high, close}, {{"Ws", 0.2}}, trueRangeChanges(p, {8, 14, 21}, {0.2f, 1.5, 2})},
            {"TRAD2", {low, high, close}, {{"Wl", 10}}, trueRangeChanges(p, {8, 14, 21}, {1, 1.5, 10})},
            {"TRAD3", {low, high, close}, {}, typicalPriceDeviation(p, 8, 1)},
            {"TRAD3", {low, high, close}, {{"DT", 100}}, typicalPriceDeviation(p, 100, 1)},
            {"TRAD3",
             {low, high, close},
             {{"DT", 20}, {"Scal", 0.015}},
             typicalPriceDeviation(p, 20, 0.015f)},
            {"TREND", {low, high}, {}, trendIndices(p, 8, 8, 1, 8)},
            {"TREND",
             {low, high},
             {{"bwLook", 5}, {"fwLook", 4}, {"bandW", 2.5}, {"DT", 6}},
             trendIndices(p, 5, 4, 2.5f, 6)},
            // The reaches of the first bars count even when they are negative, here in the sums and means.
            {"TREND",
             {low, high},
             {{"bwLook", 3}, {"fwLook", 9}, {"bandW", 20}, {"DT", 3}},
             trendIndices(p, 3, 9, 20, 3)},
            {"TREND", {low, high}, {{"bandW", 0.01}}, trendIndices(p, 8, 8, 0.01f, 8)},
            {"TREND", {low, high}, {{"fwLook", 2}}, trendIndices(p, 8, 2, 1, 8)},
            {"TREND2", {low, high, close}, {}, directionalMovement(p, 8)},
            {"TREND2", {low, high, close}, {{"VolPer", 2}}, directionalMovement(p, 2)},
            {"TREND2", {low, high, close}, {{"VolPer", 14}}, directionalMovement(p, 14)},
        };
        for (const auto& [name, inputs, settings, expected] : cases) {
            SCOPED_TRACE(name);
            // The stops are summed bar by bar in single precision, as here, so they agree to the bit.
            const bool isExact = std::string_view(name).ends_with("PARAB");
            expectLines(engine.build(name, inputs, settings), expected, isExact ? 0 : 2e-4);
        }
    }
}

// Averages at or below 1e-6 divide by 1e-6.
TEST(ReferenceValues, OfCoppockCurvesAboutZero) {
    Indicators engine;
    // Moving the walk down by 100 lets it swing about zero, so some averages come out negative or
    // tiny.
    Series x = walk(5, 200, 0).close;
    for (float& value : x)
        value -= 100;
    const ParameterBlock series = engine.series(x);
    for (const bool relative : {false, true}) {
        SCOPED_TRACE(relative ? "relative" : "ratio");
        const Settings settings{{"Mean", 3}, {"Change", 2}, {"Sum", 4}, {"Relative", relative ? 1 : 0}};
        const Lines expected = coppock(x, 3, 2, 4, relative);
        // Guards the test itself. An average of 0.5 over a divisor of 1e-6 gives 5e5, so a curve
        // that stays small would mean the lower bound was not reached.
        ASSERT_GT(std::abs(std::ranges::max(expected.at("r"), {}, [](float v) { return std::abs(v); })), 1e5)
            << "no average lies below 1e-6";
        expectLines(engine.build("COPPOCK", {series}, settings), expected, 2e-4);
    }
}

TEST(ReferenceValues, OfPointAndFigureColumns) {
    Indicators engine;
    Prices given = withHoles(walk(3, 300, 2));
    // Zeros count as holes, so filled() repeats the price before them and the chart must do the
    // same.
    given.close[150] = given.high[151] = 0;  // no price either
    const Prices p = filled(given);
    // PAF takes close, high and low, unlike most rows above.
    const std::vector<ParameterBlock> inputs{engine.series(given.close), engine.series(given.high),
                                             engine.series(given.low)};
    const struct {
        Settings settings;
        BoxRule rule;
    } cases[] = {
        {{}, {}},
        {{{"priceStep", 1}, {"reversal", 2}}, {.step = 1, .reversal = 2}},
        {{{"priceStep", 0.5}, {"huvudregel", 1}}, {.step = 0.5, .mainRule = true}},
        {{{"priceStep", 0.05}, {"reversal", 20}}, {.step = 0.05, .reversal = 20}},
        {{{"percent", 1}, {"priceStep", 1.5}}, {.percent = true, .step = 1.5}},
        {{{"Hallborn", 1}, {"percent", 1}, {"reversal", 1}},
         {.percent = true, .hallborn = true, .reversal = 1}},
        {{{"Hallborn", 1}, {"reversal", 1}}, {.hallborn = true, .reversal = 1}},
    };
    for (const auto& [settings, rule] : cases) {
        SCOPED_TRACE(testing::Message() << "step " << rule.step << ", reversal " << rule.reversal);
        const OperatorRef chart = engine.build("PAF", inputs, settings);
        const Columns expected = pointAndFigure(p, rule);
        // Both sides count boxes in single precision, so they must agree exactly, without a
        // tolerance.
        expectLines(chart, expected.lines, 0);
        // An ASSERT inside expectLines ends that helper but not this test, so the pointer is
        // checked again before it is followed.
        ASSERT_TRUE(chart);
        EXPECT_THAT(*chart->indexOutput("LevLow"), testing::ElementsAreArray(expected.levLow));
        EXPECT_THAT(*chart->indexOutput("LevHigh"), testing::ElementsAreArray(expected.levHigh));
    }
}

}  // namespace
}  // namespace morvalen::test
