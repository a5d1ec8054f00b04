/*
 * Shows a modal form with the report settings of a key-figure table and returns the user's choice
 * as a new KeyListSettings. The template and the control objects meet through shared ids: the
 * controls are filled from the present settings, the dialog runs, and only a confirmed run reads
 * them back. The three buttons and the three boxes follow one order of report types, so a single
 * index serves them all.
 */
#include "app/matrices/keyfigures/KeyValueSettingsDialog.h"

#include <array>

#include "app/dialogs/controls/NumberLine.h"
#include "app/matrices/keyfigures/FundReportContext.h"
#include "app/matrices/keyfigures/KeyFigureTexts.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

namespace {

// These ids appear both in the template that lays a control out and in the object that drives it,
// so the two places must change together.
enum Id : int {
    Year = 101,
    SearchYears,
    ShowYears,
    PreferAnnual,
    PreferInterim,
    PreferForecast,
    AllowAnnual,
    AllowInterim,
    AllowForecast,
    LastPrice,
};

/// The report types in the order of their buttons.
constexpr std::array<int, 3> reportTypes{annualReport, interimReport, forecastReport};

DialogTemplate settingsTemplate() {
    using namespace dlg;
    return {Text::KeySettingsTitle,
            Column{Form{{Text::KeySettingsYear, editLine(Year).chars(6).fixedWidth()},
                        {Text::KeySettingsSearchYears, editLine(SearchYears).chars(4).fixedWidth()},
                        {Text::KeySettingsShowYears, editLine(ShowYears).chars(4).fixedWidth()}},
                   Row{Group{Text::KeySettingsPreferred,
                             {radioButton(PreferAnnual, Text::AnnualReportName),
                              radioButton(PreferInterim, Text::InterimReportName),
                              radioButton(PreferForecast, Text::ForecastName)}},
                       Group{Text::KeySettingsAllowed,
                             {checkBox(AllowAnnual, Text::AnnualReportName),
                              checkBox(AllowInterim, Text::InterimReportName),
                              checkBox(AllowForecast, Text::ForecastName)}}},
                   checkBox(LastPrice, Text::KeySettingsLastPrice), okCancelButtons()}};
}

}  // namespace

std::optional<KeyListSettings> runKeyValueSettingsDialog(VWindow* owner, const KeyListSettings& present) {
    VDialog dialog(settingsTemplate(), owner);
    IntLine year(Year, &dialog, "%d", {1900, 2100}, present.year);
    IntLine searchYears(SearchYears, &dialog, "%d", {0, 99}, present.searchYears);
    IntLine showYears(ShowYears, &dialog, "%d", {0, 99}, present.showYears);
    std::array<VRadioButton, 3> preferred{VRadioButton(PreferAnnual, &dialog),
                                          VRadioButton(PreferInterim, &dialog),
                                          VRadioButton(PreferForecast, &dialog)};
    std::array<VCheckBox, 3> allowed{VCheckBox(AllowAnnual, &dialog), VCheckBox(AllowInterim, &dialog),
                                     VCheckBox(AllowForecast, &dialog)};
    VCheckBox lastPrice(LastPrice, &dialog);
    bool anyPreferred = false;
    // The preferred type is compared as a whole, since only one can hold, while the allowed types
    // are bits of one number. With secondaryReportTypes at 2, a box is ticked only if its type
    // contains bit 2; a value of 0 leaves all three empty.
    for (std::size_t i = 0; i < reportTypes.size(); ++i) {
        preferred[i].setChecked(present.reportType == reportTypes[i]);
        anyPreferred |= present.reportType == reportTypes[i];
        allowed[i].setChecked((present.secondaryReportTypes & reportTypes[i]) != 0);
    }
    // A hand-edited file may name no single type; the annual report is the usual choice.
    if (!anyPreferred)
        preferred[0].setChecked(true);
    lastPrice.setChecked(present.lastPrice);
    dialog.setFocusChild(year);
    if (!dialog.runModal())
        return std::nullopt;

    // Starting from the present settings keeps the old reportType if no button turns out to be
    // checked.
    KeyListSettings chosen = present;
    chosen.year = year.value();
    chosen.searchYears = searchYears.value();
    chosen.showYears = showYears.value();
    // Cleared first because the loop only adds bits; otherwise a type whose box was just unticked
    // would stay allowed.
    chosen.secondaryReportTypes = 0;
    for (std::size_t i = 0; i < reportTypes.size(); ++i) {
        if (preferred[i].isChecked())
            chosen.reportType = reportTypes[i];
        if (allowed[i].isChecked())
            chosen.secondaryReportTypes |= reportTypes[i];
    }
    chosen.lastPrice = lastPrice.isChecked();
    return chosen;
}

}  // namespace morvalen
