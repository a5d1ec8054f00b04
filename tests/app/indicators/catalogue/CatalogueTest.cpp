// What holds for every operator in the catalogue.
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "MadeUpBars.h"
#include "app/indicators/sheets/Model.h"
#include "modellang/api/Formix.h"
#include "support/indicators/Indicators.h"

namespace morvalen::test {
namespace {

// Puts the catalogue's operators through shared trials from one table: building over a market,
// recomputing after new bars, going without an input, and taking odd settings and lengths. A row
// names its inputs by letters, a Market turns those letters into input specs, and the engine's bag
// builds the operator from the resulting spec. Outputs are then read by name and checked for
// values or compared. Operators that need more than market columns are built by hand in the first
// test, which also holds the built names against the registered ones.
enum Kind { Recomputing, Fixed };

// One row of the table. The order of the letters is the order in which the operator receives its
// inputs, so PAF with "chl" gets the close first and POS with "lhc" gets it last.
struct Entry {
    std::string name;
    std::string inputs;  ///< a letter each: low, high, close, volume, momentum, and the signals up and down
    // The first name matters most: for a Fixed operator the recompute test compares that output
    // alone.
    std::vector<std::string> outputs{"r"};
    Settings settings{};  ///< all that the indicator reads, with values that give a result
    // Recomputing operators must return true from recompute() and take in appended bars. Fixed
    // ones must return false and keep their values, and they may also refuse a changed setting.
    Kind kind = Recomputing;
};

const std::vector<Entry> entries{
    {"ADV", "lhcv"},
    {"AND", "uu", {"Output"}},
    {"BOLL", "c", {"std", "Mean", "Lower", "Upper"}, {{"mavLen", 9}, {"stdLen", 5}, {"upB", 2}, {"loB", 2}}},
    {"BOOLCONST", "c", {"Output"}},
    {"CHAI", "lhcv"},
    {"COMPARE", "m", {"Output"}},
    {"CONST", "c"},
    {"COPPOCK", "c", {"r"}, {{"Mean", 3}, {"Change", 2}, {"Sum", 4}}},
    {"DIFF", "hl"},
    {"DIV", "hl"},
    {"EXP", "m"},
    {"FFTP", "c", {"r"}, {{"FFTantal", 30}, {"forward", 5}, {"noModes", 3}}, Fixed},
    {"ISTDEV", "mc", {"r"}, {{"ItemCode", "TROLL5L200"}, {"Interest", 0.05}}},
    {"LOG", "c"},
    {"MACD", "c", {"S", "M", "Diff"}, {{"DTs", 12}, {"DTl", 26}, {"DTsign", 9}}},
    {"MAV", "c", {"r"}, {{"Length", 10}, {"Centered", 1}}},
    {"MCOL", "c", {"col"}, {}, Fixed},
    {"MOM", "c", {"r"}, {{"DT", 5}}},
    {"NOOPERATION", "c"},
    {"NVI", "lhcv"},
    {"OSC", "c", {"r"}, {{"Osc1", 5}, {"Osc2", 9}}},
    {"PAF",
     "chl",
     {"PaF", "PaFLow", "PaFHigh", "LevLow", "LevHigh"},
     {{"priceStep", 1}, {"reversal", 2}},
     Fixed},
    {"PARAB", "hl", {"SARS", "SARL", "Buy", "Sell", "Short", "Cover"}, {{"Max", 0.2}, {"Step", 0.02}}, Fixed},
    {"PNSIG", "m", {"Buy", "Sell", "Short", "Cover"}},
    {"POS", "lhc", {"r"}, {{"DT", 5}}},
    {"PROD", "cv"},
    {"PRONTO", "c", {"r"}, {{"Dist", 5}}},
    {"PVI", "lhcv"},
    {"PVT", "lhcv"},
    {"REGC", "c", {"r"}, {{"Length", 5}}},
    {"REGR", "c", {"r"}, {{"Length", 5}}, Fixed},
    {"REL", "hl", {"r"}, {}, Fixed},
    {"RELV", "c"},
    {"RISINGFALLINGSIG", "c", {"Buy", "Sell"}},
    {"RSI", "c", {"r"}, {{"Length", 5}, {"Smoothed", 1}}},
    {"SCAL", "cc", {"r"}, {{"Model count", 2}}, Fixed},
    {"SHIFT", "c", {"r"}, {{"Length", 5}}},
    {"SIGCOL", "ud", {"col"}, {}, Fixed},
    {"SMOOTH", "c", {"r"}, {{"Reversal", 5}}},
    {"SQRT", "c"},
    {"STDEV", "c", {"r"}, {{"Length", 5}}},
    {"STOCHASTIC",
     "lhc",
     {"Stoch", "Mean1", "Mean2"},
     {{"DT", 5}, {"Mean1MAVLength", 3}, {"Mean2MAVLength", 3}},
     Fixed},
    {"SUM", "hl"},
    {"TIM", "lhc", {"r"}, {{"DT", 5}}},
    {"TOPBOTTOMSIG", "c", {"Buy", "Sell"}},
    {"TPARAB", "hl", {"r"}, {{"Max", 0.2}, {"Step", 0.02}}},
    {"TRAD1", "lhc", {"r", "Buy", "Sell", "Short", "Cover"}, {{"DT", 5}}},
    {"TRAD2", "lhc", {"r"}, {{"DTs", 3}, {"DTm", 5}, {"DTl", 9}, {"Ws", 1}, {"Wm", 2}, {"Wl", 3}}},
    {"TRAD3", "lhc", {"r"}, {{"DT", 5}, {"Scal", 1}}},
    {"TREND", "lh", {"TMI", "NTI", "PTI"}, {{"bwLook", 5}, {"fwLook", 3}, {"bandW", 1}, {"DT", 4}}},
    {"TREND2", "lhc", {"SPI", "SNI", "SI", "SSI", "MSSI"}, {{"VolPer", 5}}},
    {"TWOITEMSRELATIVE", "hl", {"Output"}},
    {"VOL", "lhc", {"r"}, {{"Typ", "Type 1"}, {"DT", 5}, {"timeFactor", 250}}},
    {"VSIG", "lhc", {"Lower", "Upper"}, {{"VolPer", 5}, {"VolFactor", 1}}},
};

// Holds specs, not prices. The order of the members counts, because the tests fill them by
// position.
struct Market {
    ParameterBlock low, high, close, volume;

