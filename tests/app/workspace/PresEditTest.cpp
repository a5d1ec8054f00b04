// The presentation editor: its pages, its dialogs, and how it saves, loads and closes.
#include <gmock/gmock.h>

#include <cstdlib>

#include "app/dialogs/XGetValueDialog.h"
#include "app/models/PresentationHost.h"
#include "app/models/functions/DefaultPresentation.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/models/library/XPresentationFile.h"
#include "app/optimise/dialogs/XProfitTestDialog.h"
#include "app/workspace/modellang/ModelLanguageWindows.h"
#include "app/workspace/modellang/XModLangEditor.h"
#include "app/workspace/presedit/PresEditors.h"
#include "app/workspace/presedit/XPresEditDialog.h"
#include "app/workspace/presedit/XSavePresDialog.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/draw/Colour.h"
#include "modellang/api/Formix.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "support/ui/User.h"
#include "support/workspace/Desk.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Id = XPresEditDialog::Id;

const std::string indicators = "Indikatorer";
const std::string distance = "Avstånd"_1252;
const std::string distanceSource =
    "par(c : realvector; n : integer) : realvector;\r\n"
    "var m : realvector;\r\n"
    "begin\r\n"
    "  m := MAVN(c, n);\r\n"
    "  return 100 * (c - m) / m;\r\n"
    "end;\r\n";

// The fixture is itself the presentation host and overrides nothing of it, so the code under test
// meets the base class's own behaviour. gtest builds a new fixture for each test, which gives
// every test its own desk and its own "Avstånd".
class PresEdit : public testing::Test, protected test::Desk, private PresentationHost {
protected:
    PresEdit() { setPresentationHost(this); }
    // The host pointer is cleared last, so that it still names a live object while the globals and
    // the child windows are torn down. It must be cleared here, because it would otherwise point
    // at the fixture after its end. The user and the desk outlive this body, as members and bases
    // are destroyed after it.
    ~PresEdit() override {
        destroyModelLanguageGlobals();
        window.client().destroyChildren();
        setPresentationHost(nullptr);
    }

    /// "Avstånd" of "Indikatorer", compiled, and an editor on its default presentation.
    XPresEditDialog& distanceEditor() {
        // std::exchange answers the old flag and sets it in the same step, so the function is
        // created, saved and compiled on the first call only. Later calls skip to the opening
        // below and give one more editor each, which the tests with several editors depend on.
        if (!std::exchange(hasDistance_, true)) {
            EXPECT_TRUE(createModelFunction(indicators, distance, true, Feedback::Silent));
            const FunctionUse use(indicators, distance);
            EXPECT_TRUE(
                saveFunctionText(use.handle(), distanceSource, FunctionTextKind::Source, Feedback::Silent));
            EXPECT_TRUE(
                compileModelFunction(use.handle(), distanceSource, ErrorListing::Leave, Feedback::Silent));
        }
        XPresEditDialog* editor =
            openPresEditor(createDefaultPresentation(distance, indicators, Feedback::Silent));
        EXPECT_TRUE(editor);
        return *editor;
    }

    // Writes a PNG only when MORVALEN_TEST_PICTURES names a folder, so an ordinary run leaves no
    // files behind. Nothing here compares the pictures; they are for a person to look at.
    void picture(VWindow& shown, const std::string& name) {
        if (const char* folder = std::getenv("MORVALEN_TEST_PICTURES"))
            user.savePicture(shown, std::string(folder) + "/" + name + ".png");
    }

    test::User user;

private:
    bool hasDistance_ = false;
};

TEST_F(PresEdit, NoShippedPresentationAsksWhenClosedUnchanged) {
    XPresentationFile& library = XPresentationFile::instance();
    int opened = 0;
    for (const std::string& category : library.getCategoryNames()) {
        for (const std::string& name : library.getPresentationNames(category)) {
            XPresEditDialog* editor = openPresEditor(library.loadPresentation(category, name));
            ASSERT_TRUE(editor) << name;
            ++opened;
            // Each page is shown once, since merely showing one could write a rounded or
            // reformatted value back into the presentation and make it look changed. The round
            // ends on the call page, after the other three.
            for (const Id tab : {Id::ChartTab, Id::TableTab, Id::SettingsTab, Id::CallTab})
                user.click(*editor, tab);
            EXPECT_FALSE(editor->hasChanges()) << category << " " << name;
            editor->cancel(false);
        }
    }
    // Without this count the test would also pass when the library is empty and the loops never
    // run.
    EXPECT_GT(opened, 10);
}

TEST_F(PresEdit, TheCallPageShowsEachParameterInItsColumns) {
    XPresEditDialog& editor = distanceEditor();
    EXPECT_EQ(editor.getTitle(), "Presentationsredigerare:  -  [Avstånd - Indikatorer]"_1252);
    const std::vector<std::string> lines = user.itemsOf(editor, Id::Parameters);
    ASSERT_EQ(lines.size(), 3U);
    const std::string& n = lines[2];
    // A parameter line is text in fixed columns, 98 characters in all. The value starts at 24 and
    // fills 18 characters, with one more before the next field at 43, which is why other tests cut
    // out substr(24, 18).
    ASSERT_EQ(n.size(), 98U);
    const struct {
        // Each text ends in a blank, so that a longer value with the same beginning does not pass:
        // "6 " matches 6 but not 60.
        std::size_t column;
        const char* text;
    } fields[] = {
        {0, "In "}, {7, "integer "}, {24, "6 "}, {43, "n "}, {71, "n "},
    };
    for (const auto& [column, text] : fields)
        EXPECT_EQ(n.substr(column, std::string_view(text).size()), text) << column;
    picture(editor, "0-call");
}

TEST_F(PresEdit, ClosingAsksOnlyAfterARealChange) {
    // Answers true only if no message came and the window is gone. The answer is set to Cancel, so
    // an editor that does ask stays open; it is then closed without a question, which keeps one
    // case from leaving its editor to the next. `alive` turns null when the window is destroyed,
    // whereas `editor` may not be touched after the click.
    const auto closesUnasked = [&](const std::function<void(XPresEditDialog&)>& change) {
        XPresEditDialog& editor = distanceEditor();
        change(editor);
        const WindowPointer alive(&editor);
        world.answer(Answer::Cancel);
        user.click(editor, Id::Close);
        const std::vector<std::string> asked = world.takeMessages();
        if (alive)
            alive->cancel(false);
        return asked.empty() && !alive;
    };
    EXPECT_TRUE(closesUnasked([](XPresEditDialog&) {}));
    // Typing 3 and then 0 again ends where the page began, so this must close unasked. The
    // question therefore depends on comparing contents and not on whether a field was ever
    // touched.
    EXPECT_TRUE(closesUnasked([&](XPresEditDialog& editor) {
        user.enter(editor, Id::Forward, "3");
        user.enter(editor, Id::Forward, "0");
    }));
    // The period is read from the page before the comparison.
    EXPECT_FALSE(
        closesUnasked([&](XPresEditDialog& editor) { user.enter(editor, Id::Start, "2020-05-01"); }));
    EXPECT_FALSE(closesUnasked([&](XPresEditDialog& editor) {
        user.choose(editor, Id::Parameters, user.itemsOf(editor, Id::Parameters)[2]);
        // The handler is registered before the click, because the click runs the modal prompt and
        // comes back only when the prompt has closed. The order is the same wherever a test
        // answers a dialog.
        user.whenDialog([&](VDialog& prompt) {
            user.enter(prompt, XGetValueDialog::valueId, "9");
            user.click(prompt, okId);
        });
        user.click(editor, Id::Change);
    }));
}

