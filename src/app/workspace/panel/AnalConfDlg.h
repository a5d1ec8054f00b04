// The dialog of the analyst settings.
#pragma once

#include "app/dialogs/XDialog.h"
#include "app/workspace/panel/OMDConf.h"
#include "foundation/ui/controls/VEditBox.h"
#include "foundation/ui/controls/VGroup.h"

namespace morvalen {

/// The file that `OMDConf::userSet` names.
[[nodiscard]] std::string userSetPath(std::string_view userSet);

/// OK writes into the configuration; "Spara" does so too, and stores it.
class AnalConfDlg : public XDialog {
public:
    V_CLASS(AnalConfDlg, XDialog);

    // clang-format off
    enum class Id {
        Warning = 100,
        FormGroup = 102, Chart, Table, CollectionTable, Lock,
        Maximize = 110, TargetGroup, CurrentItem, CurrentList, UserSet, UserSetName,
        ClosePanel, Save, FormFirst, Browse,
    };
    // clang-format on

    /// A count above 0 is shown as a warning.
    AnalConfDlg(VWindow* owner, OMDConf& configuration, int windowCount);

    void endModal() override;

private:
    void updateUserSet();
    void browse();
    void takeControls();
    void save();

    OMDConf& configuration_;
    VTextBox warning_{Id::Warning, this};
    VExclusiveGroup form_{Id::FormGroup, Id::Chart, 3, this};
    VExclusiveGroup target_{Id::TargetGroup, Id::CurrentItem, 3, this};
    VCheckBox lock_{Id::Lock, this};
    VCheckBox maximize_{Id::Maximize, this};
    VCheckBox formFirst_{Id::FormFirst, this};
    VCheckBox closePanel_{Id::ClosePanel, this};
    VEditLine userSet_{Id::UserSetName, this};
    VPushButton browse_{Id::Browse, this, [this] { browse(); }};
    VPushButton save_{Id::Save, this, [this] { save(); }};
};

}  // namespace morvalen
