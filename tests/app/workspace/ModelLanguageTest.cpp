// Writing functions of the model language: the editor, its compile errors and the function dialog.
#include <gmock/gmock.h>

#include "app/charts/graphs/Graph.h"
#include "app/charts/panes/Chart.h"
#include "app/charts/window/MultiChart.h"
#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/print/ProgramPrinter.h"
#include "app/dialogs/print/WinPrinter.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/models/library/XPresentationFile.h"
#include "app/workspace/modellang/ModelLanguageWindows.h"
#include "app/workspace/modellang/XCompileErrorDialog.h"
#include "app/workspace/modellang/XFunctionDialog.h"
#include "app/workspace/modellang/XModLangEditor.h"
#include "app/workspace/modellang/XPresentationDialog.h"
#include "app/workspace/modellang/XSaveLoadDialog.h"
#include "app/workspace/presedit/XPresEditDialog.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/desktop/Desktop.h"
#include "modellang/api/Formix.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "support/ui/User.h"
#include "support/workspace/Desk.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Id = XFunctionDialog::Id;

// Most tests take this library, and some rely on what it holds besides the functions they make,
// such as `Bollinger` in the function list.
const std::string library = "Indikatorer";
// A name with a letter outside ASCII, so titles, file paths and error headings built from it are
// checked for their encoding too. Titles and sources with such letters are expected with the
// `_1252` suffix, while the text of a printed page is compared without it.
const std::string distance = "Avstånd"_1252;

/// The text of the issue, with one fault: `y` is not declared.
const std::string faultySource =
    "// Avstånd från medelvärdet, i procent: å ä ö\r\n"
    "par(c : realvector; n : integer) : realvector;\r\n"
    "var m : realvector;\r\n"
    "begin\r\n"
    "  m := MAVN(c, n);\r\n"
    "  return 100 * (c - y) / m;\r\n"
    "end;\r\n"_1252;

// Turns the faulty formula into `100 * (c - m) / m`, which compiles, on a copy of the text. The
// source must contain "- y": otherwise find gives npos and replace throws std::out_of_range.
std::string fixed(std::string source) {
    source.replace(source.find("- y"), 3, "- m");
    return source;
}

/// The function's text with its factor 100 replaced.
std::string scaled(const std::string& factor) {
    // It starts from the text that compiles, so the factor is the only difference between two
    // results. "100" occurs once, in the return statement; with "50" the line becomes `50 * (c -
    // m) / m`, half the value of the fixed text.
    std::string source = fixed(faultySource);
    source.replace(source.find("100"), 3, factor);
    return source;
}

/// The value of each line of the chart on its last bar, pane by pane.
std::vector<float> lastValues(const MultiChartGeneral* general) {
    // The order of panes and graphs decides the place of a value, so two results of the same chart
    // layout can be compared index by index. A window that is no MultiChart gives an empty vector,
    // which a caller has to check by its size.
    std::vector<float> values;
    const auto* chart = dynamic_cast<const MultiChart*>(general);
    if (chart == nullptr)
        return values;
    // The last bar of the common x axis serves for each graph, and at() throws for a series that
    // does not reach it.
    const int last = chart->getXScale()->lastIndex();
    for (const auto& pane : chart->panes()) {
        for (const auto& graph : pane->graphs())
            values.push_back(graph->mainSeries().values().at(last));
    }
    return values;
}

// The fixture is itself the host to which the code under test sends compile errors, and it passes
// them to the real error window. The tests act on the editor and the dialogs through `user` and
// then look at windows, stored texts and messages.
class ModelLanguage : public testing::Test, protected test::Desk, private PresentationHost {
protected:
    ModelLanguage() {
        // From here on errors sent to the host arrive in showCompileErrors below. The clearing of
        // errors takes another way, through the callback of the frame, so both have to be
        // connected before a test compiles.
        setPresentationHost(this);
        frame.compileErrorsCleared = [](bool afterRun) { clearCompileErrors(afterRun); };
    }
    ~ModelLanguage() override {
        // The dialogs and the open editors go while the host is still registered. The pointer to
        // it is cleared last, because it would otherwise outlive this object.
        destroyModelLanguageGlobals();
        window.client().destroyChildren();
        setPresentationHost(nullptr);
    }

    void showCompileErrors(std::span<const FXError> errors, bool append) override {
        // The qualifier is needed: the plain name would find this member first and call it again
        // without end.
        morvalen::showCompileErrors(errors, append);
    }

    /// A new function from the template, in an editor.
    XModLangEditor& newEditor(const std::string& name = distance) {
        // An EXPECT, since an ASSERT can only stand in a function that returns void. The function
        // has to exist in the library before the editor is made, because the editor loads its text
        // by name.
        EXPECT_TRUE(createModelFunction(library, name, true, Feedback::Silent));
        // Nothing here deletes the editor. A test ends it with VView::closeView, and editors still
        // open go with the client's children in the destructor.
        return *new XModLangEditor(name, library);
    }

    /// The editor's workspace block; the editor is closed.
    static ParameterBlock closeKeepingState(XModLangEditor& editor) {
        ParameterBlock block;
        // The state is taken first, since closeView destroys the editor and the caller's reference
        // is dead afterwards. The editor should have no unsaved text, or closing would ask and
        // might leave it open.
        editor.saveWindowState(block);
        VView::closeView(&editor);
        return block;
    }

    void typeSource(XModLangEditor& editor, const std::string& source) {
        // The focus matters beyond the typing: keys that a test presses next, such as F9, go to
        // this editor. Replacing the whole selection counts as an edit, so the box is marked as
        // modified and the menu offers to undo it.
        editor.sourceBox().takeFocus();
        editor.sourceBox().selectAll();
        editor.sourceBox().replaceSelection(source);
    }

    std::vector<std::string> errorLines() {
        std::vector<std::string> lines;
        // Without an error window the result is empty, just as with an empty list. A test that
        // means to see the window itself must ask for it separately.
        if (XCompileErrorDialog* errors = compileErrorWindow()) {
            for (int line = 0; line < errors->list().count(); ++line)
                lines.push_back(errors->list().itemText(line));
        }
        return lines;
    }

    /// The news of a compile, passed on to the open windows as the real frame does at once.
    void deliverChanges() {
        // The list is taken out of the frame before the walk. News that a window causes while it
        // is told then gathers in the emptied list for a later call, instead of changing the
        // container under the loop.
        for (const auto& change : std::exchange(frame.changes, {}))
            window.tellDocuments(change.kind, change.argument);
    }

    static std::string storedSource(const std::string& name) {
        // Reads from the library and not from an editor's box, so it tells what was really saved.
        return loadFunctionTextByName(library, name, FunctionTextKind::Source).text;
    }

    test::User user;
};

