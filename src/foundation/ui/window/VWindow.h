// The window object: its place in the tree, its geometry and look, and the events that it can handle.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ui/draw/Tools.h"
#include "foundation/ui/draw/VDisplay.h"
#include "foundation/ui/draw/VMouseCursor.h"
#include "foundation/ui/window/Keys.h"
#include "foundation/ui/window/Style.h"
#include "foundation/ui/window/VAttachments.h"
#include "foundation/ui/window/VCallback.h"
#include "foundation/ui/window/VFrame.h"

namespace morvalen {

namespace ui {
class Peer;
}

/// Names a window without keeping it alive. A handle is never used twice; 0 is no window.
using WindowHandle = std::uint32_t;

/// A limit of 0 or less is none.
struct SizeLimits {
    VSize minimum;
    VSize maximum;
};

/// A child window is held in one of two ways. Either it is a member, a local or a `unique_ptr` of yours, and
/// leaves its parent when it is destroyed; or the parent owns it (`make`, `adopt`, and every MDI child).
///
/// Handlers return true when they have handled the event, and may destroy their own window. A constructor
/// that takes a frame creates the window at once; `resized` is first called before the first `paint`.
class VWindow : public VDisplay {
public:
    V_CLASS(VWindow, VDisplay);

    VWindow();
    VWindow(const VFrame& frame, VWindow* parent, StyleWord style = 0);
    VWindow(const VWindow&) = delete;
    VWindow& operator=(const VWindow&) = delete;
    ~VWindow() override;

