// Running a function of the model language as an operator.
#include <gmock/gmock.h>

#include "app/indicators/models/ModelArguments.h"
#include "modellang/api/Formix.h"
#include "support/indicators/Indicators.h"

namespace morvalen::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Fixture that builds a NEWEXEC operator from one model function. A test calls define for the
// source, then pass once for each parameter in the order the function declares them, with a return
// value first, and then build or failure.
class ModelOperator : public testing::Test {
protected:
    ModelOperator() {
        // Writing a file creates the folder, which has to be there before its path is handed to
        // the login.
        engine.world.write("root/.keep", "");
        FXLogin("tester", engine.world.path("root/").c_str(), "", FX_LANGUAGE_ENGLISH, nullptr, &error);
        FXNewLib("Lib", &error);
        // The date belongs to the last close, so A covers 10 to 13 June and B covers 11 and 12
        // June. The two axes differ on purpose, to make the model align B onto A.
        engine.addCloses("A", {10, 12, 14, 11}, Time::date(2024, 6, 13));
        engine.addCloses("B", {5, 6}, Time::date(2024, 6, 12));
    }
    // Runs before the members are destroyed, so the folder given at login still exists at logout.
    ~ModelOperator() override { FXLogout(); }

    /// The function is left uncompiled.
    void define(const char* source) {
        const int handle = FXNewFun("Lib", "Model", &error);
        FXSetSourceCodeOfFun(handle, source, &error);
        // The operator finds its function by this number alone; a build without it fails with a
        // message about the missing handle.
        parameters.setInt("Handle", handle);
    }

    // Appends one parameter as block P0, P1 and so on, numbered by the current NumPar. The kind
    // becomes a key whose value is the type, placed ahead of the caller's own settings. Several
    // names may point to one index, as when an instrument gives more than one output.
    void pass(const char* kind, FXVarType type, Settings value = {}, std::vector<const char*> names = {}) {
        const int index = parameters.intOr("NumPar");
        value.insert(value.begin(), {kind, static_cast<int>(type)});
        parameters.ensureBlock("Parameters").setBlock(formatText("P%d", index), makeBlock(value));
        for (const char* name : names)
            parameters.ensureBlock("VNames").setInt(name, index);
        // Raised last, because the block and the names above use the old count as their index.
        parameters.setInt("NumPar", index + 1);
    }

    OperatorRef build() { return engine.bag.create(makeOperatorSpec("NEWEXEC", parameters)); }
    // The condition is evaluated first, so the text that is read comes from this build and not
    // from an earlier one.
    std::string failure() { return build() ? "built" : engine.context.chartErrorText; }

    // Declared first, so it is constructed before the parameters and destroyed after them.
    Indicators engine;
    FXError error{};
    ParameterBlock parameters = makeBlock({{"ItemCode", "A"}});
};

