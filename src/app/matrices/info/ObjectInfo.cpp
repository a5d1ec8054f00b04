/*
 * Shows one instrument as a column of label and value lines and keeps the window's place between
 * uses. setItem reads the figures, makes lines_ of them and grows the window; paint then draws
 * from lines_ alone. fitToLines and paint walk the lines with the same fonts and margins, so a
 * change of layout in one has to be made in the other. The constructor takes its rectangle from
 * the settings file and the destructor writes it back, while save and restore use a parameter
 * block.
 */
#include "app/matrices/info/ObjectInfo.h"

#include <algorithm>

#include "app/host/AppContext.h"
#include "app/host/settings/ProgramIni.h"
#include "app/matrices/keyfigures/FundReportContext.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/draw/VPort.h"

namespace morvalen {
namespace {

constexpr std::string_view placementSection = "ObjInfo";
constexpr VSize defaultSize{175, 280};
constexpr VSize restoredSize{154, 291};
constexpr int leftMargin = 4;
constexpr int valueLeft = 74;
constexpr int topMargin = 2;
constexpr std::string_view widestValue = "+00000000.00";
constexpr Colour risingField = rgb(0x00, 0xFF, 0x00);
constexpr Colour fallingField = rgb(0xFF, 0x00, 0x00);
// Stands in for a width or a height that is zero or negative when a corner is pulled back.
constexpr int fallbackWidth = 80;

/// A place beyond the screen is pulled back onto it.
VRectangle onScreen(VLocation corner, VSize size) {
    const VSize screen = screenSize();
    // On a screen 1920 wide, x = 2000 with a width of 175 becomes 1745, which puts the right edge
    // on the screen's edge.
    if (corner.x >= screen.width)
        corner.x = screen.width - (size.width > 0 ? size.width : fallbackWidth);
    if (corner.y >= screen.height)
        corner.y = screen.height - (size.height > 0 ? size.height : fallbackWidth);
    if (corner.x + size.width <= 0)
        corner.x = 0;
    if (corner.y + size.height <= 0)
        corner.y = 0;
    // A corner partly off the left or top edge moves to 0 too, as does one that went negative
    // above because the window is larger than the screen. The size is passed on unchanged.
    return {{std::max(corner.x, 0), std::max(corner.y, 0)}, size};
}

VRectangle rememberedPlace() {
    const IniFile& ini = appContext().ini();
    return onScreen({ini.getInt(placementSection, "x", 1), ini.getInt(placementSection, "y", 1)},
                    {ini.getInt(placementSection, "w", defaultSize.width),
                     ini.getInt(placementSection, "h", defaultSize.height)});
}

}  // namespace

ObjectInfo::ObjectInfo(VWindow& parent, std::string_view code, const ObjectInfoOptions* options)
    : VPopupWindow(rememberedPlace(), &parent,
                   Style::Border | Style::Caption | Style::SystemMenu | Style::Sizable | Style::Hidden) {
    // Has to come before setItem, which reads the options; without any, options() stays null and
    // everything is shown.
    if (options)
        options_ = *options;
    setBackground(VBrush(rgb(0xFF, 0xFF, 0xFF)));
    setItem(code);
    show();
}

ObjectInfo::~ObjectInfo() {
    const VRectangle normal = placement().normal;
    const IniFile& ini = appContext().ini();
    ini.setInt(placementSection, "x", normal.left);
    ini.setInt(placementSection, "y", normal.top);
    ini.setInt(placementSection, "w", normal.width());
    ini.setInt(placementSection, "h", normal.height());
    teardown();
}

bool ObjectInfo::setItem(std::string_view code, bool force) {
    // `force` overrides only the comparison with the present code; an empty code still returns
    // here.
    if (code.empty() || (!force && code == code_))
        return true;
    code_ = code;
    SessionFundReports reports(appContext().session());
    lines_ = objectInfoLines(readObjectInfo(code_, options(), reports), options());
    fitToLines();
    // Needed even after fitToLines, which leaves a window that is large enough untouched.
    invalidate();
    return true;
}

/// Grows the window so that no line is cut off; a larger size that the user gave it stays.
void ObjectInfo::fitToLines() {
    VPort port;
    if (!port.attach(*this))
        return;
    const VFont plain("Times New Roman", 10);
    VFont title("Times New Roman", 10, true);
    title.setUnderline(true);
    port.useFont(plain);
    const int valueWidth = port.textExtent(widestValue).width;
    int height = 2 * topMargin;
    int width = valueLeft + valueWidth + leftMargin;
    for (const ObjectInfoLine& line : lines_) {
        port.useFont(line.isTitle ? title : plain);
        height += port.lineHeight();
        // Only lines without a label can widen the window: values with a label are drawn in a
        // column of fixed width.
        if (line.label.empty())
            width = std::max(width, 2 * leftMargin + port.textExtent(line.value).width);
    }
    const VSize client = getSize();
    // Takes the larger of both in each direction, so a window that is too narrow but tall enough
    // keeps its height.
    if (client.height < height || client.width < width)
        setClientSize(std::max(client.width, width), std::max(client.height, height));
}

void ObjectInfo::save(ParameterBlock& block) const {
    const VRectangle normal = placement().normal;
    block.setInt("x", normal.left);
    block.setInt("y", normal.top);
    block.setInt("w", normal.width());
    block.setInt("h", normal.height());
}

void ObjectInfo::restore(const ParameterBlock& block, std::string_view code) {
    // The item comes first, so that the block's rectangle replaces any growth that setItem caused.
    setItem(code);
    const VRectangle present = getBounds();
    setRectangle(onScreen({block.intOr("x", present.left), block.intOr("y", present.top)},
                          {block.intOr("w", restoredSize.width), block.intOr("h", restoredSize.height)}));
    // The block's size holds, unless it would cut off a line: one that an earlier version kept measured the
    // inside alone.
    fitToLines();
    show();
    bringToTop();
}

bool ObjectInfo::paint() {
    VPort port;
    if (!port.attach(*this))
        return false;
    port.fill(getClientRect(), rgb(0xFF, 0xFF, 0xFF));
    const VFont plain("Times New Roman", 10);
    VFont title("Times New Roman", 10, true);
    title.setUnderline(true);
    // Text is drawn without a background of its own, else it would cover the coloured field behind
    // a change.
    port.setOpaque(false);
    port.useFont(plain);
    const int valueWidth = port.textExtent(widestValue).width;
    int y = topMargin;
    for (const ObjectInfoLine& line : lines_) {
        port.useFont(line.isTitle ? title : plain);
        const int height = port.lineHeight();
        if (line.label.empty()) {
            port.textOut(line.value, leftMargin, y);
        } else {
            port.textOut(line.label, leftMargin, y);
            const VRectangle field({valueLeft, y}, VSize{valueWidth, height});
            if (line.field != ChangeField::None)
                port.fill(field, line.field == ChangeField::Rising ? risingField : fallingField);
            port.drawText(line.value, field, TextFormat::Right);
        }
        y += height;
    }
    return true;
}

bool ObjectInfo::leftButtonDown(int /*x*/, int /*y*/) {
    beginCaptionDrag();
    return true;
}

bool ObjectInfo::keyDown(KeyCode key, char character) {
    if (key == Key::F5) {
        // Forced, since the code is the one already shown and setItem would otherwise return
        // without reading.
        setItem(code_, true);
        return true;
    }
    return VPopupWindow::keyDown(key, character);
}

bool ObjectInfo::closeRequested() {
    // The object lives on with its code and lines, so closing alone does not write the place to
    // the settings file; the destructor does.
    hide();
    return true;
}

}  // namespace morvalen
