/*
 * Runs the dialogs that handle documents and settings: the file selector, the list and note
 * editors, the text viewer, the guide and the settings forms. Modal dialogs get their steps
 * through whenDialog before they are opened, and a step that opens a further dialog sets up that
 * one's steps first. Viewers and the guide return at once and are inspected while open. The checks
 * look at the answer as well as at what has reached files, records and settings, above all after a
 * cancelled or refused OK.
 */
#include "DialogTest.h"
#include "app/dialogs/choosers/GetVpr.h"
#include "app/dialogs/documents/CFileSelect.h"
#include "app/dialogs/documents/GuideTopics.h"
#include "app/dialogs/documents/InfoEditDlg.h"
#include "app/dialogs/documents/SetEdit.h"
#include "app/dialogs/documents/XTextViewerDialog.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/dialogs/settings/BoundFields.h"
#include "app/dialogs/settings/ShowSettings.h"
#include "app/host/lists/Portfolio.h"
#include "database/session/QXDatabase.h"
#include "foundation/ui/desktop/FormattedText.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

// Offers three document types over two folders of empty files and the notes of the database.
class FileDialog : public DialogTest {
protected:
    using Id = CFileSelect::Id;
    using Mode = CFileSelect::Mode;

    // One file has its extension in capitals and another belongs to no offered type, so the lists
    // show how extensions are matched and filtered.
    FileDialog() {
        for (const char* file : {"a/bank.qxs", "a/Bygg.QXS", "a/skog.qxs", "a/annat.txt", "b/min.qxw"})
            app.world.write(file, "");
    }

    // Sets up the step and then opens the selector over the types below. The answer is empty when
    // the user cancels.
    std::optional<ChosenDocument> run(Mode mode, std::function<void(VDialog&)> step) {
        user.whenDialog(std::move(step));
        return CFileSelect::runWithMode(nullptr, mode, "Dokument", types);
    }

    // The extensions are in mixed case on purpose. The fourth value holds the proposed name, and
    // the fifth replaces the caption of the OK button. The paths can use the app because the base
    // class is built first.
    const std::vector<DocumentType> types = {{"Listor", app.world.path("a/"), "qxs", "x/noname.qxs"},
                                             {"Ytor", app.world.path("b/"), "QXW", "yta.qxw", "&Aktivera"},
                                             {"Anteckningar", std::string(notesFolder), "DB"}};
};

TEST_F(FileDialog, OpeningNarrowsTheListAndNeedsAFileThatExists) {
    const auto chosen = run(Mode::Open, [&](VDialog& dialog) {
        EXPECT_THAT(user.itemsOf(dialog, Id::Existing), ElementsAre("bank", "Bygg", "skog"));
        // No file is called b.qxs, so Enter leaves the dialog open with the list narrowed to the
        // names that begin with b.
        user.type("b\r");
        EXPECT_THAT(user.itemsOf(dialog, Id::Existing), ElementsAre("bank", "Bygg"));
        // A name with a folder in it does not close the dialog either, and the steps below go on
        // in it.
        user.enter(dialog, Id::Name, "../b/min\r");
        user.choose(dialog, Id::Type, "Ytor");
        EXPECT_EQ(user.textOf(dialog, okId), "&Aktivera");
        user.click(dialog, okId);
        // It is this double click that ends the dialog; the OK before it left it open.
        user.doubleClickItem(dialog, Id::Existing, "min");
    });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, app.world.path("b/min.qxw"));
    // The type is answered as an index into the offered types, here the second.
    EXPECT_EQ(chosen->type, 1);
}

// The extension codes are capitals and the user may type a name in other letters; a file that the name
// denotes comes back under its own name, which captions and recent lists then show.
TEST_F(FileDialog, AFileThatExistsIsChosenUnderItsOwnName) {
    // Saving as Skog meets the existing skog.qxs, and the question about replacing it needs an
    // answer.
    app.world.answer(Answer::Ok);
    const struct {
        Mode mode;
        const char* typed;
        const char* path;
    } cases[] = {{Mode::Open, "BANK", "a/bank.qxs"},
                 {Mode::Edit, "bygg", "a/Bygg.QXS"},
                 {Mode::Save, "Skog", "a/skog.qxs"},
                 {Mode::Delete, "Bank", "a/bank.qxs"},
                 {Mode::Save, "Ny", "a/Ny.qxs"}};
    // For example, bygg gives Bygg.QXS as the file is spelled. Ny matches no file, so it keeps the
    // typed letters and gets the extension of its type.
    for (const auto& c : cases) {
        const auto chosen =
            run(c.mode, [&](VDialog& dialog) { user.enter(dialog, Id::Name, std::string(c.typed) + "\r"); });
        ASSERT_TRUE(chosen) << c.typed;
        EXPECT_EQ(chosen->path, app.world.path(c.path)) << c.typed;
    }
}

