// A group of picture buttons of which at most one is pressed.
#pragma once

#include <functional>
#include <vector>

#include "base/Texts.h"
#include "foundation/ui/controls/VButton.h"

namespace morvalen {

/// While the mouse holds it down, its text stands in the status line.
class PaletteButton : public VPicButton {
public:
    V_CLASS(PaletteButton, VPicButton);

    PaletteButton(const VRectangle& place, VWindow& parent, const VIcon& symbol, const TextId& help);

    bool leftButtonDown(int x, int y) override;
    bool leftButtonUp(int x, int y) override;

private:
    TextId help_;
};

class Palette {
public:
    /// `none` is the choice while no button is pressed, and `clicked` runs after each choice by the user.
    Palette(VWindow& parent, int none, std::function<void()> clicked)
        : parent_(parent), none_(none), selected_(none), clicked_(std::move(clicked)) {}
    Palette(const Palette&) = delete;

    /// The parent owns the button.
    void addButton(int id, const VRectangle& place, const VIcon& symbol, const TextId& help);

    /// An id that no button has releases them all.
    void select(int id);
    [[nodiscard]] int getSelectedTool() const { return selected_; }

private:
    struct Entry {
        int id;
        PaletteButton& button;
    };

    void buttonClicked(int id);

    VWindow& parent_;
    int none_;
    int selected_;
    std::function<void()> clicked_;
    std::vector<Entry> entries_;
};

}  // namespace morvalen
