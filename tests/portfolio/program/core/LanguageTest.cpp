// The program's text table: every row in all six languages, and the rows whose wording is fixed.
#include <gmock/gmock.h>

#include <map>

#include "platform/CodePage.h"
#include "platform/TextCase.h"
#include "portfolio/program/core/Language.h"
#include "portfolio/program/core/PortfolioTexts.h"

namespace morvalen::morport {
namespace {

// The null check must come first and on its own: to EXPECT_STRNE a null pointer differs from an
// empty text, so a missing row would pass it. Being an ASSERT, it also ends the whole test at the
// first missing row.
TEST(PortfolioTexts, EveryRowHasSixTexts) {
    for (int id = 1; id <= 6; ++id) {
        const TLanguage language(id);
        for (int row = 1; row <= TLanguage::TextCount; ++row) {
            const char* found = findText(row, "morport", language.AsLanguage());
            ASSERT_NE(found, nullptr) << "row " << row << " language " << id;
            EXPECT_STRNE(found, "") << "row " << row << " language " << id;
        }
        for (const TextId& own : {Text::BadFileLine, Text::FileNotSaved})
            EXPECT_NE(findText(own.id, "morport", language.AsLanguage()), nullptr) << own.id;
    }
}

// The texts stand in the order of the language ids, so id 1 reads texts[0]. The _1252 suffix is on
// the texts with letters outside ASCII; a new text with such letters needs it too, or its bytes
// will not match the table's.
TEST(PortfolioTexts, TellingRowsStandAsGiven) {
    const struct {
        int row;
        const char* texts[6];
    } rows[] = {
        {14,
         {"&Portfölj"_1252, "&Portfolio", "Portefølje"_1252, "&Portefeuille", "&Portefølje"_1252, "&Salkku"}},
        {92,
         {"Felaktigt datum !", "Incorrect date !", "Forkert dato !", "Date incorrecte!", "Feil dato!",
          "Virheellinen päivämäärä !"_1252}},
        {100, {"V&älj"_1252, "V&älj"_1252, "Vælg"_1252, "Sélectionner"_1252, "Velg &", "V&alitse"}},
        {195, {"Språk"_1252, "Language", "Sprog", "Langue", "Språk"_1252, "Kieli"}},
        {218, {"B&evakning", "&Coverage", "O&vervågning"_1252, "C&ouverture", "B&evakning", "&Valvonta"}},
    };
    for (const auto& [row, texts] : rows)
        for (int id = 1; id <= 6; ++id)
            EXPECT_EQ(TLanguage(id).GetText(row), texts[id - 1]) << "row " << row << " language " << id;
}

TEST(PortfolioTexts, NoTwoItemsOfAMenuOrFieldsOfAWindowShareTheirKey) {
    // The menu bar and each menu, then the windows: the trade, the settings, a new portfolio, the splits,
    // the two lists of trades, the target, the stop and the currency.
    const std::vector<std::vector<int>> menus = {{14, 23, 28, 34, 36, 38, 41, 43},
                                                 {15, 16, 17, 144, 18, 156, 20, 21, 22},
                                                 {24, 25, 71, 144, 27},
                                                 {29, 30, 31, 32, 144, 33},
                                                 {39, 40},
                                                 {44, 45},
                                                 {89, 216, 207, 217, 98, 99, 100, 139, 140, 218, 142, 143},
                                                 {192, 193, 194, 196, 198, 199, 201, 100},
                                                 {157, 160, 88, 161, 162},
                                                 {205, 89, 206, 207, 208, 209, 210, 211, 98, 99, 100},
                                                 {160, 183, 186, 187, 188, 189, 184},
                                                 {139, 140, 101},
                                                 {218, 142, 143, 101},
                                                 {98, 99, 100, 101}};
    for (int id = 1; id <= 6; ++id) {
        const TLanguage language(id);
        for (const std::vector<int>& rows : menus) {
            // The map starts empty for each list in each language, since a key has to be unique
            // only among items shown together. Row 144 can therefore stand in three of the menus.
            std::map<char, int> keys;
            for (const int row : rows) {
                const std::string text = language.GetText(row);
                const std::size_t mark = text.find('&');
                // A text may have no marked letter, or end in the mark as the Norwegian row 100,
                // "Velg &", does. Without the second condition the character after the mark would
                // be the string's terminating zero, and two such rows would be reported as sharing
                // a key.
                if (mark == std::string::npos || mark + 1 == text.size())
                    continue;
                // The key is compared in lower case, so "&P" and "&p" clash. One char is a whole
                // letter here, even the ä of "V&älj", because the texts are in a single-byte code
                // page. emplace leaves an existing entry alone and returns it, so the message can
                // name the row that took the key first.
                const auto [first, added] = keys.emplace(toLower(text[mark + 1]), row);
                EXPECT_TRUE(added) << "rows " << first->second << " and " << row << " language " << id;
            }
        }
    }
}

// An unknown language id gives Swedish, the language of id 1, both for the texts and for the
// language's own name. Row 219 gives the same English text as row 218 in the test above.
TEST(PortfolioTexts, OutOfRangeIdsAndNumbersFallBack) {
    for (const int id : {0, 7, -3})
        EXPECT_EQ(TLanguage(id).GetText(1), "Morvalens portföljprogram"_1252) << id;
    EXPECT_EQ(TLanguage(2).GetText(219), "&Coverage");
    EXPECT_EQ(TLanguage::GetLanguageCount(), 6);
    EXPECT_EQ(TLanguage::GetLanguageName(7), "Svenska");
    EXPECT_EQ(TLanguage::GetLanguageName(4), "Français"_1252);
    EXPECT_EQ(OwnText(Text::FileNotSaved, TLanguage(2)), "The file %s could not be saved.");
}

}  // namespace
}  // namespace morvalen::morport
