/*
 * Keeps the brush's stored colours in step with its style and derives the colours that appear from
 * them on request. Setting a colour rebuilds the brush through the constructor, so the rules of
 * `setStyle()` hold after every setter.
 */
#include "foundation/ui/draw/Tools.h"

namespace morvalen {
namespace {

Colour asSeen(Colour colour) {
    return colour == colours::WhiteIndex ? colours::White : colour;
}

}  // namespace

VBrush::VBrush(BrushStyle style, Colour foreground, Colour background)
    : fore_(foreground), back_(background) {
    setStyle(style);
}

void VBrush::setStyle(BrushStyle style) {
    const bool known = style >= BrushStyle::Background && style <= BrushStyle::DiagonalCross;
    style_ = known ? style : BrushStyle::Background;
    switch (style_) {
    case BrushStyle::DarkGrey: fore_ = back_ = colours::DarkGrey; break;
    case BrushStyle::LightGrey: fore_ = back_ = colours::LightGrey; break;
    case BrushStyle::Grey: fore_ = back_ = colours::Grey; break;
    default: break;
    }
}

// Under a grey style the rebuild puts the grey back over the new colour.
void VBrush::setForeColour(Colour colour) {
    *this = {style_, colour, back_};
}

void VBrush::setBackColour(Colour colour) {
    *this = {style_, fore_, colour};
}

Colour VBrush::ink() const {
    return asSeen(style_ == BrushStyle::Background ? back_ : fore_);
}

Colour VBrush::paper() const {
    return asSeen(back_);
}

}  // namespace morvalen
