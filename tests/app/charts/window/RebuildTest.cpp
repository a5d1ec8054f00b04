/*
 * Checks how a chart window is replaced when its item, period, parameters or functions change. A
 * rebuild that succeeds puts a new window in the old one's place, which is why the tests go on
 * through desk.newest(), while one that fails leaves the old window and its specification
 * untouched and gives the reason. The later fixtures add the shipped presentations and a small
 * model function whose drawn height tells which parameters were used: its own 7, a stored optimum,
 * or a value from the form. Dialogs are modal, so their handlers are registered before the call
 * that opens them.
 */
#include <bit>
#include <map>

#include "ChartWindowTest.h"
#include "app/charts/dialogs/XParOptUsageDialog.h"
#include "app/dialogs/form/PBlockForm.h"
#include "app/models/functions/DefaultPresentation.h"
#include "app/models/library/XPresentationFile.h"
#include "database/session/QXDatabase.h"
#include "modellang/api/Formix.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Rebuild = ChartWindowTest;

TEST_F(Rebuild, ConnectedChartsFollowTheItemAndKeepTheirPlaces) {
    MultiChart& first = open();
    first.setRectangle({10, 20, 610, 420});
    first.scrollTo(550);
    MultiChart& locked = open();
    // Cuts this chart off from the selected item, so the next selection must pass it by.
    locked.toggleLock();
    locked.activate();

    desk.select("BETA");
    MultiChart& successor = desk.newest();
    EXPECT_EQ(windowCount(), 2U);
    EXPECT_EQ(successor.getTitle(), "BETA : Kurs");
    EXPECT_EQ(successor.getBounds(), VRectangle(10, 20, 610, 420));
    // The place is not kept as a bar number: what was bar 550 in ALFA is bar 650 in BETA.
    EXPECT_EQ(successor.getXScale()->lastVisible(), 650);
    // Looks at the prices themselves, since a new title over the old series would pass the checks
    // above.
    EXPECT_GT(successor.firstPane()->graphs()[0]->mainSeries().values().at(0), 250);
    EXPECT_EQ(locked.mainItemCode(), "ALFA");
    // Replacing the other window must not take the focus from this one.
    EXPECT_TRUE(locked.isActive());

    // Unlocking catches up at once with the item selected in the meantime. That replaces the
    // window, so newest() is asked from here on and not the old reference.
    locked.toggleLock();
    EXPECT_EQ(desk.newest().mainItemCode(), "BETA");
    EXPECT_TRUE(desk.newest().isActive());
    EXPECT_EQ(desk.bag.count(), 2);  // prices and average, shared by both
}

TEST_F(Rebuild, KeepsWindowsMaximisedMinimisedAndBehind) {
    open().minimize();
    open().setRectangle({10, 20, 610, 420});
    open().maximize();

    desk.select("BETA");
    // The views must still come in the order in which they were opened: minimised, normal,
    // maximised.
    const std::vector<VMdiView*> views = desk.window.client().views();
    ASSERT_EQ(views.size(), 3U);
    EXPECT_TRUE(views[0]->isIconic());
    EXPECT_FALSE(views[1]->isZoomed());
    EXPECT_EQ(views[1]->getBounds(), VRectangle(10, 20, 610, 420));
    EXPECT_TRUE(views[2]->isZoomed() && views[2]->isActive());
}

TEST_F(Rebuild, LeavesTheOldWindowWhenTheItemHasNoPrices) {
    const WindowPointer chart(&open());
    // An instrument without prices, so a chart of it cannot be built.
    desk.addInstrument("TOM", "Tomt bolag");

    desk.select("TOM");
    EXPECT_THAT(desk.world.takeMessages(),
                ElementsAre(testing::StartsWith("Diagrammet kunde inte skapas.\n")));
    ASSERT_EQ(windowCount(), 1U);
    EXPECT_EQ(chart->mainItemCode(), "ALFA");
    EXPECT_TRUE(chart->isActive());
}

TEST_F(Rebuild, ReportsTheReasonOnce) {
    for (const char* reason : {"Fel", "qw", ""}) {
        // Three calls give only two messages. The text is emptied each time, so a reason cannot be
        // reported again by a later failure.
        desk.context.chartErrorText = reason;
        reportChartFailure();
        EXPECT_EQ(desk.context.chartErrorText, "");
    }
    EXPECT_THAT(desk.world.takeMessages(),
                ElementsAre("Diagrammet kunde inte skapas.\nFel",
                            "Diagrammet kunde inte skapas.\nDet finns för få data för detta objekt."_1252));
}

