/*
 * Turns the user's language number into a language of the text catalogue and fetches texts by row,
 * falling back to Swedish where a translation is lacking.
 */
#include "portfolio/program/core/Language.h"

#include <algorithm>
#include <array>

#include "platform/CodePage.h"

namespace morvalen::morport {
namespace {

// Position is id - 1. The names in `GetLanguageName` follow the same order, so both lists must
// change together.
constexpr std::array languages{Language::Swedish, Language::English,   Language::Danish,
                               Language::French,  Language::Norwegian, Language::Finnish};

}  // namespace

// The id is settled here once, which is why `AsLanguage` can index the table without a check.
TLanguage::TLanguage(int id) : id_(id >= 1 && id <= 6 ? id : 1) {}

Language TLanguage::AsLanguage() const {
    return languages[static_cast<std::size_t>(id_ - 1)];
}

std::string TLanguage::GetText(int number) const {
    const int row = std::clamp(number, 1, TextCount);
    if (const char* found = findText(row, "morport", AsLanguage()))
        return found;
    // A row that Swedish lacks as well gives an empty string, so no null pointer reaches
    // std::string.
    const char* swedish = findText(row, "morport", Language::Swedish);
    return swedish ? swedish : "";
}

std::string TLanguage::GetLanguageName(int id) {
    static const std::array<std::string, 6> names{"Svenska",       "English", "Dansk",
                                                  "Français"_1252, "Norsk",   "Suomen kieli"};
    return names[static_cast<std::size_t>(id >= 1 && id <= 6 ? id - 1 : 0)];
}

std::string OwnText(const TextId& id, const TLanguage& language) {
    return text(id, language.AsLanguage());
}

}  // namespace morvalen::morport