TEST_F(PresEdit, AReversedPeriodKeepsTheOldDatesAndIntradayShowsMinutes) {
    XPresEditDialog& editor = distanceEditor();
    XPresentation& presentation = *editor.presentation();
    user.enter(editor, Id::Start, "2020-05-01");
    user.enter(editor, Id::Stop, "2020-04-30");
    // syncPeriod(true) reads the page into the presentation, and syncPeriod(false) writes the
    // presentation to the page. Here the typed start, 2020-05-01, lies after the stop, 2020-04-30,
    // so the start from before, 1 January 1980, is still there.
    editor.syncPeriod(true);
    EXPECT_EQ(presentation.period.startDate, Time::date(1980, 1, 1));
    // Only the stop is typed again. The refused start is still in its field, so the next reading
    // finds 2020-05-01 to 2020-06-30 and takes it.
    user.enter(editor, Id::Stop, "2020-06-30");
    editor.syncPeriod(true);
    EXPECT_EQ(presentation.period.startDate, Time::date(2020, 5, 1));

    // Both places are noted before the switch, because the start field is hidden afterwards and
    // the minutes are compared with where it stood.
    const VRectangle typePlace = user.placeOf(editor, Id::PeriodType);
    const VRectangle startPlace = user.placeOf(editor, Id::Start);
    user.choose(editor, Id::PeriodType, "Intraday");
    EXPECT_EQ(presentation.periodType, ChartPeriod::Intraday);
    EXPECT_TRUE(user.isShown(editor, Id::Minutes));
    EXPECT_FALSE(user.isShown(editor, Id::Start));
    // The minutes take the start date's place, and nothing else of the page moves.
    EXPECT_EQ(user.placeOf(editor, Id::Minutes).top, startPlace.top);
    EXPECT_EQ(user.placeOf(editor, Id::PeriodType), typePlace);
    user.choose(editor, Id::PeriodType, "Dag");
    EXPECT_EQ(user.textOf(editor, Id::Start), "2020-05-01");
}

// A count typed beyond its range is kept as typed and shown at the limit when the page is shown again,
// never as the last digits that fitted.
TEST_F(PresEdit, ACountBeyondItsRangeIsShownAtTheLimit) {
    XPresEditDialog& editor = distanceEditor();
    XPresentation& presentation = *editor.presentation();
    user.choose(editor, Id::PeriodType, "Intraday");
    user.enter(editor, Id::Forward, "20000");
    user.enter(editor, Id::Minutes, "300");
    editor.syncPeriod(true);
    // The reading does not clip: 20000 and 300 reach the presentation as typed. The limits, 10000
    // and 254, come in only when the page is written again below.
    EXPECT_EQ(presentation.period.forward, 20000);
    EXPECT_EQ(presentation.period.intervalLength, 300);
    editor.syncPeriod(false);
    EXPECT_EQ(user.textOf(editor, Id::Forward), "10000");
    EXPECT_EQ(user.textOf(editor, Id::Minutes), "254");
}

TEST_F(PresEdit, ANewObjectNeedsANameOfItsOwn) {
    XPresEditDialog& editor = distanceEditor();
    const int variables = editor.presentation()->variables.count();
    // The second name differs from "Huvudobjekt" in case only, and must still count as taken.
    for (const char* name : {"", "huvudobjekt"}) {
        user.whenDialog([&](VDialog& prompt) {
            user.enter(prompt, XGetValueDialog::valueId, name);
            user.click(prompt, okId);
        });
        // A refused name brings a message that can lead to another prompt. Cancel ends it there,
        // so each pass leaves one message and needs just one prompt handler.
        world.answer(Answer::Cancel);
        user.click(editor, Id::NewObject);
    }
    EXPECT_THAT(world.takeMessages(), ElementsAre("Ordet måste innehålla minst ett tecken."_1252,
                                                  "Variabel med det namnet finns redan."));
    user.whenDialog([&](VDialog& prompt) {
        user.enter(prompt, XGetValueDialog::valueId, "Index");
        user.click(prompt, okId);
    });
    user.click(editor, Id::NewObject);
    EXPECT_THAT(user.itemsOf(editor, Id::Objects), ElementsAre("Huvudobjekt", "Index"));
    // An object brings seven variables, itself and its six series. The count was taken before the
    // two refused names, so it would also show if one of those had left something behind.
    EXPECT_EQ(editor.presentation()->variables.count(), variables + 7);  // with its six series
    user.choose(editor, Id::Objects, "Index");
    user.click(editor, Id::RemoveObject);
    EXPECT_EQ(editor.presentation()->variables.count(), variables);
    EXPECT_FALSE(user.isEnabled(editor, Id::RemoveObject));  // the main object stays
}

// The selected parameter's list of variables follows the object variables both ways.
TEST_F(PresEdit, ARemovedObjectLeavesTheParametersVariableList) {
    XPresEditDialog& editor = distanceEditor();
    user.choose(editor, Id::Parameters, user.itemsOf(editor, Id::Parameters)[1]);
    // The matcher looks for the name anywhere in an entry, since the object's series are offered
    // as "Index.Sista" and the like.
    const auto offersIndex = testing::Contains(HasSubstr("Index"));
    EXPECT_THAT(user.itemsOf(editor, Id::Variable), testing::Not(offersIndex));
    user.whenDialog([&](VDialog& prompt) {
        user.enter(prompt, XGetValueDialog::valueId, "Index");
        user.click(prompt, okId);
    });
    user.click(editor, Id::NewObject);
    // The parameter chosen above has not been chosen again, so the open list must have been
    // refilled by the adding itself; the same holds for the removal below.
    EXPECT_THAT(user.itemsOf(editor, Id::Variable), offersIndex);
    user.choose(editor, Id::Objects, "Index");
    user.click(editor, Id::RemoveObject);
    EXPECT_THAT(user.itemsOf(editor, Id::Variable), testing::Not(offersIndex));
}

// An object that a parameter takes its values from cannot be removed, so its button greys as soon as the
// link is made, and comes back when the link goes, with the object still selected.
TEST_F(PresEdit, AnObjectCanBeRemovedOnlyWhileNoParameterUsesIt) {
    XPresEditDialog& editor = distanceEditor();
    user.whenDialog([&](VDialog& prompt) {
        user.enter(prompt, XGetValueDialog::valueId, "Index");
        user.click(prompt, okId);
    });
    user.click(editor, Id::NewObject);
    user.choose(editor, Id::Objects, "Index");
    // The button has to be enabled at the start, or the greyed state below would say nothing about
    // the link.
    ASSERT_TRUE(user.isEnabled(editor, Id::RemoveObject));

    user.choose(editor, Id::Parameters, user.itemsOf(editor, Id::Parameters)[1]);
    // Links `c` to a series of the new object. The object list is not touched from here on, so
    // each change of the button comes from the parameter's side: once through Reset, once through
    // choosing the main object's series.
    user.choose(editor, Id::Variable, "Index.Sista");
    EXPECT_FALSE(user.isEnabled(editor, Id::RemoveObject));
    user.click(editor, Id::Reset);  // back to the main object's series
    EXPECT_TRUE(user.isEnabled(editor, Id::RemoveObject));
    user.choose(editor, Id::Variable, "Index.Sista");
    EXPECT_FALSE(user.isEnabled(editor, Id::RemoveObject));
    user.choose(editor, Id::Variable, "Huvudobjekt.Sista");
    EXPECT_TRUE(user.isEnabled(editor, Id::RemoveObject));
}

TEST_F(PresEdit, TwoOutputSetsMayNotWriteOneFile) {
    const std::string lists = "Listor";
    ASSERT_TRUE(createModelFunction(indicators, lists, true, Feedback::Silent));
    const std::string source =
        "par(c : realvector; var a, b : set) : realvector;\r\nbegin\r\n  return c;\r\nend;\r\n";
    const FunctionUse use(indicators, lists);
    ASSERT_TRUE(saveFunctionText(use.handle(), source, FunctionTextKind::Source, Feedback::Silent));
    ASSERT_TRUE(compileModelFunction(use.handle(), source, ErrorListing::Leave, Feedback::Silent));
    XPresEditDialog& editor = *openPresEditor(createDefaultPresentation(lists, indicators, Feedback::Silent));
    const std::string file = path::join(context.folders().sets, "Fynd.qxs");
    // Gives the same file to the parameter on that line and answers the value column afterwards,
    // padded to its 18 characters: "Fynd.qxs" and ten blanks. The file answer is laid ready before
    // the click that asks for it.
    const auto chooseFile = [&](int line) {
        user.choose(editor, Id::Parameters, user.itemsOf(editor, Id::Parameters)[line]);
        user.answerFile(file);
        user.click(editor, Id::Change);
        return user.itemsOf(editor, Id::Parameters)[line].substr(24, 18);
    };
    EXPECT_EQ(chooseFile(2), "Fynd.qxs          ");
    EXPECT_THAT(world.messages(), IsEmpty());
    // The second output keeps the current list, and the message names the file.
    EXPECT_EQ(chooseFile(3), "<Aktuell>         ");
    // messages() leaves the messages in place, unlike takeMessages(), and gives the caption as
    // well as the text. The list was empty after the first choice, so the single entry belongs to
    // the second.
    ASSERT_EQ(world.messages().size(), 1U);
    EXPECT_EQ(world.messages()[0].text, "Objektlistan används redan som utparameter."_1252);
    EXPECT_EQ(world.messages()[0].caption, "Fynd.qxs");
}

