// The texts of the converter's windows.
#include "database/texts/LibraryTexts.h"

namespace morvalen::db {

// The span refers to a static table, so it stays valid for the whole run and callers copy nothing.
// Rows give the English text before the Swedish one; 310 and 311 have a single text. The closing
// blanks of 314 and 338 separate them from whatever is put after them.
std::span<const LibraryText> converterTexts() {
    static constexpr LibraryText texts[] = {
        {302, "Part of the Morvalen suite.", "Ingår i programsviten Morvalen."},
        {310, "WinZTConv"},
        {311, " "},
        {314, "Unable to open file: ", "Kan inte öppna fil: "},
        {317, "Unable to decompress file", "Kan inte packa upp fil"},
        {323, "Insert first database disk", "Sätt i första databasdisketten"},
        {324, "Insert next database disk or choose\nCancel if there are no more disks.",
         "Sätt i nästa databasdiskett eller välj\nAvbryt om alla disketter är inlästa."},
        {326, "Load data", "Ladda data"},
        {327, "&File", "&Arkiv"},
        {332, "E&xit", "&Avsluta"},
        {333, "&About...", "Om..."},
        {334, "Cancel", "Avbryt"},
        {338, "About ", "Om "},
        {800, "Copying...", "Kopierar..."},
    };
    return texts;
}

}  // namespace morvalen::db
