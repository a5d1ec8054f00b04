// The sizes, kinds and dates of the files that a file dialog lists, in the words of the rest of the system.
#pragma once

#include <cstdint>

class QDateTime;
class QFileDialog;
class QFileInfo;
class QString;

namespace morvalen::ui {

/// "52 byte", "1,2 kB", "3,4 MB": as a user here writes a size, whatever the desktop's language.
QString swedishFileSize(std::int64_t bytes);

/// "2026-12-30 11:52".
QString swedishFileTime(const QDateTime& time);

/// "Textdokument", "PDF-dokument", "INI-fil", "Fil", "Mapp": the desktop's own names of file types follow
/// its language, which here is seldom Swedish, so the common types have names of our own and the others
/// are named by their extension. The type is told by the name alone, so no file is read for it.
QString swedishFileKind(const QFileInfo& file);

/// The toolkit's file dialog writes sizes, kinds and dates in the desktop's language. Afterwards its list
/// shows them as above, and the menu of its headings names them in lower case after its verb; it sorts by
/// the size and time themselves and by the kinds as shown, also those of folders read before the call.
void showFileDetailsInSwedish(QFileDialog& dialog);

}  // namespace morvalen::ui
