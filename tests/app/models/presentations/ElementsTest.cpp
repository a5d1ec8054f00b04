// Variables, the function call, and what a deletion takes with it.
#include <gmock/gmock.h>

#include "app/models/presentation/PresentationStream.h"
#include "support/app/TestApp.h"
#include "support/presentations/SamplePresentation.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using Parameters = std::vector<FunctionParameter>;

FunctionParameter input(FXVarType type, const char* name) {
    return {type, FX_PAR_INPUT, name};
}

// The order is that of the call, not of p.variables, and the names are read from the variables
// themselves. A variable that was renamed, or that refused a new name, shows it here.
std::vector<std::string> argumentNames(const XPresentation& p) {
    std::vector<std::string> names;
    for (const auto& argument : p.call.arguments())
        names.push_back(argument.variable->name());
    return names;
}

void removeVariable(XPresentation& p, std::string_view name) {
    ASSERT_TRUE(p.variables.removeAt(p.variables.indexOf(p.variables.findByName(name))));
}

TEST(Variables, KeepUniqueNamesAndGiveInstrumentsTheirSeries) {
    XPresentation p;
    p.variables.add("Period", FX_VARTYPE_INTEGER);
    // Names are compared without regard to case but keep their own spelling. "PERIOD" collides
    // with "Period" and becomes PERIOD1, which in turn takes the number 1 from the next "Period",
    // so that one becomes Period2.
    EXPECT_EQ(p.variables.add("PERIOD", FX_VARTYPE_INTEGER).name(), "PERIOD1");
    EXPECT_EQ(p.variables.add("Period", FX_VARTYPE_INTEGER).name(), "Period2");

    XVariable& share = p.variables.add("Aktie", FX_VARTYPE_INSTRUMENT, MemberIndex::FurtherInstrument);
    // Seven variables come with a new presentation and three were added above, so Aktie stands at
    // 10 and its first series at 11. The series follow their instrument directly, and -1 means the
    // last variable.
    EXPECT_EQ(p.variables.at(11)->name(), "Aktie.Första"_1252);
    EXPECT_EQ(p.variables.at(-1)->name(), "Aktie.EVolym");
    XVariable& follower = p.variables.add("Kurs", FX_VARTYPE_REALVECTOR);
    EXPECT_TRUE(follower.setLink(share.findMember(MemberIndex::Close)));
    EXPECT_FALSE(share.setLink(&follower)) << "a circle through the series' parent";

    // An instrument takes its series with it. Kurs was linked to one of those, and its link must
    // be cleared rather than point to a deleted variable.
    removeVariable(p, "Aktie");
    // Ten variables stood before Aktie and Kurs came after its series: 10 + 1 = 11.
    EXPECT_EQ(p.variables.count(), 11);
    EXPECT_EQ(follower.link(), nullptr);
}

TEST(Variables, ShowTheirValues) {
    test::App app;
    const auto p = test::samplePresentation();
    const auto shown = [&](const char* name, bool raw) {
        return p->variables.findByName(name)->displayText(raw);
    };
    // The instrument is not registered yet, so its code stands in for the name. The name is looked
    // up when the text is asked for, which is why the same variable reads differently after
    // addInstrument().
    EXPECT_EQ(shown("Kurs", false), "100136.Sista");
    app.addInstrument("100136", "Index");
    EXPECT_EQ(shown("Kurs", false), "Index.Sista");
    EXPECT_EQ(shown("Huvudobjekt.Volym", true), "Index");
    // With the flag set a truth value is shown as a word, without it as the stored digit.
    EXPECT_EQ(shown("Visa", true), "Sann");
    EXPECT_EQ(shown("Visa", false), "1");
    EXPECT_EQ(shown("Band", false), "");
    EXPECT_EQ(shown("Kop", false), "---------");
    p->variables.add("Dagar", FX_VARTYPE_TIMEVECTOR);
    EXPECT_EQ(shown("Dagar", false), "") << "only series of numbers and signals are hidden";

    XVariable& set = p->variables.add("Lista", FX_VARTYPE_SET);
    // The full path is stored, but the legend shows the file name alone, without its folder.
    set.setValueText("C:\\Sets\\Bank.qxs", true);
    XLegendLine line;
    EXPECT_TRUE(line.insertVariable(0, set));
    // A signal series has no single value to print and is refused. The refusal leaves the line as
    // it was, so its text below is that of the set alone.
    EXPECT_FALSE(line.insertVariable(0, *p->variables.findByName("Kop")));
    EXPECT_EQ(line.displayText(true), "Bank.qxs");
}

