#include "foundation/ui/plainqt/FileDialogColumns.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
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

}  // namespace

void fitColumns(QFileDialog& dialog) {
    auto* files = dialog.findChild<QTreeView*>();
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!files || !model)
        return;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, files, [&dialog, files] {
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
