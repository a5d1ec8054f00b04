/*
 * Looks up a text by id in the catalogue and language held for the whole process, and makes it the
 * string's own content. `Init` has to come before the first text is made, as it sets the catalogue
 * for the lookups.
 */
#include "base/CLang.h"

#include "platform/CodePage.h"

namespace morvalen {
namespace {

std::string currentCatalogue;
Language currentLanguage = Language::English;

}  // namespace

void CLang::Init(std::string_view catalogue, Language language) {
    currentCatalogue = catalogue;
    SetLanguage(language);
}

void CLang::SetLanguage(Language language) {
    currentLanguage = language;
}

Language CLang::GetLanguage() {
    return currentLanguage;
}

std::optional<std::u16string> CLang::LoadString(int id, Language language) {
    const char* found = findText(id, currentCatalogue, language);
    // An empty text counts as missing, so it too gets the English fallback in `Load`.
    return found && *found ? std::optional(toWide(found)) : std::nullopt;
}

bool CLang::Load(int id) {
    const auto own = LoadString(id, currentLanguage);
    assign(own ? *own : LoadString(id, Language::English).value_or(u"[----]"));
    return own.has_value();
}

std::string CLang::narrow() const {
    return toNarrow(*this);
}

}  // namespace morvalen
