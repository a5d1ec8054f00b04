/*
 * Holds the state that panes share and carries the legend settings between the pane, its user
 * block and the user's defaults. The legend lines come from the pane's block, while the way they
 * are shown is loaded, saved and copied separately. Drawing the legends also fixes the row that
 * the notice must stay below, so the legends are drawn first in a pass.
 */
#include "app/charts/panes/ChartGeneral.h"

#include "app/charts/panes/PaneTexts.h"
#include "app/host/AppContext.h"

namespace morvalen {

ChartGeneral::ChartGeneral(ChartOwner& owner, int number, ParameterBlock& spec)
    : DrawWin(owner), number_(number), spec_(spec), legends_(spec, owner.chartContext()) {}

void ChartGeneral::load(const ParameterBlock& block) {
    if (const ParameterBlock* settings = block.block("Legends"))
        legends_.loadSettings(*settings);
}

void ChartGeneral::save(ParameterBlock& block) {
    legends_.saveSettings(block.addBlock("Legends"));
}

void ChartGeneral::rebuildLegends() {
    CLegendList rebuilt(spec_, owner().chartContext());
    // A new list starts with the default settings, so the present ones are copied before it takes
    // over.
    rebuilt.copySettings(legends_);
    legends_ = std::move(rebuilt);
}

void ChartGeneral::saveLegendsAsDefault() const {
    legends_.saveSettings(owner().chartContext().defaultsBlock().ensureBlock("Legends"));
}

void ChartGeneral::drawLegends(VPort& port, std::optional<GraphColour> signalColour) {
    legends_.draw(port, bounds(), isPrinting(), signalColour);
}

bool ChartGeneral::drawNotice(VPort& port) const {
    // Nothing is drawn into a metafile, but the answer is still true, so that it does not read as
    // a lack of room.
    if (port.deviceKind() == DeviceKind::MetaFile)
        return true;
    const VPort::Saved saved(port);
    port.useFont(VFont("Times New Roman", 6));
    port.usePen(VPen(colours::Black));
    port.setOpaque(false);

    const std::string notice = text(Text::ChartNotice);
    const VRectangle& pane = bounds();
    const VRectangle box(pane.left + 1, pane.bottom - port.textExtent(notice).height - 2, pane.right - 1,
                         pane.bottom);
    constexpr int narrowestPane = 5;
    if (pane.width() < narrowestPane || box.top <= legends_.blockBottom())
        return false;
    port.drawText(notice, box, TextFormat::SingleLine);
    return true;
}

}  // namespace morvalen
