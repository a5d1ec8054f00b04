/*
 * Fills check boxes and edit lines from a chart's legend, title and signal settings, and writes
 * them back only when the modal run is confirmed. The constructor works on a copy of the legend
 * settings, and the click callbacks then keep the enabled fields and one caption in step with the
 * ticks. After confirmation `edit` stores what `legendSettings` gathers from the controls, and
 * `applyToChart` updates the chart and the defaults. `signalChart_` is null for a chart without
 * signals, which decides whether the signal part is filled, enabled and stored.
 */
#include "app/charts/dialogs/CLegendDlg.h"

#include "app/charts/window/MultiChart.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "app/host/AppContext.h"
#include "foundation/ui/desktop/Desktop.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

constexpr int helpTopic = contextNumber(HelpContext::ChartSettings);
constexpr int longestSign = 255;

std::string boxesCaption(bool hiddenWhenAlone) {
    return std::string("Visa f&ärgruta"_1252) +
           (hiddenWhenAlone ? std::string(" (göm om endast en rad)"_1252) : "");
}

// Null for a chart of another class and for a price chart without a colour vector graph, so
// callers need only one test before they touch signals.
MultiChart* withSignals(MultiChartGeneral& chart) {
    auto* prices = dynamic_cast<MultiChart*>(&chart);
    return prices && prices->hasColourVectorGraph() ? prices : nullptr;
}

}  // namespace

// Static, because the constructor passes the result to the base class before any member exists.
// The boxes line reserves 40 characters, since its caption can later grow to the long form of 37,
// counting the ampersand.
DialogTemplate CLegendDlg::layout() {
    using namespace dlg;
    return {
        "Diagraminställningar"_1252,
        Column{
            Group{"",
                  {checkBox(Id::Legend, "&Visa förklaring"_1252),
                   Row{gap(12), Column{checkBox(Id::Coloured, "&Färglägg text"_1252),
                                       checkBox(Id::Boxes, boxesCaption(false)).chars(40),
                                       checkBox(Id::Period, "Visa t&idsperiod"),
                                       Row{fontButton(Id::Font), stretch()}}}}},
            Group{"Titel",
                  {Row{checkBox(Id::TitleObject, "&Objektnamn"), checkBox(Id::TitleModel, "&Modellnamn")}}},
            Group{Id::Signals,
                  "Köp/Sälj"_1252,
                  {checkBox(Id::ShowSignals, "V&isa"),
                   Grid{{gap(12), textBox(Id::BuyLabel, "&Köp:"_1252), editLine(Id::BuySign).chars(10),
                         checkBox(Id::Shadow, "Sk&uggning")},
                        {gap(12), textBox(Id::SellLabel, "&Sälj:"_1252), editLine(Id::SellSign).chars(10),
                         checkBox(Id::Lines, "&Linjer")}}}},
            okCancelHelpButtons()}};
}

CLegendDlg::CLegendDlg(MultiChartGeneral& chart, const LegendSettings& legends)
    : FontDialog(layout(), &chart, helpTopic, Id::Font,
                 VFont(legends.face, legends.fontSize, legends.bold, legends.italic)),
      chart_(chart),
      signalChart_(withSignals(chart)),
      legends_(legends) {
    legend_.setChecked(legends.visible);
    coloured_.setChecked(legends.colouredText);
    period_.setChecked(legends.timeInterval);
    boxes_.setChecked(legends.boxes);
    // The hiding variant has a meaning only while boxes are shown. Stored settings with boxes off
    // and `noBoxWhenAlone` on therefore open with the plain caption, and are returned with both
    // off.
    legends_.noBoxWhenAlone = legends.boxes && legends.noBoxWhenAlone;
    showBoxesCaption();

    titleObject_.setChecked(chart.titleParts().object);
    titleModel_.setChecked(chart.titleParts().model);

    if (signalChart_) {
        const SignalDisplay signals = signalChart_->signalDisplay();
        showSignals_.setChecked(signals.show);
        shadow_.setChecked(signals.sellShadow);
        lines_.setChecked(signals.lines);
        buySign_.setText(signals.buySign);
        sellSign_.setText(signals.sellSign);
    }
    buySign_.setTextLimit(longestSign);
    sellSign_.setTextLimit(longestSign);
    // The group and its main check box depend on the chart alone, so they are set once here.
    // `enableFields` handles the fields that also depend on a tick.
    enableItem(Id::Signals, signalChart_ != nullptr);
    enableItem(Id::ShowSignals, signalChart_ != nullptr);
    enableFields();
}

