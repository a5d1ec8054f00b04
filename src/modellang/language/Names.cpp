#include "modellang/language/Names.h"

#include "modellang/api/FXTypes.h"
#include "platform/CodePage.h"
#include "platform/TextCase.h"

#include <algorithm>

namespace morvalen::modellang {
namespace {

// In the order of `Keyword`.
constexpr std::string_view keywords[] = {
    "AND",     "BEGIN",    "BEEP",          "DO",      "ELSE",       "END",      "EXIT",   "FOR",     "IF",
    "LEN",     "LOOP",     "NOT",           "OR",      "PAR",        "REPEAT",   "RETURN", "THEN",    "TO",
    "UNTIL",   "VAR",      "OUT",           "WHILE",   "TRUE",       "FALSE",    "UNDEF",  "TIMEVEC", "NOW",
    "MINUTES", "ADDTOSET", "REMOVEFROMSET", "GETDATA", "ADDGRAPHIC", "TERMINATE"};
static_assert(std::size(keywords) == static_cast<std::size_t>(Keyword::Terminate) + 1);

}  // namespace

std::optional<Keyword> findKeyword(std::string_view text) {
    for (std::size_t i = 0; i < std::size(keywords); ++i) {
        if (equalNoCase(text, keywords[i]))
            return static_cast<Keyword>(i);
    }
    return std::nullopt;
}

bool isNameLetter(char character) {
    const std::string_view swedishLetters = "ÅÄÖåäö"_1252;
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
           swedishLetters.find(character) != std::string_view::npos;
}

bool XMisc::IsReservedWord(std::string_view text) {
    return findKeyword(text).has_value();
}

bool XMisc::ValidIdString(std::string_view text) {
    return !text.empty() && text.size() <= FX_ID_LENGTH && isNameLetter(text.front()) &&
           std::ranges::all_of(text, isNameCharacter) && !IsReservedWord(text);
}

}  // namespace morvalen::modellang