TEST(Variables, NameTheirTypesAndGiveTheirValuesToBlocks) {
    // The columns form and forForm are the two answers of typeName(), for false and true. They
    // differ for booleans and instruments, and a series has no such name at all. The value column
    // holds what a new variable starts with.
    const struct {
        FXVarType type;
        const char* value;
        const char* form;
        const char* forForm;
        const char* text;
    } cases[] = {
        {FX_VARTYPE_INTEGER, "6", "INT", "INT", "integer"},
        {FX_VARTYPE_REAL, "5.0", "FLOAT", "FLOAT", "real"},
        {FX_VARTYPE_BOOLEAN, "0", "YESNO", "CHECK", "BOOL"},
        {FX_VARTYPE_STRING, "", "STRING", "STRING", "string"},
        {FX_VARTYPE_INSTRUMENT, "100136", "ITEMCODE", "ICODE", "instrument"},
        {FX_VARTYPE_SET, "", "SET", "SET", "set"},
        {FX_VARTYPE_REALVECTOR, "", "", "", "realvector"},
    };
    // One presentation serves all the cases, so the repeated name "V" is numbered: V, V1, V2 and
    // so on. The third case, the boolean, is therefore found as V2 below.
    XPresentation p;
    for (const auto& [type, value, form, forForm, typeText] : cases) {
        const XVariable& variable = p.variables.add("V", type);
        EXPECT_EQ(variable.getValueString(), value) << typeText;
        EXPECT_EQ(variable.typeName(false), form) << typeText;
        EXPECT_EQ(variable.typeName(true), forForm) << typeText;
        EXPECT_EQ(variable.typeText(), typeText);
    }
    XVariable& flag = *p.variables.findByName("V2");
    EXPECT_EQ(flag.displayText(true), "Falsk");
    EXPECT_EQ(flag.displayText(false), "0");

    // The characters % and , do not appear in the key of the block, so "50%,a" is stored as 50a.
    // The 6 is the starting value of an integer.
    XVariable& odd = p.variables.add("50%,a", FX_VARTYPE_INTEGER);
    ParameterBlock block;
    odd.addToBlock(block);
    flag.addToBlock(block);
    EXPECT_EQ(test::outline(block), "50a=6 V2=0");
}

TEST(FunctionCall, LinksTheFirstInstrumentAndPricesToTheMainObject) {
    XPresentation p;
    p.bindParameters(Parameters{input(FX_VARTYPE_INSTRUMENT, "A"), input(FX_VARTYPE_INSTRUMENT, "B"),
                                input(FX_VARTYPE_REALVECTOR, "Kurs")});
    const auto& arguments = p.call.arguments();
    // Only the first instrument follows the main object. The second stays unlinked and is marked
    // as a further instrument, to be chosen on its own.
    EXPECT_EQ(arguments[0].variable->link(), p.mainObject());
    EXPECT_EQ(arguments[1].variable->link(), nullptr);
    EXPECT_EQ(arguments[1].variable->memberIndex(), MemberIndex::FurtherInstrument);
    // A price argument links to a series at position 2, among the variables that a new
    // presentation already has, not to the main object itself.
    EXPECT_EQ(arguments[2].variable->link(), p.variables.at(2));
    // No argument is the main object, yet it counts as used because A is linked to it. C is
    // neither an argument nor the target of a link, so it does not count.
    EXPECT_TRUE(p.call.usesVariable(*p.mainObject()));
    EXPECT_TRUE(arguments[2].variable->isLinkableInput());
    EXPECT_TRUE(arguments[1].variable->isLinkTarget());
    EXPECT_FALSE(p.call.usesVariable(p.variables.add("C", FX_VARTYPE_INSTRUMENT)));
    EXPECT_EQ(p.profitTest(), nullptr);
}

