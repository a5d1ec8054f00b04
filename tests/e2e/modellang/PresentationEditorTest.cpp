// A new user gives a function of their own a presentation to keep, on a real display, with keys and mouse.
#include <gmock/gmock.h>

#include <algorithm>

#include "e2e/modellang/ProgramUser.h"
#include "foundation/core/ParameterBlock.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using test::comesTrue;
using test::functionDialog;
using test::mainWindow;

// The display speaks UTF-8.
const std::string newEditor = "Presentationsredigerare:  -  [Avstånd - Indikatorer]";
const std::string savedEditor = "Presentationsredigerare: Avstånd - Egna [Avstånd - Indikatorer]";

const std::string analystPanel = "Raderavevad";

constexpr std::uint32_t graphRed = 0xFF0000;

const char* const sourceLines[] = {
    "par(c : realvector; n : integer) : realvector;",
    "var m : realvector;",
    "begin",
    "  m := MAVN(c, n);",
    "  return 100 * (c - m) / m;",
    "end;",
};

class PresentationEditor : public test::ProgramUser {
protected:
    PresentationEditor() : ProgramUser(true) {}

    [[nodiscard]] static bool stored() {
        for (const std::string& name : files::list(folder()))
            if (const auto text = files::read(folder() + name);
                text && text->find("100 * (c - m) / m") != std::string::npos)
                return true;
        return false;
    }

    /// "Avstånd" in "Indikatorer", written in its editor and compiled.
    void writeFunction() {
        newFunction("Avstånd");
        if (HasFatalFailure())
            return;
        for (int attempt = 0; attempt < 3 && !stored(); ++attempt) {
            key("ctrl+Home ctrl+shift+End");
            for (const char* line : sourceLines) {
                type(line);
                key("Return");
            }
            key("ctrl+s");
            std::ignore = comesTrue([&] { return stored(); }, 5s);
        }
        ASSERT_TRUE(stored());
        key("F9");
    }

    /// The middle of a row of the editor's lists.
    static int treeRow(int row) { return 74 + 18 * row; }
};

TEST_F(PresentationEditor, AFunctionGetsAPresentationOfItsOwn) {
    ASSERT_TRUE(startOnTrollsmedjan());
    writeFunction();
    if (HasFatalFailure())
        return;
    picture("p1-function");

    // Funktionskontroll again, with F/P: cleared: Redigera opens the default presentation.
    ASSERT_TRUE(screen.activate(mainWindow));
    key("alt+m");
    key("f");
    ASSERT_TRUE(isActive(functionDialog));
    // The box stands after its text, at the dialog's right edge.
    clickIn(functionDialog, screen.areaOf(functionDialog).width - 30, 26);
    picture("p1-functions");
    clickIn(functionDialog, 203, 26);
    ASSERT_TRUE(shows(newEditor));
    ASSERT_TRUE(screen.activate(newEditor));
    picture("p2-call-page");

    // On "Diagram" a new pane goes before the volume's, and the graph moves down into it.
    clickIn(newEditor, 140, 24);
    clickIn(newEditor, 490, treeRow(7));  // Ruta#2
    clickIn(newEditor, 130, treeRow(0));  // <Ny Ruta>
    clickIn(newEditor, 312, 70);          // Lägg till
    clickIn(newEditor, 490, treeRow(6));  // the graph Avstånd
    clickIn(newEditor, 312, 198);         // Flytta ner
    picture("p3-chart-page");
    clickIn(newEditor, 720, 76);  // the colour
    picture("p4-colours");
    clickIn(newEditor, 707, 146);  // red, the fifth of the menu
    // A level line at 0 on the pane's first scale, from the picture button of "Y 1:".
    clickIn(newEditor, 786, 378);
    ASSERT_TRUE(isActive("Redigera nivålinjer"));
    key("alt+n");
    ASSERT_TRUE(isActive("Ange värde"));
    type("0");
    key("Return");
    ASSERT_TRUE(isActive("Redigera nivålinjer"));
    picture("p5-level-lines");
    key("Return");
    ASSERT_TRUE(isActive(newEditor));

    // On "Inställningar" the level line is offered to the form.
    clickIn(newEditor, 318, 24);
    clickIn(newEditor, 130, treeRow(0));
    type("Niv");
    picture("p6-settings-page");
    key("alt+l");
    picture("p7-level-line-added");

    // Saved under a new library, the presentation takes its names.
    key("alt+s");
    ASSERT_TRUE(isActive("Spara presentation"));
    picture("p8-save-dialog");
    key("shift+Tab ctrl+a");
    type("Egna");
    key("Return");
    ASSERT_TRUE(shows(savedEditor));
    picture("p9-saved");
    clickIn(savedEditor, 853, 152);  // Stäng, which asks nothing
    ASSERT_TRUE(comesTrue([&] { return screen.windowOf(savedEditor).empty(); }));
    EXPECT_TRUE(screen.windowOf("Presentationsredigerare").empty());  // no question
    // Funktionskontroll, still open, would lie over the middle of the new chart.
    ASSERT_TRUE(screen.activate(functionDialog));
    key("Escape");
    ASSERT_TRUE(comesTrue([&] { return screen.windowOf(functionDialog).empty(); }));
    ASSERT_TRUE(screen.activate(mainWindow));

    // The analyst panel lists the new library, and opens the presentation as a chart.
    clickIn(analystPanel, 40, 16);  // Egna, the first library
    picture("p10-panel");
    EXPECT_TRUE(staysWhenMinimised(analystPanel));
    clickIn(analystPanel, 160, 16, 2);
    // Its legend's box, some 40 pixels, and the thin line, drawn smooth: only its level and upright stretches
    // are wholly red, and how many there are the day of the sample market shapes.
    EXPECT_TRUE(showsColour(graphRed, 150));
    picture("p11-chart");
    screen.xdotool("key alt+F4");
    EXPECT_TRUE(launcher->waitFor(90s) && launcher->wait() == 0);
}

