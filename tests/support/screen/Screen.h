// A real X display with a window manager, for driving whole programs as a user does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Process.h"
#include "support/World.h"

namespace morvalen::test {

/// Asks again and again. False when the condition does not come to hold in time.
[[nodiscard]] bool comesTrue(const std::function<bool()>& condition,
                             std::chrono::seconds patience = std::chrono::seconds(90));

/// Fills the world as ./run fills the demonstration home: with the sample market, and with its workspace.
void importSampleMarket();
void addDemoWorkspace();

struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenArea&) const = default;
};

/// The colours of the part of an area that lies on the screen.
struct ScreenPixels {
    /// That part, in screen coordinates: smaller than the area asked for where the area reaches past an
    /// edge, and empty where it lies wholly off the screen.
    ScreenArea area;
    /// Its colours 0xRRGGBB, row by row.
    std::vector<std::uint32_t> colours;

    [[nodiscard]] bool contains(int x, int y) const;
    /// At a point of the screen; one outside `area` throws.
    [[nodiscard]] std::uint32_t at(int x, int y) const;

    bool operator==(const ScreenPixels&) const = default;
};

/// Programs that are started while it lives open on it. A failure to start throws.
class Screen {
public:
    /// Without a size, 1400 by 800 pixels times the scale.
    explicit Screen(const World& world, int scale = 1, int width = 0, int height = 0);
    ~Screen();

    /// Runs xdotool with these words, and answers what it printed.
    std::string xdotool(const std::string& words) const;
    /// Presses the keys, in xdotool's words, or types the text, at a user's pace.
    void keys(const std::string& words) const;
    void type(const std::string& text) const;

    /// Waits for the window to come up and take keys. One that comes up behind another is brought forward,
    /// as a user clicks on it.
    [[nodiscard]] bool isActive(const std::string& title) const;
    /// Brings the window forward, as a user clicks on it, until it is active.
    [[nodiscard]] bool activate(const std::string& title) const;
    /// Maximises the window or brings it back to its normal place, as the button in its caption does.
    void maximise(const std::string& title, bool maximised) const;
    /// Waits for the last window of that title to close.
    [[nodiscard]] bool isGone(const std::string& title) const;
    /// Keys are pressed once: a second press would land in the window that the first opens, however long
    /// that window takes to come up.
    [[nodiscard]] bool opens(const std::string& words, const std::string& title) const;

    /// Of the shown windows that have one, sorted.
    [[nodiscard]] std::vector<std::string> titles() const;
    [[nodiscard]] std::string activeTitle() const;
    /// The inside of the shown window with that title.
    [[nodiscard]] ScreenArea areaOf(const std::string& title) const;
    /// The shown window with that title, as a word for xdotool.
    [[nodiscard]] std::string windowOf(const std::string& title) const;

    /// How many pixels have exactly the colour 0xRRGGBB.
    [[nodiscard]] int count(std::uint32_t colour) const;
    /// What of an area lies on the screen.
    [[nodiscard]] ScreenPixels pixelsOf(const ScreenArea& area) const;

private:
    class Pixels;

    std::unique_ptr<Process> server_;
    std::deque<ScopedVariable> variables_;
    std::unique_ptr<Process> windowManager_;
    std::unique_ptr<Pixels> pixels_;
    int height_ = 0;
};

}  // namespace morvalen::test