TEST_F(ModelOperator, OffersVectorsPositionsAndDrawingsAndFollowsNewPrices) {
    define(R"(par(item : instrument; other : realvector; limit : real; out sum : realvector;
                  out buy, sell : booleanvector);
              begin
                sum := item.close + other; buy := item.close > limit; sell := item.close < limit;
                ADDGRAPHIC(sum, "Text", item.code, NOW, 1.0, NOW, 1.0);
                ADDGRAPHIC("Line", "", 0, 1.0, 1, 2.0);
              end;)");
    pass("IN", FX_VARTYPE_INSTRUMENT, {{"Value", "A"}});
    // The key "2" picks B's highs, which lie one above its closes: 6 and 7 for closes of 5 and 6.
    pass("IN", FX_VARTYPE_REALVECTOR, {{"2", "B"}});
    pass("IN", FX_VARTYPE_REAL, {{"Value", 11.5}});
    pass("VAR", FX_VARTYPE_REALVECTOR, {}, {"Sum"});
    pass("VAR", FX_VARTYPE_BOOLEANVECTOR, {}, {"Buy"});
    pass("VAR", FX_VARTYPE_BOOLEANVECTOR, {}, {"Sell"});
    // The closes end on 13 June and the world's day is the 14th, so one forward bar makes six in
    // all: four closes, today and 17 June.
    parameters.setInt("Forward", 1);
    parameters.setInt("ForwardOn", 1);
    const OperatorRef model = build();
    ASSERT_TRUE(model) << engine.context.chartErrorText;

    const FloatVec* sum = model->floatOutput("sum");
    // B has no bar on 10 June, which gives none. Then 12 + 6 = 18 and 14 + 7 = 21, and from 13
    // June on B has no value.
    EXPECT_THAT(*sum, ElementsAre(none, 18, 21, none, none, none));
    EXPECT_THAT(*model->floatOutput("! *01"), ElementsAre(10, 12, 14, 11, none, none));
    // A buy gives 3 and a sell 2 against the limit of 11.5: 10 sells, 12 and 14 buy, 11 sells. The
    // two bars without a close keep the last position.
    EXPECT_THAT(*model->indexOutput("Buy*Sell"), ElementsAre(2, 3, 3, 2, 2, 2));
    // An output is found only under its own type; Sum is a vector of reals.
    EXPECT_FALSE(model->boolOutput("Sum"));
    // A drawing is filed under the vector it was given, and one without a vector under the empty
    // name. NOW becomes 4, the index of 14 June on the axis.
    ASSERT_EQ(model->variableRecord("Sum").size(), 1U);
    EXPECT_EQ(model->variableRecord("Sum")[0].text, "A");
    EXPECT_EQ(model->variableRecord("Sum")[0].x1, 4);
    EXPECT_EQ(model->variableRecord("").size(), 1U);

    // No date is given, so the closes go on after the last ones: 20 on 14 June for A, and 7 and 8
    // on the 13th and 14th for B.
    engine.addCloses("A", {20});
    engine.addCloses("B", {7, 8});
    EXPECT_TRUE(model->recompute());
    // The pointer from before the refresh shows the new sums, 11 + 8 = 19 and 20 + 9 = 29, so the
    // vector was refilled in place.
    EXPECT_THAT(*sum, ElementsAre(none, 18, 21, 19, 29, none));
    // The close of 20 is a buy, and the forward bar now follows it with 3 instead of 2.
    EXPECT_THAT(*model->indexOutput("Buy*Sell"), ElementsAre(2, 3, 3, 2, 3, 3));
}

// The host and the model language each have an undefined integer. It has to be converted on the
// way in, or given + 1 would be an ordinary number, and on the way out, or the host would not
// recognise the bars left undefined. Only the last of the four bars is set to a real value.
TEST_F(ModelOperator, ConvertsTheUndefinedIntegerBothWays) {
    define(R"(par(out numbers : integervector; given : integer);
              begin numbers[1] := numbers[0] + 1; numbers[2] := given + 1; numbers[3] := 7; end;)");
    pass("VAR", FX_VARTYPE_INTEGERVECTOR, {}, {"Numbers"});
    pass("IN", FX_VARTYPE_INTEGER, {{"Value", undefinedLong}});
    const OperatorRef model = build();
    ASSERT_TRUE(model) << engine.context.chartErrorText;
    EXPECT_THAT(*model->longOutput("Numbers"), ElementsAre(undefinedLong, undefinedLong, undefinedLong, 7));
}

TEST_F(ModelOperator, NamesTheColumnsOfAnInstrumentInOrder) {
    define("par(item : instrument) : instrument; begin return item; end;");
    // Both names point to parameter 0, so only their order tells which column each one gets; the
    // second name gets the closes.
    pass("RET", FX_VARTYPE_INSTRUMENT, {}, {"First", "Second"});
    pass("IN", FX_VARTYPE_INSTRUMENT, {{"Value", "A"}});
    EXPECT_THAT(*build()->floatOutput("Second"), ElementsAre(10, 12, 14, 11));
}

TEST_F(ModelOperator, WritesAChangedListBackAndMovesTheSelection) {
    const std::string path = engine.addList("mine.qxs", {"A", "B"});
    engine.frame.openObjectList(path);
    define("par(out codes : set); begin REMOVEFROMSET(codes, 0); end;");
    pass("VAR", FX_VARTYPE_SET, {{"Value", "mine.qxs"}});
    // Building runs the function, so the list is already changed on disk and in the frame when the
    // build returns.
    ASSERT_EQ(failure(), "built");
    // Removing index 0 takes out A. The file, the open list and the current item must agree on B
    // afterwards.
    EXPECT_EQ(engine.world.read(path), "+B\r\n");
    EXPECT_THAT(engine.frame.objectList().items(), ElementsAre("B"));
    EXPECT_EQ(engine.frame.getCurrentItem(), "B");
}

