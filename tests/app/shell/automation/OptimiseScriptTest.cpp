/*
 * Writes small scripts to a file, runs them in a shell with a sample market, and checks what the
 * PAROPT and MSIG commands leave behind: stored parameters, alarm levels, result tables and
 * charts. A script first clears and chooses models and objects, then sets options, and the bare
 * command at the end starts the run. With TABLE,0 the results are saved directly; with a table
 * they wait there until SAVEALL. An empty list of messages means that a script met no trouble.
 */
#include <gmock/gmock.h>

#include "app/charts/alarms/Guard.h"
#include "app/charts/alarms/GuardWindow.h"
#include "app/charts/window/MultiChart.h"
#include "app/dialogs/XGetValueDialog.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/store/OptStore.h"
#include "app/shell/Kelmar.h"
#include "app/shell/script/AutoPilot.h"
#include "app/shell/script/Optimisation.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/panel/OpenModelDlg.h"
#include "platform/CodePage.h"
#include "support/shell/RunningShell.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class OptimiseScript : public testing::Test {
protected:
    std::vector<std::string> run(std::string_view source) {
        // The same file is written anew for each script. The messages are taken and not just read,
        // so the answer holds none that an earlier call has already returned.
        runAutoPilot(frame, shell.world.write("test.qxp", source));
        return shell.world.takeMessages();
    }

    test::Shell shell{{.sampleMarket = true}};
    KelmarView& frame = shell.start();
};

TEST_F(OptimiseScript, StoresTheParametersThatTheChartThenShows) {
    // The REMOVE commands come first because models and objects may already be chosen in the saved
    // settings; after them, the ADD commands leave exactly Kursband and TROLL.
    EXPECT_THAT(run("LoadObject TROLL\nPAROPT REMOVEMODELS\nPAROPT REMOVEOBJS\nPAROPT ADDMODELS,Kursband\n"
                    "PAROPT ADDCURRENT\nPAROPT TABLE,0\nPAROPT"),
                IsEmpty());
    const OptStore store = programOptStore();
    const auto model = optModelNumber(
        store, XPresentationFile::instance().loadPresentation("Handelsmodeller", "Kursband")->getOptName());
    ASSERT_TRUE(model);
    // The last two numbers of the key are the time scale and the type: 0 and 0 are daily values of
    // the presentation's own kind.
    const auto stored = optGetStoredParams(store, {"TROLL", *model, 0, 0}, 2, false);
    ASSERT_TRUE(stored);

    EXPECT_THAT(run("ChartObject Kursband*Handelsmodeller"), IsEmpty());
    auto& chart = dynamic_cast<MultiChart&>(*frame.activeDocument());
    const std::string legend = chart.panes().front()->legends().textAt(1);
    // The legend shows whole numbers, so the stored values are cut to int in the same way before
    // they are compared. The doubled percent sign prints one.
    EXPECT_THAT(legend,
                HasSubstr(formatText("medelvärde %d + %d %%"_1252, static_cast<int>(stored->values[0]),
                                     static_cast<int>(stored->values[1]))));
}

TEST_F(OptimiseScript, AResultOpensAsAChartOfItsOwnValuesOrOfTheStoredOnes) {
    ASSERT_THAT(run("LoadObject TROLL\nPAROPT REMOVEMODELS\nPAROPT REMOVEOBJS\nPAROPT ADDMODELS,Kursband\n"
                    "PAROPT ADDCURRENT\nPAROPT TABLE,0\nPAROPT"),
                IsEmpty());
    auto presentation = XPresentationFile::instance().loadPresentation("Handelsmodeller", "Kursband");
    presentation->variables.findByName("Perioder")->setValueText("17", true);
    presentation->variables.findByName("Bredd")->setValueText("9", true);
    // Looks up the active document anew at each call, because each openChart brings a chart of its
    // own to the front.
    const auto legend = [&] {
        auto& chart = dynamic_cast<MultiChart&>(*frame.activeDocument());
        return chart.panes().front()->legends().textAt(1);
    };
    // Without a type the chart uses the values set above; type 0 makes it take the stored ones, so
    // 17 + 9 must be gone from the second legend.
    frame.application().optimisation().openChart(*presentation, "TROLL", std::nullopt);
    EXPECT_THAT(legend(), HasSubstr("medelvärde 17 + 9 %"_1252));
    frame.application().optimisation().openChart(*presentation, "TROLL", 0);
    EXPECT_THAT(legend(), testing::Not(HasSubstr("medelvärde 17 + 9 %"_1252)));

    // Both stay in the workspace.
    ASSERT_TRUE(presBag().saveWorkspace("Both.QXW"));
    ParameterBlock saved;
    ASSERT_TRUE(saved.readFile(frame.application().context().folders().workspace + "Both.QXW"));
    EXPECT_TRUE(saved.contains("MultiChart2"));
}

