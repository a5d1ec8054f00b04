/*
 * Checks how sizes, times and kinds of files are written in Swedish, first by calling the
 * functions directly and then inside Qt's own file dialog. The direct checks compare tables of
 * input with the text expected. The dialog check fills a folder, lets the dialog read and sort it,
 * and only then switches the dialog to Swedish. It names the rows with the same function that the
 * table of kinds has checked, so the order of the rows is what is tested.
 */
#include "foundation/ui/plainqt/FileDetails.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeView>

#include "support/ui/WidgetsApplication.h"

namespace morvalen {
namespace {

TEST(FileDetails, SizesAreWrittenAsAUserHereWritesThem) {
    // Units go in steps of 1024, with one decimal and a comma: 1 234 / 1024 = 1.205 gives "1,2
    // kB", and 3 000 000 000 / 1024³ = 2.79 gives "2,8 GB", where steps of 1000 would give 3,0.
    const struct {
        std::int64_t bytes;
        const char16_t* shown;
    } cases[] = {
        {0, u"0 byte"},
        {52, u"52 byte"},
        {1'023, u"1\u00a0023 byte"},  // thousands apart with a hard space
        {1'234, u"1,2 kB"},
        {1'250'000, u"1,2 MB"},
        {3'000'000'000, u"2,8 GB"},
    };
    for (const auto& [bytes, shown] : cases)
        EXPECT_EQ(ui::swedishFileSize(bytes), QString::fromUtf16(shown)) << bytes;
    // The 30 seconds are dropped, not rounded up to 09:08.
    EXPECT_EQ(ui::swedishFileTime(QDateTime(QDate(2026, 1, 5), QTime(9, 7, 30))), "2026-01-05 09:07");
}

TEST(FileDetails, KindsAreNamedInSwedishWithoutReadingTheFile) {
    const QTemporaryDir folder;
    // A folder with a file's extension: being a folder has to win over the ".txt". The other names
    // in the table are never created, so their kinds can come from the name alone.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Kurser.txt"));
    const struct {
        const char* name;
        const char* kind;
    } cases[] = {
        {"lista.txt", "Textdokument"},
        {"Rapport.PDF", "PDF-dokument"},
        {"kurs.prn", "PRN-fil"},  // a type that the desktop may not know
        {"README", "Fil"},
        {"Kurser.txt", "Mapp"},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(ui::swedishFileKind(QFileInfo(folder.filePath(name))), kind) << name;
    EXPECT_EQ(ui::swedishFileKind(QFileInfo("/")), "Enhet");
}

// A dialog may have read its folder before it is told our kinds, sorted by kind as the user last left it;
// the list still follows the kinds that it shows.
TEST(FileDetails, TheListSortsByTheKindsThatItShows) {
    test::widgetsApplication();
    // Declared before the dialog so that it outlives it: a QFileDialog saves its state when it is
    // destroyed.
    const QTemporaryDir settings;  // where the toolkit keeps the order that a dialog last had
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const QTemporaryDir folder;
    const QDir top(folder.path());
    ASSERT_TRUE(top.mkdir("Annan") && top.mkdir("Start"));
    for (const char* name : {"sida.html", "lista.txt"})
        ASSERT_TRUE(QFile(top.filePath(name)).open(QIODevice::WriteOnly));

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setDirectory(folder.path());
    auto* files = dialog.findChild<QTreeView*>();
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_TRUE(files && model);
    // Column 2 of a QFileSystemModel holds the kind, after name and size.
    files->sortByColumn(2, Qt::AscendingOrder);
    const QModelIndex root = model->index(folder.path());
    const QDeadlineTimer deadline(5000);
    // The model reads the folder in the background and delivers the rows through events, so the
    // loop must keep processing them. It ends at the four entries or after five seconds.
    while (model->rowCount(root) < 4 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
    // Called only now, with the rows in and sorted by Qt's own kinds. Moved above the wait, it
    // would no longer have an existing order to put right.
    ui::showFileDetailsInSwedish(dialog);
    QApplication::processEvents();

    std::vector<std::string> kinds;
    for (int row = 0; row < model->rowCount(root); ++row)
        kinds.push_back(ui::swedishFileKind(model->fileInfo(model->index(row, 0, root))).toStdString());
    // "Mapp" falls between "HTML-dokument" and "Textdokument", so the folders stand in the middle.
    // Sorted by an English "Folder" they would come first.
    EXPECT_THAT(kinds, testing::ElementsAre("HTML-dokument", "Mapp", "Mapp", "Textdokument"));
}

}  // namespace
}  // namespace morvalen
