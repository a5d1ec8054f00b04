/*
 * Checks the model and script editor: how it loads, saves, prints, closes and restores its text,
 * and what running a sheet opens. Editors are made either directly on the frame or by a command,
 * then worked through typed keys, queued dialogs and commands. The results are read from the
 * files, the title, the modified flag and the number of windows. Several tests chain their steps,
 * so a count of windows or messages near the end includes what earlier steps left.
 */
#include "CommandTest.h"
#include "app/dialogs/choosers/GetVpr.h"
#include "app/dialogs/print/WinPrinter.h"
#include "app/workspace/panel/OpenModelDlg.h"
#include "app/workspace/simplemodel/SimpleModelEditor.h"
#include "foundation/ui/draw/VPort.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

using enum CommandId;
using Kind = ModelEditor::Kind;

class Editor : public CommandTest {
protected:
    // The editor is not deleted here: it lives among the frame's windows until it is closed. A
    // bare file name is looked up in the folder of its kind.
    ModelEditor& open(const std::string& name, Kind kind = Kind::Model) {
        return *new ModelEditor(frame(), name, kind);
    }
};

TEST_F(Editor, SavesWholeLinesAndAddsNoEmptyOnes) {
    const std::string longLine(600, 'x');
    const std::string file = world.write(folders().models + "a.qxm", "Å\n"_1252 + longLine);
    ModelEditor& window = open("a.qxm");
    // The file lacks a final line end. The first save adds it; the second must not add another.
    EXPECT_TRUE(window.save() && window.save());
    EXPECT_EQ(world.read(file), "Å\r\n"_1252 + longLine + "\r\n");

    // A selection of -1, -1 puts the caret at the end of the text.
    window.textControl().setSelection(-1, -1);
    user.type("slut");
    // Writes a copy under another name: the title keeps the old file, and the text still counts as
    // modified.
    EXPECT_TRUE(window.saveAs("model.run"));
    EXPECT_THAT(world.read(folders().models + "model.run"), testing::EndsWith("x\r\nslut\r\n"));
    EXPECT_EQ(window.getTitle(), file);
    EXPECT_TRUE(window.textControl().isModified());
}

TEST_F(Editor, PrintsItsTextUnderItsTitleAndStaysWhileAJobRuns) {
    std::string text;
    // Enough lines to need more than one page.
    for (int line = 0; line < 200; ++line)
        text += "line " + std::to_string(line) + "\n";
    world.write(folders().models + "long.qxm", text);
    ModelEditor& window = open("long.qxm");
    ASSERT_TRUE(frame().commands().isEnabled(Print));
    run(Print);
    EXPECT_GE(world.printedPages(1), 2);
    EXPECT_THAT(world.printedText(1), HasSubstr(window.getTitle() + "   2024-06-14 12.00.00"));

    // An unfinished job must keep the window open, since closing is refused until endPrinting().
    VPort* job = frame().getPrinter().beginPrinting();
    ASSERT_NE(job, nullptr);
    // Turns false once the window is destroyed. The plain reference must not be used after that.
    const WindowPointer alive(&window);
    user.close(window);
    EXPECT_TRUE(alive);
    frame().getPrinter().endPrinting();
    user.close(window);
    EXPECT_FALSE(alive);
}

TEST_F(Editor, ClosesOnlyWhenItsTextIsSavedOrGivenUp) {
    // The template gives the new script unsaved text, so closing it has something to ask about.
    world.write(folders().autopilots + "commands.dat", "Rem\r\n");
    run(NewAutoPilot);
    const WindowPointer window = editor();
    world.answer(Answer::Cancel);
    user.close(*window);
    // Yes leads on to the file dialog, and cancelling that must keep the window too.
    world.answer(Answer::Yes);
    willCancel();
    user.close(*window);
    world.answer(Answer::Cancel);
    run(Exit);
    ASSERT_TRUE(window && !frame().isClosing());
    // messages() only looks and leaves them in place, so the count at the end still includes
    // these.
    EXPECT_EQ(world.messages().front().caption, "Morvalen - noname.qxp");

    world.answer(Answer::Yes);
    willChoose("Autopilot", "Min");
    user.close(*window);
    EXPECT_FALSE(window);
    EXPECT_EQ(world.read(folders().autopilots + "Min.qxp"), "Rem\r\n");
    EXPECT_THAT(files::list(folders().autopilots, "Min.*"), ElementsAre("Min.qxp"));

    run(NewAutoPilot);
    world.answer(Answer::No);
    run(Exit);
    EXPECT_TRUE(frame().isClosing());
    // Five questions in all: Cancel, Yes with a cancelled dialog, Cancel at Exit, Yes with a file
    // name, and No at the last Exit.
    EXPECT_EQ(world.takeMessages(), std::vector<std::string>(5, "Spara ändringar före avslut?"_1252));
}

