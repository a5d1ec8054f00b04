// The main window of an application whose documents lie inside it.
#pragma once

#include "foundation/ui/window/VAppView.h"
#include "foundation/ui/window/VMdiClient.h"

namespace morvalen {

class VMdiAppView : public VAppView {
public:
    V_CLASS(VMdiAppView, VAppView);

    /// 85 % of the screen.
    VMdiAppView();
    explicit VMdiAppView(const VFrame& frame);
    ~VMdiAppView() override;

    /// It fills the window; attach its edges to make room for bars.
    [[nodiscard]] VMdiClient& client() { return client_; }
    [[nodiscard]] VMdiView* activeChild() const { return client_.activeChild(); }
    void fitChildren() { client_.FitChildren(client_.getFullClientRect()); }
    /// Whether `closeRequested` has begun to close the application.
    [[nodiscard]] bool isClosing() const { return closing_; }

    /// The Window menu's "Stäng alla": closes the document windows, from the last to the first.
    virtual void closeAllChildren();

    /// Popups that are hidden with the window are shown again with it.
    void show(bool visible = true) override;
    bool takeFocus() override;
    bool refuseClose() override { return client_.refuseClose(); }
    /// Unless a child refuses: hides the window, deletes the children and quits.
    bool closeRequested() override;

protected:
    void titleChanged() override;
    /// The bar of a window with documents inside it is dark grey.
    void menuBarFilled() override;

private:
    friend class VMdiClient;

    VMdiClient client_;
    std::vector<WindowPointer<>> hiddenPopups_;
    bool closing_ = false;
};

}  // namespace morvalen