    // Momentum and the two signals are derived from the close, so four columns are enough for the
    // whole table. The letter c has no case of its own and takes the default.
    [[nodiscard]] ParameterBlock input(char letter) const {
        const auto turns = [&](const char* signal) {
            return makeInputSpec(spec("TOPBOTTOMSIG", {close}), signal, VectorType::Bool);
        };
        switch (letter) {
        case 'l': return low;
        case 'h': return high;
        case 'v': return volume;
        case 'm': return makeInputSpec(spec("MOM", {close}), "r");
        case 'u': return turns("Buy");
        case 'd': return turns("Sell");
        default: return close;
        }
    }

    // Turns a row into a spec: "lhcv" becomes low, high, close and volume in that order, followed
    // by the row's settings.
    [[nodiscard]] ParameterBlock specOf(const Entry& entry) const {
        std::vector<ParameterBlock> inputs;
        for (const char letter : entry.inputs)
            inputs.push_back(input(letter));
        return spec(entry.name, inputs, entry.settings);
    }
};

Market marketOf(Indicators& engine, const MadeUpBars& bars) {
    return {engine.series(bars.low), engine.series(bars.high), engine.series(bars.close),
            engine.series(bars.volume)};
}

// Knocks holes into a copy of the bars, at a different interval for each column: 11 for low, 14
// for high, 17 for close and 20 for volume. Bar 0 is missing in all four; after it low lacks bars
// 11 and 22 while high lacks 14 and 28, so an operator often meets a bar that is only partly
// there.
MadeUpBars withGaps(MadeUpBars bars) {
    std::size_t interval = 11;
    for (std::vector<float>* column : {&bars.low, &bars.high, &bars.close, &bars.volume}) {
        for (std::size_t i = 0; i < column->size(); i += interval)
            (*column)[i] = none;
        interval += 3;
    }
    return bars;
}

// Looks for the name among float, then bool, then index outputs, and wraps the first hit so that
// callers can compare outputs of different types. An unknown name records a failure and gives an
// empty vector instead of following a null pointer.
AnyVector outputOf(const Operator& source, const std::string& name) {
    if (const FloatVec* values = source.floatOutput(name))
        return *values;
    if (const BoolVec* signals = source.boolOutput(name))
        return *signals;
    const IndexVec* indices = source.indexOutput(name);
    EXPECT_TRUE(indices) << "no output " << name;
    return indices ? *indices : IndexVec();
}

// True when at least one element is defined and no element is infinite or NaN. An empty vector
// fails, since 0 < 0 is false.
bool hasValues(const AnyVector& output) {
    const auto isFilled = []<class Vec>(const Vec& vector) {
        return std::ranges::count(vector, Vec::undefined) < vector.length() &&
               std::ranges::all_of(vector, [](double value) { return std::isfinite(value); });
    };
    return std::visit(isFilled, output);
}

// Compiles a one-line model sheet and returns the operator spec of its first vector. The item code
// has to be set before the spec is taken out, and the code relies on the compiled sheet having
// that first node.
ParameterBlock sheetOver(const char* code) {
    ParameterBlock vectors;
    ParameterBlock form;
    Model("!VECTOR M\nM := MAV[CLOSE, 20]").compile(vectors, form);
    vectors.setTextByTag(specTag::itemCode, code);
    return *vectors.nodeAt(0)->asBlock()->block("OprSpec");
}

// Registers a small function with one output vector and returns a NEWEXEC spec that runs it by
// handle. The test logs in to the function library before calling this and logs out after the
// build.
ParameterBlock functionOver(const char* code) {
    FXError error{};
    FXNewLib("Lib", &error);
    const int handle = FXNewFun("Lib", "Model", &error);
    FXSetSourceCodeOfFun(handle, "par(out curve : realvector); begin curve[0] := 1.0; end;", &error);
    ParameterBlock parameters = makeBlock({{"ItemCode", code}, {"Handle", handle}, {"NumPar", 1}});
    parameters.addBlock("Parameters").addBlock("P0").setInt("VAR", FX_VARTYPE_REALVECTOR);
    parameters.addBlock("VNames").setInt("Line", 0);
    return makeOperatorSpec("NEWEXEC", parameters);
}

TEST(Catalogue, EveryNameBuildsOverTheSampleMarket) {
    Indicators engine({.sampleMarket = true, .feed = true});
    const auto column = [](const char* name) { return prices(sample::shareCode, name); };
    const Market market{column("Low"), column("High"), column("Close"), column("Vol")};
    // Collects the names that were tried, for the comparison with the registry at the end.
    std::vector<std::string> built;
    // The name is noted before the build, so an operator that fails to build is not reported as
    // missing too. The ASSERT leaves just this lambda, so the specs after a failed one are still
    // tried.
    const auto expectValues = [&](const ParameterBlock& spec, const std::vector<std::string>& outputs) {
        built.push_back(spec.textOr("OprName"));
        SCOPED_TRACE(built.back());
        const OperatorRef made = engine.bag.create(spec);
        ASSERT_TRUE(made) << engine.context.chartErrorText;
        for (const std::string& output : outputs)
            EXPECT_TRUE(hasValues(outputOf(*made, output))) << output;
    };

    for (const Entry& entry : entries)
        expectValues(market.specOf(entry), entry.outputs);
    // The close column is itself the output of an operator, whose spec lies inside the input spec.
    expectValues(*market.close.block("OprSpec"), {"Close"});
    expectValues(sheetOver(sample::shareCode), {"M"});

    // INTRA has no input columns and finds its data by item code, so the ticks are added before it
    // is built.
    addTicks(sample::shareCode, Time::dateTime(2024, 6, 14, 9, 0), 30);
    expectValues(spec("INTRA", {}, {{"ItemCode", sample::shareCode}}), {"Close"});
    const Settings trading{{"FileName", "report.txt"}, {"BuyPriceAlt", "4"}, {"SellPriceAlt", "4"}};
    // Two pairs of signals follow the four columns: up, down, down, up. The row is written here
    // and not in the table, which keeps VTST and its report file out of the other tests.
    expectValues(market.specOf({"VTST", "lhcvuddu", {}, trading}), {"r"});

    FXError error{};
    engine.world.write("functions/.keep", "");
    FXLogin("tester", engine.world.path("functions/").c_str(), "", FX_LANGUAGE_ENGLISH, nullptr, &error);
    expectValues(functionOver(sample::shareCode), {"Line"});
    FXLogout();

    std::vector<std::string> names = operatorNames();
    std::erase(names, "GIVEN");  // the tests' own
    // The table's 54 rows and the five specs built by hand above make 59. A new operator changes
    // this number and needs a row or a build of its own.
    EXPECT_EQ(names.size(), 59U);
    // Order is ignored but repeats are not, so a name built twice fails as surely as one left out.
    EXPECT_THAT(built, testing::UnorderedElementsAreArray(names));
}

TEST(Catalogue, ARecomputeGivesWhatAFreshBuildGives) {
    Indicators engine;
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        // Built anew for each row, because the appends below lengthen the series.
        const Market market = marketOf(engine, withGaps({0, 60}));
        const OperatorRef old = engine.bag.create(market.specOf(entry));
        ASSERT_TRUE(old);
        const AnyVector before = outputOf(*old, entry.outputs.front());

        // The made-up prices depend on the bar number alone, so bars 60 to 209 carry on where the
        // first 60 stopped. The holes are counted from the start of the added part.
        const MadeUpBars added = withGaps({60, 210});
        engine.append(market.low, added.low);
        engine.append(market.high, added.high);
        engine.append(market.close, added.close);
        engine.append(market.volume, added.volume);
        EXPECT_EQ(old->recompute(), entry.kind == Recomputing);
        if (entry.kind == Fixed) {
            EXPECT_EQ(outputOf(*old, entry.outputs.front()), before);
            continue;
        }

        // Empties the bag so that the next create builds a second operator; otherwise the old one
        // could be handed back and compared with itself.
        engine.bag.purge(true);
        const OperatorRef fresh = engine.bag.create(market.specOf(entry));
        ASSERT_NE(fresh, old);
        EXPECT_EQ(old->dates().length(), 210);
        for (const std::string& output : entry.outputs) {
            // Two outputs without values would also be equal, so the old one is checked for
            // content first.
            EXPECT_TRUE(hasValues(outputOf(*old, output))) << output;
            EXPECT_EQ(outputOf(*old, output), outputOf(*fresh, output)) << output;
        }
    }
}

// A recompute rescales every value of a volume line, so what reads one must take it in again in full.
TEST(Catalogue, AnIndicatorOfARescaledLineFollowsItsRecompute) {
    Indicators engine;
    const Market market = marketOf(engine, {0, 60});
    // The same spec is built before and after the append, so both results average the same line
    // over the same series.
    const auto averageOfLine = [&] {
        const ParameterBlock line =
            makeInputSpec(spec("PVT", {market.low, market.high, market.close, market.volume}), "r");
        return engine.build("MAV", {line}, {{"Length", 5}});
    };
    const OperatorRef old = averageOfLine();
    const float early = old->floatOutput("r")->at(30);
    const MadeUpBars added({60, 90});
    // The made-up volumes lie between 1000 and 2000, so 1e7 is at least 5000 times larger and
    // shifts the scale of the whole line.
    std::vector<float> surge(added.volume.size(), 1e7F);
    engine.append(market.low, added.low);
    engine.append(market.high, added.high);
    engine.append(market.close, added.close);
    engine.append(market.volume, surge);
    ASSERT_TRUE(old->recompute());
    // Bar 30 lies well before the appended ones, and its average of five bars can change only if
    // the older values of the line were read again.
    EXPECT_NE(old->floatOutput("r")->at(30), early) << "the surge leaves the old values alone";

    engine.bag.purge(true);
    const OperatorRef fresh = averageOfLine();
    ASSERT_NE(fresh, old);
    EXPECT_EQ(*old->floatOutput("r"), *fresh->floatOutput("r"));
}

// Drops the last input of each row and expects a refusal, except from the four operators that also
// accept a single series. DIFF with "hl" is tried with the high alone.
TEST(Catalogue, NeedsAllItsInputs) {
    Indicators engine;
    const Market market = marketOf(engine, {0, 60});
    const std::vector<std::string> takeAConstant{"DIFF", "DIV", "PROD", "SUM"};
    for (Entry entry : entries) {
        entry.inputs.pop_back();
        const bool isBuilt = engine.bag.create(market.specOf(entry)) != nullptr;
        EXPECT_EQ(isBuilt, std::ranges::count(takeAConstant, entry.name) == 1) << entry.name;
    }
}

// Settings come from stored documents, and a new instrument has few bars. The sanitizers do the checking.
TEST(Catalogue, StaysInsideItsSeriesWithAnySettingAndLength) {
    Indicators engine;
    for (int length = 1; length <= 45; ++length) {
        const Market market = marketOf(engine, withGaps({0, length}));
        // The result is ignored, since a very short series may rightly be refused. What counts is
        // that no operator reads or writes outside its data.
        for (const Entry& entry : entries)
            (void)engine.bag.create(market.specOf(entry));
        engine.bag.purge();
    }

    const Market market = marketOf(engine, {0, 60});
    for (const Entry& entry : entries) {
        for (std::size_t which = 0; which < entry.settings.size(); ++which) {
            // The series has 60 bars, so 57 to 60 lie about its last index and its length, 28 and
            // 29 just under half of it, and the two extremes provoke overflow in sums of settings.
            for (const int value : {INT_MIN, -1, 0, 1, 2, 28, 29, 57, 58, 59, 60, INT_MAX}) {
                // Changes a fresh copy, so that one setting at a time is odd and the others keep
                // the values of the row.
                Entry changed = entry;
                changed.settings[which].value = value;
                const OperatorRef made = engine.bag.create(market.specOf(changed));
                EXPECT_TRUE(made || entry.kind == Fixed || entry.name == "ISTDEV") << entry.name;
            }
        }
    }
}

}  // namespace
}  // namespace morvalen::test