TEST(FunctionCall, FollowsAnEditedFunction) {
    const auto a = input(FX_VARTYPE_INTEGER, "A");
    const auto b = input(FX_VARTYPE_REAL, "B");
    const auto c = input(FX_VARTYPE_INSTRUMENT, "C");
    XPresentation p;
    p.bindParameters(Parameters{a, b});
    // The value marks this variable: if it is still 2.5 after the edits below, B was kept and not
    // made anew.
    p.variables.findByName("B")->setValueText("2.5", false);

    // The flag decides whether arguments may be added or removed. Even when it is set, the kept
    // arguments must stay in their old order, so both lists that put B before A are refused. The
    // refusals change nothing, as the accepted call after them starts from A and B.
    EXPECT_FALSE(p.call.fitParameters(Parameters{a, c, b}, false));
    EXPECT_FALSE(p.call.fitParameters(Parameters{b, a}, true));
    EXPECT_FALSE(p.call.fitParameters(Parameters{b, c, a}, true));
    EXPECT_TRUE(p.call.fitParameters(Parameters{a, c, b}, true));
    EXPECT_THAT(argumentNames(p), ElementsAre("A", "C", "B"));

    EXPECT_TRUE(p.call.fitParameters(Parameters{b}, true));
    // Dropping C takes its series too, which leaves the seven variables of a new presentation and
    // B.
    EXPECT_EQ(p.variables.count(), 8);
    EXPECT_EQ(p.call.arguments()[0].variable->getValueString(), "2.5");

    // One real in place of another counts as a new name for the same argument, which needs no
    // permission to add or remove.
    EXPECT_TRUE(p.call.fitParameters(Parameters{input(FX_VARTYPE_REAL, "Bredd")}, false));
    // The name matches that of the main object apart from case, so the call is accepted but the
    // variable keeps the name Bredd.
    EXPECT_TRUE(p.call.fitParameters(Parameters{input(FX_VARTYPE_REAL, "huvudobjekt")}, false));
    EXPECT_THAT(argumentNames(p), ElementsAre("Bredd")) << "the second name was taken";
}

TEST(FunctionCall, FindsSignalsByTheirInitials) {
    // K or B marks the buy signal and S the sell signal, in either order. If one of two is not
    // recognised, it fills the open role when it stands in the usual place: "A" before "Salj"
    // becomes buy. In X, K the unknown signal stands before the buy signal, and no pair is found.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"Kop", "Salj"}, "Kop Salj"}, {{"Sell", "Buy"}, "Buy Sell"},     {{"A", "Salj"}, "A Salj"},
        {{"Kop", "X"}, "Kop X"},       {{"Kop", "X", "S", "T"}, "Kop S"}, {{"X", "K"}, ""},
    };
    for (const auto& [names, expected] : cases) {
        XPresentation p;
        // Signals are added one by one in the order of the table, because their position matters
        // when an initial is missing.
        for (const char* name : names)
            p.call.addArguments(Parameters{{FX_VARTYPE_BOOLEANVECTOR, FX_PAR_VAR, name}});
        const auto signals = p.call.findSignals();
        EXPECT_EQ(signals ? signals->buy->name() + " " + signals->sell->name() : "", expected);
    }
}

