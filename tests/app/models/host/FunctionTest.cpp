/*
 * Exercises the host's work on model functions against a real function library: creating, loading,
 * compiling, binding and showing them in a default presentation. The fixture logs in, creates the
 * library "Lib" and registers itself as presentation host before a test body runs. Sources go in
 * through define(), on which presentationOf() builds, and compile errors come back through
 * showCompileErrors() as one flag per call in listings. Messages, files, prices and window changes
 * are read from or set in the test app, which all helpers of one test share.
 */
#include <gmock/gmock.h>

#include "app/indicators/operators/OperatorBag.h"
#include "app/models/data/DataProvider.h"
#include "app/models/functions/DefaultPresentation.h"
#include "app/models/functions/FunctionOperations.h"
#include "modellang/api/Formix.h"
#include "platform/Numbers.h"
#include "support/app/TestApp.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum Feedback;
using enum FunctionTextKind;

// Nothing declares x, so this text can be saved but does not compile. The tests need both halves:
// define() must succeed with it, and the failure must first show when the function is compiled,
// bound or presented.
constexpr const char* faultySource = "par(); begin x := 1; end;";

// PresentationHost is a private base, since a class inherits privately unless told otherwise. The
// conversion of this to a host therefore works in the constructor here, but not from outside the
// class.
class FunctionTest : public testing::Test, PresentationHost {
protected:
    // The members are initialised before this body, so the app is in place when the login asks for
    // its directory. The library is created after the login.
    FunctionTest() {
        logIn();
        createFunctionLibrary("Lib", Silent);
        setPresentationHost(this);
    }
    // The host pointer is cleared first, because listings dies with the fixture and a later report
    // would write to a dead object. The app is destroyed after this body and so still exists at
    // the logout.
    ~FunctionTest() override {
        setPresentationHost(nullptr);
        FXLogout();
    }

    // Kept apart from the constructor because one test logs out and in again in the middle of its
    // body.
    static void logIn() {
        FXLogin("tester", directoryPath(DirectoryKind::NewModel).c_str(), "", FX_LANGUAGE_ENGLISH,
                modelDataCallback, nullptr);
    }

    // A failed ASSERT leaves this helper but not the test that called it, so later expectations
    // may fail as a consequence. The first failure reported is the one to look at.
    static void define(const std::string& name, const std::string& source) {
        ASSERT_TRUE(createModelFunction("Lib", name, false, Silent));
        ASSERT_TRUE(saveFunctionText(FunctionUse("Lib", name).handle(), source, Source, Silent));
    }

    // The result is null when the source does not compile, as the faulty source shows below.
    static std::unique_ptr<XPresentation> presentationOf(const std::string& name, const std::string& source) {
        define(name, source);
        return createDefaultPresentation(name, "Lib", Silent);
    }

    static std::vector<std::string> labelsOf(const XPropertyLineList& rows) {
        std::vector<std::string> labels;
        for (const XPropertyLine& row : rows)
            labels.push_back(row.label);
        return labels;
    }

    static std::vector<int> coloursOf(const XPane& pane) {
        std::vector<int> colours;
        for (const XGraph& graph : pane.graphs)
            colours.push_back(graph.colour.value);
        return colours;
    }

    // The first name is written before the loop, which adds the rest: 3 gives "par(out v1, v2, v3
    // : realvector); begin end;". A count below 1 still gives v1.
    static std::string withOutputs(int count) {
        std::string source = "par(out v1";
        for (int number = 2; number <= count; ++number)
            source += formatText(", v%d", number);
        return source + " : realvector); begin end;";
    }

    // The errors themselves are dropped. The length of listings is thus the number of reports, and
    // each element tells whether that report was to be added to the previous one.
    void showCompileErrors(std::span<const FXError>, bool append) override { listings.push_back(append); }

    test::App app;
    std::vector<bool> listings;
};

TEST_F(FunctionTest, ANewFunctionStartsFromTheTemplate) {
    ASSERT_TRUE(createModelFunction("Lib", "Plain", true, Messages));
    EXPECT_EQ(loadFunctionTextByName("Lib", "Plain", Source).text,
              "par();\r\n\r\nvar\r\n\r\nbegin\r\n\r\nend;\r\n");
    // This template has bare line feeds and no final line break, while the loaded text has "\r\n"
    // throughout and one at the end. "Plain" was created before the file existed and got the
    // built-in text.
    app.world.write(directoryPath(DirectoryKind::Data) + "fntemplt.txt", "par();\nbegin end;");
    ASSERT_TRUE(createModelFunction("Lib", "Own", true, Messages));
    EXPECT_EQ(loadFunctionTextByName("Lib", "Own", Source).text, "par();\r\nbegin end;\r\n");

    // A name already in the library is refused with either kind of feedback, and the feedback
    // decides only whether a message appears. The first function must survive both attempts, which
    // the load and the deletion below confirm.
    EXPECT_FALSE(createModelFunction("Lib", "Own", true, Silent));
    EXPECT_THAT(app.world.takeMessages(), IsEmpty());
    EXPECT_FALSE(createModelFunction("Lib", "Own", true, Messages));
    EXPECT_THAT(app.world.takeMessages(), SizeIs(1));
    EXPECT_TRUE(loadFunctionTextByName("Lib", "Own", Source).loaded);
    EXPECT_TRUE(deleteModelFunction("Lib", "Own", Messages));
}

