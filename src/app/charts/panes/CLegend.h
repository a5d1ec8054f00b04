// One legend line: a small box in the colour of a graph, and a text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/ui/draw/VPort.h"

namespace morvalen {

/// A graph's colour, and the tag of the presentation's node that gives it.
struct GraphColour {
    Colour colour = colours::Black;
    int tag = 0;
};

class CLegend {
public:
    /// How all the lines of a pane are drawn.
    struct Look {
        int lineHeight = 0;
        bool boxes = true;
        bool colouredText = false;
        bool printing = false;
        std::optional<GraphColour> signalColour;
    };

    /// `colour` is the name of a kind of box, a colour's number or a colour's name.
    CLegend(std::string_view colour, std::string text, int tag);

    [[nodiscard]] const std::string& text() const { return text_; }

    /// Draws the box and as much of `shown` as fits, at the top of `room` and in the port's font.
    void draw(VPort& port, std::string_view shown, const VRectangle& room, const Look& look);
    /// The tag of its graph when the box, as last drawn on the screen, holds the point.
    [[nodiscard]] std::optional<int> hitTest(int x, int y) const;

private:
    enum class Box { BuyAndSell, PointAndFigure, None, Plain };

    void parseColour(std::string_view colour);
    void drawBox(VPort& port, const VRectangle& box, const Look& look);

    Box box_ = Box::Plain;
    Colour colour_ = colours::Black;
    std::string text_;
    int tag_ = 0;
    std::optional<VRectangle> screenBox_;
};

}  // namespace morvalen