TEST(Deleting, AVariableTakesAllThatNeedsIt) {
    const auto p = test::samplePresentation();
    // The reference is used after several deletions, so removing variables must leave the pane
    // itself in place.
    XPane& prices = *p->panes.at(0);
    removeVariable(*p, "Band");
    EXPECT_EQ(prices.graphs.count(), 1);
    EXPECT_EQ(prices.legendLines.count(), 1);
    EXPECT_EQ(p->columns.count(), 2);
    EXPECT_FALSE(p->propertyLines.hasLine(PropertyKind::Colour));
    EXPECT_FALSE(p->propertyLines.hasLine(PropertyKind::Channel));
    // A row that controls variables loses the deleted one and stays as long as another is left.
    EXPECT_EQ(p->propertyLines.at(2)->controlled.size(), 1u);

    // A level line can take its value from a variable, and then it goes with that variable. The
    // fixed one remains.
    removeVariable(*p, "Period");
    EXPECT_EQ(p->panes.at(1)->firstAxis.levelLines.count(), 1);

    // The graph and the profit test outlive the signal, with their pointers cleared. Without a buy
    // signal the presentation no longer counts as one with signals, and it must still be possible
    // to write it and read it back.
    removeVariable(*p, "Kop");
    EXPECT_EQ(prices.graphs.at(0)->buySignal, nullptr);
    EXPECT_EQ(p->profitTest()->buySignal, nullptr);
    EXPECT_EQ(p->kind(), PresentationKind::Plain);
    EXPECT_TRUE(XPresentation::fromBytes(*p->serialize(false)));
}

TEST(Deleting, PanesTakesTheirRowsAndTheGroupsThatAreLeftEmpty) {
    const auto p = test::samplePresentation();
    // The column keeps the profit test shown once the panes are gone, so its row must survive the
    // loop below.
    p->columns.add(nullptr, p->profitTest());
    p->propertyLines.add(PropertyKind::Group);
    // The position -1 takes the last pane, and the call returns false when none is left, which
    // ends the loop.
    while (p->panes.deletePane(-1)) {
    }
    EXPECT_EQ(p->propertyLines.count(), 9);
    EXPECT_TRUE(p->propertyLines.at(-1)->rows.isEmpty()) << "a group that was empty already stays";
    EXPECT_TRUE(p->propertyLines.hasLine(PropertyKind::ProfitTest));
    // This is the column added above, by now the last place that shows the profit test, so the row
    // goes with it.
    p->columns.takeAt(-1);
    EXPECT_FALSE(p->propertyLines.hasLine(PropertyKind::ProfitTest));
}

TEST(Deleting, TheProfitTestLeavesNoTrace) {
    const auto p = test::samplePresentation();
    p->columns.add(nullptr, p->profitTest());
    // The profit test now appears in a column, in its own pane and in the legend of another pane.
    // The removal has to find all three.
    p->panes.at(0)->legendLines.insertAt(0, p->profitTest()->createLegendLine(nullptr));
    p->removeProfitTest();
    EXPECT_FALSE(p->showsProfitTest());
    EXPECT_FALSE(p->propertyLines.hasLine(PropertyKind::ProfitTest));
    EXPECT_TRUE(p->panes.at(1)->legendLines.isEmpty());
    // The inserted line is gone, and the pane's own first line, with its four items, is back at
    // position 0.
    EXPECT_EQ(p->panes.at(0)->legendLines.at(0)->items().size(), 4u);
}

TEST(ProfitTest, ItsLegendNamesCourtageInterestAndStopLoss) {
    const auto p = test::samplePresentation();
    XProfitTest& test = *p->profitTest();
    // Defaults given as numbers are written with six decimals, while a value set as text is kept
    // as typed: 0.250000 against 0.5.
    setProfitTestDefaults(test, 0.25f, 4);
    test.setting(ProfitSetting::SellCourtage).setValueText("0.5", false);
    EXPECT_EQ(test.createLegendLine(nullptr)->displayText(),
              "Vinsttest - Courtage, köp: 0.250000, sälj: 0.5  Ränta: 4.000000  Stoploss: 0"_1252);
}

