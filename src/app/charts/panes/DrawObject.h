// The base of everything that is drawn inside a pane: graphs, value axes, trend lines and texts.
#pragma once

#include <string>
#include <string_view>

#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/draw/VPort.h"

namespace morvalen {

class ChartGeneral;

/// The colour of one of the eight names in presentations ("Svart", "Röd" and so on); else black.
[[nodiscard]] Colour colourFromName(std::string_view name);
/// The colour that a block's "colour" names. An empty name stays black, and is written back as "Black".
[[nodiscard]] Colour readColourName(ParameterBlock& spec);
/// The name of the colour with that palette index, 0 to 6.
[[nodiscard]] std::string paletteColourName(int index);

class DrawObject {
public:
    /// The palette index of every colour but black, red, green, yellow, blue, magenta and cyan.
    static constexpr int otherColour = 7;

    explicit DrawObject(ChartGeneral& pane) : pane_(pane) {}
    DrawObject(const DrawObject&) = delete;
    DrawObject& operator=(const DrawObject&) = delete;
    virtual ~DrawObject() = default;

    [[nodiscard]] ChartGeneral& pane() const { return pane_; }
    /// The object could not be built from its block, and is of no use.
    [[nodiscard]] bool failed() const { return failed_; }

    /// The pane's rectangle.
    [[nodiscard]] const VRectangle& bounds() const { return bounds_; }
    virtual void setBounds(const VRectangle& bounds) { bounds_ = bounds; }

    virtual void paint(VPort& port) = 0;
    /// Marks the object as selected; here by painting it in dark grey.
    virtual void drawHighlighted(VPort& port);
    /// 0 for a miss. Other numbers tell which part was hit.
    [[nodiscard]] virtual int hitTest(int /*x*/, int /*y*/) const { return 0; }
    /// For the status line, with the mouse at that column.
    [[nodiscard]] virtual std::string statusText(int /*x*/) const { return {}; }

    /// "Pattern" and "Width". Without both, nothing changes and the answer is false.
    virtual bool load(const ParameterBlock& block);
    virtual void save(ParameterBlock& block) const;

    // The style by palette index: 7 colours, 3 widths and 5 patterns. Any other index beeps.

    virtual void setColour(int index);
    virtual void setWidth(int index);
    virtual void setPattern(int index);
    [[nodiscard]] int colourIndex() const;
    [[nodiscard]] int widthIndex() const;
    [[nodiscard]] int patternIndex() const;

    [[nodiscard]] const VPen& pen() const { return pen_; }
    [[nodiscard]] Colour colour() const { return pen_.colour(); }
    [[nodiscard]] const VFont& font() const { return font_; }
    virtual void setFontSize(int points);
    virtual void setFontName(std::string_view face) { font_.setFaceName(face); }
    void setDrawMode(DrawMode mode) { drawMode_ = mode; }

    /// Gives the port the object's mode, pen and font, and a brush of its colour. False for a closed port.
    bool selectPenAndBrush(VPort& port) const;

protected:
    void setFailed(bool failed) { failed_ = failed; }
    void setPen(const VPen& pen) { pen_ = pen; }
    void setColourValue(Colour colour) { pen_.setColour(colour); }

private:
    ChartGeneral& pane_;
    VRectangle bounds_;
    VPen pen_;
    VFont font_{"Helv", 8};
    DrawMode drawMode_ = DrawMode::Copy;
    bool failed_ = false;
};

/// A stored font size, brought within what can be drawn.
[[nodiscard]] int soundFontSize(int points);

}  // namespace morvalen
