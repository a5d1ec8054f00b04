#include "foundation/ui/plainqt/FileDialogColumns.h"

#include "foundation/ui/plainqt/FileDetails.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace morvalen::ui {
namespace {

/// A folder of thousands of files opens quickly: the names beyond these many are not measured.
constexpr int namesMeasured = 500;

/// The dialog grows on both sides, and stays on its screen.
void widen(QWidget& dialog, int missing) {
    const QScreen* screen = dialog.screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    QRect frame = dialog.frameGeometry();
    const int grown = std::min(frame.width() + missing, std::max(room.width(), frame.width()));
    frame.setLeft(frame.left() - (grown - frame.width()) / 2);
    frame.setWidth(grown);
    frame.moveLeft(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - grown)));
    dialog.resize(dialog.width() + grown - dialog.frameGeometry().width(), dialog.height());
    if (dialog.isVisible())  // else Qt places it when it is shown
        dialog.move(frame.topLeft());
}

/// The places at the left get a fixed share of the splitter, too narrow for a long folder name. They take
/// what they need from the dialog, which grows by as much, so the files keep their width.
void fitPlaces(QFileDialog& dialog) {
    auto* places = dialog.findChild<QListView*>("sidebar");
    auto* splitter = dialog.findChild<QSplitter*>("splitter");
    if (!places || !splitter || splitter->count() < 2 || places->isHidden())
        return;
    const int missing = places->sizeHintForColumn(0) - places->viewport()->width();
    if (missing <= 0)
        return;
    QList<int> sizes = splitter->sizes();
    widen(dialog, missing);
    if (QLayout* layout = dialog.layout())
        layout->activate();
    sizes[0] += missing;
    splitter->setSizes(sizes);
}

}  // namespace

void fitColumns(QFileDialog& dialog) {
    showFileDetailsInSwedish(dialog);
    auto* files = dialog.findChild<QTreeView*>();
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!files || !model)
        return;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, files, [&dialog, files] {
        fitPlaces(dialog);
        QHeaderView& header = *files->header();
        int names = header.sectionSize(0);
        const QModelIndex folder = files->rootIndex();
        const int rows = std::min(files->model()->rowCount(folder), namesMeasured);
        for (int row = 0; row < rows; ++row)
            names = std::max(names, files->sizeHintForIndex(files->model()->index(row, 0, folder)).width());
        header.resizeSection(0, names);
        for (int column = 1; column < header.count(); ++column) {
            const int given = header.sectionSize(column);
            files->resizeColumnToContents(column);
            header.resizeSection(column, std::max(given, header.sectionSize(column)));
        }
        const int missing = header.length() - files->viewport()->width();
        if (missing > 0)
            widen(dialog, missing);
    });
}

}  // namespace morvalen::ui
