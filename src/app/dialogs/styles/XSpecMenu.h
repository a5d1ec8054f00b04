// Popup menus that show colours and line types in place of words.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/ui/draw/Colour.h"
#include "foundation/ui/draw/Geometry.h"

namespace morvalen {

class VWindow;

/// It has a window only while it is open.
class XSpecMenu {
public:
    enum class Kind { Blank, Text, Colour, OtherColour, LineType };

    struct Entry {
        Kind kind = Kind::Blank;
        /// What `popup` answers; also the colour or the line type that is shown.
        int key = 0;
        std::string text{};
    };

    static constexpr int width = 50;
    static constexpr int entryHeight = 16;

    explicit XSpecMenu(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    /// Opens the menu with the entry of `currentKey` under a point of the screen, and answers the chosen key.
    [[nodiscard]] std::optional<int> popup(VWindow* owner, VLocation point,
                                           std::optional<int> currentKey = std::nullopt) const;

private:
    std::vector<Entry> entries_;
};

/// The key of the colour menu's last entry, which stands for `chooseCustomColour`.
inline constexpr int otherColourKey = -2;

[[nodiscard]] const XSpecMenu& colourMenu();
[[nodiscard]] const XSpecMenu& lineTypeMenu();

/// The desktop's colour chooser, with the custom colours that the user has kept.
[[nodiscard]] std::optional<Colour> chooseCustomColour(VWindow* owner, Colour initial);
/// The colour menu, and the chooser if the user asks for it.
[[nodiscard]] std::optional<Colour> chooseColourFromMenu(VWindow* owner, VLocation point, Colour current);

}  // namespace morvalen
