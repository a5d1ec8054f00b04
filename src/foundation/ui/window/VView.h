// Windows with a title, a frame and scroll bars.
#pragma once

#include "foundation/ui/draw/VIcon.h"
#include "foundation/ui/window/VWindow.h"

namespace morvalen {

class VScrollBar;

/// The numbers are those of stored files.
enum class WindowState { Normal = 0, Maximized = 1, Minimized = 2 };

struct WindowPlacement {
    VRectangle normal;  ///< the bounds in the normal state, whatever the state is now
    WindowState state = WindowState::Normal;
};

class VView : public VWindow {
public:
    V_CLASS(VView, VWindow);

    VView();
    VView(const VFrame& frame, VWindow* parent, StyleWord style = 0);
    ~VView() override;

    /// Does what the close box does: asks `closeRequested`, and deletes the view unless that returns true.
    /// Returns whether the view is gone.
    static bool closeView(VView* view);

    /// The first title gives the view a caption.
    void setTitle(std::string_view title);
    [[nodiscard]] const std::string& getTitle() const { return title_; }
    void setIcon(const VIcon& icon);
    [[nodiscard]] const VIcon& icon() const { return icon_; }

    /// Takes the caption away or puts it back; the bounds stay.
    void showCaption(bool shown);
    [[nodiscard]] bool hasCaption() const;
    /// From `leftButtonDown`: the view follows the mouse as if its caption had been pressed.
    void beginCaptionDrag();

    [[nodiscard]] WindowPlacement placement() const;
    void setPlacement(const WindowPlacement& placement);
    /// These also show the view.
    void maximize() { showAs(WindowState::Maximized); }
    void minimize() { showAs(WindowState::Minimized); }
    void restore() { showAs(WindowState::Normal); }
    /// The desktop maps and sizes a top-level window some time after it is shown. This waits for that, but
    /// only briefly.
    void waitUntilOnScreen();
    [[nodiscard]] bool isZoomed() const { return placement().state == WindowState::Maximized; }
    [[nodiscard]] bool isIconic() const { return placement().state == WindowState::Minimized; }

    /// Null without `Style::HScroll` and `Style::VScroll` respectively.
    [[nodiscard]] VScrollBar* hScrollBar() const { return hScrollBar_.get(); }
    [[nodiscard]] VScrollBar* vScrollBar() const { return vScrollBar_.get(); }

    void teardown() override;
    /// Hides the view.
    bool closeRequested() override;

protected:
    void makeWidgets(ui::Peer& peer) override;
    void finishCreation() override;
    [[nodiscard]] Colour defaultBackground() const override;
    /// The style that shapes the frame: a view's scroll bars come with a border.
    [[nodiscard]] virtual StyleWord frameStyle() const;
    virtual void setState(WindowState state);
    virtual void titleChanged();

private:
    void showAs(WindowState state);

    std::string title_;
    VIcon icon_;
    std::unique_ptr<VScrollBar> hScrollBar_;
    std::unique_ptr<VScrollBar> vScrollBar_;
};

/// A view that floats above its parent. Its position is on the screen.
class VPopupWindow : public VView {
public:
    V_CLASS(VPopupWindow, VView);

    VPopupWindow() = default;
    VPopupWindow(const VFrame& frame, VWindow* parent, StyleWord style = 0) { create(frame, parent, style); }

    [[nodiscard]] bool isPopup() const override { return true; }
};

}  // namespace morvalen
