// The colour of a font among the effects of the toolkit's font dialog.
#pragma once

class QColor;
class QFontDialog;

namespace morvalen::ui {

/// Adds "Färg:" with the sixteen basic colours below the dialog's effects, set to `start`; a colour that
/// is none of them is offered as "Egen" beside them. The sample is drawn in the chosen colour.
void offerFontColour(QFontDialog& dialog, const QColor& start);

/// The colour chosen in a dialog that `offerFontColour` prepared.
[[nodiscard]] QColor chosenFontColour(const QFontDialog& dialog);

}  // namespace morvalen::ui
