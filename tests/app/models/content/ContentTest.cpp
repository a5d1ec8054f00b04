// What a first start installs, opened as the user would open it.
#include <gmock/gmock.h>

#include <typeinfo>

#include "app/charts/figures/MultiChartPF.h"
#include "app/charts/graphs/LineGraph.h"
#include "app/charts/window/ChartSpec.h"
#include "app/dialogs/form/PBlockForm.h"
#include "app/indicators/operators/Specification.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/store/ShippedModels.h"
#include "app/workspace/UserModel.h"
#include "base/DirectoryPath.h"
#include "modellang/api/Formix.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Process.h"
#include "support/chartwindows/ChartDesk.h"
#include "support/presentations/SamplePresentation.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using test::sample::shareCode;
using testing::IsEmpty;

/// Calls `visit` for every block in the tree that names a vector of an operator.
void forEachVector(const ParameterBlock& block, const std::function<void(const ParameterBlock&)>& visit) {
    // The walk stops at a match, so an operator nested inside the specification of another is not
    // visited separately.
    if (block.contains("OprSpec") && block.contains("VecName"))
        return visit(block);
    for (const ParameterBlock::Node& node : block)
        if (const ParameterBlock* inner = node.asBlock())
            forEachVector(*inner, visit);
}

class ContentTest : public testing::Test {
protected:
    // The models are installed first, as every test reads them. The ticks give the share intraday
    // prices from 9:00 on its last Friday, and the current item is set last.
    ContentTest() {
        EXPECT_TRUE(installShippedModels());
        test::addTicks(shareCode, Time::dateTime(2024, 6, 14, 9, 0), 480);
        desk.frame.setCurrentItem(shareCode);
    }

    // Builds the operator from the block's OprSpec and reads the output named by VecName along the
    // operator's own time axis. The block must contain OprSpec, which forEachVector has checked.
    // An operator that cannot be built fails the test with the chart error text and gives an empty
    // vector.
    std::vector<float> valuesOf(const ParameterBlock& vector) {
        FloatVec values;
        const OperatorRef source = desk.bag.create(*vector.block("OprSpec"));
        EXPECT_TRUE(source) << desk.context.chartErrorText;
        if (source)
            source->alignFloatOutput(vector.textOr("VecName"), source->timeAxis(), values);
        return {values.begin(), values.end()};
    }

    /// By their headings; those of signals are empty.
    std::map<std::string, std::vector<float>> columnsOf(ParameterBlock spec) {
        // The specification is a copy, so nothing that binding does to it reaches the caller, who
        // can go on to open a chart from the same one.
        int handle = FX_NO_FUNCTION;
        EXPECT_EQ(bindModelFunction(spec, handle), FunctionBinding::Bound);
        const FunctionUse use(handle);
        std::map<std::string, std::vector<float>> columns;
        forEachVector(*spec.block("modelSheetSpec"), [&](const ParameterBlock& column) {
            // Columns that share a heading overwrite each other, and the last one visited remains.
            columns[column.textOr("vecMatrixName")] = valuesOf(column);
        });
        // The operators are dropped while the function is still in use, since that use ends only
        // when the method returns.
        desk.bag.purge();
        return columns;
    }

    /// It opens without a message, has all its legends, and reaches the last day.
    void expectCompleteChart(ParameterBlock spec) {
        // The chart takes over the specification, which is why callers do all their own reading of
        // it first.
        const MultiChart& chart = desk.open(std::move(spec));
        EXPECT_GE(chart.panes().size(), 2U);
        // The legends actually made are compared with the number the pane's specification asks
        // for, so one that was silently left out is noticed.
        for (const auto& pane : chart.panes())
            EXPECT_EQ(pane->legends().count(), pane->spec().block("Legends")->intOr("NumLegends"));
        EXPECT_GE(chart.getXScale()->timeAt(chart.getXScale()->dates().lastIndex()), test::sample::lastDay);
        EXPECT_THAT(desk.world.takeMessages(), IsEmpty());
        // Closes the chart so that windows do not pile up in the loops. The reference to it is
        // dead from here on.
        desk.window.client().destroyChildren();
    }

    // For charts stored as finished specifications. The item is set before the vectors are
    // visited, because they are calculated for that share.
    void expectCompleteStoredChart(ParameterBlock spec) {
        setChartItem(spec, shareCode);
        forEachVector(*spec.block("multiChartSpec"), [&](const ParameterBlock& vector) {
            const std::vector<float> values = valuesOf(vector);
            // Each vector must have a value on its last bar, except those of type int, which may
            // be empty or end undefined.
            EXPECT_TRUE(vector.textOr("VecType") == "int" || (!values.empty() && isDefined(values.back())));
        });
        expectCompleteChart(std::move(spec));
    }

