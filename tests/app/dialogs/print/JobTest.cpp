// Print jobs with their abort box, and printed texts.
#include <gmock/gmock.h>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/dialogs/print/TextPrint.h"
#include "app/dialogs/print/VPrintAbort.h"
#include "app/dialogs/print/WinPrinter.h"
#include "base/DirectoryPath.h"
#include "foundation/ui/controls/VTextEditor.h"
#include "foundation/ui/draw/PrinterSetup.h"
#include "foundation/ui/draw/VPort.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "support/app/TestApp.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

// A running application with a shown frame and a printer. The app must be declared first, since
// the printer takes its settings from it and members are destroyed in reverse order.
class Jobs : public testing::Test {
protected:
    Jobs() { frame.show(); }

    test::App app;
    DocumentFrame frame;
    WinPrinter printer{app.context.ini()};
    test::User user;
};

TEST_F(Jobs, AJobBecomesTheNextFileAndRefusesASecondWhileItRuns) {
    // Two rounds show that a finished job frees the printer for a new one, and that the second
    // gets file number 2 and does not overwrite the first.
    for (int job = 1; job <= 2; ++job) {
        VPort* port = printer.beginPrinting();
        ASSERT_NE(port, nullptr);
        EXPECT_TRUE(printingActive());
        EXPECT_FALSE(printAborted());
        // The refusal does not disturb the running job: its port still takes both pages, and one
        // newPage gives two.
        EXPECT_EQ(printer.beginPrinting(), nullptr);
        port->textOut("page one", 100, 100);
        printer.newPage();
        port->textOut("page two", 100, 100);
        printer.endPrinting();
        EXPECT_FALSE(printingActive());
        EXPECT_EQ(app.world.printedPages(job), 2);
    }
    EXPECT_TRUE(app.world.takeMessages().empty());
}

TEST_F(Jobs, CancellingRetitlesTheBoxWhichStaysUntilTheJobEnds) {
    ASSERT_NE(printer.beginPrinting(), nullptr);
    VPrintAbort* box = printer.abortBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitle(), "Morvalen");
    EXPECT_TRUE(VPrintAbort::abortProc());

    // Closing the box only asks for the job to stop. The box must outlive this, because the job
    // still refers to it until endPrinting.
    user.close(*box);
    EXPECT_EQ(printer.abortBox(), box);
    EXPECT_TRUE(box->isShown());
    EXPECT_EQ(box->getTitle(), "Avbryter!");
    EXPECT_TRUE(printAborted());

    // Answered at once: a click that waits is not handled.
    user.pressLater(Key::Escape);
    // False tells the printing to stop, but the job still counts as active. newPage and
    // endPrinting must still work after that, and a cancelled job leaves no file behind.
    EXPECT_FALSE(VPrintAbort::abortProc());
    EXPECT_TRUE(printingActive());

    printer.newPage();
    printer.endPrinting();
    EXPECT_EQ(printer.abortBox(), nullptr);
    EXPECT_FALSE(printingActive());
    EXPECT_FALSE(files::exists(app.world.path("printed/job1.pdf")));
}

TEST_F(Jobs, APrinterThatIsNotReadyStartsNoJob) {
    // The jobs are written to this folder; with it gone, the printer is not ready.
    ASSERT_TRUE(files::removeTree(app.world.path("printed")));
    EXPECT_EQ(printer.beginPrinting(), nullptr);
    ASSERT_EQ(app.world.messages().size(), 1U);
    EXPECT_EQ(app.world.messages()[0].text, "Ingen skrivare kunde hittas");
    EXPECT_EQ(app.world.messages()[0].caption, "Skrivarfel");
    // A plain box: OK and no icon.
    EXPECT_EQ(app.world.messages()[0].style.icon, MessageIcon::None);
    EXPECT_EQ(app.world.messages()[0].style.buttons, MessageButtons::Ok);
    EXPECT_FALSE(printingActive());
}

TEST(NoPrinter, IsToldBeforeAnyPrintDialogOpens) {
    test::App app;
    // Leaves out "pdfPrinter", so only printers of the desktop itself could be found. The paths
    // are reset after each change of the file so that it is read again.
    app.world.write("morvalen.ini", "[Morvalen]\r\nbasePath=.\r\n");
    resetDirectoryPaths();
    // The test needs a desktop without printers and cannot create one, so it is skipped elsewhere.
    if (!installedPrinters().empty())
        GTEST_SKIP() << "this desktop has a printer";
    DocumentFrame frame;
    frame.show();
    WinPrinter printer{app.context.ini()};
    test::User user;
    int dialogs = 0;
    const auto counted = [&](VDialog& dialog) {
        ++dialogs;
        user.click(dialog, cancelId);
    };

    // One answer for the one dialog that opens, once there is a printer.
    user.whenDialog(counted);
    EXPECT_EQ(printer.showPrintMatrixDialog("Börslista"_1252), 0);
    printer.chooseDefaultPrinter(&frame);
    std::vector<VView*> windows;
    // Three ways to a dialog give three messages and leave the queued answer unused; it is spent
    // when the matrix dialog opens below.
    EXPECT_EQ(printer.runPrintDialog(windows), 0);
    EXPECT_EQ(dialogs, 0);
    EXPECT_THAT(app.world.takeMessages(),
                ElementsAre("Ingen skrivare kunde hittas", "Ingen skrivare kunde hittas",
                            "Ingen skrivare kunde hittas"));

    app.world.write("morvalen.ini", "[Morvalen]\r\nbasePath=.\r\npdfPrinter=printed\r\n");
    resetDirectoryPaths();
    EXPECT_EQ(printer.showPrintMatrixDialog("Börslista"_1252), 0);
    EXPECT_EQ(dialogs, 1);
}

TEST(TextPages, TheMarginsCrossAndEveryTextHasAPage) {
    const struct { int lines, pages; } cases[] = {{0, 1}, {1, 1}, {78, 1}, {79, 2}, {156, 2}, {157, 3}};
    for (const auto& [lines, pages] : cases) {
        const TextPages layout = textPages({2400, 3400}, 40, lines);
        // The left margin, 136, is a 25th of the height 3400, and the top margin, 96, a 25th of
        // the width 2400: each goes with the other side of the page.
        EXPECT_EQ(layout.left, 136);
        EXPECT_EQ(layout.top, 96);
        EXPECT_EQ(layout.linesPerPage, 78);
        EXPECT_EQ(layout.pages, pages) << lines;
    }
    EXPECT_EQ(textPages({2400, 3400}, 5000, 3).linesPerPage, 1);  // a font too large for the page
}

TEST_F(Jobs, ATextPrintsItsOwnLinesInPages) {
    VTextEditor text(VFrame(0, 0, 100, 100), &frame, Style::VScroll);
    // 120 numbered lines, more than one page holds at this font size but fewer than three pages.
    // The ampersand and the tab are characters that a drawing call may treat specially.
    std::string lines;
    for (int line = 0; line < 120; ++line)
        lines += "line & tab\there " + std::to_string(line) + "\r\n";
    text.setText(lines);
    // Zero means success here, unlike in the print dialogs, where it means that nothing was
    // printed.
    EXPECT_EQ(printText(printer, text, "Exempel.qxm", "Courier New", 10, false, false), 0);
    EXPECT_EQ(app.world.printedPages(1), 2);
    EXPECT_FALSE(printingActive());
}

}  // namespace
}  // namespace morvalen
