// The dialog "Optimeringsinställningar": which kind of stored parameters a chart applies, beside the kind in
// use, how its last application went and the period the applied parameters were found for.
#pragma once

#include "app/dialogs/documents/HelpContexts.h"
#include "app/models/store/OptApply.h"
#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/controls/VTextBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

/// What the chart shows the user, and the kind that it would apply next. Kinds are -1 none, else a
/// stored-parameter type.
struct ParOptUsage {
    int chosen = -1;
    int inUse = -1;
    OptStatus status = OptStatus::Applied;
    Time start;
    Time stop;
};

/// 1 when closed with OK, which writes the chosen kind back; otherwise it stays as it was.
int runParOptUsageDialog(VWindow* owner, ParOptUsage& usage);

class XParOptUsageDialog : public VDialog {
public:
    static constexpr int helpContext = contextNumber(HelpContext::ParameterUsage);
    enum class Id { Choice = 100, InUse = 101, Status = 102, Start = 103, Stop = 104 };

    XParOptUsageDialog(VWindow* owner, ParOptUsage& usage, int& result);

private:
    void chosen(int position);
    void enableOk();

    const int openedWith_;
    const int inUse_;
    int chosen_;
    VComboBox choice_{Id::Choice, this};
    VTextBox status_{Id::Status, this};
};

}  // namespace morvalen