TEST_F(ModelLanguage, ANewFunctionOpensOnItsTemplate) {
    XModLangEditor& editor = newEditor();
    EXPECT_EQ(editor.getTitle(), "Funktionsredigerare:  Avstånd - Indikatorer"_1252);
    // The template has a parameter list, a var part and a body, all empty, with CR LF at each line
    // end.
    EXPECT_EQ(editor.sourceBox().getText(), "par();\r\n\r\nvar\r\n\r\nbegin\r\n\r\nend;\r\n");
    EXPECT_FALSE(editor.sourceBox().isReadOnly());
}

TEST_F(ModelLanguage, F1InTheEditorAsksForTheHelpOfTheProgramAsAWhole) {
    newEditor();
    user.press(Key::F1);
    EXPECT_THAT(user.helpRequests(), ElementsAre(0));  // not that of a dialog of the presentation editor
}

TEST_F(ModelLanguage, F9ListsTheErrorAndAClickSelectsItsSpan) {
    XModLangEditor& editor = newEditor();
    typeSource(editor, faultySource);
    user.press(Key::F9);
    ASSERT_TRUE(compileErrorWindow());
    EXPECT_EQ(compileErrorWindow()->getTitle(), "Kompileringsfel: Avstånd - Indikatorer"_1252);
    const std::vector<std::string> lines = errorLines();
    ASSERT_THAT(lines, SizeIs(1));
    // The position is line and column, both counted from 1. The return statement is the sixth line
    // of the source, and in "  return 100 * (c - y) / m;" the `y` is the 21st character.
    EXPECT_THAT(lines[0], testing::StartsWith(" 6,21: "));
    EXPECT_EQ(compileErrorWindow()->errors().at(0)._iMessageId, 304);

    // Five pixels below the top edge lies the first row, the only one here. The click makes the
    // editor select the span of that error.
    user.click(compileErrorWindow()->list(), {30, 5});
    EXPECT_EQ(editor.sourceBox().selectedText(), "y");

    // A compile without errors empties the list that the compile before it had filled.
    typeSource(editor, fixed(faultySource));
    user.press(Key::F9);
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_F(ModelLanguage, NewErrorsAreListedFromTheirLeftEdge) {
    XModLangEditor& editor = newEditor();
    std::string source = faultySource;
    // The name of 120 letters makes the entry wide, so that the list has something to scroll
    // sideways.
    source.replace(source.find("- y"), 3, "- " + std::string(120, 'y'));
    typeSource(editor, source);
    user.press(Key::F9);
    ASSERT_TRUE(compileErrorWindow());
    VListBox& list = compileErrorWindow()->list();
    list.setHorizontalScroll(200);
    // Makes sure that the list did scroll. If it had stayed at 0, the last check would hold
    // without any reset.
    ASSERT_EQ(list.horizontalScroll(), 200);

    typeSource(editor, faultySource);
    user.press(Key::F9);
    EXPECT_THAT(errorLines(), ElementsAre(testing::StartsWith(" 6,21: ")));
    EXPECT_EQ(list.horizontalScroll(), 0);
}

// After the first F9 the list may hold the focus already, so the test gives it back to the editor
// and asserts this. Only then does the last focus check show that the second compile brought the
// list forward.
TEST_F(ModelLanguage, ErrorsComeToTheFrontAlsoWhenTheirWindowIsOpenAlready) {
    XModLangEditor& editor = newEditor();
    typeSource(editor, faultySource);
    user.press(Key::F9);
    ASSERT_TRUE(compileErrorWindow());
    editor.activate();
    editor.sourceBox().takeFocus();
    user.settle();
    ASSERT_TRUE(editor.sourceBox().hasFocus());

    user.press(Key::F9);
    EXPECT_TRUE(compileErrorWindow()->list().hasFocus());
    // Still one line: the second compile replaces the first one's errors and does not add to them.
    EXPECT_THAT(errorLines(), SizeIs(1));
}

TEST_F(ModelLanguage, AnErrorIsSelectedOnlyWhereItsSpanLiesInTheSource) {
    XModLangEditor& editor = newEditor();
    // The offsets count both characters of the line end: "ab" is 0 and 1, CR LF 2 and 3, "cdef" 4
    // to 7, and the end of the text is 8.
    typeSource(editor, "ab\r\ncdef");
    const struct {
        // Lines and columns count from 1, and the end column belongs to the span. For {2, 2, 2, 3}
        // the start is 4 + 1 = 5 and the end, after the "e", 4 + 2 + 1 = 7.
        int startLine, startColumn, endLine, endColumn;
        // The range as offsets in the box, with its end after the last selected character. {1, 1}
        // is the caret as the loop sets it, and so means that showError changed nothing.
        TextRange selected;
    } cases[] = {
        {2, 2, 2, 3, {5, 7}},              // "de"
        {1, 1, 2, 1, {0, 5}},              // from the first line into the second
        {9999, 9999, 9999, 9999, {8, 8}},  // the end of the text
        {1, 3, 2, 1, {1, 1}},              // a start past the end of its line leaves the caret
        {2, 1, 2, 5, {1, 1}},              // so does an end past the end of its line
        {3, 1, 3, 1, {1, 1}},              // and a line past the last
    };
    for (const auto& [startLine, startColumn, endLine, endColumn, selected] : cases) {
        // The caret starts anew for each case, so an error that is not shown cannot pass or fail
        // by the selection of the case before it. No span that is shown gives {1, 1}.
        editor.sourceBox().setSelection(1, 1);
        FXError error{};
        error._iStartLine = startLine;
        error._iStartColumn = startColumn;
        error._iEndLine = endLine;
        error._iEndColumn = endColumn;
        editor.showError(error);
        EXPECT_EQ(editor.sourceBox().selection(), selected) << startLine << "," << startColumn;
    }
}

TEST_F(ModelLanguage, SavedTextKeepsItsLettersAndLineEnds) {
    XModLangEditor& editor = newEditor();
    typeSource(editor, fixed(faultySource));
    user.press(Key::Ctrl | 'S');
    // Saving removes the mark, so the close that follows asks nothing.
    EXPECT_FALSE(editor.sourceBox().isModified());
    VView::closeView(&editor);
    EXPECT_EQ(storedSource(distance), fixed(faultySource));
    // A second editor reads the text from the library, so its letters have passed through both
    // storing and loading.
    auto& again = *new XModLangEditor(distance, library);
    EXPECT_THAT(again.sourceBox().getText(), HasSubstr("å ä ö"_1252));
}

TEST_F(ModelLanguage, RunOpensAChartOfTheFunctionAndCompileChangesIt) {
    XModLangEditor& editor = newEditor();
    typeSource(editor, fixed(faultySource));
    editor.runFunction();
    ASSERT_THAT(charts(), SizeIs(1));
    // Compare RunOpensAKeptChartAndEscapeOnlyHides, where a chart run from the presentation dialog
    // can be saved.
    EXPECT_FALSE(bag.windowKinds.at(WindowKind::Chart).save(*charts()[0]));  // workspaces leave it out
    XPresentation* presentation = editor.presentation();
    ASSERT_TRUE(presentation);
    const std::vector<float> full = lastValues(charts()[0]);
    // The function's own line and at least one other are needed: the comparison below must see one
    // line change while the rest stays.
    ASSERT_THAT(full, SizeIs(testing::Ge(2U)));

    // Each line but the function's stays; the function's takes the factor.
    const auto expectFactor = [&](const std::vector<float>& values, float factor) {
        // An ASSERT in a lambda leaves only the lambda, but that is enough to keep the loop from
        // reading past the end of `values`.
        ASSERT_THAT(values, SizeIs(full.size()));
        int scaledLines = 0;
        for (std::size_t line = 0; line < full.size(); ++line) {
            // Exact comparison of floats is meant here: a line that does not depend on the
            // function must come out the same to the last bit. The scaled line gets a relative
            // tolerance of 1e-4 for rounding. Its value must not be 0, as it would then look
            // unchanged and the count would be 0.
            if (values[line] != full[line]) {
                EXPECT_NEAR(values[line], full[line] * factor, std::abs(full[line]) * 1e-4F);
                ++scaledLines;
            }
        }
        EXPECT_EQ(scaledLines, 1);
    };

    // F9 changes the open chart, as the frame passes the news on to its windows.
    frame.changes.clear();
    typeSource(editor, scaled("50"));
    user.press(Key::F9);
    // F9 only leaves its news with the frame of the test. The chart is checked after the news has
    // been passed on, and 50 in place of 100 gives the factor 0.5.
    deliverChanges();
    expectFactor(lastValues(charts()[0]), 0.5F);

    // Saved without a compile, and run again: the same presentation, on the stored text.
    typeSource(editor, scaled("25"));
    // Saving stores the text without compiling it, so the run has to compile the new text itself.
    ASSERT_TRUE(editor.save());
    editor.runFunction();
    // The second run takes up the presentation of the first, though it opens a chart of its own.
    EXPECT_EQ(editor.presentation(), presentation);
    ASSERT_THAT(charts(), SizeIs(2));
    // The factor is measured against the first run with 100, not against the 50 in between: 25 /
    // 100 = 0.25. The new chart has it at once, and the first one is looked at after the news is
    // delivered.
    expectFactor(lastValues(charts()[1]), 0.25F);
    deliverChanges();
    expectFactor(lastValues(charts()[0]), 0.25F);
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

TEST_F(ModelLanguage, ARunStopsAtACompileError) {
    XModLangEditor& editor = newEditor();
    typeSource(editor, faultySource);
    editor.runFunction();
    EXPECT_THAT(charts(), IsEmpty());
    EXPECT_THAT(errorLines(), SizeIs(1));
    // A good run clears only the errors of a run, so these stay.
    clearCompileErrors(true);
    EXPECT_THAT(errorLines(), SizeIs(1));
}

TEST_F(ModelLanguage, ARunThatStopsSaysWhyAndOpensNoChart) {
    XModLangEditor& editor = newEditor();
    std::string source = fixed(faultySource);
    // The call becomes the first statement of the body. The two spaces and ":=" in the search text
    // matter, since "m :" alone would already match the declaration of `m`. The text still
    // compiles and stops only when it runs.
    source.insert(source.find("  m :="), "  TERMINATE(\"Stopp här\");\r\n"_1252);
    typeSource(editor, source);
    editor.runFunction();
    EXPECT_THAT(charts(), IsEmpty());
    // One message holds both parts: the general sentence, a line break and the text the function
    // gave to TERMINATE.
    EXPECT_THAT(world.takeMessages(), ElementsAre("Diagrammet kunde inte skapas.\nStopp här"_1252));
}

TEST_F(ModelLanguage, SearchGoesOnAfterTheSelectionAndDoesNotWrap) {
    XModLangEditor& editor = newEditor();
    typeSource(editor, fixed(faultySource));
    // Typing leaves the caret at the end of the text, and the search starts from the selection, so
    // it has to go back to the start.
    editor.sourceBox().setSelection(0, 0);
    // The answer is laid ready before the key that opens the prompt, as it is in the other tests
    // with dialogs. The name is given in capitals and found in small letters, so the search
    // ignores case.
    user.whenDialog([&](VDialog& prompt) {
        user.enter(prompt, XGetValueDialog::valueId, "REALVECTOR");
        user.click(prompt, okId);
    });
    user.press(Key::Shift | Key::F3);
    const int first = editor.sourceBox().selection().start;
    EXPECT_EQ(editor.sourceBox().selectedText(), "realvector");
    // F3 alone repeats the search without a prompt. The first two finds are the type of `c` and
    // the result type, both in the line with par.
    user.press(Key::F3);
    EXPECT_GT(editor.sourceBox().selection().start, first);
    EXPECT_TRUE(editor.findAgain());  // the third, in "var m : realvector;"
    const TextRange last = editor.sourceBox().selection();
    // After the third and last match the search gives false and leaves the selection where it was,
    // instead of starting again at the top.
    EXPECT_FALSE(editor.findAgain());
    EXPECT_EQ(editor.sourceBox().selection(), last);
}

TEST_F(ModelLanguage, TheKeypadSwitchesTheCaptionAndTypesInTheSource) {
    XModLangEditor& editor = newEditor();
    editor.sourceBox().takeFocus();
    editor.sourceBox().setSelection(0, 0);
    // The key goes through the focused box and does two things: it switches the caption and also
    // types its sign, which lands at the caret at offset 0.
    user.press(Key::PadMultiply);
    EXPECT_TRUE(editor.hasCaption());
    EXPECT_EQ(editor.sourceBox().getText().front(), '*');
    // Here the key is handed to the editor directly and not through the box. Each of the three
    // keys switches the caption, so it is on, off and on again.
    editor.keyDown(Key::PadMultiply, 0);
    EXPECT_FALSE(editor.hasCaption());
    user.press(Key::PadDivide);
    EXPECT_TRUE(editor.hasCaption());
}

TEST_F(ModelLanguage, TheContextMenuFollowsTheBoxAndCompiles) {
    XModLangEditor& editor = newEditor();
    typeSource(editor, faultySource);
    std::vector<test::MenuLine> lines;
    // The callback runs while the menu is open. It reads the lines before it chooses, as the
    // choice ends the menu, and keeps them in a vector outside for the checks that follow.
    user.whenContextMenu([&] {
        lines = user.readMenu();
        user.chooseMenu("Kompilera");
    });
    user.click(editor.sourceBox(), {40, 40}, test::Button::Right);
    EXPECT_THAT(errorLines(), SizeIs(1));
    // An entry that is not in the menu gives an empty optional, which equals neither true nor
    // false. A label that is absent therefore fails the check instead of passing as disabled.
    const auto entry = [&](std::string_view label) {
        const auto found = std::ranges::find(lines, label, &test::MenuLine::label);
        return found == lines.end() ? std::optional<bool>() : std::optional<bool>(found->enabled);
    };
    // Enabled because typeSource made an edit that can be undone.
    EXPECT_EQ(entry("Ångra"_1252), true);
    EXPECT_EQ(entry("Sök igen"_1252), false);  // nothing searched yet
    EXPECT_EQ(entry("Presentation"), true);
    EXPECT_EQ(entry("Spara som..."), true);
}

TEST_F(ModelLanguage, AChosenFontGoesToBothBoxesAndTheSettings) {
    XModLangEditor& editor = newEditor();
    user.answerFont(VFont("Liberation Mono", 12, true));
    editor.chooseFont();
    // The source box is the one in view, so the size in the help box shows that the font went to
    // the hidden box as well.
    EXPECT_EQ(editor.helpBox().font().getPointSize(), 12);
    EXPECT_EQ(context.ini().getString("ModLang", "EditFontSize"), "12");
    EXPECT_EQ(context.ini().getString("ModLang", "EditFontBold"), "1");
    ParameterBlock block;
    editor.saveWindowState(block);
    // The font is kept twice, in the settings and in the state block of this one editor.
    EXPECT_EQ(block.textOr("EditFont", ""), "Liberation Mono");
}

TEST_F(ModelLanguage, FunctionsAreRenamedAndDeletedFromTheDialog) {
    ASSERT_TRUE(createModelFunction(library, "Gammal", true, Feedback::Silent));
    showFunctionDialog(window);
    XFunctionDialog& dialog = *functionDialog();
    user.choose(dialog, Id::LibraryBox, library);
    user.choose(dialog, Id::FunctionList, "Bollinger");  // the first, chosen at the start, leaves the choice
    user.choose(dialog, Id::FunctionList, "Gammal");
    ASSERT_THAT(dialog.selectedFunctions(), ElementsAre("Gammal"));
    // The prompt asks for the new name. Afterwards the renamed function is still the chosen one,
    // so Delete below acts on it without another choice.
    user.whenDialog([&](VDialog& prompt) {
        user.enter(prompt, XGetValueDialog::valueId, "Ny");
        user.click(prompt, okId);
    });
    user.click(dialog, Id::Rename);
    EXPECT_THAT(dialog.selectedFunctions(), ElementsAre("Ny"));
    EXPECT_TRUE(FunctionUse(library, "Ny"));

    // The answer has to be waiting before the click, since the question comes up during it.
    world.answer(Answer::Yes);
    user.click(dialog, Id::Delete);
    EXPECT_THAT(world.takeMessages(), ElementsAre("Är du säker?"_1252));
    EXPECT_FALSE(FunctionUse(library, "Ny"));
    EXPECT_THAT(user.itemsOf(dialog, Id::FunctionList), testing::Not(testing::Contains("Ny")));
}

TEST_F(ModelLanguage, ClosingAChangedEditorAsks) {
    XModLangEditor& editor = newEditor();
    typeSource(editor, fixed(faultySource));
    // Becomes false when the window is destroyed. After a close the test may ask only this
    // pointer, as the reference `editor` may refer to nothing by then.
    const WindowPointer alive(&editor);

    world.answer(Answer::Cancel);
    VView::closeView(&editor);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(editor.sourceBox().isModified());
    EXPECT_THAT(world.takeMessages(), ElementsAre(HasSubstr("Spara ändringar?"_1252)));

    // A save that fails keeps the editor, its text and its mark.
    std::string path(FX_PATH_BUFFER_LENGTH, '\0');
    // Writes a C string into the larger buffer. The cut to strlen on the next line is needed
    // before the suffix is added, because it would otherwise land after the zeros that fill the
    // rest.
    FXGetFileName(path.data(), library.c_str(), distance.c_str());
    path.resize(std::strlen(path.c_str()));
    path += ".fns";  // the source
    // The stored source is kept aside, so that the function can be made whole again for the last
    // part of the test.
    const std::string kept = files::read(path).value_or("");
    ASSERT_TRUE(files::remove(path));
    // A folder under the file's own name makes writing the source fail, while the function
    // otherwise stays in the library.
    ASSERT_TRUE(files::createFolders(path));
    world.answer(Answer::Yes);
    VView::closeView(&editor);
    ASSERT_TRUE(alive);
    EXPECT_EQ(editor.sourceBox().getText(), fixed(faultySource));
    EXPECT_TRUE(editor.sourceBox().isModified());
    EXPECT_THAT(world.takeMessages(), SizeIs(2));  // the question and the failure
    files::remove(path);
    // With the file back in place, the same answer to the same question now stores the text and
    // closes the editor.
    ASSERT_TRUE(files::save(path, kept));

    world.answer(Answer::Yes);
    VView::closeView(&editor);
    EXPECT_FALSE(alive);
    EXPECT_EQ(storedSource(distance), fixed(faultySource));
}

TEST_F(ModelLanguage, PrintsTheVisibleBoxAndStaysWhileAJobRuns) {
    WinPrinter printer(context.ini());
    // The lambda refers to the local printer, so the source is reset before the test ends and the
    // printer goes out of scope.
    setPrinterSource([&printer]() -> WinPrinter& { return printer; });
    XModLangEditor& editor = newEditor();
    std::string longSource;
    for (int line = 0; line < 300; ++line)
        longSource += "// line " + std::to_string(line) + "\r\n";
    typeSource(editor, longSource);
    ASSERT_TRUE(editor.canPrint());
    editor.print();
    EXPECT_GT(world.printedPages(1), 1);
    // Under the title and the clock's time, its letters right on the page.
    EXPECT_THAT(world.printedText(1), HasSubstr("Avstånd - Indikatorer   2024-06-14 12.00.00"));
    EXPECT_THAT(world.printedText(1), HasSubstr("// line 299"));
    editor.toggleHelp();
    editor.print();
    // The second job prints the help box, which is now the visible one: a single page without a
    // line of the source.
    EXPECT_EQ(world.printedPages(2), 1);
    EXPECT_THAT(world.printedText(2), Not(HasSubstr("// line")));

    editor.toggleHelp();
    // Without the mark, closing asks no question. Only the running print job can then keep the
    // editor open, and that is what the next checks are about.
    editor.sourceBox().setModified(false);
    const WindowPointer alive(&editor);
    ASSERT_NE(printer.beginPrinting(), nullptr);
    VView::closeView(&editor);
    EXPECT_TRUE(alive);
    printer.endPrinting();
    setPrinterSource({});
    VView::closeView(&editor);
    EXPECT_FALSE(alive);
}

TEST_F(ModelLanguage, ASourceTypedInPlaceOfALostOneIsAskedAboutAtClosing) {
    // The function is made and its editor closed again, so that only the file of its source has to
    // be removed.
    VView::closeView(&newEditor("Utan"));
    std::string path(FX_PATH_BUFFER_LENGTH, '\0');
    FXGetFileName(path.data(), library.c_str(), "Utan");
    // c_str() ends the path at its first zero, so the suffix joins the path itself and not the
    // filled-up buffer.
    ASSERT_TRUE(files::remove(path.c_str() + std::string(".fns")));

    auto& editor = *new XModLangEditor("Utan", library);
    ASSERT_FALSE(editor.sourceBox().isReadOnly());
    // The message names the function whose source could not be read. The box still opens
    // empty-handed but writable, so a new text can be typed in.
    EXPECT_THAT(world.takeMessages(), ElementsAre(HasSubstr("Utan")));
    typeSource(editor, fixed(faultySource));
    world.answer(Answer::Cancel);
    user.close(editor);
    EXPECT_THAT(world.takeMessages(), ElementsAre("Spara ändringar?"_1252));
    world.answer(Answer::Yes);
    user.close(editor);
    EXPECT_EQ(storedSource("Utan"), fixed(faultySource));
}

TEST_F(ModelLanguage, ASecretSourceShowsItsSignatureAndIsNeverStored) {
    XModLangEditor& first = newEditor("Hemlig");
    typeSource(first, fixed(faultySource));
    ASSERT_TRUE(first.save());
    VView::closeView(&first);
    std::string path(FX_PATH_BUFFER_LENGTH, '\0');
    FXGetFileName(path.data(), library.c_str(), "Hemlig");
    // The mark is set on the path without a suffix, and before the second editor opens, since that
    // editor decides on loading whether its source can be shown.
    FXSetSourceCodeIsSecret(path.c_str());

    auto& editor = *new XModLangEditor("Hemlig", library);
    EXPECT_THAT(editor.getTitle(), testing::EndsWith(" [Skrivskyddad]"));
    // Instead of the source, the box shows the signature, made from the function's parameters and
    // not copied from the text that was typed.
    EXPECT_THAT(editor.sourceBox().getText(), testing::StartsWith("Hemlig(c: realvector;"));
    EXPECT_TRUE(editor.compileFunction());
    editor.toggleHelp();
    // Only the source is closed to changes. The help text can still be written and is what the
    // save below stores.
    editor.helpBox().replaceSelection("Hjälp"_1252);
    EXPECT_TRUE(editor.save());
    EXPECT_THAT(world.takeMessages(), IsEmpty());
    // Compiling again after the save tells whether the source is intact: had the save written the
    // signature from the box over it, there would be no body left to compile.
    EXPECT_TRUE(editor.compileFunction());
    EXPECT_EQ(loadFunctionTextByName(library, "Hemlig", FunctionTextKind::Help).text, "Hjälp"_1252);
}

TEST_F(ModelLanguage, AReadOnlyBoxBeepsAtEveryKeyAndAWritableOneNever) {
    XModLangEditor& first = newEditor("Hemlig");
    ASSERT_TRUE(first.save());
    VView::closeView(&first);
    std::string path(FX_PATH_BUFFER_LENGTH, '\0');
    FXGetFileName(path.data(), library.c_str(), "Hemlig");
    FXSetSourceCodeIsSecret(path.c_str());
    int beeps = 0;
    // The hook given back is the one in force before. It is restored at the end because the new
    // one refers to the local counter.
    const BeepHook speaker = setBeepHook([&] { ++beeps; });

    auto& editor = *new XModLangEditor("Hemlig", library);
    editor.sourceBox().takeFocus();
    user.press(Key::Down);
    user.type("x");
    // One beep for the arrow key and one for the letter: in a read-only box even a key that would
    // change nothing beeps.
    EXPECT_EQ(beeps, 2);
    editor.toggleHelp();
    editor.helpBox().takeFocus();
    user.press(Key::Down);
    user.type("x");
    // The count stays at 2, since the help box of the same function is writable and takes both
    // keys in silence.
    EXPECT_EQ(beeps, 2);
    setBeepHook(speaker);
}

TEST_F(ModelLanguage, TheStateBlockRestoresTheEditor) {
    XModLangEditor& editor = newEditor();
    editor.toggleHelp();
    const ParameterBlock block = closeKeepingState(editor);
    EXPECT_EQ(block.intOr("HelpMode"), 1);
    EXPECT_EQ(block.textOr("FuncName", ""), distance);

    // Both names are left empty, so the function, its library and the help mode must all come from
    // the block.
    auto& restored = *new XModLangEditor({}, {}, &block);
    EXPECT_TRUE(restored.showsHelp());
    EXPECT_EQ(restored.getTitle(), "Funktionsredigerare:  Avstånd - Indikatorer [Hjälpfil]"_1252);
}

TEST_F(ModelLanguage, AnEditorRestoredMinimisedComesBackWithItsButtonRowInSight) {
    XModLangEditor& editor = newEditor();
    editor.setRectangle(VRectangle::fromSize(30, 20, 600, 400));
    // Recorded at a known window size. The restored editor must lay out its box in the same place,
    // which it can only do if the row of buttons gets its room.
    const VRectangle shown = editor.sourceBox().getBounds();
    const std::string source = editor.sourceBox().getText();
    ParameterBlock block = closeKeepingState(editor);

    // Makes the saved state that of a minimised window, as the assert on the placement confirms; a
    // maximised one is saved as 1.
    block.setInt("winState", 2);
    auto& restored = *new XModLangEditor({}, {}, &block);
    ASSERT_EQ(restored.placement().state, WindowState::Minimized);
    restored.restore();
    EXPECT_EQ(restored.sourceBox().getBounds(), shown);
    EXPECT_EQ(restored.sourceBox().getText(), source);
}

TEST_F(ModelLanguage, AnEditorRestoredForAMissingFunctionStaysEmptyAndItsSaveSaysWhy) {
    ParameterBlock block;
    block.setInt("HelpMode", 1);
    block.setInt("ShowBtns", 1);
    block.setText("FuncName", "Borta");
    block.setText("LibName", library);
    auto& restored = *new XModLangEditor({}, {}, &block);
    ASSERT_THAT(world.takeMessages(), SizeIs(1));  // the library's own text
    // The block asks for the help mode, but since nothing could be loaded the editor stays on the
    // source side, and its title has no help mark.
    EXPECT_FALSE(restored.showsHelp());
    EXPECT_EQ(restored.getTitle(), "Funktionsredigerare:  Borta - Indikatorer");

    // The check box switches at the first click, and Save tells why it cannot store.
    user.click(restored.helpCheckBox());
    EXPECT_TRUE(restored.showsHelp());
    EXPECT_FALSE(restored.save());
    EXPECT_THAT(world.takeMessages(), SizeIs(1));
}

TEST_F(ModelLanguage, AWorkspaceRestoresTheDialogOnItsLibraryAndAMaximisedEditor) {
    showFunctionDialog(window);
    user.choose(*functionDialog(), Id::LibraryBox, library);
    XModLangEditor& editor = newEditor();
    editor.maximize();
    ParameterBlock states;
    saveModelDialogStates(states);
    const std::optional<ParameterBlock> block = XModLangEditor::storage().save(editor);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->intOr("winState"), 1);
    // Dialogs and editor are removed after their states are saved, so whatever is found below can
    // come only from the two blocks.
    destroyModelLanguageGlobals();
    VView::closeView(&editor);

    // Before the frame is on the screen, the dialog waits for it.
    restoreModelDialogStates(states, false);
    ASSERT_TRUE(functionDialog());
    EXPECT_FALSE(functionDialog()->isShown());
    showWaitingModelDialogs();
    EXPECT_TRUE(functionDialog()->isShown());
    EXPECT_EQ(functionDialog()->currentLibrary(), library);
    XModLangEditor::storage().restore(*block);
    const std::vector<XModLangEditor*> editors = XModLangEditor::editorsOf(distance, library);
    ASSERT_THAT(editors, SizeIs(1));
    // The restored editor is handed to the frame as the window to maximise, and the test looks for
    // it there.
    EXPECT_EQ(window.windowToMaximize(), editors[0]);
}

// At start-up the workspace comes back before the frame is shown, and an editor opened then would lie behind
// it.
TEST_F(ModelLanguage, ThePresentationEditorThatARestoredEditorReopensWaitsForTheFrame) {
    XModLangEditor& editor = newEditor();
    editor.showPresentation();
    const ParameterBlock block = closeKeepingState(editor);
    ASSERT_EQ(block.intOr("pres"), 1);
    // Closes the presentation editor that showPresentation opened, so the one counted below is the
    // one that the restored editor reopens.
    closeModelLanguageDialogs();

    window.hide();
    // The order is that of a start: first the documents, then the dialogs, then the frame is
    // shown. The presentation editor exists from the first step on but stays hidden until
    // showWaitingModelDialogs.
    new XModLangEditor({}, {}, &block);
    restoreModelDialogStates(ParameterBlock(), false);  // the frame's own windows follow the documents
    ASSERT_THAT(openPresEditors(), SizeIs(1));
    EXPECT_FALSE(openPresEditors()[0]->isShown());
    window.show();
    showWaitingModelDialogs();
    EXPECT_TRUE(openPresEditors()[0]->isShown());
}

TEST_F(ModelLanguage, ErrorsOfAClosedEditorOpenItOnADoubleClick) {
    for (const char* name : {"Fel1", "Fel2"}) {
        XModLangEditor& editor = newEditor(name);
        typeSource(editor, faultySource);
        // A faulty text can be saved, as saving does not compile. Both functions are then closed,
        // so the errors have no editor to go to.
        ASSERT_TRUE(editor.save());
        VView::closeView(&editor);
    }
    showFunctionDialog(window);
    XFunctionDialog& dialog = *functionDialog();
    user.choose(dialog, Id::LibraryBox, library);
    user.choose(dialog, Id::FunctionList, "Fel1");
    // Ctrl adds the second function to the choice. Compile takes both, and their errors, one each,
    // end up in the same list.
    user.choose(dialog, Id::FunctionList, "Fel2", Key::Ctrl);
    user.click(dialog, Id::Compile);
    ASSERT_THAT(errorLines(), SizeIs(2));
    // The title names the function of the selected line.
    EXPECT_EQ(compileErrorWindow()->getTitle(), "Kompileringsfel: Fel1 - Indikatorer");
    user.click(compileErrorWindow()->list(), {30, 5});
    // The click gave the list the focus, so the key moves the selection to the second row, the
    // error of the other function.
    user.press(Key::Down);
    EXPECT_EQ(compileErrorWindow()->getTitle(), "Kompileringsfel: Fel2 - Indikatorer");

    // The double click on the first row opens the editor of its function and also selects the
    // span, as a click does with an open editor.
    user.doubleClick(compileErrorWindow()->list(), {30, 5});
    const std::vector<XModLangEditor*> editors = XModLangEditor::editorsOf("Fel1", library);
    ASSERT_THAT(editors, SizeIs(1));
    EXPECT_EQ(editors[0]->sourceBox().selectedText(), "y");

    user.close(*compileErrorWindow());
    EXPECT_FALSE(compileErrorWindow()->isShown());
    ParameterBlock states;
    saveModelDialogStates(states);
    // The window was only hidden, and its block says so with 0. The default of -1 would show up if
    // the key were not written at all.
    EXPECT_EQ(states.block("ComErr")->intOr("z", -1), 0);
    restoreModelDialogStates(states);
    EXPECT_FALSE(compileErrorWindow()->isShown());
}

TEST_F(ModelLanguage, NewAsksForANameAndOpensAnEditor) {
    showFunctionDialog(window);
    XFunctionDialog& dialog = *functionDialog();
    user.choose(dialog, Id::LibraryBox, library);
    user.whenDialog([&](VDialog& prompt) {
        user.enter(prompt, XGetValueDialog::valueId, distance);
        user.click(prompt, okId);
    });
    user.click(dialog, Id::New);
    ASSERT_THAT(XModLangEditor::editorsOf(distance, library), SizeIs(1));
    EXPECT_THAT(dialog.selectedFunctions(), ElementsAre(distance));

    // The same call shows the dialog and, when it is shown already, hides it.
    showFunctionDialog(window);
    EXPECT_FALSE(isFunctionDialogShown());
}

TEST_F(ModelLanguage, MoveOffersTheOtherWritableLibraries) {
    ASSERT_TRUE(createModelFunction(library, distance, true, Feedback::Silent));
    showFunctionDialog(window);
    XFunctionDialog& dialog = *functionDialog();
    user.choose(dialog, Id::LibraryBox, library);
    ASSERT_THAT(dialog.selectedFunctions(), ElementsAre(distance));  // the first, chosen at the start
    user.whenDialog([&](VDialog& choice) {
        // The list must match exactly: neither the function's present library nor one that cannot
        // be written to is offered.
        EXPECT_THAT(user.itemsOf(choice, XGetValueDialog::valueId), ElementsAre("Handelsmodeller"));
        user.click(choice, okId);
    });
    user.click(dialog, Id::Move);
    EXPECT_TRUE(FunctionUse("Handelsmodeller", distance));

    // Without another, there is nowhere to go.
    std::vector<std::string> functions;
    FXError error{};
    // The names are collected before anything is deleted, as a deletion would shift the indexes
    // that the loop counts by. The function moved above is among them.
    for (int index = 0; index < FXGetNumberOfFunsByLibName("Handelsmodeller", &error); ++index) {
        char function[FX_ID_LENGTH] = {};
        FXGetFunNameByLibName("Handelsmodeller", index, function, &error);
        functions.emplace_back(function);
    }
    for (const std::string& function : functions)
        ASSERT_TRUE(deleteModelFunction("Handelsmodeller", function, Feedback::Silent)) << function;
    // The library goes once its functions are gone. No answer to a dialog is prepared after this,
    // because Move now has only a message to give.
    ASSERT_TRUE(deleteFunctionLibrary("Handelsmodeller", Feedback::Silent));
    user.click(dialog, Id::Move);
    EXPECT_THAT(world.takeMessages(), ElementsAre(HasSubstr("Finns inget bibliotek att flytta till.")));
}

TEST_F(ModelLanguage, ShowContentsOpensTheViewer) {
    XModLangEditor& editor = newEditor();
    typeSource(editor, fixed(faultySource));
    ASSERT_TRUE(editor.save());
    showFunctionDialog(window);
    XFunctionDialog& dialog = *functionDialog();
    user.choose(dialog, Id::LibraryBox, library);
    ASSERT_THAT(dialog.selectedFunctions(), ElementsAre(distance));
    // In the corner of the work area there is room beside the dialog for the viewer.
    dialog.setPosition(workArea().left, workArea().top);
    user.click(dialog, Id::ShowContents);
    ASSERT_TRUE(dialog.viewer());
    // It opens beside the dialog, not over it.
    EXPECT_TRUE(dialog.viewer()->getBounds().intersect(dialog.getBounds()).isEmpty());
    // Uniting the viewer's bounds with the work area changes nothing only if the viewer lies
    // wholly inside it.
    EXPECT_EQ(workArea().unite(dialog.viewer()->getBounds()), workArea());
    EXPECT_EQ(dialog.viewer()->getTitle(), "Avstånd - Indikatorer"_1252);
    // The second parameter is indented to stand under the first: the name and its bracket take
    // eight characters, and so do the spaces.
    EXPECT_THAT(dialog.viewer()->upperText(),
                testing::StartsWith("Avstånd(c: realvector;\r\n        n: integer): realvector;"_1252));

    // The viewer goes and comes back with the dialog, however it is hidden, while the box stays checked.
    for (const auto& hide : std::vector<std::function<void()>>{[&] { showFunctionDialog(window); },
                                                               [&] { user.click(dialog, Id::Close); }}) {
        hide();
        EXPECT_FALSE(dialog.viewer()->isShown());
        showFunctionDialog(window);
        EXPECT_TRUE(dialog.viewer()->isShown());
    }
    // This click takes the check from the box. The two calls after it hide the dialog and show it
    // again, and the viewer now stays away.
    user.click(dialog, Id::ShowContents);
    EXPECT_FALSE(dialog.viewer()->isShown());
    showFunctionDialog(window);
    showFunctionDialog(window);
    EXPECT_FALSE(dialog.viewer()->isShown());
}

TEST_F(ModelLanguage, EscapeHidesTheDialogAndRunsNothing) {
    showFunctionDialog(window);
    XFunctionDialog& dialog = *functionDialog();
    user.choose(dialog, Id::LibraryBox, library);
    dialog.functionList().takeFocus();
    user.press(Key::Escape);
    EXPECT_FALSE(dialog.isShown());
    EXPECT_THAT(charts(), IsEmpty());
}

TEST_F(ModelLanguage, SaveAsMovesTheEditorToTheNewFunction) {
    XModLangEditor& editor = newEditor();
    typeSource(editor, fixed(faultySource));
    // Changes the second text as well and leaves the help in view, so Save as has to store both
    // texts and keep the editor in its mode.
    editor.toggleHelp();
    editor.helpBox().replaceSelection("Hjälp"_1252);
    user.whenDialog([&](VDialog& dialog) {
        user.enter(dialog, XSaveLoadDialog::libraryId, "Egna");
        user.enter(dialog, XSaveLoadDialog::nameId, "Kopia");
        user.click(dialog, okId);
    });
    editor.saveAs();
    EXPECT_EQ(editor.getTitle(), "Funktionsredigerare:  Kopia - Egna [Hjälpfil]"_1252);
    EXPECT_FALSE(editor.sourceBox().isModified());
    EXPECT_FALSE(editor.helpBox().isModified());
    EXPECT_EQ(loadFunctionTextByName("Egna", "Kopia", FunctionTextKind::Source).text, fixed(faultySource));
    EXPECT_EQ(loadFunctionTextByName("Egna", "Kopia", FunctionTextKind::Help).text, "Hjälp"_1252);
    EXPECT_NE(storedSource(distance), fixed(faultySource)) << "the old function keeps its text";
    // The editor is the same object and is now found under its new name.
    EXPECT_THAT(XModLangEditor::editorsOf("Kopia", "Egna"), ElementsAre(&editor));
}

TEST_F(ModelLanguage, SaveFunctionChecksThePair) {
    ASSERT_TRUE(createModelFunction(library, "Annan", true, Feedback::Silent));
    std::string function = distance;
    std::string lib = library;
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(dialog.getTitle(), "Spara funktion");
        EXPECT_THAT(user.itemsOf(dialog, XSaveLoadDialog::libraryId), testing::Not(testing::Contains("Std")));
        EXPECT_TRUE(user.hasFocus(dialog, XSaveLoadDialog::nameId));  // the name is typed first
        // OK with nothing typed is refused, although a name was passed in. A refused pair leaves
        // the dialog open for the next try, and taking the messages each time keeps the checks
        // apart.
        user.click(dialog, okId);
        EXPECT_THAT(world.takeMessages(), ElementsAre(HasSubstr("Ogiltigt namn.")));
        user.enter(dialog, XSaveLoadDialog::nameId, "Annan");
        user.click(dialog, okId);
        EXPECT_THAT(world.takeMessages(), ElementsAre(HasSubstr("Funktionen finns redan.")));
        user.enter(dialog, XSaveLoadDialog::libraryId, "Egna");
        user.enter(dialog, XSaveLoadDialog::nameId, "Ny");
        user.click(dialog, okId);
    });
    ASSERT_TRUE(askFunctionName(&window, function, lib));
    EXPECT_EQ(lib, "Egna");
    // The question itself makes the function in the library it was given, and not just the pair of
    // names.
    EXPECT_TRUE(FunctionUse("Egna", "Ny"));

    // The editor's own pair is taken as it stands.
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(user.textOf(dialog, XSaveLoadDialog::libraryId), "Egna");
        // This name exists by now, yet it is accepted without the message that `Annan` got,
        // because it is the pair the caller came with.
        user.enter(dialog, XSaveLoadDialog::nameId, "Ny");
        user.click(dialog, okId);
    });
    ASSERT_TRUE(askFunctionName(&window, function, lib));
    EXPECT_EQ(function, "Ny");
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

