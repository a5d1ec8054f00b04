// The application's use of the optimisation store.
#include <gmock/gmock.h>

#include "app/models/store/OptApply.h"
#include "support/app/TestApp.h"
#include "support/presentations/SamplePresentation.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

// The store is fetched when the members are built, so app has to stay declared before it.
class OptStoreUse : public testing::Test {
protected:
    // Stores two default parameters under the name and returns the number that requests use for
    // the model. value() throws if the model did not get one.
    int addModel(std::string_view name) {
        const StdParameter parameters[2]{};
        EXPECT_TRUE(optSetStdParams(store, name, parameters));
        return optModelNumber(store, name).value();
    }
    // Stores two optimised values for an object, model, time scale and type. The defaults serve
    // tests where just the presence of a result matters.
    void put(const OptRequest& request, double first = 14.7, double second = 0.3) {
        const OptValue values[] = {{first}, {second}};
        ASSERT_TRUE(storeOptimalParameters(store, request, start, Time::today(), values, 12.5f));
    }

    test::App app;
    OptStore store = programOptStore();
    const Time start = Time::date(2020, 1, 2);
};

// A value marked as integer loses its decimals, so 14.7 is written as 14, and -0.0 is written as
// plain 0. The text for 1e-7 is not fixed here, but it must read back as the same number.
TEST(OptValues, ReadBackAsTheyWere) {
    const OptValue values[] = {{125}, {0.1234}, {-0.0}, {14.7, true}, {1e-7}};
    const std::string list = formatValueList(values);
    EXPECT_THAT(list, testing::StartsWith("125,0.1234,0,14,"));
    std::string_view rest = list;
    EXPECT_THAT(parseValueList(rest, 5).value(), ElementsAre(125, 0.1234, 0, 14, 1e-7));
    // Refused are an item that is no number, a list with fewer values than asked for, and an empty
    // item.
    for (std::string_view bad : {"1,abc", "1", "1,,2"})
        EXPECT_FALSE(parseValueList(bad, 2));
}

TEST_F(OptStoreUse, KeepsStandardParameters) {
    std::vector<StdParameter> parameters{{10, 5, 20, 5, true, false, true}, {3, 1, 9, 1, false, true, true}};
    EXPECT_FALSE(optGetStdParams(store, "M", 2));
    ASSERT_TRUE(optSetStdParams(store, "M", parameters));

    const QXOptStdParamRecord record{static_cast<std::int16_t>(*optModelNumber(store, "M")), 0, 0};
    char stored[100];
    QXOptGetStdParam(store.handle, &record, stored, sizeof stored);
    // The text is ordered by field and not by parameter: 10,3 are the first fields of both
    // parameters, then come 5,1 and 20,9 and 5,1, with one closing number. Changing the order
    // would make stored texts unreadable.
    EXPECT_STREQ(stored, "10,3,5,1,20,9,5,1,12");
    // The integer mark does not come back from the store, so it is cleared in the expected values
    // before the comparison.
    parameters[0].isInteger = parameters[1].isInteger = false;
    EXPECT_EQ(optGetStdParams(store, "M", 2), parameters);
    // The number of parameters must match what was stored; asking for three where two exist gives
    // nothing.
    EXPECT_FALSE(optGetStdParams(store, "M", 3));
    EXPECT_FALSE(optSetStdParams({}, "M", parameters));
}

TEST_F(OptStoreUse, FallsBackThroughThePreferredTypes) {
    const int model = addModel("M");
    put({"A", model, 1, 0}, 1);
    put({"A", model, 1, 1}, 2);
    // Nothing is stored for type 2. Without fallback the request finds nothing, and with it the
    // store's preferred types are tried, where 1 comes before 0.
    const OptRequest request{"A", model, 1, 2};
    EXPECT_FALSE(optGetStoredParams(store, request, 2, false));
    const auto found = optGetStoredParams(store, request, 2, true).value();
    EXPECT_THAT(found.values, ElementsAre(2, 0.3));
    EXPECT_EQ(found.parameterType, 1);
    EXPECT_EQ(found.startDate, start);
    // The value -1 ends the list of preferred types. Type 0 has a result at this point but stands
    // after the -1, so it is not tried.
    EXPECT_FALSE(optGetStoredParams({store.handle, {2, -1, 0}}, request, 2, true));

    // With type 1 gone, the same request falls through to type 0.
    EXPECT_TRUE(deleteOptimalParameters(store, {"A", model, 1, 1}));
    EXPECT_EQ(optGetStoredParams(store, request, 2, true)->parameterType, 0);
    EXPECT_EQ(optGetBestParam(store, "A", ChartPeriod::Week)->parameterType, 0);
}

