/*
 * Runs the object list editor: objects are moved from the box of all objects into a list, sorted,
 * saved as a qxs file or printed. The editor reaches its list through a pointer slot owned by the
 * fixture: a test either leaves the slot empty and starts a new list, or fills it and then calls
 * SetEditMode(true). Saving asks chooseFile for a path, writes one +code line per object and
 * reports the path to onSaved. Questions to the user are answered by the world, and the answer has
 * to be given before the action that asks.
 */
#include "dbmanager/objects/TFrmEditObjList.h"

#include <gtest/gtest.h>

#include <fstream>

#include <QLineEdit>
#include <QTest>

#include "FormWorld.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "tools/common/QXPathsDLL.h"
#include "tools/common/print/PageWriter.h"

namespace morvalen::kasdb {
namespace {

// The editor gets the address of place, not a list, so it can put a newly saved list there.
// FormWorld is a base so that db exists before the editor is built from it.
struct ListEditor : ::testing::Test, FormWorld {
    TFrmEditObjList editor{nullptr, *db};
    std::unique_ptr<tools::TObjectList> place;
    // Paths that the editor reported as saved, in order; they are what would reach the file
    // history.
    std::vector<std::string> saved;
    // Replies for the file dialog, used from the front; an empty vector means that the user
    // cancels.
    std::vector<std::string> answers;
    const std::string sets = tools::GetDirPath(DirectoryKind::Sets);

    ListEditor() {
        editor.SetObjList(&place);
        editor.onSaved = [this](const std::string& path) { saved.push_back(path); };
        editor.chooseFile = [this](const std::string&, const std::string&) -> std::optional<std::string> {
            if (answers.empty())
                return std::nullopt;
            std::string path = answers.front();
            answers.erase(answers.begin());
            return path;
        };
    }

    /// Types into the search field and moves the current object over.
    void add(const char* letters) {
        // Letters left from an earlier search would become part of the new one. The key clicks
        // then go through the field's own handling, which moves the current object to the match
        // that BtnRight takes.
        editor.AllObjBox->searchEdit().clear();
        QTest::keyClicks(&editor.AllObjBox->searchEdit(), letters);
        editor.BtnRight->click();
    }