TEST_F(PresEdit, AnUnreadableTimeIsRefusedWithRetryOrCancel) {
    const std::string trial = "Prov";
    ASSERT_TRUE(createModelFunction(indicators, trial, true, Feedback::Silent));
    const std::string source =
        "par(c : realvector; t : time) : realvector;\r\nbegin\r\n  return c;\r\nend;\r\n";
    const FunctionUse use(indicators, trial);
    ASSERT_TRUE(saveFunctionText(use.handle(), source, FunctionTextKind::Source, Feedback::Silent));
    ASSERT_TRUE(compileModelFunction(use.handle(), source, ErrorListing::Leave, Feedback::Silent));
    XPresEditDialog& editor = *openPresEditor(createDefaultPresentation(trial, indicators, Feedback::Silent));
    const auto type = [&](const char* typed) {
        // `typed` is captured by value, because the handler runs after type() has returned and a
        // reference to the parameter would then be dangling. The other captures are locals of the
        // test and outlive the handler.
        user.whenDialog([&, typed](VDialog& prompt) {
            user.enter(prompt, XGetValueDialog::valueId, typed);
            user.click(prompt, okId);
        });
    };
    const auto change = [&] {
        user.choose(editor, Id::Parameters, user.itemsOf(editor, Id::Parameters)[2]);
        user.click(editor, Id::Change);
        return user.itemsOf(editor, Id::Parameters)[2].substr(24, 18);
    };
    // Retry asks again; the date typed then is taken.
    type("2024-13-45");
    world.answer(Answer::Retry);
    // The handlers serve one prompt each, in the order they were registered. The first types a
    // month 13 that no calendar has, Retry brings up the second prompt, and the second handler
    // types a valid date, so one message is left in all.
    type("2024-06-14");
    EXPECT_EQ(change(), "2024-06-14        ");
    EXPECT_THAT(world.takeMessages(), ElementsAre("Ogiltig tid."));
    // Cancel keeps the value that was there.
    type("snart");
    world.answer(Answer::Cancel);
    EXPECT_EQ(change(), "2024-06-14        ");
    EXPECT_THAT(world.takeMessages(), ElementsAre("Ogiltig tid."));
}

TEST_F(PresEdit, AGraphMovedIntoANewPaneTakesItsLegendLine) {
    XPresEditDialog& editor = distanceEditor();
    user.click(editor, Id::ChartTab);
    user.choose(editor, Id::Chosen, "Ruta#2");
    user.choose(editor, Id::Available, "<Ny Ruta>");
    user.click(editor, Id::Add);
    EXPECT_EQ(user.selectedItemOf(editor, Id::Chosen), "Ruta#2");
    // The graph is the second row of that name; the first is its legend line.
    const std::vector<std::string> before = user.itemsOf(editor, Id::Chosen);
    // The inner search finds the legend line, and the outer one starts a row later to find the
    // graph. Choosing by text would not do, as the two rows read the same; the row number is
    // passed to fillChartTree instead.
    const auto graphRow = std::find(std::find(before.begin(), before.end(), "\t\tAvstånd"_1252) + 1,
                                    before.end(), "\t\tAvstånd"_1252);
    ASSERT_NE(graphRow, before.end());
    editor.fillChartTree(static_cast<int>(graphRow - before.begin()));
    // The row was selected by code and not by a click, so the buttons are brought up to date here
    // before MoveDown is used.
    editor.updateControls();
    user.click(editor, Id::MoveDown);
    // The tabs show the depth of a row: none for a pane, one for a heading, two for an entry.
    // "Avstånd" stands under both headings of Ruta#2, so the one move took the graph and its
    // legend line along.
    EXPECT_THAT(user.itemsOf(editor, Id::Chosen),
                ElementsAre("Ruta#1", "\tLegendlinjer:", "\t\t100136", "\tGrafer:", "\t\tHuvudobjekt",
                            "Ruta#2", "\tLegendlinjer:", "\t\tAvstånd"_1252, "\tGrafer:", "\t\tAvstånd"_1252,
                            "Ruta#3", "\tLegendlinjer:", "\t\tVolym", "\tGrafer:", "\t\tHuvudobjekt.Volym"));
    EXPECT_EQ(user.selectedItemOf(editor, Id::Chosen), "\t\tAvstånd"_1252);
    const XGraph& moved = *editor.presentation()->panes.at(1)->graphs.at(0);
    // Equal texts in the tree would not prove this: the legend line must still point at the very
    // graph that was moved.
    EXPECT_EQ(editor.presentation()->panes.at(1)->legendLines.at(0)->graph, &moved);

    user.answerColour(colours::Red);
    // "Linje" ranks below "Stapel", and the chosen type may not lie above the highest one. Each
    // list therefore pulls the other along when it is set past it, as the two steps below show in
    // turn.
    user.choose(editor, Id::GraphType, "Stapel");
    EXPECT_EQ(user.textOf(editor, Id::Highest), "Stapel");  // raised with it
    user.choose(editor, Id::Highest, "Linje");
    EXPECT_EQ(user.textOf(editor, Id::GraphType), "Linje");  // lowered with it
    EXPECT_EQ(moved.graphType.value, GraphType::Line);
    // Without boolean outputs there are no signals to choose.
    EXPECT_FALSE(user.isEnabled(editor, Id::Buy));
    EXPECT_FALSE(user.isEnabled(editor, Id::Sell));
    picture(editor, "1-chart");
}

TEST_F(PresEdit, TheProfitTestIsOfferedWhileNoPaneShowsIt) {
    XPresEditDialog& editor =
        *openPresEditor(createDefaultPresentation("Medelkorsning", "Handelsmodeller", Feedback::Silent));
    user.click(editor, Id::ChartTab);
    const std::string label = "<Vinsttest>";
    // Reads the list from the control at each call, because adding and removing change it while
    // the test runs.
    const auto offered = [&] {
        const std::vector<std::string> items = user.itemsOf(editor, Id::Available);
        return std::ranges::find(items, label) != items.end();
    };
    ASSERT_TRUE(offered());
    user.choose(editor, Id::Chosen, "Ruta#1");
    user.choose(editor, Id::Available, label);
    user.click(editor, Id::Add);
    EXPECT_FALSE(offered());
    EXPECT_EQ(user.selectedItemOf(editor, Id::Chosen), "\t\t" + label);
    EXPECT_TRUE(user.isShown(editor, Id::ProfitTest));
    EXPECT_FALSE(user.isShown(editor, Id::GraphType));
    // "Vinsttest" chooses the variables that it trades, in memory only; Cancel changes nothing.
    XProfitTest& test = *editor.presentation()->profitTest();
    // The model must start with a buy signal, or clearing it in the dialog would make no
    // difference to see.
    ASSERT_NE(test.buySignal, nullptr);
    // Cancel has to come first. OK clears the signal for good, so in the other order the pass with
    // Cancel would find it null already.
    for (const bool ok : {false, true}) {
        user.whenDialog([&](VDialog& dialog) {
            EXPECT_EQ(dialog.getTitle(), "Vinsttestinställningar"_1252);
            user.choose(dialog, XProfitTestDialog::Id::Buy, "");
            user.click(dialog, ok ? okId : cancelId);
        });
        user.click(editor, Id::ProfitTest);
        EXPECT_EQ(test.buySignal == nullptr, ok);
        EXPECT_EQ(user.selectedItemOf(editor, Id::Chosen), "\t\t" + label);
    }
    user.click(editor, Id::Remove);
    EXPECT_TRUE(offered());
    // Removing all panes gives it back too, at the end of the list.
    user.choose(editor, Id::Chosen, "Ruta#1");
    user.choose(editor, Id::Available, label);
    user.click(editor, Id::Add);
    EXPECT_FALSE(offered());
    // Removing all panes asks first, and Yes lets it go on. Removing the single graph above needed
    // no answer.
    world.answer(Answer::Yes);
    user.click(editor, Id::RemoveAll);
    EXPECT_EQ(user.itemsOf(editor, Id::Available).back(), label);
    EXPECT_THAT(user.itemsOf(editor, Id::Chosen), IsEmpty());
}

