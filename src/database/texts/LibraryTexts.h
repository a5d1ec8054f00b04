// The library's language, and its numbered texts (the catalogue "database"), which the tool programs share.
#pragma once

#include "database/texts/SessionTexts.h"
#include "platform/MessageSink.h"

namespace morvalen::db {

/// The offset of the current language. Until it is set, the settings decide.
int libraryLanguage();
void setLibraryLanguage(int offset);

/// The text in the current language, or else in English; null for an unknown id.
const char* findLibraryText(int id);
std::string libraryText(const TextId& id);
/// The name of a sector, country, market or item type; empty for a value that has none.
std::string attributeText(int value, int group);

/// A message box with the library's caption.
void showLibraryMessage(std::string_view text, MessageIcon icon);

}  // namespace morvalen::db