// The workspace opens an editor on its chart page at start-up. The editor waits, hidden, for the main window,
// which then takes the keys; when the user comes to the editor, the keyboard is on the tab of the page after
// it, so that the space bar shows the table page.
TEST_F(PresentationEditor, AnEditorOfTheWorkspaceHasTheTabAfterItsPageAtStartUp) {
    constexpr int alwaysSave = 2, chartPage = 1, tablePage = 2;
    ini.setInt("Quexal", "ConfirmExit", alwaysSave);
    test::importSampleMarket();
    test::addDemoWorkspace();
    const std::string workspaceFile = directoryPath(DirectoryKind::Workspace) + "Demo.QXW";
    ParameterBlock workspace;
    ASSERT_TRUE(workspace.readFile(workspaceFile));
    ParameterBlock state;
    state.setText("Cat", "Handelsmodeller");
    state.setText("Name", "Korsande medelvärden"_1252);
    state.setInt("Mode", chartPage);
    workspace.ensureBlock("Global").ensureBlock("ModLang").setBlock("p0", std::move(state));
    ASSERT_TRUE(workspace.writeFile(workspaceFile));

    const std::string editor =
        "Presentationsredigerare: Korsande medelvärden - Handelsmodeller [Medelkorsning - Handelsmodeller]";
    launcher = Process::start({programFolder() + "MorvalenLauncher"});
    ASSERT_TRUE(comesTrue([] { return files::exists("run/morvalen/dde"); }) && screen.activate(mainWindow));
    ASSERT_TRUE(shows(editor));
    ASSERT_TRUE(screen.activate(editor));
    picture("restored-editor");
    key("space");
    picture("space-pressed");
    ASSERT_TRUE(screen.activate(mainWindow));
    key("alt+F4");
    ASSERT_TRUE(launcher->waitFor(90s) && launcher->wait() == 0);

    ParameterBlock saved;
    ASSERT_TRUE(saved.readFile(workspaceFile));
    const ParameterBlock* global = saved.block("Global");
    const ParameterBlock* dialogs = global ? global->block("ModLang") : nullptr;
    const ParameterBlock* kept = dialogs ? dialogs->block("p0") : nullptr;
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->intOr("Mode"), tablePage);
}

}  // namespace
}  // namespace morvalen