TEST_F(PresEdit, ChoosingTheProfitTestGraphMovesNoOtherControl) {
    XPresEditDialog& editor =
        *openPresEditor(createDefaultPresentation("Medelkorsning", "Handelsmodeller", Feedback::Silent));
    user.click(editor, Id::ChartTab);
    user.choose(editor, Id::Chosen, "Ruta#1");
    user.choose(editor, Id::Available, "<Vinsttest>");
    user.click(editor, Id::Add);
    ASSERT_TRUE(user.isShown(editor, Id::ProfitTest));
    // Takes the four edges of six controls as text, so that a failing comparison prints the
    // numbers of the control that moved.
    const auto places = [&] {
        std::vector<std::string> found;
        for (const Id id : {Id::Chosen, Id::Add, Id::Colour, Id::FirstAxis, Id::LegendLine, Id::Height}) {
            const VRectangle place = user.placeOf(editor, id);
            found.push_back(formatText("%d %d %d %d", place.left, place.top, place.right, place.bottom));
        }
        return found;
    };
    // The places are taken with the profit test selected, where its button stands in for the graph
    // type list. They are compared again with an ordinary graph selected, where the two have
    // changed roles.
    const std::vector<std::string> withProfitTest = places();
    picture(editor, "1-profit-test");
    // The pane's first graph is an ordinary one.
    editor.fillChartTree(-1, editor.presentation()->panes.at(0)->graphs.at(0));
    // The tree was filled with the graph to select and -1 for the row, the other way to call
    // fillChartTree than by row number. As there, the controls follow only after this call.
    editor.updateControls();
    ASSERT_TRUE(user.isShown(editor, Id::GraphType));
    EXPECT_EQ(places(), withProfitTest);
    picture(editor, "1-graph");
}

TEST_F(PresEdit, AFixedLevelLineIsNoVariable) {
    XPresEditDialog& editor = distanceEditor();
    user.click(editor, Id::ChartTab);
    user.choose(editor, Id::Chosen, "Ruta#1");
    user.whenDialog([&](VDialog& levels) {
        // The button in the level dialog opens a prompt of its own, so a second handler is
        // registered from inside the first, before the button is clicked.
        user.whenDialog([&](VDialog& prompt) {
            user.enter(prompt, XGetValueDialog::valueId, "-5");
            user.click(prompt, okId);
        });
        user.clickButton(levels, "Ny nivå"_1252);
        // List 102 holds the chosen levels and list 101 the variables that can still be added. The
        // typed -5 is shown with two decimals, and a variable with its name and value, as in "n,
        // 6.00".
        EXPECT_THAT(user.itemsOf(levels, 102), ElementsAre("-5.00"));
        EXPECT_THAT(user.itemsOf(levels, 101), ElementsAre("n, 6.00"));
        user.choose(levels, 102, "-5.00");
        user.clickButton(levels, "<-- Ta bort");
        // A removed variable would return to this list, but a fixed level has no variable behind
        // it and simply disappears. The list is therefore the same as before.
        EXPECT_THAT(user.itemsOf(levels, 101), ElementsAre("n, 6.00"));
        user.choose(levels, 101, "n, 6.00");
        user.clickButton(levels, "Lägg till -->"_1252);
        user.click(levels, okId);
    });
    user.click(editor, Id::FirstLevels);
    const XLevelLineList& levels = editor.presentation()->panes.at(0)->firstAxis.levelLines;
    ASSERT_EQ(levels.count(), 1);
    // The line holds the presentation's own variable `n`, not a copy of its value 6, which the
    // dialog showed only as text.
    EXPECT_EQ(levels.at(0)->variable, editor.presentation()->variables.findByName("n"));
}

TEST_F(PresEdit, LevelLinesThatStayChosenKeepTheirObjects) {
    XPresEditDialog& editor = distanceEditor();
    XPresentation& p = *editor.presentation();
    XLevelLineList& levels = p.panes.at(0)->firstAxis.levelLines;
    // The three references are kept to compare addresses later. A dialog that built the list anew
    // from equal values would show the same texts, yet lose the objects, and only the addresses
    // tell the two apart. The equal levels of 30 make the choice between them visible.
    XLevelLine& first = levels.add(30.0f);
    XLevelLine& second = levels.add(30.0f);
    XLevelLine& variable = levels.add(*p.variables.findByName("n"));
    user.click(editor, Id::ChartTab);
    user.choose(editor, Id::Chosen, "Ruta#1");

    user.whenDialog([&](VDialog& dialog) {
        EXPECT_THAT(user.itemsOf(dialog, 101), IsEmpty()) << "n is a line already";
        EXPECT_THAT(user.itemsOf(dialog, 102), ElementsAre("30.00", "30.00", "n, 6.00"));
        user.click(dialog, helpId);
        user.click(dialog, okId);
    });
    user.click(editor, Id::FirstLevels);
    ASSERT_EQ(levels.count(), 3);
    // Nothing was changed before OK, so the first and the last line must still be the objects that
    // were added above.
    EXPECT_EQ(levels.at(0), &first);
    EXPECT_EQ(levels.at(2), &variable);

    user.whenDialog([&](VDialog& dialog) {
        // Two rows read "30.00", and the first of them is the one chosen and removed. `first` must
        // not be used after this dialog.
        user.choose(dialog, 102, "30.00");
        user.clickButton(dialog, "<-- Ta bort");
        user.click(dialog, okId);
    });
    user.click(editor, Id::FirstLevels);
    ASSERT_EQ(levels.count(), 2);
    EXPECT_EQ(levels.at(0), &second) << "the later of two equal lines stays";
    EXPECT_EQ(levels.at(1), &variable);
    EXPECT_THAT(user.helpRequests(), ElementsAre(1507));
}

TEST_F(PresEdit, ANewStringOfAnEmptyLegendLineIsTypedAtOnce) {
    XPresEditDialog& editor = distanceEditor();
    user.click(editor, Id::ChartTab);
    user.choose(editor, Id::Chosen, "Ruta#2");
    user.choose(editor, Id::Available, "<Ny Legendlinje>");
    user.click(editor, Id::Add);
    EXPECT_EQ(user.selectedItemOf(editor, Id::Chosen), "\t\t<tom>");
    user.whenDialog([&](VDialog& legend) {
        user.clickButton(legend, "Ny sträng"_1252);
        EXPECT_THAT(user.itemsOf(legend, 102), ElementsAre("<tom>"));
        // The new entry puts the keyboard in the text field, so the typing below needs no click
        // before it. Field 111 shows the resulting text while the dialog is still open.
        EXPECT_TRUE(user.hasFocus(legend, 110));
        user.type("Nivå"_1252);
        EXPECT_EQ(user.textOf(legend, 111), "Nivå"_1252);
        user.click(legend, okId);
    });
    user.click(editor, Id::LegendLine);
    EXPECT_EQ(user.selectedItemOf(editor, Id::Chosen), "\t\tNivå"_1252);
}

