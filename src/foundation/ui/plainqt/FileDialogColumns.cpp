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
        const QScreen* screen = dialog.screen();
        const int widest = screen ? screen->availableGeometry().width() : dialog.width() + missing;
        if (missing > 0)
            dialog.resize(std::min(dialog.width() + missing, std::max(widest, dialog.width())),
                          dialog.height());
    });
}

}  // namespace morvalen::ui
