/*
 * Draws lines, shapes, pictures and text through one QPainter that several users share. begin and
 * end count those users, and the painter runs from the first to the last. Each drawing method
 * first calls prepare or prepareCurve, which rejects what would not show and passes on clip, mode
 * and smoothing, and then fills boxes and paths or strokes with a pen. Settings are compared with
 * applied_ before they reach the painter, so code that changes the painter directly must also
 * bring applied_ into line, or a later call will skip a setting that it needs.
 */
#include "foundation/ui/draw/device/PainterCanvas.h"

#include <QPainterPath>
#include <algorithm>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/draw/device/DeviceFont.h"
#include "foundation/ui/window/QtText.h"

namespace morvalen::ui {
namespace {

QPainter::CompositionMode compositionOf(DrawMode mode) {
    switch (mode) {
    case DrawMode::AndNot: return QPainter::RasterOp_NotSourceAndDestination;
    case DrawMode::NotCopy: return QPainter::RasterOp_NotSource;
    case DrawMode::Invert: return QPainter::RasterOp_NotDestination;
    case DrawMode::Xor: return QPainter::RasterOp_SourceXorDestination;
    case DrawMode::And: return QPainter::RasterOp_SourceAndDestination;
    case DrawMode::NotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case DrawMode::OrNot: return QPainter::RasterOp_NotSourceOrDestination;
    case DrawMode::Or: return QPainter::RasterOp_SourceOrDestination;
    // Copy lands here as well. SourceOver mixes by alpha, which blend and gradient rely on when
    // they ask for Copy.
    default: return QPainter::CompositionMode_SourceOver;
    }
}

/// Dashes and gaps in screen pixels.
QList<qreal> dashesOf(PenStyle style) {
    switch (style) {
    case PenStyle::Dash: return {18, 6};
    case PenStyle::Dot: return {3, 3};
    case PenStyle::DashDot: return {9, 6, 3, 6};
    case PenStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

Qt::BrushStyle hatchOf(BrushStyle style) {
    switch (style) {
    case BrushStyle::Horizontal: return Qt::HorPattern;
    case BrushStyle::Vertical: return Qt::VerPattern;
    case BrushStyle::ForwardDiagonal: return Qt::FDiagPattern;
    case BrushStyle::BackwardDiagonal: return Qt::BDiagPattern;
    case BrushStyle::Cross: return Qt::CrossPattern;
    case BrushStyle::DiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

/// As a picture, since Qt's own patterns do not grow with the resolution.
QImage hatchTile(const VBrush& brush, bool opaque) {
    constexpr int Side = 8;
    QImage tile(Side, Side, QImage::Format_ARGB32_Premultiplied);
    tile.fill(opaque ? toQColor(brush.paper()) : Qt::transparent);
    QPainter(&tile).fillRect(tile.rect(), QBrush(toQColor(brush.ink()), hatchOf(brush.style())));
    return tile;
}

constexpr int WidestPen = 1000;

int thicknessOf(const VPen& pen) {
    return std::clamp(pen.width(), 1, WidestPen);
}

/// Where the middle of a line through a pixel lies when the line's edges are to fall between pixels.
QPointF centreOf(VLocation pixel, const VPen& pen) {
    // A pen 1 wide at x = 10 is centred on 10.5 and covers 10 to 11; one 2 wide is centred on 10
    // and covers 9 to 11.
    const double half = thicknessOf(pen) % 2 == 1 ? 0.5 : 0;
    return {pixel.x + half, pixel.y + half};
}

QPolygonF centresOf(std::span<const VLocation> pixels, const VPen& pen) {
    QPolygonF points;
    points.reserve(std::ssize(pixels));
    for (const VLocation pixel : pixels)
        points.append(centreOf(pixel, pen));
    return points;
}

/// The pixels from `from` up to but not including `to`, as a half-open range.
std::pair<int, int> runOf(int from, int to) {
    // From 2 to 5 gives [2, 5), the pixels 2, 3, 4. From 5 to 2 gives [3, 6), the pixels 5, 4, 3.
    // Equal ends give an empty range.
    return from < to ? std::pair(from, to) : std::pair(to + 1, from + 1);
}

/// The path of an outline that stays inside the box.
QRectF insideOf(const VRectangle& box, const VPen& pen) {
    // The inset stops at half the shorter side, so that the path cannot turn inside out: a pen 6
    // wide in a box of 10 by 4 moves it in by 2, down to a height of 0.
    const double half = std::min({thicknessOf(pen), box.width(), box.height()}) / 2.0;
    return QRectF(toQRect(box)).adjusted(half, half, -half, -half);
}

}  // namespace

bool PainterCanvas::begin() {
    // A failed start leaves the count alone, so a begin that returned false must not be paired
    // with an end.
    if (users_ == 0 && !startPainter())
        return false;
    ++users_;
    return true;
}

void PainterCanvas::end() {
    if (--users_ == 0)
        stopPainter();
}

bool PainterCanvas::startPainter() {
    // A painter that has just begun has no clip, draws in SourceOver and does not smooth, which is
    // what a fresh Applied says. Keeping the old record would suppress settings that the new
    // painter lacks.
    applied_ = {};
    combinesPixels_ = kind() == DeviceKind::Pixels;
    return painter_.begin(&device());
}

void PainterCanvas::stopPainter() {
    // The painter may have stopped already or never have started. The count of users stays as it
    // is, so a subclass can stop and restart the painter in the middle of a job.
    if (painter_.isActive())
        painter_.end();
}

/// False when nothing of the drawing would show.
bool PainterCanvas::prepare(const DrawState& state, DrawMode mode, bool smooth) {
    std::optional<VRectangle> clip = state.clip;
    if (paintArea_)
        clip = clip ? clip->intersect(*paintArea_) : *paintArea_;
    // Invert depends on what is already there, so it is dropped where pixels cannot be combined.
    // The other modes go on and are painted there as plain SourceOver.
    if (!painter_.isActive() || (clip && clip->isEmpty()) || (!combinesPixels_ && mode == DrawMode::Invert))
        return false;
    // This comes after the checks, so that a drawing that shows nothing does not count as use of
    // the device.
    aboutToDraw();

    if (clip != applied_.clip) {
        applied_.clip = clip;
        // Only the painter gets the clip cut to the canvas. applied_ keeps the uncut one, since
        // that is what the next call compares.
        if (clip)
            painter_.setClipRect(toQRect(clip->intersect(VRectangle(size()))));
        else
            painter_.setClipping(false);
    }
    if (mode != applied_.mode && combinesPixels_) {
        applied_.mode = mode;
        painter_.setCompositionMode(compositionOf(mode));
    }
    if (smooth != applied_.smooth) {
        applied_.smooth = smooth;
        painter_.setRenderHint(QPainter::Antialiasing, smooth);
    }
    return true;
}

bool PainterCanvas::prepareCurve(const DrawState& state) {
    // Smoothing is for Copy alone; the modes that combine bits are drawn with hard edges.
    return prepare(state, state.mode, state.smooth && state.mode == DrawMode::Copy);
}

void PainterCanvas::usePen(const VPen& pen, double travelled) {
    QList<qreal> dashes = dashesOf(pen.style());
    // A dashed pen is made anew each time, because its offset depends on `travelled`, which
    // applied_ does not hold.
    if (dashes.isEmpty() && applied_.pen == pen)
        return;
    applied_.pen = pen;
    const int width = thicknessOf(pen);
    // Round caps would lengthen a dash by half a pen width at both ends and eat into the gaps, so
    // dashes get flat ones.
    const bool round = width > 1 && dashes.isEmpty();
    QPen made(toQColor(pen.ink()), width, Qt::SolidLine, round ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
    if (!dashes.isEmpty()) {
        // Qt counts in pen widths. Dashes are as long on paper as on the screen, and grow with a wide pen.
        const double unit = std::max(1.0 * dotsPerInch() / ScreenDotsPerInch, width / 2.0) / width;
        for (qreal& length : dashes)
            length *= unit;
        made.setDashPattern(dashes);
        // `travelled` is the distance in pixels that the dashes have already run, so that a line
        // can carry on the pattern of the one before it.
        made.setDashOffset(travelled / width);
    }
    painter_.setPen(made);
}

template <class Draw>
void PainterCanvas::stroke(const DrawState& state, Draw draw) {
    if (state.pen.style() == PenStyle::Invisible)
        return;
    // An opaque dashed line is drawn twice: first solid in the paper colour, which then shows in
    // the gaps. Under a combining mode the second pass would meet the result of the first, so it
    // is limited to Copy.
    if (state.opaque && state.pen.style() != PenStyle::Solid && state.mode == DrawMode::Copy) {
        usePen({state.pen.width(), PenStyle::Solid, state.brush.paper()}, 0);
        draw();
    }
    usePen(state.pen, state.travelled);
    draw();
}

void PainterCanvas::fillBox(const VRectangle& box, Colour colour) {
    if (!box.isEmpty())
        painter_.fillRect(toQRect(box), toQColor(colour));
}

void PainterCanvas::fillPath(const DrawState& state, const QPainterPath& path) {
    QBrush brush(toQColor(state.brush.ink()));
    if (state.brush.isHatched()) {
        // The whole-number scale turns each tile pixel into a square of device pixels: at three
        // times the screen's resolution the pattern repeats every 24 pixels instead of 8.
        const int scale = dotsPerInch() / ScreenDotsPerInch;
        brush.setTextureImage(hatchTile(state.brush, state.opaque));
        brush.setTransform(QTransform::fromScale(scale, scale));
    }
    painter_.fillPath(path, brush);
}

void PainterCanvas::line(const DrawState& state, VLocation from, VLocation to) {
    const int width = thicknessOf(state.pen);
    const bool slanted = from.x != to.x && from.y != to.y;
    // Level and upright solid lines are filled as boxes, which fixes their pixels exactly and
    // leaves out the end point. A line whose ends coincide gives an empty box and draws nothing.
    if (!slanted && state.pen.style() == PenStyle::Solid) {
        if (!prepare(state, state.mode))
            return;
        // Width 3 at 10 covers the pixels 9, 10 and 11; width 2 covers 9 and 10, in agreement with
        // centreOf.
        const auto across = [&](int at) { return std::pair(at - width / 2, at - width / 2 + width); };
        const auto [left, right] = from.y == to.y ? runOf(from.x, to.x) : across(from.x);
        const auto [top, bottom] = from.y == to.y ? across(from.y) : runOf(from.y, to.y);
        fillBox({left, top, right, bottom}, state.pen.ink());
        return;
    }
    if (!(slanted ? prepareCurve(state) : prepare(state, state.mode)))
        return;
    QLineF course(centreOf(from, state.pen), centreOf(to, state.pen));
    if (width == 1) {
        // Half a step back, so that the first pixel is covered and the last is not.
        const double steps = std::max(std::abs(course.dx()), std::abs(course.dy()));
        // From (0, 0) to (4, 2) the course starts as (0.5, 0.5) to (4.5, 2.5) with 4 steps. Moving
        // it by (-0.5, -0.25) makes it run from x = 0 to x = 4, over the pixels 0 to 3.
        course.translate(course.dx() / (-2 * steps), course.dy() / (-2 * steps));
        // Qt places the pixels of a hairline that rises to the right by their edges, not by their centres.
        const double slope = course.dx() * course.dy() / (steps * steps);
        if (slope < 0 && combinesPixels_ && !applied_.smooth && pixelRatio() == 1)
            course.translate(std::abs(course.dx()) > std::abs(course.dy()) ? QPointF(0, slope / 2)
                                                                           : QPointF(slope / 2, 0));
    }
    stroke(state, [&] { painter_.drawLine(course); });
}

void PainterCanvas::polyline(const DrawState& state, std::span<const VLocation> points) {
    if (!prepareCurve(state))
        return;
    const QPolygonF course = centresOf(points, state.pen);
    const bool hairline = thicknessOf(state.pen) * pixelRatio() <= 1;
    // The pieces below are only for smooth solid lines. Smoothing implies Copy, so no combining
    // mode meets the point shared by two pieces twice, and a solid pen has no dash pattern to
    // carry across.
    if (hairline || !applied_.smooth || !combinesPixels_ || state.pen.style() != PenStyle::Solid) {
        stroke(state, [&] { painter_.drawPolyline(course); });
        return;
    }
    // Qt's time for a thick smooth line grows much faster than its number of points, so it gets short pieces.
    constexpr qsizetype PieceLength = 16;
    usePen(state.pen, 0);
    // Neighbouring pieces share a point, so that no segment is lost: 40 points give 0 to 16, 16 to
    // 32 and 32 to 39. The condition prevents a last piece of a single point.
    for (qsizetype first = 0; first + 1 < course.size(); first += PieceLength)
        painter_.drawPolyline(&course[first],
                              static_cast<int>(std::min(PieceLength + 1, course.size() - first)));
}

// A solid frame is four strips that do not overlap, so that a combining mode meets each pixel once.
void PainterCanvas::frameBox(const DrawState& state, const VRectangle& box) {
    if (state.pen.style() != PenStyle::Solid) {
        stroke(state, [&] { painter_.drawRect(insideOf(box, state.pen)); });
        return;
    }
    VRectangle hole = box;
    hole.inset(thicknessOf(state.pen), thicknessOf(state.pen));
    const Colour ink = state.pen.ink();
    // A pen that leaves no hole fills the whole box: width 4 in a box of 10 by 8, for instance.
    if (hole.isEmpty()) {
        fillBox(box, ink);
        return;
    }
    fillBox({box.left, box.top, box.right, hole.top}, ink);
    fillBox({box.left, hole.bottom, box.right, box.bottom}, ink);
    fillBox({box.left, hole.top, hole.left, hole.bottom}, ink);
    fillBox({hole.right, hole.top, box.right, hole.bottom}, ink);
}

void PainterCanvas::rectangle(const DrawState& state, const VRectangle& box, ShapeParts parts) {
    if (!prepare(state, state.mode))
        return;
    if (parts != ShapeParts::Outline) {
        VRectangle inside = box;
        // The fill stops where a solid frame begins, so that a combining mode does not touch the
        // frame's pixels twice. Behind a dashed frame the fill takes the whole box and shows in
        // the gaps.
        if (parts == ShapeParts::Both && state.pen.style() == PenStyle::Solid)
            inside.inset(thicknessOf(state.pen), thicknessOf(state.pen));
        if (!state.brush.isHatched()) {
            fillBox(inside, state.brush.ink());
        } else if (!inside.isEmpty()) {
            QPainterPath path;
            path.addRect(toQRect(inside));
            fillPath(state, path);
        }
    }
    if (parts != ShapeParts::Inside)
        frameBox(state, box);
}

void PainterCanvas::ellipse(const DrawState& state, const VRectangle& box, ShapeParts parts) {
    if (!prepareCurve(state))
        return;
    QPainterPath path;
    // Without an outline the ellipse fills the box; with one, the path moves in by half the pen so
    // that the stroke ends at the box's edge. The fill uses the same path and goes first, under
    // the stroke.
    path.addEllipse(parts == ShapeParts::Inside ? QRectF(toQRect(box)) : insideOf(box, state.pen));
    if (parts != ShapeParts::Outline)
        fillPath(state, path);
    if (parts != ShapeParts::Inside)
        stroke(state, [&] { painter_.drawPath(path); });
}

void PainterCanvas::polygon(const DrawState& state, std::span<const VLocation> points, ShapeParts parts) {
    if (!prepareCurve(state))
        return;
    QPainterPath path;
    path.addPolygon(centresOf(points, state.pen));
    path.closeSubpath();
    // Like a rectangle's, the inside begins at the corners of the pixels and not at their centres.
    if (parts != ShapeParts::Outline)
        fillPath(state, path.translated(-centreOf({}, state.pen)));
    if (parts != ShapeParts::Inside)
        stroke(state, [&] { painter_.drawPath(path); });
}

void PainterCanvas::blend(const DrawState& state, std::span<const VRectangle> boxes, Argb colour) {
    // The mode of `state` is ignored, since the colour's alpha does the mixing. Where boxes
    // overlap, a translucent colour is laid on twice.
    if (!prepare(state, DrawMode::Copy))
        return;
    const QColor ink = toQColor(colour);
    for (const VRectangle& box : boxes)
        painter_.fillRect(toQRect(box), ink);
}

void PainterCanvas::gradient(const DrawState& state, const VRectangle& box, Argb top, Argb bottom) {
    if (!prepare(state, DrawMode::Copy))
        return;
    // Both ends have the same x, so the shade changes with y alone.
    QLinearGradient shades(0, box.top, 0, box.bottom);
    // Not every printer can grade translucency.
    const auto stop = [this](Argb colour) {
        return combinesPixels_ ? toQColor(colour) : toQColor(onWhite(colour));
    };
    shades.setStops({{0, stop(top)}, {1, stop(bottom)}});
    painter_.fillRect(toQRect(box), shades);
}

void PainterCanvas::text(const DrawState& state, std::string_view text, VLocation topLeft) {
    if (!prepare(state, DrawMode::Copy))
        return;
    const DeviceFont& font = DeviceFont::of(state.font, dotsPerInch());
    if (state.opaque)
        fillBox({topLeft, font.extent(text)}, state.brush.paper());
    if (applied_.font != state.font) {
        applied_.font = state.font;
        painter_.setFont(font.qtFont());
    }
    // Qt takes the colour of text from the pen. Going through usePen keeps applied_ correct for
    // the next stroke.
    usePen(VPen(state.pen.ink()), 0);
    // Qt wants the baseline: a top of 20 with an ascent of 12 draws at 32.
    painter_.drawText(topLeft.x, topLeft.y + font.metrics().ascent, toQString(text));
}

// A copy of pixels has its own table of combinations: `AndNot` sets what source and destination do not
// both have, and `Invert`, which takes no notice of the source, copies.
void PainterCanvas::image(const DrawState& state, const QImage& picture, const QRect& part,
                          const VRectangle& target) {
    const DrawMode mode = state.mode == DrawMode::Invert ? DrawMode::Copy : state.mode;
    if (!prepare(state, mode))
        return;
    if (mode == DrawMode::AndNot && combinesPixels_) {
        painter_.setCompositionMode(QPainter::RasterOp_NotSourceOrNotDestination);
        applied_.mode = DrawMode{};  // not a mode, so that the next drawing sets its own again
    }
    // A part of 64 by 64 on a target of 32 by 32 is not stretched at a pixel ratio of 2.
    // Interpolation is kept to Copy, as it makes in-between colours that a bitwise mode would
    // scramble.
    const bool stretched = toQSize(target.size()) * pixelRatio() != part.size();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, stretched && mode == DrawMode::Copy);
    painter_.drawImage(toQRect(target), picture, part);
}

}  // namespace morvalen::ui