TEST(PaneList, TakesPanesOnlyWithinItsCount) {
    XPresentation p;
    EXPECT_FALSE(p.panes.deletePane(-1));
    PresentationWriter out;
    p.panes.write(out);
    // An empty list is written as its count alone, one zero byte.
    EXPECT_EQ(out.data(), std::string(1, '\0'));
    const ParameterBlock empty = p.panes.buildMultiChartSpec();
    EXPECT_EQ(empty.block("multiChartPB")->intOr("numCharts", -1), 0);
    EXPECT_FALSE(empty.block("multiChartPB")->contains("chartPB #1"));

    // Valid positions run from 0 to the current count, and -1 means the end. The rows build on
    // each other: 1 is refused while the list is empty but accepted after the insertion at 0, and
    // 4 is refused while there are three panes.
    const struct {
        int position;
        bool taken;
    } inserts[] = {{-2, false}, {1, false}, {0, true}, {1, true}, {-1, true}, {4, false}, {3, true}};
    for (const auto& [position, taken] : inserts)
        EXPECT_EQ(p.panes.insertPane(position, std::make_unique<XPane>(p)), taken) << position;
    EXPECT_EQ(p.panes.count(), 4);
    // Four panes have the positions 0 to 3, so the count itself is a place to insert at but not
    // one to delete.
    EXPECT_FALSE(p.panes.deletePane(4));
    EXPECT_TRUE(p.panes.deletePane(-1));
    EXPECT_EQ(p.panes.count(), 3);
}

TEST(PaneList, SubscribesToTheInstrumentsThatAreNotLinked) {
    XPresentation p;
    // The specification is built anew on each call, so the count follows the variables as they
    // stand at that moment.
    const auto subscriptions = [&] {
        const ParameterBlock spec = p.panes.buildMultiChartSpec();
        return spec.block("multiChartPB")->block("xScalePB")->block("idb Pren")->count();
    };
    const int before = subscriptions();
    XVariable& other = p.variables.add("Annan", FX_VARTYPE_INSTRUMENT, MemberIndex::FurtherInstrument);
    XVariable& follower =
        p.variables.add("Följer"_1252, FX_VARTYPE_INSTRUMENT, MemberIndex::FurtherInstrument);
    // Two instruments were added, but the linked one shares the subscription of its target, so the
    // count grows by one.
    ASSERT_TRUE(follower.setLink(&other));
    EXPECT_EQ(subscriptions(), before + 1);
}

TEST(Columns, AreOfferedForWhatTheTableLacks) {
    const auto p = test::samplePresentation();
    // The name is now taken by a column that shows something else, so the one offered for the
    // variable Salj must be called Salj2.
    p->columns.at(0)->name = "Salj";
    XColumnList offered(*p);
    p->addVariableColumns(offered);
    std::string names;
    for (const XColumn& column : offered)
        names += column.name + " ";
    EXPECT_EQ(names, "Första Sista Högsta Lägsta EVolym Salj2 Vinsttest "_1252);
}

TEST(LevelLines, ReadBackFromTheirTexts) {
    const auto p = test::samplePresentation();
    // The texts have two decimals, and a line that follows a variable puts the variable's name
    // before the value.
    for (const char* text : {"-5.00", "70.50", "Period, 6.00"})
        EXPECT_EQ(XLevelLine::fromText(text, *p)->text(), text);
    // Refused are an empty text, a name without a value and a name that finds no variable.
    for (const char* text : {"", "Period", "Annan, 1.00"})
        EXPECT_EQ(XLevelLine::fromText(text, *p), nullptr) << text;
    EXPECT_EQ(p->propertyLines.at(3)->rows.at(3)->displayLabel(*p), "Skaltyp  <Ruta1, 1>");
}

