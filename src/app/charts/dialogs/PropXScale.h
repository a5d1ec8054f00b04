// The dialog of the time axis.
#pragma once

#include "app/charts/axes/XScale.h"
#include "app/charts/dialogs/FontDialog.h"
#include "app/dialogs/controls/NumberLine.h"
#include "app/dialogs/controls/XTimeLine.h"
#include "foundation/ui/controls/VListBox.h"

namespace morvalen {

// Lets the user edit the grid, the reference time, the step with its unit and the bar width of a
// time axis, and hands the outcome back as one TimeAxisSettings. Clicks on the grid box or the
// last-bar box run enableFields again.
class PropXScale : public FontDialog {
public:
    V_CLASS(PropXScale, FontDialog);

    // clang-format off
    enum class Id {
        Grid = 103, ReferenceLabel, StepLabel, Step, Unit, Font, BarWidth,
        Reference = 200,
        Top = 300, Quarter, Last,
    };
    // clang-format on

    PropXScale(VWindow* owner, const XScale& axis);

    [[nodiscard]] TimeAxisSettings settings() const;

private:
    [[nodiscard]] static DialogTemplate layout();
    void enableFields();

    // These two must stay declared above reference_: members are initialised in declaration order,
    // and its initialiser uses both.
    Time first_;
    Time last_;
    IntLine barWidth_{Id::BarWidth, this, "%i", {1, XScale::widestBar}};
    VCheckBox grid_{Id::Grid, this, [this] { enableFields(); }};
    XTimeLine reference_{Id::Reference, this, first_, last_};
    IntLine step_{Id::Step, this, "%i", {1, 999}};
    VComboBox unit_{Id::Unit, this};
    VCheckBox onLastBar_{Id::Last, this, [this] { enableFields(); }};
    VCheckBox top_{Id::Top, this};
    VCheckBox quarter_{Id::Quarter, this};
};

}  // namespace morvalen
