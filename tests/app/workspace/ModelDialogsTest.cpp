// The dialogs from which charts are made and changed, with the shipped models.
#include <gmock/gmock.h>

#include "app/charts/window/MultiChart.h"
#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/choosers/GetVpr.h"
#include "app/dialogs/form/PBlockForm.h"
#include "app/models/library/XPresentationFile.h"
#include "app/workspace/simplemodel/SimpleModelEditor.h"
#include "foundation/core/parameters/ModelStore.h"
#include "foundation/ui/window/VNotifier.h"
#include "support/ui/User.h"
#include "support/workspace/Desk.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ModelSettings : public testing::Test, protected test::Desk {
protected:
    /// Runs "Modellinställningar" of the only chart.
    void editChart(std::function<void(VDialog&)> step) {
        // Both steps are set before the click, because the click opens the menu and then the form,
        // and returns only when they are done.
        user.whenContextMenu([&] { user.chooseMenu("Modellinställningar..."_1252); });
        user.whenDialog(std::move(step));
        user.click(chart(), {200, 100}, test::Button::Right);
    }
    MultiChart& chart() { return dynamic_cast<MultiChart&>(*charts().at(0)); }
    // Graph 0 holds the prices and graph 1 the short average.
    Graph& shortAverage() { return *chart().firstPane()->graphs().at(1); }

    static constexpr ControlId shortLength = PBlockForm::entryId(0);
    static constexpr ControlId shortLooks = PBlockForm::entryId(3);
    const ModelName averages{std::string("Glidande medelvärden"_1252), "Trend"};
    test::User user;
};