    // Declared before the library, so the test environment exists by the time the library instance
    // is fetched.
    test::ChartDesk desk{{.defaults = test::Defaults::All, .sampleMarket = true, .feed = true}};
    XPresentationFile& library = XPresentationFile::instance();
};

/// The kinds of graph in each pane.
std::vector<std::vector<std::string>> graphKindsOf(const MultiChart& chart) {
    std::vector<std::vector<std::string>> kinds;
    for (const auto& pane : chart.panes()) {
        kinds.emplace_back();
        // The text of a type name depends on the compiler, so these names are only good for
        // comparison with others from the same run.
        for (const auto& graph : pane->graphs())
            kinds.back().push_back(typeid(*graph).name());
    }
    return kinds;
}

/// What the chart is built from, but for the name of its profit report, which is the window's own.
std::string specOf(const MultiChart& chart) {
    ParameterBlock spec = chart.getSpec();
    spec.setTextByTag(specTag::profitReport, "");
    return test::outline(spec);
}

/// Opens the chart's settings and every group of them, and confirms each as it stands: nothing may change.
void expectSameAfterConfirmedSettings(test::ChartDesk& desk, const ParameterBlock& spec) {
    MultiChart& chart = desk.open(spec);
    // Both are copied before the settings are shown, because confirming them may replace the
    // chart. The result is therefore read from the newest chart and not through the old reference.
    const auto kinds = graphKindsOf(chart);
    const std::string opened = specOf(chart);
    test::User user;
    // The answer is prepared before the dialog opens, since showing the settings does not return
    // until the form is closed.
    user.whenDialog([&](VDialog& form) {
        for (int row = 0; row < spec.block("pblockForm")->count(); ++row) {
            // Only rows whose button bears this text open a group of their own. The answer to that
            // inner dialog must likewise be ready before the click that opens it.
            if (user.textOf(form, PBlockForm::entryId(row)) == "Inställningar"_1252) {
                user.whenDialog([&](VDialog& group) { user.click(group, okId); });
                user.click(form, PBlockForm::entryId(row));
            }
        }
        // Confirmed last, when every group has been opened and accepted.
        user.click(form, okId);
    });
    chart.showModelSettings();
    EXPECT_EQ(graphKindsOf(desk.newest()), kinds);
    EXPECT_EQ(specOf(desk.newest()), opened);
    desk.window.client().destroyChildren();
}

TEST_F(ContentTest, EveryPresentationLooksTheSameAfterItsSettingsAreConfirmed) {
    for (const std::string& category : library.getCategoryNames()) {
        for (const std::string& name : library.getPresentationNames(category)) {
            SCOPED_TRACE(name);
            expectSameAfterConfirmedSettings(desk, desk.presentationSpec(name, shareCode));
        }
    }
}

TEST_F(ContentTest, TheDemonstrationChartsLookTheSameAfterTheirSettingsAreConfirmed) {
    // The program writes the workspace file that is read next, so nothing below makes sense if it
    // fails.
    ASSERT_EQ(runProgram({programFolder() + "makedemo", {}}), 0);
    ParameterBlock workspace;
    ASSERT_TRUE(workspace.readFile(directoryPath(DirectoryKind::Workspace) + "Demo.QXW"));
    int charts = 0;
    // The blocks are numbered from 1 and the loop ends at the first missing number. Three charts
    // means that MultiChart1 to MultiChart3 are there and MultiChart4 is not.
    while (const ParameterBlock* stored = workspace.block("MultiChart" + std::to_string(charts + 1))) {
        SCOPED_TRACE(stored->block("Main")->textOr("title"));
        expectSameAfterConfirmedSettings(desk, *stored->block("Main"));
        ++charts;
    }
    EXPECT_EQ(charts, 3);
}

TEST_F(ContentTest, EveryFunctionCompilesAndHasHelp) {
    for (const char* functions : {"Indikatorer", "Handelsmodeller"}) {
        const int count = FXGetNumberOfFunsByLibName(functions, nullptr);
        // Without this an empty library would pass, as the loop below would not run at all.
        EXPECT_GT(count, 0);
        for (int index = 0; index < count; ++index) {
            char name[FX_NAME_BUFFER_LENGTH];
            FXGetFunNameByLibName(functions, index, name, nullptr);
            EXPECT_TRUE(compileFunctionByName(functions, name, false, Feedback::Silent)) << name;
            EXPECT_NE(loadFunctionTextByName(functions, name, FunctionTextKind::Help).text, "") << name;
        }
    }
}

