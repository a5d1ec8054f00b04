/*
 * Translates drawing calls into the records of a Windows metafile, which finish closes and puts
 * behind the file's headers. settings_, tools_, position_ and clip_ mirror the state that a player
 * will have reached at this point, so that set, select, useClip and line write only what changes.
 * A record that alters the player's state without its mirror would make later calls leave out
 * records that are needed. finish comes last, as it ends the list of records.
 */
#include "foundation/ui/draw/metafile/WmfCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/draw/device/DeviceFont.h"
#include "foundation/ui/draw/device/Dib.h"
#include "platform/Bytes.h"

namespace morvalen::ui {
namespace {

using wmf::Function;

constexpr std::size_t LargestCount = 0x7FFF;

/// Numbers as 16-bit words.
std::string words(std::initializer_list<int> values) {
    ByteWriter out;
    // Clamping keeps an outlying value on its own side; cast directly, 40000 would wrap to -25536.
    for (const int value : values)
        out.write<std::int16_t>(static_cast<std::int16_t>(std::clamp(value, -wmf::Reach, wmf::Reach)));
    return out.take();
}

template <class Number>
std::string field(std::size_t value) {
    ByteWriter out;
    out.write<Number>(static_cast<Number>(value));
    return out.take();
}

std::string colourField(Colour colour) {
    return field<std::uint32_t>(colour & colours::White);
}

std::string boxField(const VRectangle& box) {
    // The format lists most arguments from last to first, so bottom and right precede top and
    // left, and y precedes x.
    return words({box.bottom, box.right, box.top, box.left});
}

std::string describe(const VPen& pen) {
    // The style is written as its number, so the values of PenStyle have to be those of the
    // format. The last 0 fills the unused half of a width that is stored as a point.
    return words({static_cast<int>(pen.style()), std::max(1, pen.width()), 0}) + colourField(pen.ink());
}

std::string describe(const VBrush& brush) {
    // Hatches are numbered from Horizontal as 0, so their order in BrushStyle matters. Styles
    // before it come out negative and are written as 0.
    const int hatch = static_cast<int>(brush.style()) - static_cast<int>(BrushStyle::Horizontal);
    return words({brush.isHatched() ? wmf::HatchedBrush : wmf::SolidBrush}) + colourField(brush.ink()) +
           words({std::max(0, hatch)});
}

std::string describe(const VFont& font) {
    // A negative height is that of the characters; then come width and two angles.
    const int pixels = DeviceFont::of(font, ScreenDotsPerInch).qtFont().pixelSize();
    std::string bytes = words({-pixels, 0, 0, 0, font.isBold() ? wmf::Bold : wmf::Regular});
    bytes += {static_cast<char>(font.isItalic()), static_cast<char>(font.isUnderline()),
              static_cast<char>(font.isStrikeOut())};
    bytes.append(5, '\0');  // the Western character set, and no wishes for precision, quality or pitch
    return bytes.append(font.faceName()).append(wmf::FaceNameSize - font.faceName().size(), '\0');
}

/// Cuts a line to the coordinates that the format has, keeping its course. False when nothing is left.
bool cutToReach(VLocation& from, VLocation& to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    double first = 0;
    double last = 1;
    // Each axis narrows the stretch from `first` to `last`, given as fractions of the line. With x
    // running from 0 to twice Reach, low is -0.5 and high 0.5, so the line ends halfway. An axis
    // without movement sets no limit.
    for (const auto& [start, distance] : {std::pair(from.x, dx), std::pair(from.y, dy)}) {
        if (distance == 0)
            continue;
        const double low = (-wmf::Reach - start) / distance;
        const double high = (wmf::Reach - start) / distance;
        first = std::max(first, std::min(low, high));
        last = std::min(last, std::max(low, high));
    }
    if (first >= last)
        return false;
    // `start` is a copy, because `from` is overwritten before the second end is worked out.
    const auto at = [&, start = from](double along) {
        return VLocation{start.x + qRound(along * dx), start.y + qRound(along * dy)};
    };
    from = at(first);
    to = at(last);
    return true;
}

Argb between(Argb from, Argb to, double along) {
    std::uint32_t mixed = 0;
    // Alpha is mixed like the colours, one byte at a time.
    for (const int shift : {0, 8, 16, 24}) {
        const double channel = std::lerp(from.value >> shift & 0xFF, to.value >> shift & 0xFF, along);
        mixed |= static_cast<std::uint32_t>(qRound(channel)) << shift;
    }
    return Argb(mixed);
}

}  // namespace

WmfCanvas::WmfCanvas(VSize size) : size_(size) {
    record(Function::SetOrigin, words({0, 0}));
    record(Function::SetExtent, words({size.height, size.width}));
    // Saved before anything is selected or clipped, so that restoreFirstState has a state to
    // return to.
    record(Function::SaveState);
}

std::string WmfCanvas::finish() {
    // This also deletes the objects that are still selected, so playing the file leaves none
    // behind.
    restoreFirstState();
    record(Function::End);

    std::string file = field<std::uint32_t>(wmf::PlaceableKey) +
                       words({0, 0, 0, size_.width, size_.height, ScreenDotsPerInch, 0, 0});
    std::uint16_t checksum = 0;
    // The checksum is the exclusive or of the ten 16-bit words before it, so it can only be added
    // once they are complete.
    for (ByteReader header(file); !header.atEnd();)
        checksum ^= header.read<std::uint16_t>();
    file += field<std::uint16_t>(checksum);

    constexpr int FileType = 1;
    constexpr int Version = 0x0300;
    // Sizes count 16-bit words, not bytes, and leave out the placeable header. Slots are reused
    // but not removed, so their number is the most objects that exist at one time.
    return file + words({FileType, wmf::HeaderSize / 2, Version}) +
           field<std::uint32_t>((wmf::HeaderSize + records_.size()) / 2) +
           field<std::uint16_t>(slotsTaken_.size()) + field<std::uint32_t>(longestRecord_ / 2) + words({0}) +
           records_;
}

void WmfCanvas::record(Function function, std::string_view arguments) {
    // The size includes the record's own header and is halved when written, so the arguments must
    // have an even number of bytes.
    const std::size_t size = wmf::RecordHeaderSize + arguments.size();
    records_ += field<std::uint32_t>(size / 2);
    records_ += field<std::uint16_t>(static_cast<std::size_t>(function));
    records_ += arguments;
    longestRecord_ = std::max(longestRecord_, size);
}

void WmfCanvas::set(Function setting, std::string arguments) {
    // A setting not yet made has an empty entry, which differs from real arguments, so its first
    // use is written.
    if (std::string& current = settings_[setting]; current != arguments) {
        record(setting, arguments);
        current = std::move(arguments);
    }
}

// A new object takes the lowest free slot, and one that is selected must not be deleted.
void WmfCanvas::select(Function create, std::string description) {
    const auto old = tools_.find(create);
    if (old != tools_.end() && old->second.description == description)
        return;
    // Players number objects in this same way, so the choice must match theirs. With a pen in 0
    // and a brush in 1, a new pen takes 2 and frees 0, which the next object gets. When none is
    // free, the slot is the size of the list, which then grows.
    const auto slot =
        static_cast<int>(std::find(slotsTaken_.begin(), slotsTaken_.end(), false) - slotsTaken_.begin());
    if (slot == std::ssize(slotsTaken_))
        slotsTaken_.emplace_back();
    slotsTaken_[slot] = true;
    record(create, description);
    record(Function::SelectObject, words({slot}));
    if (old != tools_.end())
        release(old->second.slot);
    tools_[create] = {std::move(description), slot};
}

void WmfCanvas::release(int slot) {
    record(Function::DeleteObject, words({slot}));
    slotsTaken_[slot] = false;
}

void WmfCanvas::restoreFirstState() {
    // Restoring deselects the tools, which may then be deleted. The mirrors are emptied because
    // the player has lost those settings too; a caller that goes on recording must save the state
    // again.
    record(Function::RestoreState, words({-1}));
    for (const auto& [kind, tool] : std::exchange(tools_, {}))
        release(tool.slot);
    settings_.clear();
    position_.reset();
}

// The format can only narrow its clip, so another one begins from the first state again.
void WmfCanvas::useClip(const std::optional<VRectangle>& clip) {
    if (clip == clip_)
        return;
    // Going from no clip to one needs no restoring, as the state saved last is still unclipped.
    if (clip_) {
        restoreFirstState();
        record(Function::SaveState);
    }
    if (clip)
        record(Function::IntersectClip, boxField(clip->intersect(VRectangle(size_))));
    clip_ = clip;
}

void WmfCanvas::useModes(const DrawState& state) {
    // The clip comes first, since changing it can throw away the settings and tools made so far.
    useClip(state.clip);
    set(Function::SetDrawMode, words({static_cast<int>(state.mode)}));
    set(Function::SetBackgroundMode, words({state.opaque ? wmf::Opaque : wmf::Transparent}));
    if (state.opaque)
        set(Function::SetBackgroundColour, colourField(state.brush.paper()));
}

void WmfCanvas::useTools(const DrawState& state, ShapeParts parts) {
    useModes(state);
    // The format's shapes are both filled and outlined, so a part that is not wanted gets an
    // invisible pen or a hollow brush.
    select(Function::CreatePen,
           describe(parts == ShapeParts::Inside ? VPen(1, PenStyle::Invisible, colours::Black) : state.pen));
    select(Function::CreateBrush,
           parts == ShapeParts::Outline ? words({wmf::HollowBrush, 0, 0, 0}) : describe(state.brush));
}

void WmfCanvas::line(const DrawState& state, VLocation from, VLocation to) {
    if (!cutToReach(from, to))
        return;
    useModes(state);
    select(Function::CreatePen, describe(state.pen));
    // The segments of a polyline join up, so usually only the first needs a MoveTo.
    if (position_ != from)
        record(Function::MoveTo, words({from.y, from.x}));
    record(Function::LineTo, words({to.y, to.x}));
    position_ = to;
}

void WmfCanvas::polyline(const DrawState& state, std::span<const VLocation> points) {
    for (std::size_t i = 1; i < points.size(); ++i)
        line(state, points[i - 1], points[i]);
}

void WmfCanvas::rectangle(const DrawState& state, const VRectangle& box, ShapeParts parts) {
    if (parts == ShapeParts::Inside) {
        // Readers disagree on the size of a rectangle that has no outline, but not on that of a polygon.
        const std::array<VLocation, 4> corners{
            {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
        polygon(state, corners, parts);
        return;
    }
    useTools(state, parts);
    record(Function::Rectangle, boxField(box));
}

void WmfCanvas::ellipse(const DrawState& state, const VRectangle& box, ShapeParts parts) {
    useTools(state, parts);
    record(Function::Ellipse, boxField(box));
}

void WmfCanvas::polygon(const DrawState& state, std::span<const VLocation> points, ShapeParts parts) {
    useTools(state, parts);
    // Points beyond the limit are dropped. Unlike most records, this one stores x before y.
    points = points.first(std::min(points.size(), LargestCount));
    std::string arguments = field<std::uint16_t>(points.size());
    for (const VLocation point : points)
        arguments += words({point.x, point.y});
    record(Function::Polygon, arguments);
}

// The format has no translucency. The colour as it shows on white, combined by `And`, comes close: it is
// right on white and leaves what is darker to be seen.
void WmfCanvas::blend(const DrawState& state, std::span<const VRectangle> boxes, Argb colour) {
    DrawState solid;
    solid.clip = state.clip;
    solid.brush = VBrush(onWhite(colour));
    // Half-transparent black becomes a mid grey: And leaves that grey on white, and black on
    // black. An opaque colour simply replaces what is there.
    solid.mode = qAlpha(colour.value) == 255 ? DrawMode::Copy : DrawMode::And;
    for (const VRectangle& box : boxes)
        rectangle(solid, box, ShapeParts::Inside);
}

void WmfCanvas::gradient(const DrawState& state, const VRectangle& box, Argb top, Argb bottom) {
    constexpr int MostBands = 32;
    // Rounded up, so that there are at most 32 bands: a height of 100 gives steps of 4 and 25
    // bands. Each takes the colour at its middle, 0.02 of the way for the first.
    const int step = (box.height() + MostBands - 1) / MostBands;
    for (int y = box.top; y < box.bottom; y += step) {
        const VRectangle band(box.left, y, box.right, std::min(y + step, box.bottom));
        blend(state, {&band, 1}, between(top, bottom, (y - box.top + band.height() / 2.0) / box.height()));
    }
}

void WmfCanvas::text(const DrawState& state, std::string_view text, VLocation topLeft) {
    useModes(state);
    select(Function::CreateFont, describe(state.font));
    set(Function::SetTextColour, colourField(state.pen.ink()));
    set(Function::SetTextAlignment, words({wmf::AlignOnBaseline}));
    text = text.substr(0, LargestCount);
    const int baseline = topLeft.y + DeviceFont::of(state.font, ScreenDotsPerInch).metrics().ascent;
    // The count is the real length; the zero after an odd one only fills the last word.
    record(Function::Text, field<std::uint16_t>(text.size()).append(text).append(text.size() % 2, '\0') +
                               words({baseline, topLeft.x}));
}

void WmfCanvas::image(const DrawState& state, const QImage& picture, const QRect& part,
                      const VRectangle& target) {
    useClip(state.clip);
    // The part is cut out before encoding, so the source offsets are 0. The pixels are copied
    // whatever the mode of `state`, of which only the clip is used.
    record(Function::Picture, field<std::uint32_t>(wmf::CopyPixels) +
                                  words({0, part.height(), part.width(), 0, 0}) +
                                  words({target.height(), target.width(), target.top, target.left}) +
                                  encodeDib(picture.copy(part)));
}

}  // namespace morvalen::ui