TEST_F(PresEdit, ALegendLineLosesItsGraphToTheBlankEntry) {
    XPresEditDialog& editor = distanceEditor();
    user.click(editor, Id::ChartTab);
    user.choose(editor, Id::Chosen, "\t\t100136");
    user.whenDialog([&](VDialog& legend) {
        EXPECT_EQ(user.textOf(legend, 109), "Huvudobjekt");
        // With a single entry there is nowhere to move it, so both move buttons are grey. After
        // two more entries the last one is selected, and only the move down, 107, stays grey.
        EXPECT_FALSE(user.isEnabled(legend, 106));
        EXPECT_FALSE(user.isEnabled(legend, 107));
        user.clickButton(legend, "Ny sträng"_1252);
        user.type("A");
        user.clickButton(legend, "Ny sträng"_1252);
        EXPECT_THAT(user.itemsOf(legend, 102), ElementsAre("Huvudobjekt", "A", "<tom>"));
        EXPECT_TRUE(user.isEnabled(legend, 106));
        EXPECT_FALSE(user.isEnabled(legend, 107)) << "down on the last entry";
        user.clickButton(legend, "<-- Ta bort");
        EXPECT_EQ(user.selectedItemOf(legend, 102), "A") << "the entry before the removed last";
        EXPECT_EQ(user.textOf(legend, 110), "A");
        // The blank entry at 109 cuts the link to the graph. The entries in list 102 are separate
        // from it and stay.
        user.choose(legend, 109, " ");
        user.click(legend, helpId);
        user.click(legend, okId);
    });
    user.click(editor, Id::LegendLine);
    const XLegendLine& line = *editor.presentation()->panes.at(0)->legendLines.at(0);
    EXPECT_EQ(line.graph, nullptr);
    // The text is put together from the entries that are left: "Huvudobjekt" is displayed as
    // 100136, and "A" follows it. It no longer needs the graph, which is null by now.
    EXPECT_EQ(line.displayText(true), "100136A");
    EXPECT_THAT(user.helpRequests(), ElementsAre(1505));
}

TEST_F(PresEdit, TheTableNamesEachColumnsSourceAndRefusesTakenHeaders) {
    XPresEditDialog& editor = distanceEditor();
    user.click(editor, Id::TableTab);
    EXPECT_THAT(user.itemsOf(editor, Id::Available), ElementsAre("EVolym <Huvudobjekt.EVolym>"));
    picture(editor, "2-table");
    // A header that is taken, in any case, or empty is ignored; another one shows its source after it.
    user.choose(editor, Id::Chosen, distance);
    for (const char* header : {"SISTA", "", "EVolym", "Avst"})
        user.enter(editor, Id::Header, header);
    EXPECT_EQ(user.selectedItemOf(editor, Id::Chosen), "Avst <Avstånd>"_1252);
    EXPECT_EQ(editor.presentation()->columns.at(0)->name, "Avst");
    // The new column goes before the chosen row.
    user.choose(editor, Id::Chosen, "Sista <Huvudobjekt.Sista>");
    user.choose(editor, Id::Available, "EVolym <Huvudobjekt.EVolym>");
    user.click(editor, Id::Add);
    EXPECT_EQ(user.itemsOf(editor, Id::Chosen)[4], "EVolym <Huvudobjekt.EVolym>");
    // The second option waits for the first, and keeps its state while the first is off.
    EXPECT_FALSE(user.isEnabled(editor, Id::MakeObjectList));
    // The three clicks switch the first option on, then the second, then the first off again. That
    // leaves removeUndefinedRows false and createObjectList true, although the second box is grey.
    user.click(editor, Id::DropUndefined);
    user.click(editor, Id::MakeObjectList);
    user.click(editor, Id::DropUndefined);
    EXPECT_FALSE(user.isEnabled(editor, Id::MakeObjectList));
    EXPECT_TRUE(editor.presentation()->columns.createObjectList);
    EXPECT_FALSE(editor.presentation()->columns.removeUndefinedRows);
}

TEST_F(PresEdit, TestOpensAWindowThatWorkspacesLeaveOut) {
    XPresEditDialog& editor = distanceEditor();
    user.enter(editor, Id::Forward, "4");
    user.click(editor, Id::Test);
    ASSERT_EQ(charts().size(), 1U);
    // A workspace asks this function for each chart window, and false means that the window is not
    // stored.
    EXPECT_FALSE(bag.windowKinds[WindowKind::Chart].save(*charts()[0]));
    EXPECT_EQ(editor.presentation()->period.forward, 4);  // the page was read first
    // The table page runs a table, which this desk cannot show, and a chart once its table is empty.
    user.click(editor, Id::TableTab);
    // The refused table leaves only its message, so the number of charts is still one. It becomes
    // two when the columns are gone and the same button falls back to a chart.
    user.click(editor, Id::Test);
    EXPECT_THAT(world.takeMessages(), ElementsAre("Den här versionen kan inte visa tabeller."_1252));
    EXPECT_EQ(charts().size(), 1U);
    world.answer(Answer::Yes);
    user.click(editor, Id::RemoveAll);
    user.click(editor, Id::Test);
    EXPECT_EQ(charts().size(), 2U);
    EXPECT_TRUE(findPresEditorOf(*editor.presentation()));  // the editor stays open
}

TEST_F(PresEdit, TheParameterFormKeepsSubLinesAndOffersBandsForLines) {
    XPresEditDialog& editor = distanceEditor();
    user.click(editor, Id::SettingsTab);
    const std::vector<std::string> available = user.itemsOf(editor, Id::Available);
    // "Avstånd" is drawn as a line and is offered as a band; the main object is drawn as bars and
    // is not.
    EXPECT_NE(std::ranges::find(available, "Band:\t<Avstånd>"_1252), available.end());
    EXPECT_EQ(std::ranges::find(available, "Band:\t<Huvudobjekt>"), available.end());  // bars

    // Removing the group takes away its heading only. The lines that stood under it move up to the
    // top level and come first in the list.
    user.choose(editor, Id::Chosen, "Analysperiod");
    user.click(editor, Id::Remove);
    const std::vector<std::string> rows = user.itemsOf(editor, Id::Chosen);
    // Guards the range of five rows below, which would otherwise reach past the end of a shorter
    // list.
    ASSERT_GE(rows.size(), 5U);
    EXPECT_THAT(std::vector(rows.begin(), rows.begin() + 5),
                ElementsAre("Från och med"_1252, "Till och med", "Tidsintervall i minuter",
                            "Antal perioder framåt"_1252, "Avstånd"_1252));

    user.choose(editor, Id::Available, "Band:\t<Avstånd>"_1252);
    user.click(editor, Id::Add);
    EXPECT_EQ(user.selectedItemOf(editor, Id::Chosen), "Band");
    EXPECT_TRUE(user.isChecked(editor, Id::HasCheckBox));
    EXPECT_FALSE(user.isChecked(editor, Id::CheckedByDefault));
    EXPECT_FALSE(user.isEnabled(editor, Id::Connect));
    picture(editor, "3-settings");
}

class PresEditSaving : public PresEdit {
protected:
    /// Runs "&Spara" with a library and a name, and answers what the dialog asks.
    void save(XPresEditDialog& editor, const std::string& library, const std::string& name,
              bool expectClosed = true) {
        // The handler is queued here and runs during the click on Save at the end, so the
        // references it captures are still valid then.
        user.whenDialog([&](VDialog& dialog) {
            EXPECT_EQ(dialog.getTitle(), "Spara presentation");
            user.enter(dialog, XSavePresDialog::SaveLibrary, library);
            user.enter(dialog, XSavePresDialog::SaveName, name);
            user.click(dialog, okId);
            // A refused name leaves the dialog open after OK, and Cancel is then needed for the
            // modal run to end. After an accepted name the dialog has closed and must not be
            // clicked again, so a caller has to say which of the two it expects.
            if (!expectClosed)
                user.click(dialog, cancelId);
        });
        user.click(editor, Id::Save);
    }
};

