// The main window as the features know it. The shell derives the real one; a test can use this as it is.
#pragma once

#include <string_view>
#include <vector>

#include "app/dialogs/frame/DocumentWindow.h"
#include "base/Texts.h"
#include "foundation/ui/window/VMdiAppView.h"

namespace morvalen {

/// What takes no window types, such as the current item and the status text, is in `appContext().frame()`.
class DocumentFrame : public VMdiAppView {
public:
    V_CLASS(DocumentFrame, VMdiAppView);

    DocumentFrame();
    explicit DocumentFrame(const VFrame& frame);
    ~DocumentFrame() override;

    /// The newest one alive, or null.
    [[nodiscard]] static DocumentFrame* running();

    // Document windows

    /// In the order of their creation. A pointer turns null when its window is closed during the walk.
    [[nodiscard]] std::vector<WindowPointer<DocumentWindow>> documents();
    [[nodiscard]] DocumentWindow* activeDocument() const;

    /// The other windows first, then the charts. A maximised window, or its successor, stays in front.
    void tellDocuments(ChangeKind kind, std::intptr_t argument = noChangeArgument);
    /// From the last to the first, and then the tool dialogs. With `ask` the user must agree first.
    void closeAllWindows(bool ask);
    /// The Window menu's "Stäng alla": unlike the tool bar's button, it does not ask first.
    void closeAllChildren() override { closeAllWindows(false); }
    /// After `closeAllWindows` has closed them, for the windows of the features that close in ways of their
    /// own.
    virtual void allWindowsClosed() {}

    /// A window that was saved maximised names itself here, to be maximised when its workspace is complete.
    void setWindowToMaximize(VMdiView* view) { windowToMaximize_ = view; }
    [[nodiscard]] VMdiView* windowToMaximize() const { return windowToMaximize_; }

    // Tool dialogs: the modeless ones that belong to the documents, and are closed with them

    /// It leaves the list when it is destroyed.
    void addToolDialog(VView& dialog);
    [[nodiscard]] std::vector<WindowPointer<VView>> toolDialogs() const;

    // The bars

    /// Shows the help text of a button or a tool in the status line.
    virtual void showTextId(const TextId& id);
    /// Shows the current object list in speed bar and status line, and goes to its first place.
    virtual void showObjectList() {}
    /// An empty path means no workspace.
    virtual void showWorkspaceName(std::string_view /*path*/) {}

private:
    DocumentFrame* previous_;
    WindowPointer<VMdiView> windowToMaximize_;
    std::vector<WindowPointer<VView>> toolDialogs_;
};

/// The running frame, for window code.
[[nodiscard]] DocumentFrame& documentFrame();

/// These are null without a frame, too.
[[nodiscard]] VMdiView* mdiActiveChild();
/// The active window, if it is maximised.
[[nodiscard]] VMdiView* getZoomedActiveView();
/// A new window is maximised when the active one is.
[[nodiscard]] StyleWord newDocumentStyle();

}  // namespace morvalen
