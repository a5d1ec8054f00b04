// A sizable window that shows a read-only text, such as the help of a model.
#pragma once

#include "app/dialogs/XDialog.h"
#include "foundation/ui/controls/VTextEditor.h"

namespace morvalen {

/// It opens where the last one was closed.
class XTextViewerDialog : public XDialog {
public:
    V_CLASS(XTextViewerDialog, XDialog);

    XTextViewerDialog(VWindow* owner, std::string_view text, std::string_view title);

    [[nodiscard]] std::string shownText() const { return pane_.getText(); }

    /// Deletes a viewer that is not modal, so make such a one with `VWindow::make`.
    bool closeRequested() override;

private:
    VTextEditor pane_;
};

}  // namespace morvalen
