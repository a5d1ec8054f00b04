// The library's numbered texts, which the tool programs use as well.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace morvalen::db {

/// The texts that the library itself shows.
enum LibraryTextId {
    IniFileError = 27,
    NoAccessToPath = 28,
    CannotOpenDatabase = 29,
    NoAccessToSets = 31,
    TooManySets = 33,
    AllSectors = 421,
    AllCountries = 422,
    OtherMarkets = 423,
    AllMarkets = 424,
    AllItemTypes = 425,
    OtherCountries = 426,
    OtherItems = 427,
};

/// The tables are written in UTF-8.
struct LibraryText {
    int id;
    const char* english;
    /// Null when it reads as in English.
    const char* swedish = nullptr;
};

/// The tables, each in a file of its own. An id stands in only one of them.
std::span<const LibraryText> sessionTexts();
std::span<const LibraryText> attributeTexts();
std::span<const LibraryText> converterTexts();
std::span<const std::span<const LibraryText>> libraryTextTables();

/// The offset of the current language. Until it is set, the settings decide.
int libraryLanguage();
void setLibraryLanguage(int offset);

/// The text in the current language, or else in English.
std::optional<std::string> findLibraryText(int id);
/// Empty for an unknown id.
std::string libraryText(int id);
/// The name of a sector, country, market or item type; empty for a value that has none.
std::string attributeText(int value, int group);

}  // namespace morvalen::db
