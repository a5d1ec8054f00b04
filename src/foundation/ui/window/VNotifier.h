// The application object: message loops, modal views, private messages, accelerators and the busy state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/core/VObject.h"
#include "foundation/ui/menu/VAccelerator.h"
#include "foundation/ui/window/VWindow.h"

namespace morvalen {

class VAppView;

/// Only the `post` functions may be called from another thread than the one that runs the windows.
class VNotifier : public VGlobal {
public:
    V_CLASS(VNotifier, VGlobal);

    [[nodiscard]] static VNotifier& instance();

    // Loops

    /// Runs until `quit` and returns the exit code.
    int run();
    /// Handles what is waiting and returns; false once `quit` has been called.
    bool processPending();
    /// Handles messages, and sleeps between them, until `done` holds; false once `quit` has been called. Only
    /// a message has `done` asked again.
    bool waitUntil(const std::function<bool()>& done);
    /// Brings the screen up to date. Input, timers and posted messages go on waiting.
    void processPaintMessages();
    /// Handles what is waiting, apart from the user's input.
    void processAllButInput();
    /// For long runs: throws away the input that is waiting, and tells whether it held Escape, Q or Ctrl+C.
    [[nodiscard]] bool takeAbortKey();
    /// Ends every loop, also those not yet entered.
    void quit(int exitCode = 0);
    [[nodiscard]] bool isQuitting() const { return quitting_; }
    [[nodiscard]] int exitCode() const { return exitCode_; }
    /// Lets loops run again after `quit`.
    void cancelQuit();

    // Modal views

    /// Shows the view and shuts the others off from input until it is ended or destroyed.
    void runModal(VWindow& view);
    /// Hides the innermost modal view and ends its run.
    void endModal();
    static void endCurrentModal() { instance().endModal(); }
    /// The same for a given view; false when it is not running modally.
    bool endModal(VWindow& view);
    [[nodiscard]] VWindow* modalView() const;
    [[nodiscard]] bool isInModalView(const VWindow& window) const;

    // Messages. They reach `VWindow::unhandledMessage`; those for a window that is gone are dropped.

    static int send(WindowHandle window, int message, std::intptr_t first = 0, std::intptr_t second = 0);
    static void post(WindowHandle window, int message, std::intptr_t first = 0, std::intptr_t second = 0);
    /// Has the loop run `call`, in the order of posting.
    static void post(std::function<void()> call);
    /// The same, if the window then still exists.
    static void post(WindowHandle window, std::function<void()> call);

    // Windows

    [[nodiscard]] VAppView* mainWindow() const;
    [[nodiscard]] VWindow* focusWindow() const;
    [[nodiscard]] VWindow* windowUnderCursor() const;
    /// Until it is released or the window is hidden, the mouse events of all our windows go to this one.
    void captureMouse(VWindow& window);
    void releaseMouse();

    // Keyboard

    /// Those of the application; they rest while a modal view runs.
    [[nodiscard]] AcceleratorSet& accelerators() { return accelerators_; }
    bool addAccelerator(KeyCode key, std::function<void()> action);
    void removeAccelerator(KeyCode key) { accelerators_.remove(key); }
    /// Runs the accelerator that is in force for the key; false when there is none.
    bool translateAccelerator(KeyCode key);

    // The busy state: the wait cursor. It rests during a modal run. Prefer `BusyScope`.

    void beginWait();
    /// Ends the state however many times it was begun.
    void endWait();
    [[nodiscard]] bool isBusy() const { return busy_; }
    /// Gives back the ordinary cursor until the state ends, or takes it away again.
    void liftWaitCursor(bool lifted);
    [[nodiscard]] bool showsWaitCursor() const { return busy_ && !waitLifted_; }

    /// In help mode the next click or menu command asks for help instead.
    void setHelpMode(bool on);
    [[nodiscard]] bool isHelpMode() const { return helpMode_; }
    /// Leaves help mode and passes the context to the main window, or without one to the help hook.
    void requestHelp(int context);

private:
    friend class VAppView;
    struct ModalRun;

    VNotifier();
    void updateCursor();

    WindowHandle mainWindow_ = 0;
    AcceleratorSet accelerators_;
    std::vector<ModalRun*> modalRuns_;
    int exitCode_ = 0;
    bool quitting_ = false;
    bool busy_ = false;
    bool waitLifted_ = false;
    bool helpMode_ = false;
    bool cursorOverridden_ = false;
};

/// The busy state for as long as it lives; scopes may nest.
class BusyScope {
public:
    BusyScope() : wasBusy_(VNotifier::instance().isBusy()) { VNotifier::instance().beginWait(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    ~BusyScope() {
        if (!wasBusy_)
            VNotifier::instance().endWait();
    }

private:
    bool wasBusy_;
};

}  // namespace morvalen
