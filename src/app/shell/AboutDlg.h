// The box that shows the program's version and notice.
#pragma once

#include "app/dialogs/XDialog.h"
#include "foundation/ui/controls/VControl.h"

namespace morvalen {

class AboutDlg : public XDialog {
public:
    V_CLASS(AboutDlg, XDialog);

    enum class Id { Version = 101, Notice = 104, Picture = 106 };

    AboutDlg(VWindow* owner, std::string_view version);

private:
    class Picture : public VControl {
    public:
        using VControl::VControl;
        bool paint() override;
        bool takeFocus() override { return false; }
    };

    Picture picture_{Id::Picture, this};
};

}  // namespace morvalen
