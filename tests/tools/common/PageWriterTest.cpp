/*
 * Checks the way of a print job from the print dialog through PageWriter to the recorded pages or
 * the PDF file. printLines plays the part of a tool program: it chooses a printer, starts each
 * copy, fills the pages and finishes the job. Some tests put a PrintRecorder in place of the
 * dialog and printer; the others run the real dialog, which a timer started beforehand answers. A
 * cancel, in the dialog or during the job, must end in false and leave no output that looks
 * complete.
 */
#include "tools/common/print/PageWriter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include "base/DirectoryPath.h"
#include "platform/CodePage.h"
#include "platform/Path.h"
#include "support/World.h"
#include "support/ui/WidgetsApplication.h"

namespace morvalen::tools {
namespace {

/// Prints `rows` numbered lines under a title, as the tool programs' lists do.
bool printLines(int rows, std::function<bool()> cancelled) {
    // Must outlive the writer, which draws on the surface that the choice owns.
    std::optional<PrintChoice> choice = choosePrinter(nullptr, "lista");
    if (!choice)
        return false;
    PageWriter writer(*choice->surface, std::move(cancelled));
    const int top = writer.height() / 25;
    const int step = writer.lineStep();
    for (int copy = 0; copy < choice->copies && !writer.cancelled(); ++copy) {
        writer.startCopy();
        int row = 0;
        while (row < rows && !writer.cancelled()) {
            writer.centred(0, "lista");
            writer.underlined(100, top, "Objekt", top + step);
            // Asked for before the rows, yet recorded as the last text of the page.
            writer.pageNumber(writer.height() - step);
            // The rows start two steps below the top, under the heading and its rule, and stop
            // short of the page number at the bottom.
            for (int y = top + 2 * step; y < writer.height() - step - top && row < rows; y += step) {
                writer.text(100, y, "rad " + std::to_string(++row));
                if (writer.cancelled())
                    break;
            }
            // A new page is started only if rows are left, so a last page that is exactly full
            // isn't followed by an empty one.
            if (row < rows && !writer.cancelled())
                writer.newPage();
        }
    }
    // Reached after a cancel too, as finish is what aborts the job and returns false.
    return writer.finish();
}

TEST(PageWriter, PrintsPagesWithTheirNumbersAndCopies) {
    PrintRecorder recorder(2);
    // An empty function stands for a job that can't be cancelled.
    ASSERT_TRUE(printLines(60, {}));
    ASSERT_EQ(recorder.jobs().size(), 1u);
    const RecordedJob& job = recorder.jobs()[0];
    EXPECT_EQ(job.title, "lista");
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(job.pages.size(), 4u);  // 52 rows a page, two copies
    const std::vector<std::string> first = job.texts(0);
    EXPECT_EQ(first.front(), "lista");
    EXPECT_EQ(first[1], "Objekt");
    EXPECT_EQ(first.back(), "- 1 -");
    EXPECT_EQ(job.texts(1).back(), "- 2 -");
    // The page number starts again at 1 with each copy.
    EXPECT_EQ(job.texts(2).back(), "- 1 -");
    EXPECT_EQ(job.texts(3).back(), "- 2 -");
    EXPECT_EQ(job.texts(1)[job.texts(1).size() - 2], "rad 60");

    // The items come in drawing order: the title is 0, the heading 1 and its rule 2.
    const RecordedItem& rule = job.pages[0][2];
    ASSERT_TRUE(rule.isLine);
    EXPECT_EQ(rule.y, 256 + 115);
    // The rule is as wide as its heading: the six letters of Objekt at 40 each make 240.
    EXPECT_EQ(rule.x2 - rule.x, 6 * 40);
    const RecordedItem& title = job.pages[0][0];
    // The five letters of lista take 200 of the width of 4800, so the centred title starts at
    // 2300.
    EXPECT_EQ(title.x, (4800 - 5 * 40) / 2);
}

TEST(PageWriter, ACancelAbortsTheJob) {
    PrintRecorder recorder(1);
    int asked = 0;
    // The function says true at its tenth call only and false again afterwards. The job is still
    // aborted on its first page, so the writer has to remember the cancel.
    EXPECT_FALSE(printLines(60, [&] { return ++asked == 10; }));
    const RecordedJob& job = recorder.jobs()[0];
    EXPECT_TRUE(job.aborted);
    EXPECT_FALSE(job.ended);
    EXPECT_EQ(job.pages.size(), 1u);
}

TEST(PageWriter, ACancelledJobIntoAFileLeavesNoFile) {
    test::widgetsApplication();
    const QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("lista.pdf"));
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    const std::unique_ptr<PageSurface> surface = printerSurface(std::move(printer));
    PageWriter writer(*surface, [] { return true; });
    writer.startCopy();
    writer.text(100, 100, "rad 1");
    writer.newPage();
    writer.text(100, 100, "rad 2");
    // The writer learns of the cancel by asking here. Two pages have been started by then, so
    // there is output to remove.
    ASSERT_TRUE(writer.cancelled());
    EXPECT_FALSE(writer.finish());
    // The pages printed so far would look like the whole document.
    EXPECT_FALSE(QFile::exists(file));
}

TEST(PageWriter, ACancelledDialogPrintsNothing) {
    PrintRecorder recorder(0);
    EXPECT_FALSE(printLines(5, {}));
    // The dialog was shown once, and printLines returned before it made a writer.
    EXPECT_EQ(recorder.dialogs(), 1);
    EXPECT_TRUE(recorder.jobs().empty());
}

/// Accepts the next modal dialog as it stands, as a user who presses Enter.
void acceptTheNextDialog() {
    // The dialog blocks its caller, so this must be called before it opens. The timer then fires
    // in the dialog's own event loop and looks every 10 ms until a modal dialog is there.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // Stopped before the dialog closes, so that one call answers one dialog. The timer is
            // inside its own signal here, hence deleteLater and not delete.
            timer->stop();
            timer->deleteLater();
            dialog->accept();
        }
    });
    timer->start(10);
}

