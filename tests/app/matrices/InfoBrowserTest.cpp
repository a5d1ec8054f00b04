/*
 * Exercises the window that lists the information records of instruments, its stored setting, its
 * menu and keys, and the report form that splits a file into text and trades. Each fixture test
 * starts from an application of its own with three instruments and a small service file. Records
 * go into the information database, and the setting, where it matters, is stored before a browser
 * is opened. Answers to dialogs and questions are arranged before the call that raises them.
 * Results are read back from the table model, the database and what the test application has
 * recorded. The last test looks at the sample market instead.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/dialogs/documents/InfoEditDlg.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/dialogs/print/PrintMatrixDialog.h"
#include "app/dialogs/print/ProgramPrinter.h"
#include "app/dialogs/print/WinPrinter.h"
#include "app/host/settings/ProgramIni.h"
#include "app/matrices/info/InfoBrowser.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/matrices/window/TableHost.h"
#include "database/api/InfoCalls.h"
#include "foundation/ui/menu/VMenu.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "support/app/TestApp.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Service 3 is named but not browsable, 5 browsable, 7 browsable without titles of its own.
constexpr std::string_view serviceFile =
    "; namn\\x\\nummer\\n\\visas\\redigeras\\egna titlar\\kort\r\n"
    "Kurser\\x\\3\\0\\0\\0\\1\\K\r\n"
    "Nyheter\\x\\5\\0\\1\\0\\1\\NY\r\n"
    "Pressmeddelanden\\x\\7\\0\\1\\0\\0\\PM\r\n";

class InfoBrowserTest : public testing::Test {
protected:
    // The members are complete when this body runs, so the application's folders exist before the
    // service file is saved into one of them. A service table made later in a test reads this
    // file, or the one that the test has put in its place.
    InfoBrowserTest() {
        app.addInstrument("ERIC", "Ericsson");
        app.addInstrument("VOLV", "Volvo");
        app.addInstrument("SAND", "Sandvik");
        EXPECT_TRUE(files::save(path::join(app.context.folders().qxdata, "ilist.qxi"), serviceFile));
        frame.setSize(900, 700);
        frame.show();
    }

    // The first number chooses whose records are listed: 2 the members of the object list, 3 those
    // of all objects. Then come the flags for descriptions (32) and notes (30), and after them one
    // for each service of the file, in its order.
    void setBrowser(std::string_view setting) {
        app.context.ini().setString(lastStatusSection, "Browser", setting);
    }

    // The assertion at the end returns from this helper only, so a record that could not be added
    // is reported and the test still runs on. A null text stores a record that has none.
    void add(std::string_view code, std::string_view date, std::string_view title, int service,
             const char* text = "text") {
        InfoDataRec item{};
        copyText(code, item.objectCode);
        copyText(date, item.date);
        copyText(title, item.title);
        copyText("Anna", item.author);
        item.tag = service;
        ASSERT_TRUE(infoAdd(app.context.infoSession(), &item, text));
    }

    // Settling lets the window finish its pending work, so that a test can read the rows straight
    // away. The browser is made with new on the frame, and the tests never delete it themselves.
    InfoBrowser& open(bool notes = false) {
        auto* browser = new InfoBrowser(frame, notes);
        browser->setSize(700, 500);
        user.settle();
        return *browser;
    }

    /// Name, title and date of each row.
    static std::vector<std::string> rows(const InfoBrowser& browser) {
        // A row reads like "Ericsson|Anteckning|240102": the row's name is the object, column 0
        // the title and column 1 the date without its century. Column 2, the author, is left out.
        std::vector<std::string> texts;
        const InfoBrowserMTM& model = browser.model();
        for (int row = 0; row < model.rowCount(); ++row)
            texts.push_back(std::string(model.matrix()->getRowName(row)) + "|" + model.getCellText(row, 0) +
                            "|" + model.getCellText(row, 1));
        return texts;
    }

    // Counts every record of the object whatever its service, by going to the first one and
    // stepping on until no more is found. The code is copied to a string because the call needs a
    // terminated text, and a view need not end with a zero.
    int notesOf(std::string_view code) {
        int count = 0;
        for (bool found = infoLocate(app.context.infoSession(), std::string(code).c_str()); found;
             found = infoLocateNext(app.context.infoSession()))
            ++count;
        return count;
    }

    // Members are destroyed in reverse order, so the frame goes first and the application, whose
    // settings and database the windows use, goes last. Keep this order.
    test::App app;
    test::User user;
    DocumentFrame frame;
};

TEST_F(InfoBrowserTest, TheSettingIsWrittenByTheRuleThatReadsIt) {
    InfoServiceTable services(app.context);
    // Service 3 has 0 in the "visas" column of the file, so it is not offered although it is named
    // there.
    EXPECT_THAT(services.browsableServices(), ElementsAre(5, 7));
    // Only the changed choice is passed. Service 7 is not mentioned and keeps its 1, which gives 3
    // for the list, 1,1 for descriptions and notes, and 1,0,1 for the services 3, 5 and 7.
    services.saveBrowserSetting(3, {{5, false}});
    EXPECT_EQ(services.browserSetting(), "3,1,1,1,0,1");  // 3 keeps its flag though it is not offered

    // Loading again goes by the stored text, so the flags below show that writer and reader count
    // the fields alike. A shift by one place would hide 3 or 7 instead of 5.
    services.load();
    EXPECT_TRUE(services.isShown(3));
    EXPECT_FALSE(services.isShown(5));
    EXPECT_TRUE(services.isShown(7));
    EXPECT_EQ(services.listKind(), 3);
}

TEST_F(InfoBrowserTest, NotesAndDescriptionsThatTheFileNamesAreOfferedOnceAndKeepTheirField) {
    ASSERT_TRUE(files::save(path::join(app.context.folders().qxdata, "ilist.qxi"),
                            std::string(serviceFile) + "Egna\\x\\30\\0\\1\\1\\1\\E\r\n"));
    // The table is made after the file has been replaced, as it must find the line for 30 there.
    InfoServiceTable services(app.context);
    EXPECT_THAT(services.browsableServices(), ElementsAre(5, 7));
    // The reader gives the named notes a field after 7 as well, which follows the notes' own choice.
    services.saveBrowserSetting(3, {{30, false}});
    // Read from the left: list 3, descriptions 1, notes 0, then 1,1,1 for the services 3, 5 and 7,
    // and a last 0 for the line that names 30 again. Both fields of 30 carry the same choice, so
    // it does not matter which one a reader takes last.
    EXPECT_EQ(services.browserSetting(), "3,1,0,1,1,1,0");
    services.load();
    EXPECT_FALSE(services.isShown(30));
}

TEST_F(InfoBrowserTest, ListsTheMembersOfTheObjectListAndTheServicesThatAreShown) {
    add("ERIC", "2024-01-02", "Anteckning", 30);
    add("ERIC", "1980-01-01", "COMPDESCR", 32);
    add("VOLV", "2024-02-03", "Nyhet", 5);
    // SAND stays outside the object list below, so this record tells a list of its members from a
    // list of all objects.
    add("SAND", "2024-03-04", "Utanför"_1252, 30);
    app.context.frame().objectList().setItems({"ERIC", "VOLV"});

    // Descriptions are off and notes on. The setting ends before the flag of service 5, and the
    // news item of VOLV is not listed although VOLV is a member.
    setBrowser("2,0,1");
    EXPECT_THAT(rows(open()), ElementsAre("Ericsson|Anteckning|240102"));

    // With all objects and all flags on, the rows run from the latest date to the earliest. The
    // description shows the name of its kind and an empty date in place of the stored COMPDESCR
    // and 1980-01-01, and comes last.
    setBrowser("3,1,1,1,1,1");
    EXPECT_THAT(rows(open()), ElementsAre("Sandvik|Utanför|240304"_1252, "Volvo|Nyhet|240203",
                                          "Ericsson|Anteckning|240102", "Ericsson|Bolagsbeskrivningar|"));

    // Another object list, which comes with a new current item, is listed anew.
    setBrowser("2,0,1");
    InfoBrowser& members = open();
    app.context.frame().objectList().setItems({"SAND"});
    // The new members are in place before the browser is told, since it lists anew on this
    // message.
    members.change(ChangeKind::CurrentItem, noChangeArgument);
    EXPECT_THAT(rows(members), ElementsAre("Sandvik|Utanför|240304"_1252));
}

TEST_F(InfoBrowserTest, TheNotesBrowserOfTheCurrentObjectListsEveryShownService) {
    add("ERIC", "2024-01-02", "Anteckning", 30);
    add("ERIC", "2024-02-03", "Pressen", 7);
    add("VOLV", "2024-02-03", "Nyhet", 5);
    // The notes browser takes its object from the current item, so this is set before it opens.
    app.frame.setCurrentItem("ERIC");
    setBrowser("1,1,1,1,1,1");
    // Service 7 has no titles of its own in the file, so the row shows the service's name and not
    // the stored "Pressen". The item of VOLV is left out as belonging to another object.
    EXPECT_THAT(rows(open(true)),
                ElementsAre("Ericsson|Pressmeddelanden|240203", "Ericsson|Anteckning|240102"));
    // The flags are the same, yet with 3 as the first number the press release drops out and the
    // note alone is left.
    setBrowser("3,1,1,1,1,1");
    EXPECT_THAT(rows(open(true)), ElementsAre("Ericsson|Anteckning|240102"));
}

TEST_F(InfoBrowserTest, TheFirstMeasuringWidensTitleAndAuthorAndStoredWidthsStay) {
    InfoBrowserMTM measured(false);
    measured.createMatrix(0, 3);
    // Goes past the browser's own measuring to that of the base class, which gives the plain
    // widths to compare with. If these were 60 for title and author, the browser would have 60 / 3
    // + 150 = 170 and 60 / 3 + 90 = 110.
    struct Plain : InfoBrowserMTM {
        Plain() : InfoBrowserMTM(false) {}
        void measureColumns() override { MatrixTableModel::measureColumns(); }
    } plain;
    plain.createMatrix(0, 3);
    EXPECT_EQ(measured.columnWidth(0), plain.columnWidth(0) / 3 + 150);
    EXPECT_EQ(measured.columnWidth(2), plain.columnWidth(2) / 3 + 90);
    EXPECT_EQ(measured.columnWidth(1), plain.columnWidth(1));

    InfoBrowser& browser = open();
    // A width of 77 is chosen by hand and travels through the block into a second browser. It must
    // survive both the restoring and the reload, so neither may measure the column over it.
    browser.model().setColumnWidth(0, 77);
    ParameterBlock block;
    browser.save(block);
    auto* restored = new InfoBrowser(frame, false, &block);
    EXPECT_EQ(restored->model().columnWidth(0), 77);
    restored->reload();
    EXPECT_EQ(restored->model().columnWidth(0), 77);
}

TEST_F(InfoBrowserTest, DeletingMarkedRowsAsksOnceAndNoChangesNothing) {
    add("ERIC", "2024-01-02", "En", 30);
    add("ERIC", "2024-01-03", "Två", 30);
    InfoBrowser& browser = open();
    browser.view()->markAllRows();

    // The answer has to wait before the deletion starts, because the question is put and answered
    // inside that call.
    app.world.answer(Answer::No);
    browser.deleteMarkedItems();
    EXPECT_THAT(app.world.takeMessages(), ElementsAre("Vill du verkligen ta bort raden/raderna?"));
    EXPECT_EQ(browser.model().rowCount(), 2);
    EXPECT_EQ(notesOf("ERIC"), 2);
    EXPECT_TRUE(app.frame.changes.empty());  // nor do the charts rebuild

    app.world.answer(Answer::Yes);
    // The rows are marked again, since the table is made anew after the question and the earlier
    // marks cannot be counted on.
    browser.view()->markAllRows();
    browser.deleteMarkedItems();
    EXPECT_EQ(app.world.takeMessages().size(), 1u);
    EXPECT_EQ(browser.model().rowCount(), 0);
    EXPECT_EQ(notesOf("ERIC"), 0);
    // Two records went, but the rebuild is announced once for the whole deletion.
    ASSERT_EQ(app.frame.changes.size(), 1u);
    EXPECT_EQ(app.frame.changes[0].kind, ChangeKind::Rebuild);
}

TEST_F(InfoBrowserTest, EditingTakesTheClickedNoteAndANewTitleLeavesOneNote) {
    add("ERIC", "2024-01-02", "Första"_1252, 30, "ett");
    add("ERIC", "2024-01-03", "Andra", 30, "två");
    app.frame.setCurrentItem("ERIC");
    setBrowser("1,1,1,1,1,1");
    InfoBrowser& browser = open();
    // Establishes that row 1 is "Första", the older note. Editing row 1 and not row 0 shows that
    // the given row counts, and not merely the first one.
    ASSERT_THAT(rows(browser), ElementsAre("Ericsson|Andra|240103", "Ericsson|Första|240102"_1252));

    user.whenDialog([&](VDialog& dialog) {
        user.enter(dialog, InfoEditDlg::Id::Title, "Omdöpt"_1252);
        user.click(dialog, okId);
    });
    EXPECT_TRUE(browser.editRow(1));
    EXPECT_THAT(rows(browser), ElementsAre("Ericsson|Andra|240103", "Ericsson|Omdöpt|240102"_1252));
    EXPECT_EQ(notesOf("ERIC"), 2);
    // Object, date and title together find a note, so a new title means a new key. The note must
    // be found under the new key and no longer under the old one, or the edit would have left a
    // copy behind.
    EXPECT_TRUE(infoQuickLocate(app.context.infoSession(), "ERIC", "2024-01-02", "Omdöpt"_1252));
    EXPECT_FALSE(infoQuickLocate(app.context.infoSession(), "ERIC", "2024-01-02", "Första"_1252));

    // Gives row 1 the date and title of row 0, so that both notes would have the same key. The
    // edit is refused with a message, and the count below shows that neither note was lost on the
    // way.
    user.whenDialog([&](VDialog& dialog) {
        user.enter(dialog, InfoEditDlg::Id::Date, "2024-01-03");
        user.enter(dialog, InfoEditDlg::Id::Title, "Andra");
        user.click(dialog, okId);
    });
    EXPECT_FALSE(browser.editRow(1));  // to the key of the other note
    const auto& messages = app.world.messages();
    ASSERT_FALSE(messages.empty());
    // Only the last message is compared, so others may come before it.
    EXPECT_EQ(messages.back().text, "Kan ej uppdatera databasen");
    EXPECT_EQ(messages.back().caption, "Fel");
    EXPECT_EQ(notesOf("ERIC"), 2);
}

TEST_F(InfoBrowserTest, AReportShowsItsTextAboveATableOfItsTrades) {
    // The report has a heading, a block about the fee, trade lines split by tabs and a closing
    // text. The number that starts a trade line is a bar, which is turned into a date through the
    // axis.
    const std::string report = app.world.write("P1.TMP",
                                               "Vinstrapport för Ericsson\r\n\r\n\r\n"
                                               " Courtage\r\n\r\n\r\n\r\n\r\n"
                                               "   0 START\t100\t10000\r\n"
                                               "   2 KÖP\t100\t5\t9500\t50\t0.25\t500\r\n"_1252
                                               "\r\n\r\nAntal affärer: 1\r\n"_1252);
    // Five days in a row from 2024-01-01, so bar 0 is that day and bar 2 is 2024-01-03.
    std::vector<Time> axis;
    for (int bar = 0; bar < 5; ++bar)
        axis.push_back(Time::date(2024, 1, 1).add(TimeUnit::Days, bar));
    auto* browser = new InfoBrowser(frame, report, "Vinstrapport - Ericsson", axis);
    EXPECT_TRUE(browser->isReportBrowser());
    EXPECT_EQ(browser->getTitle(), "Vinstrapport - Ericsson");
    EXPECT_EQ(browser->table().rowCount(), 2);
    EXPECT_EQ(browser->table().matrix()->getRowName(0), "2024-01-03");  // the latest first
    EXPECT_EQ(browser->table().matrix()->getRowName(1), "2024-01-01");
    EXPECT_EQ(browser->view()->cornerTitle(), "Tid");
    const std::string text = browser->textPane().getText();
    EXPECT_NE(text.find("Vinstrapport för Ericsson"_1252), std::string::npos);
    EXPECT_NE(text.find("Antal affärer: 1"_1252), std::string::npos);
    EXPECT_EQ(text.find("START"), std::string::npos);
    // The trade lines have moved to the table. The two blank lines under the heading vanish, and
    // the six around the trades, four before and two after, shrink to one.
    EXPECT_EQ(text, "Vinstrapport för Ericsson\r\n Courtage\r\n\r\nAntal affärer: 1\r\n"_1252);

    // A report that cannot be read still gives a window, with no rows and no text.
    auto* unreadable = new InfoBrowser(frame, app.world.path("none.TMP"), "Vinstrapport", axis);
    EXPECT_EQ(unreadable->table().rowCount(), 0);
    EXPECT_EQ(unreadable->textPane().getText(), "");
}

TEST_F(InfoBrowserTest, BothKindsCarryTheIconOfTheTableWindows) {
    const std::vector<Time> axis{Time::date(2024, 1, 1)};
    InfoBrowser* report = new InfoBrowser(frame, app.world.path("none.TMP"), "Vinstrapport", axis);
    // The addresses are compared, so the windows must share the very shapes of the table icon and
    // not hold equal copies.
    for (InfoBrowser* browser : {&open(), &open(true), report})
        EXPECT_EQ(&browser->icon().shapes(), &tableIcon().shapes()) << browser->getTitle();
}

TEST_F(InfoBrowserTest, AReportPrintsItsTextAndThenItsTradesAfterTheTableDialog) {
    const std::string report = app.world.write("P2.TMP",
                                               "Vinstrapport Ericsson\r\n\r\n\r\n"
                                               " Courtage\r\n\r\n\r\n\r\n\r\n"
                                               "   0 START\t100\t10000\r\n"
                                               "   1 KÖP\t100\t5\t9500\t50\t0.25\t500\r\n"_1252
                                               "\r\n\r\nAntal trades: 1\r\n");
    const std::vector<Time> axis{Time::date(2024, 1, 1), Time::date(2024, 1, 2)};
    auto* browser = new InfoBrowser(frame, report, "Vinstrapport - Ericsson", axis);
    WinPrinter printer(app.context.ini());
    // The source refers to the local printer, so it has to be emptied at the end of the test,
    // before that printer is destroyed.
    setPrinterSource([&printer]() -> WinPrinter& { return printer; });
    ASSERT_TRUE(browser->canPrint());

    user.whenDialog([&](VDialog& dialog) {
        // Print jobs are counted from 1: the text is job 1 and the table job 2. This runs while
        // the dialog is open, when job 1 must already have its page.
        EXPECT_EQ(app.world.printedPages(1), 1);  // the text has gone before the table is asked for
        user.click(dialog, PrintMatrixDialog::Id::Print);
    });
    browser->print();
    EXPECT_THAT(app.world.printedText(1), HasSubstr("Antal trades: 1"));
    // The price 9500 stands in the table's job alone, so the text is printed without the trade
    // lines.
    EXPECT_THAT(app.world.printedText(1), Not(HasSubstr("9500")));
    EXPECT_THAT(app.world.printedText(2), HasSubstr("2024-01-02"));
    EXPECT_THAT(app.world.printedText(2), HasSubstr("9500"));

    // Cancelling the table's dialog leaves the text printed on its own.
    user.whenDialog([&](VDialog& /*dialog*/) { user.press(Key::Escape); });
    browser->print();
    // The second printing adds its text as job 3, and the cancelled dialog leaves job 4 without
    // pages.
    EXPECT_EQ(app.world.printedPages(3), 1);
    EXPECT_EQ(app.world.printedPages(4), 0);
    setPrinterSource({});
}

