/*
 * Builds the floating palette of tools, colours and line styles, and carries its choices over to
 * chart objects. A click on a tool refreshes the charts' cursors and returns the focus to the
 * document, while a click on a colour or line also restyles the selection in the current pane. In
 * the other direction, picking an object sets the buttons to its style without changing the
 * object. Chart tools reach the palette through one shared pointer, which is null while there is
 * none. The window's corner is stored when it moves and read back when a palette is built.
 */
#include "app/charts/tools/ChartTools.h"

#include "app/charts/drawings/ChartText.h"
#include "app/charts/tools/ToolPictures.h"
#include "app/charts/tools/ToolTexts.h"
#include "app/charts/window/MultiChart.h"
#include "app/dialogs/DialogTexts.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/AppContext.h"
#include "foundation/ui/desktop/Desktop.h"

namespace morvalen {
namespace {

constexpr int paletteHelp = contextNumber(HelpContext::ChartTools);
constexpr std::string_view positionSection = "Chart tools";

constexpr Colour captionColour = rgb(0x56, 0x56, 0x56);
constexpr int captionHeight = 24;
constexpr int splitterHeight = 4;
constexpr int buttonSide = 40;
constexpr VSize lineButton{80, 14};
// The two tops follow from the rows above them. Thirteen tools fill seven rows, ending at 24 + 7 *
// 40 = 304, and the splitter makes it 308. Six colours fill three rows, ending at 428, which gives
// 432 for the lines. A further row in either group means moving what lies below.
constexpr int coloursTop = 308;
constexpr int linesTop = 432;

/// The line buttons have the ids of their patterns, and from this one on those of the widths.
constexpr int thinLine = 15;
constexpr int lastPattern = 3;
// Pattern 0, solid, has no button of its own, as the width buttons stand for it. Ids 1 to 3 are
// patterns, and 15, 16 and 17 are solid lines with width index 0, 1 and 2.
constexpr int widthCount = 3;

/// Two to a row.
const struct {
    ToolId id;
    TextId help;
} toolButtons[] = {
    {ToolId::Segment, Text::SegmentToolHelp},   {ToolId::BackwardRay, Text::RayToolHelp},
    {ToolId::ForwardRay, Text::RayToolHelp},    {ToolId::WholeLine, Text::LineToolHelp},
    {ToolId::Parallel, Text::ParallelToolHelp}, {ToolId::Pitchfork, Text::PitchforkToolHelp},
    {ToolId::Text, Text::TextToolHelp},         {ToolId::Select, Text::SelectToolHelp},
    {ToolId::Hide, Text::HideToolHelp},         {ToolId::Delete, Text::DeleteToolHelp},
    {ToolId::Alarm, Text::AlarmToolHelp},       {ToolId::CrossHair, Text::CrossToolHelp},
    {ToolId::BoxSize, Text::BoxSizeToolHelp},
};
// Palette indices 0 to 5 get a button; index 6, cyan, does not.
constexpr int colourCount = 6;

ChartTools* runningTools = nullptr;

VRectangle squareAt(int position, int top) {
    // Even positions go to the left column and odd ones to the right. Position 3 below a top of 24
    // lies at x 40, y 64.
    return VRectangle::fromSize(position % 2 * buttonSide, top + position / 2 * buttonSide, buttonSide,
                                buttonSide);
}

VRectangle lineButtonAt(int row) {
    return {VLocation{0, linesTop + row * lineButton.height}, lineButton};
}

/// A place that would leave the whole palette beyond an edge of the screen brings it back.
VLocation rememberedCorner(VLocation fallback) {
    const auto read = [](std::string_view key, int unset, int extent, int screen) {
        constexpr int backOnScreen = 80;
        const int stored = appContext().ini().getInt(positionSection, key, unset);
        // On a screen 1920 wide, a stored 1920 becomes 80 but 1919 stays, so a palette that is
        // partly outside is left alone. Each coordinate is judged by itself.
        if (stored >= screen)
            return backOnScreen;
        return stored <= -extent ? 0 : stored;
    };
    return {read("x", fallback.x, ChartTools::size.width, screenSize().width),
            read("y", fallback.y, ChartTools::size.height, screenSize().height)};
}

}  // namespace

ChartTools::ChartTools(DocumentFrame& owner, VLocation corner)
    : VPopupWindow(VRectangle(rememberedCorner(corner), size), &owner,
                   Style::Border | Style::Hidden | Style::NeverActive),
      owner_(owner),
      tools_(*this, static_cast<int>(ToolId::None), [this] { activateOwner(); }),
      colours_(*this, DrawObject::otherColour, [this] { restyleSelection(&ChartTools::applyColour); }),
      lines_(*this, noPattern, [this] { restyleSelection(&ChartTools::applyLineStyle); }) {
    setHelpId(paletteHelp);
    setBackground(VBrush(systemColour(SystemColour::ButtonFace)));
    // The buttons must exist before the first choices are made, because those select buttons by
    // id.
    addButtons();
    resetChoices();
    runningTools = this;
}

ChartTools::~ChartTools() {
    // A palette clears the pointer only if it is its own, so destroying an older one does not hide
    // a newer one. This comes before the teardown, so that nothing run by it can find the dying
    // palette.
    if (runningTools == this)
        runningTools = nullptr;
    teardown();
}

ChartTools* ChartTools::running() {
    return runningTools;
}

void ChartTools::addButtons() {
    // The order of the table decides the place of each button, so moving an entry moves its
    // button.
    for (int position = 0; const auto& [id, help] : toolButtons)
        tools_.addButton(static_cast<int>(id), squareAt(position++, captionHeight), toolSymbol(id), help);
    for (int index = 0; index < colourCount; ++index) {
        colours_.addButton(index, squareAt(index, coloursTop),
                           colourSymbol(colourFromName(paletteColourName(index))), Text::ColourButtonHelp);
    }
    for (int pattern = 1; pattern <= lastPattern; ++pattern) {
        lines_.addButton(pattern, lineButtonAt(pattern - 1), lineSymbol(static_cast<PenStyle>(pattern), 1),
                         Text::PatternButtonHelp);
    }
    // The widths continue in the rows below the patterns: rows 0 to 2 hold patterns 1 to 3, and
    // rows 3 to 5 the widths.
    for (int width = 0; width < widthCount; ++width) {
        lines_.addButton(thinLine + width, lineButtonAt(lastPattern + width),
                         lineSymbol(PenStyle::Solid, width + 1), Text::WidthButtonHelp);
    }
}

// The choices

void ChartTools::resetChoices() {
    colours_.select(0);
    lines_.select(thinLine);
    selectTool(ToolId::Select);
}

void ChartTools::selectTool(ToolId tool) {
    tools_.select(static_cast<int>(tool));
    updateChartToolCursors();
}

int ChartTools::linePattern() const {
    // Id 16 gives pattern 0 and id 2 gives pattern 2. The value noPattern has to stay below
    // thinLine, or it would be taken for a solid line here and applyLineStyle could not recognise
    // it.
    return lines_.getSelectedTool() >= thinLine ? 0 : lines_.getSelectedTool();
}

int ChartTools::lineWidth() const {
    // Id 17 gives index 2. A pattern's id lies below thinLine, and its negative difference is
    // raised to 0, the thinnest line.
    return std::max(lines_.getSelectedTool() - thinLine, 0);
}

void ChartTools::setLineStyle(int pattern, int width) {
    // Pattern 0 with width index 2 selects id 17. For pattern 2 the width is dropped, as patterned
    // lines have one button each. A pattern out of range leaves the choice unchanged.
    if (pattern >= 0 && pattern < noPattern)
        lines_.select(pattern == 0 ? thinLine + width : pattern);
}

void ChartTools::applyColour(DrawObject& object) const {
    // Passing otherColour on would beep and turn the object black, so it counts as no choice. A
    // colour that the object already has is not set again.
    if (colour() != DrawObject::otherColour && colour() != object.colourIndex())
        object.setColour(colour());
}

void ChartTools::applyLineStyle(DrawObject& object) const {
    // Without a chosen line the object keeps both its pattern and its width. Otherwise the two are
    // compared separately, and a part whose index already matches is left alone.
    if (linePattern() == noPattern)
        return;
    if (linePattern() != object.patternIndex())
        object.setPattern(linePattern());
    if (lineWidth() != object.widthIndex())
        object.setWidth(lineWidth());
}

void ChartTools::showObjectStyle(const DrawObject& object) {
    selectColour(object.colourIndex());
    // A text leaves the line buttons as they were, so the line style chosen earlier still holds
    // for the next line.
    if (!dynamic_cast<const ChartText*>(&object))
        setLineStyle(object.patternIndex(), object.widthIndex());
}

void ChartTools::updateChartToolCursors() {
    for (DocumentWindow* document : owner_.documents()) {
        // Documents that are not charts are skipped.
        if (auto* chart = dynamic_cast<MultiChartGeneral*>(document))
            chart->toolModeChanged();
    }
}

void ChartTools::activateOwner() {
    updateChartToolCursors();
    owner_.bringToTop();
    // The focus goes back to the document after the frame is raised, so that keys reach the chart
    // and not the palette.
    if (DocumentWindow* document = owner_.activeDocument())
        document->setFocus();
}

/// Only a click here does this. The buttons cannot show every style, so an object that is merely selected
/// must not be given theirs.
void ChartTools::restyleSelection(Restyle restyle) {
    activateOwner();
    auto* chart = dynamic_cast<MultiChart*>(owner_.activeDocument());
    // Null when the active document is no chart, has no current pane or has nothing selected. The
    // click has then still changed the choice for later drawings.
    DrawObject* selection = chart && chart->currentPane() ? chart->currentPane()->selection() : nullptr;
    if (!selection)
        return;
    (this->*restyle)(*selection);
    chart->repaintAll();
}

// The window

bool ChartTools::paint() {
    VPort port;
    if (!port.attach(*this))
        return false;
    const int width = getSize().width;
    const VIcon close = paletteCloseSymbol();
    port.fill({0, 0, width, captionHeight}, captionColour);
    port.drawIcon(close, {VLocation{width - close.size().width - 2, 2}, close.size()});
    port.usePen(VPen(art::Muted));
    // The lines run through the middle of the 4 pixel gaps above the groups, at y 306 and 430.
    for (const int groupTop : {coloursTop, linesTop})
        port.line(splitterHeight, groupTop - splitterHeight / 2, width - splitterHeight,
                  groupTop - splitterHeight / 2);
    return true;
}

bool ChartTools::leftButtonDown(int /*x*/, int y) {
    // The caption acts as a handle for dragging the palette; presses below it are left unhandled.
    if (y > captionHeight)
        return false;
    beginCaptionDrag();
    return true;
}

bool ChartTools::leftDoubleClick(int x, int y) {
    // The close symbol answers to a double click, since a single press in the caption starts a
    // drag.
    if (x < getSize().width - paletteCloseSymbol().size().width || y > captionHeight)
        return false;
    toggleVisible();
    return true;
}

bool ChartTools::rightButtonUp(int /*x*/, int /*y*/) {
    owner_.showTextId(Text::Ready);
    return true;
}

bool ChartTools::moved(int /*x*/, int /*y*/) {
    const VLocation corner = getBounds().topLeft();
    return appContext().ini().update([corner](IniDocument& settings) {
        // Section and keys must match those that rememberedCorner reads, or the palette would open
        // at the fallback corner.
        settings.set(positionSection, "x", std::to_string(corner.x));
        settings.set(positionSection, "y", std::to_string(corner.y));
        return true;
    });
}

}  // namespace morvalen
