/*
 * Makes Qt fonts from the library's own font descriptions and measures text with them. Fonts for
 * drawing are sized in pixels for the device's resolution, made on first request and then shared
 * by all who ask for the same pair. Fonts handed to Qt itself are sized in points instead, and the
 * way back accepts either. Both ways of making a font start the application first, since Qt's font
 * database needs it.
 */
#include "foundation/ui/draw/device/DeviceFont.h"

#include <QFontDatabase>
#include <algorithm>
#include <map>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/draw/device/Canvas.h"
#include "foundation/ui/window/Application.h"
#include "foundation/ui/window/QtText.h"

namespace morvalen::ui {
namespace {

constexpr int PointsPerInch = 72;

/// Stored files name faces of other desktops. The Liberation faces have the measures of the commonest ones.
QString installedFamily(const QString& name) {
    if (QFontDatabase::hasFamily(name))
        return name;
    const auto mentions = [&](std::initializer_list<const char*> words) {
        return std::ranges::any_of(words,
                                   [&](auto word) { return name.contains(word, Qt::CaseInsensitive); });
    };
    // The order matters: a name with both "Sans" and "Mono" is taken as fixed in pitch. The test
    // for "Sans" below keeps a name such as "Sans Serif" from matching "Serif".
    if (mentions({"Courier", "Mono", "Fixed", "Terminal", "8514oem", "Consol", "Modern"}))
        return "Liberation Mono";
    if (!mentions({"Sans"}) && mentions({"Times", "Tms", "Roman", "Serif", "Georgia", "Garamond", "Script"}))
        return "Liberation Serif";
    return "Liberation Sans";
}

QFont makeFont(const VFont& font, int dotsPerInch) {
    QFont made(installedFamily(toQString(font.faceName())));
    // Half of the divisor is added to round to the nearest pixel: 10 points at 96 dots give 996 /
    // 72, which is 13. Qt does not accept a pixel size of 0, so 1 is the least.
    made.setPixelSize(std::max(1, (font.getPointSize() * dotsPerInch + PointsPerInch / 2) / PointsPerInch));
    made.setBold(font.isBold());
    made.setItalic(font.isItalic());
    made.setUnderline(font.isUnderline());
    made.setStrikeOut(font.isStrikeOut());
    // Figures line up in columns, and a text is as wide as its parts, only without kerning.
    made.setKerning(false);
    return made;
}

}  // namespace

// The reference stays good while further fonts are added, because a map does not move its entries.
const DeviceFont& DeviceFont::of(const VFont& font, int dotsPerInch) {
    // Never destroyed: fonts must not be given back after Qt has gone.
    static auto& known = *new std::map<std::pair<int, VFont>, DeviceFont>;
    const std::pair key(dotsPerInch, font);
    auto found = known.find(key);
    if (found == known.end()) {
        application();
        found = known.emplace(key, DeviceFont(makeFont(font, dotsPerInch))).first;
    }
    return found->second;
}

// The metrics are read from `measure_`, so the order in which the members are declared must stay.
// A negative leading becomes 0, so that a line is never lower than its font.
DeviceFont::DeviceFont(const QFont& font)
    : font_(font),
      measure_(font),
      metrics_{.height = measure_.height(),
               .ascent = measure_.ascent(),
               .descent = measure_.descent(),
               .leading = std::max(0, measure_.leading()),
               .averageWidth = measure_.averageCharWidth(),
               .maximumWidth = measure_.maxWidth()} {}

// The width is the advance to where the next text would start, not the extent of the ink. The
// height is the font's, even for an empty text.
VSize DeviceFont::extent(std::string_view text) const {
    return {measure_.horizontalAdvance(toQString(text)), metrics_.height};
}

QFont toQFont(const VFont& font) {
    application();
    QFont made = makeFont(font, ScreenDotsPerInch);
    // Replaces the pixel size set by makeFont, so that Qt scales the font itself.
    made.setPointSize(font.getPointSize());
    return made;
}

VFont fromQFont(const QFont& font) {
    // Qt reports a point size of -1 for a font sized in pixels. Such a font is converted at screen
    // resolution, so 16 pixels become 12 points.
    const int points = font.pointSize() > 0
                           ? font.pointSize()
                           : qRound(1.0 * font.pixelSize() * PointsPerInch / ScreenDotsPerInch);
    return {fromQString(font.family()), points,          font.bold(), font.italic(),
            font.underline(),           font.strikeOut()};
}

}  // namespace morvalen::ui