TEST_F(InfoBrowserTest, TheTableMenuOffersTheDocumentAndTheSettingsAndNoSumsOrMarks) {
    add("ERIC", "2024-01-02", "Notering", 30);
    InfoBrowser& browser = open();
    VPopupMenu menu;
    browser.view()->buildContextMenu(menu);
    std::vector<std::string> labels;
    VMenuItem* document = nullptr;
    // Entries that are not items give null in the cast and are passed over with the separators.
    // The full list is compared in order, so an added entry for sums or marks would fail here.
    for (const auto& node : menu.entries()) {
        auto* item = dynamic_cast<VMenuItem*>(node.get());
        if (!item || item->isSeparator())
            continue;
        labels.push_back(item->getText());
        if (item->getText() == "Visa dokument")
            document = item;
    }
    EXPECT_THAT(labels, ElementsAre("Font...", "Sortera kolumner...", "Visa/Göm kolumn..."_1252,
                                    "Visa dokument", "Inställningar..."_1252));
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->isEnabled());
    // Choosing the entry hands the object's code and the record of the current row to the frame,
    // which notes them in its news.
    EXPECT_TRUE(document->invoke());
    ASSERT_EQ(app.frame.news.size(), 1u);
    EXPECT_EQ(app.frame.news[0].first, "ERIC");
    EXPECT_EQ(app.frame.news[0].second.title, "Notering");
}