using PresId = XPresentationDialog::Id;

TEST_F(ModelLanguage, APlainClickChoosesOneFunctionOrPresentationAndCtrlAddsOne) {
    showPresentationDialog(window);
    XPresentationDialog& presentations = *presentationDialog();
    user.choose(presentations, PresId::LibraryBox, "Oscillatorer");
    const std::vector<std::string> names = user.itemsOf(presentations, PresId::PresentationList);
    // The first entry is chosen when the library opens, so the test picks the second and third to
    // see the choice change.
    ASSERT_GE(names.size(), 3U);
    user.choose(presentations, PresId::PresentationList, names[1]);
    EXPECT_THAT(presentations.selectedPresentations(), ElementsAre(names[1]));
    user.choose(presentations, PresId::PresentationList, names[2], Key::Ctrl);
    EXPECT_THAT(presentations.selectedPresentations(), ElementsAre(names[1], names[2]));

    showFunctionDialog(window);
    XFunctionDialog& functions = *functionDialog();
    user.choose(functions, Id::LibraryBox, library);
    const std::vector<std::string> functionNames = user.itemsOf(functions, Id::FunctionList);
    ASSERT_GE(functionNames.size(), 2U);
    user.choose(functions, Id::FunctionList, functionNames[1]);
    EXPECT_THAT(functions.selectedFunctions(), ElementsAre(functionNames[1]));
}

