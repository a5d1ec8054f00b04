/*
 * Keeps a font's description within bounds and measures it for the screen. No measure is stored:
 * each is asked of the device font that fits the present description, so it follows every setter.
 */
#include "foundation/ui/draw/VFont.h"

#include <algorithm>

#include "foundation/ui/draw/device/Canvas.h"
#include "foundation/ui/draw/device/DeviceFont.h"

namespace morvalen {
namespace {

constexpr std::string_view SystemFace = "Liberation Sans";
constexpr int SystemPointSize = 9;
constexpr std::size_t LongestFaceName = 31;
constexpr int LargestPointSize = 1000;

const ui::DeviceFont& onScreen(const VFont& font) {
    return ui::DeviceFont::of(font, ui::ScreenDotsPerInch);
}

}  // namespace

VFont::VFont() : pointSize_(SystemPointSize), faceName_(SystemFace) {}

VFont::VFont(std::string_view faceName, int pointSize, bool bold, bool italic, bool underline, bool strikeOut)
    : pointSize_(SystemPointSize),
      bold_(bold),
      italic_(italic),
      underline_(underline),
      strikeOut_(strikeOut),
      faceName_(SystemFace) {
    // Both setters ignore unusable values, so the system face and size set above remain for an
    // empty name or a size of 0.
    setFaceName(faceName);
    setPointSize(pointSize);
}

void VFont::setFaceName(std::string_view name) {
    if (!name.empty())
        faceName_ = name.substr(0, LongestFaceName);
}

void VFont::setPointSize(int points) {
    // 2000 points become 1000, while -5 leaves the size as it was.
    if (points > 0)
        pointSize_ = std::min(points, LargestPointSize);
}

int VFont::width() const {
    return onScreen(*this).metrics().averageWidth;
}

int VFont::height() const {
    return onScreen(*this).metrics().height;
}

VSize VFont::textExtent(std::string_view text) const {
    return onScreen(*this).extent(text);
}

}  // namespace morvalen