TEST_F(FileDialog, SavingProposesANameAndAsksBeforeReplacing) {
    // The prepared answer serves the first question, and Cancel there keeps the dialog open. The
    // second question goes through, so the save is carried out.
    app.world.answer(Answer::Cancel);
    const auto chosen = run(Mode::Save, [&](VDialog& dialog) {
        // The proposal is the default name x/noname.qxs without its folder and extension.
        EXPECT_EQ(user.textOf(dialog, Id::Name), "noname");
        user.choose(dialog, Id::Type, "Ytor");
        EXPECT_EQ(user.textOf(dialog, Id::Name), "yta");
        // The blanks around the name are dropped. Once the user has typed, a change of type keeps
        // the text instead of proposing noname again.
        user.type(" skog ");
        user.choose(dialog, Id::Type, "Listor");
        user.click(dialog, okId);
        EXPECT_THAT(app.world.takeMessages(), ElementsAre("Filen finns redan. Ersätt skog?"_1252));
        // Control characters are dropped from the name too, so the question names plain skog once
        // more.
        user.enter(dialog, Id::Name, "\x01skog\x7f\t");
        user.click(dialog, okId);
        EXPECT_THAT(app.world.takeMessages(), ElementsAre("Filen finns redan. Ersätt skog?"_1252));
    });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, app.world.path("a/skog.qxs"));
}

TEST_F(FileDialog, SavingAsATypeWithoutADefaultNameClearsTheProposedName) {
    // A chart never saved has no name of its own: the workspace's must not be proposed for it.
    const std::vector<DocumentType> offered = {{"Arbetsytor", app.world.path("b/"), "QXW", "min.qxw"},
                                               {"Diagram", app.world.path("a/"), "QXC"}};
    // Calls the selector directly, because the helper of the fixture passes its own types.
    const auto chosen = [&] {
        user.whenDialog([&](VDialog& dialog) {
            EXPECT_EQ(user.textOf(dialog, Id::Name), "min");
            user.choose(dialog, Id::Type, "Diagram");
            EXPECT_EQ(user.textOf(dialog, Id::Name), "");
            user.type("boll\r");
        });
        return CFileSelect::runWithMode(nullptr, Mode::Save, "Dokument", offered);
    }();
    ASSERT_TRUE(chosen);
    // No such file exists, so the extension is written as the type gives it, in capitals.
    EXPECT_EQ(chosen->path, app.world.path("a/boll.QXC"));
}

TEST_F(FileDialog, DeletingAndNotesTakeANameThatNothingHas) {
    const struct {
        Mode mode;
        const char* type;
        std::string path;
    } cases[] = {{Mode::Delete, "Listor", app.world.path("a/ingen.qxs")},
                 {Mode::Open, "Anteckningar", "NotesDB\\ingen.DB"}};
    // Here a name that matches nothing is accepted, where opening a file would refuse it. The note
    // stays empty because no stored one was found.
    for (const auto& c : cases) {
        const auto chosen = run(c.mode, [&](VDialog& dialog) {
            user.choose(dialog, Id::Type, c.type);
            user.enter(dialog, Id::Name, "ingen\r");
        });
        ASSERT_TRUE(chosen) << c.type;
        EXPECT_EQ(chosen->path, c.path);
        EXPECT_FALSE(chosen->note);
    }
}

TEST_F(FileDialog, ANoteIsKnownByItsKeyWhateverItsTitle) {
    // The title contains the same dash that parts name, title and date in the list, and the name
    // Beta belongs to two instruments. The text of the entry therefore cannot be taken apart to
    // find the note.
    ASSERT_TRUE(
        app.context.database().infoAdd({"BETA2", "2024-03-01", "Upp - eller ner?", QXTagNote, "", ""}, "."));
    const auto chosen = run(Mode::Delete, [&](VDialog& dialog) {
        user.choose(dialog, Id::Type, "Anteckningar");
        user.doubleClickItem(dialog, Id::Existing, "Beta - Upp - eller ner? - 2024-03-01");
    });
    ASSERT_TRUE(chosen && chosen->note);
    // The lookup by code, date and title succeeds just when the selector has handed over the key
    // of the stored note.
    EXPECT_TRUE(
        app.context.database().infoQuickLocate(chosen->note->code, chosen->note->date, chosen->note->title));
}