TEST_F(ModelLanguage, ADoubleClickEditsThePresentation) {
    showPresentationDialog(window);
    XPresentationDialog& dialog = *presentationDialog();
    user.choose(dialog, PresId::LibraryBox, "Oscillatorer");
    const std::string name = user.itemsOf(dialog, PresId::PresentationList).at(1);
    user.doubleClickItem(dialog, PresId::PresentationList, name);
    XPresEditDialog* editor = findOpenPresEditor("Oscillatorer", name);
    ASSERT_NE(editor, nullptr);
    editor->cancel(false);
}

TEST_F(ModelLanguage, PresentationsAreRenamedOneByOneAndDeletedByLibrary) {
    ASSERT_TRUE(XPresentationFile::instance().addCategory("Tom"));
    showPresentationDialog(window);
    XPresentationDialog& dialog = *presentationDialog();
    user.choose(dialog, PresId::LibraryBox, "Oscillatorer");
    const std::vector<std::string> before = user.itemsOf(dialog, PresId::PresentationList);
    ASSERT_GE(before.size(), 3U);
    // Ctrl keeps the entry that was chosen at the start and adds these two, which makes three.
    user.choose(dialog, PresId::PresentationList, before[1], Key::Ctrl);
    user.choose(dialog, PresId::PresentationList, before[2], Key::Ctrl);
    ASSERT_THAT(dialog.selectedPresentations(), SizeIs(3));
    for (const char* answer : {"Ett", "", "Tre"}) {
        // The three answers wait in a row, one for each prompt. `answer` is captured by value
        // because the loop is over when the prompts appear; the empty text stands for Cancel.
        user.whenDialog([&, answer](VDialog& prompt) {
            if (*answer == 0) {
                user.click(prompt, cancelId);
                return;
            }
            user.enter(prompt, XGetValueDialog::valueId, answer);
            user.click(prompt, okId);
        });
    }
    user.click(dialog, PresId::Rename);
    // The cancelled prompt skips only its own entry: the first becomes `Ett`, the second keeps its
    // name and the third becomes `Tre`. The order is left open, as new names may be listed
    // elsewhere.
    EXPECT_THAT(dialog.selectedPresentations(), testing::UnorderedElementsAre("Ett", before[1], "Tre"));

    user.choose(dialog, PresId::LibraryBox, "Tom");
    world.answer(Answer::Yes);
    // The library is empty, so there is no presentation to choose and Delete is about the library
    // itself.
    user.click(dialog, PresId::Delete);
    ASSERT_THAT(world.messages(), SizeIs(1));
    // The caption is read through messages(), which leaves the list as it is; takeMessages empties
    // it.
    EXPECT_EQ(world.messages()[0].caption, "Ta bort bibliotek");
    EXPECT_THAT(world.takeMessages(), ElementsAre("Är du säker?"_1252));
    EXPECT_FALSE(XPresentationFile::instance().findCategory("Tom"));
}