bool CLegendDlg::edit(MultiChartGeneral& chart, CLegendList& legends) {
    CLegendDlg dialog(chart, legends.settings());
    if (!dialog.runModal())
        return false;
    // Nothing has touched the chart or its legends up to this point, so cancelling needs no undo.
    legends.settings() = dialog.legendSettings();
    dialog.applyToChart();
    return true;
}

// Runs at the end of the constructor and again on each click on the legend or signal check box.
// Without signals the constructor leaves `showSignals_` unset and disabled, so the fields below it
// stay disabled too.
void CLegendDlg::enableFields() {
    for (const Id id : {Id::Coloured, Id::Font, Id::Boxes, Id::Period})
        enableItem(id, legend_.isChecked());
    for (const Id id : {Id::Shadow, Id::BuySign, Id::SellSign, Id::BuyLabel, Id::SellLabel, Id::Lines})
        enableItem(id, showSignals_.isChecked());
}

// An ordinary click switches the boxes on or off and ends the hiding variant. A click with Ctrl
// held chooses that variant, and the tick is forced on because the click itself may just have
// cleared it. So `noBoxWhenAlone` is never set while the boxes are off.
void CLegendDlg::boxesClicked() {
    legends_.noBoxWhenAlone = (heldModifiers() & Key::Ctrl) != 0;
    if (legends_.noBoxWhenAlone)
        boxes_.setChecked(true);
    showBoxesCaption();
}

void CLegendDlg::showBoxesCaption() {
    boxes_.setText(boxesCaption(legends_.noBoxWhenAlone));
}

// Starts from the working copy, because `noBoxWhenAlone` has no control of its own and lives only
// in `legends_`. The other values are then overwritten from the chosen font and the check boxes.
LegendSettings CLegendDlg::legendSettings() const {
    LegendSettings chosen = legends_;
    chosen.face = chosenFont().faceName();
    chosen.fontSize = soundFontSize(chosenFont().getPointSize());
    chosen.bold = chosenFont().isBold();
    chosen.italic = chosenFont().isItalic();
    chosen.visible = legend_.isChecked();
    chosen.boxes = boxes_.isChecked();
    chosen.colouredText = coloured_.isChecked();
    chosen.timeInterval = period_.isChecked();
    return chosen;
}

void CLegendDlg::applyToChart() {
    ParameterBlock& defaults = appContext().defaultsBlock().ensureBlock("Diagram");
    // Without signals the controls were never filled, so storing them would replace the user's
    // signal defaults with blanks.
    if (signalChart_) {
        const SignalDisplay signals{.show = showSignals_.isChecked(),
                                    .sellShadow = shadow_.isChecked(),
                                    .lines = lines_.isChecked(),
                                    .buySign = buySign_.getText(),
                                    .sellSign = sellSign_.getText()};
        signalChart_->setSignalDisplay(signals);
        defaults.setInt("ShowSignals", signals.show);
        defaults.setInt("SellShadow", signals.sellShadow);
        defaults.setInt("Lines", signals.lines);
        defaults.setText("SellSign", signals.sellSign);
        defaults.setText("BuySign", signals.buySign);
    }
    // Both parts are replaced together before `updateTitle`, so that the title is built from the
    // new choice.
    chart_.titleParts() = {.object = titleObject_.isChecked(), .model = titleModel_.isChecked()};
    chart_.updateTitle();
    defaults.setInt("TitleObject", titleObject_.isChecked());
    defaults.setInt("TitleModel", titleModel_.isChecked());
}

}  // namespace morvalen
