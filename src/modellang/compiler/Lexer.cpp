/*
 * Cuts the text into tokens one at a time, on demand. A call to next drops white space and
 * comments, then picks a scanner by the first character left. The scanner measures the token
 * before anything moves, and take cuts it off. Progress is made through skip alone, which keeps
 * line and column in step with the text that remains.
 */
#include "modellang/compiler/Lexer.h"

namespace morvalen::modellang {
namespace {

constexpr auto notFound = std::string_view::npos;
constexpr std::string_view whiteSpace = " \t\r\n\f\v";
constexpr std::string_view singlePunctuation = "+-*/.,;()[]=<>:";
constexpr std::string_view doublePunctuation[] = {":=", "<>", "<=", ">="};

bool staysOnLine(char character) {
    return character != '\r' && character != '\n';
}

// A line break ends the run too, so a missing quote is noticed on the line where the string began.
bool staysInString(char character) {
    return staysOnLine(character) && character != '"' && character != '\0';
}

}  // namespace

const Token& XLex::next() {
    skipSpaceAndComments();
    latest_ = scanToken();
    return latest_;
}

void XLex::refuseToken() {
    // addFatal does not return, so the report below is for tokens with text.
    if (latest_.kind == Token::Kind::End)
        errors_.addFatal({Message::UnexpectedEnd, XPosition::endOfText()});
    errors_.addFatal({Message::UnexpectedToken, latest_.position, std::string(latest_.text)});
}

void XLex::skipSpaceAndComments() {
    while (!rest_.empty()) {
        if (whiteSpace.find(rest_.front()) != notFound) {
            skip(1);
        } else if (rest_.starts_with("//")) {
            // The line break itself stays and goes as white space in the next pass.
            skip(endOfRun(2, staysOnLine));
        } else if (rest_.starts_with("/*")) {
            const std::size_t end = rest_.find("*/", 2);
            if (end == notFound)
                errors_.addFatal({Message::UnexpectedEnd, XPosition::endOfText()});
            skip(end + 2);
        } else {
            return;
        }
    }
}

void XLex::skip(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // "\r\n" counts once, at its '\n', and a lone '\r' counts by itself.
        const bool endsLine = peek(i) == '\n' || (peek(i) == '\r' && peek(i + 1) != '\n');
        line_ += endsLine ? 1 : 0;
        column_ = endsLine ? 1 : column_ + 1;
    }
    rest_.remove_prefix(count);
}

Token XLex::scanToken() {
    if (rest_.empty())
        return take(Token::Kind::End, 0);
    if (isNameLetter(rest_.front()))
        return scanWord();
    if (isDigit(rest_.front()))
        return scanNumber();
    return rest_.front() == '"' ? scanString() : scanPunctuation();
}

Token XLex::scanWord() {
    Token token = take(Token::Kind::Name, endOfRun(1, isNameCharacter));
    if (const auto keyword = findKeyword(token.text)) {
        token.kind = Token::Kind::Keyword;
        token.keyword = *keyword;
    }
    return token;
}

Token XLex::scanNumber() {
    std::size_t end = endOfRun(1, isDigit);
    // A point belongs to the number only if a digit follows: "1.x" gives the integer 1, then the
    // point.
    if (peek(end) != '.' || !isDigit(peek(end + 1))) {
        // A leading 0 means octal, so "08" is refused, while "017" and the real "08.5" pass.
        const bool isOctal = rest_.front() == '0';
        if (isOctal && rest_.substr(0, end).find_first_of("89") != notFound)
            refuseCharacters(end);
        return take(Token::Kind::Integer, end);
    }
    end = endOfRun(end + 1, isDigit);
    if (peek(end) == 'e' || peek(end) == 'E') {
        const std::size_t exponent = peek(end + 1) == '+' || peek(end + 1) == '-' ? end + 2 : end + 1;
        // Without a digit the exponent is left alone: "2.5e" gives 2.5 and then the name e.
        if (isDigit(peek(exponent)))
            end = endOfRun(exponent, isDigit);
    }
    return take(Token::Kind::Real, end);
}

Token XLex::scanString() {
    const std::size_t end = endOfRun(1, staysInString);
    if (peek(end) != '"')
        refuseCharacters(end);
    Token token = take(Token::Kind::String, end + 1);
    // For "ab" in quotes, end is 3: four characters are taken and two kept. The position still
    // spans the quotes.
    token.text = token.text.substr(1, end - 1);
    return token;
}

Token XLex::scanPunctuation() {
    // Pairs are tried first, or ":=" would come out as two tokens.
    for (const std::string_view pair : doublePunctuation) {
        if (rest_.starts_with(pair))
            return take(Token::Kind::Punctuation, 2);
    }
    if (singlePunctuation.find(rest_.front()) == notFound)
        refuseCharacters(1);
    return take(Token::Kind::Punctuation, 1);
}

Token XLex::take(Token::Kind kind, std::size_t length) {
    // Built before skip, which changes the text, line and column read here.
    const Token token{kind, rest_.substr(0, length), XPosition::inLine(line_, column_, length)};
    skip(length);
    return token;
}

void XLex::refuseCharacters(std::size_t length) {
    errors_.addFatal({Message::InvalidToken, XPosition::inLine(line_, column_, length),
                      std::string(rest_.substr(0, length))});
}

std::size_t XLex::endOfRun(std::size_t offset, bool (*belongs)(char)) const {
    while (offset < rest_.size() && belongs(rest_[offset]))
        ++offset;
    return offset;
}

}  // namespace morvalen::modellang
