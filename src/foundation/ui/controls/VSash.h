// The splitter bar. Attach the panes on either side to it, and they follow when the user moves it.
#pragma once

#include <memory>

#include "foundation/ui/controls/VControl.h"

namespace morvalen {

/// It is dragged with the mouse, or from the keyboard once it has the focus: a key that neither the sash nor
/// its parent uses starts the drag, the arrow keys move it, Enter drops it and Escape leaves it where it was.
/// It stays inside its parent, and between the parallel sashes beside it. A press of the mouse leaves the
/// focus where it was.
class VSash : public VControl {
public:
    V_CLASS(VSash, VControl);

    enum class Orientation {
        Horizontal,  ///< dragged up and down
        Vertical,
    };
    enum class Look { Raised, Etched, TwoLines };

    VSash(const VFrame& frame, VWindow* parent, Orientation orientation = Orientation::Horizontal);

    void setLook(Look look);
    void setLocked(bool locked);
    void setLimitBySiblings(bool on) { limitBySiblings_ = on; }
    [[nodiscard]] bool isDragging() const { return trackLine_ != nullptr; }

    bool leftButtonDown(int x, int y) override;
    bool leftDoubleClick(int x, int y) override { return leftButtonDown(x, y); }
    bool mouseMove(int x, int y, bool buttonDown) override;
    bool leftButtonUp(int x, int y) override;
    bool keyDown(KeyCode key, char character) override;
    [[nodiscard]] bool takesFocusOnClick() const override { return false; }
    bool lostFocus() override;
    bool paint() override;
    [[nodiscard]] VSize minimumSize() const override { return {1, 1}; }

private:
    [[nodiscard]] bool isHorizontal() const { return orientation_ == Orientation::Horizontal; }
    [[nodiscard]] int across(int x, int y) const { return isHorizontal() ? y : x; }
    /// A rectangle with its axes swapped for a vertical sash, so that every sash is moved along y.
    [[nodiscard]] VRectangle asHorizontal(const VRectangle& box) const;
    void findLimits();
    bool beginDrag();
    void moveLine(int distance);
    void drop();

    Orientation orientation_;
    Look look_ = Look::Raised;
    VShade shade_;
    bool locked_ = false;
    bool limitBySiblings_ = true;
    std::unique_ptr<VWindow> trackLine_;
    int lastMouse_ = 0;
    int minLimit_ = 0;
    int maxLimit_ = 0;
};

}  // namespace morvalen