TEST(Optimisation, TakesTheNumbersThatTheFunctionIsGiven) {
    const auto p = test::samplePresentation();
    // Without a name of its own the presentation uses its name and category joined by an asterisk.
    EXPECT_EQ(p->getOptName(), "Alpha*Lib");
    p->optName = "Eget";
    EXPECT_EQ(p->getOptName(), "Eget");

    XVariable& width = *p->variables.findByName("Bredd");
    width.setValueText("2.5", true);
    XVariable& period = *p->variables.findByName("Period");
    period.setValueText("14", true);
    // The label now differs from one already in use only by case. The first parameter keeps that
    // label, and the second falls back on its variable's name, Bredd.
    p->propertyLines.at(1)->label = "ANTAL DAGAR";
    std::vector<std::string> names;
    std::vector<double> values;
    for (const OptimisableParameter& parameter : p->getOptParams()) {
        names.push_back(parameter.name);
        values.push_back(parameter.value);
    }
    EXPECT_THAT(names, ElementsAre("Antal dagar", "Bredd")) << "a label already taken gives the name";
    EXPECT_THAT(values, ElementsAre(14.0, 2.5));
    ASSERT_TRUE(p->isOptimisable());
    EXPECT_EQ(p->isOptimisable()->buy, 5);
    EXPECT_EQ(p->kind(), PresentationKind::Optimisable);

    // The comparison goes by the types of the number inputs in their order, here integer and real.
    // The output Ut is an integer too but is not counted.
    XPresentation same;
    same.bindParameters(Parameters{
        input(FX_VARTYPE_INTEGER, "A"), input(FX_VARTYPE_REAL, "B"), {FX_VARTYPE_INTEGER, FX_PAR_VAR, "Ut"}});
    EXPECT_TRUE(same.sameOptParams(*p)) << "names, values and outputs do not count";
    XPresentation other;
    other.bindParameters(
        Parameters{input(FX_VARTYPE_INTEGER, "A"), input(FX_VARTYPE_REAL, "B"), input(FX_VARTYPE_REAL, "C")});
    EXPECT_FALSE(other.sameOptParams(*p));

    XPresentation none;
    // A boolean input is no number to optimise, so this presentation has both signals but no
    // parameters. It passes once the demand for parameters is waived with false, and its kind
    // stops at WithSignals.
    none.bindParameters(Parameters{input(FX_VARTYPE_BOOLEAN, "Visa"),
                                   {FX_VARTYPE_BOOLEANVECTOR, FX_PAR_VAR, "Kop"},
                                   {FX_VARTYPE_BOOLEANVECTOR, FX_PAR_VAR, "Salj"}});
    XGraph& bars = none.panes.add().graphs.add(none.mainObject());
    bars.buySignal = none.variables.findByName("Kop");
    bars.sellSignal = none.variables.findByName("Salj");
    EXPECT_EQ(none.countOptParams(), 0);
    EXPECT_FALSE(none.isOptimisable());
    EXPECT_TRUE(none.isOptimisable(false));
    EXPECT_EQ(none.kind(), PresentationKind::WithSignals);
}

TEST(Titles, JoinAndSplitAtTheFirstDash) {
    EXPECT_EQ(formatPresentationTitle("A - B", "Lib"), "A - B - Lib");
    // The split takes the first " - ", so a name that holds one itself does not survive joining
    // and splitting: "A - B" comes back as "A". A dash without spaces around it separates nothing.
    const auto split = splitPresentationTitle("A - B - Lib");
    ASSERT_TRUE(split);
    EXPECT_EQ(split->name, "A");
    EXPECT_EQ(split->category, "B - Lib");
    EXPECT_FALSE(splitPresentationTitle("A-B"));
    EXPECT_EQ(modelsTitle(), "Modeller");
    XPresentation p;
    const std::pair<ChartPeriod, const char*> periods[] = {{ChartPeriod::Day, "Day"},
                                                           {ChartPeriod::Week, "Week"},
                                                           {ChartPeriod::Month, "Month"},
                                                           {ChartPeriod::Intraday, "INTRADAY"}};
    for (const auto& [period, name] : periods) {
        p.periodType = period;
        EXPECT_EQ(p.periodTypeName(), name);
    }
}

}  // namespace
}  // namespace morvalen
