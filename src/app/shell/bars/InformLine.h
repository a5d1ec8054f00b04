// The status line: a message with a progress bar, the object list's name and the workspace's.
#pragma once

#include <string>
#include <string_view>

#include "foundation/ui/window/VView.h"

namespace morvalen {

class CommandTable;

/// Every change is on the screen before the call returns, so that it shows during a long run.
class InformLine : public VView {
public:
    V_CLASS(InformLine, VView);

    static constexpr int height = 28;

    /// A right click on one of the two names runs the command that chooses another.
    InformLine(VWindow& frame, const CommandTable& commands);

    /// Also removes the progress bar.
    void setMessage(std::string_view text);
    /// From 0 to 1. A 0 after a bar reads "Klar".
    void setProgress(float fraction);
    // An empty path leaves the label alone.
    void setObjectListName(std::string_view path);
    void setWorkspaceName(std::string_view path);

    [[nodiscard]] const std::string& message() const { return message_; }
    [[nodiscard]] const std::string& objectListText() const { return objectListText_; }
    [[nodiscard]] const std::string& workspaceText() const { return workspaceText_; }

    void placeAtBottom(int width, int clientHeight);

    bool rightButtonDown(int x, int y) override;
    bool rightButtonUp(int x, int y) override;
    bool eraseBackground() override { return true; }
    bool paint() override;
    bool takeFocus() override { return false; }

private:
    enum class Panel { Message, ObjectList, Workspace };

    [[nodiscard]] VRectangle boundsOf(Panel panel) const;
    void repaint(Panel panel);
    void paintProgress(VPort& port) const;

    const CommandTable& commands_;
    std::string message_;
    std::string objectListText_;
    std::string workspaceText_;
    float progress_ = 0;
    bool barShown_ = false;
};

}  // namespace morvalen
