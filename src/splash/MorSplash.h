// The window that shows while the main application starts.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/ui/draw/VPort.h"

namespace morvalen::Splash {

inline constexpr VSize pictureSize{520, 240};

/// The program's picture with its emblem and title, at the port's origin.
void paintPicture(VPort& port, std::string_view title);

/// It has no thread of its own: each change is on the screen before the call returns.
class MorSplash {
public:
    MorSplash(std::string_view title, std::string_view version);
    ~MorSplash();

    void Show();
    void Hide();

    /// The step that is under way.
    void SetText(std::string_view text);
    /// From 0 to 1.
    void SetProgress(float fraction);
    void SetPercent(int percent) { SetProgress(static_cast<float>(percent) / 100); }

private:
    class Window;
    std::unique_ptr<Window> window_;
};

}  // namespace morvalen::Splash