TEST_F(InfoBrowserTest, AnObjectsNameOpensItsChartOrWithCtrlMakesItCurrent) {
    // Stands in for the host of the charts and only writes down what it is asked to open. It lives
    // in this test, so the pointer is set back to null at the end.
    struct Charts : TableHost {
        std::vector<std::pair<std::string, bool>> opened;
        void openChart(std::string_view code, bool maximised) override {
            opened.emplace_back(code, maximised);
        }
        void openChartForItem(std::string_view, std::string_view, bool, bool) override {}
    } charts;
    setTableHost(&charts);
    add("VOLV", "2024-01-02", "Notering", 30);
    InfoBrowser& browser = open();
    browser.openObject(0);
    EXPECT_THAT(charts.opened, ElementsAre(std::pair<std::string, bool>{"VOLV", false}));
    // With Ctrl down the same call opens no further chart but makes VOLV the current item. The key
    // is let go before the checks, so that it does not stay down for later input.
    user.holdKey(Key::Ctrl);
    browser.openObject(0);
    user.holdKey(Key::Ctrl, false);
    EXPECT_EQ(charts.opened.size(), 1u);
    EXPECT_EQ(app.frame.getCurrentItem(), "VOLV");
    setTableHost(nullptr);
}

TEST_F(InfoBrowserTest, TheKeypadSwitchesTheCaptionFromTheTableAndFromTheText) {
    add("ERIC", "2024-01-02", "Notering", 30, "Köp"_1252);
    InfoBrowser& browser = open();
    const struct {
        const char* part;
        VWindow* window;
    } parts[] = {{"table", browser.view()}, {"text", &browser.textPane()}};
    // Each round hides the caption with "*" and brings it back with "/", so the text pane starts
    // from the same state as the table.
    for (const auto& [part, window] : parts) {
        window->takeFocus();
        user.press(Key::PadMultiply);
        EXPECT_FALSE(browser.hasCaption()) << part;
        user.press(Key::PadDivide);
        EXPECT_TRUE(browser.hasCaption()) << part;
    }
    EXPECT_EQ(browser.textPane().getText(), "Köp"_1252);  // the text types neither
}