TEST_F(ModelOperator, AnEmptyListNameIsTheCurrentObjectList) {
    define("par(out codes : set); begin REMOVEFROMSET(codes, 0); end;");
    pass("VAR", FX_VARTYPE_SET, {{"Value", ""}});
    // No list is open yet, so there is nothing to fall back on and the message ends without a
    // name.
    EXPECT_EQ(failure(), "Kunde inte öppna objektlistan ."_1252);

    const std::string path = engine.addList("mine.qxs", {"A", "B"});
    engine.frame.openObjectList(path);
    // The parameters are the same as before; only the open list makes the difference.
    ASSERT_EQ(failure(), "built");
    EXPECT_EQ(engine.world.read(path), "+B\r\n");
    EXPECT_THAT(engine.frame.objectList().items(), ElementsAre("B"));
}

TEST_F(ModelOperator, ACopiedArgumentListHoldsTheSameValuesInBuffersOfItsOwn) {
    // What each worker of an optimisation runs with: every kind of value that points to a buffer.
    engine.addList("mine.qxs", {"A", "B"});
    pass("IN", FX_VARTYPE_INSTRUMENT, {{"Value", "A"}});
    pass("IN", FX_VARTYPE_REALVECTOR, {{"2", "B"}});
    pass("IN", FX_VARTYPE_INTEGER, {{"Value", 7}});
    pass("VAR", FX_VARTYPE_STRING, {{"Value", "text"}});
    pass("VAR", FX_VARTYPE_SET, {{"Value", "mine.qxs"}});
    pass("VAR", FX_VARTYPE_BOOLEANVECTOR, {}, {"Buy"});
    pass("VAR", FX_VARTYPE_INTEGERVECTOR, {}, {"Numbers"});
    // Owns the operators that pricesOf returns by reference. Without it they could be freed while
    // the arguments still read their prices, and a second request for the same code finds the
    // first one here.
    std::map<std::string, OperatorRef> loaded;
    const indicators::ModelArguments::PriceSource pricesOf = [&](const std::string& code) -> const Operator& {
        OperatorRef& prices = loaded[code.empty() ? "A" : code];
        if (!prices)
            prices = engine.bag.create(spec("RAW", {}, {{"ItemCode", code.empty() ? "A" : code}}));
        return *prices;
    };
    const TimeVec dates = pricesOf("A").timeAxis();
    ASSERT_EQ(dates.length(), 4);
    // The original and the copy each get a vector store of their own; one store for both would let
    // them write to the same output.
    indicators::ModelVectors vectors, copiedVectors;
    indicators::ModelArguments made(parameters, dates, pricesOf, vectors, engine.context);
    const ParameterBlock copiedParameters = parameters;
    // Made from the finished arguments and a second parameter block, without the price source.
    indicators::ModelArguments copied(made, copiedParameters, copiedVectors);

    // Reads four floats, the length of the axis asserted above. A null pointer gives an empty
    // vector, so a column that is missing on both sides compares equal.
    const auto floats = [](const float* data) { return std::vector<float>(data, data + (data ? 4 : 0)); };
    const auto values = made.values();
    ASSERT_EQ(copied.values().size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const FXParValue& mine = values[i];
        const FXParValue& copy = copied.values()[i];
        SCOPED_TRACE(testing::Message() << "value " << i);
        ASSERT_EQ(copy._iType, mine._iType);
        // Plain numbers lie in the value itself, so only their equality matters.
        if (!indicators::pointsToBuffer(mine._iType)) {
            EXPECT_EQ(copy._lInteger, mine._lInteger);
            continue;
        }
        ASSERT_NE(mine._lpData, nullptr);
        // Equal contents are not enough: with a shared buffer, one worker would overwrite what
        // another is reading.
        EXPECT_NE(copy._lpData, mine._lpData);
        switch (mine._iType) {
        case FX_VARTYPE_REALVECTOR:
            EXPECT_EQ(floats(copy._lpfRealVector), floats(mine._lpfRealVector));
            break;
        case FX_VARTYPE_INTEGERVECTOR:
            EXPECT_TRUE(
                std::equal(mine._lplIntegerVector, mine._lplIntegerVector + 4, copy._lplIntegerVector));
            break;
        case FX_VARTYPE_BOOLEANVECTOR:
            EXPECT_TRUE(
                std::equal(mine._lpcBooleanVector, mine._lpcBooleanVector + 4, copy._lpcBooleanVector));
            break;
        case FX_VARTYPE_STRING: EXPECT_STREQ(copy._lpszString, "text"); break;
        case FX_VARTYPE_SET:
            // A set is an array of string pointers ended by null. The array and the strings in it
            // both have to be copied, so the strings are checked for addresses of their own too.
            ASSERT_NE(copy._lppszSet[0], mine._lppszSet[0]);
            EXPECT_STREQ(copy._lppszSet[0], "A");
            EXPECT_STREQ(copy._lppszSet[1], "B");
            EXPECT_EQ(copy._lppszSet[2], nullptr);
            break;
        case FX_VARTYPE_INSTRUMENT: {
            const FXInstrument& original = *mine._lpInstrument;
            const FXInstrument& other = *copy._lpInstrument;
            EXPECT_STREQ(other._szCode, "A");
            // The instrument is a structure of column pointers; copying the structure alone would
            // leave both sides with the same prices.
            EXPECT_NE(other._lpfClose, original._lpfClose);
            EXPECT_THAT(floats(other._lpfClose), ElementsAre(10, 12, 14, 11));
            for (const auto column :
                 {&FXInstrument::_lpfOpen, &FXInstrument::_lpfHigh, &FXInstrument::_lpfLow,
                  &FXInstrument::_lpfVol, &FXInstrument::_lpfEvol})
                EXPECT_EQ(floats(other.*column), floats(original.*column));
            break;
        }
        // A newly passed kind that points to a buffer has to get a case above, or the test fails
        // here.
        default: ADD_FAILURE() << "a kind of value that this test does not know";
        }
    }
}

