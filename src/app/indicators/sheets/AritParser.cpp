// Parses the formula on one line of a model sheet.
#include "app/indicators/sheets/AritParser.h"

#include "app/indicators/sheets/Code.h"

#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen::sheets {

namespace {

// Parentheses, calls, '-' and NOT all recurse through parseOperand, so a limit is needed to keep a
// long formula from using up the stack. Chains of operators do not recurse and are not limited.
constexpr int deepestNesting = 200;

// Thrown by fail() from any depth and caught in parse(), so the methods between need no error
// returns.
struct FormulaError {
    std::string text;
};

[[noreturn]] void fail(std::string_view text) {
    throw FormulaError{std::string(text)};
}

/// The length of the operator sign that `text` begins with, or 0.
std::size_t signLength(std::string_view text) {
    // Longer signs are tried first, or "<=" would be read as "<". "!" alone also gives 2, which
    // may reach past the end of the text; parseOperator cuts that back.
    for (const std::string_view sign : {"<>", "<=", ">=", "=>", "=<", "!"}) {
        if (text.starts_with(sign))
            return 2;
    }
    return text.find_first_of("&*+-/|<>=") == 0 ? 1 : 0;
}

}  // namespace

bool isAlphanumeric(char c) {
    const char upper = toUpper(c);
    return isDigit(c) || (upper >= 'A' && upper <= 'Z') ||
           std::string_view("ÅÄÖ"_1252).find(upper) != std::string_view::npos;
}

std::optional<AritExpr> AritParser::parse() {
    try {
        // position_ and depth_ are not reset here, so a parser object serves for one parse.
        AritExpr expression = parseExpression("Syntax error");
        // An expression also ends at a character that can begin no operator. In "CLOSE)" the ")"
        // is left over and is reported here.
        if (!atEnd())
            fail("junk skipped");
        return expression;
    } catch (FormulaError& error) {
        errorText_ = std::move(error.text);
        return std::nullopt;
    }
}

AritExpr AritParser::parseExpression(std::string_view missing) {
    struct Pending {
        AritExpr left;
        const AritOper* oper;
    };
    // Left sides that wait for their right side. Precedences rise from bottom to top, because
    // anything that binds at least as tightly as the next operator is joined before that one is
    // pushed.
    std::vector<Pending> pending;

    AritExpr operand = parseOperand(missing);
    while (true) {
        const AritOper* next = parseOperator();
        // With ">=" equal operators join from the left: 1-2-3 becomes (1-2)-3. In A+B*C the "+"
        // waits, since 3 < 4, and B*C is built first. At the end of the expression the loop
        // empties the stack.
        while (!pending.empty() && (!next || pending.back().oper->precedence >= next->precedence)) {
            auto& [left, oper] = pending.back();
            operand = checked(AritExpr::binary(std::move(left), *oper, std::move(operand), symbols_),
                              formatText("type error in %s expression", oper->name));
            pending.pop_back();
        }
        if (!next)
            return operand;
        pending.push_back({std::move(operand), next});
        operand = parseOperand("incomplete expression");
    }
}

AritExpr AritParser::parseOperand(std::string_view missing) {
    // An error skips the matching decrement, which does no harm because it ends the parse.
    if (++depth_ > deepestNesting)
        fail(formatText("expression nested more than %d deep", deepestNesting));
    AritExpr operand = parseNestedOperand(missing);
    --depth_;
    return operand;
}

AritExpr AritParser::parseNestedOperand(std::string_view missing) {
    if (atEnd())
        fail(missing);
    if (take('(')) {
        AritExpr inner = parseExpression("'(' with no expr");
        if (!take(')'))
            fail("missing ')'");
        return inner;
    }
    // The minus takes a single operand, not an expression, so -A*B is (-A)*B. NOT below works the
    // same way.
    if (take('-'))
        return checked(AritExpr::negation(parseOperand("missing expr"), symbols_), "type error in '-' expr");

    const std::string name = takeName();
    if (name.empty())
        fail("Syntax error");
    // Tested before NOT, so that NOT[x] is parsed as a call.
    if (take('['))
        return parseCall(name);
    if (name == "NOT")
        return checked(AritExpr::unary(name, parseOperand("missing expr"), symbols_),
                       "type error in NOT expression");
    // The type error text is empty because identifier() never reports WrongType.
    return checked(AritExpr::identifier(name, symbols_), {});
}

AritExpr AritParser::parseCall(std::string_view function) {
    std::vector<AritExpr> arguments;
    // The first test lets an empty list through, as in DATE[].
    while (!take(']')) {
        arguments.push_back(parseExpression(arguments.empty() ? "missing arglist" : "missing ']'"));
        if (take(']'))
            break;
        if (!take(','))
            fail("missing comma");
    }

    std::string returnName = "R";
    // Unlike take(), this skips no blanks: the point must follow the "]" directly.
    if (text_.substr(position_).starts_with('.')) {
        ++position_;
        returnName = takeName();
        if (returnName.empty())
            fail("missing vector name");
    }
    return checked(AritExpr::call(function, returnName, std::move(arguments), symbols_),
                   "Type error in expression");
}

const AritOper* AritParser::parseOperator() {
    if (atEnd())
        return nullptr;
    const std::size_t start = position_;
    position_ = std::min(start + signLength(text_.substr(start)), text_.size());
    // No sign and no name, as at ")", "]" or ",", ends the expression without an error and leaves
    // the character for the caller.
    if (position_ == start && takeName().empty())
        return nullptr;

    const AritOper* oper = AritOper::find(text_.substr(start, position_ - start));
    if (!oper) {
        // Goes back so that errorMark() points at the start of the unknown operator, not behind
        // it.
        position_ = start;
        fail("operator expected");
    }
    return oper;
}

std::string AritParser::takeName() {
    const std::size_t start = position_;
    // The point is included, so that a number such as 12.5 comes out as one name; identifier()
    // sorts the numbers out.
    const auto isPartOfName = [](char c) { return isAlphanumeric(c) || c == '.' || c == '_'; };
    while (position_ < text_.size() && isPartOfName(text_[position_]))
        ++position_;
    return toUpper(text_.substr(start, position_ - start));
}

bool AritParser::atEnd() {
    // Moves position_ past blanks even when the answer is no. If only blanks are left, npos is cut
    // down to the text's size.
    position_ = std::min(text_.find_first_not_of(blanks, position_), text_.size());
    return position_ == text_.size();
}

bool AritParser::take(char c) {
    // Nothing but blanks is consumed on a mismatch, so callers can try one character after
    // another.
    if (atEnd() || text_[position_] != c)
        return false;
    ++position_;
    return true;
}

AritExpr AritParser::checked(AritExpr node, std::string_view typeErrorText) {
    using enum AritExpr::Error;
    // fail() does not return, so no case runs into the next.
    switch (node.error()) {
    case None: break;
    case UnknownIdentifier: fail("Unknown identifier");
    case WrongType: fail(typeErrorText);
    case WrongParameterCount: fail("Wrong number of parameters");
    case WrongParameterType: fail("Parameter type error");
    case UnknownReturnVector: fail("Unknown return vector");
    case UnknownFunction: fail("Unknown function");
    case NumberTooLarge: fail(formatText("Parameter or item number above %d", largestOperandNumber));
    }
    return node;
}

}  // namespace morvalen::sheets
