// The port's text: broken into lines and placed here, so that every device gets the same lines.
#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/draw/device/Canvas.h"
#include "foundation/ui/draw/device/DeviceFont.h"

namespace morvalen {
namespace {

using Lines = std::vector<std::string>;

// Stops are counted in characters of the line so far, not in dots: after two characters a tab adds
// six blanks, and after eight it adds a full eight.
constexpr std::size_t TabColumns = 8;

bool has(TextFormat format, TextFormat flag) {
    return (static_cast<unsigned>(format) & static_cast<unsigned>(flag)) != 0;
}

/// Splits at line ends, and turns tabs into blanks.
Lines paragraphsOf(std::string_view text, bool singleLine) {
    // There is at least one line from the start, so an empty text still counts as one empty line.
    Lines lines(1);
    for (const char c : text) {
        // In a single line the line end falls through to the last branch and becomes a blank. A
        // '\r' is dropped in both cases, so "\r\n" counts once.
        if (c == '\n' && !singleLine)
            lines.emplace_back();
        else if (c == '\t')
            lines.back().append(TabColumns - lines.back().size() % TabColumns, ' ');
        else if (c != '\r')
            lines.back() += c == '\n' ? ' ' : c;
    }
    return lines;
}

/// A word that is wider than `width` gets a line of its own.
void addWrapped(Lines& lines, std::string_view rest, const ui::DeviceFont& font, int width) {
    // The body runs before the test, so an empty paragraph still adds its empty line and keeps its
    // height in the text.
    do {
        // The search starts behind leading blanks, so the first piece holds a word and an indent
        // stays with it. That piece is not measured, which is how too wide a word still gets
        // placed and the loop moves on.
        std::size_t end = rest.find(' ', rest.find_first_not_of(' '));
        // `end` is the last break that fits, and each round tries one more word. With room for
        // five characters of equal width, "aa bb cc" moves `end` from 2 to 5, finds the whole too
        // wide, and leaves "cc" for the next line.
        while (end != rest.npos) {
            const std::size_t next = rest.find(' ', end + 1);
            if (font.extent(rest.substr(0, next)).width > width)
                break;
            end = next;
        }
        lines.emplace_back(rest.substr(0, end));
        // Blanks at the break belong to neither line. When nothing follows, the search gives npos,
        // and the minimum turns that into the whole rest.
        rest.remove_prefix(std::min(rest.find_first_not_of(' ', end), rest.size()));
    } while (!rest.empty());
}

// Finds the longest beginning that fits together with the dots, by halving, which relies on the
// width not shrinking as characters are added. The line must not be empty, or the range of lengths
// would run backwards from 1 to 0.
void shorten(std::string& line, const ui::DeviceFont& font, int width) {
    if (font.extent(line).width <= width)
        return;
    const auto cutAt = [&](std::size_t length) { return line.substr(0, length) + "..."; };
    const auto lengths = std::views::iota(std::size_t{1}, line.size());
    const auto tooLong = std::ranges::partition_point(
        lengths, [&](std::size_t length) { return font.extent(cutAt(length)).width <= width; });
    // Lengths start at 1, so the distance to the first one too long is also the last one that
    // fits: if 5 is too long, the distance is 4. If none fits, the distance is 0 and the dots
    // stand alone.
    line = cutAt(static_cast<std::size_t>(tooLong - lengths.begin()));
}

// `width` is in device dots, like the font's measures. drawText and measureText both come through
// here, so what is measured is what gets drawn.
Lines linesOf(std::string_view text, TextFormat format, const ui::DeviceFont& font, int width) {
    const bool singleLine = has(format, TextFormat::SingleLine);
    Lines lines = paragraphsOf(text, singleLine);
    if (has(format, TextFormat::WordBreak) && !singleLine) {
        // The exchange empties `lines` and keeps the paragraphs alive for the loop, so the same
        // vector can be refilled while they are read.
        for (const std::string& paragraph : std::exchange(lines, {}))
            addWrapped(lines, paragraph, font, width);
    }
    if (has(format, TextFormat::Ellipsis)) {
        for (std::string& line : lines) {
            // Keeps the precondition of shorten.
            if (!line.empty())
                shorten(line, font, width);
        }
    }
    return lines;
}

// Serves both axes, and centring wins over the end. Something larger than its room sticks out:
// with start 10, room 50 and size 70 it begins at 0 when centred and at -10 when set at the end.
int placed(int start, int room, int size, bool centred, bool atEnd) {
    if (centred)
        return start + (room - size) / 2;
    return atEnd ? start + room - size : start;
}

}  // namespace

// The text goes out as it is, without splitting lines or widening tabs. The answer is its width in
// logical units, or 0 when nothing was drawn.
int VPort::textOut(std::string_view text, int x, int y) {
    if (!isOpen() || text.empty())
        return 0;
    canvas_->text(state_, text, toDevice(VLocation{x, y}));
    return textExtent(text).width;
}

// Lays out in device dots throughout and converts only the answer, the width of the widest line,
// back to logical units.
int VPort::drawText(std::string_view text, const VRectangle& box, TextFormat format) {
    if (!isOpen() || text.empty())
        return 0;
    const auto& font = ui::DeviceFont::of(state_.font, dotsPerInch());
    // An empty box counts as a point: only its corner is converted, and the room there has no
    // width or height.
    const VRectangle room = box.isEmpty() ? VRectangle(toDevice(box.topLeft()), {}) : toDevice(box);
    const Lines lines = linesOf(text, format, font, room.width());
    const int step = font.metrics().height;
    // The lines are placed as one block: three lines of 20 centred in a room of 100 begin 20 below
    // its top.
    int y = placed(room.top, room.height(), step * static_cast<int>(lines.size()),
                   has(format, TextFormat::VCentre), has(format, TextFormat::Bottom));

    // The port's own state carries the clip to the canvas, so the old value is put back after each
    // line.
    const std::optional<VRectangle> clip = state_.clip;
    int widest = 0;
    for (const std::string& line : lines) {
        const VSize size = font.extent(line);
        const int x = placed(room.left, room.width(), size.width, has(format, TextFormat::Centre),
                             has(format, TextFormat::Right));
        // A change of clip is dear, and most texts fit.
        const bool fits = room.unite({{x, y}, size}) == room;
        // A clip that is already set can only get narrower here, never wider.
        if (!fits && !has(format, TextFormat::NoClip))
            state_.clip = clip ? clip->intersect(room) : room;
        canvas_->text(state_, line, {x, y});
        state_.clip = clip;
        widest = std::max(widest, size.width);
        y += step;
    }
    return toLogical({widest, 0}).width;
}

// Measures the text as one line, as textOut draws it. A closed port gives a size of zero.
VSize VPort::textExtent(std::string_view text) const {
    return isOpen() ? toLogical(ui::DeviceFont::of(state_.font, dotsPerInch()).extent(text)) : VSize{};
}

// Unlike drawText, this gives an empty text the height of one line. Lines advance by the font's
// height without leading, as they do when drawn.
VSize VPort::measureText(std::string_view text, TextFormat format, int width) const {
    if (!isOpen())
        return {};
    const auto& font = ui::DeviceFont::of(state_.font, dotsPerInch());
    VSize size;
    for (const std::string& line :
         linesOf(text, format, font, toDevice(VRectangle(0, 0, width, 0)).width())) {
        size.width = std::max(size.width, font.extent(line).width);
        size.height += font.metrics().height;
    }
    return toLogical(size);
}

TextMetrics VPort::textMetrics() const {
    if (!isOpen())
        return {};
    TextMetrics metrics = ui::DeviceFont::of(state_.font, dotsPerInch()).metrics();
    // Heights and widths are converted separately, each along its own axis, because the two may be
    // scaled differently.
    for (int* height : {&metrics.height, &metrics.ascent, &metrics.descent, &metrics.leading})
        *height = toLogical({0, *height}).height;
    for (int* width : {&metrics.averageWidth, &metrics.maximumWidth})
        *width = toLogical({*width, 0}).width;
    return metrics;
}

// Includes the leading, which drawText leaves out between its lines.
int VPort::lineHeight() const {
    const TextMetrics metrics = textMetrics();
    return metrics.height + metrics.leading;
}

}  // namespace morvalen