TEST_F(ContentTest, EveryPresentationHasValuesUpToTheLastDay) {
    using enum ChartPeriod;
    // The loop below knows Intradaydiagram by its name alone and would not notice that it was
    // gone.
    ASSERT_TRUE(library.contains("Modeller", "Kursdiagram") &&
                library.contains("Modeller", "Intradaydiagram"));
    for (const std::string& category : library.getCategoryNames()) {
        for (const std::string& name : library.getPresentationNames(category)) {
            EXPECT_NE(library.loadHelpText(category, name).text, "") << name;
            const auto presentation = library.loadPresentation(category, name);
            // Checks the stored period, and so has to come before the inner loop overwrites it.
            EXPECT_EQ(presentation->periodType, name == "Intradaydiagram" ? Intraday : Day);
            for (const ChartPeriod period : {Day, Week, Month, Intraday}) {
                SCOPED_TRACE(formatText("%s, period %d", name, period));
                presentation->periodType = period;
                // Made anew for each period, after the period has been set, because the
                // specification is created from the presentation as it then stands.
                ParameterBlock spec = presentation->createModelSpec();
                setChartItem(spec, shareCode);

                // An empty column belongs to a signal and is accepted. Any other must end in a
                // number that is both defined and finite, so a division by zero on the last bar
                // shows up here.
                for (const auto& [heading, values] : columnsOf(spec))
                    EXPECT_TRUE(values.empty() || (isDefined(values.back()) && std::isfinite(values.back())))
                        << heading;
                expectCompleteChart(std::move(spec));
            }
        }
    }
}

TEST_F(ContentTest, EveryPresentationIsWrittenAsTheProgramWouldWriteIt) {
    for (const std::string& category : library.getCategoryNames()) {
        for (const std::string& name : library.getPresentationNames(category)) {
            const auto bytes = files::read(directoryPath(DirectoryKind::Presentations) +
                                           *library.getPresentationFile(category, name));
            // A file that cannot be read becomes an empty text, so it stops the test here instead
            // of throwing.
            const auto presentation = XPresentation::fromBytes(bytes.value_or(""));
            ASSERT_TRUE(presentation) << name;
            // Byte for byte: reading the shipped file and writing it again must give the same
            // file, or merely saving it unchanged would alter it.
            EXPECT_EQ(presentation->serialize(false), bytes) << name;
        }
    }
}

TEST_F(ContentTest, EveryParameterFormIsTakenBackUnchanged) {
    for (const std::string& category : library.getCategoryNames()) {
        for (const std::string& name : library.getPresentationNames(category)) {
            const auto presentation = library.loadPresentation(category, name);
            // The form comes from the same presentation that it is applied to, so taking it back
            // must succeed and leave the written text as it was.
            const ParameterBlock spec = presentation->createModelSpec();
            const auto before = presentation->serialize(false);
            EXPECT_TRUE(presentation->applyForm(*spec.block("pblockForm"))) << name;
            EXPECT_EQ(presentation->serialize(false), before) << name;
        }
    }
}

TEST_F(ContentTest, EveryPresentationOpensForAShareThatWasJustListed) {
    // Three closes are fewer than most averages need, so the charts must open with little or
    // nothing to draw.
    desk.addCloses("NEW", {10, 11, 12});
    for (const std::string& category : library.getCategoryNames()) {
        for (const std::string& name : library.getPresentationNames(category)) {
            // The share has daily closes but no ticks, which is why the intraday chart alone may
            // refuse.
            const bool opens = desk.createChart(desk.presentationSpec(name, "NEW"), {});
            EXPECT_TRUE(opens || name == "Intradaydiagram") << name << ": " << desk.context.chartErrorText;
        }
    }
}