TEST_F(Editor, ANewScriptShowsItsOwnTextOrElseTheTemplateToBeSaved) {
    // The return type must be stated: deduced, it would be a plain VTextEditor, a copy rather than
    // the control in the window.
    const auto newScript = [this]() -> VTextEditor& {
        run(NewAutoPilot);
        return editor()->textControl();
    };
    VTextEditor& empty = newScript();
    EXPECT_EQ(empty.getText(), "");
    EXPECT_TRUE(empty.isModified());

    world.write(folders().autopilots + "commands.dat", "Rem\r\n");
    EXPECT_EQ(newScript().getText(), "Rem\r\n");
    // With both files present, the script's own text wins over the template. It comes from its own
    // file, so it starts unmodified, while the template's text still has to be saved.
    world.write(folders().autopilots + "noname.qxp", "Chart ALFA\n");
    VTextEditor& own = newScript();
    EXPECT_EQ(own.getText(), "Chart ALFA\r\n");
    EXPECT_FALSE(own.isModified());
}

TEST_F(Editor, TheAnalystPanelListsAScriptAsItIsSaved) {
    OpenModelDlg& panel = frame().analystPanel();
    panel.kindList().selectIndex(panel.kindList().findExact("Autopiloter"));
    panel.fillList();
    run(NewAutoPilot);
    // The list is not filled again after this, so saving itself must add the entry, shown without
    // its extension.
    ASSERT_TRUE(editor()->saveAs("Ny.qxp"));
    EXPECT_GE(panel.itemList().findExact("Ny"), 0);
}

TEST_F(Editor, AFailedSaveChangesNothing) {
    const std::string file = world.write(folders().models + "a.qxm", "old\r\n");
    files::setReadOnly(file, true);
    ModelEditor& window = open("a.qxm");
    user.type("new");
    // Run saves first. The save fails on the read-only file, so no chart opens and the editor
    // remains the only window.
    run(CommandId::Run);
    EXPECT_THAT(world.takeMessages(), ElementsAre(HasSubstr(file)));
    EXPECT_EQ(window.getTitle(), "a.qxm");
    EXPECT_TRUE(window.textControl().isModified());
    EXPECT_EQ(windowCount(), 1U);

    // A model still called noname has no file of its own, so save() asks for one; cancelling makes
    // it return false and write nothing.
    willCancel();
    EXPECT_FALSE(open("noname.qxm").save());
    EXPECT_FALSE(files::exists(folders().models + "noname.qxm"));
}

TEST_F(Editor, AsksWhereToSaveAModelWhileTheScriptFolderIsMissing) {
    const std::string file = world.write(folders().models + "b.qxm", "old\r\n");
    ModelEditor& window = open("b.qxm");
    user.type("new");
    // Without this folder save() opens the file dialog even though b.qxm exists, and cancelling it
    // leaves file and text as they were.
    ASSERT_TRUE(files::removeTree(folders().autopilots));
    willCancel();
    EXPECT_FALSE(window.save());
    EXPECT_EQ(world.read(file), "old\r\n");
    EXPECT_TRUE(window.textControl().isModified());
}

