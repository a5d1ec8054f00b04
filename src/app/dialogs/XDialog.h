// The base of the application's dialogs, and their place on the screen.
#pragma once

#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

/// The template's OK, Cancel and Help buttons run `endModal`, `cancelModal` and `help`.
class XDialog : public VDialog {
public:
    V_CLASS(XDialog, VDialog);

    /// With no owner the dialog belongs to the main window.
    explicit XDialog(const DialogTemplate& layout, VWindow* owner = nullptr);
};

/// Brings back a stored position at which a window would lie wholly off the screen. The size may be unknown.
[[nodiscard]] VLocation clampToScreen(VLocation position, VSize size = {});

}  // namespace morvalen
