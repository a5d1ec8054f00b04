/*
 * Keeps track of the newest main window and passes work on to the windows inside it. A new frame
 * takes the place of the former one in `runningFrame` and hands it back when destroyed; the free
 * functions below go through that pointer. The walks over child windows first take a list of
 * `WindowPointer`s, because changing or closing one window can delete others.
 */
#include "app/dialogs/frame/DocumentFrame.h"

#include <cassert>
#include <utility>

#include "app/dialogs/DialogTexts.h"
#include "app/host/Messages.h"

namespace morvalen {
namespace {

DocumentFrame* runningFrame = nullptr;

}  // namespace

DocumentFrame::DocumentFrame() : previous_(std::exchange(runningFrame, this)) {}

DocumentFrame::DocumentFrame(const VFrame& frame)
    : VMdiAppView(frame), previous_(std::exchange(runningFrame, this)) {}

DocumentFrame::~DocumentFrame() {
    client().destroyChildren();  // while they can still reach their frame
    // Right only when frames are destroyed in the reverse order of their creation.
    runningFrame = previous_;
}

DocumentFrame* DocumentFrame::running() {
    return runningFrame;
}

std::vector<WindowPointer<DocumentWindow>> DocumentFrame::documents() {
    std::vector<WindowPointer<DocumentWindow>> found;
    for (VMdiView* view : client().views()) {
        if (auto* document = dynamic_cast<DocumentWindow*>(view))
            found.emplace_back(document);
    }
    return found;
}

DocumentWindow* DocumentFrame::activeDocument() const {
    return dynamic_cast<DocumentWindow*>(activeChild());
}

void DocumentFrame::tellDocuments(ChangeKind kind, std::intptr_t argument) {
    // Null unless the active window is maximised; then no window is brought to the front at the
    // end.
    WindowPointer<VMdiView> inFront = getZoomedActiveView();
    // A window created during the walk is not in this list, so it is not told.
    const auto windows = documents();
    for (const bool charts : {false, true}) {
        for (const auto& window : windows) {
            if (!window || window->isChart() != charts)
                continue;
            // Compared before `change`, which may delete the window and turn its pointer null.
            const bool wasInFront = window.get() == inFront.get();
            if (window->change(kind, argument) && wasInFront)
                inFront = activeChild();
        }
    }
    if (inFront && inFront.get() != getZoomedActiveView()) {
        inFront->activate();
        inFront->maximize();
    }
}

void DocumentFrame::closeAllWindows(bool ask) {
    const std::vector<VMdiView*> views = client().views();
    const std::vector<WindowPointer<VView>> windows(views.rbegin(), views.rend());
    if (ask && !windows.empty()) {
        const std::string question = text(Text::WillCloseAllWindows) + "\n" + text(Text::AreYouSure);
        if (askYesNoText(question) != Answer::Yes)
            return;
    }
    // Both lists are complete before the first window closes; one that goes down with another is
    // skipped as null.
    for (const auto& group : {windows, toolDialogs()}) {
        for (const auto& window : group) {
            if (window)
                closeView(window);
        }
    }
    allWindowsClosed();
}

void DocumentFrame::addToolDialog(VView& dialog) {
    toolDialogs_ = toolDialogs();
    toolDialogs_.emplace_back(&dialog);
}

std::vector<WindowPointer<VView>> DocumentFrame::toolDialogs() const {
    auto alive = toolDialogs_;
    std::erase_if(alive, [](const auto& dialog) { return !dialog; });
    return alive;
}

void DocumentFrame::showTextId(const TextId& id) {
    showStatusText(text(id));
}

// Call it only while a frame exists; `DocumentFrame::running()` is for code that may run without
// one.
DocumentFrame& documentFrame() {
    assert(runningFrame);
    return *runningFrame;
}

VMdiView* mdiActiveChild() {
    return runningFrame ? runningFrame->activeChild() : nullptr;
}

VMdiView* getZoomedActiveView() {
    VMdiView* active = mdiActiveChild();
    return active && active->isZoomed() ? active : nullptr;
}

StyleWord newDocumentStyle() {
    return getZoomedActiveView() ? Style::Maximized : 0;
}

}  // namespace morvalen
