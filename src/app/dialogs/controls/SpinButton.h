// Two arrows, one above the other, that step something up and down.
#pragma once

#include "foundation/ui/controls/VControl.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/dialog/DialogTemplate.h"
#include "foundation/ui/window/VTimer.h"

namespace morvalen {
namespace dlg {

/// Its place in a template, as a rule after its field in a `tight` row.
[[nodiscard]] inline Item spinButton(ControlId id) {
    return panel(id, 17, systemMetric(Metric::ControlHeight)).fixedWidth().grow(0);
}

}  // namespace dlg

/// A half that is held repeats its step, and so do the Up and Down keys.
class SpinButton : public VControl {
public:
    V_CLASS(SpinButton, VControl);

    enum Direction { Down = -1, None = 0, Up = 1 };

    SpinButton(const VFrame& frame, VWindow* parent, VCallback<Direction> stepped = {});
    /// Bind it to a `dlg::spinButton`.
    SpinButton(ControlId id, VWindow* parent, VCallback<Direction> stepped = {});

    void setCallback(VCallback<Direction> stepped) { stepped_ = std::move(stepped); }
    /// These run the callback.
    virtual void stepUp() { stepped_.call(Up); }
    virtual void stepDown() { stepped_.call(Down); }

    void enable(bool enabled = true) override;
    bool leftButtonDown(int x, int y) override;
    bool leftDoubleClick(int x, int y) override { return leftButtonDown(x, y); }
    bool leftButtonUp(int x, int y) override;
    bool mouseMove(int x, int y, bool buttonDown) override;
    bool mouseLeave(bool buttonDown) override;
    bool keyDown(KeyCode key, char character) override;
    bool paint() override;

private:
    [[nodiscard]] VRectangle halfOf(Direction direction) const;
    void pointAt(int x, int y);
    void repeat();
    void step(Direction direction) { direction == Up ? stepUp() : stepDown(); }

    VCallback<Direction> stepped_;
    VTimer repeater_{[this] { repeat(); }};
    Direction held_ = None;
    Direction underMouse_ = None;
};

}  // namespace morvalen
