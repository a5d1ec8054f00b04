// A free text in a pane, whose top left corner hangs on a date and a value.
#pragma once

#include <string>

#include "app/charts/drawings/AnchoredDrawing.h"

namespace morvalen {

class VWindow;

class ChartText : public AnchoredDrawing {
public:
    /// The most that a chart file or a workspace can hold.
    static constexpr std::size_t longest = 32'766;

    /// Black, in the user's default font.
    ChartText(Chart& pane, YScale& valueAxis, ChartPoint anchor, std::string_view text = {});
    /// From what `save` wrote.
    ChartText(Chart& pane, YScale& valueAxis, const ParameterBlock& block);

    [[nodiscard]] const std::string& content() const { return text_; }
    [[nodiscard]] ChartPoint anchor() const { return anchor_; }
    /// On the screen.
    [[nodiscard]] VRectangle area() const;

    /// To the right and upwards, but not so that the text passes the last bar. Answers what has changed.
    PointParts moveBy(int bars, float rise);

    // Editing. Positions are pixels from the text's left edge.

    [[nodiscard]] int caretX() const { return widthOfFirst(caret_); }
    void caretFromX(int x);
    /// One character to the left for a negative step, else to the right.
    void moveCaret(int step);
    void deleteBeforeCaret();
    /// Does nothing to a text of the `longest` length.
    void insertAtCaret(char character);

    /// The base class's face and size, in this text's style.
    [[nodiscard]] VFont styledFont() const;
    void useFont(const VFont& font);
    /// Asks for the font of the texts that are made from now on. False when the user cancels.
    static bool chooseDefaultFont(VWindow* owner);

    void paint(VPort& port) override;
    void drawHighlighted(VPort& port) override;
    [[nodiscard]] int hitTest(int x, int y) const override { return area().contains(x, y) ? 1 : 0; }
    [[nodiscard]] std::string statusText(int x) const override;
    bool load(const ParameterBlock& block) override;
    void save(ParameterBlock& block) const override;

private:
    [[nodiscard]] int widthOfFirst(std::size_t count) const;

    std::string text_;
    ChartPoint anchor_;
    int style_ = 0;
    std::size_t caret_ = 0;
};

}  // namespace morvalen
