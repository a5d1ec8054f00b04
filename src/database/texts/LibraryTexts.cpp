/*
 * Finds the library's numbered texts in the current language, which is held as one block offset
 * shared by all threads. The settings supply that offset on the first read, unless a caller has
 * set it before. Lookups by id fall back to English, and the names of sectors, countries, markets
 * and item types are reached by turning a group and a value into such an id.
 */
#include "database/texts/LibraryTexts.h"

#include "database/session/Configuration.h"
#include "database/session/MarketTypes.h"
#include "database/texts/TextCalls.h"
#include "platform/Strings.h"

#include <atomic>
#include <limits>

namespace morvalen::db {
namespace {

constexpr std::string_view catalogue = "database";

// Marks that no language is set yet; as a negative number it can't be the offset of a block.
constexpr int languageNotChosen = std::numeric_limits<int>::min();
std::atomic<int> language = languageNotChosen;

constexpr int languageBlockSize = 2000;
/// In the order of their offsets.
constexpr Language languageBlocks[] = {Language::English, Language::Swedish,   Language::Danish,
                                       Language::French,  Language::Norwegian, Language::Finnish};

struct AttributeGroup {
    int firstId = 0;
    /// The room that the group has before the next one's ids begin.
    int maxValue = 0;
    TextId all{};
    int otherValue = 0;
    TextId other{};
};

/// By `QXAttributeGroup`.
constexpr AttributeGroup attributeGroups[] = {
    {50'000, 100, Text::AllSectors},
    {50'100, 50, Text::AllCountries, otherCountry, Text::OtherCountries},
    {50'150, 100, Text::AllMarkets, otherMarket, Text::OtherMarkets},
    {50'250, 100, Text::AllItemTypes, otherItemType, Text::OtherItems},
};

// 4003 / 2000 is 2, Danish; 12000 gives block 6, past the table. The sign needs its own test,
// since -5 / 2000 is 0 and would pass for English.
std::optional<Language> languageOfBlock(int number) {
    const int block = number / languageBlockSize;
    if (number < 0 || block >= std::ssize(languageBlocks))
        return std::nullopt;
    return languageBlocks[block];
}

}  // namespace

int libraryLanguage() {
    // The exchange replaces only the mark, so a language that another thread sets in the meantime
    // is kept.
    if (int expected = languageNotChosen; language == expected)
        language.compare_exchange_strong(expected, configuredLanguage(QXEnglish));
    return language;
}

void setLibraryLanguage(int offset) {
    language = offset;
}

const char* findLibraryText(int id) {
    if (const char* text =
            findText(id, catalogue, languageOfBlock(libraryLanguage()).value_or(Language::English)))
        return text;
    // An id that has a language's offset added already names the text in that language.
    const std::optional<Language> named = languageOfBlock(id);
    // 2326 is split into Swedish and text 326.
    return named ? findText(id % languageBlockSize, catalogue, *named)
                 : findText(id, catalogue, Language::English);
}

std::string libraryText(const TextId& id) {
    return std::string(viewOf(findLibraryText(id.id)));
}

std::string attributeText(int value, int group) {
    if (group < 0 || group >= std::ssize(attributeGroups))
        return libraryText({.id = group});
    const AttributeGroup& texts = attributeGroups[group];
    // Countries have ids 50100 to 50149, so a value above 50 would read the name of a market.
    if (value < 0 || value > texts.maxValue)
        return {};
    if (value == 0)
        return libraryText(texts.all);
    // Names are numbered from 1: country 3 is text 50100 + 3 - 1 = 50102.
    return libraryText(value == texts.otherValue ? texts.other : TextId{.id = texts.firstId + value - 1});
}

void showLibraryMessage(std::string_view text, MessageIcon icon) {
    showMessage(text, "kessadb.dll", {icon});
}

}  // namespace morvalen::db
