/*
 * Keeps a text with its anchor, style and caret, and draws it where the axes place the anchor. The
 * box from area() is shared by painting, hit testing, the handles and the limit on moves. Face and
 * size live in the base class and the style here; styledFont joins them for measuring as well as
 * drawing. The caret stays between 0 and the length of the text.
 */
#include "app/charts/drawings/ChartText.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "app/charts/drawings/DrawingTexts.h"
#include "app/host/AppContext.h"
#include "foundation/ui/desktop/Choosers.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

/// The bits of a stored style.
enum FontStyle { Bold = 0x100, Italic = 0x200, Regular = 0x400 };

constexpr const char* defaultFontKey = "TXT";

// Regular is stored only when neither other bit is set; bold italic gives 0x300.
int styleOf(const VFont& font) {
    const int style = (font.isBold() ? Bold : 0) | (font.isItalic() ? Italic : 0);
    return style != 0 ? style : Regular;
}

VFont makeFont(std::string_view face, int size, int style) {
    return {face, soundFontSize(size), (style & Bold) != 0, (style & Italic) != 0};
}

// A missing block is read as an empty one, so that the same fallbacks serve a missing block and a
// missing entry.
VFont loadDefaultFont(AppContext& context) {
    static const ParameterBlock unset;
    const ParameterBlock* stored = context.defaultsBlock().block(defaultFontKey);
    const ParameterBlock& block = stored ? *stored : unset;
    return makeFont(block.textOr("Name", "Times New Roman"), block.intOr("Size", 12),
                    block.intOr("Type", Regular));
}

}  // namespace

ChartText::ChartText(Chart& pane, YScale& valueAxis, ChartPoint anchor, std::string_view text)
    : AnchoredDrawing(pane, valueAxis, Kind::Text), text_(text), anchor_(anchor) {
    useFont(loadDefaultFont(pane.owner().chartContext()));
    setFailed(!anchor.date.isValid());
}

// Naming the class makes plain that no override further down is called, as a constructor could not
// reach one.
ChartText::ChartText(Chart& pane, YScale& valueAxis, const ParameterBlock& block)
    : AnchoredDrawing(pane, valueAxis, Kind::Text) {
    setFailed(!ChartText::load(block));
}

void ChartText::useFont(const VFont& font) {
    setFontName(font.faceName());
    setFontSize(font.getPointSize());
    style_ = styleOf(font);
}

VFont ChartText::styledFont() const {
    return makeFont(font().faceName(), font().getPointSize(), style_);
}

VRectangle ChartText::area() const {
    const VFont shown = styledFont();
    const std::vector<std::string_view> lines = splitLines(text_);
    // At least one line high, so that an empty text still has a box.
    VSize size{0, shown.height() * std::max(1, static_cast<int>(lines.size()))};
    for (const std::string_view line : lines)
        size.width = std::max(size.width, shown.textExtent(line).width);

    VLocation corner = pixelOf(anchor_);
    // Without a value the text hangs from the pane's lower edge: 20 pixels high in a pane that
    // ends at 300, it runs from 260 to 280.
    if (isUndefined(anchor_.value))
        corner.y = bounds().bottom - 2 * size.height;
    return {corner, size};
}

// Date and value are judged apart, so a move blocked sideways can still go up or down. Only a move
// to the right must leave the text's right edge on a valid time. A text without a value keeps
// hanging from the lower edge.
PointParts ChartText::moveBy(int bars, float rise) {
    const ChartPoint target{barsAfter(anchor_.date, bars), anchor_.value + rise};
    const bool fits = bars <= 0 || timeAxis().xToTime(pixelOf(target).x + area().width()).isValid();
    const PointParts moved{target.date.isValid() && fits,
                           isDefined(anchor_.value) && std::isfinite(target.value)};
    anchor_ = {moved.date ? target.date : anchor_.date, moved.value ? target.value : anchor_.value};
    return moved;
}

int ChartText::widthOfFirst(std::size_t count) const {
    return styledFont().textExtent(std::string_view(text_).substr(0, count)).width;
}