class ListEditor : public DialogTest {
protected:
    using Id = SetEdit::Id;

    // With a null target the editor starts a new list. The answer is empty if the user cancels,
    // even when a list was saved on the way.
    std::optional<std::string> edit(Portfolio* target, std::function<void(VDialog&)> step) {
        user.whenDialog(std::move(step));
        return SetEdit::run(nullptr, nullptr, target);
    }
    // Has to be called right before the click that opens the file selector, since that click
    // returns after the selector has closed.
    void whenAskedForAName(std::string name) {
        user.whenDialog(
            [this, name](VDialog& dialog) { user.enter(dialog, CFileSelect::Id::Name, name + '\r'); });
    }

    // BORTA belongs to no instrument, so it is shown by its code. It is made with the app, which
    // the base class has already built.
    Portfolio list{app.addList("mina.qxs", {"OST", "BETA2", "BORTA", "ALFA"})};
};

TEST_F(ListEditor, MakesANewListAndKeepsInstrumentsOfOneNameApart) {
    const auto path = edit(nullptr, [&](VDialog& dialog) {
        // A new list starts empty, and there is nothing to save yet.
        EXPECT_FALSE(user.isEnabled(dialog, okId));
        // No name begins with öx, so the search settles on Östan, which fits the first letter.
        user.enter(dialog, Id::SourceSearch, "öx"_1252);
        user.click(dialog, Id::AddSelected);
        // The second click must not add Östan twice: the check at the end wants each code once.
        user.click(dialog, Id::AddSelected);
        user.click(dialog, Id::Invert);
        user.click(dialog, Id::AddSelected);
        whenAskedForAName("mina");
        user.click(dialog, Id::Browse);
        EXPECT_EQ(user.textOf(dialog, Id::SourceChoice), "mina.qxs");
        EXPECT_EQ(user.itemsOf(dialog, Id::SourceChoice).front(), "Add all");
        // The file holds OST, BETA2, BORTA, ALFA, and the source shows them sorted by name, with
        // upper and lower case alike.
        EXPECT_THAT(user.itemsOf(dialog, Id::Source), ElementsAre("Alfa", "Beta", "BORTA", "Östan"_1252));
        whenAskedForAName("ny");
        user.click(dialog, okId);
    });
    // An ASSERT, because the next line reads the file at that path.
    ASSERT_EQ(path, app.context.folders().sets + "ny.qxs");
    // Beta stands for two codes, and both must be in the saved file.
    EXPECT_THAT(Portfolio(*path).items(), testing::UnorderedElementsAre("OST", "ALFA", "BETA", "BETA2"));
}

TEST_F(ListEditor, MovesSortsAndRemoves) {
    EXPECT_TRUE(edit(&list, [&](VDialog& dialog) {
        const auto shown = [&] { return user.itemsOf(dialog, Id::Target); };
        user.choose(dialog, Id::Target, "Beta");
        user.choose(dialog, Id::Target, "Östan"_1252);  // in place of Beta
        // Östan and BORTA are now selected, as the first and third of Östan, Beta, BORTA, Alfa.
        user.choose(dialog, Id::Target, "BORTA", Key::Ctrl);
        user.click(dialog, Id::MoveUp);
        // The first move brought BORTA up beside Östan, which was at the top already. The second
        // must change nothing, neither wrapping round nor swapping the two.
        user.click(dialog, Id::MoveUp);
        EXPECT_THAT(shown(), ElementsAre("Östan"_1252, "BORTA", "Beta", "Alfa"));
        user.click(dialog, Id::MoveDown);
        // The selected pair moves as a block, and Beta passes above it.
        EXPECT_THAT(shown(), ElementsAre("Beta", "Östan"_1252, "BORTA", "Alfa"));
        // Sorting gives Alfa, Beta, BORTA, Östan. The double click removes BORTA, and the chooser
        // adds a second Alfa at the end, since a list may hold a code twice.
        user.click(dialog, Id::Sort);
        user.doubleClickItem(dialog, Id::Target, "BORTA");
        user.whenDialog([&](VDialog& chooser) { user.doubleClickItem(chooser, GetVpr::Id::Names, "Alfa"); });
        user.click(dialog, Id::AddChosen);
        user.click(dialog, okId);
    }));
    EXPECT_THAT(list.items(), ElementsAre("ALFA", "BETA2", "OST", "ALFA"));
    // Reads the file again, to show that OK has saved the list and not just changed it in memory.
    EXPECT_EQ(Portfolio(list.getName()).items(), list.items());
}

