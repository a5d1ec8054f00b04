// What may be a name in the language.
#pragma once

#include "platform/TextCase.h"

#include <optional>
#include <string_view>

namespace morvalen::modellang {

// clang-format off
enum class Keyword {
    And, Begin, Beep, Do, Else, End, Exit, For, If, Len, Loop, Not, Or, Par, Repeat, Return, Then, To, Until,
    Var, Out, While, True, False, Undef, TimeVec, Now, Minutes, AddToSet, RemoveFromSet, GetData, AddGraphic,
    Terminate,
};
// clang-format on

/// The reserved word that the text spells, in any case.
[[nodiscard]] std::optional<Keyword> findKeyword(std::string_view text);

/// A to Z and Å, Ä and Ö, in both cases.
[[nodiscard]] bool isNameLetter(char character);

[[nodiscard]] inline bool isNameCharacter(char character) {
    return isNameLetter(character) || isDigit(character);
}

namespace XMisc {

[[nodiscard]] bool IsReservedWord(std::string_view text);

/// Whether the text can name a library or a function: a letter, then letters and digits, at most
/// `FX_ID_LENGTH` in all, and no reserved word.
[[nodiscard]] bool ValidIdString(std::string_view text);

}  // namespace XMisc
}  // namespace morvalen::modellang
