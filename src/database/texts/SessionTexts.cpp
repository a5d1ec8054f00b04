// The texts of the library's own messages, and the collective names of the attributes.
#include "database/texts/LibraryTexts.h"

namespace morvalen::db {

// The table is static, so the span outlives the call. English stands before Swedish in each row.
// The path message ends in a blank because the path is put after it. The rows for all and other
// give the names of an attribute's collective values; sectors have a row for all but none for
// other.
std::span<const LibraryText> sessionTexts() {
    static constexpr LibraryText texts[] = {
        {IniFileError, "Error reading ini file", "Fel vid läsning av ini-filen"},
        {NoAccessToPath, "Unable to access path: ", "Kan inte nå sökvägen: "},
        {CannotOpenDatabase, "Unable to open database", "Kan inte öppna databasen"},
        {NoAccessToSets, "Unable to access path to set of items", "Kan inte nå sökvägen till objektlistorna"},
        {TooManySets, "Too many set of items in directory", "För många objektlistor i mappen"},
        {AllSectors, "All Sectors", "Alla branscher"},
        {AllCountries, "All countries", "Alla länder"},
        {OtherMarkets, "Other markets", "Övriga marknader"},
        {AllMarkets, "All markets", "Alla marknader"},
        {AllItemTypes, "All Itemtypes", "Alla objekttyper"},
        {OtherCountries, "Other countries", "Övriga länder"},
        {OtherItems, "Other items", "Övriga objekt"},
    };
    return texts;
}

}  // namespace morvalen::db