TEST_F(ListEditor, SearchKeepsWhatItFindsAndNothingPickedOpensTheChooser) {
    EXPECT_FALSE(edit(&list, [&](VDialog& dialog) {
        user.choose(dialog, Id::Source, "Alfa");
        // No name begins with BOXX, but BORTA fits its first two letters. Finding it also clears
        // the selection in the source list.
        user.enter(dialog, Id::TargetSearch, "BOXX");
        EXPECT_EQ(user.selectedItemOf(dialog, Id::Target), "BORTA");
        EXPECT_EQ(user.selectedItemOf(dialog, Id::Source), "");
        // Nothing fits Q, so the selection stays where it was. The empty text below goes back to
        // the first entry.
        user.enter(dialog, Id::TargetSearch, "Q");
        EXPECT_EQ(user.selectedItemOf(dialog, Id::Target), "BORTA");
        user.enter(dialog, Id::TargetSearch, "");
        EXPECT_EQ(user.selectedItemOf(dialog, Id::Target), "Östan"_1252);

        // With nothing selected in the source, AddSelected opens the chooser, whose steps must
        // therefore be ready before the click.
        user.whenDialog([&](VDialog& chooser) { user.doubleClickItem(chooser, GetVpr::Id::Names, "Alfa"); });
        user.click(dialog, Id::AddSelected);
        EXPECT_THAT(user.itemsOf(dialog, Id::Target),
                    ElementsAre("Östan"_1252, "Beta", "BORTA", "Alfa", "Alfa"));
        user.click(dialog, cancelId);
    }));
    // The fifth entry was in the dialog alone, and Cancel drops it.
    EXPECT_EQ(list.count(), 4);
}

TEST_F(ListEditor, AFailedSaveIsReportedAndLosesNothing) {
    const std::string original = list.getName();
    // A file that cannot be written is how the test makes the save fail.
    files::setReadOnly(original, true);
    EXPECT_FALSE(edit(&list, [&](VDialog& dialog) {
        user.doubleClickItem(dialog, Id::Target, "BORTA");
        user.click(dialog, okId);
        EXPECT_THAT(app.world.takeMessages(), ElementsAre("Kunde inte spara " + original));
        // The dialog shows three entries by now, but the list itself changes when a save succeeds,
        // not before.
        EXPECT_EQ(list.count(), 4);
        whenAskedForAName("kopia");
        user.click(dialog, Id::SaveAs);
        // The original file still yields all four entries, so neither the failed save nor the one
        // under another name has touched it.
        user.choose(dialog, Id::SourceChoice, "mina.qxs");
        EXPECT_THAT(user.itemsOf(dialog, Id::Source), ElementsAre("Alfa", "Beta", "BORTA", "Östan"_1252));
        user.click(dialog, cancelId);
    }));
    // Cancel does not undo SaveAs: the list keeps its new name and its three entries, although the
    // editor answers that nothing was chosen.
    EXPECT_EQ(list.getName(), app.context.folders().sets + "kopia.qxs");
    EXPECT_EQ(list.count(), 3);
}

using NoteEditor = DialogTest;

TEST_F(NoteEditor, NeedsADateAndATitle) {
    using Id = InfoEditDlg::Id;
    InfoDataRec record{"ALFA", "2024-06-14", "Ny anteckning", QXTagNote, "-", ""};
    std::string text;
    user.whenDialog([&](VDialog& dialog) {
        // A title of blanks is refused with the first message, and the date in words with the
        // second. The dialog stays open after both.
        user.type(" \r");
        user.type(std::string(100, 'x'));
        user.enter(dialog, Id::Date, "i går\r"_1252);
        user.enter(dialog, Id::Date, "240301");
        user.enter(dialog, Id::Body, "Köp\rnu"_1252);
        user.click(dialog, okId);
    });
    EXPECT_TRUE(InfoEditDlg::edit(nullptr, record, "Alfa", text, {"Anteckningar"}));
    EXPECT_EQ(app.world.takeMessages().size(), 2U);
    // Compares the characters, as the date is a C string and EXPECT_EQ would compare addresses.
    EXPECT_STREQ(record.date, "2024-03-01");
    // A hundred letters were typed, and the title keeps 80.
    EXPECT_EQ(record.title, std::string(80, 'x'));
    // Enter in the body gives a carriage return and a line feed.
    EXPECT_EQ(text, "Köp\r\nnu"_1252);
}

