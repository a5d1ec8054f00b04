#include "foundation/ui/plainqt/FileDialogColumns.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUrl>

#include "support/ui/WidgetsApplication.h"

namespace morvalen {
namespace {

void writeFile(const QString& path, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.resize(size);
}

/// Waits until the dialog has read its folder, of `count` entries.
void waitForFolder(QFileDialog& dialog, int count) {
    auto* files = dialog.findChild<QTreeView*>();
    ASSERT_NE(files, nullptr);
    const QDeadlineTimer deadline(5000);
    while (files->model()->rowCount(files->rootIndex()) < count && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
    ASSERT_EQ(files->model()->rowCount(files->rootIndex()), count);
}

// Qt's own widths would cut off a long name and a size in words; fitted, every column shows all it holds.
TEST(FileDialogColumns, EveryColumnShowsWhatItHolds) {
    test::widgetsApplication();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeFile(folder.filePath("Bollingerband_TROLLSMEDJAN_dagskurser_2026.BMP"), 5'200'000);
    writeFile(folder.filePath("lista.txt"), 3'000);

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(folder.path());
    ui::fitColumns(dialog);
    dialog.show();

    auto* files = dialog.findChild<QTreeView*>();
    ASSERT_NE(files, nullptr);
    QAbstractItemModel& model = *files->model();
    const QDeadlineTimer deadline(5000);
    while (model.rowCount(files->rootIndex()) < 2 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
    ASSERT_EQ(model.rowCount(files->rootIndex()), 2);

    const QHeaderView& header = *files->header();
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < header.count(); ++column) {
            const QModelIndex index = model.index(row, column, files->rootIndex());
            EXPECT_GE(header.sectionSize(column), files->sizeHintForIndex(index).width())
                << model.data(index).toString().toStdString();
        }
    }
    // The dialog grows until the columns fit, but not beyond its screen.
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()));
    EXPECT_TRUE(header.length() <= files->viewport()->width() ||
                dialog.frameGeometry().width() == screen.width());
}

// Qt gives the places a share too narrow for a folder with a long name, such as a home folder may have.
TEST(FileDialogColumns, APlaceShowsItsWholeName) {
    test::widgetsApplication();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Qt keeps the width of the places that a dialog last had, and would give it to this one.
    QTemporaryDir settings;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settings.path());
    writeFile(folder.filePath("a.txt"), 10);
    const QString place = folder.filePath("Kursdata_och_presentationer");
    ASSERT_TRUE(QDir().mkdir(place));

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(folder.path());
    // Qt fits the places to the first of them, the computer.
    dialog.setSidebarUrls({QUrl("file:"), QUrl::fromLocalFile(place)});
    ui::fitColumns(dialog);
    dialog.show();
    waitForFolder(dialog, 2);

    const auto* places = dialog.findChild<QListView*>("sidebar");
    ASSERT_NE(places, nullptr);
    EXPECT_GE(places->viewport()->width(), places->sizeHintForColumn(0));
}

}  // namespace
}  // namespace morvalen