TEST_F(PresEditSaving, ANewLibraryTakesTheFunctionsName) {
    XPresEditDialog& editor = distanceEditor();
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(user.textOf(dialog, XSavePresDialog::SaveName), distance);
        user.enter(dialog, XSavePresDialog::SaveLibrary, "Egna");
        user.click(dialog, okId);
    });
    user.click(editor, Id::Save);
    // The title gives the presentation's name and library first, and then its function in
    // brackets. Before the first save the first pair is empty, as the call page's test shows.
    EXPECT_EQ(editor.getTitle(), "Presentationsredigerare: Avstånd - Egna [Avstånd - Indikatorer]"_1252);
    EXPECT_TRUE(XPresentationFile::instance().contains("Egna", distance));
    const WindowPointer alive(&editor);
    user.click(editor, Id::Close);
    EXPECT_FALSE(alive);
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

TEST_F(PresEditSaving, RefusesEmptyNamesATakenNameAndAnotherEditorsName) {
    XPresEditDialog& editor = distanceEditor();
    save(editor, "Egna", "", false);
    // Answers the question about overwriting "RSI". The empty name before it gets a message that
    // needs no prepared answer.
    world.answer(Answer::No);
    save(editor, "Oscillatorer", "RSI", false);
    // This save succeeds, and it is what gives the second editor below a name to collide with.
    save(editor, "Egna", distance);
    XPresEditDialog& second =
        *openPresEditor(createDefaultPresentation(distance, indicators, Feedback::Silent));
    save(second, "Egna", distance, false);
    EXPECT_THAT(world.takeMessages(),
                ElementsAre("Namn får ej vara tomma."_1252,
                            "Presentationen \"RSI - Oscillatorer\" finns redan!\nSkriv över?."_1252,
                            "Presentationsredigerare för \"Avstånd -  Egna\" finns redan."_1252));
    // The refused save must not have renamed the presentation on the way.
    EXPECT_TRUE(second.presentation()->name.empty());
}

TEST_F(PresEditSaving, AStoredPresentationOfAChangedFunctionOpensOnlyWhenAdapted) {
    XPresEditDialog& editor = distanceEditor();
    save(editor, "Egna", distance);
    // The editor is closed before the function changes, so that the later opening has to load the
    // stored presentation and compare its call with the function.
    editor.cancel(false);
    std::string wider = distanceSource;
    // Adds a third parameter `k` after `n`. The stored presentation still has the old call with
    // two, which is the difference that the question is about.
    wider.replace(wider.find("n : integer"), 11, "n : integer; k : real");
    const FunctionUse use(indicators, distance);
    ASSERT_TRUE(saveFunctionText(use.handle(), wider, FunctionTextKind::Source, Feedback::Silent));
    ASSERT_TRUE(compileModelFunction(use.handle(), wider, ErrorListing::Leave, Feedback::Silent));

    const std::string question =
        "Funktionsanropet 'Avstånd - Indikatorer' har ändrats.\n"
        "Försök att anpassa presentationen till den nya funktionen?"_1252;
    world.answer(Answer::Cancel);
    // Cancel must leave no half-opened editor behind, so both the answer and the list of open
    // editors are checked. With OK the same call adapts the presentation and succeeds.
    EXPECT_FALSE(openPresentationEditor("Egna", distance, &window));
    EXPECT_FALSE(findOpenPresEditor("Egna", distance));
    EXPECT_THAT(world.takeMessages(), ElementsAre(question));
    world.answer(Answer::Ok);
    EXPECT_TRUE(openPresentationEditor("Egna", distance, &window));
    ASSERT_TRUE(findOpenPresEditor("Egna", distance));
    EXPECT_THAT(world.takeMessages(), ElementsAre(question));
    // Open already, it only comes to the front.
    EXPECT_TRUE(openPresentationEditor("Egna", distance, &window));
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

TEST_F(PresEditSaving, ANewNameLeavesTheOptimisationModelWithTheOldOne) {
    std::unique_ptr<XPresentation> stored =
        XPresentationFile::instance().loadPresentation("Handelsmodeller", "Korsande medelvärden"_1252);
    ASSERT_TRUE(stored);
    // The stored model is given an optimisation name by hand and saved as "Gammal". Saving it from
    // the editor as "Ny" makes a second presentation, which starts with an empty optName while the
    // old one keeps "Snabb".
    stored->optName = "Snabb";
    ASSERT_TRUE(XPresentationFile::instance().savePresentation(*stored, "Egna", "Gammal"));
    ASSERT_TRUE(openPresentationEditor("Egna", "Gammal", &window));
    XPresEditDialog& editor = *findOpenPresEditor("Egna", "Gammal");
    save(editor, "Egna", "Ny");
    EXPECT_EQ(XPresentationFile::instance().loadPresentation("Egna", "Ny")->optName, "");
    EXPECT_EQ(XPresentationFile::instance().loadPresentation("Egna", "Gammal")->optName, "Snabb");
}

TEST_F(PresEditSaving, LoadingAfterAChangeAsksFirst) {
    XPresEditDialog& editor = distanceEditor();
    user.enter(editor, Id::Forward, "4");
    // No handler for the load dialog is registered, because Cancel has to stop the command before
    // that dialog opens.
    world.answer(Answer::Cancel);
    user.click(editor, Id::Load);
    EXPECT_THAT(world.takeMessages(), ElementsAre("Spara ändringar?"_1252));
    // The same question comes at the program's exit, and Cancel keeps it running.
    world.answer(Answer::Cancel);
    EXPECT_FALSE(presEditorsMayQuit());
    // No gives up the change, and the program may then quit. It is the same unsaved edit that held
    // it back a moment ago.
    world.answer(Answer::No);
    EXPECT_TRUE(presEditorsMayQuit());
}

TEST_F(PresEditSaving, LoadingReplacesThePresentationOnTheSamePage) {
    XPresEditDialog& editor = distanceEditor();
    user.click(editor, Id::TableTab);
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(dialog.getTitle(), "Ladda presentation");
        user.choose(dialog, XSavePresDialog::LoadLibrary, "Oscillatorer");
        user.choose(dialog, XSavePresDialog::LoadName, "RSI");
        user.click(dialog, okId);
    });
    user.click(editor, Id::Load);
    EXPECT_EQ(editor.getTitle(), "Presentationsredigerare: RSI - Oscillatorer [RSI - Indikatorer]");
    EXPECT_EQ(editor.currentPage(), XPresEditDialog::TablePage);
    EXPECT_EQ(findOpenPresEditor("Oscillatorer", "RSI"), &editor);
    // The loaded presentation becomes the new basis of comparison, so the editor counts as
    // unchanged straight after the load.
    EXPECT_FALSE(editor.hasChanges());
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

TEST_F(PresEditSaving, LoadingTakesThePresentationFromItsFunctionEditor) {
    // Called for the compiled function only. Its editor is closed at once, so that the one found
    // below is the one that the function editor opened.
    distanceEditor().cancel(false);
    auto* function = new XModLangEditor(distance, indicators);
    function->showPresentation();
    ASSERT_TRUE(function->presentation());
    // The function editor gives no pointer to the editor it opened, so that is looked up by the
    // presentation the two share.
    XPresEditDialog* editor = findPresEditorOf(*function->presentation());
    ASSERT_TRUE(editor);
    user.whenDialog([&](VDialog& dialog) {
        user.choose(dialog, XSavePresDialog::LoadLibrary, "Oscillatorer");
        user.choose(dialog, XSavePresDialog::LoadName, "RSI");
        user.click(dialog, okId);
    });
    user.click(*editor, Id::Load);
    EXPECT_EQ(editor->presentation()->name, "RSI");
    // Its Run and Presentation build the function's own presentation again, with an editor of its own.
    EXPECT_FALSE(function->presentation());
    function->showPresentation();
    ASSERT_TRUE(function->presentation());
    EXPECT_NE(findPresEditorOf(*function->presentation()), editor);
}

