/*
 * Drives the commands that make, save, open, edit, export and delete documents through their
 * dialogs, and judges them by what is left on disk, in the ini, in the information database and in
 * the windows. A test queues dialog input and message answers first and runs the command last,
 * because the command uses them up while it runs. Workspaces and charts are compared through a
 * text description of the open windows, taken before saving and again after reopening. Messages
 * are taken between steps, so that a later check sees only those of its own step.
 */
#include <filesystem>

#include "CommandTest.h"
#include "app/charts/drawings/TrendLine.h"
#include "app/dialogs/documents/InfoEditDlg.h"
#include "app/dialogs/documents/SetEdit.h"
#include "app/host/Instruments.h"
#include "database/Qxdll.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

using enum CommandId;

class Documents : public CommandTest {
protected:
    // The item alone is enough to open a chart, under an empty ModelName. A failed ASSERT leaves
    // only this helper; the calling test goes on.
    void openChartWithLine(const std::string& item) {
        frame().windowBag().openModel(ModelName{}, {.item = item});
        ASSERT_TRUE(chart());
        chart()->firstPane()->add<TrendLine>(ChartPoint{Time::date(2024, 6, 3), 130},
                                             ChartPoint{Time::date(2024, 6, 10), 150});
    }

    /// Each window's title, bounds and drawings or text.
    [[nodiscard]] std::vector<std::string> describeWindows() const {
        std::vector<std::string> lines;
        for (DocumentWindow* window : frame().documents()) {
            const VRectangle bounds = window->placement().normal;
            lines.push_back(formatText("%s %d %d %d %d: ", window->getTitle(), bounds.left, bounds.top,
                                       bounds.right, bounds.bottom));
            // Whatever is not a MultiChart is cast to ModelEditor unchecked, so a test that calls
            // this may have only these two kinds of window open.
            if (const auto* shown = dynamic_cast<MultiChart*>(window))
                lines.back() += std::to_string(shown->firstPane()->countUserTrendLines());
            else
                lines.back() += static_cast<ModelEditor*>(window)->textControl().getText();
        }
        return lines;
    }

    // The question must be the only message, so earlier ones have to be taken before the call. The
    // name is copied into willChoose(), not moved, because the check still needs it.
    void remove(std::string type, std::string name) {
        willChoose(std::move(type), name);
        world.answer(Answer::Yes);
        run(DeleteDocument);
        EXPECT_THAT(world.takeMessages(), ElementsAre("Vill du ta bort " + name + "?"));
    }

    void willAddToList(std::string name) {
        user.whenDialog([=, this](VDialog& dialog) {
            user.enter(dialog, SetEdit::Id::SourceSearch, "GAM");
            user.click(dialog, SetEdit::Id::AddSelected);
            // A new list asks for its name after OK, and that handler must be queued before the
            // click that opens the dialog. The '\r' presses Enter, so no button is clicked there.
            // For a list that already has a file the tests pass an empty name.
            if (!name.empty())
                user.whenDialog(
                    [&](VDialog& asked) { user.enter(asked, CFileSelect::Id::Name, name + '\r'); });
            user.click(dialog, okId);
        });
    }
};

