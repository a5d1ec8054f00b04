#include "database/texts/LibraryTexts.h"

#include "database/session/Configuration.h"
#include "database/session/MarketTypes.h"
#include "database/texts/TextCalls.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace morvalen::db {
namespace {

constexpr int languageNotChosen = std::numeric_limits<int>::min();
std::atomic<int> language = languageNotChosen;

struct AttributeGroup {
    int firstId;
    /// The room that the group has before the next one's ids begin.
    int maxValue;
    int allId;
    int otherValue = 0;
    int otherId = 0;
};

/// By `QXAttributeGroup`.
constexpr AttributeGroup attributeGroups[] = {
    {50'000, 100, AllSectors},
    {50'100, 50, AllCountries, otherCountry, OtherCountries},
    {50'150, 100, AllMarkets, otherMarket, OtherMarkets},
    {50'250, 100, AllItemTypes, otherItemType, OtherItems},
};

const LibraryText* findEntry(std::int64_t id) {
    for (const auto table : libraryTextTables()) {
        if (const auto found = std::ranges::find(table, id, &LibraryText::id); found != table.end())
            return &*found;
    }
    return nullptr;
}

/// A number is an id plus the offset of a language.
const char* textOfNumber(std::int64_t number) {
    if (const LibraryText* entry = findEntry(number))
        return entry->english;
    const LibraryText* entry = findEntry(number - QXSwedish);
    return entry ? entry->swedish : nullptr;
}

}  // namespace

std::span<const std::span<const LibraryText>> libraryTextTables() {
    static const std::span<const LibraryText> tables[] = {sessionTexts(), attributeTexts(), converterTexts()};
    return tables;
}

int libraryLanguage() {
    if (int expected = languageNotChosen; language == expected)
        language.compare_exchange_strong(expected, configuredLanguage(QXEnglish));
    return language;
}

void setLibraryLanguage(int offset) {
    language = offset;
}

std::optional<std::string> findLibraryText(int id) {
    const char* text = textOfNumber(std::int64_t{id} + libraryLanguage());
    if (!text)
        text = textOfNumber(id);
    return text ? std::optional(fromUtf8(text)) : std::nullopt;
}

std::string libraryText(int id) {
    return findLibraryText(id).value_or("");
}

std::string attributeText(int value, int group) {
    if (group < 0 || group >= std::ssize(attributeGroups))
        return libraryText(group);
    const AttributeGroup& texts = attributeGroups[group];
    if (value < 0 || value > texts.maxValue)
        return {};
    if (value == 0)
        return libraryText(texts.allId);
    return libraryText(value == texts.otherValue ? texts.otherId : texts.firstId + value - 1);
}

}  // namespace morvalen::db