TEST_F(ModelLanguage, CtrlAsksForAnOptimisationNameWhereTheSettingsAllowIt) {
    showPresentationDialog(window);
    XPresentationDialog& dialog = *presentationDialog();
    user.choose(dialog, PresId::LibraryBox, "Oscillatorer");
    const std::string first = user.itemsOf(dialog, PresId::PresentationList).at(0);
    ASSERT_THAT(dialog.selectedPresentations(), ElementsAre(first));

    // Without the setting, Ctrl renames as ever.
    user.whenDialog([&](VDialog& prompt) {
        EXPECT_EQ(user.textOf(prompt, XGetValueDialog::valueId), first);
        user.click(prompt, cancelId);
    });
    // The prompt opens with the present name and is cancelled, so the same presentation is still
    // chosen for the second try.
    user.click(dialog, PresId::Rename, Key::Ctrl);
    EXPECT_THAT(world.takeMessages(), IsEmpty());

    // With it, an indicator has no optimisation name to take.
    ASSERT_TRUE(context.ini().setInt("OPT", "OPTSU", 1));
    // The same click no longer opens a prompt but gives a message that names the presentation, and
    // the choice stays.
    user.click(dialog, PresId::Rename, Key::Ctrl);
    EXPECT_THAT(world.takeMessages(), ElementsAre(HasSubstr(first)));
    EXPECT_THAT(dialog.selectedPresentations(), ElementsAre(first));
}

TEST_F(ModelLanguage, RunOpensAKeptChartAndEscapeOnlyHides) {
    showPresentationDialog(window);
    XPresentationDialog& dialog = *presentationDialog();
    user.choose(dialog, PresId::LibraryBox, "Oscillatorer");
    user.click(dialog, PresId::Run);
    ASSERT_THAT(charts(), SizeIs(1));
    EXPECT_TRUE(bag.windowKinds.at(WindowKind::Chart).save(*charts()[0]));
    // The focus goes back to the dialog, so that Escape reaches it and not the new chart.
    dialog.takeFocus();
    user.press(Key::Escape);
    EXPECT_FALSE(isPresentationDialogShown());
    EXPECT_THAT(charts(), SizeIs(1));

    ParameterBlock states;
    saveModelDialogStates(states);
    // The library is saved with the dialog's state even though the dialog is hidden at that
    // moment.
    EXPECT_EQ(states.block("PresDlg")->textOr("cat", ""), "Oscillatorer");
}
}  // namespace
}  // namespace morvalen
