// Reading and changing the specification that a chart window is built from.
#pragma once

#include <optional>
#include <string_view>

#include "app/dialogs/frame/DocumentWindow.h"
#include "app/models/presentation/XPresentation.h"

namespace morvalen {

/// The block of the time axis and the panes, "multiChartPB"; null when the specification has no chart.
[[nodiscard]] ParameterBlock* chartBlockOf(ParameterBlock& spec);

/// Makes the item the main one, everywhere in the specification.
void setChartItem(ParameterBlock& spec, std::string_view code);

/// False, and nothing changes, for intraday bars on anything but a model-language function.
bool applyChartPeriod(ParameterBlock& spec, ChartPeriod period);
/// Weeks or months, if the user or a script has made new charts take one of these.
void applyForcedPeriod(ParameterBlock& spec);
[[nodiscard]] ChartPeriod chartPeriodOf(const ParameterBlock& spec);

/// The help context that "HelpCode" gives a window.
[[nodiscard]] int chartHelpContext(const ParameterBlock& spec);

[[nodiscard]] std::optional<PresentationName> getPresentationName(const ParameterBlock& spec);

/// Sets the "Value" of the first row of a parameter form that has that "FPNum". False when none has.
bool setFormValueByNumber(ParameterBlock& form, int number, std::string_view value);

/// Sets a text of the model in every node with that tag and in the row of its form, so that the form's OK
/// keeps it.
void storeModelParameter(ParameterBlock& spec, int tag, std::string_view value);

/// "Linje", "Stapel" or "Candlestick".
[[nodiscard]] std::string priceStyleName(PriceStyle style);
/// Draws the main item's prices in that style, as the chart's menu does: the form shows it too.
void setPriceStyle(ParameterBlock& spec, PriceStyle style);

}  // namespace morvalen