TEST_F(Documents, AWorkspaceComesBackAfterARestartAndADamagedOneHarmsNothing) {
    for (const char* item : {"ALFA", "BETA", "GAMMA"})
        openChartWithLine(item);
    willChoose("Autopilot", "Exempel");
    run(EditDocument);
    frame().fitChildren();  // as opening a workspace does
    const auto before = describeWindows();
    ASSERT_THAT(before, ElementsAre(testing::EndsWith(": 1"), testing::EndsWith(": 1"),
                                    testing::EndsWith(": 1"), HasSubstr("ChartObject")));
    willChoose("Arbetsytor", "Min");
    run(SaveDocument);

    // The windows are closed after the restart, so those described next can only come from the
    // workspace. Its dialog is accepted as it opens, so the saved workspace must already be
    // selected.
    start();
    frame().closeAllWindows(false);
    user.whenDialog([this](VDialog& dialog) { user.click(dialog, okId); });
    run(ChooseWorkspace);
    EXPECT_EQ(describeWindows(), before);
    EXPECT_EQ(editor()->kind(), ModelEditor::Kind::AutoPilot);

    // Half a file must be refused before the open windows are touched: one message, and the same
    // four windows as before.
    const std::string bytes = world.read(folders().workspace + "Min.QXW");
    world.write(folders().workspace + "Trasig.QXW", bytes.substr(0, bytes.size() / 2));
    willChoose("Arbetsytor", "Trasig");
    run(OpenDocument);
    EXPECT_THAT(world.takeMessages(), testing::SizeIs(1));
    EXPECT_EQ(describeWindows(), before);
    EXPECT_EQ(ini().getString("LastStatus", "LastDoc"), "TRE.qxs");
}

TEST_F(Documents, AChartIsSavedOpenedAndExported) {
    openChartWithLine("BETA");
    const auto before = describeWindows();
    willChoose("Diagram", "Beta");
    run(SaveDocument);
    frame().closeAllWindows(false);
    willChoose("Diagram", "Beta");
    run(OpenDocument);
    EXPECT_EQ(describeWindows(), before);

    user.answerFile(world.path("beta.bmp"));
    run(ExportPicture);
    EXPECT_EQ(user.fileRequests().back().title, "Spara som... (*.BMP)");
    // A Windows bitmap file starts with the letters BM.
    EXPECT_THAT(world.read("beta.bmp"), testing::StartsWith("BM"));
}

TEST_F(Documents, AnObjectListIsMadeOpenedEditedAndDeleted) {
    willAddToList("Ny");
    run(NewObjectList);
    EXPECT_THAT(frame().objectList().items(), ElementsAre("GAMMA"));
    EXPECT_EQ(frame().getCurrentItem(), "GAMMA");

    for (const char* name : {"A.QXS", "B.QXS"})
        writeList(listPath(name), {"BETA"});
    willChoose("Objektlistor", "A");
    run(OpenDocument);
    EXPECT_EQ(frame().getCurrentItem(), "BETA");
    willAddToList({});
    run(EditObjectList);
    EXPECT_THAT(Portfolio(listPath("A.QXS")).items(), testing::UnorderedElementsAre("BETA", "GAMMA"));

    // B is edited while A is the open list, so the command must switch to B before adding: B goes
    // from BETA alone to two items.
    willChoose("Objektlistor", "B");
    willAddToList({});
    run(EditDocument);
    EXPECT_TRUE(frame().objectList().isNamed(listPath("B.QXS")));
    EXPECT_EQ(frame().objectList().count(), 2);
    // The newest comes first. Ny is not among them, although it was made before either was opened.
    EXPECT_THAT(historyEntries(ini(), "Set"), ElementsAre(listPath("B.QXS"), listPath("A.QXS")));

    remove("Objektlistor", "Ny");
    EXPECT_FALSE(files::exists(listPath("Ny.QXS")));

    // The file is already gone, yet the question still comes first (the wildcard below); the
    // failure is told after the Yes.
    willChoose("Objektlistor", "Ny");
    world.answer(Answer::Yes);
    run(DeleteDocument);
    EXPECT_THAT(world.takeMessages(), ElementsAre(testing::_, "Kunde inte ta bort Ny."));
}