    // The texts of the list's rows from top to bottom, in UTF-8 as Qt converts them.
    std::vector<std::string> lines() const {
        std::vector<std::string> texts;
        for (int row = 0; row < editor.ObjListBox->count(); ++row)
            texts.push_back(editor.ObjListBox->item(row)->text().toStdString());
        return texts;
    }
};

TEST_F(ListEditor, ClosingANewListAsksAndNoLeavesNoFile) {
    editor.SetEditMode(false);
    runModal(editor, [&] {
        add("abb");
        add("alf");
        add("bet");
        // Each goes in before the line that the one before it left selected.
        EXPECT_EQ(lines(), std::vector<std::string>({"BETA", "ALFA", "ABB LTD"}));
        // Answering No closes the window without saving, so neither a file dialog nor a history
        // entry follows.
        world.answer(Answer::No);
        editor.BtnClose->click();
        EXPECT_FALSE(editor.isVisible());
    });
    EXPECT_EQ(world.takeMessages(), std::vector<std::string>({"Spara objektlistan ?"}));
    EXPECT_TRUE(saved.empty());
}

TEST_F(ListEditor, TheHistoryGetsThePathAsChosenBesideATwinInOtherLetters) {
    // Here a path in lower case can name another file, which reopening the entry would load. The program
    // itself would match one to the other, so the twins are made as the system names them.
    for (const auto& [name, text] :
         {std::pair{"FINANS.qxs", "+ABB\r\n"}, std::pair{"finans.qxs", "+ALFA\r\n"}})
        std::ofstream(path::asWritten(sets + name), std::ios::binary) << text;
    editor.SetEditMode(false);
    runModal(editor, [&] {
        add("kug");
        answers = {sets + "FINANS.qxs"};
        // The chosen file exists already, so Yes lets it be replaced; only the twin with exactly
        // these letters may change.
        world.answer(Answer::Yes);
        EXPECT_TRUE(editor.SaveList());
    });
    EXPECT_EQ(saved, std::vector<std::string>({sets + "FINANS.qxs"}));
    EXPECT_EQ(world.read(sets + "FINANS.qxs"), "+KUGGE\r\n");
    EXPECT_EQ(world.read(sets + "finans.qxs"), "+ALFA\r\n");
}

TEST_F(ListEditor, SavesUnderItsTypeOnly) {
    editor.SetEditMode(false);
    runModal(editor, [&] {
        add("kug");
        EXPECT_EQ(lines(), std::vector<std::string>({"KUGGE & SKRUVLÖS"}));
        // The object box gives its text in code page 1252, whereas lines() gives UTF-8, hence the
        // different literals for one name.
        EXPECT_EQ(editor.AllObjBox->CurrentText(), "KUGGE & SKRUVLÖS"_1252);
        // This goes in above the selected KUGGE line, which is why the file below begins with ABB.
        add("abb");
        // The txt name is refused with a message and the dialog asks again; abc has no extension
        // and gets .qxs added.
        answers = {sets + "lista.txt", sets + "abc"};
        EXPECT_TRUE(editor.SaveList());
    });
    EXPECT_EQ(world.takeMessages(),
              std::vector<std::string>({"Det går bara att spara filer av typen qxs !"_1252}));
    EXPECT_EQ(world.read(sets + "abc.qxs"), "+ABB\r\n+KUGGE\r\n");
    EXPECT_EQ(saved, std::vector<std::string>({sets + "abc.qxs"}));
    // The slot was empty until now: saving a new list is what fills it.
    ASSERT_TRUE(place);
    EXPECT_EQ(place->GetFileName(), sets + "abc.qxs");
    EXPECT_EQ(editor.FileLabel->text().toStdString(), "abc.qxs");
}

TEST_F(ListEditor, AsksBeforeReplacingAnotherFileButNotItsOwn) {
    const std::string own = world.write(sets + "Egen.qxs", "+ABB\r\n");
    const std::string other = world.write(world.path("annan/egen.qxs"), "+ALFA\r\n");
    auto list = std::make_unique<tools::TFileObject>(*db, true);
    ASSERT_TRUE(list->LoadFromFile(own));
    place = std::move(list);
    editor.SetEditMode(true);
    runModal(editor, [&] {
        add("bet");
        // The same file in other letters counts as the list's own, so it is overwritten without a
        // question and keeps its old spelling on disk.
        answers = {sets + "EGEN.QXS"};
        EXPECT_TRUE(editor.SaveList());
        EXPECT_TRUE(world.takeMessages().empty());
        answers = {other};
        world.answer(Answer::No);
        // The name matches the list's own but the folder differs, so the question comes. Declining
        // is no failure: SaveList still returns true, and the other file keeps its line.
        EXPECT_TRUE(editor.SaveList());
        EXPECT_EQ(world.takeMessages(),
                  std::vector<std::string>({"Vill du ersätta befintlig ''egen.qxs'' ?"_1252}));
    });
    EXPECT_EQ(world.read(own), "+ABB\r\n+BETA\r\n");
    EXPECT_EQ(world.read(other), "+ALFA\r\n");
}

TEST_F(ListEditor, AFailedSaveIsToldAndTheListStaysChanged) {
    editor.SetEditMode(false);
    runModal(editor, [&] {
        add("abb");
        answers = {world.path("saknas/mapp") + "/x.qxs"};
        // An ordinary file stands where the path needs a folder, so x.qxs cannot be created.
        world.write(world.path("saknas/mapp"), "a file in the way");
        EXPECT_FALSE(editor.SaveList());
        world.answer(Answer::Cancel);
        // Closing asks about the list because the failed save left it marked as changed, and
        // Cancel keeps the window open.
        editor.BtnClose->click();
        EXPECT_TRUE(editor.isVisible());
    });
    const std::vector<std::string> messages = world.takeMessages();
    // One message is the failed save, the other the question on closing. The slot stays empty,
    // since no list was saved.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Objektlistan ''" + world.path("saknas/mapp") + "/x.qxs'' kunde inte sparas !");
    EXPECT_FALSE(place);
}

TEST_F(ListEditor, TwoObjectsOfOneNameKeepTheirCodes) {
    db->SetObjData("TVA1", "SAMMA NAMN", 0, 0, 0, 0);
    db->SetObjData("TVA2", "SAMMA NAMN", 0, 0, 0, 0);
    editor.SetEditMode(false);
    tools::PrintRecorder recorder(1);
    runModal(editor, [&] {
        add("samma");
        // The search stops at the first of the two equal names; one step down reaches the other.
        QTest::keyClick(&editor.AllObjBox->searchEdit(), Qt::Key_Down);
        editor.BtnRight->click();
        ASSERT_EQ(lines(), std::vector<std::string>({"SAMMA NAMN", "SAMMA NAMN"}));
        answers = {sets + "tva.qxs"};
        EXPECT_TRUE(editor.SaveList());
        editor.Print();
    });
    const std::string first = world.read(sets + "tva.qxs");
    // The names do not decide which of the two comes first, so either order is accepted, as long
    // as both codes are there.
    EXPECT_TRUE(first == "+TVA1\r\n+TVA2\r\n" || first == "+TVA2\r\n+TVA1\r\n") << first;
    ASSERT_EQ(recorder.jobs().size(), 1u);
    const std::vector<std::string> texts = recorder.jobs()[0].texts(0);
    // On paper, too, each code must stand once; a lookup by name would print one of them twice.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "TVA1"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "TVA2"), 1);
}

TEST_F(ListEditor, SortsInTheOrderOfTheAlphabetAndKeepsTheSelection) {
    db->SetObjData("ORN", "ÖRN"_1252, 0, 0, 0, 0);
    db->SetObjData("ALG", "ÄLG"_1252, 0, 0, 0, 0);
    db->SetObjData("ANGA", "ÅNGA"_1252, 0, 0, 0, 0);
    auto list = std::make_unique<tools::TMemObject>(*db, true);
    // In the Swedish alphabet Å, Ä and Ö follow Z in that order. Sorting by the bytes of code page
    // 1252 would put Ä (C4) before Å (C5).
    for (const char* code : {"ORN", "ALG", "KUGGE", "ANGA", "ABB"})
        list->Add(code);
    place = std::move(list);
    editor.SetEditMode(true);
    runModal(editor, [&] {
        // Row 2 is KUGGE, which sorting moves to row 1. The selection must follow the object, and
        // the Up button is enabled because a row now stands above it.
        editor.ObjListBox->item(2)->setSelected(true);
        editor.BtnSort->click();
        EXPECT_EQ(lines(), std::vector<std::string>({"ABB LTD", "KUGGE & SKRUVLÖS", "ÅNGA", "ÄLG", "ÖRN"}));
        ASSERT_EQ(editor.ObjListBox->selectedItems().size(), 1);
        EXPECT_EQ(editor.ObjListBox->selectedItems().front()->text().toStdString(), "KUGGE & SKRUVLÖS");
        EXPECT_TRUE(editor.BtnUp->isEnabled());
    });
}

TEST_F(ListEditor, ShowsTheMarksAboveCapitalsWhole) {
    ASSERT_TRUE(db->SetObjData("ORN", "ÖRN"_1252, 0, 0, 0, 0));
    auto list = std::make_unique<tools::TMemObject>(*db, true);
    list->Add("ORN");
    place = std::move(list);
    editor.SetEditMode(true);
    runModal(editor, [&] {
        const QFontMetrics metrics(editor.ObjListBox->font());
        const QRect line = editor.ObjListBox->visualItemRect(editor.ObjListBox->item(0));
        // The text stands centred in its line; the dots of the Ö must not reach above the line.
        const int baseline = line.top() + (line.height() - metrics.height()) / 2 + metrics.ascent();
        // The tight rectangle is measured from the baseline, so its top is negative; adding it to
        // the baseline gives the highest painted point of the letter.
        EXPECT_GE(baseline + metrics.tightBoundingRect(QStringLiteral("\u00D6")).top(), line.top());
    });
}

TEST_F(ListEditor, PrintsLongListsOnSeveralPagesAndNamelessLinesAsDashes) {
    db->SetObjData("TOM", "", 0, 0, 0, 0);
    std::string bytes = "+TOM\r\n";
    // With TOM first this makes 61 lines, more than one page takes. Repeated codes are kept as
    // separate lines.
    for (int line = 0; line < 60; ++line)
        bytes += "+ABB\r\n";
    auto list = std::make_unique<tools::TFileObject>(*db, true);
    ASSERT_TRUE(list->LoadFromFile(world.write(sets + "lang.qxs", bytes)));
    place = std::move(list);
    editor.SetEditMode(true);
    tools::PrintRecorder recorder(1);
    runModal(editor, [&] { editor.Print(); });
    ASSERT_EQ(recorder.jobs().size(), 1u);
    const tools::RecordedJob& job = recorder.jobs()[0];
    EXPECT_EQ(job.title, "lang.qxs");
    ASSERT_EQ(job.pages.size(), 2u);
    const std::vector<std::string> first = job.texts(0);
    // A page's texts come in the order of printing: the title, the two column heads, then name and
    // code line by line, and the page number last. The second page repeats title and heads.
    EXPECT_EQ(first[0], "lang.qxs");
    EXPECT_EQ(first[1], "Objekt");
    EXPECT_EQ(first[2], "Objektkod");
    EXPECT_EQ(first[3], "-----");
    EXPECT_EQ(first[4], "TOM");
    EXPECT_EQ(job.texts(1).back(), "- 2 -");
    EXPECT_EQ(job.texts(1)[1], "Objekt");
}

TEST_F(ListEditor, ThePrintWindowShowsItsCaptionWhole) {
    // A short name makes a short message, which alone would leave the window narrower than its caption.
    auto list = std::make_unique<tools::TFileObject>(*db, true);
    ASSERT_TRUE(list->LoadFromFile(world.write(sets + "a.qxs", "+ABB\r\n")));
    place = std::move(list);
    editor.SetEditMode(true);
    tools::PrintRecorder recorder(1);
    int wide = 0;
    runModal(editor, [&] {
        editor.Print();
        // The width is taken while the dialog still runs, for comparison with the caption
        // afterwards.
        wide = editor.printWindow->width();
    });
    QFont bold = editor.printWindow->font();
    bold.setBold(true);
    // The title bar holds the caption in bold beside the window's picture and its buttons.
    const int needed = QFontMetrics(bold).horizontalAdvance(editor.printWindow->windowTitle()) + 80;
    EXPECT_EQ(editor.printWindow->windowTitle().toStdString(), "Skriver ut objektlista");
    EXPECT_GE(wide, needed);
}

TEST_F(ListEditor, OpensAtItsFormsSizeWithEveryControlInside) {
    editor.SetEditMode(false);
    runModal(editor, [&] {
        EXPECT_EQ(editor.size(), QSize(612, 291));
        for (const QWidget* each : editor.findChildren<QWidget*>()) {
            // A widget's geometry is relative to its parent, so only direct children can be
            // compared with the editor's own rectangle.
            if (each->isVisible() && each->parentWidget() == &editor) {
                EXPECT_TRUE(editor.rect().contains(each->geometry())) << each->metaObject()->className();
            }
        }
        editor.BtnClose->click();
    });
}

TEST_F(ListEditor, AListOfAThousandLinesTakesNoMore) {
    std::string bytes;
    // One line short of the limit: adding ALFA makes 1000 and disables the button, and removing a
    // line brings the list back to 999 and enables it.
    for (int line = 0; line < 999; ++line)
        bytes += "+ABB\r\n";
    auto list = std::make_unique<tools::TFileObject>(*db, true);
    ASSERT_TRUE(list->LoadFromFile(world.write(sets + "full.qxs", bytes)));
    place = std::move(list);
    editor.SetEditMode(true);
    runModal(editor, [&] {
        EXPECT_TRUE(editor.BtnRight->isEnabled());
        add("alf");
        EXPECT_FALSE(editor.BtnRight->isEnabled());
        editor.ObjListBox->item(0)->setSelected(true);
        editor.BtnLeft->click();
        EXPECT_TRUE(editor.BtnRight->isEnabled());
        world.answer(Answer::No);
    });
}

TEST_F(ListEditor, ALongerListFromAFileTakesMoreOnlyOnceItIsBelowTheLimit) {
    std::string bytes;
    // Loading is not held to the limit, only adding is. From 1002 lines the removals leave 1001,
    // 1000 and 999, and the button wakes only at 999.
    for (int line = 0; line < 1002; ++line)
        bytes += "+ABB\r\n";
    auto list = std::make_unique<tools::TFileObject>(*db, true);
    ASSERT_TRUE(list->LoadFromFile(world.write(sets + "lang.qxs", bytes)));
    place = std::move(list);
    editor.SetEditMode(true);
    runModal(editor, [&] {
        EXPECT_FALSE(editor.BtnRight->isEnabled());
        for (const int remaining : {1001, 1000, 999}) {
            editor.ObjListBox->item(0)->setSelected(true);
            editor.BtnLeft->click();
            EXPECT_EQ(editor.BtnRight->isEnabled(), remaining < 1000) << remaining;
        }
        world.answer(Answer::No);
    });
}

}  // namespace
}  // namespace morvalen::kasdb