TEST_F(Editor, TheEditKeysActOnceOnItsText) {
    VTextEditor& text = open("new.qxm").textControl();
    user.type("abc");
    EXPECT_FALSE(frame().commands().isEnabled(Cut));
    text.setSelection(0, 2);
    // Cutting "ab" leaves "c", and pasting at the end gives "cab". If a key acted twice, the paste
    // would give "cabab".
    user.press(Key::Ctrl | 'X');
    text.setSelection(-1, -1);
    user.press(Key::Ctrl | 'V');
    EXPECT_EQ(text.getText(), "cab");
    // Selects the "c" alone; a second Delete would also take the "a".
    text.setSelection(0, 1);
    run(Delete);
    EXPECT_EQ(text.getText(), "ab");
}

TEST_F(Editor, ComesBackMinimisedOrWithoutCaption) {
    ParameterBlock block;
    open("Exempel.qxm").saveState(block);
    block.setInt("Decorations", 0);
    // Still fits in an int, but adding a left edge to it may not; the window must open all the
    // same.
    block.setInt("w", 2'000'000'000);
    auto* bare = new ModelEditor(frame(), block);
    EXPECT_FALSE(bare->hasCaption());
    // This key brings the caption back and must not type its "/" into the text, which would mark
    // it modified.
    user.press(Key::PadDivide);
    EXPECT_TRUE(bare->hasCaption());
    EXPECT_FALSE(bare->textControl().isModified());

    block.setInt("w", 300);
    block.setInt("winState", 2);
    EXPECT_TRUE((new ModelEditor(frame(), block))->isIconic());
}

TEST_F(Editor, RunsTheExampleSheetOnTheItemAndOnTheList) {
    ModelEditor& window = open("Exempel.qxm");
    user.press(Key::Ctrl | 'R');
    ASSERT_TRUE(chart());
    EXPECT_EQ(chart()->mainItemCode(), "ALFA");

    // The new chart took over as active window, and the command needs the sheet to be active
    // again.
    window.activate();
    world.answer(Answer::No);
    run(RunOnObjectList);
    EXPECT_THAT(world.takeMessages(), ElementsAre(HasSubstr("Kommer att skapa 3 diagram.")));
    // No to this question lets the run go on: the editor, the first chart and 3 new charts make 5.
    EXPECT_EQ(windowCount(), 5U);

    window.activate();
    // A list of 21 brings a second question. The first No goes on to it, and the second stops the
    // run, so the count stays at 5.
    frame().objectList().setItems(std::vector<std::string>(21, "ALFA"));
    world.answer(Answer::No);
    world.answer(Answer::No);
    run(RunOnObjectList);
    EXPECT_THAT(world.takeMessages(), ElementsAre(testing::_, HasSubstr("21 diagram!")));
    EXPECT_EQ(windowCount(), 5U);
}

TEST_F(Editor, AFaultySheetShowsItsLineAndOpensNoChart) {
    world.write(folders().models + "fel.qxm", "BUY := CLOSE > 1\r\nSELL := CLOSE ? 2\r\n");
    open("fel.qxm");
    run(CommandId::Run);
    // Kept in a variable because the lines split from it are views into its text.
    const std::vector<std::string> messages = world.takeMessages();
    ASSERT_THAT(messages, ElementsAre(HasSubstr(" i rad 2")));
    const std::vector<std::string_view> lines = splitLines(messages[0]);
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(lines[0], "SELL := CLOSE ? 2");
    // The caret stands under the faulty character: "SELL := CLOSE " is 14 characters long, hence
    // 14 spaces.
    EXPECT_EQ(lines[1], "              ^");
    EXPECT_EQ(windowCount(), 1U);
}

TEST_F(Editor, TheSimpleModelOpensAChart) {
    user.whenDialog([this](VDialog& dialog) {
        for (const int object : {0, 1}) {
            // Choose opens the chooser inside the click, so its handler is queued first. That also
            // keeps the captured object alive while the handler runs.
            user.whenDialog([&](VDialog& chooser) {
                user.doubleClickItem(chooser, GetVpr::Id::Names, object == 0 ? "BETA" : "GAMMA");
            });
            user.click(dialog, SimpleModelEditor::idOf(object, SimpleModelEditor::ObjectControl::Choose));
        }
        user.click(dialog, okId);
    });
    run(CommandId::SimpleModel);
    ASSERT_TRUE(chart());
    EXPECT_EQ(chart()->mainItemCode(), "BETA");
}

}  // namespace
}  // namespace morvalen