TEST_F(ContentTest, IndicatorsGiveTheTextbookValues) {
    // Forty rises of 1 and one fall of 13, with the high and the low 1 off.
    std::vector<float> closes;
    // Gives the 41 closes 100 to 140, that is 40 rises. Whole numbers of this size are exact in a
    // float, so the comparison with 140 holds.
    for (float close = 100; close <= 140; ++close)
        closes.push_back(close);
    closes.push_back(127);
    desk.addCloses("STEP", closes);

    // RSI is 100 while prices only rise. After the fall it is 50, since over 14 bars the 13 rises
    // of 1 weigh as much as the one fall of 13. Momentum compares 140 with 128 twelve bars
    // earlier, and 12 of 128 is 9.375 per cent.
    const struct {
        const char* presentation;
        const char* column;
        // Counted from the end: 1 is the last rise, at 140, and 0 is the fall to 127.
        int barsAgo;
        // On a steady rise of 1 an average of n bars lags by (n - 1) / 2, so MACD with the usual
        // 26 and 12 is 12.5 - 5.5 = 7. Stochastic takes 140 between the low 126 and the high 141,
        // which is 14 of 15. The Bollinger band has the mean 130.5 of 121 to 140 and their sample
        // variance, 20 * 21 / 12 = 35. Both values of 141 are the highest high, 140 + 1.
        float value;
    } cases[] = {
        {"RSI", "RSI", 1, 100},
        {"RSI", "RSI", 0, 50},
        {"Momentum", "Momentum", 1, 100.0F * 12 / 128},
        {"MACD", "MACD", 1, 7},
        {"Stokastik", "%K", 1, 100.0F * 14 / 15},
        {"Bollingerband", "Övre band"_1252, 1, 130.5F + 2 * std::sqrt(35.0F)},
        {"Paraboliskt stopp", "Stopp", 0, 141},
        {"Utbrott", "Köpnivå"_1252, 0, 141},
    };
    // A missing heading throws. The column must hold more values than barsAgo, because the index
    // from the end is not checked.
    for (const auto& [name, column, barsAgo, value] : cases)
        EXPECT_NEAR(columnsOf(desk.presentationSpec(name, "STEP")).at(column).rbegin()[barsAgo], value, 0.01)
            << name;
}

TEST_F(ContentTest, TheParabolicStopIsNotJoinedAcrossAReversal) {
    // A line joins the values next to each other, so each side of the prices needs a line of its own.
    const MultiChart& chart = desk.open(desk.presentationSpec("Paraboliskt stopp", shareCode));
    std::vector<const LineGraph*> sides;
    for (const auto& graph : chart.panes().at(0)->graphs())
        if (const auto* line = dynamic_cast<const LineGraph*>(graph.get()))
            sides.push_back(line);
    ASSERT_EQ(sides.size(), 2U);
    // Which of the two lines has a point at the bar: 0, 1, or -1 for neither.
    const auto sideAt = [&](int bar) {
        // Looks at the first line first. That hides nothing in the loop, where a bar with points
        // on both lines has already stopped the test.
        return isDefined(sides[0]->valueAt(bar)) ? 0 : isDefined(sides[1]->valueAt(bar)) ? 1 : -1;
    };
    int reversals = 0;
    for (int bar = 1; bar <= chart.getXScale()->dates().lastIndex(); ++bar) {
        ASSERT_FALSE(isDefined(sides[0]->valueAt(bar)) && isDefined(sides[1]->valueAt(bar))) << bar;
        // Counts only neighbouring bars with points on different lines: sides 0, 0, 1 make one
        // reversal, while 0, -1, 1 make none because of the gap.
        reversals += sideAt(bar - 1) >= 0 && sideAt(bar) >= 0 && sideAt(bar - 1) != sideAt(bar) ? 1 : 0;
    }
    // Two empty lines would satisfy the check in the loop, so real reversals are required too.
    EXPECT_GT(reversals, 10);
}

TEST_F(ContentTest, LinesRunOnOverADayWithoutTrade) {
    // The sample share misses days on which others trade. A line breaks where its values do, and only the
    // parabolic stop means to.
    for (const std::string& category : library.getCategoryNames()) {
        for (const std::string& name : library.getPresentationNames(category)) {
            if (name == "Paraboliskt stopp" || name == "Intradaydiagram")
                continue;
            const MultiChart& chart = desk.open(desk.presentationSpec(name, shareCode));
            for (const auto& pane : chart.panes()) {
                for (const auto& graph : pane->graphs()) {
                    // Null for other kinds of graph, for which both loops are skipped and the
                    // check passes.
                    const auto* line = dynamic_cast<const LineGraph*>(graph.get());
                    // From its first value on, every bar has one.
                    int bar = 0;
                    const int last = chart.getXScale()->dates().lastIndex();
                    // Stops at the last bar at the latest, so a line without any value stays there
                    // and fails below.
                    while (line && bar < last && !isDefined(line->valueAt(bar)))
                        ++bar;
                    // With bars 0 to 9 and values from bar 3 on, this ends at 10 and passes. A gap
                    // at bar 6 ends it at 6, which is the bar reported.
                    while (line && bar <= last && isDefined(line->valueAt(bar)))
                        ++bar;
                    EXPECT_TRUE(!line || bar > last) << name << ", bar " << bar;
                }
            }
            desk.window.client().destroyChildren();
        }
    }
}