TEST_F(Rebuild, AsksBeforeItDropsDrawings) {
    // The maker is shared by the whole program, so the old one is kept and put back at the end.
    // The checks in between are EXPECT, which carry on after a failure, so the last line is still
    // reached.
    const auto previous = std::exchange(
        drawingMakers().trendLine,
        [](Chart& pane, YScale&, const ParameterBlock&) { return std::make_unique<Scribble>(pane); });
    scribbleIn(open());
    // A refresh keeps the item, so the drawings are carried over and no question is asked.
    EXPECT_TRUE(desk.newest().rebuild(RebuildKind::Refresh));
    EXPECT_TRUE(desk.newest().hasDrawingObjects());

    // Yes means keeping the drawings: the chart lets go of the item and stays with ALFA.
    desk.world.answer(Answer::Yes);
    desk.select("BETA");
    EXPECT_THAT(desk.world.takeMessages(), ElementsAre(HasSubstr("byta objekt i 'ALFA : Kurs'.")));
    EXPECT_FALSE(desk.newest().isItemConnected());
    EXPECT_EQ(desk.newest().mainItemCode(), "ALFA");

    // Connecting again raises the same question. No gives up the drawings, and the chart moves on
    // to BETA with an empty pane.
    desk.world.answer(Answer::No);
    desk.newest().toggleLock();
    EXPECT_EQ(desk.newest().mainItemCode(), "BETA");
    EXPECT_TRUE(desk.newest().firstPane()->drawings().empty());
    drawingMakers().trendLine = previous;
}

TEST_F(Rebuild, SwitchesThePeriod) {
    open().setPeriod(ChartPeriod::Week);
    EXPECT_EQ(desk.newest().getXScale()->getScaleType(), 1);
    desk.newest().setPeriod(ChartPeriod::Month);
    EXPECT_EQ(desk.newest().getXScale()->getScaleType(), 2);

    // Followed by pointer and not through newest(), because a period without data must leave this
    // very window alive and monthly.
    const WindowPointer chart(&desk.newest());
    chart->setPeriod(ChartPeriod::Intraday);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chartPeriodOf(chart->getSpec()), ChartPeriod::Month);
}

class Shipped : public ChartWindowTest {
protected:
    Shipped() : ChartWindowTest({.defaults = test::Defaults::All}) {}

    /// The bits of every series of every pane, by its name.
    static std::map<std::string, std::vector<std::uint32_t>> seriesOf(const MultiChart& chart) {
        // Values are compared as bits because a NaN is not equal to itself as a float, and gaps in
        // a series would then look like differences. Series that share a name are appended to one
        // entry in the order of the panes.
        std::map<std::string, std::vector<std::uint32_t>> series;
        for (const auto& pane : chart.panes()) {
            for (const auto& graph : pane->graphs()) {
                auto& bits = series[graph->mainSeries().name()];
                for (const float value : graph->mainSeries().values())
                    bits.push_back(std::bit_cast<std::uint32_t>(value));
            }
        }
        return series;
    }
};

TEST_F(Shipped, ANewDayReachesEveryPaneAsARefreshDoes) {
    MultiChart& chart = desk.open(desk.presentationSpec("Kursband", "ALFA"));
    const Time monday = Time::date(2024, 6, 17);
    desk.world.setTime({2024, 6, 17, 18, 0, 0});
    desk.addCloses("ALFA", {150}, monday);
    // Takes the added close into the chart that is already open, with no rebuild.
    ASSERT_TRUE(chart.takeInChanges());
    const auto taken = seriesOf(chart);
    // Empties the bag so that the refresh has to compute everything again. Results left from the
    // step before could otherwise be compared with themselves.
    desk.operatorBag().purge(true);
    ASSERT_TRUE(chart.rebuild(RebuildKind::Refresh));
    // at() throws if the rebuilt chart has a series that the first one lacked, so a missing name
    // fails too.
    for (const auto& [name, bits] : seriesOf(desk.newest()))
        EXPECT_EQ(taken.at(name), bits) << name;
}

