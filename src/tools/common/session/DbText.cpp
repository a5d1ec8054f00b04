/*
 * Copies the library's text for a number into an owned string, with a null answer becoming an
 * empty one.
 */
#include "tools/common/session/DbText.h"

#include "database/texts/LibraryTexts.h"

namespace morvalen::tools {

std::string GetDbText(const TextId& id) {
    return GetDbText(id.id);
}

std::string GetDbText(int id) {
    const char* found = db::findLibraryText(id);
    return found ? std::string(found) : std::string();
}

}  // namespace morvalen::tools