TEST_F(ContentTest, TradingModelsTradeAndCanBeOptimised) {
    const auto models = library.loadAll(true);
    // The loaded models must be as many as the names in the category, so one that fails to load is
    // not passed over in silence.
    EXPECT_EQ(models.size(), library.getPresentationNames("Handelsmodeller").size());
    EXPECT_TRUE(library.contains("Handelsmodeller", "Kursband"));
    for (const auto& model : models) {
        // Without interest, only a trade changes the account.
        const auto account = columnsOf(desk.presentationSpec(model->name, shareCode)).at("Vinsttest");
        // Equal values count once in the set, so an account that stands still between a few trades
        // falls short of the limit.
        EXPECT_GT(std::set(account.begin(), account.end()).size(), 100U) << model->name;
    }
}

TEST_F(ContentTest, ALaterStartKeepsAChangedModel) {
    ParameterBlock changed(storedModelKind::operatorTemplate, "RSI");
    // Differs from what was installed, so a second installation that wrote over it would be seen.
    changed.block("Params")->setInt("Length", 5);
    ASSERT_TRUE(changed.saveModel());
    EXPECT_TRUE(installShippedModels());
    // Read from the store again, so it is the saved model that is compared and not the one in
    // memory.
    EXPECT_TRUE(ParameterBlock(storedModelKind::operatorTemplate, "RSI").isEqual(changed));
}

TEST_F(ContentTest, TheModelListLeadsToThePointAndFigureChart) {
    const ParameterBlock list(storedModelKind::modelList, "");
    ASSERT_TRUE(list.block("Modeller"));
    // The list is used as a lookup from the name shown to the name under which the chart is
    // stored.
    ParameterBlock chart(storedModelKind::chart, list.block("Modeller")->textOr("Point And Figure"));
    setChartItem(chart, shareCode);
    // The cast gives null both when no chart was created and when it is of another class, so
    // either fails the test.
    EXPECT_TRUE(dynamic_cast<MultiChartPF*>(desk.createChart(chart, {}))) << desk.context.chartErrorText;
}

TEST_F(ContentTest, TheExampleSheetFillsItsTemplate) {
    const auto spec = buildUserModelSpec("Exempel.qxm", "");
    ASSERT_TRUE(spec) << desk.world.messages().at(0).text;
    // The item is set in a copy, and the untouched specification is checked as a whole at the end.
    ParameterBlock chart = *spec;
    setChartItem(chart, shareCode);
    const MultiChart& window = desk.open(chart);
    EXPECT_EQ(window.panes().size(), 3U) << "the prices, its one graph and the profit test";
    EXPECT_TRUE(window.hasColourVectorGraph());
    expectCompleteStoredChart(*spec);
}

TEST_F(ContentTest, TheIntradayChartsOpenOnTheFeed) {
    for (const char* name :
         {"intraDay Chart", "intraDay-RSI", "intraDay-MACD", "intraDay-Momentum", "intraDay-Oscillator"}) {
        SCOPED_TRACE(name);
        // Depends on the ticks that the fixture has added, since these charts show prices within
        // the day.
        expectCompleteStoredChart(ParameterBlock(storedModelKind::intradayChart, name));
    }
}

TEST_F(ContentTest, EveryOperatorTemplateFitsTheSimpleModelTemplates) {
    for (const char* name :
         {"RSI", "Momentum", "MAV", "Oscillator", "Standard deviation", "Pronto", "Smooth"}) {
        SCOPED_TRACE(name);
        ParameterBlock indicator(storedModelKind::operatorTemplate, name);
        // A reference into the indicator, so the prices set as its first input below are part of
        // what the formula is made from.
        ParameterBlock& parameters = indicator.ensureBlock("Params");
        parameters.setBlock(inputKey(1), test::prices(shareCode));
        const ParameterBlock formula =
            makeInputSpec(makeOperatorSpec(indicator.textOr("OprName"), parameters), "R");
        for (const char* chartName : {"Simple Model Template", "Simple Model Template2"}) {
            // Read afresh for every pairing of operator and template, because the chart is altered
            // and then moved away.
            ParameterBlock chart(storedModelKind::chartTemplate, chartName);
            chart.replaceBlockByTag(998, formula);
            // The template gets the code of the other share here, and the chart item is set to the
            // first share afterwards, so the chart is filled with two different codes.
            chart.setTextByTag(2, test::sample::otherShareCode);
            expectCompleteStoredChart(std::move(chart));
        }
    }
}

}  // namespace
}  // namespace morvalen
