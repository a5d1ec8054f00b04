// Turns an icon's shapes into pixels, Qt icons and Qt cursors.
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <cctype>
#include <charconv>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/window/Application.h"
#include "foundation/ui/window/QtText.h"

namespace morvalen::ui {
namespace {

/// Reads the commands of `art::path`, as far as they make sense.
class PathReader {
public:
    // Only a view is kept, so the text must outlive the reader.
    explicit PathReader(std::string_view commands) : rest_(commands) {}

    QPainterPath read() {
        // With no command yet, a leading number reaches the default branch of carryOut and ends
        // the reading.
        char command = 0;
        while (skipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
                command = rest_.front();
                rest_.remove_prefix(1);
            }
            // A letter may be left out when the command repeats: "M0 0 10 0 10 10" is one move and
            // two lines.
            command = carryOut(command);
        }
        return path_;
    }

private:
    /// Answers the command that further numbers stand for.
    char carryOut(char command) {
        const bool relative = std::islower(static_cast<unsigned char>(command));
        const QPointF here = path_.currentPosition();
        // Set once for a command, so all points of a relative curve count from where the curve
        // begins. For absolute commands it is zero.
        origin_ = relative ? here : QPointF();
        switch (std::toupper(static_cast<unsigned char>(command))) {
        case 'M': path_.moveTo(point()); return relative ? 'l' : 'L';
        case 'L': path_.lineTo(point()); break;
        case 'H': path_.lineTo(origin_.x() + number(), here.y()); break;
        case 'V': path_.lineTo(here.x(), origin_.y() + number()); break;
        case 'Q': {
            // The braces fix the order in which the points are read. As plain arguments of quadTo
            // they could be read in any order.
            const std::array points{point(), point()};
            path_.quadTo(points[0], points[1]);
            break;
        }
        case 'C': {
            const std::array points{point(), point(), point()};
            path_.cubicTo(points[0], points[1], points[2]);
            break;
        }
        // Closing uses up no numbers, so it must not repeat, or a number after it would keep the
        // loop in read going for ever.
        case 'Z': path_.closeSubpath(); return 0;
        // Dropping the rest ends the loop in read, and what was drawn so far is kept.
        default: rest_ = {};
        }
        return command;
    }

    bool skipSeparators() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\n"), rest_.size()));
        return !rest_.empty();
    }

    // Reads as far as the number goes, so "10-5" gives 10 and then -5. Where there is no number it
    // answers 0 and drops the rest, which makes the current command the last.
    double number() {
        skipSeparators();
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        rest_.remove_prefix(error == std::errc() ? static_cast<std::size_t>(end - rest_.data())
                                                 : rest_.size());
        return value;
    }

    QPointF point() {
        // x is read in a statement of its own, because the order of two calls among the arguments
        // would be open.
        const double x = number();
        return origin_ + QPointF(x, number());
    }

    std::string_view rest_;
    QPainterPath path_;
    QPointF origin_;
};

// The text is laid out at one large size and then scaled as an outline, so small labels keep their
// proportions. The shape's height stands for the font size, not for the height of the ink.
QPainterPath labelOutline(const art::Shape& shape) {
    constexpr int DesignSize = 100;
    QFont font = toQFont(VFont());
    font.setPixelSize(DesignSize);
    font.setBold(true);
    QPainterPath path;
    path.addText(0, 0, font, toQString(shape.text));
    // Puts the middle of the ink at the origin, so the shape's x and y are the label's centre.
    path.translate(-path.boundingRect().center());
    const double scale = shape.height / DesignSize;
    return QTransform::fromScale(scale, scale).map(path).translated(shape.x, shape.y);
}

// A box or an oval takes x and y as its top left corner, while a path is shifted by them and
// ignores width and height.
QPainterPath outlineOf(const art::Shape& shape) {
    const QRectF bounds(shape.x, shape.y, shape.width, shape.height);
    QPainterPath path;
    switch (shape.kind) {
    case art::Shape::Kind::Path: return PathReader(shape.text).read().translated(shape.x, shape.y);
    case art::Shape::Kind::Label: return labelOutline(shape);
    case art::Shape::Kind::Box: path.addRoundedRect(bounds, shape.cornerRadius, shape.cornerRadius); break;
    case art::Shape::Kind::Oval: path.addEllipse(bounds); break;
    }
    return path;
}

QColor inkOf(Colour colour, IconLook look) {
    const QColor ink = toQColor(colour);
    if (look == IconLook::Normal)
        return ink;
    constexpr int DarkestGrey = 150;
    constexpr int LightestGrey = 245;
    // Squeezes the brightness into a pale range: black becomes 150, a grey of 128 becomes 197 and
    // white 245.
    const int grey = DarkestGrey + qGray(ink.rgb()) * (LightestGrey - DarkestGrey) / 255;
    return {grey, grey, grey};
}

