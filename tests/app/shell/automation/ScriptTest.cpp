/*
 * Runs script files in a live shell and checks the messages, windows, files and current item that
 * they leave. The run helper writes a script, plays it to its end and hands back the messages;
 * since that call does not return before the script is over, anything that has to happen during a
 * run is started by a timer or a dialog handler. The tests cover the syntax of lines, tables,
 * charts, lists, jumps, silence, and the ways a run can be stopped: Escape, another script or the
 * end of the program.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <ctime>

#include "app/charts/window/ChartSpec.h"
#include "app/charts/window/MultiChartGeneral.h"
#include "app/dialogs/print/WinPrinter.h"
#include "app/host/Messages.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/models/library/XPresentationFile.h"
#include "app/shell/bars/InformLine.h"
#include "app/shell/script/AutoPilot.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/panel/OpenModelDlg.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "support/app/ScriptedFeed.h"
#include "support/dde/DdeClient.h"
#include "support/shell/RunningShell.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Script : public testing::Test {
protected:
    explicit Script(test::AppSetup setup = {}) : shell(setup) {}

    /// Answers the messages that it gave.
    std::vector<std::string> run(std::string_view source) {
        runAutoPilot(frame, shell.world.write("test.qxp", source));
        // A finished run must have cleared its file name; this is checked after each script,
        // however it ended.
        EXPECT_EQ(frame.application().autoPilotFile(), "");
        return shell.world.takeMessages();
    }

    // Casts to a reference, so if the active document is no such chart the call throws and the
    // test fails there.
    MultiChartGeneral& chart() { return dynamic_cast<MultiChartGeneral&>(*frame.activeDocument()); }

    /// The table windows that are open.
    std::vector<MatrixMdiView*> tables() const {
        std::vector<MatrixMdiView*> found;
        for (DocumentWindow* window : frame.documents())
            if (auto* table = dynamic_cast<MatrixMdiView*>(window))
                found.push_back(table);
        return found;
    }

    /// In the middle of the script's first long command.
    void soon(std::function<void()> action) {
        // The action fires from the event loop 300 ms later, so the script needs a command that
        // lasts longer than that and lets events through, such as Wait or WalkWindows. There is
        // one timer: a second call replaces the first action.
        timer.setCallback(std::move(action));
        timer.startOnce(300);
    }

    /// Saves the shipped RSI presentation among "Modeller" as `name`, running a copy of its function in the
    /// library "Egna" (made when missing) with `statement` first in its body. The copy is left uncompiled.
    static bool saveOwnRsi(const std::string& name, std::string_view statement) {
        const auto example = XPresentationFile::instance().loadPresentation("Oscillatorer", "RSI");
        if (!example)
            return false;
        const std::string function = example->call.functionName;
        std::string source =
            loadFunctionTextByName(example->call.libraryName, function, FunctionTextKind::Source).text;
        // The 6 is the length of the line break and "begin", so the statement lands directly after
        // that word. It must therefore start with a space, as in " while TRUE do end;".
        source.insert(source.find("\nbegin") + 6, statement);
        // The library and the function are created when the function is missing; otherwise the
        // copy is reused and its source overwritten. That lets a test call this twice to change a
        // function that a chart already runs.
        if (!FunctionUse("Egna", function) &&
            !(createFunctionLibrary("Egna", Feedback::Messages) &&
              createModelFunction("Egna", function, false, Feedback::Messages)))
            return false;
        // Without this the saved presentation would still run the shipped function and not the
        // copy.
        example->call.libraryName = "Egna";
        return saveFunctionText(FunctionUse("Egna", function).handle(), source, FunctionTextKind::Source,
                                Feedback::Messages) &&
               XPresentationFile::instance().savePresentation(*example, "Modeller", name);
    }

    // Declared before frame, which is made by calling start() on it.
    test::Shell shell;
    KelmarView& frame = shell.start();
    VTimer timer;
};

class ScriptWithFeed : public Script {
protected:
    ScriptWithFeed() : Script({.feed = true}) {}
};

TEST_F(Script, LinesAreNotTrimmedAndAnErrorDoesNotEndTheRun) {
    // The blank line counts, so the bad line is number 3, and its leading space is what makes it
    // an error. One space ends the command word and the rest is kept as written: two spaces before
    // "b, c " leave one in front, and the last one stays. "Messages" is not taken for "Message".
    EXPECT_THAT(run("rem x\r\n\r\n Message a\r\nMESSAGE  b, c \r\nMessages\nMessage end"),
                ElementsAre(AllOf(HasSubstr("Syntax Error"), HasSubstr("3"), HasSubstr(" Message a")),
                            " b, c ", HasSubstr("Syntax Error"), "end"));
}

TEST_F(Script, MayBeWrittenInUtf8) {
    // The same text is given in code page 1252 and as UTF-8 with a byte order mark, and both must
    // arrive as 1252. The file name has no mark and holds letters that 1252 lacks, so it must
    // reach the disk without passing through that code page.
    const std::string expected = "Köp\\sälj"_1252;
    EXPECT_THAT(run("Message " + expected), ElementsAre(expected));
    EXPECT_THAT(run("\uFEFFMessage Köp\\sälj"), ElementsAre(expected));
    EXPECT_THAT(run("Chart ALFA\nChartSave Łódź.bmp"), IsEmpty());
    EXPECT_TRUE(files::exists(path::fromNative("Łódź.bmp")));
}

TEST_F(Script, PrintsATableItOpensAndAsksNothingAndClosesIt) {
    EXPECT_THAT(run("LoadSet TRE.qxs\nTableSet FUNDTABLE,prn"), IsEmpty());
    EXPECT_EQ(shell.world.printedPages(1), 1);
    EXPECT_THAT(tables(), IsEmpty());
    EXPECT_THAT(run("LoadObject ALFA\nTableInstr Kursdiagram,prn"), IsEmpty());
    // The pages are a running total, so 2 here means that this script printed one more.
    EXPECT_EQ(shell.world.printedPages(2), 2);
    EXPECT_THAT(tables(), IsEmpty());
}

TEST_F(Script, PrintsTheChartsWithTheLayoutItGivesAndAsksNothing) {
    EXPECT_THAT(run("Chart ALFA,prn"), IsEmpty());
    EXPECT_EQ(shell.world.printedPages(1), 1);
    EXPECT_THAT(run("Chart ALFA\nChart ALFA\nPrint 2,1,1,0,1,1,1,Veckans diagram"), IsEmpty());
    EXPECT_EQ(shell.world.printedPages(2), 2);
    WinPrinter& printer = frame.getPrinter();
    EXPECT_EQ(printer.getHeaderText(), "Veckans diagram");
    EXPECT_EQ(printer.getColumns(), 2);
    EXPECT_THAT(run("Print ,0"), IsEmpty());  // no count below one
    EXPECT_EQ(printer.getColumns(), 1);
    EXPECT_EQ(printer.getRows(), 1);
    EXPECT_EQ(shell.world.printedPages(3), 3);
    // No table is open here, and the script says so instead of printing.
    EXPECT_THAT(run("TablePrint"), ElementsAre("Ingen tabell"));
}

TEST_F(Script, SortsDeletesAndSavesTheRowsOfTables) {
    EXPECT_THAT(run("TableSort 1"), ElementsAre("Ingen tabell"));
    const std::string sheet = "LoadSet TRE.qxs\nTableSetModel Handelsmodeller,Korsande medelvärden"_1252;
    // Rows are numbered from 1. Sorted downwards they are GAMMA, BETA, ALFA, so deleting 2 to 3
    // leaves GAMMA. The new list is made before the deletion and therefore still has all three.
    EXPECT_THAT(run(sheet + "\nTableSort Objekt,DEC\nTableSave COL,1,>,0,rader.txt\n"
                            "TableCreateSet valda.qxs\nTableDel 0,2,3\nTableLock\nTableUnlock"),
                IsEmpty());
    auto* table = dynamic_cast<MatrixMdiView*>(frame.activeDocument());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(table->model()->getRowCode(0), "GAMMA");
    EXPECT_FALSE(table->isLocked());
    EXPECT_THAT(shell.world.read("rader.txt"), HasSubstr("GAMMA"));
    EXPECT_EQ(Portfolio(test::Shell::listPath("valda.qxs")).items(),
              (std::vector<std::string>{"GAMMA", "BETA", "ALFA"}));  // as sorted

    // Written to a file and closed.
    EXPECT_THAT(run(sheet + ",lista.txt"), IsEmpty());
    EXPECT_THAT(shell.world.read("lista.txt"), testing::StartsWith("Objekt\t"));
    // The second table was closed after it was written, which brings the first one back to the
    // front.
    EXPECT_EQ(frame.activeDocument(), table);

    // No item has a buy signal on its last day, and a false cell counts as 0.
    EXPECT_THAT(run(sheet + "\nTableSave COL,Köp,=,0,falska.txt\nTableDel COL,Köp,<>,1"_1252), IsEmpty());
    table = dynamic_cast<MatrixMdiView*>(frame.activeDocument());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->rowCount(), 0);
    EXPECT_THAT(shell.world.read("falska.txt"),
                testing::AllOf(HasSubstr("ALFA"), HasSubstr("BETA"), HasSubstr("GAMMA")));
}

TEST_F(Script, TheRowFormsTakeTheirRowsAfterAnEmptyFirstFieldAndSaveOnlyToAFileNamed) {
    const std::string sheet =
        "LoadSet TRE.qxs\nTableSetModel Handelsmodeller,Korsande medelvärden\n"
        "TableSort Objekt\n"_1252;
    // Sorted by object, rows 2 to 3 are BETA and GAMMA and are saved before anything is deleted.
    // Then row 1, ALFA, goes, and the last command has no effect.
    EXPECT_THAT(run(sheet + "TableSave ,2,3,rader.txt\nTableDel ,1,1\nTableDel ,2"), IsEmpty());
    auto* table = dynamic_cast<MatrixMdiView*>(frame.activeDocument());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), 2);  // without a last row nothing goes
    EXPECT_EQ(table->model()->getRowCode(0), "BETA");
    const std::string written = shell.world.read("rader.txt");
    EXPECT_THAT(written, AllOf(HasSubstr("BETA"), HasSubstr("GAMMA")));
    EXPECT_THAT(written, testing::Not(HasSubstr("ALFA")));

    // Without a file the row form says so, which a silent run logs, and writes nothing.
    for (const char* line : {"TableSave ,1,3", "TableSave 1,3,ok1.txt", "TableSave ,1,3,"})
        EXPECT_THAT(run(sheet + line), ElementsAre("TableSave utan filnamn: inga rader skrevs.")) << line;
    EXPECT_THAT(run("Silent\n" + sheet + "TableSave ,1,3"), IsEmpty());
    EXPECT_THAT(shell.world.read(frame.context().folders().data + "quexal.log"), HasSubstr("TableSave utan"));
    // The form that picks rows by a column behaves differently: with an empty file name it writes
    // to table.txt.
    EXPECT_THAT(run(sheet + "TableSave COL,1,>,-1000000,"), IsEmpty());
    EXPECT_THAT(shell.world.read("table.txt"), HasSubstr("GAMMA"));
    EXPECT_FALSE(files::exists("0"));
    EXPECT_FALSE(files::exists("ok1.txt"));
}

TEST_F(Script, ATableOfAModelFileOpensOverTheList) {
    EXPECT_THAT(run("LoadSet TRE.qxs\nTableSet Exempel.qxm"), IsEmpty());
    ASSERT_EQ(tables().size(), 1U);
    EXPECT_EQ(tables().front()->kind(), ModelSheetTable);
    EXPECT_EQ(tables().front()->model()->rowCount(), 3);
}

TEST_F(ScriptWithFeed, OpensTheTablesOfQuotesOverTheListAndWritesThemOut) {
    // The names of the tables may be in small letters or capitals.
    EXPECT_THAT(
        run("LoadSet TRE.qxs\nTableSet INTRADAYTABLE,intraday.txt\nTableSet stocklisttable,kurser.txt"),
        IsEmpty());
    EXPECT_THAT(shell.world.read("intraday.txt"),
                testing::AllOf(testing::StartsWith("Objekt\tDiff\t"), HasSubstr("GAMMA")));
    EXPECT_THAT(shell.world.read("kurser.txt"),
                testing::AllOf(testing::StartsWith("Objekt\tTid\t"), HasSubstr("GAMMA")));

    // The stock list is closed; the intraday table stays, and writes itself there again at every update.
    ASSERT_EQ(tables().size(), 1U);
    ASSERT_EQ(tables().front()->kind(), RealTimeTable);
    // The file is removed first, so finding it again proves that the table has written itself
    // after the new tick.
    files::remove("intraday.txt");
    test::addTick("BETA", {Time::dateTime(2024, 6, 14, 11, 0), 105});
    frame.context().feed().kickNotifier();
    EXPECT_TRUE(test::eventually([] { return files::exists("intraday.txt"); }));
    EXPECT_THAT(shell.world.read("intraday.txt"), HasSubstr("BETA\t"));
}

TEST_F(Script, OpensTheOwnKeyFiguresOverTheList) {
    EXPECT_THAT(run("LoadSet TRE.qxs\nTableSet FUNDTABLE"), IsEmpty());
    auto* table = dynamic_cast<MatrixMdiView*>(frame.activeDocument());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->kind(), 7);
    EXPECT_THAT(table->getTitle(), testing::StartsWith("Nyckeltal [Egna mått...]"_1252));

    // Written to a file and closed.
    EXPECT_THAT(run("TableSet FUNDTABLE,tal.txt"), IsEmpty());
    EXPECT_THAT(shell.world.read("tal.txt"), testing::StartsWith("Objekt\tBörsvärde\t"_1252));
    // The table opened for the file is closed again, while the one from the first script stays.
    EXPECT_THAT(tables(), ElementsAre(table));
}

TEST_F(Script, OpensTheOptionTableOfALabelOrWithAnEmptyOneTheDefault) {
    // This local hides the tables() method, hence this->tables() further down.
    ParameterBlock& tables = frame.context().tablesBlock();
    ParameterBlock& standard = tables.addBlock("Optionstabell");
    standard.setInt("TYPE", OptionTable);
    standard.setInt("LABELID", 4503);
    ParameterBlock& own = tables.addBlock("Egen");
    own.setInt("TYPE", OptionTable);
    own.setText("LABEL", "Mina optioner");

    // A null title means that no window may open. Leaving out the label opens nothing, while an
    // empty label field, as in "OPTIONTABLE,,scr", opens the default. A label is matched whatever
    // its case.
    const struct {
        const char* arguments;
        const char* title;
    } cases[] = {
        {"OPTIONTABLE", nullptr},
        {"OPTIONTABLE,Ingen", nullptr},
        {"OPTIONTABLE,,scr", "Optionstabell"},
        {"optiontable,MINA OPTIONER", "Mina optioner"},
    };
    for (const auto& [arguments, title] : cases) {
        frame.closeAllWindows(false);
        EXPECT_THAT(run(std::string("LoadSet TRE.qxs\nTableSet ") + arguments), IsEmpty()) << arguments;
        if (!title) {
            EXPECT_THAT(this->tables(), IsEmpty()) << arguments;
            continue;
        }
        ASSERT_EQ(this->tables().size(), 1U) << arguments;
        EXPECT_EQ(this->tables().front()->kind(), OptionTable) << arguments;
        EXPECT_THAT(this->tables().front()->getTitle(), testing::StartsWith(title)) << arguments;
    }
}

TEST_F(Script, AnOptionTableSavedUnderALabelOpensAsItWasSaved) {
    ParameterBlock saved;
    saved.setInt("TYPE", OptionTable);
    saved.setText("LABEL", "Test4");
    saved.setInt("fLocked", 0);
    // The lock setting is in this file and not in the entry below, which just names the file. The
    // unlocked window therefore shows that the file itself was read.
    ASSERT_TRUE(saved.writeFile(frame.context().folders().matrix + "TEST400.QXT"));
    ParameterBlock& entry = frame.context().tablesBlock().addBlock("Test4");
    entry.setText("LABEL", "Test4");
    entry.setText("FILE", "TEST400.QXT");
    entry.setInt("TYPE", OptionTable);

    EXPECT_THAT(run("LoadSet TRE.qxs\nTableSet OPTIONTABLE,test4"), IsEmpty());
    ASSERT_EQ(tables().size(), 1U);
    EXPECT_FALSE(tables().front()->isLocked());
    EXPECT_THAT(tables().front()->getTitle(), testing::StartsWith("Test4"));
    EXPECT_THAT(frame.statusLine().message(), testing::StartsWith("Test4"));
}

TEST_F(Script, SilenceLastsOneRunAndSparesTheScriptsOwnMessages) {
    runAutoPilot(frame, shell.world.write(
                            "a.qxp", "Silent\nLoadChart no.qxc\nMessageType q\nMessageTitle T\nMessage m"));
    // Looks at the messages without taking them. That is why the next run returns "m" as well,
    // followed by the report on no.qxc, which is no longer silenced.
    ASSERT_EQ(shell.world.messages().size(), 1U);
    EXPECT_EQ(shell.world.messages()[0].caption, "T");
    EXPECT_EQ(shell.world.messages()[0].style.icon, MessageIcon::Question);
    EXPECT_THAT(shell.world.read(frame.context().folders().data + "quexal.log"), HasSubstr("no.qxc"));
    EXPECT_THAT(run("LoadChart no.qxc"), ElementsAre("m", HasSubstr("no.qxc")));
}

TEST_F(Script, SilenceLogsTheFilesThatCannotBeRead) {
    // Two of the files are missing; Demo.QXW exists but holds no block. The part after the first
    // space of a line is the name that must appear in the log.
    for (const std::string line : {"LoadChart no.qxc", "LoadWorkspace no.qxw", "LoadWorkspace Demo.QXW"}) {
        shell.world.write(frame.context().folders().workspace + "Demo.QXW", "no block");
        runAutoPilot(frame, shell.world.write("a.qxp", "Silent\n" + line));
        EXPECT_THAT(shell.world.takeMessages(), IsEmpty()) << line;
        const std::string log = shell.world.read(frame.context().folders().data + "quexal.log");
        EXPECT_THAT(log, HasSubstr(line.substr(line.find(' ') + 1))) << line;
        // The log is removed so that the next round cannot find an entry left by this one.
        EXPECT_TRUE(files::remove(frame.context().folders().data + "quexal.log"));
    }
}

TEST_F(Script, AMissingFileEndsTheRunAndAListGoesOnPastOne) {
    runAutoPilot(frame, "missing.qxp");
    EXPECT_EQ(frame.application().autoPilotFile(), "");

    shell.world.write("sub/b.qxp", "Message b");
    const std::string a = shell.world.write("a.qxp", "Message a");
    // The first line makes the file a list of scripts. Blank lines are passed over, b.qxp is found
    // in the folder of the list itself, and the missing one does not keep b from running.
    runAutoPilot(frame,
                 shell.world.write("sub/all.qxp", "multiautopilot\n" + a + "\n\nmissing.qxp\nb.qxp\n"));
    EXPECT_THAT(shell.world.takeMessages(), ElementsAre("a", "b"));
}

TEST_F(Script, ChoosesItemsAndStepsThroughTheList) {
    const struct {
        const char* source;
        const char* item;
        std::size_t messages;
    } cases[] = {
        {"LoadInstr BETA", "BETA", 0},
        {"LoadObjectByName GAM", "GAMMA", 0},
        {"LoadObject BETA\nLoadInstrByName NOSUCH", "BETA", 0},
        {"LoadSet TRE.qxs\nLoadPrevObject", "GAMMA", 0},
        {"LoadSet TRE.qxs\nLoadPrevInstr 4\nMessage skipped", "ALFA", 0},
        {"LoadSet TRE.qxs\nMessage each\nLoadNextObject 5\nGotoLine 2", "GAMMA", 3},
        {"Message each\nLoadPrevObject 4\nGotoLine 0", "ALFA", 3},
        {"WalkSet 0", "GAMMA", 0},
        {"ny.qxs =,BETA\nny.qxs +,TRE\nLoadSet ny.qxs\nLoadNextInstr", "ALFA", 0},
        {"LoadSet empty.qxs\nLoadNextObject 4\nGotoLine 2", "ALFA", 0},
    };
    for (const auto& [source, item, messages] : cases) {
        EXPECT_EQ(run(source).size(), messages) << source;
        EXPECT_EQ(frame.getCurrentItem(), item) << source;
    }
}

TEST_F(Script, ALineNumberThatCannotBeReadIsAnErrorAndNoJump) {
    // Taken as 0, each of these would go back to the first line for ever: Escape ends such a run.
    timer.setCallback([this] { shell.user.press(Key::Escape); });
    // The bad line must neither jump nor step, so the item stays where the earlier lines put it.
    // Blanks after LoadNextObject count as an unreadable number, not as a missing one, which would
    // step.
    const struct {
        const char* source;
        const char* item;
    } cases[] = {
        {"LoadSet TRE.qxs\nMessage first\nGotoLine abc\nMessage next", "ALFA"},
        {"LoadSet TRE.qxs\nMessage first\nGotoLine\nMessage next", "ALFA"},
        {"LoadSet TRE.qxs\nMessage first\nLoadNextObject x4\nMessage next", "ALFA"},
        {"LoadSet TRE.qxs\nLoadPrevObject\nMessage first\nLoadNextObject  \nMessage next", "GAMMA"},
    };
    for (const auto& [source, item] : cases) {
        timer.startOnce(3000);
        EXPECT_THAT(run(source), ElementsAre("first", HasSubstr("Syntax Error"), "next")) << source;
        // Stops the timer so that its Escape cannot end a later case or the last script.
        timer.stop();
        EXPECT_EQ(frame.getCurrentItem(), item) << source;
    }
    // What follows a number does not count.
    EXPECT_THAT(run("GotoLine 3rd\nMessage skipped\nMessage third"), ElementsAre("third"));
}

TEST_F(Script, ALineThatBeginsWithAListInSmallLettersOrCapitalsEditsIt) {
    // "ny3.Qxs" mixes small letters and capitals, so the line is taken for an unknown command and
    // no list is written.
    EXPECT_THAT(run("ny.qxs =,ALFA\nNY2.QXS =,BETA\nny3.Qxs =,GAMMA"),
                ElementsAre(HasSubstr("Syntax Error")));
    EXPECT_EQ(Portfolio(test::Shell::listPath("ny.qxs")).items(), std::vector<std::string>{"ALFA"});
    EXPECT_EQ(Portfolio(test::Shell::listPath("NY2.QXS")).items(), std::vector<std::string>{"BETA"});
    EXPECT_FALSE(files::exists(test::Shell::listPath("ny3.Qxs")));
}

TEST_F(Script, AListThatCannotBeSavedIsReported) {
    files::setReadOnly(test::Shell::listPath(), true);
    EXPECT_THAT(run("TRE.qxs -,ALFA"), ElementsAre(HasSubstr("Kunde inte spara TRE.qxs")));
}

TEST_F(Script, OpensLocksAndClosesCharts) {
    EXPECT_THAT(run("LoadSet TRE.qxs\nCloseWindows\nChart\nChartLock\nLoadObject BETA"), IsEmpty());
    EXPECT_EQ(chart().mainItemCode(), "ALFA");
    // A locked chart keeps its item when another is loaded, and on unlocking it catches up at once
    // with the current one, BETA.
    run("ChartUnlock");
    EXPECT_EQ(chart().mainItemCode(), "BETA");

    EXPECT_THAT(run("ChartSet Kursdiagram*Modeller"), IsEmpty());
    // One chart from the first script and one for each of the three items in the list.
    EXPECT_EQ(frame.documents().size(), 4U);
    ASSERT_TRUE(chart().saveAs(frame.context().folders().charts + "ett.qxc"));
    ASSERT_TRUE(presBag().saveWorkspace("Fyra.QXW"));
    // A workspace is found with or without its extension, as ACTIVATE finds it.
    for (const char* name : {"fyra.qxw", "Fyra"}) {
        // Leaves one window before each load. The workspace holds four, so finding four afterwards
        // and not five shows that it replaces what was open.
        EXPECT_THAT(run("CloseWindows\nLoadChart ett.qxc"), IsEmpty());
        EXPECT_EQ(frame.documents().size(), 1U);
        EXPECT_THAT(run(std::string("LoadWorkspace ") + name), IsEmpty());
        EXPECT_EQ(frame.documents().size(), 4U) << name;
    }
}

TEST_F(Script, WritesPictures) {
    files::createFolders("out");
    // ChartSave without a name writes noname.bmp. After ChartsToDisk2 the charts go to numbered
    // files in the folder; ChartsToScreen ends that, so the second step to another object writes
    // no 3.BMP.
    EXPECT_THAT(run("LoadSet TRE.qxs\nChartInstr Kursdiagram,linked.bmp\nChartSave\n"
                    "ChartsToDisk2 out\nLoadNextObject\nChartsToScreen\nLoadNextObject"),
                IsEmpty());
    EXPECT_THAT(files::list(".", "*.bmp"), ElementsAre("linked.bmp", "noname.bmp"));
    EXPECT_THAT(files::list("out"),
                AllOf(testing::Contains("2.BMP"), testing::Not(testing::Contains("3.BMP"))));
    // The script itself is written as test.qxp, so that name is a file and nothing can be saved
    // below it.
    EXPECT_THAT(run("ChartSave test.qxp/x.bmp"), ElementsAre(HasSubstr("Kunde inte spara")));
}

TEST_F(Script, APauseSleeps) {
    const auto start = std::chrono::steady_clock::now();
    // std::clock measures processor time and not elapsed time. At least 900 ms must pass while
    // less than half a second of work is done, so a loop that merely spins until the time is up
    // would fail.
    const std::clock_t workAtStart = std::clock();
    run("wait 1");
    EXPECT_GE(std::chrono::steady_clock::now() - start, 900ms);
    EXPECT_LT(std::clock() - workAtStart, CLOCKS_PER_SEC / 2);
}

TEST_F(Script, EscapeEndsAPauseAndTheRunAndTheScaleIsPutBack) {
    const ChartPeriodOverride before = frame.context().chartPeriodOverride();
    run("SetScale W\nChart ALFA");
    EXPECT_EQ(chartPeriodOf(chart().getSpec()), ChartPeriod::Week);

    soon([this] { shell.user.press(Key::Escape); });
    EXPECT_THAT(run("SetScale M\nWait 600\nMessage late"), IsEmpty());
    // Two scripts have changed the scale by now, one that ran to its end and one stopped by
    // Escape. The value read before both must be back.
    EXPECT_EQ(frame.context().chartPeriodOverride(), before);
}

TEST_F(Script, EscapeEndsOneScriptOfAListAndTheNextRuns) {
    const std::string a = shell.world.write("a.qxp", "Wait 600\nMessage late");
    const std::string b = shell.world.write("b.qxp", "Message b");
    soon([this] { shell.user.press(Key::Escape); });
    // Escape ends the long wait in the first script together with the rest of that script, but the
    // list moves on to the next.
    runAutoPilot(frame, shell.world.write("all.qxp", "MultiAutoPilot\n" + a + "\n" + b));
    EXPECT_THAT(shell.world.takeMessages(), ElementsAre("b"));
}

TEST_F(Script, EscapeStopsAModelThatRunsForEverAndTheProgramGoesOn) {
    ASSERT_TRUE(saveOwnRsi("Snurra", " while TRUE do end;"));

    // The model never returns by itself, so the key must be noticed while it is computing.
    shell.user.pressAfter(Key::Escape, 1000);
    const auto start = std::chrono::steady_clock::now();
    // The reason may come in either language, so both are accepted after the fixed first line.
    EXPECT_THAT(run("LoadObject ALFA\nChartObject Snurra"),
                ElementsAre(AllOf(testing::StartsWith("Diagrammet kunde inte skapas.\n"),
                                  testing::AnyOf(HasSubstr("Körningen avbröts."_1252),
                                                 HasSubstr("The run was stopped.")))));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    // Another chart is opened to show that the stop does not linger and end later work as well.
    EXPECT_THAT(run("Chart BETA"), IsEmpty());
    EXPECT_EQ(chart().mainItemCode(), "BETA");
}

// The open chart keeps what the earlier version showed, but no new chart may take that for the new one's.
TEST_F(Script, AFunctionChangedToStopIsReportedByTheChartsThatRunItAndLoggedWhenSilent) {
    ASSERT_TRUE(saveOwnRsi("Stopp", ""));
    EXPECT_THAT(run("LoadObject ALFA\nChartObject Stopp"), IsEmpty());
    // Counted while the working version is open. The failed attempts below must neither add a
    // window nor close this one.
    const std::size_t windows = frame.documents().size();
    const std::string stopped = "Diagrammet kunde inte skapas.\nStopp här"_1252;

    ASSERT_TRUE(saveOwnRsi("Stopp", " TERMINATE(\"Stopp här\");"_1252));
    // Saving leaves the copy uncompiled, so this is the step that brings in the new version and
    // makes the open chart run it, giving one message.
    EXPECT_TRUE(compileFunctionByName("Egna", "RSI", false, Feedback::Messages));
    EXPECT_THAT(shell.world.takeMessages(), ElementsAre(stopped));

    EXPECT_THAT(run("ChartObject Stopp"), ElementsAre(stopped));
    EXPECT_THAT(run("Silent\nChartObject Stopp"), IsEmpty());
    EXPECT_THAT(shell.world.read(frame.context().folders().data + "quexal.log"), HasSubstr(stopped));
    EXPECT_EQ(frame.documents().size(), windows);
}

TEST_F(Script, TheEscapeThatClosesADialogDoesNotEndTheRun) {
    // Registered before the run, since the dialog is opened by the timer during the one-second
    // wait. Escape must be used up by the dialog; if it also reached the script, "end" would never
    // be shown.
    shell.user.whenDialog([this](VDialog&) { shell.user.press(Key::Escape); });
    soon([this] { frame.commands().run(CommandId::ChooseObjectList); });
    EXPECT_THAT(run("Wait 1\nMessage end"), ElementsAre("end"));
}

TEST_F(Script, TheShippedExampleRunsFromTheAnalystPanel) {
    frame.setCurrentItem("ALFA");
    frame.analystPanel().services.runAutoPilot(frame.context().folders().autopilots + "Exempel.qxp");
    EXPECT_THAT(shell.world.takeMessages(), ElementsAre(HasSubstr("Klart.")));
    EXPECT_GE(frame.documents().size(), 3U);
}

TEST_F(Script, AutoCloseFromThePanelLeavesTheExitToTheUser) {
    // Started through the panel's services, as a user would, because there AutoClose must not mark
    // the program to close by itself. Closing the window then still asks, and Cancel keeps it
    // open.
    frame.analystPanel().services.runAutoPilot(
        shell.world.write("closing.qxp", "Rem x\nChart ALFA\nAutoClose"));
    EXPECT_FALSE(frame.application().closesItself());
    shell.ini().setInt("Quexal", "ConfirmExit", 1);
    shell.world.answer(Answer::Cancel);
    shell.user.close(frame);
    EXPECT_THAT(shell.world.takeMessages(), ElementsAre("Spara ändringar i aktuell arbetsyta?"_1252));
    EXPECT_FALSE(frame.isClosing());
}

TEST_F(Script, TheExampleModelSheetOpensAChart) {
    EXPECT_THAT(run("LoadObject ALFA\nCloseWindows\nChartInstr Exempel.qxm"), IsEmpty());
    EXPECT_EQ(frame.documents().size(), 1U);
}

TEST_F(Script, AnotherScriptOrTheEndOfTheProgramStopsIt) {
    // The second script starts while the first is inside its long command. It runs to its end, and
    // the first does not go on to its own message.
    soon([this] { runAutoPilot(frame, shell.world.write("second.qxp", "Message second")); });
    EXPECT_THAT(run("WalkWindows 600\nMessage late"), ElementsAre("second"));
    soon([] { VNotifier::instance().quit(); });
    // This line jumps to itself for ever, so the run can end just because events are let through
    // between the jumps and the quit is noticed.
    EXPECT_THAT(run("GotoLine 1"), IsEmpty());
}

TEST_F(Script, StartsPrograms) {
    // The quotes keep the semicolon and the redirection together as one argument for sh. With
    // "wait" the script goes on when the program has finished, so the file can be read straight
    // away.
    run("Start sh -c \"sleep 0.2; echo done >waited\",max,wait");
    EXPECT_EQ(shell.world.read("waited"), "done\n");

    shell.world.answer(Answer::Retry);
    // Retry makes it try a second time, which fails too, hence two messages.
    EXPECT_THAT(run("Start no-such-program x"), ElementsAre(HasSubstr("no-such-program x"), testing::_));

    soon([] { VNotifier::instance().quit(); });
    run("Start sh -c \"sleep 1; touch survived\",,Wait");
    // The quit ends the waiting but not the program that was started: its file still turns up
    // about a second later.
    EXPECT_TRUE(test::eventually([] { return files::exists("survived"); }));
}

}  // namespace
}  // namespace morvalen
