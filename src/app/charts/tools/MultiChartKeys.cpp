// The price chart's keys and mouse wheel.
#include <cstdlib>

#include "app/charts/tools/ChartTool.h"
#include "app/charts/tools/ChartTools.h"
#include "app/charts/window/MultiChart.h"
#include "foundation/ui/controls/VScrollBar.h"

namespace morvalen {
namespace {

/// The keys of the number pad do what is printed on them, whatever the state of Num Lock.
KeyCode meaningOf(KeyCode key) {
    constexpr KeyCode padKeys[] = {Key::Insert, Key::End,   Key::Down, Key::PageDown, Key::Left,
                                   Key::None,   Key::Right, Key::Home, Key::Up,       Key::PageUp};
    if (key >= Key::Pad0 && key <= Key::Pad9)
        return padKeys[key - Key::Pad0];
    return key == Key::PadPlus ? Key::Up : key == Key::PadMinus ? Key::Down : key;
}

}  // namespace

bool MultiChart::keyDown(KeyCode key, char character) {
    pressKey(key, character, 1);
    return true;
}

// The wheel is its keys, so a text that is being typed takes it as it takes them: a plain turn does nothing
// there, and one with Ctrl moves the caret.
bool MultiChart::mouseWheel(int delta, KeyCode modifiers, int /*x*/, int /*y*/) {
    const int steps = delta / wheelNotch;
    const int count = std::max(std::abs(steps), 1);
    if (const KeyCode held = shortcutOf(modifiers); held == 0)
        pressKey(steps > 0 ? Key::Up : Key::Down, 0, count);
    else if (held == Key::Ctrl)
        pressKey(steps > 0 ? Key::Right : Key::Left, 0, count);
    return true;
}

void MultiChart::pressKey(KeyCode key, char character, int count) {
    if (const std::shared_ptr<ChartTool> tool = tool_; tool->key(key, character))
        repaintDrawings();
    else
        runKey(meaningOf(plainKey(key)), count);
}

void MultiChart::runKey(KeyCode key, int count) {
    VScrollBar& bar = *hScrollBar();
    switch (key) {
    case Key::Escape: resetTools(); break;
    case Key::PageUp: bar.pageUp(); break;
    case Key::PageDown: bar.pageDown(); break;
    case Key::End: bar.setPositionNotify(bar.minimum()); break;
    case Key::Home: bar.setPositionNotify(bar.maximum()); break;
    case Key::Left: bar.lineUp(count); break;
    case Key::Right: bar.lineDown(count); break;
    case Key::Up: zoom(1); break;
    case Key::Down: zoom(-1); break;
    case Key::Insert: rightButtonDown(0, 0); break;
    case Key::Delete: edit(EditCommand::Delete); break;
    case Key::PadMultiply: showCaption(false); break;
    case Key::PadDivide: showCaption(true); break;
    case Key::F5:
        // This window keeps its operators until the replacement, which loads its own, has been built.
        operatorBag().purge(true);
        rebuild(RebuildKind::Refresh);
        break;
    default: break;
    }
}

void MultiChart::zoom(int step) {
    const int before = xScale_->barWidth();
    xScale_->setBarWidth(before + step);
    if (xScale_->barWidth() == before)
        return;
    storeBarWidth(xScale_->barWidth());
    layoutForScreen();
    repaintAll();
}

void MultiChart::resetTools() {
    if (ChartTools* palette = ChartTools::running())
        palette->resetChoices();
    for (const auto& pane : panes_) {
        if (pane->selectedDrawing())
            pane->select(nullptr);
    }
    repaintDrawings();
}

}  // namespace morvalen
