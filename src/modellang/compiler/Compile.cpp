// Drives one compilation: feeds the parser, and has a faultless tree translated.
#include "modellang/compiler/Grammar.h"
#include "modellang/interpreter/Translator.h"

namespace morvalen::modellang {
namespace {

using TokenCode = XYacc::token;

// `yylex` finds a keyword's token code by adding the keyword's number to the code of AND, so both
// lists must run in the same order. This catches a keyword added to only one of them, though not
// two that were swapped.
static_assert(TokenCode::TOKEN_TERMINATE - TokenCode::TOKEN_AND == static_cast<int>(Keyword::Terminate));

// The four two-character signs have named codes. Any other sign is its own character code, so '+'
// yields '+'; the text must not be empty.
int punctuationCode(std::string_view text) {
    if (text == ":=")
        return TokenCode::TOKEN_ASSIGN;
    if (text == "<>")
        return TokenCode::TOKEN_NOT_EQUAL;
    if (text == "<=")
        return TokenCode::TOKEN_LESS_OR_EQUAL;
    if (text == ">=")
        return TokenCode::TOKEN_GREATER_OR_EQUAL;
    return text.front();
}

}  // namespace

XYacc::symbol_type yylex(XLex& lexer) {
    const Token& token = lexer.next();
    switch (token.kind) {
    case Token::Kind::Name: return XYacc::make_NAME(token, token.position);
    case Token::Kind::Integer: return XYacc::make_INTEGER(token, token.position);
    case Token::Kind::Real: return XYacc::make_REAL(token, token.position);
    case Token::Kind::String: return XYacc::make_STRING(token, token.position);
    case Token::Kind::Keyword:
        return {TokenCode::TOKEN_AND + static_cast<int>(token.keyword), token, token.position};
    case Token::Kind::Punctuation: return {punctuationCode(token.text), token.position};
    case Token::Kind::End: break;
    }
    return XYacc::make_YYEOF(token.position);
}

// The parser's own position and message go unused; the lexer reports the token it gave last.
void XYacc::error(const XPosition&, const std::string&) {
    lexer.refuseToken();
}

Compilation compile(const Source& source, const Resolver& resolver, std::size_t maxErrors,
                    std::int32_t language) {
    // The list comes first because the lexer, the symbols and both builders report into it.
    ErrorList errors(source, maxErrors, language);
    XLex lexer(source.text, errors);
    XSymbolTable symbols(errors);
    ExpressionBuilder expressions(symbols, source.library, resolver, errors);
    StatementBuilder statements(symbols, errors);
    Statements body;
    try {
        XYacc(lexer, symbols, expressions, statements, body).parse();
    } catch (const CompilationEnded&) {
        // The list tells why.
    }
    // `ErrorList` records an error before it throws, so a parse that it cut short is caught here
    // too. Only a tree without errors goes on to `translate`.
    if (!errors.records().empty())
        return {nullptr, errors.records()};

    const FunctionTree tree{symbols.symbols(), symbols.signature().parameters.size(), expressions.calls(),
                            std::move(body)};
    // The call table goes along with the translated code, since calls name their callees by index
    // into it.
    CompiledFunction function{std::string(source.library), std::string(source.name), symbols.signature(),
                              tree.calls, translate(tree)};
    return {std::make_shared<const CompiledFunction>(std::move(function)), {}};
}

}  // namespace morvalen::modellang