TEST_F(FunctionTest, TheSignatureStandsInForASourceThatCannotBeShown) {
    const std::string longName(140, 'n');
    define("F", "par(" + longName + " : integer; out b : booleanvector) : real; begin end;");
    // The path is asked for while the session is open, and the file is marked as secret between
    // the logout and the new login.
    char path[FX_PATH_BUFFER_LENGTH];
    FXGetFileName(path, "Lib", "F");
    FXLogout();
    FXSetSourceCodeIsSecret(path);
    logIn();

    // The text is filled in although loaded is false. A caller must therefore look at loaded, not
    // at an empty text, to know whether it holds real source.
    const FunctionText secret = loadFunctionTextByName("Lib", "F", Source);
    EXPECT_EQ(secret.text, "F(" + longName + ": integer;\r\n  out b: booleanvector): real;\r\n");
    EXPECT_TRUE(secret.secret && !secret.loaded);
    const FunctionText standard = loadFunctionTextByName("Std", "Abs", Source);
    EXPECT_THAT(standard.text, testing::EndsWith(": realvector): realvector;\r\n"));
    EXPECT_FALSE(standard.secret || standard.loaded);

    std::string signature;
    define("Bare", "par() : real; begin end;");
    EXPECT_TRUE(functionSignatureByName("Lib", "Bare", signature));
    EXPECT_EQ(signature, "Bare(): real;\r\n");
    // On failure the string is overwritten with a message, so the return value alone tells a
    // signature from an error text. The host gets no listing for it either.
    define("Bad", faultySource);
    EXPECT_FALSE(functionSignatureByName("Lib", "Bad", signature));
    EXPECT_EQ(signature, "Fel vid kompilering!");
    EXPECT_THAT(listings, IsEmpty());
}

TEST_F(FunctionTest, CompilingListsErrorsOrTellsTheWindows) {
    define("F", faultySource);
    // The third argument reaches the host as the append flag, hence false and then true. Neither
    // failed attempt may announce a change to the windows.
    EXPECT_FALSE(compileFunctionByName("Lib", "F", false, Messages));
    EXPECT_FALSE(compileFunctionByName("Lib", "F", true, Messages));
    EXPECT_THAT(listings, ElementsAre(false, true));
    EXPECT_THAT(app.frame.changes, IsEmpty());

    const FunctionUse use("Lib", "F");
    EXPECT_TRUE(compileModelFunction(use.handle(), "par(); begin end;", ErrorListing::Replace, Messages));
    EXPECT_THAT(app.frame.changes,
                ElementsAre(test::RecordingFrame::Change{ChangeKind::Function, use.handle()}));
    // The one use counted is the object above, so compiling must not leave a use of its own
    // behind.
    EXPECT_EQ(FXGetUsageOfFun(use.handle(), nullptr), 1);
}

TEST_F(FunctionTest, BindingSaysWhyItFails) {
    // The block is completed step by step, and each call gets one check further than the block
    // allowed before.
    ParameterBlock spec;
    int handle = FX_NO_FUNCTION;
    EXPECT_EQ(bindModelFunction(spec, handle), FunctionBinding::NotModelLanguage);
    spec.setInt("NewModLang", 1);
    spec.setText("FuncName0", "F");
    EXPECT_EQ(bindModelFunction(spec, handle), FunctionBinding::NoFunction);
    // The names are now complete, but no function F exists yet. The answer is the same as without
    // a library name, and a reason is left for the chart.
    spec.setText("LibName0", "Lib");
    EXPECT_EQ(bindModelFunction(spec, handle), FunctionBinding::NoFunction);
    EXPECT_NE(app.context.chartErrorText, "");

    define("F", faultySource);
    EXPECT_EQ(bindModelFunction(spec, handle), FunctionBinding::DoesNotCompile);
    // The compile errors have already gone to the host, so the chart gets this marker in place of
    // a text of its own.
    EXPECT_EQ(app.context.chartErrorText, errorAlreadyShown);
    EXPECT_THAT(listings, SizeIs(1));
    EXPECT_TRUE(deleteModelFunction("Lib", "F", Silent)) << "the handle was given back";
}