TEST_F(PresEditSaving, TheHelpTextWaitsForTheFirstSave) {
    XPresEditDialog& editor = distanceEditor();
    user.click(editor, Id::SettingsTab);
    EXPECT_FALSE(user.isEnabled(editor, Id::HelpFile));
    // The help text is stored under the presentation's library and name, as loadHelpText below
    // shows. Until a save has given it both, the button stays grey.
    save(editor, "Egna", distance);
    ASSERT_TRUE(user.isEnabled(editor, Id::HelpFile));
    user.click(editor, Id::HelpFile);
    XModLangEditor* help = XModLangEditor::helpEditorOf(*editor.presentation());
    ASSERT_TRUE(help);
    EXPECT_EQ(help->getTitle(), "Hjälpredigerare:  Avstånd - Egna [Hjälpfil]"_1252);
    EXPECT_FALSE(user.isEnabled(editor, Id::HelpFile));  // one is open
    // It is no function's editor, and no workspace keeps it.
    EXPECT_THAT(XModLangEditor::editorsOf(distance, "Egna"), IsEmpty());
    EXPECT_FALSE(XModLangEditor::storage().save(*help));
    // Its menu has the commands of a text, and none of a function's.
    std::vector<std::string> entries;
    // The entries are collected here and checked after the click. The handler has to close the
    // menu, so that the click that opened it can come to its end.
    user.whenContextMenu([&] {
        for (const test::MenuLine& line : user.readMenu())
            entries.push_back(line.label);
        user.closeMenus();
    });
    user.click(help->helpBox(), {40, 40}, test::Button::Right);
    EXPECT_THAT(entries, ElementsAre("Ångra"_1252, "", "Klipp ut", "Kopiera", "Klistra in", "Ta bort", "",
                                     "Sök..."_1252, "Sök igen"_1252, "", "Spara", "", "Font..."));
    help->helpBox().setText("Visar hur långt kursen står från sitt medelvärde."_1252);
    user.press(Key::Ctrl | 'S');
    picture(*help, "3-help-editor");
    EXPECT_THAT(XPresentationFile::instance().loadHelpText("Egna", distance).text,
                HasSubstr("långt kursen"_1252));
    // The saved text begins with a word and not with a positive number, so the code is -1 and the
    // text itself is kept in the help file. Saving "12" below sets the code to 12 instead.
    EXPECT_EQ(editor.presentation()->helpCode, -1);

    // A code of the program's help opens as its number, and a changed text asks at closing.
    help->helpBox().setText("12");
    user.press(Key::Ctrl | 'S');
    EXPECT_EQ(editor.presentation()->helpCode, 12);
    user.close(*help);
    user.click(editor, Id::HelpFile);
    help = XModLangEditor::helpEditorOf(*editor.presentation());
    ASSERT_TRUE(help);
    EXPECT_EQ(help->helpBox().getText(), "12");
    // This edit is not saved, so closing asks. No drops it and still closes the window, and the
    // code in the presentation remains 12.
    help->helpBox().replaceSelection("3");
    world.answer(Answer::No);
    user.close(*help);
    EXPECT_THAT(world.takeMessages(), ElementsAre("Spara ändringar?"_1252));
    EXPECT_FALSE(XModLangEditor::helpEditorOf(*editor.presentation()));

    // Only -1 stands for the help file; any other code, also one that no save writes, shows as its number.
    editor.presentation()->helpCode = 0;
    user.click(editor, Id::HelpFile);
    help = XModLangEditor::helpEditorOf(*editor.presentation());
    ASSERT_TRUE(help);
    EXPECT_EQ(help->helpBox().getText(), "0");
    user.close(*help);
    editor.presentation()->helpCode = 12;

    // Ladda takes the old presentation's help editor with it.
    user.click(editor, Id::HelpFile);
    // The pointer turns null when the window is destroyed, which lets the test see that loading
    // closed it. A plain pointer could not be tested after that.
    const WindowPointer<XModLangEditor> open(XModLangEditor::helpEditorOf(*editor.presentation()));
    ASSERT_TRUE(open);
    world.answer(Answer::No);  // the new help code is not stored
    user.whenDialog([&](VDialog& dialog) {
        user.choose(dialog, XSavePresDialog::LoadLibrary, "Oscillatorer");
        user.choose(dialog, XSavePresDialog::LoadName, "RSI");
        user.click(dialog, okId);
    });
    user.click(editor, Id::Load);
    EXPECT_FALSE(open);
    // The presentation just loaded has no help editor open, so the button is enabled again.
    EXPECT_TRUE(user.isEnabled(editor, Id::HelpFile));
}

// Blanks before the number and words after it are ignored, so " 12 ord" gives 12. Zero, a negative
// number, plain text and a number too large for an int all give -1, the mark for a text of the
// presentation's own.
TEST(PresHelp, APositiveNumberAtTheStartIsAHelpCode) {
    const struct {
        const char* help;
        int code;
    } cases[] = {
        {"12", 12}, {" 12 ord", 12}, {"0", -1}, {"-3", -1}, {"Text", -1}, {"12345678901234567890", -1},
    };
    for (const auto& [help, code] : cases)
        EXPECT_EQ(helpCodeOf(help), code) << help;
}