TEST_F(Shipped, AFormThatGivesTooFewPeriodsIsRefusedInWordsThatNameTheRow) {
    const struct {
        const char* presentation;
        int row;
        const char* reason;
    } cases[] = {
        {"Bollingerband", 0, "Antal perioder måste vara minst 2."},
        {"Stokastik", 1, "%K måste ha minst 1 period."},
        {"Utbrott", 1, "Lägsta kurs måste sökas över minst 1 period."},
    };
    for (const auto& [presentation, row, reason] : cases) {
        MultiChart& chart = desk.open(desk.presentationSpec(presentation, "ALFA"));
        const ParameterBlock before = chart.getSpec();
        user.whenDialog([&](VDialog& form) {
            user.enter(form, PBlockForm::entryId(row), "0");
            user.click(form, okId);
        });
        // Answers the message that the refused form brings up. It must be ready before the form
        // opens, since the call below returns only when both are closed.
        desk.world.answer(Answer::Ok);
        chart.showModelSettings();
        // The message must give the reason in the user's words and must not let the library's
        // function names through.
        EXPECT_THAT(desk.world.takeMessages(),
                    ElementsAre(AllOf(HasSubstr("Diagrammet kunde inte skapas."), HasSubstr(fromUtf8(reason)),
                                      Not(HasSubstr("Std.")))))
            << presentation;
        // A refused value must not stay behind in the specification, or the next rebuild would
        // fail as well.
        EXPECT_TRUE(desk.newest().getSpec().isEqual(before)) << presentation;
    }
}

/// With two presentations of a function that has signals, and whose result is its parameter everywhere.
class Models : public ChartWindowTest {
protected:
    Models() {
        createFunctionLibrary("Prov", Feedback::Messages);
        // Inner must be compiled before Level, which calls it. Nothing calls Other, so a change to
        // it should concern no chart.
        compile("Inner", "par(X : integer) : integer; begin return X; end;");
        compile("Other", "par(X : integer) : integer; begin return X; end;");
        compile("Level",
                "par(Kurs : realvector; Height : integer; out Buy, Sell : booleanvector) : realvector;"
                "begin Buy := Kurs > 110; Sell := Kurs < 90; return Const(1.0 * Prov.Inner(Height)); end;");
        // Both presentations get 7 as their own value, so a height of 7 in a test means that no
        // stored optimum was applied.
        for (const char* name : {"Ett", "Tre"}) {
            const auto presentation = createDefaultPresentation("Level", "Prov", Feedback::Messages);
            presentation->variables.findByName("Height")->setValueText("7", true);
            EXPECT_TRUE(XPresentationFile::instance().savePresentation(*presentation, "Egna", name));
        }
    }

    // Saves the source and then compiles it. Used again for a name that exists, it replaces the
    // function. It throws on failure, because a test that went on without the function would fail
    // later for a less obvious reason.
    static void compile(const std::string& name, const std::string& source) {
        createModelFunction("Prov", name, false, Feedback::Silent);
        const FunctionUse function("Prov", name);
        saveFunctionText(function.handle(), source, FunctionTextKind::Source, Feedback::Messages);
        if (!compileModelFunction(function.handle(), source, ErrorListing::Leave, Feedback::Messages))
            throw std::runtime_error(name + " does not compile");
    }

    /// Also makes the presentation the item's best model.
    static void storeOptimum(std::string_view name, const char* item, ChartPeriod period, double height,
                             int type = 1) {
        const OptStore store = programOptStore();
        const std::string model = defaultOptName(name, "Egna");
        const StdParameter parameter[1]{};
        const OptValue value[]{{height, true}};
        // The standard parameters are stored before the model number is asked for, and the lookup
        // below is dereferenced unchecked, so the model must be known by then. A failed ASSERT
        // leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(optSetStdParams(store, model, parameter));
        ASSERT_TRUE(storeOptimalParameters(store,
                                           {item, *optModelNumber(store, model), optTimeScale(period), type},
                                           Time::date(2020, 1, 2), Time::date(2024, 1, 2), value, 12));
    }

    /// The function's result, as the newest chart shows it.
    float shownHeight() {
        for (const auto& pane : desk.newest().panes()) {
            for (const auto& graph : pane->graphs()) {
                if (graph->mainSeries().name() == "Level")
                    return graph->mainSeries().values().at(pane->timeAxis().lastIndex());
            }
        }
        return -1;
    }
};