TEST_F(OptimiseScript, EachScriptStartsFromTheSavedSettings) {
    // Empties the choice of models for both commands. The next script adds none, so if the empty
    // choice had lasted, its run would report "Inga modeller har valts." and not stay silent.
    EXPECT_THAT(run("PAROPT REMOVEMODELS\nMSIG REMOVEMODELS"), IsEmpty());
    EXPECT_THAT(run("LoadObject TROLL\nPAROPT TABLE,0\nPAROPT\nMSIG TABLE,0\nMSIG"), IsEmpty())
        << "both choose \"Kursband\" again";
}

TEST_F(OptimiseScript, ReportsWhatItCannotDo) {
    // The first line is silent and each of the other five gives one message, in script order,
    // which also shows that an error does not end the script. W is refused as a scale for MSIG.
    EXPECT_THAT(
        run("PAROPT REMOVEMODELS\nPAROPT\nPAROPT TIME,2005-01-01,2004-01-01\nPAROPT SCALE,x\n"
            "PAROPT NOSUCHWORD\nMSIG SCALE,W"),
        ElementsAre("Inga modeller har valts.", "Starttid måste vara före sluttid."_1252,
                    "Optimering - \"x\"", HasSubstr("Syntax Error"), "Morgondagens signaler - \"W\""));
}

TEST_F(OptimiseScript, ARunWithATableOpensItAndTheSavesActOnIt) {
    // SAVEALL needs the table that the bare PAROPT has just opened. TABLE,3 makes it three rows
    // long, and one set of values per object, scale and type ends up in the store.
    EXPECT_THAT(run("PAROPT REMOVEMODELS\nPAROPT TABLE,3\nPAROPT ADDMODELS,Kursband\nLoadObject TROLL\n"
                    "PAROPT REMOVEOBJS\nPAROPT ADDCURRENT\nPAROPT\nPAROPT SAVEALL"),
                IsEmpty());
    auto* table = dynamic_cast<MatrixMdiView*>(frame.activeDocument());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->kind(), OptimisationTable);
    EXPECT_EQ(table->getTitle(), "Resultat - Optimering : Kursband - Handelsmodeller");
    EXPECT_EQ(table->model()->rowCount(), 3);
    const OptStore store = programOptStore();
    const auto model = optModelNumber(
        store, XPresentationFile::instance().loadPresentation("Handelsmodeller", "Kursband")->getOptName());
    ASSERT_TRUE(model);
    EXPECT_TRUE(optGetStoredParams(store, {"TROLL", *model, 0, 0}, 2, false)) << "the best row was stored";
}

TEST_F(OptimiseScript, TomorrowsSignalsBecomeAlarmLevels) {
    Guard& guard = frame.alarms().guard();
    const int before = guard.count();
    EXPECT_THAT(run("LoadSet TRE.qxs\nMSIG REMOVEMODELS\nMSIG REMOVEOBJS\nMSIG ADDMODELS,Kursband\n"
                    "MSIG USESET,0\nMSIG ADDCURRENT\nMSIG STEP%,0.2\nMSIG BUY,20\nMSIG SELL,20\nMSIG "
                    "TIME,2024-06-17\n"
                    "MSIG TABLE,0\nMSIG"),
                IsEmpty());
    // Several objects are scanned here, so the test asks for a rise and not for an exact number of
    // levels.
    ASSERT_GT(guard.count(), before);
}

TEST_F(OptimiseScript, TomorrowsSignalsOpenInATableWhoseSavesMakeAlarmLevels) {
    Guard& guard = frame.alarms().guard();
    const int before = guard.count();
    EXPECT_THAT(run("LoadObject TROLL\nMSIG REMOVEMODELS\nMSIG REMOVEOBJS\nMSIG ADDMODELS,Kursband\n"
                    "MSIG USESET,0\nMSIG ADDCURRENT\nMSIG STEP%,0.2\nMSIG BUY,20\nMSIG SELL,20\n"
                    "MSIG TIME,2024-06-17\nMSIG TABLE,1\nMSIG"),
                IsEmpty());
    auto* table = dynamic_cast<MatrixMdiView*>(frame.activeDocument());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->kind(), SignalScanTable);
    EXPECT_EQ(table->getTitle(), "Resultat - Morgondagens signaler : Kursband - Handelsmodeller");
    ASSERT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(guard.count(), before) << "the table holds the signals until they are saved";
    // Runs as a script of its own, so SAVEALL acts on the open table and not on the run that made
    // it. The table's one row becomes one alarm level.
    EXPECT_THAT(run("MSIG SAVEALL"), IsEmpty());
    EXPECT_EQ(guard.count(), before + 1);
}

