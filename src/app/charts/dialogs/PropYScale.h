// The dialog of a value axis.
#pragma once

#include <deque>

#include "app/charts/axes/YScale.h"
#include "app/charts/dialogs/FontDialog.h"
#include "app/dialogs/controls/NumberLine.h"

namespace morvalen {

class PropYScale : public FontDialog {
public:
    V_CLASS(PropYScale, FontDialog);

    // clang-format off
    enum class Id {
        Max = 101, AutoMax, Plus, Minus, PlusMargin, MinusMargin, Centred, Span,
        Min = 201, AutoMin,
        Step = 301, AutoStep,
        Decimals = 401, AutoDecimals,
        Font = 500, Grid = 502,
    };
    // clang-format on

    PropYScale(VWindow* owner, const YScale& axis);

    [[nodiscard]] ValueAxisSettings settings() const;

    /// Refuses a range that is empty, or not larger than its step.
    void endModal() override;

private:
    [[nodiscard]] static DialogTemplate layout();
    void enableFields();

    static constexpr FloatLine::Range percentages{0, 10000};

    FloatLine max_{Id::Max, this, "%7.2f"};
    FloatLine min_{Id::Min, this, "%7.2f"};
    FloatLine step_{Id::Step, this, "%7.2f", {.minimum = 0.0001F}};
    IntLine decimals_{Id::Decimals, this, "%i", {0, 10}};
    FloatLine plus_{Id::Plus, this, "%7.2f", percentages};
    FloatLine minus_{Id::Minus, this, "%7.2f", percentages};
    FloatLine span_{Id::Span, this, "%7.2f", percentages, 0, 10};
    VCheckBox grid_{Id::Grid, this};
    std::deque<VCheckBox> flagBoxes_;  ///< one for each bit of the flags, from the lowest
};

}  // namespace morvalen
