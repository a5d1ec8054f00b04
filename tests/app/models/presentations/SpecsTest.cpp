// The blocks that charts, tables, operators and the parameter form are built from, key by key.
#include <gmock/gmock.h>

#include "app/models/presentation/OptBlock.h"
#include "support/app/TestApp.h"
#include "support/presentations/SamplePresentation.h"

namespace morvalen {
namespace {

using test::blockAt;
using test::outline;

// The sample's identifiers: Band 2007, Kurs 2008, Period 2009, Bredd 2010, Visa 2011, Kop 2012, Salj 2013,
// two columns, the axes 2016 and 2017, the main graph 2018 to 2021, and the band's graph 2022 to 2027.
class Specs : public testing::Test {
protected:
    // Panes are numbered from 1 here, as in the spec, while p->panes counts from 0.
    ParameterBlock& pane(int number, std::string path = "") {
        return blockAt(spec, "multiChartSpec/multiChartPB/chartPB #" + std::to_string(number) + path);
    }
    // Outlines one row of the form and shows a nested block as {..}, so that rows can be compared
    // one at a time.
    std::string row(const std::string& path) {
        return outline(blockAt(spec, "pblockForm/" + path), {"Sub Block"});
    }

    // In an outline "#705" is the tag of the value before it, "f" marks a float and "t" a date.
    // These keys recur in operators that load data, so they are written once.
    const std::string periodKeys =
        "DateType='Day'#705 StartDate=19800101t#703 StopDate=20991231t#704 "
        "Forward=0#706 ForwardOn=0#707 Interval Length=5#501 ItemCode='100136'#1";
    test::World world;
    std::unique_ptr<XPresentation> p = test::samplePresentation();
    // A snapshot of p as it is here. A test that changes p has to build a new spec to see the
    // effect.
    ParameterBlock spec = p->createModelSpec();
};

// The names in the list are shown as {..} and have tests of their own. Opt holds the parameters
// that can be optimised: Pars their tags and Vals their values as text, under the name
// "Alpha*Lib".
TEST_F(Specs, DescribeTheWindow) {
    EXPECT_EQ(
        outline(spec, {"pblockForm", "modelSheetSpec", "chartPB #1", "chartPB #2"}),
        "title='Alpha' PresName='Alpha' PresCat='Lib' HelpCode=-1 NewModLang=1 FuncName0='Band' "
        "LibName0='Test' Opt{Pars{1=2009 2=2010f} Count=2 Name='Alpha*Lib' Vals{1='6' 2='5.0'}} "
        "pblockForm{..} modelSheetSpec{..} multiChartSpec{mainItem='100136'#1 x0=0 y0=0 width=0 height=0 "
        "multiChartPB{idb Pren=0#711 xScalePB{height=30f pixels='200' deltaX=5#5 scaleType='Day'#705 "
        "OprSpec{OprName='RAW'#710 OprPB{" +
            periodKeys +
            "}} idb Pren{0='100136'#1}} numCharts=2 chartPB #1{..} chartPB #2{..} itemConnected=0#72}} "
            "itemConnected=0 mainItem='100136'#1");
}

TEST_F(Specs, AnIntradayPresentationLoadsTicksAndKeepsItsPeriod) {
    p->periodType = ChartPeriod::Intraday;
    p->period.forwardOn = true;
    p->period.forward = 3;
    p->period.intervalLength = 15;
    p->period.stopDate = Time::date(2030, 6, 30);
    // Must be built again, since the spec from the fixture still describes the daily chart. The
    // operator changes from RAW to INTRA together with the date type.
    spec = p->createModelSpec();
    EXPECT_EQ(outline(blockAt(spec, "multiChartSpec/multiChartPB/xScalePB/OprSpec")),
              "OprName='INTRA'#710 OprPB{DateType='INTRADAY'#705 StartDate=19800101t#703 "
              "StopDate=20300630t#704 Forward=3#706 ForwardOn=1#707 Interval Length=15#501 "
              "ItemCode='100136'#1}");

    // The same settings must also survive being written to bytes and read back.
    const auto read = XPresentation::fromBytes(*p->serialize(false));
    ASSERT_TRUE(read);
    const XAnalysisPeriod& period = read->period;
    EXPECT_EQ(std::tuple(period.stopDate, period.forwardOn, period.forward, period.intervalLength),
              std::tuple(Time::date(2030, 6, 30), true, 3, 15));
}

TEST_F(Specs, ShareOneOperatorForTheFunction) {
    ParameterBlock& exec = pane(1, "/graphSpec #2/graphPB/vecSpec Last/OprSpec");
    // P0 is the return value, P1 the object, P2 to P4 the inputs Period, Bredd and Visa, and P5
    // and P6 the outputs. VNames maps each result to its place, so Band=0 is the return value and
    // Kop=5 and Salj=6 are outputs. The tags on the inputs are what lets a later change find them.
    EXPECT_EQ(outline(exec),
              "OprName='NEWEXEC' OprPB{ID=0#498 Handle=0#800 INTRADAY=0#711 Upd=1 NumPar=7 "
              "Parameters{P0{RET=4} P1{IN=4 1='100136'#1} P2{IN=0 Value=6#2009} "
              "P3{IN=1 Value=5f#2010} P4{IN=2 Value=1#2011} P5{VAR=5} P6{VAR=5}} "
              "VNames{Band=0 Kop=5 Salj=6} " +
                  periodKeys + "}");
    // Compares addresses: the chart and the table hold the very same block, so a value changed
    // through one is seen by the other. A second spec has a block of its own and is not affected.
    EXPECT_EQ(&exec, &blockAt(spec, "modelSheetSpec/SheetVecSpec#1/OprSpec"));
    ParameterBlock later = p->createModelSpec();
    EXPECT_NE(&exec, &blockAt(later, "modelSheetSpec/SheetVecSpec#1/OprSpec"));
}

// In a legend text "%Period,INT%" is a placeholder filled from "Text parameters", and a real
// percent sign is doubled, as in "50%%". Where active carries the tag 2011 the graph and its
// legend follow the variable Visa.
TEST_F(Specs, DescribePanesGraphsAndLegends) {
    EXPECT_EQ(
        outline(pane(1), {"OprSpec"}),
        "Legends{NumLegends=2 Legend #1{active=1#2018 colour='BUYANDSELLCOLOURS' "
        "Text='%Huvudobjekt,ITEMCODE%' Time Interval='%DateType,string%' "
        "Text parameters{Huvudobjekt='100136'#1 DateType='Day'#705}} "
        "Legend #2{active=1#2011 colour='255'#2022 Text='50%% av %Period,INT%' "
        "Text parameters{Period=6#2009}}} height=100f numYScales=2 "
        "yScalePB #1{x0=1f scaleType='Linjär'#2016} yScalePB #2{x0=0f scaleType='Linjär'#2017} numGraphs=2 "
        "graphSpec #1{graphType='Stapel'#2020 connectYScale=1 graphPB{colVecSpec{OprSpec{..} "
        "vecName='Kop*Salj' VecType='int'} ColNum='0'#2019 LineType='0'#2021 "
        "vecSpec Last{OprSpec{..} vecName='close'} vecSpec High{OprSpec{..} vecName='high'} "
        "vecSpec First{OprSpec{..} vecName='open'} vecSpec Low{OprSpec{..} vecName='low'}}} "
        "graphSpec #2{active=1#2011 graphType='Linje'#2023 connectYScale=1 graphPB{ColNum='255'#2022 "
        "LineType='0'#2024 ChannelActive=0#2025 ChannelType='Procent'#2026 ChannelWidth=10f#2027 "
        "vecSpec Last{OprSpec{..} vecName='Band'}}}"_1252);
    // The second level line takes its level from the variable Period, so it has that variable's
    // value 6 and its tag 2009.
    EXPECT_EQ(outline(pane(2, "/yScalePB #1/levLines")), "0=30f#2029 1=6#2009");
    EXPECT_EQ(pane(2).findNode("active")->tag, 2031);
}

// The text may hold 349 characters and a unit is never cut in half. A doubled percent sign after
// 348 characters would reach 350, so both signs go; after 347 it just fits. The placeholder is 126
// characters long (two percent signs, the 120 of the name and ",INT"), so after 249 it would end
// at 375 and is left out.
TEST_F(Specs, KeepTheLegendTextWithinWhatTheChartTakes) {
    const std::string longName(120, 'v');
    p->variables.add(longName, FX_VARTYPE_INTEGER);
    const std::pair<std::string, std::string> cases[] = {
        {std::string(400, 'x'), std::string(349, 'x')},
        {std::string(348, 'x') + "%", std::string(348, 'x')},  // not half of "%%"
        {std::string(347, 'x') + "%", std::string(347, 'x') + "%%"},
        {std::string(249, 'x'), std::string(249, 'x')},  // its placeholder would not fit
    };
    for (const auto& [words, expected] : cases) {
        XLegendLine line;
        line.insertText(-1, words);
        line.insertVariable(-1, *p->variables.findByName(longName));
        const ParameterBlock legend = line.makeSpec(false, *p);
        EXPECT_EQ(legend.textOr("Text"), expected) << words.size();
        // A placeholder that was dropped must not leave its value behind in the parameters.
        EXPECT_EQ(legend.block("Text parameters")->count(), 0);
    }
}

TEST_F(Specs, NameLegendValuesWithoutSignsAndMarkALineWithoutGraph) {
    // Comma and percent sign delimit a placeholder, so both are taken out of the name, in the text
    // and in the parameters alike. "a,b%" becomes "ab".
    XVariable& odd = p->variables.add("a,b%", FX_VARTYPE_INTEGER);
    odd.setValueText("20", true);
    XLegendLine line;
    line.insertText(-1, "Medel 50% ");
    line.insertVariable(-1, odd);
    EXPECT_EQ(outline(line.makeSpec(false, *p)),
              "active=1 colour='NOBOX' Text='Medel 50%% %ab,INT%' Text parameters{ab=20}");

    p->periodType = ChartPeriod::Week;
    // The only graph of the second pane now follows the second axis. x0 is 1 at the axis that is
    // followed and 0 at the other.
    p->panes.at(1)->graphs.at(0)->axis = 2;
    spec = p->createModelSpec();
    EXPECT_EQ(outline(*pane(1, "/Legends/Legend #1").block("Text parameters")),
              "Huvudobjekt='100136'#1 DateType='Week'#705");
    EXPECT_FALSE(pane(1, "/Legends/Legend #2").contains("Time Interval"));
    EXPECT_FALSE(pane(2, "/Legends/Legend #1").contains("Time Interval")) << "only the first pane's";
    // A pane whose only graph follows the second axis keeps its axes in their places.
    EXPECT_EQ(pane(2, "/yScalePB #1").floatOr("x0", -1), 0);
    EXPECT_EQ(pane(2, "/yScalePB #2").floatOr("x0", -1), 1);
    EXPECT_EQ(pane(2, "/graphSpec #1").intOr("connectYScale"), 2);
}

// In the first pane the graphs use one axis each, so the axes change places: the one tagged 2017
// comes first and the graphs connect to 2 and 1 instead of 1 and 2. In the second pane only the
// second axis is in use, so nothing is swapped and its graph stays connected to 2.
TEST_F(Specs, SwapTheAxesOnlyWhenBothAreUsed) {
    p->panes.at(0)->graphs.at(1)->axis = 2;
    p->panes.at(1)->graphs.at(0)->axis = 2;
    spec = p->createModelSpec();
    EXPECT_EQ(pane(1, "/yScalePB #1").findNode("scaleType")->tag, 2017);
    EXPECT_EQ(pane(1, "/graphSpec #1").intOr("connectYScale"), 2);
    EXPECT_EQ(pane(1, "/graphSpec #2").intOr("connectYScale"), 1);
    EXPECT_EQ(pane(2, "/yScalePB #1").floatOr("x0", -1), 0);
    EXPECT_EQ(pane(2, "/graphSpec #1").intOr("connectYScale"), 2);
}

// The operator takes eight vectors in fixed places: low, high, close and volume, then the buy and
// sell signals Kop and Salj, then two more signals.
TEST_F(Specs, DescribeTheProfitTest) {
    ParameterBlock& vector = pane(2, "/graphSpec #1/graphPB/vecSpec Last");
    EXPECT_EQ(outline(vector, {"OprPB"}), "OprSpec{OprName='VTST' OprPB{..}} vecName='R'");
    ParameterBlock& parameters = blockAt(vector, "OprSpec/OprPB");
    EXPECT_EQ(outline(parameters, {"OprSpec"}),
              "Start Offset=50#750 CostAtBuy=0f#751 CostAtSell=0f#752 Interest=8f#753 SpreadSB=0f#754 "
              "BuyPriceAlt='4. Periodens sista kurs'#755 SellPriceAlt='4. Periodens sista kurs'#756 "
              "RunWhat='1. Aktier'#757 ShortSum=0f#758 UseStopLoss=0#759 StopLevel=5f#760 LossLevel=4f#761 "
              "OldSignalLen=10#762 Filename='PROFIT.TXT'#1308 VecSpec #1{OprSpec{..} vecName='low'} "
              "VecSpec #2{OprSpec{..} vecName='high'} VecSpec #3{OprSpec{..} vecName='close'} "
              "VecSpec #4{OprSpec{..} vecName='vol'} VecSpec #5{OprSpec{..} vecName='Kop' VecType='Bool'} "
              "VecSpec #6{OprSpec{..} vecName='Salj' VecType='Bool'} "
              "VecSpec #7{OprSpec{..} vecName='Output' VecType='Bool'} "
              "VecSpec #8{OprSpec{..} vecName='Output' VecType='Bool'}");
    // The last two signals have no variable in the sample. Their places are filled with a constant
    // FALSE so that the numbering holds, and the constant takes the close vector as its input.
    EXPECT_EQ(outline(blockAt(parameters, "VecSpec #7/OprSpec"), {"OprSpec"}),
              "OprName='BOOLCONST' OprPB{BoolVal='FALSE' VecSpec #1{OprSpec{..} vecName='close'}}");
}

TEST_F(Specs, DescribeATableOfChosenColumns) {
    p->columns.removeUndefinedRows = true;
    // "kop" is matched without regard to case, "Saknas" does not exist and is passed over, and the
    // numbering closes up so that vectorCount is 3.
    const std::string names[] = {"kop", "Saknas", "Volym", "Band"};
    ParameterBlock table = p->createModelSpec(false, names);
    EXPECT_FALSE(table.contains("pblockForm") || table.contains("multiChartSpec"));
    EXPECT_EQ(outline(blockAt(table, "modelSheetSpec"), {"OprSpec"}),
              "RemUnDef=1 CreateSet=0 SheetVecSpec#1{OprSpec{..} vecName='Kop' VType=2 vecMatrixName='Kop'} "
              "SheetVecSpec#2{OprSpec{..} vecName='vol' vecMatrixName='Volym'} "
              "SheetVecSpec#3{active=1#2011 OprSpec{..} vecName='Band' vecMatrixName='Band'} vectorCount=3");

    // CreateSet is written only together with RemUnDef. With removal of undefined rows turned off,
    // the wish for an object list leaves no trace in the block.
    p->columns.removeUndefinedRows = false;
    p->columns.createObjectList = true;
    table = p->createModelSpec(false, names);
    EXPECT_FALSE(blockAt(table, "modelSheetSpec").contains("RemUnDef") ||
                 blockAt(table, "modelSheetSpec").contains("CreateSet"));
}

// FPNum is the tag that a field's value belongs to, and EnFPNum the tag of its switch. A check box
// or a sub-block has no value to edit, so it has Value 1 and its state, if any, in Enable. Forward
// has both: the number under 706 and the switch under 707.
TEST_F(Specs, DescribeTheParameterForm) {
    const std::pair<const char*, std::string_view> rows[] = {
        {"x0", "Name='Antal dagar' Type='INT' Value='6'#2009 DefaultValue='6' FPNum=2009"},
        {"x2",
         "Name='Visa' Type='CHECK' Value='1' DefaultValue='1' FPNum=599 Enable=1 DefaultEnable=1 "
         "EnFPNum=2011"},
        {"x3", "Name='Utseende' Type='SUBBLOCK' Value='1' DefaultValue='1' FPNum=599 Sub Block{..}"},
        {"x3/Sub Block/x0", "Name='Färg' Type='colour' Value='255' DefaultValue='255' FPNum=2022"_1252},
        {"x3/Sub Block/x2",
         "Name='Graftyp' Type='DDLIST' Value='Stapel' DefaultValue='Stapel' FPNum=2020 "
         "Alternatives{0='Linje' 1='Stapel' 2='Candlestick'}"},
        {"x3/Sub Block/x4",
         "Name='Nivålinje' Type='FLOAT' Value='30.00' DefaultValue='30.00' FPNum=2029"_1252},
        {"x6",
         "Name='Antal perioder framåt' Type='INT' Value='0' DefaultValue='0' FPNum=706 Enable=0 "
         "DefaultEnable=0 EnFPNum=707"_1252},
        {"x8",
         "Name='Band' Type='SUBBLOCK' Value='1' DefaultValue='1' FPNum=599 Enable=0 DefaultEnable=0 "
         "EnFPNum=2025 Sub Block{..}"},
        {"x8/Sub Block/x0",
         "Name='Enhet' Type='DDLIST' Value='Procent' DefaultValue='Procent' FPNum=2026 "
         "Alternatives{0='Procent' 1='Absolut'}"},
    };
    for (const auto& [path, expected] : rows)
        EXPECT_EQ(row(path), expected);
    EXPECT_EQ(blockAt(spec, "pblockForm").findNode("x4")->tag, 713);
    EXPECT_EQ(blockAt(spec, "pblockForm").findNode("x7")->tag, 712);
    // One row for each setting of the profit test, tags 750 to 762.
    EXPECT_EQ(blockAt(spec, "pblockForm/x9/Sub Block").count(), 13);
}

TEST_F(Specs, TakeAFilledInFormAndSaveIt) {
    // Gives the presentation a file. applyForm saves there, which the test relies on when it reads
    // the file back.
    ASSERT_TRUE(p->save("a.qxx"));
    const std::string before = *p->serialize(false);
    // Refers into spec, so it may not be used after spec is assigned anew near the end.
    ParameterBlock& form = blockAt(spec, "pblockForm");
    // A form sent back untouched must change nothing, or a mere look at the form would alter the
    // presentation.
    ASSERT_TRUE(p->applyForm(form));
    EXPECT_TRUE(p->sameAs(before));

    const std::pair<const char*, const char*> values[] = {
        {"x0", "21"},
        {"x3/Sub Block/x2", "Candlestick"},
        {"x3/Sub Block/x3", "Logaritmisk"},
        {"x3/Sub Block/x4", "70"},
        {"x8/Sub Block/x1", "2.5"},
        {"x9/Sub Block/x0", "7"},
    };
    for (const auto& [path, value] : values)
        blockAt(form, path).setText("Value", value);
    // The date is written with formatDate, the form in which applyForm must be able to read it.
    blockAt(form, "x4").setText("Value", Time::date(2001, 2, 3).formatDate());
    // Check boxes are set through Enable, as their Value has no meaning. This turns Visa off,
    // which the last checks see as a graph that is not active.
    blockAt(form, "x2").setInt("Enable", 0);
    blockAt(form, "x6").setInt("Enable", 1);
    ASSERT_TRUE(p->applyForm(form));

    // Everything below is read from the file, so it shows that the values were saved and not just
    // set in memory.
    const auto saved = XPresentation::readFile("a.qxx");
    EXPECT_EQ(saved->variables.findByName("Period")->getValueString(), "21");
    // The form sets the value in use. The default that the presentation started with stays.
    EXPECT_EQ(saved->variables.findByName("Period")->getDefaultText(), "6");
    EXPECT_EQ(saved->variables.findByName("Visa")->getValueString(), "0");
    EXPECT_EQ(saved->panes.at(0)->graphs.at(0)->graphType.value, GraphType::Candlestick);
    EXPECT_EQ(saved->panes.at(0)->firstAxis.scaleType.value, AxisScale::Logarithmic);
    EXPECT_EQ(saved->panes.at(1)->firstAxis.levelLines.at(0)->level.value, 70);
    EXPECT_EQ(saved->profitTest()->setting(ProfitSetting::StartOffset).getValueString(), "7");
    EXPECT_EQ(saved->period.startDate, Time::date(2001, 2, 3));
    EXPECT_TRUE(saved->period.forwardOn);
    spec = saved->createModelSpec();
    EXPECT_EQ(pane(1, "/graphSpec #2").intOr("active", -1), 0);
    EXPECT_EQ(pane(1, "/graphSpec #2/graphPB").floatOr("ChannelWidth"), 2.5f);
}

TEST_F(Specs, RefuseAFormThatDoesNotFit) {
    // One fault for each rule: the type must match to the letter, a number may not be empty, a
    // switch and a sub-block may not be missing, a choice must be among its own alternatives
    // ("Procent" belongs to another list), and no row may be left out.
    const std::function<void(ParameterBlock&)> faults[] = {
        [](auto& form) { blockAt(form, "x0").setText("Type", "int"); },
        [](auto& form) { blockAt(form, "x0").setText("Value", ""); },
        [](auto& form) { blockAt(form, "x2").remove("Enable"); },
        [](auto& form) { blockAt(form, "x3").remove("Sub Block"); },
        [](auto& form) { blockAt(form, "x3/Sub Block/x2").setText("Value", "Procent"); },
        [](auto& form) { form.remove("x9"); },
    };
    // With a path set, a wrongly accepted form would have a file to be saved in. The last check
    // finds that none was written.
    p->filePath = "a.qxx";
    for (const auto& fault : faults) {
        ParameterBlock form = blockAt(spec, "pblockForm");
        fault(form);
        // The loop variable is a reference into the array, so the difference is the index of the
        // failing case.
        EXPECT_FALSE(p->applyForm(form)) << &fault - faults;
    }
    EXPECT_EQ(world.read("a.qxx"), "<unreadable>");
}

// Values travel three ways: from the presentation's variables to the operator's parameters, from
// those parameters to the texts in Opt/Vals, and from the texts back to the parameters.
TEST_F(Specs, CarryOptimisedValues) {
    const auto arguments = [&] {
        ParameterBlock& all = pane(1, "/graphSpec #2/graphPB/vecSpec Last/OprSpec/OprPB/Parameters");
        return outline(*all.block("P2")) + " " + outline(*all.block("P3"));
    };
    p->variables.findByName("Period")->setValueText("14", false);
    EXPECT_EQ(p->copyOptValuesToSpec(spec), OptCopyResult::Done);
    EXPECT_EQ(arguments(), "IN=0 Value=14#2009 IN=1 Value=5f#2010");

    // Reads from and writes to the same spec, so Opt/Vals catches up with the 14 that was just
    // copied in.
    optRefreshSpecVals(spec, spec);
    ParameterBlock& values = blockAt(spec, "Opt/Vals");
    EXPECT_EQ(outline(values), "1='14' 2='5.0'");

    values.setText("1", "9");
    // A missing text leaves its parameter alone, so Bredd keeps 5 while Period becomes 9.
    values.remove("2");
    EXPECT_TRUE(applyOptValues(spec));
    EXPECT_EQ(arguments(), "IN=0 Value=9#2009 IN=1 Value=5f#2010") << "no text, no change";

    // Bredd is a float and its entry held 2010 as a float. The same number as an integer no longer
    // matches the presentation.
    blockAt(spec, "Opt/Pars").setInt("2", 2010);
    EXPECT_EQ(p->copyOptValuesToSpec(spec), OptCopyResult::NotMatching);
    spec.remove("Opt");
    EXPECT_EQ(p->copyOptValuesToSpec(spec), OptCopyResult::NoOptBlock);
    EXPECT_FALSE(applyOptValues(spec));
    // The name is the label shown in the form, not the variable name Period.
    EXPECT_EQ(p->getOptParams()[0].name, "Antal dagar");
}

// The choice replaces the presentation's own period only when its first flag is set. With the last
// flag also set, Month stays but Day gives way to Week. The name "intradaydiagram" gives Intraday
// whatever is chosen.
TEST(SpecsInTheProgram, FollowTheChosenTimeScale) {
    using enum ChartPeriod;
    const struct {
        const char* name;
        ChartPeriod own;
        ChartPeriodOverride choice;
        ChartPeriod expected;
    } cases[] = {
        {"A", Month, {false, Week, false}, Month},
        {"A", Month, {true, Week, false}, Week},
        {"A", Month, {true, Week, true}, Month},
        {"A", Day, {true, Week, true}, Week},
        {"intradaydiagram", Day, {true, Week, false}, Intraday},
    };
    test::App app;
    for (const auto& [name, own, choice, expected] : cases) {
        XPresentation p;
        p.name = name;
        p.periodType = own;
        app.context.chartPeriodOverride() = choice;
        // The call is made for its effect on p.periodType; the spec itself is not needed.
        std::ignore = p.createModelSpec(true);
        EXPECT_EQ(p.periodType, expected);
    }
}

TEST(SpecsInTheProgram, TakeTheCostsAndTheCurrentObjectList) {
    test::App app;
    // The last close counts as the interest rate, and the addition is put on top: 2.5 + 1 gives
    // the 3.5 expected for tag 753.
    app.addCloses("RATE", {1, 2.5f});
    app.context.economicSettings().courtage = 0.25f;
    app.context.economicSettings().interestAdd = 1;
    app.context.economicSettings().interestObject = "RATE";
    app.frame.openObjectList(app.addList("bank.qxs", {"RATE"}));

    const auto p = test::samplePresentation();
    // A set without a value is shown in the form with the object list that is open. The variable
    // itself must stay empty, or the presentation would be tied to that list. Its row is x10,
    // after the sample's x0 to x9.
    XVariable& list = p->variables.add("Lista", FX_VARTYPE_SET);
    p->propertyLines.add(PropertyKind::Parameter, &list);
    ParameterBlock spec = p->createModelSpec();
    EXPECT_EQ(spec.findByTag(752, ParameterBlock::Type::Float)->asFloat(), 0.25f);
    EXPECT_EQ(spec.findByTag(753, ParameterBlock::Type::Float)->asFloat(), 3.5f);
    EXPECT_THAT(blockAt(spec, "pblockForm/x10").textOr("Value"), testing::EndsWith("bank.qxs"));
    EXPECT_EQ(list.getValueString(), "");
    EXPECT_TRUE(p->propertyLines.applyBlock(p->propertyLines.makeFormBlock(*p), *p)) << "a set may be empty";
}

}  // namespace
}  // namespace morvalen