namespace morvalen::kasdb {
namespace {

TEST_F(ListEditor, AnInstrumentWithoutANameKeepsThePageInStep) {
    // The nameless object is listed first, by its code, and takes up a row. If the page skipped
    // it, the rows after it would shift and the search for alf could move a neighbour instead of
    // ALFA.
    ASSERT_TRUE(db->SetObjData("AAA", "", 0, 0, 0, 0));
    editor.SetEditMode(false);
    runModal(editor, [&] {
        const std::vector<std::string> page = editor.AllObjBox->PageTexts();
        ASSERT_GE(page.size(), 2u);
        EXPECT_EQ(page[0], "Kod: AAA");
        EXPECT_EQ(page[1], "ABB LTD");
        add("alf");
        EXPECT_EQ(lines(), std::vector<std::string>({"ALFA"}));
        answers = {sets + "steg.qxs"};
        EXPECT_TRUE(editor.SaveList());
    });
    EXPECT_EQ(world.read(sets + "steg.qxs"), "+ALFA\r\n");
}

TEST_F(ListEditor, TheCurrentObjectGoesInAsItsCodeWhenItHasNoName) {
    ASSERT_TRUE(db->SetObjData("AAA", "", 0, 0, 0, 0));
    editor.SetEditMode(false);
    runModal(editor, [&] {
        // Marked objects go in only with a name; the current one, unmarked, goes in as it is listed.
        editor.AllObjBox->SetMark(1, true);
        editor.AllObjBox->SetMark(2, true);
        editor.BtnRight->click();
        EXPECT_EQ(lines(), std::vector<std::string>({"ABB LTD"}));
        // With no line selected, the next object goes in at the end instead of above ABB LTD.
        editor.ObjListBox->clearSelection();
        // Marks must be cleared first, because BtnRight moves the marked objects in preference to
        // the current one.
        editor.AllObjBox->ClearMarks();
        editor.AllObjBox->GotoItem(1);
        editor.BtnRight->click();
        EXPECT_EQ(lines(), std::vector<std::string>({"ABB LTD", "Kod: AAA"}));
        answers = {sets + "kod.qxs"};
        EXPECT_TRUE(editor.SaveList());
    });
    EXPECT_EQ(world.read(sets + "kod.qxs"), "+ABB\r\n+AAA\r\n");
}

TEST_F(ListEditor, MarkingOnlyObjectsWithoutANameChangesNothing) {
    ASSERT_TRUE(db->SetObjData("AAA", "", 0, 0, 0, 0));
    editor.SetEditMode(false);
    runModal(editor, [&] {
        editor.AllObjBox->SetMark(1, true);
        editor.BtnRight->click();
        EXPECT_TRUE(lines().empty());
        // These buttons need at least one line, so they show that the press left the list empty.
        for (const QPushButton* button : {editor.BtnSave, editor.BtnSort, editor.BtnPrint, editor.BtnLeft})
            EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
        editor.AllObjBox->ClearMarks();
        add("alf");
        answers = {sets + "alfa.qxs"};
        EXPECT_TRUE(editor.SaveList());
    });

    // An edited list stays unchanged, and closes without asking.
    editor.SetEditMode(true);
    runModal(editor, [&] {
        editor.AllObjBox->SetMark(1, true);
        editor.BtnRight->click();
        EXPECT_EQ(lines(), std::vector<std::string>({"ALFA"}));
        editor.BtnClose->click();
        EXPECT_FALSE(editor.isVisible());
    });
    // No question was asked on closing, so a press that adds nothing must not mark the list as
    // changed.
    EXPECT_TRUE(world.takeMessages().empty());
}

}  // namespace
}  // namespace morvalen::kasdb
