/*
 * Shows a point-and-figure graph's settings in a dialog and hands back the edited values without
 * changing the graph. The constructor fills the controls from the graph, and `settings` reads them
 * again, both for the caller and for `enableFields`, which needs the current label choice.
 */
#include "app/charts/dialogs/PropPScale.h"

#include "app/charts/dialogs/ChartDialogTexts.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

constexpr int helpTopic = contextNumber(HelpContext::TimeAxis);

}  // namespace

DialogTemplate PropPScale::layout() {
    using namespace dlg;
    return {
        Text::ValueAxisCaption,
        Column{Row{Column{Form{{"Stapelvidd:", editLine(Id::BoxSize).chars(4)},
                               {"Decimaler:", editLine(Id::Decimals).chars(4)}},
                          checkBox(Id::Grid, "Stöd&linjer"_1252)},
                   Group{Id::Labels,
                         "",
                         {radioButton(Id::Prices, "Visa Kurs"), radioButton(Id::Levels, "Visa Nivå"_1252)}}},
               buttonRow({okButton(), cancelButton(), fontButton(Id::Font)})}};
}

PropPScale::PropPScale(VWindow* owner, const PafGraph& graph)
    : FontDialog(layout(), owner, helpTopic, Id::Font, graph.font()) {
    const PafSettings& shown = graph.settings();
    boxSize_.setValue(shown.boxSize);
    decimals_.setValue(shown.decimals);
    grid_.setChecked(shown.grid);
    // Index 0 is the button for prices and 1 the one for levels, the order of their ids.
    // `settings` relies on the same mapping.
    labels_.setSelectedIndex(shown.levelNumbers ? 1 : 0);
    labels_.setCallback([this] { enableFields(); });
    // Sets the state for the opening choice; later changes come through the callback.
    enableFields();
}

// Decimals are returned even while their field is disabled, so a switch to levels does not lose
// them.
PafSettings PropPScale::settings() const {
    return {.boxSize = boxSize_.value(),
            .decimals = decimals_.value(),
            .levelNumbers = labels_.selectedIndex() == 1,
            .grid = grid_.isChecked()};
}

}  // namespace morvalen
