/*
 * Draws a line of three panels along the bottom of the frame and keeps their texts. The setters
 * store a new text or fraction and then invalidate just the panel concerned; paint() draws the
 * whole line from the stored members. boundsOf() places the panels for both repaint() and paint(),
 * while rightButtonDown() works out the borders again from the same constants, so a change to the
 * layout has to be made in both.
 */
#include "app/shell/bars/InformLine.h"

#include <algorithm>

#include "app/host/AppContext.h"
#include "app/host/FileNames.h"
#include "app/shell/bars/BarTexts.h"
#include "app/shell/commands/CommandTable.h"
#include "foundation/ui/draw/VPort.h"

namespace morvalen {
namespace {

// Where the panels meet, as parts of the line's width
constexpr double firstDivide = 0.6;
constexpr double secondDivide = 0.8;

constexpr int sideMargin = 4;
constexpr int topMargin = 5;
constexpr int textIndent = 6;

// Half the brightness of the button face at the top and left, and white at the bottom and right,
// make the box look pressed in.
void paintSunkenEdge(VPort& port, const VRectangle& box) {
    const Colour face = systemColour(SystemColour::ButtonFace);
    port.usePen(VPen(rgb(redOf(face) / 2, greenOf(face) / 2, blueOf(face) / 2)));
    port.line(box.left, box.top, box.right, box.top);
    port.line(box.left, box.top, box.left, box.bottom);
    port.usePen(VPen(colours::White));
    port.line(box.left, box.bottom, box.right + 1, box.bottom);
    port.line(box.right, box.top, box.right, box.bottom);
}

void paintText(VPort& port, const VRectangle& panel, std::string_view text, Colour colour) {
    port.usePen(VPen(colour));
    port.drawText(text, {panel.left + textIndent, panel.top + 1, panel.right - 2, panel.bottom},
                  TextFormat::SingleLine | TextFormat::VCentre | TextFormat::Ellipsis);
}

}  // namespace

InformLine::InformLine(VWindow& frame, const CommandTable& commands)
    : VView({0, frame.getSize().height - height, frame.getSize().width, height}, &frame),
      commands_(commands),
      message_(text(Text::Welcome) + applicationTitle),
      objectListText_(text(Text::ObjectListPanel)),
      workspaceText_(text(Text::WorkspacePanel)) {}

void InformLine::setMessage(std::string_view text) {
    message_ = text;
    barShown_ = false;
    repaint(Panel::Message);
}

// Fractions above 1 count as 1 and negative ones as 0, so 1.3 draws a full bar. The bar goes over
// the message, which stays readable.
void InformLine::setProgress(float fraction) {
    if (fraction == 0 && progress_ > 0)
        return setMessage(text(Text::Ready));
    progress_ = fraction > 0 ? std::min(fraction, 1.0F) : 0;
    barShown_ = true;
    repaint(Panel::Message);
}

void InformLine::setObjectListName(std::string_view path) {
    objectListText_ = text(Text::ObjectListPanel) + fileNameForDisplay(path);
    repaint(Panel::ObjectList);
}

void InformLine::setWorkspaceName(std::string_view path) {
    workspaceText_ = text(Text::WorkspacePanel) + fileNameForDisplay(path);
    repaint(Panel::Workspace);
}

// In a client area lower than the line, the line stays at the top instead of getting a negative
// position.
void InformLine::placeAtBottom(int width, int clientHeight) {
    setGeometry(0, std::max(0, clientHeight - height), width, height);
}

// At a width of 1000 the divides fall at 600 and 800, so the panels span 4 to 600, 605 to 796 and
// 805 to 996, each from 5 down to 23.
VRectangle InformLine::boundsOf(Panel panel) const {
    const int width = getSize().width;
    const int first = static_cast<int>(firstDivide * width);
    const int second = static_cast<int>(secondDivide * width);
    const int bottom = height - topMargin;
    if (panel == Panel::Message)
        return {sideMargin, topMargin, first, bottom};
    if (panel == Panel::ObjectList)
        return {first + sideMargin + 1, topMargin, second - sideMargin, bottom};
    return {second + sideMargin + 1, topMargin, width - sideMargin, bottom};
}

void InformLine::repaint(Panel panel) {
    invalidate(boundsOf(panel), !isHidden());
}

bool InformLine::rightButtonDown(int x, int y) {
    // A panel takes the click on its edges as well, white ones included.
    if (y <= topMargin - 1 || y >= height - topMargin + 1)
        return true;
    // The comparisons are strict. At a width of 1000 the object list takes x from 605 to 796 and
    // the workspace 805 to 996; a click on the message does nothing.
    const double width = getSize().width;
    const auto between = [x](double left, double right) { return x > left && x < right; };
    if (between(firstDivide * width + sideMargin, secondDivide * width - sideMargin + 1))
        commands_.run(CommandId::ChooseObjectList);
    else if (between(secondDivide * width + sideMargin, width - sideMargin + 1))
        commands_.run(CommandId::ChooseWorkspace);
    return true;
}

// Releasing the button anywhere on the line resets the message, and with it removes a progress
// bar.
bool InformLine::rightButtonUp(int /*x*/, int /*y*/) {
    setMessage(text(Text::Ready));
    return true;
}

bool InformLine::paint() {
    VPort port(*this);
    port.open();
    const int width = getSize().width;
    const Colour ink = systemColour(SystemColour::WindowText);
    // eraseBackground() leaves the background to this method, so the whole area is filled before
    // anything else is drawn.
    port.fill(getClientRect(), systemColour(SystemColour::ButtonFace));
    port.fill({0, 0, width, 1}, ink);
    port.fill({0, 1, width, 2}, colours::White);
    port.fill({0, height - 1, width, height}, ink);

    port.useFont(VFont("Helv", 9));
    const std::pair<Panel, std::string_view> panels[] = {
        {Panel::Message, message_}, {Panel::ObjectList, objectListText_}, {Panel::Workspace, workspaceText_}};
    for (const auto& [panel, text] : panels) {
        paintSunkenEdge(port, boundsOf(panel));
        paintText(port, boundsOf(panel), text, ink);
    }
    if (barShown_)
        paintProgress(port);
    return true;
}

void InformLine::paintProgress(VPort& port) const {
    constexpr int left = 8;
    constexpr int top = 7;
    // At a width of 1000 the full length is 589.4, so half way the bar runs from 8 to 302, and at
    // the end it stops at 597, inside the panel.
    const double fullLength = firstDivide * (getSize().width - 2 * left) - 1;
    const VRectangle bar(left, top, left + static_cast<int>(fullLength * progress_), height - top);
    port.fill(bar, colours::Blue);
    // paint() has already drawn the message in the ink colour. Drawn again in white and clipped to
    // the bar, its letters change colour exactly where the bar ends.
    port.setClip(bar);
    paintText(port, boundsOf(Panel::Message), message_, colours::White);
}

}  // namespace morvalen