TEST_F(ModelOperator, SaysWhatIsWrong) {
    // Passed before any function is defined, so the handle is the first thing found missing. The
    // function defined next takes two parameters, which makes this single one too few.
    pass("IN", FX_VARTYPE_INTEGER, {{"Value", 1}});
    EXPECT_EQ(failure(), "Funktionshandtag saknas.");
    define(R"(par(a, b : integer); begin TERMINATE("No luck"); end;)");
    EXPECT_EQ(failure(), "Felaktigt antal funktionsparametrar.");

    const ParameterBlock oneParameter = parameters;
    // Starts again from the block with one parameter each time, so that the second is P1 in each
    // case and nothing is left over from the case before.
    const auto withSecond = [&](const char* kind, FXVarType type, const Settings& value) {
        parameters = oneParameter;
        pass(kind, type, value);
        return failure();
    };
    // The function runs only when both arguments are in order, and the text it stops with reaches
    // the chart's error text.
    EXPECT_THAT(withSecond("IN", FX_VARTYPE_INTEGER, {{"Value", 1}}), HasSubstr("No luck"));
    // Parameters are counted from zero in the messages, so the second is number 1.
    EXPECT_EQ(withSecond("IN", FX_VARTYPE_INTEGER, {}), "Inparameter 1 saknar värde."_1252);
    EXPECT_EQ(withSecond("IN", FX_VARTYPE_SET, {{"Value", "x"}}), "Kunde inte öppna objektlistan x."_1252);
    EXPECT_EQ(withSecond("IN", FX_VARTYPE_INSTRUMENT, {{"Value", "C"}}), "Hittade ingen data för C."_1252);
    // An empty block under the same key still counts as a parameter, but has neither kind nor
    // type. NumPar stays 2 here and after the removal below, so the count still suits the
    // function.
    parameters.block("Parameters")->addBlock("P1");
    EXPECT_EQ(failure(), "Parameter 1 saknar typinformation.");
    parameters.block("Parameters")->remove("P1");
    EXPECT_EQ(failure(), "Parameter 1 saknas.");
    parameters.setText("ItemCode", "C");
    // P1 is still missing, yet the item is reported: its prices are loaded before the parameters
    // are looked at.
    EXPECT_EQ(failure(), "Kunde inte ladda operator för objekt C."_1252);
}

}  // namespace
}  // namespace morvalen::test