TEST_F(FunctionTest, ABoundDefaultPresentationRunsAndFetchesData) {
    app.addCloses("ALFA", {10, 20, 30});
    app.addCloses("BETA", {1, 2, 3});
    // The argument p follows the main object, set to ALFA below, while b is fetched by name from
    // BETA. The sums are 10 + 1, 20 + 2 and 30 + 3.
    const auto presentation = presentationOf("F", R"(par(p : realvector) : realvector; var b : realvector;
        begin GETDATA(b, "PriceData", "BETA", "close", "", "", 0, 0, 0, 0, 0, 0); return p + b; end;)");
    ParameterBlock spec = presentation->createModelSpec();
    spec.setTextByTag(specTag::itemCode, "ALFA");
    int handle = FX_NO_FUNCTION;
    ASSERT_EQ(bindModelFunction(spec, handle), FunctionBinding::Bound);
    // Declared before the bag, so it is destroyed after it and outlives the operator that runs the
    // function.
    const FunctionUse use(handle);

    OperatorBag bag(app.context);
    const OperatorRef run =
        bag.create(*spec.block("modelSheetSpec")->block("SheetVecSpec#1")->block("OprSpec"));
    ASSERT_TRUE(run) << app.context.chartErrorText;
    FloatVec values;
    ASSERT_TRUE(run->alignFloatOutput("F", run->timeAxis(), values));
    EXPECT_THAT(std::span(values), ElementsAre(11, 22, 33));
}

TEST_F(FunctionTest, ADefaultPresentationShowsResultPricesAndVolume) {
    const auto p = presentationOf("F",
                                  "par(main : instrument; a, b : integer; other : instrument;"
                                  " out buy, sell : booleanvector) : realvector; begin end;");
    // The outputs buy and sell get no rows of their own. The inputs a and b are few enough to
    // stand directly in the list.
    EXPECT_THAT(labelsOf(p->propertyLines), ElementsAre("Analysperiod", "F", "main", "a", "b", "other",
                                                        "Huvudobjekt", "Volym", "Skaltyp"));
    // The first instrument argument shows the main object through its link, yet has its own graph and row.
    for (const int row : {2, 5})
        EXPECT_THAT(labelsOf(p->propertyLines.at(row)->rows),
                    ElementsAre("Graftyp", "Färg"_1252, p->propertyLines.at(row)->label));
    EXPECT_THAT(coloursOf(*p->panes.at(0)), ElementsAre(0xFF0000, 0, 0xFFFF00, 0x0000FF));
    // The lower pane does not start the colours over: it has the one that follows the upper pane's
    // four in the longer sequence tested further down.
    EXPECT_THAT(coloursOf(*p->panes.at(1)), ElementsAre(0xFF00FF));
    EXPECT_EQ(p->columns.count(), 6);
    EXPECT_EQ(p->kind(), PresentationKind::Optimisable);
    EXPECT_FALSE(presentationOf("Bad", faultySource));
}

TEST_F(FunctionTest, ADefaultPresentationGroupsWhatIsMany) {
    // Four plain inputs are gathered under one row, whatever their mix of numbers and text, where
    // two were listed singly above.
    const auto inputs = presentationOf("In", "par(a, b : integer; c : real; d : string); begin end;");
    EXPECT_EQ(inputs->propertyLines.at(1)->label, "Modellparametrar");
    EXPECT_THAT(labelsOf(inputs->propertyLines.at(1)->rows), ElementsAre("a", "b", "c", "d"));

    const auto five = presentationOf("Five", withOutputs(5));
    EXPECT_EQ(five->propertyLines.at(1)->label, "Grafer");
    EXPECT_EQ(five->propertyLines.at(1)->rows.count(), 5);
    EXPECT_EQ(five->columns.at(5)->name, "Högsta"_1252);

    // With 40 outputs the graphs share one colour and one legend line, and five columns cannot
    // hold one per output. With five outputs, "Högsta" still came after five other columns.
    const auto fan = presentationOf("Fan", withOutputs(40));
    EXPECT_EQ(std::ranges::count(coloursOf(*fan->panes.at(0)), 0x00FF00), 40);
    EXPECT_EQ(fan->panes.at(0)->legendLines.count(), 1);
    EXPECT_EQ(fan->columns.count(), 5);
}

TEST_F(FunctionTest, ADefaultPresentationCyclesItsColoursInTwoPanes) {
    const auto eight = presentationOf("Eight", withOutputs(8));
    // Eight outputs give nine graphs here. Seven different colours come first, then 0 and
    // 0xFF0000, so the repeat does not follow the order of the start.
    EXPECT_THAT(coloursOf(*eight->panes.at(0)),
                ElementsAre(0xFF0000, 0, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0x00FF00, 0, 0xFF0000));
    EXPECT_EQ(eight->panes.at(0)->height, 100.0f);
    EXPECT_EQ(eight->panes.at(1)->height, 30.0f);
}

}  // namespace
}  // namespace morvalen
