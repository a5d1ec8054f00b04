// The tool with which a text is typed in place.
#pragma once

#include "app/charts/drawings/ChartText.h"
#include "app/charts/tools/ChartTool.h"

namespace morvalen {

/// A click starts a text. Enter and Escape end it and go back to the arrow.
class TextTool : public ChartTool {
public:
    using ChartTool::ChartTool;

    /// Goes on with the pane's selected text, with the caret at that column.
    void resume(Chart& pane, int x);

    void release(Chart& pane, VLocation point) override;
    bool key(KeyCode key, char character) override;
    /// Deletes a text that is left empty.
    void finish() override;
    void drawFeedback(VPort& port) override;

private:
    /// Null while none is being typed.
    [[nodiscard]] ChartText* edited() const { return pane_ ? selected<ChartText>(*pane_) : nullptr; }

    Chart* pane_ = nullptr;
};

}  // namespace morvalen