// The shape must have a stroke colour, which toQImage checks before it calls.
QPen penOf(const art::Shape& shape, IconLook look) {
    QPen pen(inkOf(*shape.strokeColour, look), shape.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (shape.dashLength > 0 && shape.gapLength > 0) {
        // Round ends would lengthen each dash by the pen's width and eat into the gaps.
        pen.setCapStyle(Qt::FlatCap);
        // Qt counts dashes in pen widths, so a dash of 6 with a pen of 2 is passed as 3.
        pen.setDashPattern({shape.dashLength / shape.strokeWidth, shape.gapLength / shape.strokeWidth});
    }
    return pen;
}

// Lets Qt ask for the icon at whatever size it needs, drawn afresh from the shapes instead of
// stretched from a fixed picture.
class IconEngine : public QIconEngine {
public:
    explicit IconEngine(VIcon icon) : icon_(std::move(icon)) {}

    QIconEngine* clone() const override { return new IconEngine(icon_); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const IconLook look = mode == QIcon::Disabled ? IconLook::Greyed : IconLook::Normal;
        return QPixmap::fromImage(toQImage(icon_, size, look));
    }

    void paint(QPainter* painter, const QRect& box, QIcon::Mode mode, QIcon::State state) override {
        // The picture is made in the device's real pixels and then drawn into the logical box,
        // which keeps it sharp on a scaled screen.
        painter->drawPixmap(box, pixmap(box.size() * painter->device()->devicePixelRatio(), mode, state));
    }

private:
    VIcon icon_;
};

// Keeps a cursor visible on a dark ground by putting a widened copy of each shape first. A stroke
// lies half on either side of its outline, so the 2 added show as a rim of 1. The dashes are set
// to zero because penOf then draws a solid line.
VIcon withLightRim(const VIcon& icon) {
    std::vector<art::Shape> rim;
    for (const art::Shape& shape : icon.shapes())
        rim.push_back(
            shape.stroke(art::Paper, (shape.strokeColour ? shape.strokeWidth : 0) + 2).dashed(0, 0));
    return VIcon(icon.size(), std::move(rim)).with(icon.shapes());
}

Qt::CursorShape shapeOf(CursorKind kind) {
    switch (kind) {
    case CursorKind::Cross: return Qt::CrossCursor;
    case CursorKind::SizeAll: return Qt::SizeAllCursor;
    case CursorKind::Text: return Qt::IBeamCursor;
    case CursorKind::UpArrow: return Qt::UpArrowCursor;
    case CursorKind::Wait: return Qt::WaitCursor;
    case CursorKind::SizeFalling: return Qt::SizeFDiagCursor;
    case CursorKind::SizeRising: return Qt::SizeBDiagCursor;
    case CursorKind::SizeVertical: return Qt::SizeVerCursor;
    case CursorKind::SizeHorizontal: return Qt::SizeHorCursor;
    case CursorKind::Help: return Qt::WhatsThisCursor;
    case CursorKind::Hidden: return Qt::BlankCursor;
    default: return Qt::ArrowCursor;
    }
}

}  // namespace

QImage toQImage(const VIcon& icon, QSize pixels, IconLook look) {
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const VSize size = icon.size();
    // Returns early for a picture without pixels, and for an icon without area, by whose size the
    // scale would be divided.
    if (picture.isNull() || VRectangle(size).isEmpty())
        return picture;

    // The smaller ratio lets the whole icon fit in its own proportions. An icon of 32 by 32 in 64
    // by 32 pixels keeps scale 1 and moves 16 to the right.
    const double scale = std::min(1.0 * pixels.width() / size.width, 1.0 * pixels.height() / size.height);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Whole pixels only, as a shift by half a pixel would blur straight edges.
    painter.translate(qFloor((pixels.width() - size.width * scale) / 2),
                      qFloor((pixels.height() - size.height * scale) / 2));
    painter.scale(scale, scale);
    // Later shapes cover earlier ones. Within a shape the fill comes first, or it would hide the
    // inner half of the stroke.
    for (const art::Shape& shape : icon.shapes()) {
        const QPainterPath outline = outlineOf(shape);
        if (shape.fillColour)
            painter.fillPath(outline, inkOf(*shape.fillColour, look));
        if (shape.strokeColour)
            painter.strokePath(outline, penOf(shape, look));
    }
    // The painter has to let go of the picture before it is handed back.
    painter.end();
    return picture;
}

QIcon toQIcon(const VIcon& icon) {
    // The QIcon takes over the engine and deletes it.
    return icon.isEmpty() ? QIcon() : QIcon(new IconEngine(icon));
}

QCursor toQCursor(const VMouseCursor& cursor) {
    application();
    if (cursor.picture().isEmpty())
        return shapeOf(cursor.kind());
    const double ratio = qGuiApp->devicePixelRatio();
    // With a ratio of 2, a picture of 32 units gets 64 pixels. Setting the ratio on it makes Qt
    // show it at 32 again, so the hot spot needs no scaling.
    QImage picture = toQImage(withLightRim(cursor.picture()), toQSize(cursor.picture().size()) * ratio);
    picture.setDevicePixelRatio(ratio);
    return QCursor(QPixmap::fromImage(picture), cursor.hotSpot().x, cursor.hotSpot().y);
}

}  // namespace morvalen::ui