TEST(PageWriter, ThePretendPrinterOfTheSettingsTakesEachJobAsItsNextFile) {
    test::widgetsApplication();
    test::World world;
    for (int job = 1; job <= 2; ++job) {
        acceptTheNextDialog();
        EXPECT_TRUE(printLines(5, {}));
        EXPECT_EQ(world.printedPages(job), 1) << job;
    }
}

/// The text of the file name field of the next print dialog, which is then cancelled.
std::string offeredFileOfTheNextDialog(const std::string& title) {
    // Tells a dialog that never came from one without a .pdf field, which gives an empty text.
    std::string offered = "<no dialog>";
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, &offered] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            offered.clear();
            for (const QLineEdit* line : dialog->findChildren<QLineEdit*>())
                if (line->text().endsWith(QStringLiteral(".pdf")))
                    offered = line->text().toStdString();
            dialog->reject();
        }
    });
    timer->start(10);
    EXPECT_FALSE(choosePrinter(nullptr, fromUtf8(title)));
    return offered;
}

TEST(PageWriter, WithoutThePretendPrinterAFileIsOfferedUnderAPlainName) {
    test::widgetsApplication();
    test::World world;
    // These settings hold a base path and no pretend printer, so the dialog offers a file in the
    // home folder.
    world.write("morvalen.ini", "[Morvalen]\r\nbasePath=.\r\n");
    resetDirectoryPaths();
    const std::string home = QDir::homePath().toStdString() + "/";
    // Characters that file names can't hold on some systems each become a dash, and spaces and
    // dots at both ends go. The ending .qxs is dropped but the .2026 of a date stays, and an empty
    // title becomes print.
    const struct {
        const char* title;
        const char* file;
    } cases[] = {
        {"Mina aktier, Realiserade vinster/förluster, 2026-12-30",
         "Mina aktier, Realiserade vinster-förluster, 2026-12-30.pdf"},
        {"a\\b:c*d?e\"f<g>h|i", "a-b-c-d-e-f-g-h-i.pdf"},
        {"minport.qxs", "minport.pdf"},  // a list is named for its file
        {"Kurser 30.12.2026", "Kurser 30.12.2026.pdf"},
        {" ..Index. ", "Index.pdf"},
        {"//", "--.pdf"},
        {"", "print.pdf"},
    };
    for (const auto& [title, file] : cases) {
        EXPECT_EQ(offeredFileOfTheNextDialog(title), home + file) << title;
    }

    // Taken as offered, the job goes into that file.
    acceptTheNextDialog();
    std::optional<PrintChoice> choice = choosePrinter(nullptr, "Vinster/förluster"_1252);
    ASSERT_TRUE(choice);
    PageWriter writer(*choice->surface, {});
    writer.startCopy();
    writer.text(100, 100, "rad 1");
    EXPECT_TRUE(writer.finish());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(home + "Vinster-förluster.pdf")));
}

}  // namespace
}  // namespace morvalen::tools
