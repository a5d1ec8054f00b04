// The floating palette from which the user picks the chart tool, and the colour and line of new drawings.
#pragma once

#include "app/charts/tools/Palette.h"
#include "app/charts/tools/ToolId.h"
#include "foundation/ui/window/VView.h"

namespace morvalen {

class DocumentFrame;
class DrawObject;

/// The choices hold for all charts. The window is created hidden, and closing it hides it.
class ChartTools : public VPopupWindow {
public:
    V_CLASS(ChartTools, VPopupWindow);

    static constexpr VSize size{82, 518};
    /// What `linePattern` answers while no line button is pressed.
    static constexpr int noPattern = 5;

    /// Where the user last left it, or else at `corner` of the screen.
    ChartTools(DocumentFrame& owner, VLocation corner);
    ~ChartTools() override;

    /// Null while there is none.
    [[nodiscard]] static ChartTools* running();

    [[nodiscard]] ToolId tool() const { return static_cast<ToolId>(tools_.getSelectedTool()); }
    /// Also tells the charts.
    void selectTool(ToolId tool);

    // The style, in the palette indices of `DrawObject`. Patterns and widths share one group of buttons, so a
    // patterned line is thin and a wide one solid.

    /// `DrawObject::otherColour` while none is pressed.
    [[nodiscard]] int colour() const { return colours_.getSelectedTool(); }
    [[nodiscard]] int linePattern() const;
    [[nodiscard]] int lineWidth() const;
    void selectColour(int index) { colours_.select(index); }
    void setLineStyle(int pattern, int width);

    /// Gives the object what is chosen, if anything is.
    void applyColour(DrawObject& object) const;
    void applyLineStyle(DrawObject& object) const;
    /// Presses the buttons that stand for the object's style.
    void showObjectStyle(const DrawObject& object);

    /// Back to the arrow and a thin black line.
    void resetChoices();
    void toggleVisible() { show(!isShown()); }

    bool takeFocus() override { return false; }
    bool paint() override;
    bool leftButtonDown(int x, int y) override;
    bool leftDoubleClick(int x, int y) override;
    bool rightButtonUp(int x, int y) override;
    bool moved(int x, int y) override;

private:
    using Restyle = void (ChartTools::*)(DrawObject&) const;

    void addButtons();
    void activateOwner();
    void restyleSelection(Restyle restyle);
    void updateChartToolCursors();

    DocumentFrame& owner_;
    Palette tools_;
    Palette colours_;
    Palette lines_;
};

}  // namespace morvalen
