/*
 * Turns stored names, numbers and palette indices into the pen and font of a chart object, and
 * back into indices. One table of colours serves both directions, so a colour's position in it is
 * its palette index. An index outside its range beeps and falls back to a plain style, while
 * numbers read from a block are brought into range silently. The resulting tools reach the screen
 * when an object hands them to its port before painting.
 */
#include "app/charts/panes/DrawObject.h"

#include <algorithm>
#include <array>

#include "app/charts/panes/PaneTexts.h"
#include "platform/MessageSink.h"

namespace morvalen {
namespace {

struct NamedColour {
    TextId name;
    Colour colour;
};

/// The palette in the order of its indices, and then white.
constexpr std::array<NamedColour, 8> namedColours{{
    {Text::ColourBlack, colours::Black},
    {Text::ColourRed, colours::Red},
    {Text::ColourGreen, colours::Green},
    {Text::ColourYellow, colours::Yellow},
    {Text::ColourBlue, colours::Blue},
    {Text::ColourMagenta, colours::Magenta},
    {Text::ColourCyan, colours::Cyan},
    {Text::ColourWhite, colours::White},
}};

constexpr int widthCount = 3;
constexpr int patternCount = 5;

// The answer lets the setters choose their fallback, and guards the table lookup and the casts
// that follow.
bool beepUnlessBelow(int index, int count) {
    const bool known = index >= 0 && index < count;
    if (!known)
        soundAlert();
    return known;
}

}  // namespace

Colour colourFromName(std::string_view name) {
    for (const NamedColour& named : namedColours) {
        if (name == named.name.text)
            return named.colour;
    }
    // White can be found by name above, although its position, 7, is not accepted as a palette
    // index.
    return colours::Black;
}

Colour readColourName(ParameterBlock& spec) {
    const std::string name = spec.textOr("colour");
    // A block without the key is left without it. The name read before the rewrite is still the
    // empty one, so the result is black.
    if (name.empty() && spec.contains("colour"))
        spec.setText("colour", text(Text::DefaultColourName));
    return colourFromName(name);
}

std::string paletteColourName(int index) {
    return text(namedColours.at(static_cast<std::size_t>(index)).name);
}

int soundFontSize(int points) {
    constexpr int largest = 400;
    return std::clamp(points, 1, largest);
}

void DrawObject::drawHighlighted(VPort& port) {
    // The highlight borrows the object's own pen, because paint takes its colour from there; the
    // colour must be put back afterwards.
    const Colour own = colour();
    pen_.setColour(colours::DarkGrey);
    paint(port);
    pen_.setColour(own);
}

bool DrawObject::load(const ParameterBlock& block) {
    int pattern = 0;
    int width = 0;
    // Both numbers are read into locals first, so a block that lacks one of them leaves the pen as
    // it was.
    if (block.getInt("Pattern", pattern) != 0 || block.getInt("Width", width) != 0)
        return false;
    constexpr int widest = 50;
    // The range is checked before the cast: pattern 7 becomes solid. Likewise a width of 80
    // becomes 50, and -2 becomes 0.
    pen_.setStyle(pattern >= 0 && pattern < patternCount ? static_cast<PenStyle>(pattern) : PenStyle::Solid);
    pen_.setWidth(std::clamp(width, 0, widest));
    return true;
}

void DrawObject::save(ParameterBlock& block) const {
    block.setInt("Pattern", static_cast<int>(pen_.style()));
    block.setInt("Width", pen_.width());
}

void DrawObject::setColour(int index) {
    // The limit is otherColour, not the size of the table, so index 7 beeps and gives black
    // instead of white.
    const bool known = beepUnlessBelow(index, otherColour);
    pen_.setColour(known ? namedColours[static_cast<std::size_t>(index)].colour : colours::Black);
}

void DrawObject::setWidth(int index) {
    // Indices 0, 1 and 2 give widths 1, 2 and 3. Index 3 beeps and gives width 0.
    pen_.setWidth(beepUnlessBelow(index, widthCount) ? index + 1 : 0);
}

void DrawObject::setPattern(int index) {
    pen_.setStyle(beepUnlessBelow(index, patternCount) ? static_cast<PenStyle>(index) : PenStyle::Solid);
}

int DrawObject::colourIndex() const {
    const auto found = std::ranges::find(namedColours, colour(), &NamedColour::colour);
    // White is found at 7 and an unlisted colour ends at 8; both are reported as 7.
    return std::min(static_cast<int>(found - namedColours.begin()), otherColour);
}

int DrawObject::widthIndex() const {
    // Widths outside 1 to 3 have no index of their own: a loaded width of 5 is reported as 0, just
    // like width 1.
    return pen_.width() >= 1 && pen_.width() <= widthCount ? pen_.width() - 1 : 0;
}

int DrawObject::patternIndex() const {
    const int pattern = static_cast<int>(pen_.style());
    return pattern < patternCount ? pattern : 0;
}

void DrawObject::setFontSize(int points) {
    font_.setPointSize(soundFontSize(points));
}

bool DrawObject::selectPenAndBrush(VPort& port) const {
    port.setDrawMode(drawMode_);
    port.setOpaque(false);
    port.usePen(pen_);
    port.useBrush(VBrush(colour()));
    port.useFont(font_);
    return port.isOpen();
}

}  // namespace morvalen
