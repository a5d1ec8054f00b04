// Scroll bars: those of a view, and those that are controls of their own.
#pragma once

#include "foundation/ui/controls/VControl.h"

namespace morvalen {

class VView;

/// The position runs from the minimum to the maximum, both included. At first that is 0 to 10000.
class VScrollBar : public VControl {
public:
    V_CLASS(VScrollBar, VControl);

    enum class Bar { Horizontal, Vertical, Control };

    VScrollBar() = default;
    /// Vertical unless the style is `Style::HScroll`.
    VScrollBar(const VFrame& frame, VWindow* parent, StyleWord style = Style::VScroll) {
        create(frame, parent, style);
    }
    VScrollBar(ControlId id, VWindow* parent) { bindDialogItem(id, parent); }
    /// One of a view's own bars, which the view makes. Hiding it enlarges the view's client area.
    VScrollBar(bool vertical, VView& view);

    /// It gets the position when a move ends: after each step, and when the thumb is let go.
    void setCallback(VCallback<int> callback) { scrolled_ = std::move(callback); }
    /// The callback then also runs while the thumb is dragged, and for the calls below that say so.
    void setNotifyOnSet(bool on) { notifyOnSet_ = on; }

    /// Notifies on set.
    void setRange(int maximum, int minimum, int lineStep, int pageStep);
    [[nodiscard]] int minimum() const;
    [[nodiscard]] int maximum() const;
    [[nodiscard]] int lineStep() const;
    [[nodiscard]] int pageStep() const;

    [[nodiscard]] int getPosition() const;
    /// Never notifies. Returns the position as the range allowed it.
    int setPosition(int position);
    /// Gives a range to a bar of any window: one of a view's own bars, or the window itself when that is a
    /// scroll-bar control. Nothing is stored or notified. False when the window has no such bar.
    static bool setWindowRange(VWindow& window, Bar bar, int minimum, int maximum);
    /// Whether the user is holding the thumb.
    [[nodiscard]] bool isTracking() const;

    // These notify on set.
    virtual void setPositionNotify(int position);
    void lineUp(int lines = 1) { moveBy(-static_cast<long long>(lines) * lineStep()); }
    void lineDown(int lines = 1) { moveBy(static_cast<long long>(lines) * lineStep()); }
    void pageUp() { moveBy(-pageStep()); }
    void pageDown() { moveBy(pageStep()); }

    /// Runs the callback.
    virtual void scrolled() { scrolled_.call(getPosition()); }

    void show(bool visible = true) override;
    [[nodiscard]] bool isHidden() const override;
    bool takeFocus() override { return false; }
    /// A bar holds no text: this is the size of one of its arrows, however much was asked.
    [[nodiscard]] VSize textSize(int columns, int rows) const override;

protected:
    void makeWidgets(ui::Peer& peer) override;
    void finishCreation() override;

private:
    void moveBy(long long distance);

    VCallback<int> scrolled_;
    WindowPointer<> view_;
    bool notifyOnSet_ = false;
};

}  // namespace morvalen