    /// Creates the window of an object that was constructed without one.
    bool create(const VFrame& frame, VWindow* parent, StyleWord style = 0);
    /// Deletes the owned children and takes the window off the screen. A class whose children reach into it
    /// while they are destroyed calls this first in its destructor.
    virtual void teardown();
    [[nodiscard]] WindowHandle handle() const { return handle_; }
    [[nodiscard]] StyleWord style() const { return style_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    // The tree

    [[nodiscard]] VWindow* parent() const { return parent_; }
    /// In the order of their creation. Take a copy to walk through it while closing windows.
    [[nodiscard]] const std::vector<VWindow*>& children() const { return children_; }
    /// True for the window itself, too.
    [[nodiscard]] bool contains(const VWindow& descendant) const;
    /// Whether it floats above its parent, outside its layout and tab order.
    [[nodiscard]] virtual bool isPopup() const { return false; }

    /// Takes over a child of this window, to be deleted with it.
    template <class Child>
    Child& adopt(std::unique_ptr<Child> child) {
        own(*child);
        return *child.release();
    }
    /// Constructs a child that this window owns: `make<VTextBox>(frame, this, 0, "Namn")`.
    template <class Child, class... Arguments>
    Child& make(Arguments&&... arguments) {
        return adopt(std::make_unique<Child>(std::forward<Arguments>(arguments)...));
    }

    /// Told of each window that is created or destroyed below this one; that window is then not whole.
    void setCallback(VCallback<VWindow&> treeChanged) { treeChanged_ = std::move(treeChanged); }

    // Geometry. `moved` and `resized` run before these return. A top-level window's bounds are those of its
    // frame on the desktop, caption included, as its stored place is; its size is that of its client area.

    [[nodiscard]] VFrame& frame() { return frame_; }
    /// The size of the parent's client area, or of the screen.
    [[nodiscard]] VSize parentExtent() const;
    [[nodiscard]] VRectangle frameRect() const;
    bool applyFrame();
    void setFrame(const VFrame& frame);
    /// In the frame's units.
    void setGeometry(int x, int y, int width, int height);
    void setPosition(int x, int y);
    void setSize(int width, int height);
    /// The size of the client area.
    void setClientSize(int width, int height);
    void setRectangle(const VRectangle& pixels) { setFrame(pixels); }
    /// Moves the window and leaves its frame as it is.
    void setBounds(const VRectangle& pixels);

    /// In the parent's client area; for a top-level window, on the screen.
    [[nodiscard]] VRectangle getBounds() const;
    /// On the screen.
    [[nodiscard]] VRectangle getWindowRect() const;
    /// Of the client area.
    [[nodiscard]] VSize getSize() const override;
    [[nodiscard]] VRectangle getClientRect() const { return VRectangle(getSize()); }
    [[nodiscard]] VRectangle clientRectOnScreen() const { return {clientToScreen({}), getSize()}; }
    [[nodiscard]] VLocation clientToScreen(VLocation point) const;
    [[nodiscard]] VLocation screenToClient(VLocation point) const;
    virtual void bringToTop();

    void attach(VWindow& child, Edge edge, AttachTo kind, int offset = 0, const VWindow* sibling = nullptr);
    void detachSibling(const VWindow& sibling);
    /// Places the children by their frames and attachments; a size below 0 means that of the client area.
    /// False, with nothing moved, when the attachments form a circle.
    virtual bool layoutChildren(int width = -1, int height = -1);

    // State and look. With `all`, the descendants get the same.

    virtual void show(bool visible = true);
    void hide() { show(false); }
    /// Also true while an ancestor is hidden.
    [[nodiscard]] virtual bool isHidden() const;
    /// The window's own state, whatever that of its ancestors.
    [[nodiscard]] bool isShown() const;
    virtual void enable(bool enabled = true);
    [[nodiscard]] bool isEnabled() const;

    void setCursor(const VMouseCursor& cursor, bool all = false);
    void setTextColor(Colour colour, bool all = false);
    void setBackground(const VBrush& brush, bool all = false);
    /// The colour of the window's brush, or else the one that suits its kind and its parent.
    [[nodiscard]] Colour backgroundColour() const;

    void setHelpId(int id) { helpId_ = id; }
    /// The help id of the window or of its nearest ancestor that has one.
    [[nodiscard]] int helpContext() const;

    // Painting. A port may draw on a window at any time, and the picture stays until it is next painted.

    /// Has the area, or the whole window, erased and painted: soon, or with `update` before returning.
    virtual void invalidate(std::optional<VRectangle> area = std::nullopt, bool update = false);
    /// Paints the window and all below it before returning.
    virtual void repaintAll();
    void eraseNow();
    /// Moves the picture and invalidates what is uncovered.
    void scroll(int dx, int dy);
    /// The area being painted, during `eraseBackground` and `paint`.
    [[nodiscard]] std::optional<VRectangle> paintRectangle() const;
    [[nodiscard]] std::shared_ptr<ui::Canvas> canvas() override;

    /// A blinking text caret with its top at the point; call again to move it.
    void showCaret(VLocation top, int height);
    void hideCaret();
    /// Where the caret stands, while it is shown.
    [[nodiscard]] std::optional<VRectangle> caret() const;

    // Focus

    /// False when the window is hidden or disabled, or is of a kind that takes no keys.
    virtual bool takeFocus();
    /// Whether a press of the left button gives it the focus first.
    [[nodiscard]] virtual bool takesFocusOnClick() const { return true; }
    void setFocus();
    [[nodiscard]] bool hasFocus() const;
    virtual bool focusNext();
    virtual bool focusPrevious();
    virtual bool focusChildAfter(VWindow& child);
    virtual bool focusChildBefore(VWindow& child);
    /// Remembers the child that last had the focus.
    virtual void setFocusChild(VWindow& child) { focusChild_ = &child; }
    /// Makes it the child to which each of its parents gives the focus back, as it gets the focus.
    void rememberFocusInParents();
    [[nodiscard]] VWindow* focusChild() const { return focusChild_; }

    // Handlers. While a button is held, mouse events go to the window in which it was pressed.

    virtual bool leftButtonDown(int /*x*/, int /*y*/) { return false; }
    virtual bool leftButtonUp(int /*x*/, int /*y*/) { return false; }
    virtual bool leftDoubleClick(int /*x*/, int /*y*/) { return false; }
    virtual bool rightButtonDown(int /*x*/, int /*y*/) { return false; }
    virtual bool rightButtonUp(int /*x*/, int /*y*/) { return false; }
    virtual bool rightDoubleClick(int /*x*/, int /*y*/) { return false; }
    virtual bool mouseEnter(bool /*buttonDown*/) { return false; }
    virtual bool mouseLeave(bool /*buttonDown*/) { return false; }
    virtual bool mouseMove(int /*x*/, int /*y*/, bool /*buttonDown*/) { return false; }
    /// `delta` is a multiple of `wheelNotch`, positive away from the user. What a window does not handle is
    /// offered to its parent.
    virtual bool mouseWheel(int /*delta*/, KeyCode /*modifiers*/, int /*x*/, int /*y*/) { return false; }
    static constexpr int wheelNotch = 120;

    /// Once per press; `character` is Windows-1252, or 0. Tab moves the focus and Enter runs `defaultAction`.
    virtual bool keyDown(KeyCode key, char character);
    /// A key was released.
    virtual bool keyHook(KeyCode /*key*/) { return false; }
    virtual bool defaultAction();
    virtual bool gotFocus() { return false; }
    virtual bool lostFocus() { return false; }

    /// When it returns false the area is filled with `backgroundColour`.
    virtual bool eraseBackground();
    virtual bool paint() { return false; }
    virtual bool moved(int /*x*/, int /*y*/) { return false; }
    /// Lays out the children.
    virtual bool resized(int width, int height);
    /// How far the user may resize the window.
    [[nodiscard]] virtual SizeLimits minMaxInfo() const { return {minimumSize(), {}}; }
    [[nodiscard]] virtual VSize minimumSize() const;

    /// True means that the window stays. On false a view is deleted.
    virtual bool closeRequested() { return true; }
    virtual bool refuseClose() { return false; }
    virtual void childCreated(VWindow& window) { treeChanged_.call(window); }
    virtual void childDestroyed(VWindow& window) { treeChanged_.call(window); }
    /// The application's own messages; see `VNotifier::send` and `VNotifier::post`.
    virtual int unhandledMessage(int /*message*/, std::intptr_t /*first*/, std::intptr_t /*second*/) {
        return 0;
    }

    /// For the window library itself; null while there is no window.
    [[nodiscard]] ui::Peer* peer() const { return peer_.get(); }

protected:
    /// Gives the peer its widgets.
    virtual void makeWidgets(ui::Peer& peer);
    /// The last step of creation.
    virtual void finishCreation();
    /// The first steps: enters the window in the tree, with a peer that has no widgets yet.
    ui::Peer& beginCreation(VWindow* parent, StyleWord style);
    [[nodiscard]] virtual Colour defaultBackground() const;
    virtual void removeChild(VWindow& child);
    [[nodiscard]] bool isDestroying() const { return destroying_; }
    void own(VWindow& child);
    void setStyleBits(StyleWord bits, bool on) { style_ = on ? style_ | bits : style_ & ~bits; }

private:
    bool focusChildFrom(const VWindow& child, int step);
    void resizeFrame(int width, int height);
    void tellAncestors(void (VWindow::*notice)(VWindow&));

    std::string name_;
    WindowHandle handle_ = 0;
    StyleWord style_ = 0;
    std::unique_ptr<ui::Peer> peer_;
    VWindow* parent_ = nullptr;
    std::vector<VWindow*> children_;
    VWindow* focusChild_ = nullptr;
    bool ownedByParent_ = false;
    bool destroying_ = false;
    VFrame frame_;
    VAttachments attachments_;
    std::optional<VBrush> background_;
    int helpId_ = 0;
    VCallback<VWindow&> treeChanged_;
};

/// Shows its parent's picture wherever it paints nothing itself.
class VTransparentWindow : public VWindow {
public:
    V_CLASS(VTransparentWindow, VWindow);
    using VWindow::VWindow;

    bool eraseBackground() override;
};

/// The window with that handle, if it still exists.
[[nodiscard]] VWindow* findWindow(WindowHandle handle);

/// A pointer that turns null when its window is destroyed.
template <class Window = VWindow>
class WindowPointer {
public:
    WindowPointer(Window* window = nullptr) : handle_(window ? window->handle() : 0) {}

    [[nodiscard]] Window* get() const { return static_cast<Window*>(findWindow(handle_)); }
    operator Window*() const { return get(); }
    Window* operator->() const { return get(); }

private:
    WindowHandle handle_;
};

}  // namespace morvalen
