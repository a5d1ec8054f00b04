// The drawing context: the same calls draw on a window, a bitmap, a page and a metafile.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "foundation/ui/draw/DrawState.h"
#include "foundation/ui/draw/VDisplay.h"
#include "foundation/ui/draw/VIcon.h"

namespace morvalen {

/// How `VPort::drawText` places a text in its rectangle; combine with `|`. An ampersand is drawn as it
/// stands.
enum class TextFormat : unsigned {
    Left = 0,
    Centre = 1 << 0,
    Right = 1 << 1,
    VCentre = 1 << 2,
    Bottom = 1 << 3,
    WordBreak = 1 << 4,   ///< lines are broken between words to fit the width
    SingleLine = 1 << 5,  ///< line ends count as blanks
    NoClip = 1 << 6,      ///< the text may reach outside the rectangle
    Ellipsis = 1 << 7,    ///< a line that is too wide ends in dots
};

[[nodiscard]] constexpr TextFormat operator|(TextFormat a, TextFormat b) {
    return static_cast<TextFormat>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// A port draws while it is open; a closed one remembers its settings, draws nothing and measures 0. Any
/// number of ports may be open on a display, at any time. A line leaves out its last pixel, and a rectangle
/// its right and bottom edge.
class VPort {
public:
    VPort() = default;
    /// The port is not yet open.
    explicit VPort(VDisplay& display) : display_(&display) {}
    VPort(const VPort&) = delete;
    VPort& operator=(const VPort&) = delete;
    ~VPort();

    /// Moves the port to `display` and opens it.
    bool attach(VDisplay& display);
    bool open();
    void close();
    [[nodiscard]] bool isOpen() const { return canvas_ != nullptr; }
    /// Back to the first pen, brush, font and mode, with no clip.
    void reset();

    [[nodiscard]] VDisplay* display() const { return display_; }
    [[nodiscard]] DeviceKind deviceKind() const;
    [[nodiscard]] int dotsPerInch() const;
    /// The whole display, in device pixels.
    [[nodiscard]] VRectangle area() const;

    // Tools. The port keeps copies: change its own through `pen()`, or hand over a changed tool again.

    void usePen(const VPen& pen) { state_.pen = pen; }
    void useBrush(const VBrush& brush) { state_.brush = brush; }
    void useFont(const VFont& font) { state_.font = font; }
    [[nodiscard]] VPen& pen() { return state_.pen; }
    [[nodiscard]] VBrush& brush() { return state_.brush; }
    [[nodiscard]] VFont& font() { return state_.font; }

    /// Whether the brush's background colour is laid behind text and between dashes.
    void setOpaque(bool on) { state_.opaque = on; }
    void setDrawMode(DrawMode mode) { state_.mode = mode; }
    [[nodiscard]] DrawMode drawMode() const { return state_.mode; }
    /// Whether slanted lines and curves get soft edges. Holds for `DrawMode::Copy` only; off at first.
    void setSmooth(bool on) { state_.smooth = on; }

    /// The clip is in device pixels, whatever the scaling.
    void setClip(const VRectangle& clip) { state_.clip = clip; }
    void clearClip() { state_.clip.reset(); }

    /// Puts the port's tools, modes and clip back as they were when it goes out of scope.
    class Saved {
    public:
        explicit Saved(VPort& port) : port_(port), state_(port.state_) {}
        Saved(const Saved&) = delete;
        Saved& operator=(const Saved&) = delete;
        ~Saved() { port_.state_ = std::move(state_); }

    private:
        VPort& port_;
        ui::DrawState state_;
    };

    // Scaling maps (0, 0) to the logical size onto the viewport. Pens and fonts keep their size on the
    // device.

    void setScaling(bool on) { scaling_ = on; }
    void setLogicalSize(int width, int height) { logicalSize_ = {width, height}; }
    void setViewport(int x, int y, int width, int height);
    /// A size in device pixels as logical units.
    [[nodiscard]] VSize toLogical(VSize size) const;

    // Lines and shapes

    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void line(int x1, int y1, int x2, int y2);
    void polyline(std::span<const VLocation> points);
    void rectangle(const VRectangle& box, ShapeParts parts = ShapeParts::Both);
    void ellipse(const VRectangle& box, ShapeParts parts = ShapeParts::Both);
    void polygon(std::span<const VLocation> points, ShapeParts parts = ShapeParts::Both);

    /// Outlines the region with the pen, inside its bounds.
    void frameRegion(const VRegion& region);
    /// Fills the region with the brush; a hatch gets its background.
    void fillRegion(const VRegion& region, bool outline = false);
    /// Fills the region with the brush's background colour.
    void paintSolid(const VRegion& region);
    /// Fills the whole display with the brush's background colour.
    void clear();
    void invert(const VRegion& region);

    // Fills that take no notice of the brush and the mode

    void fill(const VRectangle& box, Colour colour);
    void fill(const VRectangle& box, Argb colour) { fill({&box, 1}, colour); }
    void fill(std::span<const VRectangle> boxes, Argb colour);
    /// A gradient from the top of the box to its bottom.
    void fillGradient(const VRectangle& box, Argb top, Argb bottom);

    // Text, in the pen's colour. Those that draw return the text's width.

    /// One line, with its top left corner at the point.
    int textOut(std::string_view text, int x, int y);
    int drawText(std::string_view text, const VRectangle& box, TextFormat format = TextFormat::Left);
    /// The size of one line.
    [[nodiscard]] VSize textExtent(std::string_view text) const;
    /// The size that `drawText` needs; `width` is where `WordBreak` breaks.
    [[nodiscard]] VSize measureText(std::string_view text, TextFormat format = TextFormat::Left,
                                    int width = 0) const;
    [[nodiscard]] TextMetrics textMetrics() const;
    [[nodiscard]] int lineHeight() const;

    // Pictures. The source is a bitmap or a window, and the copy follows the drawing mode. Positions are
    // scaled, sizes are device pixels.

    void blit(VDisplay& source, int x, int y);
    void blit(VDisplay& source, const VRectangle& part, int x, int y);
    void blitStretched(VDisplay& source, int x, int y, int width, int height);
    /// Copies all but the pixels of the colour `key`.
    void blitKeyed(VDisplay& source, int x, int y, Colour key);
    /// Draws the icon as large as fits, in the middle of the box.
    void drawIcon(const VIcon& icon, const VRectangle& box, IconLook look = IconLook::Normal);

private:
    [[nodiscard]] bool isScaling() const;
    [[nodiscard]] VLocation toDevice(VLocation point) const;
    [[nodiscard]] VRectangle toDevice(const VRectangle& box) const;
    [[nodiscard]] VPointArray toDevice(std::span<const VLocation> points) const;
    void copyPixels(VDisplay& source, const VRectangle& part, VLocation corner, VSize size);

    VDisplay* display_ = nullptr;
    std::shared_ptr<ui::Canvas> canvas_;
    ui::DrawState state_;
    VLocation position_;
    bool scaling_ = false;
    VSize logicalSize_;
    VRectangle viewport_;
};

}  // namespace morvalen
