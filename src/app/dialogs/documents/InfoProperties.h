// The settings of the information browser: which objects it lists, and the items of which services.
#pragma once

#include <memory>
#include <vector>

#include "app/dialogs/XDialog.h"
#include "app/host/InfoServiceTable.h"
#include "foundation/ui/controls/VButton.h"

namespace morvalen {

class InfoProperties : public XDialog {
public:
    V_CLASS(InfoProperties, XDialog);

    enum class Id { CurrentObject = 101, ObjectList, AllObjects, Descriptions, Notes, FirstService };

    /// True when the user confirmed; the choice is then in the settings file.
    static bool run(VWindow* owner);

    void endModal() override;

private:
    InfoProperties(VWindow* owner, const InfoServiceTable& services);

    const InfoServiceTable& services_;
    std::vector<int> offered_;
    std::vector<std::unique_ptr<VRadioButton>> kinds_;
    std::vector<std::unique_ptr<VCheckBox>> shown_;  ///< descriptions, notes, then the offered services
};

}  // namespace morvalen