TEST_F(ModelSettings, TheChartFollowsItsForm) {
    ASSERT_TRUE(bag.openModel(averages));
    editChart([&](VDialog& form) {
        // An average over one bar is the price itself, so the graph can be checked against the
        // prices without calculating an average.
        user.enter(form, shortLength, "1");
        user.whenDialog([&](VDialog& looks) {
            // The click on the colour entry below opens a menu and does not return while it is
            // open. The keys are therefore posted beforehand, to run once the menu is waiting for
            // input.
            VNotifier::post([&] {
                // Off the menu, which marks the entry under the mouse, so that Down starts from no mark.
                user.moveMouse(*VNotifier::instance().modalView(), {-20, -20});
                user.press(Key::Down);
                user.press(Key::Enter);
            });
            user.click(looks, PBlockForm::entryId(1));
            user.click(looks, okId);
        });
        user.click(form, shortLooks);
        user.click(form, okId);
    });
    ASSERT_EQ(charts().size(), 1U);
    EXPECT_EQ(shortAverage().colour(), colours::Green);
    const Graph& prices = *chart().firstPane()->graphs().at(0);
    EXPECT_FLOAT_EQ(shortAverage().mainSeries().values().at(200), prices.mainSeries().values().at(200));
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

TEST_F(ModelSettings, SaveChangesThePresentationButNotTheOpenChart) {
    // A tracking pointer, so that the check after the form can tell whether the chart is still the
    // same window. Saving and then cancelling must not replace it.
    const WindowPointer first(bag.openModel(averages));
    editChart([&](VDialog& form) {
        user.enter(form, shortLength, "7");
        user.click(form, PBlockForm::Id::Save);
        user.click(form, cancelId);
    });
    ASSERT_TRUE(first);
    VView::closeView(first);

    ASSERT_TRUE(bag.openModel(averages));
    editChart([&](VDialog& form) {
        // The saved 7 is now what the form opens with. Defaults still goes back to the shipped 20,
        // so saving has not overwritten the default.
        EXPECT_EQ(user.textOf(form, shortLength), "7");
        user.click(form, PBlockForm::Id::Defaults);
        EXPECT_EQ(user.textOf(form, shortLength), "20");
        user.click(form, cancelId);
    });
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

TEST_F(ModelSettings, EveryShippedPresentationSurvivesItsOwnForm) {
    for (const XPresentationCategory& category : XPresentationFile::instance().categories()) {
        for (const std::string& name : XPresentationFile::instance().getPresentationNames(category.name)) {
            if (name == "Intradaydiagram")
                continue;
            // The form comes before the chart, because of formFirst. Saving it unchanged and
            // accepting it must still give a chart and no message, so each presentation has to be
            // readable again after its own form wrote it.
            user.whenDialog([&](VDialog& form) {
                user.click(form, PBlockForm::Id::Save);
                user.click(form, okId);
            });
            EXPECT_TRUE(bag.openModel(ModelName{name, category.name}, {.formFirst = true})) << name;
            EXPECT_THAT(world.takeMessages(), IsEmpty()) << name;
        }
    }
}

class SimpleEditor : public testing::Test, protected test::Desk {
protected:
    using Id = SimpleModelEditor::Id;
    using enum SimpleModelEditor::ObjectControl;
    static constexpr auto idOf = SimpleModelEditor::idOf;

    // Gives the model when the editor is accepted and nothing when it is cancelled. The step runs
    // inside runSimpleModelEditor(), so it must be set first.
    std::optional<SimpleModel> run(std::function<void(VDialog&)> step) {
        user.whenDialog(std::move(step));
        return runSimpleModelEditor(nullptr);
    }
    void chooseObject(VDialog& editor, int object, std::string name) {
        // The step captures the name by value, since it runs only later, when the click on the
        // button has opened the chooser.
        user.whenDialog(
            [=, this](VDialog& chooser) { user.doubleClickItem(chooser, GetVpr::Id::Names, name); });
        user.click(editor, idOf(object, Choose));
    }

    test::User user;
};

TEST_F(SimpleEditor, BuildsAChartAndRemembersTheObjects) {
    const auto model = run([&](VDialog& editor) {
        EXPECT_EQ(user.textOf(editor, Id::Formula), "DIFF(Close,Close)");
        user.choose(editor, idOf(0, Indicator), "RSI");
        user.enter(editor, idOf(0, Shift), "3");
        user.enter(editor, idOf(1, Shift), "-2");
        // The "\r" is the Enter key that accepts the box. Choosing the "Length=14" row opens this
        // box, so its step is set before that.
        user.whenDialog([&](VDialog& box) { user.enter(box, XGetValueDialog::valueId, "9\r"); });
        user.choose(editor, idOf(0, Parameters), "Length=14");
        // The shift of 3 wraps the first operand, with the indicator inside it. The second
        // operand's -2 adds nothing, because only a positive shift is written.
        EXPECT_EQ(user.textOf(editor, Id::Formula), "DIFF(SHIFT(RSI(Close,9),3),Close)");

        // OK is tried three times: without objects, with only the first and with both. The first
        // two leave the editor open and give the two messages expected below.
        user.click(editor, okId);
        chooseObject(editor, 0, "BETA");
        user.click(editor, okId);
        chooseObject(editor, 1, "Alfa, serie B");
        user.click(editor, okId);
    });
    EXPECT_THAT(world.takeMessages(),
                ElementsAre("Du måste välja objekt"_1252, "Du måste välja objekt 2"_1252));
    ASSERT_TRUE(model);
    ASSERT_TRUE(bag.openModelChart(model->chartSpec(), {.item = model->objects[0].item}));
    EXPECT_THAT(chartItems(), ElementsAre("BETA"));
    EXPECT_THAT(charts()[0]->getTitle(), testing::HasSubstr(model->formula()));

    // A new editor already shows the object chosen in the one before.
    EXPECT_FALSE(run([&](VDialog& editor) {
        EXPECT_EQ(user.textOf(editor, idOf(1, Name)), "Alfa, serie B");
        user.click(editor, cancelId);
    }));
}

TEST_F(SimpleEditor, KeepsItsIndicatorWhenATemplateIsMissing) {
    const auto model = run([&](VDialog& editor) {
        user.choose(editor, Id::Operation, "NO OPERATION");
        EXPECT_FALSE(user.isEnabled(editor, idOf(1, Choose)));
        user.choose(editor, idOf(0, Indicator), "MAV");
        // Taking the store away makes the next template impossible to load. install() returns the
        // previous store, which must be put back within the same step, or everything after it
        // would run without one.
        ModelStore* store = ModelStore::install(nullptr);
        user.choose(editor, idOf(0, Indicator), "RSI");
        ModelStore::install(store);
        // The box goes back to the indicator that was chosen while the store was there, not to the
        // editor's initial state.
        EXPECT_EQ(user.textOf(editor, idOf(0, Indicator)), "MAV");
        chooseObject(editor, 0, "BETA");
        user.click(editor, okId);
    });
    EXPECT_THAT(world.takeMessages(), ElementsAre("Problem med databasen kontakta morvalen support."));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->formula(), R"(MAV(Close,20,"Enkelt"))");
}

// A missing template puts back the indicator of the object that asked for it and touches nothing of the
// other object's, so that the controls keep showing the model that is built.
TEST_F(SimpleEditor, AMissingTemplateLeavesTheOtherObjectAsChosen) {
    const std::string formula = R"(DIFF(MAV(Low,20,"Enkelt"),MAV(Open,20,"Enkelt")))";
    // Each object takes its turn at failing. The fields differ, Low and Open, so a mix-up of the
    // two objects would show in the formula.
    for (const int failing : {0, 1}) {
        EXPECT_FALSE(run([&](VDialog& editor) {
            for (int object = 0; object < 2; ++object) {
                user.choose(editor, idOf(object, Field), object == 0 ? "Low" : "Open");
                user.choose(editor, idOf(object, Indicator), "MAV");
            }
            ModelStore* store = ModelStore::install(nullptr);
            user.choose(editor, idOf(failing, Indicator), "RSI");
            ModelStore::install(store);
            for (int object = 0; object < 2; ++object) {
                EXPECT_EQ(user.textOf(editor, idOf(object, Indicator)), "MAV") << failing << object;
                EXPECT_EQ(user.textOf(editor, idOf(object, Field)), object == 0 ? "Low" : "Open")
                    << failing << object;
            }
            EXPECT_EQ(user.textOf(editor, Id::Formula), formula) << failing;
            user.click(editor, cancelId);
        }));
        // Taking the messages also clears them, so each round sees exactly the one from its own
        // failure.
        EXPECT_THAT(world.takeMessages(), ElementsAre("Problem med databasen kontakta morvalen support."));
    }
}

// Besides its buttons the dialog names only the operation, the two objects and their shifts: the boxes of
// price field, indicator and parameters stand without labels.
TEST_F(SimpleEditor, ShowsOnlyItsOwnFixedTexts) {
    EXPECT_FALSE(run([&](VDialog& editor) {
        EXPECT_THAT(user.fixedTextsOf(editor),
                    ElementsAre("Operation", "Objekt 1", "Shift", "Objekt 2", "Shift"));
        user.click(editor, cancelId);
    }));
}

TEST_F(SimpleEditor, EveryOperationAndIndicatorGivesAChart) {
    const std::pair<const char*, const char*> cases[] = {
        {"DIFF", "RSI"},           {"SUM", "Momentum"}, {"PROD", "MAV"},
        {"DIV", "Oscillator"},     {"REL", "Smooth"},   {"NO OPERATION", "Standard deviation"},
        {"NO OPERATION", "Pronto"}};
    for (const auto& [operation, indicator] : cases) {
        // The object is given as item, price field, indicator and shift; the second keeps its
        // defaults. value() throws if the indicator's template cannot be loaded, which ends the
        // test at that case.
        SimpleModel model{operation, {{{"ALFA", "High", SimpleIndicator::load(indicator).value(), 2}}}};
        // Only an operation on two objects needs the second item, so "NO OPERATION" must give a
        // chart with it left empty.
        model.objects[1].item = model.usesSecondObject() ? "BETA" : "";
        EXPECT_TRUE(bag.openModelChart(model.chartSpec(), {.item = "ALFA"})) << model.formula();
    }
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

TEST(SimpleModel, WritesItsFormulaFromTheChoices) {
    // The first name is the one shown in the editor and the second the one written in formulas, as
    // "Oscillator" and "OSC" make plain.
    SimpleIndicator rsi{"RSI", "RSI"};
    rsi.parameters.setInt("Length", 14);
    SimpleIndicator mixed{"Oscillator", "OSC"};
    mixed.parameters.setFloat("Factor", 0.5F);
    mixed.parameters.setText("Kind", "Enkelt");
    // The cases cover the defaults, a shift around an indicator, a single object, a shift of -2
    // that is left out beside one of 1 that is written, and parameters of two types. Numbers are
    // written bare and texts in quotes.
    const struct {
        SimpleModel model;
        const char* formula;
    } cases[] = {
        {{}, "DIFF(Close,Close)"},
        {{"DIFF", {{{"A", "Close", rsi, 3}}}}, "DIFF(SHIFT(RSI(Close,14),3),Close)"},
        {{"NO OPERATION", {{{"A", "Close", rsi}}}}, "RSI(Close,14)"},
        {{"SUM", {{{"A", "Close", {}, -2}, {"B", "Open", {}, 1}}}}, "SUM(Close,SHIFT(Open,1))"},
        {{"REL", {{{"A", "High", mixed}, {"B", "Vol"}}}}, R"(REL(OSC(High,0.5,"Enkelt"),Vol))"},
    };
    for (const auto& [model, formula] : cases)
        EXPECT_EQ(model.formula(), formula);

    // The REL case is taken because its first operand, "VecSpec #1", has an indicator with
    // parameters. The factor must be stored as a number, not as the text of the formula.
    const ParameterBlock tree = cases[4].model.operatorTree();
    const ParameterBlock* oscillator =
        tree.block("OprSpec")->block("OprPB")->block("VecSpec #1")->block("OprSpec")->block("OprPB");
    EXPECT_EQ(oscillator->findNode("Factor")->asFloat(), 0.5F);
}

TEST(SimpleModel, ATextParameterCannotChangeTheTree) {
    // The text contains quotes, brackets and something that reads like a further parameter. It
    // must arrive as the value of MAVType, character for character.
    const std::string hostile = R"x(a")("Length",INT,1)("b)x";
    SimpleModel model;
    model.objects[0].indicator = {"MAV", "MAV"};
    model.objects[0].indicator.parameters.setText("MAVType", hostile);
    const ParameterBlock tree = model.operatorTree();
    const ParameterBlock* average =
        tree.block("OprSpec")->block("OprPB")->block("VecSpec #1")->block("OprSpec")->block("OprPB");
    EXPECT_EQ(average->textOr("MAVType"), hostile);
    // Only MAVType was set above, so a "Length" here could come only from the text having been
    // read as part of the tree.
    EXPECT_FALSE(average->contains("Length"));
}

}  // namespace
}  // namespace morvalen