TEST_F(Models, RunWithEachItemsOwnOptimisedParameters) {
    storeOptimum("Ett", "ALFA", ChartPeriod::Day, 125);
    const OptimisedParameters& optimised =
        desk.open(desk.presentationSpec("Ett", "ALFA")).optimisedParameters();
    EXPECT_EQ(shownHeight(), 125);
    EXPECT_EQ(optimised.type, 1);
    EXPECT_EQ(optimised.start, Time::date(2020, 1, 2));

    // A refresh keeps the parameters that the chart was opened with, so the new optimum does not
    // show yet. It is read when the item is selected afresh: BETA has none and falls back to 7,
    // and ALFA then comes back with 130.
    storeOptimum("Ett", "ALFA", ChartPeriod::Day, 130);
    desk.newest().rebuild(RebuildKind::Refresh);
    EXPECT_EQ(shownHeight(), 125);

    desk.select("BETA");
    EXPECT_EQ(shownHeight(), 7);
    EXPECT_EQ(desk.newest().optimisedParameters().type, OptimisedParameters::noType);
    desk.select("ALFA");
    EXPECT_EQ(shownHeight(), 130);
}

TEST_F(Models, OpenWithTheTypeTheyAreAskedForAndLeaveTheUsersOrder) {
    storeOptimum("Ett", "ALFA", ChartPeriod::Day, 125, 1);
    storeOptimum("Ett", "ALFA", ChartPeriod::Day, 140, 0);
    // Kept for comparison at the end: a type asked for one chart must not rewrite the order that
    // the user has set for all.
    const ParameterTypeOrder order = programOptStore().preferredTypes;
    const ParameterBlock spec = desk.presentationSpec("Ett", "ALFA");
    const struct {
        int asked;
        float height;
        int type;
    } cases[] = {
        {-1, 125, 1},  // the user's order: 2, 1, 0
        {0, 140, 0},
        {2, 125, 1},  // nothing of type 2: the user's order follows
        {OptimisedParameters::ownValues, 7, OptimisedParameters::noType},
    };
    // Each chart is built from the same specification, so only the asked type can make the heights
    // differ.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        ASSERT_NE(desk.createChart(spec, {.storedParamType = c.asked}), nullptr);
        EXPECT_EQ(shownHeight(), c.height);
        EXPECT_EQ(desk.newest().optimisedParameters().type, c.type);
    }
    EXPECT_EQ(programOptStore().preferredTypes, order);
}

TEST_F(Models, TakeTheKindOfStoredParametersThatTheUserChooses) {
    using Id = XParOptUsageDialog::Id;
    storeOptimum("Ett", "ALFA", ChartPeriod::Day, 125);
    desk.open(desk.presentationSpec("Ett", "ALFA"));
    user.whenDialog([&](VDialog& dialog) {
        // The first entry stands for no stored parameters, and the types follow from 0, so type 1
        // is the third entry, DUV Short. The preferred type is 2, but only type 1 was stored,
        // which is why the choice and the type in use differ.
        EXPECT_THAT(user.itemsOf(dialog, Id::Choice), ElementsAre("Inga", "Egna", "DUV Short", "DUV Long"));
        EXPECT_EQ(user.textOf(dialog, Id::Choice), "DUV Long") << "the first preferred type";
        EXPECT_EQ(user.textOf(dialog, Id::InUse), "DUV Short") << "the one that was found";
        EXPECT_EQ(user.textOf(dialog, Id::Status), "OK");
        EXPECT_EQ(user.textOf(dialog, Id::Start), "2020-01-02");
        EXPECT_EQ(user.textOf(dialog, Id::Stop), "2024-01-02");
        user.choose(dialog, Id::Choice, "Inga");
        user.click(dialog, okId);
    });
    // Choosing none rebuilds the chart with its own value, although the optimum is still stored.
    desk.newest().chooseOptimisation();
    EXPECT_EQ(shownHeight(), 7);

    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(user.textOf(dialog, Id::InUse), "Inga");
        EXPECT_EQ(user.textOf(dialog, Id::Status), "---");
        EXPECT_EQ(user.textOf(dialog, Id::Start), "");
        EXPECT_FALSE(user.isEnabled(dialog, okId)) << "nothing would change";
        user.choose(dialog, Id::Choice, "Egna");
        EXPECT_TRUE(user.isEnabled(dialog, okId));
        // The button follows the difference from the choice at opening, not the fact that
        // something was touched, so going back disables it again.
        user.choose(dialog, Id::Choice, "Inga");
        EXPECT_FALSE(user.isEnabled(dialog, okId));
        user.choose(dialog, Id::Choice, "DUV Short");
        user.click(dialog, okId);
    });
    desk.newest().chooseOptimisation();
    EXPECT_EQ(shownHeight(), 125);
    EXPECT_EQ(desk.newest().optimisedParameters().preferredType, 1);

    // A cancelled dialog must drop the choice made in it: the optimum stays in use.
    user.whenDialog([&](VDialog& dialog) {
        user.choose(dialog, Id::Choice, "Inga");
        user.click(dialog, cancelId);
    });
    desk.newest().chooseOptimisation();
    EXPECT_EQ(shownHeight(), 125);
}