TEST_F(Documents, EditingAnUnreadableObjectListSaysSo) {
    // A write-only file of the kernel's cannot be read even by root.
    constexpr const char* writeOnly = "/sys/bus/pci/rescan";
    if (!files::isFile(writeOnly))
        GTEST_SKIP() << "no write-only file to stand for a damaged list";
    const std::string path = listPath("TRASIG.QXS");
    // The link gives the unreadable file a list's name in the list folder, where the dialog can
    // choose it.
    std::filesystem::create_symlink(writeOnly, path);
    willChoose("Objektlistor", "TRASIG");
    run(EditDocument);
    EXPECT_THAT(world.takeMessages(), ElementsAre("Kunde inte öppna objektlistan "_1252 + path + "."));
    // The path enters the history even though reading the list failed.
    EXPECT_THAT(historyEntries(ini(), "Set"), ElementsAre(path));
}

TEST_F(Documents, AScriptIsMadeRunEditedOpenedAndDeleted) {
    run(NewAutoPilot);
    user.type("LoadObject BETA");
    willChoose("Autopilot", "Min");
    // Running a script that has no file yet saves it first, hence the queued choice. The qualifier
    // is needed because a bare Run would find testing::Test's own member here.
    run(CommandId::Run);
    EXPECT_EQ(frame().getCurrentItem(), "BETA");
    frame().closeAllWindows(false);

    willChoose("Autopilot", "min");
    run(EditDocument);
    EXPECT_EQ(editor()->getTitle(), folders().autopilots + "Min.qxp");
    editor()->textControl().selectAll();
    user.type("LoadObject GAMMA");
    willChoose("Autopilot", "Min");
    world.answer(Answer::Ok);
    run(SaveDocument);
    EXPECT_THAT(world.takeMessages(), ElementsAre(HasSubstr("finns redan")));
    // Opening a script runs it, which moves the current item to GAMMA; EditDocument above only
    // showed its text.
    willChoose("Autopilot", "Min");
    run(OpenDocument);
    EXPECT_EQ(frame().getCurrentItem(), "GAMMA");

    // The editor named the file in small letters; the recent list shows it as it is named.
    const std::string file = folders().autopilots + "Min.qxp";
    // One entry, although the script was reached both as "min" and as "Min".
    EXPECT_THAT(historyEntries(ini(), "Autopilot"), ElementsAre(file));
    remove("Autopilot", "Min");
    EXPECT_FALSE(files::exists(file));
}

TEST_F(Documents, ANoteIsMadeNeverReplacedUnaskedAndDeleted) {
    // The title itself contains the " - " that joins name, title and date when the note is
    // deleted, so that command must still find the right note.
    const std::string title = "Upp - eller 1/2 ner?";
    const auto willWrite = [&](std::string body) {
        user.whenDialog([=, this](VDialog& dialog) {
            user.enter(dialog, InfoEditDlg::Id::Title, title);
            user.enter(dialog, InfoEditDlg::Id::Body, body);
            user.click(dialog, okId);
        });
    };
    // Longer than the stored author field takes: of these 40 letters 29 are kept.
    ini().setString("Quexal", "Username", std::string(40, 'u'));
    willWrite("first");
    run(NewNote);
    // The same title again: No refuses the replacement, and the dialog that follows is cancelled,
    // so "first" must survive.
    willWrite("second");
    world.answer(Answer::No);
    willCancel();
    run(NewNote);
    EXPECT_THAT(world.takeMessages(), ElementsAre(HasSubstr("finns redan")));

    const int session = frame().context().infoSession();
    InfoDataRec note{};
    // Zeroed, and filled with at most 15 bytes, so the text stays terminated.
    char body[16] = {};
    ASSERT_TRUE(infoQuickLocate(session, "ALFA", "2024-06-14", title.c_str()) && infoGet(session, &note));
    infoGetMemo(session, body, sizeof body - 1);
    EXPECT_STREQ(body, "first");
    EXPECT_EQ(note.author, std::string(29, 'u'));

    remove("Anteckningar", getObjectNameOrCode("ALFA") + " - " + title + " - 2024-06-14");
    // Zero after one deletion also shows that the second note was never stored beside the first.
    EXPECT_EQ(infoCount(session), 0);
}

}  // namespace
}  // namespace morvalen
