/*
 * Each test arranges windows and tool windows in a running program, saves them as a workspace and
 * checks what a later restore brings back. The restore comes either from loadWorkspace() in the
 * same run or from a restart, played as refuseClose() returning false and then start(). What
 * passes from one run to the next is the ini settings and the files in the program's folders, so a
 * setting must be written before the start() that is to see it. Titles, places and scripts are
 * noted before the restore and compared afterwards.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <optional>

#include "app/charts/tools/ChartTools.h"
#include "app/charts/window/MultiChart.h"
#include "app/dialogs/documents/CFileSelect.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/shell/commands/CommandId.h"
#include "app/shell/documents/ModelEditor.h"
#include "app/shell/frame/KelmarView.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/modellang/ModelLanguageWindows.h"
#include "app/workspace/modellang/XCompileErrorDialog.h"
#include "app/workspace/panel/OpenModelDlg.h"
#include "modellang/api/Formix.h"
#include "platform/File.h"
#include "support/shell/RunningShell.h"

namespace morvalen {
namespace {

// The base is built without starting the program, so that a test can write its ini settings first.
// start() gives the frame of the new run; references taken from an earlier frame must not be used
// after it.
class FrameWorkspace : public testing::Test, protected test::Shell {
protected:
    /// Saves the workspace into the file, reads it back into the block, and gives the names of its frame
    /// layout in the order that the file holds them.
    std::vector<std::string> saveLayout(const std::string& file, ParameterBlock& saved) {
        std::vector<std::string> layout;
        // The file is read only if the save succeeded. A failure of either gives an empty list,
        // which matches none of the expected layouts.
        if (!frame().windowBag().saveWorkspace(file) || !saved.readFile(file))
            return layout;
        for (const ParameterBlock::Node& node : *saved.block("Global"))
            layout.push_back(node.name);
        return layout;
    }
};

TEST_F(FrameWorkspace, IsNamedAtExitAndComesBackAfterARestart) {
    // LoadLastProfile makes the next start() bring back the workspace of the last exit.
    // ConfirmExit 2 makes closing ask for a file name here, while the tests that set 0 close
    // without a dialog.
    ini().setInt("Quexal", "LoadLastProfile", 1);
    ini().setInt("Quexal", "ConfirmExit", 2);
    start().setCurrentItem("ALFA");
    frame().windowBag().openModel(ModelName{"RSI", ""}, {.item = "BETA"});
    frame().windowBag().openModel(ModelName{"Kursband", ""}, {.maximized = true});
    // The maximised chart was opened last and is therefore the active one. Its title is noted now,
    // to be compared after the restart.
    const std::string activeTitle = frame().activeChild()->getTitle();
    frame().analystPanel().itemList().setSelected(1, true);

    // The step must be set before refuseClose(), which runs its dialog to the end before it
    // returns. Cancelling the dialog refuses the close, so the same run goes on to the second
    // attempt.
    user.whenDialog([&](VDialog& dialog) { user.click(dialog, cancelId); });
    EXPECT_TRUE(frame().refuseClose());
    user.whenDialog([&](VDialog& dialog) {
        // The name is typed without an extension; the workspace is later called "Min.QXW".
        user.enter(dialog, CFileSelect::Id::Name, "Min");
        user.click(dialog, okId);
    });
    EXPECT_FALSE(frame().refuseClose());

    // Two of the three windows were opened by openModel() above; the other was open already. Tests
    // that need an exact set call closeAllWindows(false) first.
    ASSERT_EQ(start().documents().size(), 3u);
    EXPECT_EQ(frame().activeChild()->getTitle(), activeTitle);
    EXPECT_TRUE(frame().activeChild()->isZoomed());
    EXPECT_TRUE(frame().analystPanel().itemList().isSelected(1));
    // No dialog step is set here. ConfirmExit is still 2, but the workspace already has its name,
    // so this close must go through without a question.
    EXPECT_FALSE(frame().refuseClose());
    EXPECT_EQ(frame().windowBag().getName(), "Min.QXW");
    EXPECT_TRUE(world.takeMessages().empty());
}

TEST_F(FrameWorkspace, ChartsKeepTheirItemsAndDrawingsAndAnEditorItsScript) {
    ini().setInt("Quexal", "LoadLastProfile", 1);
    ini().setInt("Quexal", "ConfirmExit", 0);
    const std::string items[] = {"ALFA", "BETA", "GAMMA"};
    start().closeAllWindows(false);
    for (const std::string& item : items) {
        auto* chart = dynamic_cast<MultiChart*>(frame().windowBag().openModel(ModelName(), {.item = item}));
        ASSERT_TRUE(chart);
        user.settle();
        Chart& pane = *chart->firstPane();
        // Gives the point of a bar counted back from the latest one, so at(20) to at(5) spans
        // fifteen bars. Going through the time axis keeps both ends on real bars, whatever the
        // width of the chart.
        const auto at = [&bars = pane.timeAxis()](int barsBack) {
            return VLocation{bars.positionOf(bars.lastIndex() - barsBack), 100};
        };
        // The tool is chosen again for each chart, so the loop does not depend on what remains
        // selected after a drawing.
        frame().chartTools().selectTool(ToolId::Segment);
        user.drag(*chart, at(20), at(5));
        ASSERT_TRUE(pane.hasUserDrawings());
    }
    // The editor is opened after the three charts and so becomes the fourth document, which is
    // where it is looked for after the restart.
    const std::string script =
        (new ModelEditor(frame(), "Exempel.qxp", ModelEditor::Kind::AutoPilot))->textControl().getText();
    // Without this check, an editor that lost its script would still compare equal, empty text to
    // empty text.
    ASSERT_NE(script, "");
    ASSERT_TRUE(frame().windowBag().saveWorkspace("Min.QXW"));
    ASSERT_FALSE(frame().refuseClose());

    const auto windows = start().documents();
    ASSERT_EQ(windows.size(), 4U);
    for (int index = 0; const std::string& item : items) {
        // The windows must return in the order they were opened. A window of another type makes
        // the reference cast throw, which fails the test, so no null check is needed.
        auto& chart = dynamic_cast<MultiChart&>(*windows[index++]);
        EXPECT_EQ(chart.mainItemCode(), item);
        EXPECT_TRUE(chart.firstPane()->hasUserDrawings()) << item;
    }
    EXPECT_EQ(dynamic_cast<ModelEditor&>(*windows[3]).textControl().getText(), script);
    EXPECT_TRUE(world.takeMessages().empty());
}

TEST_F(FrameWorkspace, RestoresTheBarsAndThePanel) {
    OpenModelDlg& panel = start().analystPanel();
    const VRectangle place(VLocation{30, 40}, VSize{400, 250});
    const std::string file = frame().context().folders().workspace + "a.qxw";
    panel.setRectangle(place);
    // The status line is hidden before the save, since a bar that is shown both before and after
    // would prove nothing.
    frame().showToolWindow(frame().statusLine(), false);
    ParameterBlock saved;
    const std::optional<std::vector<std::string>> layout = saveLayout(file, saved);
    ASSERT_TRUE(layout);
    // The panel and the chart tools are shown; there is no table of alarm levels.
    EXPECT_THAT(*layout,
                testing::ElementsAre("x", "y", "w", "h", "s", "tbv", "ilv", "mdx", "mdy", "mdw", "mdh", "mdv",
                                     "mddec", "ctx", "cty", "ctw", "cth", "Guardian", "ModLang"));
    // The block is written even though no such table is open, and its Hidden value records that.
    EXPECT_EQ(saved.block("Global")->block("Guardian")->intOr("Hidden"), 1);

    // Everything the workspace should set is moved away from its saved state first: the panel's
    // place, its visibility and the status line. The checks below can then pass only if loading
    // put them back.
    panel.setPosition(200, 200);
    panel.hide();
    frame().showToolWindow(frame().statusLine(), true);
    ASSERT_TRUE(frame().windowBag().loadWorkspace(file));
    EXPECT_TRUE(panel.isShown());
    EXPECT_EQ(panel.getBounds(), place);
    EXPECT_FALSE(frame().statusLine().isShown());
}

TEST_F(FrameWorkspace, HiddenToolWindowsLeaveOutTheirPlacesAndAreHiddenAgain) {
    OpenModelDlg& panel = start().analystPanel();
    ChartTools& tools = frame().chartTools();
    const std::string file = frame().context().folders().workspace + "b.qxw";
    panel.hide();
    tools.hide();
    ParameterBlock saved;
    const std::optional<std::vector<std::string>> layout = saveLayout(file, saved);
    ASSERT_TRUE(layout);
    // Compared with the layout of shown tool windows, nine names are gone: the four places and
    // "mddec" beside "mdv", and the four that begin with "ct". "mdv" itself stays, to say that the
    // window is hidden.
    EXPECT_THAT(*layout,
                testing::ElementsAre("x", "y", "w", "h", "s", "tbv", "ilv", "mdv", "Guardian", "ModLang"));
    // The default is 1, so a missing value fails as well as a wrong one.
    EXPECT_EQ(saved.block("Global")->intOr("mdv", 1), 0);

    panel.show();
    tools.show();
    ASSERT_TRUE(frame().windowBag().loadWorkspace(file));
    EXPECT_FALSE(panel.isShown());
    EXPECT_FALSE(tools.isShown());
}

TEST_F(FrameWorkspace, AtStartThePanelShowsByTheSettingOrElseAsTheWorkspaceLeftIt) {
    // The setting wins when it is on, even over a workspace that hid the panel. When it is off,
    // the workspace decides, which takes one case for each of its two states.
    const struct {
        bool showAtStart;
        bool shownInWorkspace;
        bool shown;
    } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    ini().setInt("Quexal", "LoadLastProfile", 1);
    ini().setInt("Quexal", "ConfirmExit", 0);
    for (const auto& [showAtStart, shownInWorkspace, shown] : cases) {
        // The setting goes back to 1 for the run that makes the workspace, so that no case
        // inherits the value the case before it left behind.
        ini().setInt("Quexal", "ShowAnalyst", 1);
        start().analystPanel().show(shownInWorkspace);
        ASSERT_TRUE(frame().windowBag().saveWorkspace("Min.QXW"));
        ASSERT_FALSE(frame().refuseClose());
        // Written between the close and the next start, so the workspace is saved under one
        // setting and read under another.
        ini().setInt("Quexal", "ShowAnalyst", showAtStart);
        EXPECT_EQ(start().analystPanel().isShown(), shown)
            << "setting " << showAtStart << ", workspace " << shownInWorkspace;
    }
}

// After a run that ended without closing, the remembered tools can be older than the workspace.
TEST_F(FrameWorkspace, AtStartTheChartToolsShowByTheRememberedToolsOrElseAsTheWorkspaceLeftThem) {
    // With 15 the tools show although the workspace hid them. With 10 the workspace decides, once
    // each way.
    const struct {
        int tools;
        bool shownInWorkspace;
        bool shown;
    } cases[] = {{15, false, true}, {10, true, true}, {10, false, false}};
    ini().setInt("Quexal", "LoadLastProfile", 1);
    ini().setInt("Quexal", "ConfirmExit", 0);
    for (const auto& [tools, shownInWorkspace, shown] : cases) {
        start().chartTools().show(shownInWorkspace);
        ASSERT_TRUE(frame().windowBag().saveWorkspace("Min.QXW"));
        ASSERT_FALSE(frame().refuseClose());
        // Set only after the close, so that this value, and not one from the run that just ended,
        // is what the next start finds.
        ini().setInt("LastStatus", "Tools", tools);
        EXPECT_EQ(start().chartTools().isShown(), shown)
            << "tools " << tools << ", workspace " << shownInWorkspace;
    }
}

TEST_F(FrameWorkspace, TheFramesOwnWindowsReopenInTheOrderOfTheLayout) {
    ini().setString("LastStatus", "CurrentSet", "TRE.qxs");
    start().closeAllWindows(false);
    // The table of the latest update takes its contents from this file, so it must exist before
    // the command runs.
    ASSERT_TRUE(
        files::save(frame().context().folders().bin + "data.txt", "#240614\r\nALFA,11,10,10.5,200\r\n"));
    // Opened in another order than the layout keeps them in.
    for (const CommandId command : {CommandId::NotesBrowser, CommandId::InfoBrowser, CommandId::IntradayTable,
                                    CommandId::LastUpdateTable, CommandId::AlarmTable})
        ASSERT_TRUE(frame().commands().run(command));
    // Titles in the order of documents(), which is the order of opening. They are read afresh at
    // each call because a load replaces the windows.
    const auto titles = [&] {
        std::vector<std::string> open;
        for (DocumentWindow* window : frame().documents())
            open.push_back(window->getTitle());
        return open;
    };
    // opened[0] is the notes browser and opened[4] the alarm table. The commands run in exactly
    // the reverse of the layout's order, so a restore that kept the order of opening would fail.
    const std::vector<std::string> opened = titles();
    ASSERT_EQ(opened.size(), 5U);
    const std::string file = frame().context().folders().workspace + "c.qxw";
    ASSERT_TRUE(frame().windowBag().saveWorkspace(file));

    ASSERT_TRUE(frame().windowBag().loadWorkspace(file));
    // The alarm table, the latest update, the intraday table, then the two browsers, the last one active.
    EXPECT_THAT(titles(), testing::ElementsAre(opened[4], opened[3], opened[2], opened[1], opened[0]));
    ASSERT_NE(frame().activeDocument(), nullptr);
    EXPECT_EQ(frame().activeDocument()->getTitle(), opened[0]);
}

// A table restored as an icon is shown minimised and stays the active window, in front of the charts that
// were opened before it, at start as well as from a running program.
TEST_F(FrameWorkspace, AnAlarmTableRestoredAsAnIconIsActiveInFront) {
    ini().setInt("Quexal", "LoadLastProfile", 1);
    ini().setInt("Quexal", "ConfirmExit", 0);
    start().closeAllWindows(false);
    frame().windowBag().openModel(ModelName{"RSI", ""}, {.item = "BETA"});
    ASSERT_TRUE(frame().commands().run(CommandId::AlarmTable));
    // Minimising hands the activation to the chart, as the next check confirms. The workspace is
    // thus saved with the icon not active, and the restore itself must bring it to the front.
    frame().activeChild()->minimize();
    ASSERT_EQ(frame().activeChild()->getTitle(), "BETA : RSI");
    ASSERT_TRUE(frame().windowBag().saveWorkspace("Min.QXW"));

    // Used for both ways of restoring; "when" tells them apart in a failure. A failed ASSERT
    // leaves only this lambda, and the test goes on after it.
    const auto expectTheIconInFront = [&](const char* when) {
        // The topmost window is last in this list, so the icon is expected at its back.
        const std::vector<VMdiView*>& stack = frame().client().stackingOrder();
        ASSERT_EQ(stack.size(), 2U) << when;
        EXPECT_EQ(stack.back()->getTitle(), "Bevakningslinjer") << when;
        EXPECT_TRUE(stack.back()->isIconic()) << when;
        EXPECT_EQ(frame().activeChild(), stack.back()) << when;
    };
    // Saving with a bare name puts the file in the workspace folder, whereas loading is given the
    // full path.
    ASSERT_TRUE(frame().windowBag().loadWorkspace(frame().context().folders().workspace + "Min.QXW"));
    expectTheIconInFront("loaded");
    ASSERT_FALSE(frame().refuseClose());
    start();
    expectTheIconInFront("started");
}

// The chart is left out, and the errors of its compile stay in view to say why, whether the workspace holds
// the compile-error window or not, and however it left it; later charts that compile do not empty it.
TEST_F(FrameWorkspace, AChartWhoseFunctionNoLongerCompilesIsLeftOutWithItsErrorsInView) {
    ini().setInt("Quexal", "LoadLastProfile", 1);
    ini().setInt("Quexal", "ConfirmExit", 0);
    start().closeAllWindows(false);
    // The function that will fail has a chart on either side of the RSI one. The restore must
    // therefore go on after a failure, and meet the same failure a second time after a success.
    frame().windowBag().openModel(ModelName{"Kursband", ""}, {.item = "BETA"});
    frame().windowBag().openModel(ModelName{"RSI", ""}, {.item = "ALFA"});
    frame().windowBag().openModel(ModelName{"Kursband", ""}, {.item = "GAMMA"});
    ASSERT_EQ(frame().documents().size(), 3U);
    ASSERT_TRUE(frame().windowBag().saveWorkspace("Utan.QXW"));
    // Makes the error window exist without any errors, so that the second workspace records it as
    // hidden. The first was saved before there was such a window.
    showCompileErrors({}, false);
    ASSERT_TRUE(compileErrorWindow());
    compileErrorWindow()->hide();
    ASSERT_TRUE(frame().windowBag().saveWorkspace("Dold.QXW"));
    ASSERT_FALSE(frame().refuseClose());

    std::string path(FX_PATH_BUFFER_LENGTH, '\0');
    FXGetFileName(path.data(), "Handelsmodeller", "Kursband");
    // The function fills the buffer as a C string. Without cutting it at the terminator, ".fns"
    // would land after the padding zeros and the path would still end before it.
    path.resize(std::strlen(path.c_str()));
    path += ".fns";
    // A file that cannot be read becomes an empty source, which the search below then reports.
    std::string source = files::read(path).value_or("");
    const std::size_t statement = source.find("Mitt := MAVN(Kurs, Perioder);");
    ASSERT_NE(statement, std::string::npos);
    // Removes only the semicolon that ends this statement, 28 characters after its start, leaving
    // "Mitt := MAVN(Kurs, Perioder)" to run into what follows.
    source.erase(source.find(';', statement), 1);
    ASSERT_TRUE(files::save(path, source));

    const auto expectTheErrorsInView = [&](const char* when) {
        ASSERT_EQ(frame().documents().size(), 1U) << when;
        EXPECT_EQ(frame().documents().front()->getTitle(), "ALFA : RSI") << when;
        XCompileErrorDialog* errors = compileErrorWindow();
        ASSERT_TRUE(errors) << when;
        EXPECT_TRUE(errors->isShown()) << when;
        EXPECT_EQ(errors->errors().size(), 1U) << when << ": the one error, once for both charts";
        EXPECT_EQ(errors->getTitle(), "Kompileringsfel: Kursband - Handelsmodeller") << when;
        EXPECT_TRUE(world.takeMessages().empty()) << when;
    };
    // Dold.QXW was saved last, so the next start has to be pointed at the other workspace.
    ini().setString("LastStatus", "CurrentProfile", "Utan.QXW");
    start();
    expectTheErrorsInView("started without the window in the workspace");
    // The error window is already open from the start. Loading a workspace that recorded it as
    // hidden must still leave it in view with its single error.
    ASSERT_TRUE(frame().windowBag().loadWorkspace(frame().context().folders().workspace + "Dold.QXW"));
    expectTheErrorsInView("loaded with the window hidden in the workspace");

    // Outside a restore, a compile that succeeds does empty the list, unlike the RSI chart's
    // compile while the workspace was being read.
    EXPECT_TRUE(compileFunctionByName("Indikatorer", "RSI", false, Feedback::Silent));
    EXPECT_TRUE(compileErrorWindow()->errors().empty()) << "after the restore";
}

}  // namespace
}  // namespace morvalen
