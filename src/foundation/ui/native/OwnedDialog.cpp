#include "foundation/ui/native/OwnedDialog.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <algorithm>

#include "foundation/ui/native/Loop.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen::ui {

namespace {

/// Qt leaves out the caption when it centres a dialog that the desktop has not yet framed, so the dialog
/// takes the widths of its owner's frame, which the same desktop draws alike.
void centreByFrame(QDialog& dialog) {
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    const bool onOwner = owner && owner->isVisible();
    const QScreen* screen = onOwner ? owner->screen() : dialog.screen();
    if (!screen)
        return;
    if (QLayout* layout = dialog.layout())
        layout->activate();
    const QMargins frame = onOwner ? QMargins(owner->geometry().left() - owner->frameGeometry().left(),
                                              owner->geometry().top() - owner->frameGeometry().top(),
                                              owner->frameGeometry().right() - owner->geometry().right(),
                                              owner->frameGeometry().bottom() - owner->geometry().bottom())
                                   : QMargins();
    const QRect place =
        centredFrame(dialog.size().grownBy(frame), onOwner ? owner : nullptr, screen->availableGeometry());
    dialog.move(place.topLeft() + QPoint(frame.left(), frame.top()));
}

}  // namespace

QRect centredFrame(QSize size, const QWidget* owner, const QRect& screen) {
    QRect place(QPoint(), size);
    place.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : screen.center());
    place.moveRight(std::min(place.right(), screen.right()));
    place.moveBottom(std::min(place.bottom(), screen.bottom()));
    place.moveLeft(std::max(place.left(), screen.left()));
    place.moveTop(std::max(place.top(), screen.top()));
    return place;
}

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
    // A message box takes its size only as it shows, so it is placed again at once.
    const bool placed = dialog.testAttribute(Qt::WA_Moved) || !dialog.isWindow();
    if (!placed)
        centreByFrame(dialog);
    dialog.show();
    if (!placed)
        centreByFrame(dialog);
    loop.run();
    QApplication::restoreOverrideCursor();
    if (alive)
        dialog.hide();
    return alive && dialog.result() == QDialog::Accepted;
}

}  // namespace morvalen::ui