TEST_F(InfoBrowserTest, TheKeysGoBackToTheTableWhenTheWindowIsEnteredAgain) {
    // As after the question about deleting: the text had the focus before the table.
    add("ERIC", "2024-01-02", "En", 30);
    add("ERIC", "2024-01-03", "Två"_1252, 30);
    InfoBrowser& browser = open();
    // The order matters: the text gets the focus first and the table last, so a window that
    // returned to its first focus would send the keys to the wrong pane.
    user.click(browser.textPane(), {5, 5});
    user.click(*browser.view()->cellPane(), {5, 5});
    ASSERT_EQ(browser.view()->currentRow(), 0);
    // Another browser takes over, so that activating the first one really enters it again.
    open(true);
    browser.activate();
    user.press(Key::Down);
    EXPECT_EQ(browser.view()->currentRow(), 1);

    // The table is made anew after the question about deleting, and keeps the keys.
    app.world.answer(Answer::No);
    user.press(Key::Delete);
    EXPECT_EQ(app.world.takeMessages().size(), 1u);
    // Up leads from row 1 to row 0, which needs both the focus and the current row to have
    // survived the question.
    user.press(Key::Up);
    EXPECT_EQ(browser.view()->currentRow(), 0);
}

TEST_F(InfoBrowserTest, TheCurrentRowShowsItsTextAndARecordWithoutTextShowsNone) {
    add("ERIC", "2024-01-02", "Med", 30, "Köp"_1252);
    add("ERIC", "1980-01-01", "COMPDESCR", 32, nullptr);
    InfoBrowser& browser = open();
    browser.showItemText(0);
    EXPECT_EQ(browser.textPane().getText(), "Köp"_1252);
    // Row 1 is the description, as its empty date sorts last. The text of row 0 must be cleared,
    // or it would seem to belong to this record.
    browser.showItemText(1);
    EXPECT_EQ(browser.textPane().getText(), "");
}

}  // namespace
}  // namespace morvalen

namespace morvalen {
namespace {

TEST(SampleMarket, HoldsPressReleasesOwnersAndDescriptions) {
    test::App app({.defaults = test::Defaults::All, .sampleMarket = true});
    const InfoServiceTable services(app.context);
    EXPECT_EQ(services.getName(2), "Pressmeddelanden");
    EXPECT_TRUE(services.isBrowsable(2));
    EXPECT_EQ(services.getName(16), "Ägarbild"_1252);

    const int session = app.context.infoSession();
    // A set, because several records may share a service. The check asks for four services and
    // lets others be present.
    std::set<int> found;
    InfoDataRec record{};
    for (bool more = infoLocate(session, "TROLL"); more; more = infoLocateNext(session)) {
        ASSERT_TRUE(infoGet(session, &record));
        found.insert(record.tag);
    }
    EXPECT_THAT(found, testing::IsSupersetOf({2, 16, 30, 32}));
}

}  // namespace
}  // namespace morvalen