TEST_F(OptimiseScript, TheTablesOfTheStoreOpenOverTheObjectList) {
    // Fills the store first; the tables opened below read from it and would otherwise have nothing
    // to list.
    ASSERT_THAT(run("LoadSet TRE.qxs\nPAROPT REMOVEMODELS\nPAROPT REMOVEOBJS\nPAROPT ADDMODELS,Kursband\n"
                    "PAROPT USESET,0\nPAROPT ADDCURRENT\nPAROPT TABLE,0\nPAROPT"),
                IsEmpty());
    const struct {
        const char* table;
        int kind;
        const char* title;
    } cases[] = {
        {"PAROPTTABLE", OptimalParameterTable,
         "Optimala parametrar Objektlista: TRE.qxs [Kursband - Handelsmodeller]"},
        {"BESTTABLE", BestParameterTable, "Bästa modeller Objektlista: TRE.qxs"},
        {"BESTCOLLECTW", BestCollectionTable, "Bästa samlingstabell Objektlista: TRE.qxs"},
    };
    for (const auto& c : cases) {
        // The titles are kept as plain UTF-8 text in the cases and converted with fromUtf8 when
        // compared.
        SCOPED_TRACE(c.table);
        // The stored parameters are those of a model that the user picks.
        if (c.kind == OptimalParameterTable)
            shell.user.whenDialog([&](VDialog& dialog) {
                // Without a choice the table of optimal parameters is not opened, so the answer is
                // set up before the script runs. The other two kinds ask nothing.
                shell.user.choose(dialog, XGetValueDialog::valueId, "Kursband - Handelsmodeller");
                shell.user.click(dialog, okId);
            });
        EXPECT_THAT(run(std::string("TableSet ") + c.table), IsEmpty());
        auto* table = dynamic_cast<MatrixMdiView*>(frame.activeDocument());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->kind(), c.kind);
        EXPECT_EQ(table->getTitle(), fromUtf8(c.title));
        EXPECT_GT(table->model()->rowCount(), 0);
    }

    // The analyst panel's "Samlingstabell" on an object list opens the same table.
    OpenModelDlg& panel = frame.analystPanel();
    panel.show();
    panel.kindList().selectIndex(panel.kindList().findExact("Objektlistor"));
    // The list must be filled again after the kind is chosen, or the selection below would act on
    // the entries of the previous kind. All are deselected before the first is selected, so the
    // command gets exactly one list.
    panel.fillList();
    panel.itemList().selectAll(false);
    panel.itemList().setSelected(0, true);
    panel.command(OpenModelDlg::Command::CollectionTable);
    const auto* collection = dynamic_cast<MatrixMdiView*>(frame.activeDocument());
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->kind(), BestCollectionTable);
    EXPECT_THAT(collection->getTitle(), HasSubstr("Bästa samlingstabell Objektlista: "_1252));
    panel.show(false);

    // A workspace keeps them all, with their lists.
    ASSERT_TRUE(presBag().saveWorkspace("bast.qxw"));
    // The windows are closed before the workspace is loaded, so whatever is found below comes from
    // the file.
    EXPECT_THAT(run("CloseWindows\nLoadWorkspace bast.qxw"), IsEmpty());
    std::vector<int> kinds;
    // Tables without rows are left out, so one restored without its object list would be missing
    // from the result. The collection table counts twice: once from the script and once from the
    // panel.
    for (const WindowPointer<DocumentWindow>& window : documentFrame().documents())
        if (auto* table = dynamic_cast<MatrixMdiView*>(window.get()); table && table->model()->rowCount() > 0)
            kinds.push_back(table->kind());
    EXPECT_THAT(kinds, testing::UnorderedElementsAre(OptimalParameterTable, BestParameterTable,
                                                     BestCollectionTable, BestCollectionTable));
}

}  // namespace
}  // namespace morvalen
