// Plays back the records that WmfCanvas writes; any others are passed over.
#include <algorithm>
#include <optional>
#include <variant>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/draw/device/Dib.h"
#include "foundation/ui/draw/metafile/MetaFile.h"
#include "foundation/ui/draw/metafile/WmfFormat.h"
#include "platform/Bytes.h"

namespace morvalen {
namespace {

namespace wmf = ui::wmf;
using wmf::Function;

/// The format's own kinds of field.
class Fields : public ByteReader {
public:
    using ByteReader::ByteReader;

    // Signed, because coordinates can lie left of or above the origin.
    int word() { return read<std::int16_t>(); }
    Colour colour() { return read<std::uint32_t>(); }

    // The y is read in a statement of its own because it comes first in the record.
    VLocation point() {
        const int y = word();
        return {word(), y};
    }

    // The far corner comes first. The words 40, 30, 20, 10 give the end (30, 40) and the start
    // (10, 20), so left is 10, top 20, right 30 and bottom 40.
    VRectangle box() {
        const VLocation end = point();
        const VLocation start = point();
        return {start.x, start.y, end.x, end.y};
    }
};

/// Nothing for a hollow brush.
using Filling = std::optional<VBrush>;
using Tool = std::variant<std::monostate, VPen, Filling, VFont>;

// The style number is cast as it stands, so PenStyle has to number its styles as the records do.
VPen readPen(Fields& fields) {
    const auto style = static_cast<PenStyle>(fields.word());
    const int width = fields.point().y;  // the one point that has its x first
    return {width, style, fields.colour()};
}

// Hatch numbers count from Horizontal, so 0 is Horizontal itself. The white back colour is only a
// filler: select() replaces it with the one the port has at that time.
Filling readBrush(Fields& fields) {
    const int kind = fields.word();
    const Colour colour = fields.colour();
    if (kind == wmf::HollowBrush)
        return std::nullopt;
    const auto hatch = static_cast<BrushStyle>(static_cast<int>(BrushStyle::Horizontal) + fields.word());
    return VBrush(kind == wmf::HatchedBrush ? hatch : BrushStyle::Foreground, colour, colours::White);
}

VFont readFont(Fields& fields) {
    // Turns pixels at 96 to the inch into points, rounded to the nearest: 16 gives 50 / 4 = 12,
    // and 13 gives 41 / 4 = 10. The height may be negative, which in this format means it is
    // measured without the leading.
    const int points = (std::abs(fields.word()) * 3 + 2) / 4;
    // Width and two angles, which are not used.
    fields.skip(6);
    const bool bold = fields.word() >= wmf::Bold;
    // Eight one-byte fields are read in one go, which also leaves the reader at the face name. The
    // first byte is the lowest: 0x010001 sets flags 0 and 2, italic and struck out, but not 1,
    // underlined.
    const auto flags = fields.read<std::uint64_t>();
    const auto flag = [&](int index) { return (flags >> 8 * index & 0xFF) != 0; };
    return {fields.text(wmf::FaceNameSize), points, bold, flag(0), flag(1), flag(2)};
}

// Holds what one record leaves for those after it: the tool slots, the text colour, whether the
// brush is hollow, and the port with everything else.
class Player {
public:
    explicit Player(VBitMap& bitmap) { port_.attach(bitmap); }

    // Each record comes with a reader of its own, so a handler may leave arguments unread without
    // upsetting the next record. Origin, extent and text alignment end in the default of draw(),
    // so coordinates are taken as pixels of the bitmap.
    void play(Function function, Fields fields) {
        switch (function) {
        case Function::CreatePen: create(readPen(fields)); break;
        case Function::CreateBrush: create(readBrush(fields)); break;
        case Function::CreateFont: create(readFont(fields)); break;
        case Function::SelectObject: select(toolAt(fields.word())); break;
        // Back to the empty alternative, which is what create() looks for when it needs a slot.
        case Function::DeleteObject: toolAt(fields.word()) = {}; break;
        case Function::SetDrawMode: port_.setDrawMode(static_cast<DrawMode>(fields.word())); break;
        case Function::SetBackgroundMode: port_.setOpaque(fields.word() == wmf::Opaque); break;
        case Function::SetBackgroundColour: port_.brush().setBackColour(fields.colour()); break;
        case Function::SetTextColour: textColour_ = fields.colour(); break;
        case Function::IntersectClip: port_.setClip(fields.box()); break;
        case Function::RestoreState: port_.reset(); break;
        default: draw(function, fields);
        }
    }

private:
    void draw(Function function, Fields& fields) {
        switch (function) {
        case Function::MoveTo: {
            const VLocation to = fields.point();
            port_.moveTo(to.x, to.y);
            break;
        }
        case Function::LineTo: {
            const VLocation to = fields.point();
            port_.lineTo(to.x, to.y);
            break;
        }
        case Function::Rectangle: port_.rectangle(fields.box(), parts()); break;
        case Function::Ellipse: port_.ellipse(fields.box(), parts()); break;
        case Function::Polygon: drawPolygon(fields); break;
        case Function::Text: drawText(fields); break;
        case Function::Picture: drawPicture(fields); break;
        default: break;
        }
    }

