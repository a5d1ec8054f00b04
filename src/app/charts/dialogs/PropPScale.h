// The dialog of a point-and-figure chart's price axis.
#pragma once

#include "app/charts/dialogs/FontDialog.h"
#include "app/charts/figures/PafGraph.h"
#include "app/dialogs/controls/NumberLine.h"
#include "foundation/ui/controls/VGroup.h"

namespace morvalen {

// Works on a const graph; the caller takes the result from `settings` and applies it.
class PropPScale : public FontDialog {
public:
    V_CLASS(PropPScale, FontDialog);

    // `Prices` and `Levels` must stay consecutive, as `labels_` is given only the first id and a
    // count: 101 and 2 cover 101 and 102.
    enum class Id { Labels = 100, Prices, Levels, BoxSize = 201, Decimals, Grid = 301, Font = 401 };

    PropPScale(VWindow* owner, const PafGraph& graph);

    [[nodiscard]] PafSettings settings() const;

private:
    [[nodiscard]] static DialogTemplate layout();
    // Decimals matter only when prices are shown.
    void enableFields() { decimals_.enable(!settings().levelNumbers); }

    IntLine boxSize_{Id::BoxSize, this, "%i", {1, PafSettings::largestBox}};
    IntLine decimals_{Id::Decimals, this, "%i", {0, PafSettings::mostDecimals}};
    VCheckBox grid_{Id::Grid, this};
    VExclusiveGroup labels_{Id::Labels, Id::Prices, 2, this};
};

}  // namespace morvalen