// A binary search, which relies on the width not shrinking as characters are added. The caret goes
// to the first position at or past x: with three characters of 10 pixels each, x = 15 gives 2, and
// x = 25 gives 3, the end.
void ChartText::caretFromX(int x) {
    const auto positions = std::views::iota(0, static_cast<int>(text_.size()));
    const auto isLeftOfX = [&](int position) { return widthOfFirst(static_cast<std::size_t>(position)) < x; };
    caret_ = static_cast<std::size_t>(std::ranges::partition_point(positions, isLeftOfX) - positions.begin());
}

void ChartText::moveCaret(int step) {
    if (step < 0 && caret_ > 0)
        --caret_;
    else if (step > 0 && caret_ < text_.size())
        ++caret_;
}

void ChartText::deleteBeforeCaret() {
    // The caret steps back first and then names the character to erase.
    if (caret_ > 0)
        text_.erase(--caret_, 1);
}

void ChartText::insertAtCaret(char character) {
    // Inserts at the old position and leaves the caret behind the new character.
    if (text_.size() < longest)
        text_.insert(caret_++, 1, character);
}

bool ChartText::chooseDefaultFont(VWindow* owner) {
    VFont font = loadDefaultFont(appContext());
    if (!chooseFont(font, owner))
        return false;
    // Reached only after the user's consent, so cancelling stores nothing. The names must match
    // those that loadDefaultFont reads.
    ParameterBlock& stored = appContext().defaultsBlock().ensureBlock(defaultFontKey);
    stored.setText("Name", font.faceName());
    stored.setInt("Size", font.getPointSize());
    stored.setInt("Type", styleOf(font));
    return true;
}

void ChartText::paint(VPort& port) {
    // Spares the measuring of a text that starts beyond the right edge.
    if (pixelOf(anchor_).x >= bounds().right)
        return;
    const VRectangle box = area();
    const VRectangle inside = box.intersect(bounds());
    if (inside.isEmpty() || box.top <= bounds().top || !selectPenAndBrush(port))
        return;
    // Not every reader of metafiles heeds the clip.
    if (port.deviceKind() == DeviceKind::MetaFile && inside != box)
        return;
    port.useFont(styledFont());
    // The lines of a text that holds line breaks are centred on the widest.
    port.drawText(text_, box, TextFormat::Centre | TextFormat::NoClip);
}

void ChartText::drawHighlighted(VPort& port) {
    const VRectangle box = area();
    for (const int x : {box.left, box.right}) {
        for (const int y : {box.top, box.bottom})
            drawHandle(port, {x, y});
    }
}

std::string ChartText::statusText(int /*x*/) const {
    return formatText(text(Text::TextStatus), timeAxis().formatTime(anchor_.date), anchor_.value);
}

// Reads everything into locals first, so that a missing entry leaves the text as it was.
bool ChartText::load(const ParameterBlock& block) {
    ChartPoint anchor;
    std::string content;
    std::string face;
    int ink = 0;
    int size = 0;
    int style = 0;
    if (block.getInt("Color", ink) != 0 || block.getFloat("P1", anchor.value) != 0 ||
        block.getTime("T1", anchor.date) != 0 || block.getText("Text", content) != 0 ||
        block.getText("Font", face) != 0 || block.getInt("Size", size) != 0 ||
        block.getInt("Style", style) != 0)
        return false;
    anchor_ = anchor;
    text_ = std::move(content);
    // The old caret could lie past the end of the new text.
    caret_ = 0;
    style_ = style;
    setFontName(face);
    setFontSize(size);
    setColourValue(static_cast<Colour>(ink));
    return true;
}

// Each entry here is required by load, so the names and kinds of the two must change together.
void ChartText::save(ParameterBlock& block) const {
    block.setInt("Color", static_cast<int>(colour()));
    block.setFloat("P1", anchor_.value);
    block.setTime("T1", anchor_.date);
    block.setText("Text", text_);
    block.setText("Font", font().faceName());
    block.setInt("Size", font().getPointSize());
    block.setInt("Style", style_);
}

}  // namespace morvalen
