// The pen and the brush. Both are values: a port keeps a copy of the one it is given.
#pragma once

#include "foundation/ui/draw/Colour.h"

namespace morvalen {

/// The numbers are those of stored files.
enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Invisible = 5 };

/// Draws lines and outlines, and gives text its colour.
class VPen {
public:
    VPen() = default;
    explicit VPen(Colour colour) : colour_(colour) {}
    /// The width is in device pixels; 0 is as thin as 1.
    VPen(int width, PenStyle style, Colour colour) : width_(width), style_(style), colour_(colour) {}

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] PenStyle style() const { return style_; }
    [[nodiscard]] Colour colour() const { return colour_; }
    void setWidth(int width) { width_ = width; }
    void setStyle(PenStyle style) { style_ = style; }
    void setColour(Colour colour) { colour_ = colour; }

    /// The colour that appears, which differs from `colour()` for `colours::WhiteIndex`.
    [[nodiscard]] Colour ink() const {
        const bool white = colour_ == colours::WhiteIndex && width_ == 1 && style_ == PenStyle::Solid;
        return white ? colours::White : colour_;
    }

    bool operator==(const VPen&) const = default;

private:
    int width_ = 1;
    PenStyle style_ = PenStyle::Solid;
    Colour colour_ = colours::Black;
};

/// The numbers are those of stored files.
enum class BrushStyle {
    Background = 0,  ///< solid, in the background colour
    Foreground = 1,  ///< solid, in the foreground colour
    DarkGrey = 2,
    LightGrey = 3,
    Grey = 4,
    Horizontal = 5,  ///< this and the rest: lines of the foreground colour on the background colour
    Vertical = 6,
    ForwardDiagonal = 7,   ///< falling to the right
    BackwardDiagonal = 8,  ///< rising to the right
    Cross = 9,
    DiagonalCross = 10,
};

/// Fills shapes. Its background colour also lies behind opaque text and in the gaps of opaque dashes.
class VBrush {
public:
    VBrush() = default;
    explicit VBrush(Colour colour) : style_(BrushStyle::Background), fore_(colour), back_(colour) {}
    VBrush(BrushStyle style, Colour foreground, Colour background);

    [[nodiscard]] BrushStyle style() const { return style_; }
    [[nodiscard]] Colour foreColour() const { return fore_; }
    [[nodiscard]] Colour backColour() const { return back_; }
    /// A grey style sets both colours to its grey; an unknown style counts as `Background`.
    void setStyle(BrushStyle style);
    void setForeColour(Colour colour);
    void setBackColour(Colour colour);

    [[nodiscard]] bool isHatched() const { return style_ >= BrushStyle::Horizontal; }
    /// The colour that appears: of the whole of a solid brush, of the lines of a hatched one.
    [[nodiscard]] Colour ink() const;
    /// The background colour as it appears.
    [[nodiscard]] Colour paper() const;

    bool operator==(const VBrush&) const = default;

private:
    BrushStyle style_ = BrushStyle::Foreground;
    Colour fore_ = colours::White;
    Colour back_ = colours::White;
};

/// How what is drawn combines with what is there. Text is always copied, and so is everything on paper.
/// A copy of pixels reads `AndNot` as not (source and destination), and copies for `Invert`.
enum class DrawMode {
    AndNot = 3,  ///< destination and not source
    NotCopy = 4,
    Invert = 6,  ///< not destination
    Xor = 7,
    And = 9,
    NotXor = 10,  ///< shows its own colour on white, and drawing it again takes it away
    OrNot = 12,   ///< destination or not source
    Copy = 13,
    Or = 15,
};

}  // namespace morvalen