TEST_F(OptStoreUse, GroupsObjectsByTheirBestModels) {
    const int a = addModel("A");
    const int b = addModel("B");
    put({"X", a, optIntradayScale, 0});
    put({"Y", b, optIntradayScale, 2});
    put({"Z", a, optIntradayScale, 1});
    put({"W", b, 2, 0});
    const std::string codes[] = {"X", "Y", "W", "Z"};
    // Groups come in the order in which their models first appear, and objects keep the order of
    // the list, so Z joins X although W stands between them. W has a result on another time scale
    // only and ends up without a model.
    const BestModelGroups groups = optGroupByBestModel(store, ChartPeriod::Intraday, codes);
    EXPECT_THAT(groups.modelNames, ElementsAre("A", "B"));
    EXPECT_THAT(groups.objectLists, ElementsAre(ElementsAre("X", "Z"), ElementsAre("Y")));
    EXPECT_THAT(groups.withoutModel, ElementsAre("W"));
    // One place for each time scale, with 0 where the object has no model. W was stored on scale
    // 2, the third place.
    EXPECT_THAT(optGetBestModels(store, "W"), ElementsAre(0, 0, b, 0));
}

TEST_F(OptStoreUse, AnObjectOfOnlyTypesNotChosenStillHasABestModel) {
    const int a = addModel("A");
    put({"X", a, 0, 2});
    // Chooses type 0 alone, since the list ends at -1. X has a result of type 2 only, which the
    // single lookups still find as a last resort.
    const OptStore ownOnly{store.handle, {0, -1, 1}};
    EXPECT_EQ(optGetBestParam(ownOnly, "X", ChartPeriod::Day).value().parameterType, 2);
    EXPECT_THAT(optGetBestModels(ownOnly, "X"), ElementsAre(a, 0, 0, 0));

    // Grouping takes only the chosen types.
    const std::string codes[] = {"X"};
    EXPECT_THAT(optGroupByBestModel(ownOnly, ChartPeriod::Day, codes).withoutModel, ElementsAre("X"));
}

TEST_F(OptStoreUse, WritesStoredParametersIntoAChart) {
    using enum OptStatus;
    ParameterBlock spec = test::samplePresentation()->createModelSpec();
    // Works on the same spec each time, so every step below starts from the state that the steps
    // before it left.
    const auto apply = [&] {
        return optApplyStoredParams(store, "X", optTimeScale(ChartPeriod::Day), 0, spec, false).status;
    };
    // The statuses are met one by one: first no model of the presentation's name, then a model
    // without results, then a full match.
    EXPECT_EQ(apply(), UnknownModel);
    const int model = addModel("Alpha*Lib");
    EXPECT_EQ(apply(), NothingStored);
    put({"X", model, 0, 0}, 14.7, 125);
    EXPECT_EQ(apply(), Applied);
    // The first parameter is an integer, so the stored 14.7 arrives as 14. The form field is
    // updated as well, so that the form and the chart show the same value.
    EXPECT_EQ(spec.findByTag(2009, ParameterBlock::Type::Int)->asInt(), 14);
    EXPECT_EQ(spec.findByTag(2010, ParameterBlock::Type::Float)->asFloat(), 125);
    EXPECT_EQ(test::blockAt(spec, "pblockForm/x1").textOr("Value"), "125");
    // Floats are marked by an added 30000: 2010 is a float and gives 32010, while the integer 2009
    // is unchanged.
    EXPECT_THAT(optGetSpecModel(store, spec)->parameterNumbers, ElementsAre(2009, 32010));

    // Puts a text where the number of the second parameter is expected. The block still exists, so
    // the status differs from the one after it is removed.
    test::blockAt(spec, "Opt/Pars").setText("2", "x");
    EXPECT_EQ(apply(), Incomplete);
    EXPECT_FALSE(optGetSpecModel(store, spec));
    spec.remove("Opt");
    EXPECT_EQ(apply(), NotOptimisable);
}

}  // namespace
}  // namespace morvalen
