// The styles of a font in the words of the rest of the system.
#pragma once

class QFontDialog;
class QString;

namespace morvalen::ui {

/// A font file names its styles in English ("Bold Italic", "Condensed Bold"); this is the Swedish name,
/// word by word ("Fet kursiv", "Smal fet"). A word that is not known stays as it is.
QString swedishFontStyle(const QString& style);

/// The toolkit's font dialog shows each style as its font names it. Afterwards its list of styles and the
/// line above it show the Swedish names; what the dialog chooses by is still the font's own name.
void showFontStylesInSwedish(QFontDialog& dialog);

}  // namespace morvalen::ui
