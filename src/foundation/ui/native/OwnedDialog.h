// One of Qt's own dialogs, run modally over one of our windows. Private to the window library.
#pragma once

#include <QDialog>
#include <QPointer>

#include "foundation/ui/native/Peer.h"
#include "foundation/ui/window/Application.h"

namespace morvalen::ui {

/// Where a frame of `size` goes as a dialog opens: centred on its owner's frame, or on the screen's free area
/// `screen` when it has no shown owner, and moved onto that area, its caption first.
[[nodiscard]] QRect centredFrame(QSize size, const QWidget* owner, const QRect& screen);

/// False when the dialog is rejected or destroyed, or the application quits. One that its own code has not
/// placed opens centred by its frame, as the library's dialogs do.
bool runDialog(QDialog& dialog);

/// Qt deletes a dialog with its owner, which may be closed while the dialog runs, so it cannot be a local.
template <class Dialog>
class OwnedDialog {
public:
    explicit OwnedDialog(const VWindow* owner) {
        application();
        dialog_ = new Dialog(ownerWidget(owner));
    }
    OwnedDialog(const OwnedDialog&) = delete;
    OwnedDialog& operator=(const OwnedDialog&) = delete;
    ~OwnedDialog() { delete dialog_; }

    Dialog* operator->() const { return dialog_; }
    Dialog& operator*() const { return *dialog_; }
    [[nodiscard]] bool exists() const { return !dialog_.isNull(); }
    bool run() const { return runDialog(*dialog_); }

private:
    QPointer<Dialog> dialog_;
};

}  // namespace morvalen::ui
