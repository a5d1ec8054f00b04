// The tokenizer.
#include "foundation/core/streams/VTokenStream.h"

#include "platform/TextCase.h"

namespace morvalen {
namespace {

// Cuts the stream into tokens, guided by the table behind tokens_. Characters are skipped until
// one can start a token; that character then selects the reader for words and numbers, punctuation
// or control characters. A reader that returns 0 has its text discarded and the search goes on.
// Readers look ahead with peekChar, and punctuation taken too far is given back with ungetChar.
bool skipOneOf(std::string_view& text, std::string_view characters) {
    const bool found = !text.empty() && containsChar(text.front(), characters);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

void skipDigits(std::string_view& text) {
    while (!text.empty() && isDigit(text.front()))
        text.remove_prefix(1);
}

/// `VTokens::Integer`, `VTokens::Real`, or 0 for no number. Any run of digits may be empty.
int numberClassOf(std::string_view text) {
    // The text must not be empty. Without this test "e5" would pass as an empty run of digits with
    // an exponent.
    if (isLetter(text.front()))
        return 0;
    skipOneOf(text, "+-");
    skipDigits(text);
    const bool hasFraction = skipOneOf(text, ".");
    skipDigits(text);
    const bool hasExponent = skipOneOf(text, "eE");
    skipDigits(text);
    // "-1.5e3" is used up and is Real; "12ab" leaves "ab" and is no number.
    if (!text.empty())
        return 0;
    return hasFraction || hasExponent ? VTokens::Real : VTokens::Integer;
}

bool startsNumber(char first, char second) {
    if (first == '+' || first == '-')
        return second == '.' || isDigit(second);
    return first == '.' && isDigit(second);
}

}  // namespace

const VTokens& VTokenStream::defaultTokens() {
    static const VTokens tokens = [] {
        VTokens all;
        all.allClasses();
        return all;
    }();
    return tokens;
}

int VTokenStream::nextToken(VString* text) {
    std::string token;
    int code = 0;
    // The code is tested before getChar, so no character is consumed after a token is found.
    for (int first = 0; code == 0 && (first = getChar()) != endOfStream;) {
        if (tokens_->canStart(first)) {
            token.assign(1, static_cast<char>(first));
            code = readToken(token);
        }
    }
    if (text)
        text->assign(code == 0 ? std::string_view() : token);
    return code;
}

int VTokenStream::readToken(std::string& text) {
    const char first = text.front();
    // "_" counts as both word character and punctuation; testing for words first makes "_x" a
    // word.
    if (VTokens::isWordCharacter(first))
        return readWordOrNumber(text);
    if (!VTokens::isPunctuation(first))
        return readControl(text);
    if (tokens_->hasNumbers() && startsNumber(first, static_cast<char>(peekChar())))
        return readWordOrNumber(text);
    return readPunctuation(text);
}

int VTokenStream::readControl(const std::string& text) const {
    // A specific token goes before its class: a line feed added as a single character gives 10,
    // not WhiteSpace.
    if (const int code = tokens_->codeOfToken(text))
        return code;
    if (tokens_->has(VTokens::WhiteSpace) && VTokens::isWhiteSpace(text.front()))
        return VTokens::WhiteSpace;
    return tokens_->has(VTokens::Control) ? VTokens::Control : 0;
}

int VTokenStream::readWordOrNumber(std::string& text) {
    const auto continues = [&](int character) {
        // A point joins only text that is a number so far, so "3.14" stays whole while "a.b" stops
        // after "a".
        return VTokens::isWordCharacter(character) ||
               (character == '.' && tokens_->has(VTokens::Real) && numberClassOf(text) != 0);
    };
    while (continues(peekChar())) {
        const char character = static_cast<char>(getChar());
        if (text.size() < longestToken)
            text += character;
    }
    // Numbers are tested before keywords. With only Real enabled, "12" still returns Integer, but
    // with empty text.
    if (const int number = tokens_->hasNumbers() ? numberClassOf(text) : 0) {
        if (!tokens_->has(static_cast<VTokens::Code>(number)))
            text.clear();
        return number;
    }
    if (const int code = tokens_->codeOfToken(text))
        return code;
    return tokens_->has(VTokens::Word) ? VTokens::Word : 0;
}

int VTokenStream::readPunctuation(std::string& text) {
    while (text.size() < longestToken && VTokens::isPunctuation(peekChar()))
        text += static_cast<char>(getChar());
    // The longest keyword wins; what lies behind it is read again.
    int code = 0;
    // If "<=" is a keyword, "<=-" gives back "-" and matches. Without a match one character
    // remains, which is Punctuation or passed over.
    while ((code = tokens_->codeOfToken(text)) == 0 && text.size() > 1) {
        ungetChar(text.back());
        text.pop_back();
    }
    return code == 0 && tokens_->has(VTokens::Punctuation) ? VTokens::Punctuation : code;
}

void VTokenStream::reset() {
    VTagStream::reset();
    tokens_ = &defaultTokens();
}

bool VTokenStream::assign(const VObject& source) {
    return assignFrom(*this, source) || VTagStream::assign(source);
}

}  // namespace morvalen