TEST_F(Models, KeepTheKindOfStoredParametersInUseWhenTheyCannotBeRebuilt) {
    using Id = XParOptUsageDialog::Id;
    storeOptimum("Ett", "ALFA", ChartPeriod::Day, 125);
    const WindowPointer chart(&desk.open(desk.presentationSpec("Ett", "ALFA")));
    // Remembered because the choice must not stick to the old chart when its replacement fails.
    const int inUse = chart->optimisedParameters().preferredType;
    // The replacement must read the prices afresh, and finds none.
    ASSERT_TRUE(desk.context.database().getPDBA().removeFile("ALFA"));
    // Prices still in the bag would let the rebuild succeed even though the file is gone.
    desk.bag.purge(true);
    user.whenDialog([&](VDialog& dialog) {
        user.choose(dialog, Id::Choice, "Inga");
        user.click(dialog, okId);
    });
    chart->chooseOptimisation();
    ASSERT_TRUE(chart);
    EXPECT_THAT(desk.world.takeMessages(), ElementsAre(testing::StartsWith("Diagrammet kunde inte skapas.")));
    EXPECT_EQ(chart->optimisedParameters().preferredType, inUse);
}

TEST_F(Models, ShowWhyTheirStoredParametersCouldNotBeApplied) {
    using Id = XParOptUsageDialog::Id;
    // The dates are filled in on purpose. With this status the dialog must leave them out, since
    // they belong to no stored parameters.
    ParOptUsage usage{.chosen = 0,
                      .inUse = 0,
                      .status = OptStatus::NothingStored,
                      .start = Time::date(2020, 1, 2),
                      .stop = Time::date(2021, 1, 2)};
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(user.textOf(dialog, Id::InUse), "Egna");
        EXPECT_EQ(user.textOf(dialog, Id::Status), "Parametrar saknas i databasen.");
        EXPECT_EQ(user.textOf(dialog, Id::Start), "");
        EXPECT_EQ(user.textOf(dialog, Id::Stop), "");
        user.choose(dialog, Id::Choice, "DUV Long");
        user.click(dialog, cancelId);
    });
    // Cancel returns 0 and leaves the chosen type as it was, although another was picked in the
    // box.
    EXPECT_EQ(runParOptUsageDialog(nullptr, usage), 0);
    EXPECT_EQ(usage.chosen, 0);
}

TEST_F(Models, TakeTheirParametersFromTheFormAndKeepThemForOtherItems) {
    // Tells the two buttons apart: after Cancel the same window must still exist, with no rebuild
    // behind it.
    const WindowPointer chart(&desk.open(desk.presentationSpec("Ett", "ALFA")));
    constexpr int heightRow = 2;
    const auto edit = [&](ControlId button) {
        user.whenDialog([&](VDialog& form) {
            user.enter(form, PBlockForm::entryId(heightRow), "42");
            user.click(form, button);
        });
        desk.newest().showModelSettings();
    };
    edit(cancelId);
    EXPECT_TRUE(chart);
    edit(okId);
    EXPECT_EQ(shownHeight(), 42);
    // A value from the form becomes part of the specification, so it follows the chart to the next
    // item, unlike a stored optimum.
    desk.select("BETA");
    EXPECT_EQ(shownHeight(), 42);
}

TEST_F(Models, RestoredWithUpdOpt0KeepTheValuesOfTheirSpecification) {
    storeOptimum("Ett", "ALFA", ChartPeriod::Day, 125);
    const ParameterBlock spec = desk.presentationSpec("Ett", "ALFA");
    // Only UpdOpt differs between the rounds. With 0 the chart keeps the 7 of its specification,
    // and with 1 it fetches the stored 125, although the rest of the saved state names type 1 both
    // times.
    for (const auto& [update, height] : {std::pair{0, 7.0F}, {1, 125.0F}}) {
        const ParameterBlock state =
            test::makeBlock({{"OptStatus", 0}, {"OptType", 1}, {"PrefOptType", 1}, {"UpdOpt", update}});
        ASSERT_NE(desk.createChart(spec, {.user = &state}), nullptr);
        EXPECT_EQ(shownHeight(), height) << update;
    }
}

