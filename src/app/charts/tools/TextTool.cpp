/*
 * Places a text on a chart and lets the user type into it. The release creates a text, or resume
 * takes up an existing one; key then edits it, drawFeedback keeps the caret beside it, and finish
 * deletes it if it is still empty.
 */
#include "app/charts/tools/TextTool.h"

#include "app/charts/window/MultiChart.h"

namespace morvalen {
namespace {

bool isPrintable(char character) {
    constexpr char rubOut = 0x7F;
    // Without the cast, characters above 0x7F would be negative where char is signed, and would be
    // refused.
    return static_cast<unsigned char>(character) >= ' ' && character != rubOut;
}

}  // namespace

void TextTool::release(Chart& pane, VLocation point) {
    auto* text = pane.add<ChartText>(pointAt(pane, *pane.lastValueAxis(), point));
    pane.select(text);
    pane_ = &pane;
    if (text)
        applyChosenStyle(*text);
}

void TextTool::resume(Chart& pane, int x) {
    pane_ = &pane;
    if (ChartText* text = edited())
        text->caretFromX(x - text->area().left);
}

bool TextTool::key(KeyCode key, char character) {
    ChartText* text = edited();
    if (!text)
        return false;
    switch (plainKey(key)) {
    case Key::Enter:
    // Choosing the arrow replaces this tool while its method is still running, so the caller must
    // hold a reference to it, as pressKey does.
    case Key::Escape: chart().chooseTool(ToolId::Select); break;
    case Key::Backspace: text->deleteBeforeCaret(); break;
    case Key::Left: text->moveCaret(-1); break;
    case Key::Right: text->moveCaret(1); break;
    default:
        if (isPrintable(character))
            text->insertAtCaret(character);
    }
    return true;
}

void TextTool::finish() {
    // The deletion needs the pane, so the pointer is cleared only afterwards.
    if (const ChartText* text = edited(); text && text->content().empty())
        pane_->deleteDrawing(*text);
    pane_ = nullptr;
    chart().hideCaret();
}

void TextTool::drawFeedback(VPort& /*port*/) {
    if (const ChartText* text = edited()) {
        // As high as the font's size in points, and four pixels more.
        const VRectangle area = text->area();
        chart().showCaret({area.left + text->caretX(), area.top}, text->font().getPointSize() + 4);
    } else {
        chart().hideCaret();
    }
}

}  // namespace morvalen
