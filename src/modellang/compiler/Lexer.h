// Cuts source text into tokens.
#pragma once

#include "modellang/compiler/ErrorList.h"
#include "modellang/language/Names.h"

namespace morvalen::modellang {

struct Token {
    enum class Kind { End, Name, Keyword, Integer, Real, String, Punctuation };

    Kind kind = Kind::End;
    std::string_view text{};  ///< lies in the source text; a string's is without its quotes
    XPosition position{};
    Keyword keyword{};
};

class XLex {
public:
    XLex(std::string_view text, ErrorList& errors) : rest_(text), errors_(errors) {}

    /// Moves on to the next token. Characters that form none end the compilation.
    const Token& next();

    /// Ends the compilation, because the grammar has no place for the latest token.
    [[noreturn]] void refuseToken();

private:
    void skipSpaceAndComments();
    void skip(std::size_t count);

    Token scanToken();
    Token scanWord();
    Token scanNumber();
    Token scanString();
    Token scanPunctuation();
    Token take(Token::Kind kind, std::size_t length);
    [[noreturn]] void refuseCharacters(std::size_t length);

    [[nodiscard]] char peek(std::size_t offset) const { return offset < rest_.size() ? rest_[offset] : '\0'; }
    [[nodiscard]] std::size_t endOfRun(std::size_t offset, bool (*belongs)(char)) const;

    std::string_view rest_;
    ErrorList& errors_;
    int line_ = 1;
    int column_ = 1;
    Token latest_;
};

}  // namespace morvalen::modellang
