// The point-and-figure window's keys, mouse and context menu.
#include "app/charts/dialogs/CLegendDlg.h"
#include "app/charts/dialogs/PropPScale.h"
#include "app/charts/figures/MultiChartPF.h"
#include "app/charts/tools/ChartTools.h"
#include "app/charts/tools/ToolPictures.h"
#include "app/charts/window/ChartWindowTexts.h"
#include "app/host/Messages.h"
#include "foundation/ui/controls/VScrollBar.h"
#include "foundation/ui/desktop/Desktop.h"

namespace morvalen {

// Copies the palette's tool into `tool_`, or Select when no palette runs, so the mouse handlers go
// by the state at the last call. The box-size cursor also depends on Shift, which is why keyHook
// calls this again on a Shift key.
void MultiChartPF::toolModeChanged() {
    tool_ = ChartTools::running() ? ChartTools::running()->tool() : ToolId::Select;
    setCursor(tool_ == ToolId::BoxSize ? boxSizeCursor(isKeyDown(Key::ShiftKey)) : VMouseCursor());
}

bool MultiChartPF::keyHook(KeyCode key) {
    if (plainKey(key) == Key::ShiftKey && tool_ == ToolId::BoxSize)
        toolModeChanged();
    return false;
}

// Scrolling is tried first, then the commands below. Shift goes through keyHook here as well, to
// refresh the cursor. The result is true even for a key that does nothing.
bool MultiChartPF::keyDown(KeyCode key, char /*character*/) {
    key = plainKey(key);
    if (key == Key::ShiftKey)
        keyHook(key);
    if (scrollByKey(key))
        return true;
    switch (key) {
    case Key::Escape:
        if (ChartTools* palette = ChartTools::running())
            palette->resetChoices();
        break;
    case Key::Insert:
    // A key has no mouse position, so the menu opens at the client area's top left corner.
    case Key::Pad0: rightButtonDown(0, 0); break;
    case Key::PadMultiply:
    case Key::PadDivide: showCaption(key == Key::PadDivide); break;
    case Key::PadPlus:
    case Key::PadMinus: setBoxSize(graph().settings().boxSize + (key == Key::PadPlus ? 1 : -1)); break;
    }
    return true;
}

// The table is rebuilt on each call because page step and maximum are read from the bars, which
// must both exist. Home and End move by the whole maximum: at position 30 of 100 they ask for 130
// and -70, and nothing here limits that sum.
bool MultiChartPF::scrollByKey(KeyCode key) {
    VScrollBar& columns = *hScrollBar();
    VScrollBar& levels = *vScrollBar();
    const struct {
        KeyCode key;
        KeyCode padKey;
        VScrollBar& bar;
        int distance;
    } moves[] = {
        {Key::PageUp, Key::Pad9, columns, columns.pageStep()},
        {Key::PageDown, Key::Pad3, columns, -columns.pageStep()},
        {Key::Home, Key::Pad7, columns, columns.maximum()},
        {Key::End, Key::Pad1, columns, -columns.maximum()},
        {Key::Left, Key::Pad4, columns, -1},
        {Key::Right, Key::Pad6, columns, 1},
        {Key::Up, Key::Pad8, levels, -1},
        {Key::Down, Key::Pad2, levels, 1},
    };
    for (const auto& move : moves) {
        if (key == move.key || key == move.padKey) {
            move.bar.setPositionNotify(move.bar.getPosition() + move.distance);
            return true;
        }
    }
    return false;
}

bool MultiChartPF::mouseMove(int x, int /*y*/, bool /*buttonDown*/) {
    showStatusText(graph().statusText(x));
    return true;
}

bool MultiChartPF::leftButtonDown(int x, int /*y*/) {
    const std::string status = graph().statusText(x);
    showStatusText(status);
    // The text is empty outside the bounds and where no column stands, such as the lead-in column.
    // A press there starts a caption drag.
    if (status.empty())
        beginCaptionDrag();
    return true;
}

bool MultiChartPF::leftButtonUp(int /*x*/, int /*y*/) {
    // The size changes on release, and Shift is read at that moment: a box of 10 becomes 11, or 9
    // with Shift.
    if (tool_ == ToolId::BoxSize)
        setBoxSize(graph().settings().boxSize + (isKeyDown(Key::ShiftKey) ? -1 : 1));
    return true;
}

bool MultiChartPF::leftDoubleClick(int /*x*/, int /*y*/) {
    showCaption(!hasCaption());
    return true;
}

bool MultiChartPF::rightButtonDown(int x, int y) {
    // The actions capture this window, so it must still exist when one of them runs. The mouse
    // position is relative to the window, while the menu is tracked in screen coordinates.
    VPopupMenu& menu = newContextMenu();
    menu.addEntries({{.label = Text::ChartModelSettings, .action = [this] { showModelSettings(); }},
                     menuSeparator,
                     {.label = Text::ChartRightAxis, .action = [this] { axisSettings(); }},
                     {.label = Text::ChartSettings, .action = [this] { chartSettings(); }}});
    addCommonMenuEntries(menu);
    menu.track(clientToScreen({x, y}));
    return true;
}

void MultiChartPF::axisSettings() {
    PropPScale dialog(this, graph());
    if (!dialog.runModal())
        return;
    // The font is handed over separately because PafSettings has no field for it, and first, so
    // that applySettings finds it already in the graph. A cancelled dialog has returned above and
    // changes nothing.
    graph().setFontName(dialog.chosenFont().faceName());
    graph().setFontSize(dialog.chosenFont().getPointSize());
    applySettings(dialog.settings());
}

void MultiChartPF::chartSettings() {
    if (CLegendDlg::edit(*this, pane_->legends()))
        repaintAll();
}

}  // namespace morvalen
