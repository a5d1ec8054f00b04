// The windowed functions give, bit for bit, what they gave when these digests were taken. A change to how a
// window is summed that moves a single result by one unit in the last place fails here, even where the
// accuracy test would let it pass.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>

#include "Calling.h"

namespace morvalen::builtins::test {
namespace {

constexpr int bars = 3000;

enum class Shape { Walk, Falling, Gaps };

/// Floats from the generator's raw words, which the standard fixes, so the series are the same everywhere.
Series pricesOf(Shape shape, unsigned seed) {
    std::mt19937 random(seed);
    const auto step = [&] { return static_cast<float>(random() % 2001) / 1000.0f - 1.0f; };
    Series series(bars);
    float price = 100;
    for (int i = 0; i < bars; ++i) {
        if (shape == Shape::Falling) {
            price -= 0.25f + (step() + 1.0f) / 4;
        } else if (shape == Shape::Gaps && i >= 900 && i < 960) {
            // A flat stretch: no moves, and no spread.
        } else {
            price += step();
        }
        series[i] = price;
        if (shape == Shape::Gaps) {
            // Missing at the start, here and there, and for longer than the longest window.
            const bool halted = i >= 1500 && i < 1750;
            if (i < 3 || halted || random() % 9 == 0)
                series[i] = U;
        }
    }
    return series;
}

/// Periods that move from bar to bar, for the functions that take one per element.
Series periodsAround(int period) {
    Series periods(bars);
    for (int i = 0; i < bars; ++i)
        periods[i] = period + (i / 97) % 3 - 1;
    return periods;
}

using Arguments = std::function<std::vector<Argument>(const Series& x, const Series& y, int period)>;

std::vector<Argument> series(const Series& x, const Series&, int period) {
    return {x, period};
}
std::vector<Argument> pair(const Series& x, const Series& y, int period) {
    return {x, y, period};
}
std::vector<Argument> variable(const Series& x, const Series&, int period) {
    return {x, periodsAround(period)};
}

std::uint64_t mix(std::uint64_t hash, std::uint32_t word) {
    for (int byte = 0; byte < 4; ++byte) {
        hash ^= (word >> (8 * byte)) & 0xFF;
        hash *= 0x100000001B3;
    }
    return hash;
}

std::uint64_t mix(std::uint64_t hash, const Series& values) {
    for (const double value : values)
        hash = mix(hash, std::bit_cast<std::uint32_t>(static_cast<float>(value)));
    return hash;
}

/// The status, the start, the result and every VAR vector of each period's call.
std::uint64_t digest(const std::string& name, const Arguments& arguments, Shape shape) {
    const Series x = pricesOf(shape, 1);
    const Series y = pricesOf(shape, 2);
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const int period : {1, 2, 14, 20, 200}) {
        const Outcome outcome = call(name, arguments(x, y, period));
        hash = mix(hash, static_cast<std::uint32_t>(outcome.status));
        hash = mix(hash, static_cast<std::uint32_t>(outcome.start));
        hash = mix(hash, outcome.out);
        for (const Series& var : outcome.vars)
            hash = mix(hash, var);
    }
    return hash;
}

TEST(FrozenOutputs, AreThoseOfTheDigests) {
    const struct {
        const char* name;
        Arguments arguments;
        std::uint64_t walk;
        std::uint64_t falling;
        std::uint64_t gaps;
    } cases[] = {
        {"MAVN", series, 0x3BE0575C4EEEBD4C, 0x613C7DA2649E8438, 0x0BC23698A2CB216E},
        {"MAVW", series, 0xC043130D31D5AFA1, 0xA28C76628587BEFF, 0xDE980B6DAA3DA604},
        {"MAVX", series, 0x39FCAB08F22D3DBF, 0xCEBCF341FA2FBAEB, 0x259F31F78EA493C0},
        {"MAVC", series, 0xC41D2939AC8E6F30, 0x9857934C0A055864, 0x5D953820D96596C2},
        {"VMAVN", variable, 0x35CA8F0258606A66, 0x00AF2F911B9F4009, 0x2B2B19BD0A6B7CDD},
        {"VMAVW", variable, 0x6F58FCE4B6C053A8, 0xEB80689DED7575DF, 0xBB5AAA384F035C1E},
        {"Sum", series, 0xF89854DE37675870, 0xE04D7E9DBCC2A518, 0xF0D40A21A6D5F704},
        {"WSum", series, 0xD66CFA99CA18B71C, 0xAFCD0AC77BB33564, 0x45596994ECEA07AB},
        {"SumNotUndefN", series, 0x0ED9A3D678DFE480, 0x8B743D03919E514C, 0x18FE9960A0ACB7ED},
        {"Osc",
         [](const Series& x, const Series&, int n) {
             return std::vector<Argument>{x, n, 2 * n + 1};
         },
         0x0EF7F3BC9AFD8D56, 0x8D9FFC86B84A1956, 0xAC50F509E38B2BF0},
        {"Coppock",
         [](const Series& x, const Series&, int n) {
             return std::vector<Argument>{x, n, 5, n + 3};
         },
         0xDF64CBC16266CFF7, 0x060D74FB1832A97B, 0x99838C23BC268D21},
        {"FISHNET",
         [](const Series& x, const Series&, int n) {
             return std::vector<Argument>{x, n, 8 * n, n};
         },
         0x6AD7BA3B68A9E250, 0xA2451E3FCC04C9FC, 0xCA31ED0839F32045},
        {"RSI1", series, 0xD655F22CD809A442, 0x26A6513265FDF933, 0x6B56B21128B64C07},
        {"RSI2", series, 0x5B5BD040DEE215B9, 0x26A6513265FDF933, 0x8B6472C580D63EF2},
        {"RSI3", series, 0x3C8F79FAE99F5AF9, 0x7568B1AF6362DD73, 0x017A7AA8C3189248},
        {"VRSI1", variable, 0xBDB9CAB546B75E28, 0xACC19D27DF900BD7, 0x9DD71C4156F8FA8A},
        {"GrowthSM",
         [](const Series& x, const Series&, int n) {
             return std::vector<Argument>{x, n + 1, n / 2 + 1};
         },
         0xA8A096C9878B1831, 0xDF83E38227C83375, 0xDB861AEEDD6D02E6},
        {"Max", series, 0x40E0684ADAE7072E, 0x3E49F9BB8AC34FD6, 0xDB5C6CBF87F4CCDB},
        {"Min", series, 0xE5EBD3473F74B2C0, 0xEE7A283B2BC3D77B, 0xAD47741510F07C64},
        {"MaxD", series, 0x8DB531DEDF9100FD, 0x20D9B9E28A0E39C2, 0x381841630561DE17},
        {"MinD", series, 0x0276DBE821772375, 0x6652A7804A4C767D, 0xCB159DE498EBB229},
        {"StDev", series, 0xC4A44F7293FFC63A, 0x8E08AC1909342B26, 0x3385849BA92CF1DF},
        {"HistVol",
         [](const Series& x, const Series&, int n) {
             return std::vector<Argument>{x, n, 250};
         },
         0xB8D05DA95DE43A72, 0x57AE18328382373B, 0xF9ACC6D9F31DE45B},
        {"Beta", pair, 0xA9A018F369E7C004, 0xB5272B07F9EB6101, 0x9EF43B22E6B26F09},
        {"RegC", series, 0xF74D91A63CB12A35, 0xA46276F816873889, 0xFBF6B8DD817DDB3D},
        {"Correl", pair, 0xB247F70669122AAA, 0x776F2F0D1124828F, 0x3E9AC287D75A9E90},
        {"BetaPlus", pair, 0xFFBB684530EF67E7, 0x6102479FF3DF1245, 0xED357FEB49109935},
        {"BetaMinus", pair, 0xA61CFE6798943B48, 0xF42A1C1928C5502C, 0xC100A9FD11A76656},
        {"Regr", pair, 0x5D8C9C6DAC908F68, 0x7E11F72065A67436, 0xBDE828205C82E1FB},
        {"Predict",
         [](const Series& x, const Series& y, int n) {
             return std::vector<Argument>{101.5, y, x, n};
         },
         0x95FD57ADC280DFD2, 0x1A2CC3680AC3422D, 0x65B2DFA6C9006954},
        {"RKV", pair, 0x3EE4BD911798D5BE, 0x79BE725F5265BE5A, 0x6E2967C4510996E1},
        {"StdErrXY", pair, 0xF844FF7127CE1B70, 0xCE36FFC4EF319AB2, 0x525AB85BDBEACA07},
    };
    for (const auto& [name, arguments, walk, falling, gaps] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(digest(name, arguments, Shape::Walk), walk) << "on a random walk";
        EXPECT_EQ(digest(name, arguments, Shape::Falling), falling) << "on falling prices";
        EXPECT_EQ(digest(name, arguments, Shape::Gaps), gaps) << "with gaps";
    }
}

/// Short series, whose windows end in every position of the rounds in which they are summed.
TEST(FrozenOutputs, OfShortSeriesAreThoseOfTheDigests) {
    const std::pair<const char*, std::uint64_t> cases[] = {
        {"MAVN", 0x47C426B5DA9ED86E}, {"MAVW", 0x7997E6848D31C8D8},  {"Sum", 0x39F35480C67C0981},
        {"WSum", 0x4EBFE6CAABD213CB}, {"StDev", 0x4321BDC8E049861B}, {"RSI1", 0x7FB41759EA3B9D7C},
        {"RSI2", 0x63295B2E918014DA}, {"RSI3", 0xB22F86224291C657},  {"Max", 0x7363C9878B841292},
        {"Min", 0x786698F50E35D711},
    };
    for (const auto& [name, expected] : cases) {
        std::uint64_t hash = 0xCBF29CE484222325;
        for (const Shape shape : {Shape::Walk, Shape::Falling, Shape::Gaps}) {
            const Series prices = pricesOf(shape, 3);
            for (int size = 1; size <= 700; size += size < 64 ? 1 : 29) {
                const Series x(prices.begin(), prices.begin() + size);
                for (const int period : {1, 2, 3, 5, 14, 20, 50, 99, 200}) {
                    const Outcome outcome = call(name, {x, period});
                    hash = mix(hash, static_cast<std::uint32_t>(outcome.start));
                    hash = mix(hash, outcome.out);
                }
            }
        }
        EXPECT_EQ(hash, expected) << name;
    }
}

/// Values of many sizes, signed zeros, infinities and a value that is not a number, among gaps that come
/// singly, in runs and for longer than the longest window. Every tenth value is large and cancels five bars
/// later, so that how the small values between were rounded shows: a sum that took its terms in another
/// order, or a gap that was counted as a term, changes some bit of these.
Series roughValues(unsigned seed) {
    std::mt19937 random(seed);
    Series series(2000);
    for (int i = 0; i < std::ssize(series); ++i) {
        const unsigned draw = random();
        const double magnitude = std::ldexp(static_cast<double>(random()), static_cast<int>(draw % 13) - 38);
        series[i] = draw % 2 == 0 ? magnitude : -magnitude;
        if (draw % 23 == 0)
            series[i] = draw % 2 == 0 ? 0.0 : -0.0;
        if (i % 10 == 0)
            series[i] = std::ldexp(static_cast<double>(random() | 1), 8);
        if (i % 10 == 5 && series[i - 5] != U)
            series[i] = -series[i - 5];
        const bool halted = (i >= 700 && i < 930) || (i >= 1200 && i < 1219);
        if (i < 2 || halted || random() % 5 == 0)
            series[i] = U;
    }
    series[400] = std::numeric_limits<double>::infinity();
    series[1500] = -std::numeric_limits<double>::infinity();
    series[1503] = std::numeric_limits<double>::infinity();
    series[1800] = std::numeric_limits<double>::quiet_NaN();
    return series;
}

TEST(FrozenOutputs, OfRoughValuesAreThoseOfTheDigests) {
    const std::pair<const char*, std::uint64_t> cases[] = {
        {"MAVN", 0x70210586BA551CAE}, {"MAVC", 0xFE2CD770DAD81032}, {"Sum", 0x9A49B652EF5B313F},
        {"Max", 0x37C4ED83C0131182},  {"Min", 0xA2D2E78BE46219BC},
    };
    const Series rough = roughValues(4);
    for (const auto& [name, expected] : cases) {
        std::uint64_t hash = 0xCBF29CE484222325;
        for (int size = 1; size <= std::ssize(rough); size += size < 64 ? 1 : 97) {
            const Series x(rough.begin(), rough.begin() + size);
            for (const int period : {1, 2, 3, 7, 20, 64, 200}) {
                const Outcome outcome = call(name, {x, period});
                hash = mix(hash, static_cast<std::uint32_t>(outcome.start));
                hash = mix(hash, outcome.out);
            }
        }
        EXPECT_EQ(hash, expected) << name;
    }
}

/// Windows that only rise or only fall take their extreme without comparing; it must be the one a comparison
/// finds, also in the rounds where the direction turns.
TEST(FrozenOutputs, SteadyStretchesHaveTheirExtremesAtTheEnds) {
    Series rising(60);
    Series falling(60);
    Series turning(60);
    for (int i = 0; i < 60; ++i) {
        rising[i] = 3 + i * 0.5;
        falling[i] = 90 - i * 1.25;
        turning[i] = i < 23 ? 50 - i : 27 + (i - 23) * 2;
    }
    for (const Series& x : {rising, falling, turning}) {
        for (const int period : {2, 4, 7}) {
            Series highest(x.size(), K);
            Series lowest(x.size(), K);
            for (int i = period - 1; i < std::ssize(x); ++i) {
                highest[i] = *std::max_element(x.begin() + i - period + 1, x.begin() + i + 1);
                lowest[i] = *std::min_element(x.begin() + i - period + 1, x.begin() + i + 1);
            }
            EXPECT_EQ(call("Max", {x, period}).out, highest) << period;
            EXPECT_EQ(call("Min", {x, period}).out, lowest) << period;
        }
    }
}

}  // namespace
}  // namespace morvalen::builtins::test