TEST_F(Models, AreRefusedWhenTheirOptimisedParametersDoNotFit) {
    storeOptimum("Ett", "ALFA", ChartPeriod::Day, 125);
    ParameterBlock spec = desk.presentationSpec("Ett", "ALFA");
    // The store holds one value for the model, and a specification with no parameters has nowhere
    // to put it.
    spec.block("Opt")->block("Pars")->clearNodes();
    // A refused chart gives null and leaves its reason in the context. Showing it is up to the
    // caller.
    EXPECT_EQ(desk.createChart(spec, {}), nullptr);
    EXPECT_EQ(desk.context.chartErrorText, "Kunde inte ladda optimala parametrar.");

    // Goes on from the specification already emptied above. Without values and without a
    // presentation name there is nothing to take default parameters from, so the failure comes
    // earlier and has another text.
    spec.block("Opt")->remove("Vals");
    spec.remove("PresName");
    const ParameterBlock state = test::makeBlock({{"OptStatus", 0}, {"UpdOpt", 1}});
    EXPECT_EQ(desk.createChart(spec, {.user = &state}), nullptr);
    EXPECT_EQ(desk.context.chartErrorText, "Kunde inte hämta defaultparametrar."_1252);
}

TEST_F(Models, ChangeToTheBestOneOfEachItemAndPeriod) {
    // Gives each pair of item and period its own height, so the number shown tells which optimum
    // was used: 11 for ALFA by day, 22 for BETA by day, 33 for BETA by week.
    storeOptimum("Ett", "ALFA", ChartPeriod::Day, 11);
    storeOptimum("Tre", "BETA", ChartPeriod::Day, 22);
    storeOptimum("Ett", "BETA", ChartPeriod::Week, 33);
    // GAMMA gets prices but no optimum, so only the missing model can stop the switch.
    desk.addWave("GAMMA", 100);
    ASSERT_TRUE(open().rebuild(RebuildKind::BestModel));
    EXPECT_EQ(desk.newest().getTitle(), "Bästa modell - ALFA : Ett"_1252);
    EXPECT_EQ(shownHeight(), 11);

    desk.select("GAMMA");
    EXPECT_THAT(desk.world.takeMessages(), ElementsAre("Det finns ingen bästa modell för GAMMA."_1252));
    // The failed switch has not ended the search for best models: BETA now gets its own, from the
    // other presentation.
    desk.select("BETA");
    EXPECT_EQ(shownHeight(), 22);
    // The period has not been changed, and the rebuild answers false.
    EXPECT_FALSE(desk.newest().rebuild(RebuildKind::Period));
    desk.newest().setPeriod(ChartPeriod::Week);
    EXPECT_EQ(shownHeight(), 33);
    // Nothing is stored for BETA by month. The chart keeps the last presentation and loses the
    // best-model prefix in its title.
    desk.newest().setPeriod(ChartPeriod::Month);
    EXPECT_EQ(desk.newest().getTitle(), "BETA : Ett");
}

TEST_F(Models, ComputeAgainWhenAFunctionThatTheyCallChanges) {
    desk.open(desk.presentationSpec("Ett", "ALFA"));
    // The chart does not depend on Other, so it reports that nothing was done.
    EXPECT_FALSE(desk.newest().change(ChangeKind::Function, FunctionUse("Prov", "Other").handle()));

    // Level is not compiled again, only the function that it calls. The chart must see the
    // dependency through Level and then shows 2 * 7 = 14.
    compile("Inner", "par(X : integer) : integer; begin return 2 * X; end;");
    // Passes on the change that the compilation itself announced to the frame, as the last entry
    // there.
    EXPECT_TRUE(desk.newest().change(ChangeKind::Function, desk.frame.changes.back().argument));
    EXPECT_EQ(shownHeight(), 14);
}

TEST_F(Models, KeepTheirPeriodWhenTheNewOneHasNoData) {
    MultiChart& chart = desk.open(desk.presentationSpec("Ett", "ALFA"));
    const ParameterBlock before = chart.getSpec();
    chart.setPeriod(ChartPeriod::Intraday);
    EXPECT_EQ(desk.world.takeMessages().size(), 1U);
    // The new period must not be left in the specification of the chart that stays, or it would
    // claim data that it does not show.
    EXPECT_TRUE(chart.getSpec().isEqual(before));
}

}  // namespace
}  // namespace morvalen
