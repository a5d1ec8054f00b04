// The price chart's commands that run a settings dialog.
#include "app/charts/dialogs/CLegendDlg.h"
#include "app/charts/dialogs/PropXScale.h"
#include "app/charts/dialogs/PropYScale.h"
#include "app/charts/window/MultiChart.h"
#include "foundation/ui/desktop/Desktop.h"

namespace morvalen {

// The dialog gets the axis as const, so a cancelled run leaves it as it was.
void MultiChart::editTimeAxis() {
    PropXScale dialog(this, *xScale_);
    if (!dialog.runModal())
        return;
    xScale_->setSettings(dialog.settings());
    xScale_->saveAsDefault();
    layoutForScreen();
    repaintAll();
}

void MultiChart::editValueAxis(YScale& axis) {
    PropYScale dialog(this, axis);
    if (!dialog.runModal())
        return;
    axis.setSettings(dialog.settings());
    // `ValueAxisSettings` has no font, so it is set separately, and before `saveAsDefault`, which
    // stores the font too.
    axis.setFontName(dialog.chosenFont().faceName());
    axis.setFontSize(dialog.chosenFont().getPointSize());
    axis.saveAsDefault();
    layoutForScreen();
    repaintAll();
}

void MultiChart::editChartSettings() {
    // Ctrl is read before the dialog opens, as the key may be released by the time it closes. It
    // limits only the legends to the current pane: title and signals still go to the whole chart
    // and the defaults.
    const bool onePane = (heldModifiers() & Key::Ctrl) != 0;
    Chart* const edited = onePane ? currentPane_ : firstPane();
    if (!edited || !CLegendDlg::edit(*this, edited->legends()))
        return;
    if (!onePane) {
        edited->saveLegendsAsDefault();
        for (const auto& pane : panes_)
            pane->legends().copySettings(edited->legends());
    }
    repaintAll();
}

}  // namespace morvalen
