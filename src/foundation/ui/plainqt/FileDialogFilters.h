// The filters that a file dialog offers, given as the suite's callers word them.
#pragma once

class QFileDialog;
class QString;

namespace morvalen::ui {

/// Offers `filter`, texts and patterns in pairs: "Text (*.txt)|*.txt;*.asc|Alla Filer (*.*)|*.*". Each text
/// is shown as it stands, and lists the files of its own patterns, where `*.*` is every file, a name
/// without a dot too. Number `chosen` is in use at first, counted from 1; 0, or one beyond the last, is the
/// first. In a save dialog a bare name gets the extension of the first pattern of the filter in use, and
/// a typed name takes that extension when the user picks a filter that names one. A desktop's own dialog
/// gets the texts in Qt's form, "Text (*.txt *.asc)", the one it can read. Call it once the accept mode is
/// set. Nothing is offered when `filter` holds no pair.
void offerFilters(QFileDialog& dialog, const QString& filter, int chosen);

/// The filter in use, counted from 1; 0 when none is offered.
[[nodiscard]] int filterInUse(const QFileDialog& dialog);

}  // namespace morvalen::ui
