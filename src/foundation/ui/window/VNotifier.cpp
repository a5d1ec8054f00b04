/*
 * Runs and ends the message loops and holds the state that the application's windows share: modal
 * runs, quitting, the wait and help cursors. Modal runs nest: runModal enters a record in
 * modalRuns_ and blocks in a loop of its own until endModal, the view's destruction or quit ends
 * it. Focus, mouse capture and the abort key are kept in ui::inputState(). Changes to the busy and
 * help flags end in updateCursor.
 */
#include "foundation/ui/window/VNotifier.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QScopedValueRollback>
#include <algorithm>

#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/dialog/VDialog.h"
#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/native/Dispatcher.h"
#include "foundation/ui/native/Loop.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/window/Application.h"
#include "foundation/ui/window/VAppView.h"

namespace morvalen {

// Lives on the stack of runModal, while modalRuns_ keeps a bare pointer to it; the entry must be
// erased before that call returns.
struct VNotifier::ModalRun {
    WindowPointer<> view;
    ui::Loop loop;
};

VNotifier::VNotifier() = default;

VNotifier& VNotifier::instance() {
    // Never destroyed: windows and menus with static lifetime call it as they go.
    alignas(VNotifier) static std::byte storage[sizeof(VNotifier)];
    static VNotifier* const notifier = ::new (storage) VNotifier;
    return *notifier;
}

int VNotifier::run() {
    ui::application();
    ui::Loop().run();
    return exitCode_;
}

bool VNotifier::processPending() {
    ui::application();
    if (!quitting_)
        QApplication::processEvents();
    return !quitting_;
}

bool VNotifier::waitUntil(const std::function<bool()>& done) {
    ui::application();
    ui::Loop loop;
    const auto check = [&] {
        if (done())
            loop.end();
    };
    // As the context of both connections it cuts them when it is destroyed, so check cannot run
    // once the locals it refers to are gone.
    const QObject connections;
    // A loop that is kept busy never gets about to block.
    for (const auto moment : {&QAbstractEventDispatcher::aboutToBlock, &QAbstractEventDispatcher::awake})
        QObject::connect(QAbstractEventDispatcher::instance(), moment, &connections, check);
    check();
    loop.run();
    return !quitting_;
}

void VNotifier::processPaintMessages() {
    ui::application();
    const ui::PostingPause pause;
    ui::Peer::paintPending();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

void VNotifier::processAllButInput() {
    ui::application();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool VNotifier::takeAbortKey() {
    ui::application();
    const ui::PostingPause pause;
    // Input is not excluded below: it is delivered with this mark set, and the old value comes
    // back on return.
    const QScopedValueRollback discarding(ui::inputState().discarding, true);
    QApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    return std::exchange(ui::inputState().abortSeen, false);
}

void VNotifier::quit(int exitCode) {
    quitting_ = true;
    exitCode_ = exitCode;
    ui::Loop::endAll();
}

void VNotifier::cancelQuit() {
    quitting_ = false;
    exitCode_ = 0;
}

void VNotifier::runModal(VWindow& view) {
    // A second run of the same view would end by hiding it, and leave nobody to end the first.
    const bool running =
        std::ranges::any_of(modalRuns_, [&](const ModalRun* run) { return run->view == &view; });
    if (!view.peer() || quitting_ || running)
        return;
    // Held by handle, since the window may be destroyed during the run.
    const WindowPointer focusBefore(focusWindow());
    ModalRun run{&view, {}};
    QWidget& widget = *view.peer()->outer();
    if (widget.isWindow()) {
        widget.hide();  // modality takes effect as a window appears
        widget.setWindowModality(Qt::ApplicationModal);
    }
    // Entered before the view is shown, so that a handler run by show already finds it modal and
    // can end it.
    modalRuns_.push_back(&run);
    const bool wasBusy = busy_;
    endWait();
    view.show();
    if (run.view && !(focusWindow() && view.contains(*focusWindow())))
        view.takeFocus();

    run.loop.run();

    // After quit the view is still listed and is hidden here; after endModal this finds nothing. A
    // destroyed view must not be touched: its teardown has already removed the run.
    if (run.view)
        endModal(view);
    if (wasBusy)
        beginWait();
    // The focus goes back only if no visible window has taken it meanwhile.
    if (focusBefore && (!focusWindow() || focusWindow()->isHidden()) && !quitting_)
        focusBefore->takeFocus();
}

void VNotifier::endModal() {
    if (VWindow* view = modalView())
        endModal(*view);
}

// The view need not be the innermost. With A running and B run from within it, ending A hides A at
// once, but A's runModal returns only after B's has.
bool VNotifier::endModal(VWindow& view) {
    const auto found =
        std::ranges::find_if(modalRuns_, [&](const ModalRun* run) { return run->view == &view; });
    if (found == modalRuns_.end())
        return false;
    (*found)->loop.end();
    // Removed before hiding, so that handlers run by hide no longer see the view as modal.
    modalRuns_.erase(found);
    const QPointer<QWidget> widget = view.peer()->outer();
    view.hide();
    if (widget)
        widget->setWindowModality(Qt::NonModal);
    return true;
}

VWindow* VNotifier::modalView() const {
    return modalRuns_.empty() ? nullptr : modalRuns_.back()->view.get();
}

bool VNotifier::isInModalView(const VWindow& window) const {
    return modalView() && modalView()->contains(window);
}

int VNotifier::send(WindowHandle window, int message, std::intptr_t first, std::intptr_t second) {
    VWindow* receiver = findWindow(window);
    return receiver ? receiver->unhandledMessage(message, first, second) : 0;
}

void VNotifier::post(WindowHandle window, int message, std::intptr_t first, std::intptr_t second) {
    post([=] { send(window, message, first, second); });
}

void VNotifier::post(std::function<void()> call) {
    ui::application();
    ui::postCall(std::move(call));
}

void VNotifier::post(WindowHandle window, std::function<void()> call) {
    post([window, call = std::move(call)] {
        if (findWindow(window))
            call();
    });
}

VAppView* VNotifier::mainWindow() const {
    return static_cast<VAppView*>(findWindow(mainWindow_));
}

VWindow* VNotifier::focusWindow() const {
    return ui::inputState().focus;
}

VWindow* VNotifier::windowUnderCursor() const {
    const ui::Peer* peer = ui::Peer::around(QApplication::widgetAt(ui::toQPoint(cursorPosition())));
    return peer ? &peer->window() : nullptr;
}

void VNotifier::captureMouse(VWindow& window) {
    releaseMouse();
    if (window.isHidden())
        return;
    ui::inputState().capture = &window;
    // A popup that acts as a menu must hear of a click anywhere, in order to close.
    if (window.isPopup() && hasDisplay())
        window.peer()->client()->grabMouse();
}

void VNotifier::releaseMouse() {
    // The captor must still have its peer here, which is why VWindow::teardown calls this before
    // it drops the peer.
    if (const VWindow* captor = std::exchange(ui::inputState().capture, nullptr))
        captor->peer()->client()->releaseMouse();
}

bool VNotifier::addAccelerator(KeyCode key, std::function<void()> action) {
    return accelerators_.add(key, std::move(action));
}

// A dialog's set replaces the application's rather than adding to it: a key that the dialog lacks
// gives false.
bool VNotifier::translateAccelerator(KeyCode key) {
    if (auto* dialog = ui::enclosing<VDialog>(modalView() ? modalView() : focusWindow()))
        return dialog->accelerators().invoke(key);
    return !modalView() && accelerators_.invoke(key);
}

void VNotifier::beginWait() {
    // A flag, not a count: one endWait undoes two begins, so BusyScope remembers whether the state
    // was already on.
    busy_ = true;
    updateCursor();
}

void VNotifier::endWait() {
    busy_ = false;
    liftWaitCursor(false);
}

void VNotifier::liftWaitCursor(bool lifted) {
    waitLifted_ = lifted;
    updateCursor();
}

void VNotifier::setHelpMode(bool on) {
    helpMode_ = on;
    updateCursor();
}

void VNotifier::requestHelp(int context) {
    setHelpMode(false);
    if (VAppView* window = mainWindow())
        window->help(context);
    else
        showHelp(context);
}

// Qt stacks override cursors, so the old entry is taken off before another goes on. Waiting wins
// over help: beginWait in help mode shows the wait cursor, and endWait brings the help cursor
// back.
void VNotifier::updateCursor() {
    ui::application();
    if (std::exchange(cursorOverridden_, false))
        QApplication::restoreOverrideCursor();
    if (showsWaitCursor() || helpMode_) {
        QApplication::setOverrideCursor(showsWaitCursor() ? Qt::WaitCursor : Qt::WhatsThisCursor);
        cursorOverridden_ = true;
    }
}

}  // namespace morvalen
