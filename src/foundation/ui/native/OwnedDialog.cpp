#include "foundation/ui/native/OwnedDialog.h"

#include <QApplication>

#include "foundation/ui/native/Loop.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen::ui {

bool runDialog(QDialog& dialog) {
    if (VNotifier::instance().isQuitting())
        return false;
    const QPointer<QDialog> alive = &dialog;
    Loop loop;
    const QObject connections;
    QObject::connect(&dialog, &QDialog::finished, &connections, [&] { loop.end(); });
    QObject::connect(&dialog, &QObject::destroyed, &connections, [&] { loop.end(); });

    QApplication::setOverrideCursor(Qt::ArrowCursor);  // also in the busy state
    dialog.setModal(true);
    dialog.show();
    loop.run();
    QApplication::restoreOverrideCursor();
    if (alive)
        dialog.hide();
    return alive && dialog.result() == QDialog::Accepted;
}

}  // namespace morvalen::ui