TEST_F(PresEditSaving, WorkspacesKeepEditorsByTheirPresentation) {
    XPresEditDialog& stored = distanceEditor();
    save(stored, "Egna", distance);
    // Opens a second editor on an unsaved presentation. It has no name to be stored by, so its
    // block is identified by the function it was made for, under "Lib".
    distanceEditor();
    ParameterBlock block;
    savePresEditorStates(block);
    ASSERT_TRUE(block.block("p0") && block.block("p1"));
    EXPECT_EQ(block.block("p0")->textOr("Cat", ""), "Egna");
    EXPECT_EQ(block.block("p1")->textOr("Lib", ""), indicators);
    // A third block is written by hand for a presentation that the library does not have.
    // Restoring has to pass over it without a message and still bring back the other two.
    block.ensureBlock("p2").setText("Cat", "Egna");
    block.ensureBlock("p2").setText("Name", "Borta");

    closeModelLanguageDialogs();
    EXPECT_THAT(openPresEditors(), IsEmpty());
    restorePresEditorStates(block);
    const std::vector<XPresEditDialog*> editors = openPresEditors();
    ASSERT_EQ(editors.size(), 2U);  // the third is gone
    EXPECT_EQ(editors[0]->presentation()->name, distance);
    EXPECT_EQ(editors[1]->presentation()->name, "");
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

// A workspace brings each editor back on its page and at its place, and saves it the same again.
TEST_F(PresEditSaving, AWorkspaceKeepsTheEditorsPlaceAndPageTwiceInARow) {
    XPresEditDialog& stored = distanceEditor();
    save(stored, "Egna", distance);
    user.click(stored, Id::TableTab);
    stored.setPosition(123, 77);
    // This editor is unsaved and is left where it opened, so the test covers both ways of naming
    // an editor and both a moved and an unmoved place.
    user.click(distanceEditor(), Id::SettingsTab);
    ParameterBlock first;
    savePresEditorStates(first);
    // Both rounds restore from the first block, and each one saves into a new block. A place that
    // crept by a few pixels at each restoring would show as a difference in "x" or "y".
    for (int round = 0; round < 2; ++round) {
        closeModelLanguageDialogs();
        restorePresEditorStates(first);
        const std::vector<XPresEditDialog*> editors = openPresEditors();
        ASSERT_EQ(editors.size(), 2U);
        EXPECT_EQ(editors[0]->getBounds().topLeft(), VLocation(123, 77));
        EXPECT_EQ(editors[0]->currentPage(), XPresEditDialog::TablePage);
        EXPECT_EQ(editors[1]->currentPage(), XPresEditDialog::SettingsPage);
        ParameterBlock again;
        savePresEditorStates(again);
        for (const char* editor : {"p0", "p1"}) {
            const ParameterBlock& was = *first.block(editor);
            const ParameterBlock& is = *again.block(editor);
            for (const char* key : {"x", "y", "Mode"})
                EXPECT_EQ(is.intOr(key, -1), was.intOr(key, -1)) << editor << key << round;
            for (const char* key : {"Cat", "Lib", "Name"})
                EXPECT_EQ(is.textOr(key, "-"), was.textOr(key, "-")) << editor << key << round;
        }
    }
}

// Whichever page an editor opens on, the keyboard is at the tab of the page after it, as when the user
// switches to that page.
TEST_F(PresEditSaving, AnEditorOpensWithTheFocusOnTheTabAfterItsPage) {
    XPresEditDialog& stored = distanceEditor();
    save(stored, "Egna", distance);
    const struct {
        int tab;
        int next;
    } cases[] = {
        {Id::ChartTab, Id::TableTab}, {Id::TableTab, Id::SettingsTab}, {Id::SettingsTab, Id::CallTab}};
    for (const auto& [tab, next] : cases) {
        // The editor is fetched from the list each time. Every round closes it and restores
        // another in its place, so `stored` is no longer valid from the second round on.
        user.click(*openPresEditors().at(0), tab);
        EXPECT_TRUE(user.hasFocus(*openPresEditors().at(0), next)) << tab;
        ParameterBlock block;
        // The state has to be saved before the dialogs are closed, since the block is all that is
        // left to restore the editor and its page from.
        savePresEditorStates(block);
        closeModelLanguageDialogs();
        restorePresEditorStates(block);
        ASSERT_EQ(openPresEditors().size(), 1U);
        EXPECT_TRUE(user.hasFocus(*openPresEditors().at(0), next)) << tab << " restored";
    }
}

TEST_F(PresEditSaving, EditorsFollowTheLibrariesOfFunctionsAndPresentations) {
    XPresEditDialog& editor = distanceEditor();
    save(editor, "Egna", distance);
    // The first pair names the function as it was and the second pair as it is now. Empty
    // optionals in the second pair, as further down, mean that the function is gone.
    notifyPresentationEditors(indicators, distance, indicators, "Nära"_1252);
    EXPECT_EQ(editor.getTitle(), "Presentationsredigerare: Avstånd - Egna [Nära - Indikatorer]"_1252);
    // Deleting the stored presentation does not close the editor; its presentation only becomes an
    // unnamed one again, as the empty first part of the title shows.
    notifyPresentationDeleted("Egna", distance);
    EXPECT_EQ(editor.getTitle(), "Presentationsredigerare:  -  [Nära - Indikatorer]"_1252);
    // The change would make an ordinary close ask. An editor whose function has been deleted must
    // close without that question, so the message list stays empty.
    user.enter(editor, Id::Forward, "4");
    const WindowPointer alive(&editor);
    notifyPresentationEditors(indicators, "Nära"_1252, std::nullopt, std::nullopt);
    EXPECT_FALSE(alive);
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

TEST_F(PresEdit, AModalEditorAnswersOkOrCancel) {
    std::unique_ptr<XPresentation> presentation =
        XPresentationFile::instance().loadPresentation("Oscillatorer", "RSI");
    ASSERT_TRUE(presentation);
    for (const bool ok : {true, false}) {
        user.whenDialog([&](VDialog& dialog) {
            EXPECT_EQ(user.textOf(dialog, okId), "OK");
            EXPECT_EQ(user.textOf(dialog, cancelId), "Avbryt");
            user.enter(dialog, Id::Forward, "2");
            user.click(dialog, ok ? okId : cancelId);
        });
        // The modal editor works on the caller's presentation and answers whether OK was chosen.
        // The 2 typed in the first round is therefore in the presentation afterwards, and Cancel
        // in the second does not take it away.
        EXPECT_EQ(runPresEditor(&window, *presentation), ok);
    }
    EXPECT_EQ(presentation->period.forward, 2);
    EXPECT_THAT(openPresEditors(), IsEmpty());
}

// An editor that opens with no stored place does not hide one that stands where it would open: it steps
// down and to the right, as far as the screen has room. One that a workspace places keeps its place.
TEST_F(PresEdit, AnEditorOpensAsideFromTheOnesThatStandWhereItWould) {
    XPresEditDialog& first = distanceEditor();
    const VLocation middle = first.getBounds().topLeft();
    // Each call opens one more editor while the earlier ones stay open, so the second and third
    // both find the first place taken.
    const VLocation second = distanceEditor().getBounds().topLeft();
    const VLocation third = distanceEditor().getBounds().topLeft();
    EXPECT_NE(second, middle);
    EXPECT_NE(third, second);
    EXPECT_NE(third, middle);
    EXPECT_GE(second.x, middle.x);
    EXPECT_GT(second.y, middle.y);
    // The steps down are equal. The step to the right is only required not to go backwards, as the
    // screen may lack the width for it.
    EXPECT_EQ(third.y - second.y, second.y - middle.y);
    const VRectangle area = workArea();
    for (XPresEditDialog* editor : openPresEditors())
        EXPECT_LE(editor->getBounds().bottom, area.bottom);

    first.setPosition(10, 20);
    // The place is chosen by what stands there now and not by how many editors are open, so the
    // fourth goes where the first one was.
    EXPECT_EQ(distanceEditor().getBounds().topLeft(), middle);  // the middle is free again

    ParameterBlock block;
    for (const char* editor : {"p0", "p1"}) {
        // Both blocks get the same place on purpose: stored places must be kept even when one
        // editor then covers the other.
        ParameterBlock& stored = block.ensureBlock(editor);
        stored.setText("Lib", indicators);
        stored.setText("Name", distance);
        stored.setInt("x", 30);
        stored.setInt("y", 40);
    }
    closeModelLanguageDialogs();
    const std::vector<XPresEditDialog*> restored = restorePresEditorStates(block);
    ASSERT_EQ(restored.size(), 2U);
    for (XPresEditDialog* editor : restored)
        EXPECT_EQ(editor->getBounds().topLeft(), VLocation(30, 40));
}

// Whichever page comes first, the editor may then only grow wider.
TEST_F(PresEdit, OnlyGrowsWiderThanItOpens) {
    const auto resizes = [](XPresEditDialog& editor) {
        const VSize opened = editor.getSize();
        editor.setClientSize(opened.width / 2, opened.height / 2);
        // Half the size is refused in both directions. Asking for 200 more in both then changes
        // the width alone, since the height is fixed at what the editor opened with.
        EXPECT_EQ(editor.getSize(), opened);
        editor.setClientSize(opened.width + 200, opened.height + 200);
        EXPECT_EQ(editor.getSize(), VSize(opened.width + 200, opened.height));
    };
    resizes(distanceEditor());
    std::unique_ptr<XPresentation> presentation =
        XPresentationFile::instance().loadPresentation("Oscillatorer", "RSI");
    ASSERT_TRUE(presentation);
    user.whenDialog([&](VDialog& dialog) {
        // The only dialog that runPresEditor shows here is the editor itself, which makes the cast
        // valid. The modal editor has to keep the same limits as the one on the desktop.
        resizes(static_cast<XPresEditDialog&>(dialog));
        user.click(dialog, cancelId);
    });
    runPresEditor(&window, *presentation);
}

// It opens at the size at which every page fits, so that its least size does not depend on the page that
// comes first.
TEST_F(PresEdit, OpensAtOneSizeWhicheverPageComesFirst) {
    using enum XPresEditDialog::Page;
    // distanceEditor() opens on the call page, so this size is the measure for the three other
    // first pages.
    const VSize callFirst = distanceEditor().getSize();
    for (int first : {ChartPage, TablePage, SettingsPage}) {
        XPresEditDialog* editor =
            XPresEditDialog::open(createDefaultPresentation(distance, indicators, Feedback::Silent), first);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->getSize(), callFirst) << first;
        // Goes through all four pages after each first page, because a page that is laid out only
        // when first shown could still make the window grow at that point.
        for (int page : {CallPage, ChartPage, TablePage, SettingsPage}) {
            editor->showPage(page);
            EXPECT_EQ(editor->getSize(), callFirst) << first << " then " << page;
        }
        // Asks for far less than any page needs, so what remains is the least size. It must equal
        // the opening size whichever page came first.
        editor->setClientSize(1, 1);
        EXPECT_EQ(editor->getSize(), callFirst) << first;
    }
}

}  // namespace
}  // namespace morvalen