using TextViewer = DialogTest;

TEST_F(TextViewer, OpensWhereTheLastOneWasClosed) {
    DocumentFrame frame;
    // The pointer turns null when its window is destroyed, which the check after Escape relies on.
    const WindowPointer first(&XTextViewerDialog::open(frame, "Text", "Hjälp"_1252));
    EXPECT_EQ(first->getBounds(), VRectangle::fromSize(80, 80, 400, 300));
    first->setGeometry(120, 90, 500, 200);
    user.press(Key::Escape);
    EXPECT_FALSE(first);
    EXPECT_EQ(XTextViewerDialog::open(frame, "", "").getBounds(), VRectangle::fromSize(120, 90, 500, 200));

    // Ten pixels from the right edge there is no room for a window 500 wide, so it must be moved
    // in until it ends at the edge of the screen.
    app.context.ini().setInt("ModLang", "tvx", screenSize().width - 10);
    EXPECT_EQ(XTextViewerDialog::open(frame, "", "").getBounds().right, screenSize().width);
}

TEST_F(TextViewer, TwoPanesShareTheWindowAndAreKeptWhenClosed) {
    XTextViewerDialog viewer(nullptr, XTextViewerDialog::Panes::Two, "Huvud", "Funktion");
    // The sash halves the inside that the viewer is built with, which depends on the widths of the frames
    // that the desktop gave other windows before.
    const int half = viewer.getSize().height / 2;
    // The empty first argument leaves the upper text as it was, which the last check confirms.
    viewer.setTexts({}, "Kropp");
    viewer.show();
    viewer.setClientSize(600, 500);
    const VRectangle upper = viewer.children().front()->getBounds();
    const VRectangle lower = viewer.children().back()->getBounds();
    // The sash keeps its place when the window grows, and the lower pane takes all the rest.
    EXPECT_EQ(upper, VRectangle(0, 0, 600, half));
    EXPECT_EQ(lower, VRectangle(0, half + 3, 600, 500));  // below a sash 3 pixels high
    // Closing hides this viewer and does not destroy it, so its texts can still be read.
    user.close(viewer);
    EXPECT_TRUE(viewer.isHidden());
    EXPECT_EQ(viewer.upperText(), "Huvud");
}

using Guide = DialogTest;

TEST_F(Guide, OpensFormattedAtTheParagraphOfAHelpContext) {
    DocumentFrame frame;
    const std::string title = guideTitle;
    // Every context that a window or dialog asks for, and none else, has its words in the guide.
    for (int context = -2; context < 10000; ++context) {
        const std::optional<std::string_view> topic = guideTopic(context);
        if (!topic)
            continue;
        // Adds the number of the context to any failure in this round of the loop.
        SCOPED_TRACE(context);
        ASSERT_TRUE(openGuideAt(frame, context));
        const std::optional<FormattedTextShown> shown = formattedTextShown(title);
        ASSERT_TRUE(shown);
        // The marked text is reported in UTF-8, while the topics are in the program's code page.
        EXPECT_EQ(shown->marked, toUtf8(*topic));
        EXPECT_TRUE(shown->markedInView);
        EXPECT_GT(shown->headings, 10);
        EXPECT_THAT(shown->plainText, HasSubstr("the settings file has OPTSU in [OPT]."));
        EXPECT_GE(shown->size.width, 600);
        // Windows are looked up by title and every round uses the same one, so the guide must be
        // gone before the next context opens it.
        closeFormattedText(title);
    }
    // A paragraph far from the guide's end comes to the window's top.
    ASSERT_TRUE(openGuideAt(frame, 1013));
    EXPECT_THAT(formattedTextShown(title)->topParagraph, HasSubstr("Modellinställningar changes"));
    closeFormattedText(title);
    EXPECT_FALSE(openGuideAt(frame, 1017));  // the whole guide, as the Help menu opens it
}

TEST_F(Guide, OpenedBeforeADialogRunsTakesTheMouseAndKeysWhenTheDialogAsksForIt) {
    DocumentFrame frame;
    const std::string title = guideTitle;
    // Opened from the frame, the guide is there before the modal dialog and would be shut out with
    // the frame while that runs. The request from the dialog has to make it usable again and mark
    // the new topic.
    ASSERT_TRUE(openGuideAt(frame, 1016));
    user.whenDialog([&](VDialog& dialog) {
        ASSERT_TRUE(openGuideAt(dialog, 1520));
        EXPECT_TRUE(formattedTextShown(title)->takesInput);
        EXPECT_EQ(formattedTextShown(title)->marked, "Moduler > Morgondagens signaler finds");
        // The guide takes the keys while it is open, so it is closed before Escape is meant for
        // the dialog.
        closeFormattedText(title);
        user.press(Key::Escape);
    });
    const DocumentType lists[] = {{"Listor", app.world.path("a/"), "qxs"}};
    EXPECT_FALSE(CFileSelect::runWithMode(nullptr, CFileSelect::Mode::Open, "Dokument", lists));
}

