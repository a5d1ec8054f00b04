/*
 * Lets the user edit bar width, grid, markings and font of a time axis, and returns them as a new
 * `TimeAxisSettings` while the axis itself stays unchanged. The constructor copies the settings
 * into the controls and remembers the first and last date of the axis. `settings` later uses these
 * dates to limit the reference date. The table of grid units links the drop-down list to
 * `TimeUnit` in both directions.
 */
#include "app/charts/dialogs/PropXScale.h"

#include <algorithm>

#include "app/charts/dialogs/ChartDialogTexts.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

constexpr int helpTopic = contextNumber(HelpContext::TimeAxis);

struct GridUnit {
    TimeUnit unit;
    TextId name;
};

// The order here is the order in the drop-down list, and an entry's index is also its index in the
// list.
constexpr GridUnit gridUnits[] = {
    {TimeUnit::Seconds, Text::GridSeconds},   {TimeUnit::Minutes, Text::GridMinutes},
    {TimeUnit::Hours, Text::GridHours},       {TimeUnit::Days, Text::GridDays},
    {TimeUnit::Weeks, Text::GridWeeks},       {TimeUnit::Months, Text::GridMonths},
    {TimeUnit::Quarters, Text::GridQuarters}, {TimeUnit::Years, Text::GridYears},
};

/// A unit that the list lacks is shown as days.
int entryOf(TimeUnit unit) {
    const auto found = std::ranges::find(gridUnits, unit, &GridUnit::unit);
    // The fallback calls itself once and ends because days are in the table, at index 3. Without
    // that entry it would never return.
    return found == std::end(gridUnits) ? entryOf(TimeUnit::Days) : static_cast<int>(found - gridUnits);
}

}  // namespace

DialogTemplate PropXScale::layout() {
    using namespace dlg;
    return {"X-axel inställningar"_1252,
            Column{Row{label("Stapelvidd:"), editLine(Id::BarWidth).chars(4).fixedWidth(), stretch(),
                       checkBox(Id::Top, "Överst"_1252), checkBox(Id::Quarter, "Kvartal")},
                   Group{"",
                         {checkBox(Id::Grid, "Linje"),
                          Grid{{textBox(Id::ReferenceLabel, "Referens:"), editLine(Id::Reference).chars(11),
                                checkBox(Id::Last, "Sista")},
                               {textBox(Id::StepLabel, "Period:"), editLine(Id::Step).chars(4),
                                dropDownList(Id::Unit).chars(10)}}}},
                   buttonRow({okButton(), cancelButton(), fontButton(Id::Font), helpButton()})}};
}

PropXScale::PropXScale(VWindow* owner, const XScale& axis)
    : FontDialog(layout(), owner, helpTopic, Id::Font, axis.settings().font),
      first_(axis.timeAt(0).dateOnly()),
      last_(axis.timeAt(axis.lastIndex()).dateOnly()) {
    const TimeAxisSettings& shown = axis.settings();
    barWidth_.setValue(shown.barWidth);
    grid_.setChecked(shown.grid.on);
    // An axis without a valid reference date offers its last date.
    reference_.setTime(shown.grid.reference.isValid() ? shown.grid.reference : last_);
    step_.setValue(shown.grid.step);
    for (const GridUnit& entry : gridUnits)
        unit_.addText(text(entry.name));
    // The list must have its entries before one can be selected.
    unit_.selectIndex(entryOf(shown.grid.unit));
    onLastBar_.setChecked(shown.grid.on && shown.grid.last);
    top_.setChecked(shown.top);
    quarter_.setChecked(shown.quarter);
    // The tick keeps its value on an intraday axis, but the user cannot change it there.
    quarter_.enable(!axis.isIntraday());
    enableFields();
}

// The reference date needs the grid on and "Sista" off, since the last bar then takes its place.
// The other grid fields need only the grid.
void PropXScale::enableFields() {
    for (const Id id : {Id::ReferenceLabel, Id::Reference})
        enableItem(id, grid_.isChecked() && !onLastBar_.isChecked());
    for (const Id id : {Id::StepLabel, Id::Step, Id::Unit, Id::Last})
        enableItem(id, grid_.isChecked());
}

TimeAxisSettings PropXScale::settings() const {
    // The reference is held within the dates of the axis: if these run from 3 March to 20 June, 1
    // January becomes 3 March and 1 July becomes 20 June. A negative list index, meaning no
    // selection, is raised to 0, the first unit in the table.
    return {.font = chosenFont(),
            .barWidth = barWidth_.value(),
            .grid = {.reference = std::min(std::max(reference_.getTime(), first_), last_),
                     .step = step_.value(),
                     .unit = gridUnits[std::max(unit_.selectedIndex(), 0)].unit,
                     .on = grid_.isChecked(),
                     .last = onLastBar_.isChecked()},
            .quarter = quarter_.isChecked(),
            .top = top_.isChecked()};
}

}  // namespace morvalen
