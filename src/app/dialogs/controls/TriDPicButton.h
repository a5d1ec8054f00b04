// The picture button of the application's bars.
#pragma once

#include <optional>

#include "foundation/ui/controls/VButton.h"

namespace morvalen {

/// While the pointer is over it, its text stands in the status line.
class TriDPicButton : public VPicButton {
public:
    V_CLASS(TriDPicButton, VPicButton);

    /// A dot in the picture's top left corner.
    enum class Indicator { None = 0, Red = 1, DarkRed = 2 };

    TriDPicButton(const VFrame& frame, VWindow* parent, const VIcon& picture,
                  std::optional<TextId> statusText = std::nullopt, VCallback<VButton&> callback = {});

    void setBitmaps(Pictures faces);
    void setIndicator(Indicator indicator);
    [[nodiscard]] Indicator indicator() const { return indicator_; }
    /// Such a button lifts the wait cursor while the pointer is over it.
    void setBusyCapable(bool capable) { busyCapable_ = capable; }

    bool mouseEnter(bool buttonDown) override;
    bool mouseLeave(bool buttonDown) override;

private:
    void showFaces();

    Pictures faces_;
    std::optional<TextId> statusText_;
    Indicator indicator_ = Indicator::None;
    bool busyCapable_ = false;
};

/// Every picture is transparent around its shapes, so the speed bar's buttons need no class of their own.
using AlphaPicButton = TriDPicButton;

}  // namespace morvalen
