// The base of the chart's settings dialogs, which all have a button for a font.
#pragma once

#include "app/dialogs/XDialog.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/desktop/Choosers.h"

namespace morvalen {

class FontDialog : public XDialog {
public:
    V_CLASS(FontDialog, XDialog);

    /// The one that was given, until the user chooses another.
    [[nodiscard]] const VFont& chosenFont() const { return font_; }

protected:
    FontDialog(const DialogTemplate& layout, VWindow* owner, int helpTopic, ControlId fontButton, VFont font)
        : XDialog(layout, owner),
          font_(std::move(font)),
          fontButton_(fontButton, this, [this] { chooseFont(font_, this); }) {
        setHelpId(helpTopic);
    }

    [[nodiscard]] static dlg::Item fontButton(ControlId id) { return dlg::pushButton(id, "&Typsnitt..."); }

private:
    VFont font_;
    VPushButton fontButton_;
};

}  // namespace morvalen