    // Shape records do not say which parts to draw; that follows from the tools selected. A hollow
    // brush is checked first, so together with an invisible pen it still asks for the outline.
    ShapeParts parts() {
        if (hollow_)
            return ShapeParts::Outline;
        return port_.pen().style() == PenStyle::Invisible ? ShapeParts::Inside : ShapeParts::Both;
    }

    void drawPolygon(Fields& fields) {
        VPointArray points;
        // Unlike other points, these have x first; the braces guarantee that the two reads happen
        // in that order. A count larger than the data stops at the end of the record, and a
        // negative one gives no points.
        for (int count = fields.word(); count > 0 && !fields.atEnd(); --count)
            points.push_back({fields.word(), fields.word()});
        port_.polygon(points, parts());
    }

    void drawText(Fields& fields) {
        const auto length = fields.read<std::uint16_t>();
        const std::string_view text = fields.bytes(length);
        // Text is padded to a whole word: five characters are followed by one byte to skip.
        fields.skip(length % 2);
        const VLocation baseline = fields.point();
        // The port writes text in the pen's colour, while the format keeps a text colour apart
        // from the pen. So a pen of that colour stands in for the call, and the real one is put
        // back for the next line or shape.
        const VPen pen = std::exchange(port_.pen(), VPen(textColour_));
        // The record gives the baseline but textOut wants the top: a baseline at 50 with an ascent
        // of 12 starts at 38.
        port_.textOut(text, baseline.x, baseline.y - port_.textMetrics().ascent);
        port_.usePen(pen);
    }

    void drawPicture(Fields& fields) {
        fields.skip(14);  // how it is combined, and which part is used: always a copy of the whole
        // Height before width, as with any point here, so x is the width and y the height.
        const VLocation size = fields.point();
        const VLocation corner = fields.point();
        VBitMap picture = ui::fromQImage(ui::decodeDib(fields.bytes(fields.remaining())));
        const VPort::Saved saved(port_);
        // A picture is copied whatever draw mode the records have set, hence the port is saved
        // first.
        port_.setDrawMode(DrawMode::Copy);
        port_.blitStretched(picture, corner.x, corner.y, size.x, size.y);
    }

    // Takes the lowest empty slot, as the format demands: with 0 to 2 filled and 1 deleted, the
    // next tool goes to 1. When all 16 are filled the tool is dropped.
    void create(Tool tool) {
        const auto free = std::ranges::find(tools_, Tool());
        if (free != tools_.end())
            *free = std::move(tool);
    }

    // The remainder keeps every number inside the array: 17 means slot 1.
    Tool& toolAt(int slot) { return tools_[static_cast<std::size_t>(slot) % tools_.size()]; }

    void select(const Tool& tool) {
        if (const auto* pen = std::get_if<VPen>(&tool)) {
            port_.usePen(*pen);
        } else if (const auto* font = std::get_if<VFont>(&tool)) {
            // Two different kinds of nothing follow: a null pointer means the slot holds no brush,
            // an empty Filling means a hollow one. Hollow only sets the flag and leaves the port's
            // brush alone; an empty slot changes nothing.
            port_.useFont(*font);
        } else if (const auto* filling = std::get_if<Filling>(&tool)) {
            hollow_ = !*filling;
            if (*filling)
                port_.useBrush({(*filling)->style(), (*filling)->foreColour(), port_.brush().backColour()});
        }
    }

    VPort port_;
    std::array<Tool, 16> tools_;
    Colour textColour_ = colours::Black;
    bool hollow_ = false;
};

/// False when the records break off before their end mark.
bool playRecords(Fields file, VBitMap& bitmap) {
    Player player(bitmap);
    while (true) {
        // The length includes the record's own header: 5 words are 10 bytes, 4 of them arguments.
        // The lower bound is tested first because the subtraction after it would wrap round for
        // anything shorter than 6.
        const std::size_t size = std::size_t{file.read<std::uint32_t>()} * 2;
        const auto function = static_cast<Function>(file.read<std::uint16_t>());
        if (size < wmf::RecordHeaderSize || size - wmf::RecordHeaderSize > file.remaining())
            return false;
        if (function == Function::End)
            return file.ok();
        player.play(function, Fields(file.bytes(size - wmf::RecordHeaderSize)));
    }
}

}  // namespace

VBitMap playMetaFile(std::string_view bytes) {
    Fields file(bytes);
    // Both headers are cut off as one piece, so the file stands at its first record however little
    // of them is read.
    Fields header(file.bytes(wmf::PlaceableHeaderSize + wmf::HeaderSize));
    if (header.read<std::uint32_t>() != wmf::PlaceableKey)
        return {};
    header.skip(6);  // a handle and the top left corner
    const VSize size{header.word(), header.word()};
    if (size.width > wmf::Reach || size.height > wmf::Reach)
        return {};
    VBitMap bitmap(size.width, size.height);
    // The player and its port are gone once playRecords returns, so nothing is attached to the
    // bitmap when it is moved out. Records that break off give an empty bitmap, not half a
    // picture.
    return playRecords(file, bitmap) ? std::move(bitmap) : VBitMap();
}

}  // namespace morvalen