using SettingsDialog = DialogTest;

TEST_F(SettingsDialog, ChangeOnlyWhatTheUserChangedAndOnlyOnOk) {
    // The bound fields are numbered in the order they are made. A field put in before this one
    // shifts the number.
    constexpr ControlId longestSeries = BoundFields::firstId + 4;
    GeneralSettings general{.confirmExit = 2, .startDate = "2012-02-01", .language = 12000};
    // Values that a form could easily alter on the way through: an unknown object, more decimals
    // than usual and a negative number of days. All must survive an OK.
    AnalysisSettings analysis{.interestObject = "BORTA", .interestAdd = 1.234F, .delAfterDays = -1};
    GeneralSettings expected = general;
    const AnalysisSettings untouched = analysis;

    // Cancel comes first, so the check at the top of the second round shows that it has written
    // nothing.
    for (const ControlId button : {cancelId, okId}) {
        EXPECT_EQ(general, expected);
        user.whenDialog([&](VDialog& dialog) {
            user.clickButton(dialog, "Visa P/E-tal");
            // Zero is refused with one message. The dialog stays open with the focus in the field,
            // so 900 can be typed straight away.
            user.enter(dialog, longestSeries, "0\r");
            EXPECT_EQ(app.world.takeMessages().size(), 1U);
            user.type("900");
            user.click(dialog, button);
        });
        EXPECT_EQ(ShowSettings(general, analysis), button.value == okId.value);
    }
    expected.pe = false;
    expected.maxVecLen = 900;
    EXPECT_EQ(general, expected);
    EXPECT_EQ(analysis, untouched);
}

TEST_F(SettingsDialog, ShowsEachWayOfClosingAndKeepsAValueThatAsks) {
    constexpr ControlId atExit = BoundFields::firstId + 3;
    // A stored 5 is shown as Fråga, which is written as 1 when the user picks it. OK without a
    // change must leave the 5 and not turn it into 1.
    const struct {
        int stored;
        const char* shown;
        const char* chosen;
        int written;
    } cases[] = {
        {2, "Spara", "Spara inte", 0}, {0, "Spara inte", "Fråga"_1252, 1}, {5, "Fråga"_1252, "Spara", 2}};
    for (const auto& [stored, shown, chosen, written] : cases) {
        GeneralSettings general{.confirmExit = stored};
        AnalysisSettings analysis;
        for (const bool change : {false, true}) {
            user.whenDialog([&](VDialog& dialog) {
                EXPECT_EQ(user.textOf(dialog, atExit), shown) << stored;
                if (change)
                    user.choose(dialog, atExit, chosen);
                user.click(dialog, okId);
            });
            EXPECT_TRUE(ShowSettings(general, analysis));
            EXPECT_EQ(general.confirmExit, change ? written : stored);
            general.confirmExit = stored;
        }
    }
}

TEST_F(SettingsDialog, ANumberCanBeChangedBackAfterARefusedOk) {
    int first = 5;
    int second = 5;
    BoundFields fields;
    // The braces evaluate their elements from left to right, so A gets the first id and B the
    // next.
    const dlg::Form form{fields.number("A:", first, {1, 9}), fields.number("B:", second, {1, 9})};
    user.whenDialog([&](VDialog& dialog) {
        user.enter(dialog, BoundFields::firstId, "7");
        user.enter(dialog, BoundFields::firstId + 1, "0\r");
        // The refused OK came while A showed 7. Going back to 5 must leave 5 in the end, even
        // though that equals the value from before the dialog.
        user.enter(dialog, BoundFields::firstId, "5");
        user.enter(dialog, BoundFields::firstId + 1, "6\r");
    });
    EXPECT_TRUE(fields.run({"Tal", dlg::Column{form, dlg::okCancelButtons()}}));
    EXPECT_EQ(app.world.takeMessages().size(), 1U);
    EXPECT_EQ(std::pair(first, second), std::pair(5, 6));
}

}  // namespace
}  // namespace morvalen
